#pragma once

// One line of an output CSV file: cells joined by ";", whatever separator
// the input file used.

#include <cstdint>
#include <string>
#include <string_view>

#include "output/table_data.h"

namespace rankora {

class CsvLine {
 public:
  /// Adds a cell. A cell holding ";", a double quote, CR or LF is written in
  /// double quotes with its quotes doubled, so that it cannot split or end
  /// the row; every other cell is written as it stands.
  void Add(std::string_view cell);
  void Add(std::int64_t value);
  /// Adds a team name. A name that a spreadsheet would take for a formula
  /// (one beginning with =, +, -, @, TAB or CR) gets a leading apostrophe,
  /// which spreadsheets read as "this is text".
  void AddName(std::string_view name);
  /// Adds every cell of a row, names guarded as above.
  void Add(const TableRow& row);
  const std::string& text() const { return text_; }
  void Clear();

 private:
  void StartCell();
  void AppendCell(std::string_view cell);
  std::string text_;
  bool empty_ = true;
};

}  // namespace rankora
