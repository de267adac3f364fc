#pragma once

#include <cstddef>

#include "core/league_state.h"
#include "core/settings.h"
#include "standings/tie_key.h"

namespace rankora {

/// Orders the group at positions [start, stop), level on the
/// key of the level above, by the mini-table of level `level`: the
/// matches its teams played among themselves. Teams the mini-table leaves
/// level get a mini-table of their own at the next level (repetition on, and
/// the group split at all) or go on with the criterion at `next_criterion`
/// of the run's order. Fills the
/// level's mini records of the group's teams, the level's applied list, the
/// next level's tied list and the level counter.
void OrderByMiniTable(const Settings& settings, LeagueState& state, int level, int start, int stop,
                      std::size_t next_criterion);

/// A team's key in the mini-table of level `level` for a group of two
/// teams (slot 0) or of three or more (slot 1): the basic value of its mini
/// figures, then the mini-table criteria that are on in that slot.
TieKey MiniTableKey(const Settings& settings, const LeagueState& state, int level, int team, int slot);

}  // namespace rankora
