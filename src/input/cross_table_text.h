#pragma once

// The text of the cross-table file, ready to be split into records.

#include <cstddef>
#include <string>
#include <string_view>

#include "core/settings.h"

namespace rankora {

/// The decoded file, held once: UTF-8 is checked where it was read.
struct CrossTableText {
  std::string buffer;     // the file's bytes, decoded in place
  std::size_t start = 0;  // past a byte-order mark that "utf-8-sig" drops
  std::string_view text() const { return std::string_view(buffer).substr(start); }
};

/// Reads settings.league_file whole, decodes it from settings.input_encoding
/// into UTF-8 and checks that the cell separator is one character. Throws
/// ReadError naming cell A1 when the file cannot be opened or read, the
/// encoding is unknown, a byte is not valid in it, or the separator is not
/// one character.
CrossTableText LoadCrossTableText(const Settings& settings);

/// The same without the check of the cell separator: the text of a league
/// file of either form, before its form is known.
CrossTableText LoadLeagueText(const Settings& settings);

/// The same for the file's bytes, read already.
CrossTableText DecodeLeagueText(const Settings& settings, std::string bytes);

/// Throws ReadError naming cell A1 unless settings.data_separator is exactly
/// one character.
void CheckCellSeparator(const Settings& settings);

}  // namespace rankora
