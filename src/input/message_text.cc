#include "input/message_text.h"

#include "core/printable_text.h"

namespace rankora {

namespace {

// Longest text quoted in full; a quoted cell may hold a whole file.
constexpr std::size_t kQuotedTextLimit = 60;

}  // namespace

std::string QuoteForMessage(std::string_view text) { return QuotedForMessage(text, kQuotedTextLimit); }

}  // namespace rankora
