#pragma once

#include <vector>

#include "core/league_state.h"
#include "core/settings.h"
#include "standings/tie_key.h"

namespace rankora {

/// Settles the group at positions [start, stop) by the
/// season-long criteria that are on (goal average, goal difference, goals
/// scored, wins, away wins, additional ranking, lot) and appends to
/// `shared_positions` every position whose team is level on all of them with the
/// team above. Under the additional-ranking criterion a negative group
/// minimum raises `ranking` of the whole league by its size, for the rest of
/// the run (a value beyond the 64-bit range stops at its end).
void ApplyRemainingCriteria(const Settings& settings, LeagueState& state, int start, int stop);

/// The key of each position of the group: the values of the criteria that
/// are on, in order of precedence (the goal average scaled to 0..9999 within
/// the group, 500 + goal difference, ...). Reads `ranking` as it stands.
std::vector<TieKey> RemainingCriteriaKeys(const Settings& settings, const LeagueState& state, int start, int stop);

}  // namespace rankora
