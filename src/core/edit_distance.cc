#include "core/edit_distance.h"

// The classic dynamic programme over one row of the table; names are short,
// so the quadratic time is no concern.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace rankora {

namespace {

// Code points, with ASCII capitals made small; a stray byte stands alone.
std::vector<std::uint32_t> Characters(std::string_view text) {
  std::vector<std::uint32_t> characters;
  for (std::size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC0 ? 2 : 1;
    std::size_t taken = 1;
    std::uint32_t code = lead;
    if (length > 1 && i + length <= text.size()) {
      code = lead & (0x7F >> length);
      taken = length;
      for (std::size_t k = 1; k < length; ++k) {
        const auto next = static_cast<unsigned char>(text[i + k]);
        if ((next & 0xC0) != 0x80) {
          code = lead;
          taken = 1;
          break;
        }
        code = (code << 6) | (next & 0x3F);
      }
    }
    if (code >= 'A' && code <= 'Z') code += 'a' - 'A';
    characters.push_back(code);
    i += taken;
  }
  return characters;
}

}  // namespace

std::size_t EditDistance(std::string_view a, std::string_view b) {
  const std::vector<std::uint32_t> from = Characters(a);
  const std::vector<std::uint32_t> to = Characters(b);
  std::vector<std::size_t> row(to.size() + 1);
  for (std::size_t j = 0; j < row.size(); ++j) row[j] = j;
  for (std::size_t i = 1; i <= from.size(); ++i) {
    std::size_t diagonal = row[0];
    row[0] = i;
    for (std::size_t j = 1; j <= to.size(); ++j) {
      const std::size_t above = row[j];
      row[j] = std::min({row[j] + 1, row[j - 1] + 1, diagonal + (from[i - 1] == to[j - 1] ? 0 : 1)});
      diagonal = above;
    }
  }
  return row[to.size()];
}

}  // namespace rankora
