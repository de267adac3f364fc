#pragma once

#include <cstddef>
#include <string_view>

namespace rankora {

/// The number of characters to insert, delete or replace to turn `a` into
/// `b` (Levenshtein), counted in code points of UTF-8 text, ASCII letters
/// compared without case. A byte that is no valid UTF-8 counts as one
/// character.
std::size_t EditDistance(std::string_view a, std::string_view b);

}  // namespace rankora
