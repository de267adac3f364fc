/*
 * Builds table rows cell by cell and hands tables on to a list of receivers. The cell adders
 * choose a kind and a number and pass their texts to Add; operator[] turns the stored offsets back
 * into views. A row is filled left to right, given to a sink, then cleared for the next one.
 * TableSinks repeats each call in the order its sinks were attached.
 */
#include "output/table_data.h"

// A row keeps the texts of all its cells in one string and the cells as
// offsets into it, so a row of a large cross-table costs two buffers that
// are reused for every row.

#include <charconv>

#include "output/number_text.h"

namespace rankora {

void TableRow::Add(CellKind kind, std::string_view csv, std::string_view shown, std::int64_t whole, double quotient,
                   CellKind column) {
  // Both ranges start on the CSV text, so an equal shown text is stored once. In an empty row, csv
  // "2" and shown "+2" make text_ "2+2": the CSV range is at 0, size 1, the shown range at 1, size
  // 2.
  Stored cell{kind, column, text_.size(), csv.size(), text_.size(), csv.size(), whole, quotient};
  text_.append(csv);
  if (shown != csv) {
    cell.shown_begin = text_.size();
    cell.shown_size = shown.size();
    text_.append(shown);
  }
  cells_.push_back(cell);
}

void TableRow::AddText(std::string_view text) { Add(CellKind::kText, text, text, 0, 0); }

void TableRow::AddHead(std::string_view text, CellKind column) { Add(CellKind::kText, text, text, 0, 0, column); }

void TableRow::AddNameHead(std::string_view name, CellKind column) { Add(CellKind::kName, name, name, 0, 0, column); }

void TableRow::AddName(std::string_view name) { Add(CellKind::kName, name, name, 0, 0); }

void TableRow::AddWhole(std::int64_t value) {
  // The longest 64-bit value, -9223372036854775808, takes 20 characters, so to_chars cannot run
  // out of room.
  char buffer[24];
  const std::string_view text(
      buffer, static_cast<std::size_t>(std::to_chars(buffer, buffer + sizeof buffer, value).ptr - buffer));
  Add(CellKind::kWhole, text, text, value, 0);
}

void TableRow::AddDifference(std::int64_t a, std::int64_t b) {
  const std::string csv = DifferenceText(a, b, false);
  const std::string shown = DifferenceText(a, b, true);
  std::int64_t difference = 0;
  // A difference beyond 64 bits stays exact as text.
  if (__builtin_sub_overflow(a, b, &difference)) {
    Add(CellKind::kText, csv, shown, 0, 0);
  } else {
    Add(CellKind::kWhole, csv, shown, difference, 0);
  }
}

void TableRow::AddQuotient(double value, std::string_view csv, std::string_view shown) {
  Add(CellKind::kQuotient, csv, shown, 0, value);
}

void TableRow::AddScore(std::string_view score) { Add(CellKind::kScore, score, score, 0, 0); }

void TableRow::AddBlank(std::string_view csv) { Add(CellKind::kBlank, csv, {}, 0, 0); }

void TableRow::MarkLast(std::string_view mark) {
  if (cells_.empty()) return;
  Stored& cell = cells_.back();
  // The shown range may be the CSV range itself, so the marked text is appended as a copy. "2-1"
  // marked "*" turns text_ into "2-12-1*": CSV at 0, size 3, shown at 3, size 4.
  const std::string shown = text_.substr(cell.shown_begin, cell.shown_size) + std::string(mark);
  cell.shown_begin = text_.size();
  cell.shown_size = shown.size();
  text_.append(shown);
}

Cell TableRow::operator[](std::size_t index) const {
  // The index is not checked; it must be below size().
  const Stored& cell = cells_[index];
  const std::string_view text = text_;
  return {cell.kind,
          cell.column,
          text.substr(cell.csv_begin, cell.csv_size),
          text.substr(cell.shown_begin, cell.shown_size),
          cell.whole,
          cell.quotient};
}

void TableRow::SetForm(std::string_view form) {
  has_form_ = true;
  form_.assign(form);
}

void TableRow::Clear() {
  text_.clear();
  cells_.clear();
  moved_ = false;
  // Not 0, which is a valid zone index.
  zone_ = -1;
  zone_ends_ = false;
  zoned_ = false;
  has_form_ = false;
  form_.clear();
}

void TableSinks::StartTable(std::string_view title, const TableRow& heads) {
  for (TableSink* sink : sinks_) sink->StartTable(title, heads);
}

void TableSinks::StartSection(std::string_view heading) {
  for (TableSink* sink : sinks_) sink->StartSection(heading);
}

void TableSinks::AddNote(std::string_view note) {
  for (TableSink* sink : sinks_) sink->AddNote(note);
}

void TableSinks::AddRow(const TableRow& row) {
  for (TableSink* sink : sinks_) sink->AddRow(row);
}

void TableSinks::EndTable() {
  for (TableSink* sink : sinks_) sink->EndTable();
}

}  // namespace rankora
