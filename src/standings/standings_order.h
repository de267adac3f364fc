#pragma once

#include <vector>

#include "core/league_state.h"
#include "core/settings.h"
#include "standings/tie_key.h"

namespace rankora {

/// Every team's basic key, indexed by team number: first whether it stays
/// above the teams moved to the bottom (1) or is one of them (0), then its
/// basic value, computed with 100 points taken off for every time the team
/// is named in settings.moved_to_bottom. Entries naming no team are skipped.
std::vector<TieKey> BasicKeys(const Settings& settings, const LeagueState& state);

/// Fills `basic_values_as_read`: each team's basic value from the points it
/// earned, without the lowering of a move to the bottom.
void RecordBasicValuesAsRead(const Settings& settings, LeagueState& state, const std::vector<TieKey>& basic_keys);

/// Fills `order` with all teams in descending order of `basic_keys`
/// (indexed by team number), starting from file order, and records that
/// step as the first of `tie_steps`. Returns the keys by position.
std::vector<TieKey> OrderByBasicKey(LeagueState& state, std::vector<TieKey> basic_keys);

/// Walks the standings from the top and hands every stretch of teams sharing
/// a basic key (`by_position`, as OrderByBasicKey returns them) to the
/// tie-breakers of the order in force, which it records in `tie_order`.
void ResolveTiedGroups(const Settings& settings, LeagueState& state, const std::vector<TieKey>& by_position);

}  // namespace rankora
