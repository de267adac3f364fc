#pragma once

// Rules that turn what the user typed into settings, shared by the window
// and rankora-cli so that both read input the same way.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rankora {

/// The league name of a cross-table path: the part after its last "/" (the
/// whole text when there is none) with every ".csv" removed (case-sensitive).
std::string LeagueNameFromPath(std::string_view path);

/// Reads a list of teams moved to the bottom, such as "5,18": blanks are
/// removed, the text is split at "," and each piece must be a whole number.
/// Returns false, leaving `teams` empty, when any piece is not (an empty
/// piece included, so an empty text too).
bool ParseExcludedTeams(std::string_view text, std::vector<std::int64_t>& teams);

}  // namespace rankora
