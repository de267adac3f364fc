/*
 * Counts the records once, fixing the number of teams and the offsets of a dropped heading row and
 * first column. Rows are read later through cursors: Cursor() applies the row offset, and each
 * StartRow() the column offset. CellName() adds both back to name a place in the file.
 */
#include "input/data_rows.h"

#include <limits>

#include "input/cell_name.h"
#include "input/message_text.h"
#include "input/read_error.h"

namespace rankora {

DataRows::DataRows(std::string_view text, const Settings& settings) : text_(text), separator_(settings.data_separator) {
  const bool heading = On(settings.skip_first_row);
  const CsvRecordCount count = CountCsvRecords(text, separator_, heading ? 1 : 0);
  // Without records the offset stays 0, so the unsigned subtraction below cannot wrap.
  first_record_ = heading && count.records > 0 ? 1 : 0;
  if (count.records - first_record_ > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw ReadError("A1", "The file holds more rows than there can be teams.");
  }
  n_ = static_cast<int>(count.records - first_record_);
  if (!On(settings.skip_first_column)) return;
  first_cell_ = 1;
  // With a heading the search began at record 1, so an empty heading row is accepted.
  if (count.first_empty != std::string_view::npos) {
    const std::string row = std::to_string(count.first_empty + 1);
    throw ReadError(rankora::CellName(1, count.first_empty + 1),
                    "Row " + row + " of the file is empty, so it has no first column to drop.");
  }
}

CsvCursor DataRows::Cursor() const {
  CsvCursor cursor(text_, separator_);
  // The heading row is started, so that the first StartRow passes over it.
  if (first_record_ > 0) cursor.StartRecord();
  return cursor;
}

bool DataRows::StartRow(CsvCursor& cursor) const {
  if (!cursor.StartRecord()) return false;
  // A row holding just the dropped cell still starts, with HasCell() false afterwards.
  if (first_cell_ > 0 && cursor.HasCell()) cursor.SkipCell();
  return true;
}

std::string DataRows::CellName(int team, std::size_t index) const {
  // With both dropped, team 2 and index 0 give column 1, row 4.
  return rankora::CellName(index + first_cell_, RowNumber(team));
}

std::string DataRows::TeamLabel(int team) const {
  std::string label = "team " + std::to_string(team + 1);
  CsvCursor cursor = Cursor();
  for (int row = 0; row <= team; ++row) StartRow(cursor);
  std::string copy;
  if (cursor.HasCell()) label += " (" + QuoteForMessage(cursor.NextCell(copy)) + ")";
  return label;
}

}  // namespace rankora
