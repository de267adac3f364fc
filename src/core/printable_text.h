#pragma once

// Texts from files, settings and the command line shown inside messages.
// Such a text may hold any bytes; a message must stay one line of valid
// UTF-8, and a byte that cannot be seen must still show.

#include <cstddef>
#include <string>
#include <string_view>

namespace rankora {

/// `text` with every byte that is not part of a valid UTF-8 character, and
/// every byte of a control character (line breaks, tab and NUL included),
/// written as "\xNN" (two lower-case hex digits); all else unchanged.
std::string PrintableText(std::string_view text);

/// Appends each byte of `bytes` to `out` as "\xNN" (two lower-case hex digits).
void AppendEscapedBytes(std::string_view bytes, std::string& out);

/// The printable form of `text` in double quotes. A text longer than
/// `limit` bytes is cut at a character boundary at or before that byte and
/// ends in "..." inside the quotes.
std::string QuotedForMessage(std::string_view text, std::size_t limit = 60);

}  // namespace rankora
