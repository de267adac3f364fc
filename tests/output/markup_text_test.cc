/*
 * Checks the text AppendMarkupEscaped produces under its three rule sets. Each row of one table
 * pairs an input with the output expected for HTML, for XML and for text that must satisfy both,
 * and runs through all three. Markup characters become entities; forbidden characters and bytes
 * that are not UTF-8 become U+FFFD.
 */
#include "output/markup_text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace rankora {
namespace {

const std::string kReplacement = "\xEF\xBF\xBD";

// Each text as the page (HTML), the workbook (XML; it writes "\xNN" where
// the others write U+FFFD) and the charts (both) hold it.
TEST(MarkupText, EscapesMarkupAndReplacesWhatTheRulesForbid) {
  // The outputs differ only where the rules do: HTML keeps the form feed, XML keeps DEL, U+0085,
  // U+FDD0 and U+1FFFE, and the combined rules replace whatever either one forbids. Broken UTF-8
  // here costs one replacement per byte, so C0 AF gives two and the surrogate ED A0 80 gives
  // three.
  const std::string r = kReplacement;
  struct Case {
    std::string text, html, xml, both;
  } cases[] = {
      {"Tom & Jerry", "Tom &amp; Jerry", "Tom &amp; Jerry", "Tom &amp; Jerry"},
      {"<b>\"Reds\" 'Blues'</b>", "&lt;b&gt;&quot;Reds&quot; &#39;Blues&#39;&lt;/b&gt;",
       "&lt;b&gt;&quot;Reds&quot; &#39;Blues&#39;&lt;/b&gt;", "&lt;b&gt;&quot;Reds&quot; &#39;Blues&#39;&lt;/b&gt;"},
      {"Atlético نادي ⚽ 🦁", "Atlético نادي ⚽ 🦁", "Atlético نادي ⚽ 🦁",
       "Atlético نادي ⚽ 🦁"},
      {"tab\tand\nline\r", "tab\tand\nline\r", "tab\tand\nline\r", "tab\tand\nline\r"},
      {"feed\f", "feed\f", "feed" + r, "feed" + r},
      {std::string("nul\0", 4), "nul" + r, "nul" + r, "nul" + r},
      {"bell\x01 esc\x1b", "bell" + r + " esc" + r, "bell" + r + " esc" + r, "bell" + r + " esc" + r},
      {"del\x7f", "del" + r, "del\x7f", "del" + r},
      {"next line \xC2\x85", "next line " + r, "next line \xC2\x85", "next line " + r},
      {"not \xEF\xBF\xBE \xEF\xBF\xBF", "not " + r + " " + r, "not " + r + " " + r, "not " + r + " " + r},
      {"not \xEF\xB7\x90", "not " + r, "not \xEF\xB7\x90", "not " + r},
      {"plane one \xF0\x9F\xBF\xBE", "plane one " + r, "plane one \xF0\x9F\xBF\xBE", "plane one " + r},
      {"broken \xFF", "broken " + r, "broken " + r, "broken " + r},
      {"cut \xC3", "cut " + r, "cut " + r, "cut " + r},
      {"overlong \xC0\xAF", "overlong " + r + r, "overlong " + r + r, "overlong " + r + r},
      {"surrogate \xED\xA0\x80", "surrogate " + r + r + r, "surrogate " + r + r + r, "surrogate " + r + r + r},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    for (const auto& [rules, expected] :
         {std::pair{MarkupRules::kHtml, c.html}, {MarkupRules::kXml, c.xml}, {MarkupRules::kHtmlAndXml, c.both}}) {
      // Text already in the string shows that the call appends and keeps what was there.
      std::string out = "kept ";
      AppendMarkupEscaped(out, c.text, rules);
      EXPECT_EQ(out, "kept " + expected) << "rules " << static_cast<int>(rules);
    }
  }
}

}  // namespace
}  // namespace rankora
