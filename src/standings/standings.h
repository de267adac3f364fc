#pragma once

#include <cstdint>
#include <random>

#include "core/league_state.h"
#include "core/settings.h"

namespace rankora {

/// What an ordering is for: the tables, which read every record it keeps,
/// or only the order (the standings after each round), which skips what
/// only the printed explanation reads.
enum class OrderingUse : std::uint8_t { kTables, kOrderOnly };

/// Orders a league just read under `settings`, the one way every table is
/// ordered: the run records prepared for its teams, lots drawn from
/// `random` when drawing lots is on, then OrderStandings.
void OrderLeague(const Settings& settings, LeagueState& state, std::mt19937_64& random);

/// The same with the lots already drawn for these teams (empty when lots
/// are off), for `use`: the same teams ordered again, as after each round.
void OrderLeague(const Settings& settings, LeagueState& state, const TeamValues& lots, OrderingUse use);

/// Rebuilds the run records of `state` for the league just read: the level
/// lists (n - 1 levels with repetition, none for n <= 1; else one) left
/// empty, the mini records of every level left unallocated until a
/// mini-table of that level starts, `order` zeros, no shared places, no
/// lots yet.
void PrepareRunFields(const Settings& settings, LeagueState& state);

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
