#pragma once

// The point adjustments of the settings, resolved to the teams of the league
// just read and added to their points, once for both front ends.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/settings.h"

namespace rankora {

/// Why an adjustment could not be applied, located as a reading failure is.
struct AdjustmentFailure {
  std::string location;  ///< "adjustment 2 ("Malaga CF=-3")"
  std::string cause;     ///< a sentence or two
};

/// The names of the teams of the league just read, by team number, without
/// the "*" a move to the bottom appends.
std::vector<std::string> PlainTeamNames(const Settings& settings, const LeagueState& state);

/// An adjustment as the command line takes it: "TEAM=POINTS" or
/// "TEAM=POINTS:REASON".
std::string AdjustmentText(const PointAdjustment& adjustment);

/// Finds each adjustment's team by its exact name (blanks at the ends of the
/// given name aside) and adds the points to the team's, recording them in
/// state.adjustments; with `until_day`, a table up to that day, only the
/// adjustments dated that day or before count. On the first failure returns
/// why, naming the adjustment by its place among all of them, with the
/// points of the adjustments before it already added; the run must then
/// stop.
std::optional<AdjustmentFailure> ApplyPointAdjustments(const Settings& settings, LeagueState& state,
                                                       std::int32_t until_day = kNoDate);

/// The sentence for a name that no team has, naming the names of `names`
/// nearest to it by edit distance (the first three of them in file order).
std::string UnknownTeamCause(std::string_view name, const std::vector<std::string>& names);

}  // namespace rankora
