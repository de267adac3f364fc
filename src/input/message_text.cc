#include "input/message_text.h"

namespace rankora {

namespace {

// Longest text quoted in full; a quoted cell may hold a whole file.
constexpr std::size_t kQuotedTextLimit = 60;

bool IsUtf8Continuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

std::string QuoteForMessage(std::string_view text) {
  std::string out;
  if (text.size() > kQuotedTextLimit) {
    std::size_t cut = kQuotedTextLimit;
    while (cut > 0 && IsUtf8Continuation(text[cut])) --cut;
    out.assign(text.substr(0, cut)).append("...");
  } else {
    out.assign(text);
  }
  for (char& c : out) {
    if (c == '\r' || c == '\n') c = ' ';
  }
  return "\"" + out + "\"";
}

}  // namespace rankora
