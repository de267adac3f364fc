#include "output/text_layout.h"

#include <gtest/gtest.h>

#include <string>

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

// What a fixed-pitch font gives each text: a character with its combining
// marks takes one column, an East Asian wide character two.
TEST(TextLayout, PaddingCountsDisplayColumns) {
  struct Case {
    const char* text;
    int width;
  } cases[] = {
      {"Caf\xC3\xA9", 4},                  // é in one code point
      {"Cafe\xCC\x81", 4},                 // e and a combining acute
      {"\xE6\x9D\xB1\xE4\xBA\xAC FC", 7},  // 東京 FC
      {"\xEF\xBC\xA1", 2},                 // fullwidth A
      {"a\xE2\x80\x8D"
       "b",
       2},                  // a zero width joiner between
      {"\xE2\x80\x94", 1},  // the em dash
      {"\xFF", 1},          // a broken byte
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(DisplayWidth(c.text), c.width);
    EXPECT_EQ(DisplayWidth(PadRight(c.text, 8)), 8);
    EXPECT_EQ(DisplayWidth(PadLeft(c.text, 8)), 8);
  }
}

// A name holds no byte that a terminal or a line break would act on, and
// never widens a table past the cap.
TEST(TextLayout, ShownNameIsPrintableAndCapped) {
  const std::string ellipsis = "\xE2\x80\xA6";
  const std::string wide = "\xE6\x9D\xB1";  // 東, two columns
  std::string wides;
  for (int i = 0; i < 31; ++i) wides += wide;
  struct Case {
    std::string name;
    std::string shown;
  } cases[] = {
      {"Alpha", "Alpha"},
      {"Ash\x1B]0;pwned\x07", "Ash\\x1b]0;pwned\\x07"},
      {"Bi\nrch\r", "Bi\\x0arch\\x0d"},
      {"del\x7F c1\xC2\x9B", "del\\x7f c1\\xc2\\x9b"},
      {std::string(60, 'x'), std::string(60, 'x')},
      {std::string(30000, 'x'), std::string(59, 'x') + ellipsis},
      // 29 wide characters fill 58 columns; the 30th would need 60.
      {wides, wides.substr(0, 29 * wide.size()) + ellipsis},
      // A mark stays with the character it sits on.
      {std::string(58, 'x') + "e\xCC\x81" + "yz", std::string(58, 'x') + "e\xCC\x81" + ellipsis},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name.substr(0, 70));
    EXPECT_EQ(ShownName(c.name), c.shown);
    EXPECT_LE(DisplayWidth(ShownName(c.name)), kShownNameColumns);
  }
}

}  // namespace
}  // namespace rankora
