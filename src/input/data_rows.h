#pragma once

// Where the data rows of a cross-table stand in its text, after a dropped
// heading row and without a dropped first column, and how their cells are
// named in the file.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings.h"
#include "input/csv_splitter.h"

namespace rankora {

class DataRows {
 public:
  /// Counts the records of `text`, keeping none of them. Throws ReadError
  /// when there are more rows than there can be teams, and when a record has
  /// no cells while the first column is to be dropped.
  DataRows(std::string_view text, const Settings& settings);

  /// The number of teams.
  int size() const { return n_; }
  std::string_view text() const { return text_; }
  bool DropsFirstColumn() const { return first_cell_ > 0; }

  /// A cursor that reaches data row 0 with its first StartRow.
  CsvCursor Cursor() const;

  /// Starts the next data row on `cursor`, past its dropped first cell.
  /// Returns false when no row is left.
  bool StartRow(CsvCursor& cursor) const;

  /// The 1-based number of a team's record in the file.
  std::uint64_t RowNumber(int team) const { return static_cast<std::uint64_t>(team) + first_record_ + 1; }

  /// The spreadsheet name of a cell given by team number and data index.
  std::string CellName(int team, std::size_t index) const;

  /// "team 3 ("Chelsea")", numbered from 1 as the user counts. Reads the
  /// text again up to that row: it serves the messages of failures.
  std::string TeamLabel(int team) const;

 private:
  std::string_view text_;
  std::string_view separator_;
  std::size_t first_record_ = 0;
  std::size_t first_cell_ = 0;
  int n_ = 0;
};

}  // namespace rankora
