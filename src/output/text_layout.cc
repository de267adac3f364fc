#include "output/text_layout.h"

namespace rankora {

namespace {

constexpr std::string_view kEmDash = "\xE2\x80\x94";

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
  AppendBlanks(line, width - CodePoints(text));
}

void AppendPadLeft(std::string& line, std::string_view text, int width) {
  AppendBlanks(line, width - CodePoints(text));
  line.append(text);
}

void AppendDashLeft(std::string& line, std::string_view text, int width) {
  AppendRepeated(line, kEmDash, width - CodePoints(text));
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
