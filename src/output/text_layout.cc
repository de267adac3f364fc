#include "output/text_layout.h"

// Display widths follow the usual terminal rule (as wcwidth does): Unicode's
// East Asian Width property decides wide characters, and combining marks,
// format characters and the medial and final jamo of Hangul add nothing,
// so a character and its marks (one grapheme cluster) take the columns of
// its base. ASCII is counted without a look at ICU.

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include "core/printable_text.h"

namespace rankora {

namespace {

constexpr std::string_view kEmDash = "\xE2\x80\x94";
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";

int CharacterWidth(UChar32 c) {
  if (c < 0) return 1;
  const std::int32_t category = u_charType(c);
  if (category == U_NON_SPACING_MARK || category == U_ENCLOSING_MARK || category == U_FORMAT_CHAR) return 0;
  if (c >= 0x1160 && c <= 0x11FF) return 0;
  const auto east_asian = static_cast<UEastAsianWidth>(u_getIntPropertyValue(c, UCHAR_EAST_ASIAN_WIDTH));
  return east_asian == U_EA_WIDE || east_asian == U_EA_FULLWIDTH ? 2 : 1;
}

// The next character of `text` from byte `at`, moving `at` past it.
UChar32 NextCharacter(std::string_view text, std::int32_t& at) {
  UChar32 c = 0;
  U8_NEXT(text.data(), at, static_cast<std::int32_t>(text.size()), c);
  return c;
}

void AppendRepeated(std::string& line, std::string_view filler, int count) {
  for (int i = 0; i < count; ++i) line.append(filler);
}

}  // namespace

int CodePoints(std::string_view text) {
  int count = 0;
  for (const char c : text) {
    // Every code point has exactly one byte that is not a continuation byte.
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;
  }
  return count;
}

int DisplayWidth(std::string_view text) {
  int width = 0;
  std::int32_t at = 0;
  const auto size = static_cast<std::int32_t>(text.size());
  while (at < size) {
    if (static_cast<unsigned char>(text[static_cast<std::size_t>(at)]) < 0x80) {
      ++width;
      ++at;
      continue;
    }
    width += CharacterWidth(NextCharacter(text, at));
  }
  return width;
}

std::string ShownName(std::string_view name) {
  std::string shown = PrintableText(name);
  if (static_cast<int>(shown.size()) <= kShownNameColumns || DisplayWidth(shown) <= kShownNameColumns) return shown;
  // Cut before the character that would leave no room for the ellipsis;
  // marks that follow a kept character stay with it.
  int width = 0;
  std::int32_t at = 0;
  std::size_t cut = 0;
  while (at < static_cast<std::int32_t>(shown.size())) {
    const int next = CharacterWidth(NextCharacter(shown, at));
    if (width + next > kShownNameColumns - 1) break;
    width += next;
    cut = static_cast<std::size_t>(at);
  }
  shown.resize(cut);
  shown.append(kEllipsis);
  return shown;
}

std::size_t DecodeUtf8(std::string_view text, std::uint32_t& code_point) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char lead = byte(0);
  if (lead < 0x80) {
    code_point = lead;
    return 1;
  }
  // Lead byte pattern, sequence length, payload bits of the lead byte, and
  // the smallest code point that needs that length.
  struct Form {
    unsigned char mask, pattern;
    std::size_t length;
    std::uint32_t minimum;
  };
  constexpr Form kForms[] = {{0xE0, 0xC0, 2, 0x80}, {0xF0, 0xE0, 3, 0x800}, {0xF8, 0xF0, 4, 0x10000}};
  const Form* form = nullptr;
  for (const Form& candidate : kForms) {
    if ((lead & candidate.mask) == candidate.pattern) form = &candidate;
  }
  if (form == nullptr) return 0;
  const std::size_t length = form->length;
  const std::uint32_t minimum = form->minimum;
  code_point = lead & static_cast<unsigned char>(~form->mask);
  if (text.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return 0;
    code_point = (code_point << 6) | (byte(i) & 0x3Fu);
  }
  const bool surrogate = code_point >= 0xD800 && code_point <= 0xDFFF;
  if (code_point < minimum || code_point > 0x10FFFF || surrogate) return 0;
  return length;
}

void AppendBlanks(std::string& line, int count) {
  if (count > 0) line.append(static_cast<std::size_t>(count), ' ');
}

void AppendPadRight(std::string& line, std::string_view text, int width) {
  line.append(text);
  AppendBlanks(line, width - DisplayWidth(text));
}

void AppendPadLeft(std::string& line, std::string_view text, int width) {
  AppendBlanks(line, width - DisplayWidth(text));
  line.append(text);
}

void AppendDashLeft(std::string& line, std::string_view text, int width) {
  AppendRepeated(line, kEmDash, width - DisplayWidth(text));
  line.append(text);
}

std::string PadRight(std::string_view text, int width) {
  std::string line;
  AppendPadRight(line, text, width);
  return line;
}

std::string PadLeft(std::string_view text, int width) {
  std::string line;
  AppendPadLeft(line, text, width);
  return line;
}

std::string DashLeft(std::string_view text, int width) {
  std::string line;
  AppendDashLeft(line, text, width);
  return line;
}

}  // namespace rankora
