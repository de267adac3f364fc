/*
 * Builds one row of CSV text in a buffer that grows until it is cleared. StartCell must run once
 * before each value is appended, since it writes the separator.
 */
#include "output/csv_line.h"

#include "output/number_text.h"

namespace rankora {

namespace {

// The first characters that make a spreadsheet evaluate a cell.
constexpr std::string_view kFormulaStarts = "=+-@\t\r";

bool NeedsQuotes(std::string_view cell) {
  for (const char c : cell) {
    if (c == ';' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

void CsvLine::StartCell() {
  // A flag tells whether a cell came before, because text_ stays empty after an empty first cell:
  // "" and then "a" must give ";a".
  if (!empty_) text_ += ';';
  empty_ = false;
}

void CsvLine::AppendCell(std::string_view cell) {
  if (!NeedsQuotes(cell)) {
    text_.append(cell);
    return;
  }
  text_ += '"';
  for (const char c : cell) {
    if (c == '"') text_ += '"';
    text_ += c;
  }
  text_ += '"';
}

void CsvLine::Add(std::string_view cell) {
  StartCell();
  AppendCell(cell);
}

void CsvLine::Add(std::int64_t value) {
  StartCell();
  AppendWholeText(text_, value);
}

void CsvLine::AddName(std::string_view name) {
  StartCell();
  if (!name.empty() && kFormulaStarts.find(name.front()) != std::string_view::npos) {
    // The apostrophe goes in before quoting, so "=a;b" becomes "'=a;b" inside the quotes.
    AppendCell(std::string("'").append(name));
    return;
  }
  AppendCell(name);
}

void CsvLine::Add(const TableRow& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    const Cell cell = row[i];
    if (cell.kind == CellKind::kName) {
      AddName(cell.csv);
    } else {
      Add(cell.csv);
    }
  }
}

void CsvLine::Clear() {
  text_.clear();
  empty_ = true;
}

}  // namespace rankora
