#pragma once

#include <vector>

#include "core/league_state.h"
#include "core/settings.h"
#include "standings/tie_key.h"

namespace rankora {

/// Every team's basic key, indexed by team number: first whether it stays
/// above the teams moved to the bottom (1) or is one of them (0), then its
/// basic value, computed with 100 points taken off for every time the team
/// is named in settings.wykluczeni. Entries naming no team are skipped.
std::vector<TieKey> BasicKeys(const Settings& settings, const LeagueState& state);

/// Fills `miejsce` with all teams in descending order of `lista_punktowa`
/// (indexed by team number), starting from file order.
void StworzTabeleTylkoPunktami(LeagueState& state, const std::vector<TieKey>& lista_punktowa);

/// Walks the standings from the top and hands every stretch of teams sharing
/// a key of `lista_punktowa` to the head-to-head mini-table (when that
/// criterion is on) or to the remaining criteria; records them in the tied
/// list of level 0.
void SkorygujTabeleRozstrzygajacRemisy(const Settings& settings, LeagueState& state,
                                       const std::vector<TieKey>& lista_punktowa);

}  // namespace rankora
