#include "output/csv_line.h"

#include "output/number_text.h"

namespace rankora {

namespace {

bool NeedsQuotes(std::string_view cell) {
  for (const char c : cell) {
    if (c == ';' || c == '"' || c == '\r' || c == '\n') return true;
  }
  return false;
}

}  // namespace

void CsvLine::StartCell() {
  if (!empty_) text_ += ';';
  empty_ = false;
}

void CsvLine::Add(std::string_view cell) {
  StartCell();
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

void CsvLine::Add(std::int64_t value) {
  StartCell();
  AppendWholeText(text_, value);
}

void CsvLine::Clear() {
  text_.clear();
  empty_ = true;
}

}  // namespace rankora
