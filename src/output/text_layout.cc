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
