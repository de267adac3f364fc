/*
 * Checks how raw bytes become text that can be shown in a message. One table of cases compares the
 * escaped form of a whole text, the other its quoted form cut at a byte limit. Each case runs
 * under its own trace name, so a failure tells which row broke.
 */
#include "core/printable_text.h"

#include <gtest/gtest.h>

#include <string>

namespace rankora {
namespace {

TEST(PrintableText, EscapesControlAndInvalidBytesOnly) {
  struct Case {
    const char* name;
    // A std::string, because the NUL case needs its length of 3 given explicitly.
    std::string text;
    std::string shown;
  } cases[] = {
      {"plain and Polish letters kept", "Łódź 3—1", "Łódź 3—1"},
      {"NUL", std::string("a\0b", 3), "a\\x00b"},
      {"tab, line breaks and DEL", "\t\r\n\x7f", "\\x09\\x0d\\x0a\\x7f"},
      {"C1 control is a control too", "x\xC2\x85y", "x\\xc2\\x85y"},
      {"lone byte of Latin-2", "warto\xB6\xE6", "warto\\xb6\\xe6"},
      // A one-byte separator found inside "ł" (C5 82) leaves halves of it.
      {"first half of a letter at the end", "1\xC5", "1\\xc5"},
      {"second half of a letter at the start", std::string("\x82") + "2", "\\x822"},
      {"overlong form", "\xC0\x80", "\\xc0\\x80"},
      {"surrogate half", "\xED\xA0\x80", "\\xed\\xa0\\x80"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PrintableText(c.text), c.shown);
  }
}

TEST(PrintableText, QuotedCutsAtACharacterOrByteBoundary) {
  struct Case {
    const char* name;
    std::string text;
    // Counts bytes of the raw text, not of the escaped result: "abc" and a two-byte letter make 5,
    // so a limit of 4 leaves "abc" and the dots.
    std::size_t limit;
    std::string quoted;
  } cases[] = {
      {"within the limit", "a\nb", 60, "\"a\\x0ab\""},
      {"cut before a letter that would cross the limit", "abc\xC5\x81", 4, "\"abc...\""},
      {"invalid bytes count one each", "\xFF\xFF\xFF\xFF\xFF", 3, "\"\\xff\\xff\\xff...\""},
      {"escapes do not count against the limit", std::string(4, '\0'), 4, "\"\\x00\\x00\\x00\\x00\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuotedForMessage(c.text, c.limit), c.quoted);
  }
}

}  // namespace
}  // namespace rankora
