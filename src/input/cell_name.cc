#include "input/cell_name.h"

// Column letters are bijective base 26: there is no zero digit, so after
// each letter one is taken off what is left (Z is 25, AA is 26).

#include <algorithm>

namespace rankora {

std::string CellName(std::uint64_t column_index, std::uint64_t row_number) {
  std::string letters;
  std::uint64_t rest = column_index;
  do {
    letters.push_back(static_cast<char>('A' + rest % 26));
    rest /= 26;
  } while (rest-- > 0);
  std::reverse(letters.begin(), letters.end());
  return letters + std::to_string(row_number);
}

}  // namespace rankora
