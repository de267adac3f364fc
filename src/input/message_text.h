#pragma once

// Cell texts and paths quoted inside the one-line causes of a ReadError.

#include <string>
#include <string_view>

namespace rankora {

/// `text` in double quotes, fit for one line of valid UTF-8: control
/// characters (line breaks included) and bytes that are not UTF-8 show as
/// "\xNN", and a long text is cut at a character boundary and ends in "...".
std::string QuoteForMessage(std::string_view text);

}  // namespace rankora
