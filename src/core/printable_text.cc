#include "core/printable_text.h"

// Characters are taken one at a time with ICU's UTF-8 macros, which stop at
// the first byte of a sequence that is not valid; that byte alone is
// escaped and the walk goes on from the next one.

#include <unicode/utf8.h>

#include <cstdint>

namespace rankora {

namespace {

// C0 controls, DEL and the C1 controls (U+0080 to U+009F).
bool IsControl(UChar32 character) { return character < 0x20 || (character >= 0x7F && character <= 0x9F); }

bool IsPrintableAscii(char c) { return c >= 0x20 && c < 0x7F; }

// The length of the character at the start of `text`, and whether it may be
// shown as it is; an invalid byte counts as a character of one byte.
std::size_t NextCharacter(std::string_view text, bool& shown) {
  const std::string_view rest = text.substr(0, U8_MAX_LENGTH);
  std::int32_t length = 0;
  UChar32 character = 0;
  U8_NEXT(rest.data(), length, static_cast<std::int32_t>(rest.size()), character);
  if (character < 0) {
    shown = false;
    return 1;
  }
  shown = !IsControl(character);
  return static_cast<std::size_t>(length);
}

}  // namespace

void AppendEscapedBytes(std::string_view bytes, std::string& out) {
  static constexpr char kHex[] = "0123456789abcdef";
  for (const char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 15];
  }
}

std::string PrintableText(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    // Runs of printable ASCII, most of any line, are taken whole.
    std::size_t plain = 0;
    while (plain < text.size() && IsPrintableAscii(text[plain])) ++plain;
    out.append(text.substr(0, plain));
    text.remove_prefix(plain);
    if (text.empty()) break;
    bool shown = false;
    const std::size_t length = NextCharacter(text, shown);
    if (shown) {
      out.append(text.substr(0, length));
    } else {
      AppendEscapedBytes(text.substr(0, length), out);
    }
    text.remove_prefix(length);
  }
  return out;
}

std::string QuotedForMessage(std::string_view text, std::size_t limit) {
  std::size_t cut = text.size();
  if (text.size() > limit) {
    cut = 0;
    for (;;) {
      bool shown = false;
      const std::size_t length = NextCharacter(text.substr(cut), shown);
      if (cut + length > limit) break;
      cut += length;
    }
  }
  // Built up in place: GCC 12 warns falsely about "literal" + std::string.
  std::string quoted(1, '"');
  quoted += PrintableText(text.substr(0, cut));
  if (cut < text.size()) quoted += "...";
  quoted += '"';
  return quoted;
}

}  // namespace rankora
