#pragma once

// Cell texts and paths quoted inside the one-line causes of a ReadError.

#include <string>
#include <string_view>

namespace rankora {

/// `text` in double quotes, fit for one line: line breaks become blanks and a
/// long text is cut at a character boundary and ends in "...".
std::string QuoteForMessage(std::string_view text);

}  // namespace rankora
