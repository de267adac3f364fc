#pragma once

// Padding and measuring of texts for the fixed-pitch tables. Widths count
// display columns: a combining mark takes none, an East Asian wide character
// two, every other character (the em dash included) one.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace rankora {

/// Number of code points of a UTF-8 text.
int CodePoints(std::string_view text);

/// The code point of the UTF-8 sequence at the start of a non-empty `text`,
/// and the sequence's length in bytes; a length of 0 for a broken sequence
/// (a stray or missing continuation byte, an overlong form, a surrogate, a
/// value beyond U+10FFFF).
std::size_t DecodeUtf8(std::string_view text, std::uint32_t& code_point);

/// Display columns of a UTF-8 text; a broken byte takes one.
int DisplayWidth(std::string_view text);

/// The most columns a team name takes in the text tables; a name would
/// otherwise widen every row of every table to its own length.
constexpr int kShownNameColumns = 60;

/// A team name as the pane and the text tables show it: control characters
/// and broken bytes written as "\xNN" (as in messages), and a name wider
/// than kShownNameColumns cut to end in "…" within that width.
std::string ShownName(std::string_view name);

/// Left-justify with blanks / right-justify with blanks / right-justify with
/// em dashes, to `width` display columns; a longer text is returned whole.
std::string PadRight(std::string_view text, int width);
std::string PadLeft(std::string_view text, int width);
std::string DashLeft(std::string_view text, int width);

// The same, appended to a line being built, so that long lines grow in place.
void AppendPadRight(std::string& line, std::string_view text, int width);
void AppendPadLeft(std::string& line, std::string_view text, int width);
void AppendDashLeft(std::string& line, std::string_view text, int width);

/// Appends `count` blanks (none when `count` is not positive).
void AppendBlanks(std::string& line, int count);

}  // namespace rankora
