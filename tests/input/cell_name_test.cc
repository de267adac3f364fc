/*
 * Checks CellName, which turns a column counted from 0 and a row counted from 1 into a spreadsheet
 * cell name.
 */
#include "input/cell_name.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace rankora {
namespace {

// Letters have no zero digit, so the cases sit where the length grows: 25 is Z, 26 AA, 701 ZZ, 702
// AAA.
TEST(CellName, ColumnsAreBijectiveBase26) {
  struct Case {
    std::uint64_t column;
    std::uint64_t row;
    const char* name;
  } cases[] = {
      {0, 1, "A1"},   {1, 5, "B5"},    {25, 12, "Z12"},    {26, 3, "AA3"},     {27, 1, "AB1"},      {51, 2, "AZ2"},
      {52, 2, "BA2"}, {701, 9, "ZZ9"}, {702, 10, "AAA10"}, {18277, 1, "ZZZ1"}, {18278, 1, "AAAA1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(CellName(c.column, c.row), c.name);
  }
}

TEST(CellName, LargestIndexDoesNotWrap) {
  // Counting from 1 internally would wrap to 0 here and give "A".
  EXPECT_EQ(CellName(std::numeric_limits<std::uint64_t>::max(), 1), "GKGWBYLWRXTLPP1");
}

}  // namespace
}  // namespace rankora
