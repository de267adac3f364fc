#pragma once

// Reading one result cell of the cross-table: the forfeit mark, then the
// host's and the guest's goals at the result separator.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/settings.h"

namespace rankora {

struct ResultCell {
  bool forfeit = false;  // the cell carried the forfeit mark
  bool counts = false;   // the cell holds a result
  std::int64_t host = 0;
  std::int64_t guest = 0;
};

/// A part of a result that is no number of goals.
struct GoalsFault {
  const char* side = "";  // "host's" or "guest's"
  std::string_view part;  // as it stands in the cell, without the marks
};

/// Reads a result cell. Every occurrence of a non-empty forfeit `mark` is
/// taken out and makes the match a forfeit; what is left makes a result when
/// the (non-empty) `separator` splits it into exactly two parts, each a
/// whole number other than the no-result value, and no result with any
/// other number of parts. Returns false, with `fault` pointing at the part,
/// when two parts are not both such numbers. `scratch` holds the cell
/// without its marks, which `fault.part` may point into.
bool ReadResultCell(std::string_view cell, std::string_view mark, std::string_view separator, std::string& scratch,
                    ResultCell& result, GoalsFault& fault);

/// The cause of a fault in the cell named `cell_name` that holds `cell`.
std::string GoalsFaultCause(const GoalsFault& fault, std::string_view cell_name, std::string_view cell);

/// Whether a cell of plain digits around a one-byte result separator, such
/// as "2-1", reads through ReadPlainResult as through ReadResultCell: the
/// cells end at a one-byte separator, neither separator is a digit, and the
/// forfeit mark cannot stand in digits and the result separator alone.
bool PlainResultsApply(const Settings& settings);

/// Reads "digits, separator, digits" at the start of `rest`, 1 to 18 digits
/// a side (a number that always fits in 64 bits), where the cell then ends:
/// at `cell_separator`, a line break or the end of the text. `length` is
/// the cell's length. Returns false for any other cell, which is left to
/// ReadResultCell. Inline: it reads nearly every cell of a large league.
inline bool ReadPlainResult(std::string_view rest, char result_separator, char cell_separator, std::int64_t& x,
                            std::int64_t& y, std::size_t& length) {
  const auto read_digits = [](const char*& p, const char* end, std::int64_t& value) {
    constexpr int kMaxDigits = 18;
    std::int64_t number = 0;
    int digits = 0;
    while (p != end && static_cast<unsigned char>(*p - '0') < 10) {
      if (++digits > kMaxDigits) return false;
      number = number * 10 + (*p - '0');
      ++p;
    }
    value = number;
    return digits > 0;
  };
  const char* const begin = rest.data();
  const char* const end = begin + rest.size();
  const char* p = begin;
  if (!read_digits(p, end, x) || p == end || *p != result_separator) return false;
  ++p;
  if (!read_digits(p, end, y)) return false;
  if (p != end && *p != cell_separator && *p != '\n' && *p != '\r') return false;
  length = static_cast<std::size_t>(p - begin);
  return true;
}

}  // namespace rankora
