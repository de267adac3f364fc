#include "output/text_layout.h"

#include <gtest/gtest.h>

namespace rankora {
namespace {

TEST(TextLayout, PaddingCountsCodePointsNotBytes) {
  EXPECT_EQ(CodePoints("Łódź"), 4);
  EXPECT_EQ(CodePoints("\xE2\x80\x94"), 1);
  EXPECT_EQ(pad_right("Łódź", 6), "Łódź  ");
  EXPECT_EQ(pad_left("Łódź", 6), "  Łódź");
  EXPECT_EQ(dash_left("3", 3),
            "\xE2\x80\x94\xE2\x80\x94"
            "3");
  EXPECT_EQ(pad_left("", 2), "  ");
}

TEST(TextLayout, LongerTextIsNeverCut) {
  EXPECT_EQ(pad_right("Charlie Utd", 3), "Charlie Utd");
  EXPECT_EQ(pad_left("100", 2), "100");
  EXPECT_EQ(dash_left("12", 1), "12");
  EXPECT_EQ(pad_left("7", 0), "7");
  EXPECT_EQ(pad_left("7", -3), "7");
}

}  // namespace
}  // namespace rankora
