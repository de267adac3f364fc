#include "output/text_layout.h"

#include <gtest/gtest.h>

namespace rankora {
namespace {

TEST(TextLayout, PaddingCountsCodePointsNotBytes) {
  EXPECT_EQ(CodePoints("Łódź"), 4);
  EXPECT_EQ(CodePoints("\xE2\x80\x94"), 1);
  EXPECT_EQ(PadRight("Łódź", 6), "Łódź  ");
  EXPECT_EQ(PadLeft("Łódź", 6), "  Łódź");
  EXPECT_EQ(DashLeft("3", 3),
            "\xE2\x80\x94\xE2\x80\x94"
            "3");
  EXPECT_EQ(PadLeft("", 2), "  ");
}

TEST(TextLayout, LongerTextIsNeverCut) {
  EXPECT_EQ(PadRight("Charlie Utd", 3), "Charlie Utd");
  EXPECT_EQ(PadLeft("100", 2), "100");
  EXPECT_EQ(DashLeft("12", 1), "12");
  EXPECT_EQ(PadLeft("7", 0), "7");
  EXPECT_EQ(PadLeft("7", -3), "7");
}

}  // namespace
}  // namespace rankora
