#pragma once

#include <cstddef>
#include <vector>

#include "core/league_state.h"
#include "core/settings.h"
#include "standings/tie_key.h"

namespace rankora {

/// Goes on ordering the group at positions [start, stop), level on every
/// criterion of `state.tie_order` before `index`: the head-to-head
/// mini-table when it stands there, else the season criteria up to the next
/// head-to-head as one key, whose level stretches go on from there. After
/// the last criterion, appends to `shared_positions` every position level
/// with the one above. A criterion whose flag is off is skipped. Under the
/// additional-ranking criterion a negative group minimum raises `ranking` of
/// the whole league by its size, for the rest of the run (a value beyond the
/// 64-bit range stops at its end).
void ResolveFrom(const Settings& settings, LeagueState& state, std::size_t index, int start, int stop);

/// Settles the group at positions [start, stop) by the criteria of the
/// order in force that follow head-to-head (all of them when it is not
/// listed), as a group the mini-table left level.
void ApplyRemainingCriteria(const Settings& settings, LeagueState& state, int start, int stop);

/// The key of each position of the group by those same criteria, up to
/// the next head-to-head: the values of the criteria that are on, in order
/// of precedence (the goal average scaled to 0..9999 within the group, 500 +
/// goal difference, ...). Reads `ranking` as it stands.
std::vector<TieKey> RemainingCriteriaKeys(const Settings& settings, const LeagueState& state, int start, int stop);

}  // namespace rankora
