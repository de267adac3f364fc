#pragma once

// Spreadsheet names of file cells, used to point the user at the cell where
// reading stopped.

#include <cstdint>
#include <string>

namespace rankora {

/// The spreadsheet name of a cell: the 0-based column index in letters
/// (0 is A, 25 Z, 26 AA, 701 ZZ, 702 AAA) followed by the 1-based row number.
std::string CellName(std::uint64_t column_index, std::uint64_t row_number);

}  // namespace rankora
