#pragma once

// Writing text into markup, once for every file that holds it: the web page,
// the SVG charts and the workbook's sheets. A league file may hold any byte,
// and none of them may break the file it ends up in.

#include <cstdint>
#include <string>
#include <string_view>

namespace rankora {

/// The characters a kind of markup may hold.
enum class MarkupRules : std::uint8_t {
  /// An HTML document: no controls but tab, line feed, form feed and
  /// return, and no noncharacters.
  kHtml,
  /// An XML 1.0 file (the workbook's sheets): below U+0020 only tab, line
  /// feed and return, and neither U+FFFE nor U+FFFF; other controls and
  /// noncharacters are allowed.
  kXml,
  /// XML that a page shows as well (the charts): what both allow.
  kHtmlAndXml,
};

/// Whether markup under `rules` may hold the character `c`.
bool AllowedInMarkup(std::uint32_t c, MarkupRules rules);

/// The character reference that stands for `c` in markup text and
/// attribute values ("&amp;" for "&", and so for <, >, " and '); empty for
/// any other character, which stands as it is.
std::string_view MarkupReference(char c);

/// Appends `text` as markup text or attribute value: &, <, >, " and ' as
/// references, and every character that `rules` do not allow, like every
/// byte that is not part of UTF-8, as U+FFFD.
void AppendMarkupEscaped(std::string& out, std::string_view text, MarkupRules rules);

}  // namespace rankora
