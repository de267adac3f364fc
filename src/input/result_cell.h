#pragma once

// Reading one result cell of the cross-table: the forfeit mark, then the
// host's and the guest's goals at the result separator.

#include <cstdint>
#include <string>
#include <string_view>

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

}  // namespace rankora
