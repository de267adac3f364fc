#pragma once

#include <cstdint>
#include <random>

#include "core/league_state.h"
#include "core/settings.h"

namespace rankora {

/// Orders the league just read: moves the teams of settings.moved_to_bottom to
/// the bottom, orders by the basic rule and resolves every tied group.
/// Leaves `order` a permutation and `points` as read.
void OrderStandings(const Settings& settings, LeagueState& state);

/// Draws a distinct lot from 0 to LotRange(n) for every team into
/// `lots`, which it sizes to n.
void DrawLots(LeagueState& state, std::mt19937_64& random);

/// The largest lot of a league of `n` teams: as many nines as `n` has
/// digits, but at least 99.
std::int64_t LotRange(int n);

}  // namespace rankora
