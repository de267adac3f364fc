/*
 * Copies text into markup, replacing what must not stand there as it is. AppendMarkupEscaped takes
 * the leading plain run whole, then decodes one character at a time, asking AllowedInMarkup first
 * and MarkupReference second.
 */
#include "output/markup_text.h"

#include <algorithm>

#include "output/text_layout.h"

namespace rankora {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

}  // namespace

bool AllowedInMarkup(std::uint32_t c, MarkupRules rules) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\r' || (c == '\f' && rules == MarkupRules::kHtml);
  if (c >= 0xD800 && c <= 0xDFFF) return false;
  if (rules == MarkupRules::kXml) return c != 0xFFFE && c != 0xFFFF;
  // Both kHtml and kHtmlAndXml reach these stricter tests; kXml has returned above, so it keeps
  // U+007F to U+009F.
  if (c >= 0x7F && c <= 0x9F) return false;
  if (c >= 0xFDD0 && c <= 0xFDEF) return false;
  // Catches the last two code points of every plane: 0x1FFFF & 0xFFFE is 0xFFFE, so U+1FFFF is
  // refused.
  return (c & 0xFFFE) != 0xFFFE;
}

std::string_view MarkupReference(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#39;";
    default:
      return {};
  }
}

void AppendMarkupEscaped(std::string& out, std::string_view text, MarkupRules rules) {
  // Most names are plain ASCII that needs nothing done: taken whole.
  const auto plain = std::find_if(text.begin(), text.end(), [](const char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte >= 0x7F || !MarkupReference(c).empty();
  });
  out.append(text.begin(), plain);
  text.remove_prefix(static_cast<std::size_t>(plain - text.begin()));
  while (!text.empty()) {
    std::uint32_t code_point = 0;
    const std::size_t length = DecodeUtf8(text, code_point);
    if (length == 0 || !AllowedInMarkup(code_point, rules)) {
      out.append(kReplacement);
    } else if (const std::string_view reference = MarkupReference(text.front()); !reference.empty()) {
      out.append(reference);
    } else {
      out.append(text.substr(0, length));
    }
    // Undecodable input has length 0; stepping one byte keeps the loop moving and gives each such
    // byte its own U+FFFD.
    text.remove_prefix(std::max<std::size_t>(length, 1));
  }
}

}  // namespace rankora
