#pragma once

// Padding and measuring of texts for the fixed-pitch tables. Lengths count
// code points: every character, the em dash included, takes one column.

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

/// Left-justify with blanks / right-justify with blanks / right-justify with
/// em dashes, to `width` code points; a longer text is returned whole.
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
