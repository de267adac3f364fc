#pragma once

// What the tables say of point adjustments: a mark beside the points of each
// adjusted team, and a note line per adjustment under the table.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/output_language.h"

namespace rankora {

/// Stands after the points of a team whose points include an adjustment.
/// ASCII, so that every output encoding can write it.
inline constexpr std::string_view kAdjustedMark = "!";

/// "Málaga CF: -3 points (unpaid wages)"; "+1 point" for a bonus of one;
/// without the brackets when there is no reason. The unit is in `language`.
std::string AdjustmentNote(std::string_view team, std::int64_t points, std::string_view reason,
                           OutputLanguage language = OutputLanguage::kEnglish);

/// The note of every adjustment of the run, in the order they were given.
std::vector<std::string> AdjustmentNotes(const LeagueState& state, OutputLanguage language = OutputLanguage::kEnglish);

/// Whether each team (by team number) has an adjustment.
std::vector<bool> AdjustedTeams(const LeagueState& state);

}  // namespace rankora
