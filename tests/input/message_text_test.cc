/*
 * Runs a table of texts through QuoteForMessage and compares the quoted results, among them line
 * breaks written as escapes and long texts cut with three dots before the closing quote.
 */
#include "input/message_text.h"

#include <gtest/gtest.h>

#include <string>

namespace rankora {
namespace {

TEST(MessageText, QuotesOnOneLineAndCutsLongTexts) {
  // Texts of up to sixty bytes stay whole, so this one sits right at the limit.
  const std::string sixty(60, 'x');
  struct Case {
    const char* name;
    std::string text;
    std::string quoted;
  } cases[] = {
      {"short", "a-1", "\"a-1\""},
      {"empty", "", "\"\""},
      {"line breaks", "a\r\nb\nc", "\"a\\x0d\\x0ab\\x0ac\""},
      {"exactly the limit", sixty, "\"" + sixty + "\""},
      {"one byte over", sixty + "y", "\"" + sixty + "...\""},
      // "Ł" takes bytes 59 and 60; cutting between them would leave half a character.
      {"character on the limit", std::string(59, 'x') + "\xC5\x81" + "zz", "\"" + std::string(59, 'x') + "...\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(QuoteForMessage(c.text), c.quoted);
  }
}

}  // namespace
}  // namespace rankora
