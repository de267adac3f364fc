#pragma once

// The text of the cross-table file, ready to be split into records.

#include <string>

#include "core/settings.h"

namespace rankora {

/// Reads settings.league_file whole, decodes it from settings.input_encoding
/// into UTF-8 and checks that the cell separator is one character. Throws
/// ReadError naming cell A1 when the file cannot be opened or read, the
/// encoding is unknown, a byte is not valid in it, or the separator is not
/// one character.
std::string LoadCrossTableText(const Settings& settings);

/// The same without the check of the cell separator: the text of a league
/// file of either form, before its form is known.
std::string LoadLeagueText(const Settings& settings);

/// Throws ReadError naming cell A1 unless settings.data_separator is exactly
/// one character.
void CheckCellSeparator(const Settings& settings);

}  // namespace rankora
