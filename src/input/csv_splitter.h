#pragma once

// Splitting decoded cross-table text into records of cells.
//
// The rules: a record ends at CR LF, LF or CR; an empty line is a record with
// no cells, a line of blanks a record with one cell, and one line break at
// the end of the text adds no record. Cells are split at the separator and
// keep the blanks around them. A cell that begins with a double quote runs to
// the closing quote: separators and line breaks inside belong to it, and two
// quotes inside stand for one. Text after the closing quote, up to the next
// separator or line end, is kept after the quoted part; a quote that is never
// closed takes the rest of the text. A quote anywhere else is an ordinary
// character.
//
// The separator is one character, which the caller has checked; it may take
// several bytes.

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace rankora {

struct CsvRecord {
  std::string_view text;       // the record as written, without its line break
  std::size_t cell_count = 0;  // 0 for an empty line
};

/// The records of `text`, in order, as views into it.
std::vector<CsvRecord> FindCsvRecords(std::string_view text, std::string_view separator);

/// The cells of one record. Reused from record to record, so that splitting
/// a league of millions of cells allocates nothing per cell.
struct CsvCells {
  std::vector<std::string_view> cells;  // views into the record, or into `unquoted`
  std::deque<std::string> unquoted;     // quoted cells that are no plain slice of the record
};

/// Splits the text of one record (from FindCsvRecords) into `out`, replacing
/// what it held. The cells stay valid while the text and `out` are unchanged.
void SplitCsvRecord(std::string_view record, std::string_view separator, CsvCells& out);

}  // namespace rankora
