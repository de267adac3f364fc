#pragma once

// The standings after each round of a season, for the progress table and
// its charts. The season is counted once, a round at a time: each round's
// matches are added to the sums, and the league is ordered again with every
// criterion in force, as a run up to that round would order it.

#include <vector>

#include "core/league_state.h"
#include "core/settings.h"
#include "input/match_list_reader.h"

namespace rankora {

/// Fills state.progress from `timeline` (the matches by round) for the
/// league of `state`, which a run has read and ordered: its names, lots and
/// resolved adjustments are used, an adjustment counting from the round
/// whose last day reaches its date. Leaves state.progress empty for an
/// empty timeline.
void ComputeSeasonProgress(const Settings& settings, const std::vector<RoundMatch>& timeline, LeagueState& state);

/// A league with the teams, names and ranking of `state` and nothing counted yet.
LeagueState EmptyLeague(const Settings& settings, const LeagueState& state);

}  // namespace rankora
