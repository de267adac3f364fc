#include "core/name_collation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace rankora {
namespace {

std::vector<std::string> Sorted(const std::vector<std::string>& names) {
  std::vector<std::string> sorted;
  for (const std::size_t index : CollationOrder(names)) sorted.push_back(names[index]);
  return sorted;
}

TEST(NameCollation, SortsAsAPersonSortsNames) {
  const std::vector<std::string> expected = {
      "1. FC Köln",        "1. FSV Mainz 05",     "1899 Hoffenheim", "Bor. Mönchengladbach",
      "Borussia Dortmund", "Cagliari Calcio",     "Çaykur Rizespor", "Chievo Verona",
      "Hatayspor",         "İstanbul Başakşehir", "Kasımpaşa SK",    "Málaga CF",
      "Rayo Vallecano",    "Sampdoria",           "Sassuolo Calcio", "SPAL 2013 Ferrara",
      "SSC Napoli",        "Udinese Calcio",
  };
  std::vector<std::string> shuffled = expected;
  std::reverse(shuffled.begin(), shuffled.end());
  std::rotate(shuffled.begin(), shuffled.begin() + 7, shuffled.end());
  EXPECT_EQ(Sorted(shuffled), expected);
}

// Names the collation holds equal (here one written precomposed and one
// with a combining accent) still come out in one order, whatever order
// they came in.
TEST(NameCollation, EqualNamesKeepTheOrderOfTheirBytes) {
  const std::string precomposed = "Caf\xC3\xA9";  // é
  const std::string combining = "Cafe\xCC\x81";   // e and U+0301
  const std::vector<std::string> one = Sorted({precomposed, combining, "Cafd"});
  const std::vector<std::string> other = Sorted({combining, "Cafd", precomposed});
  EXPECT_EQ(one, other);
  EXPECT_EQ(one.front(), "Cafd");
}

TEST(NameCollation, EmptyListGivesEmptyOrder) { EXPECT_TRUE(CollationOrder({}).empty()); }

}  // namespace
}  // namespace rankora
