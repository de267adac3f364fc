#pragma once

// Builds a LeagueState by hand, as the reader would leave it, from a list of
// results, so that the ordering can be tested without files.

#include <cstdint>
#include <string>
#include <vector>

#include "core/league_state.h"
#include "core/match_scoring.h"
#include "core/settings.h"
#include "run/table_run.h"
#include "standings/tie_key.h"

namespace rankora::testing {

struct Result {
  int host = 0;
  int guest = 0;
  std::int64_t host_goals = 0;
  std::int64_t guest_goals = 0;
  bool forfeit = false;
};

inline void CountResult(const Settings& settings, LeagueState& s, const Result& r) {
  const auto h = static_cast<std::size_t>(r.host);
  const auto g = static_cast<std::size_t>(r.guest);
  const std::int64_t x = r.host_goals;
  const std::int64_t y = r.guest_goals;
  s.host_goals(r.host, r.guest) = x;
  s.guest_goals(r.host, r.guest) = y;
  s.forfeit(r.host, r.guest) = r.forfeit ? 1 : 0;
  ++s.games[h];
  ++s.games[g];
  s.goals_for[h] += x, s.goals_against[h] += y, s.goals_for[g] += y, s.goals_against[g] += x;
  s.home_goals_for[h] += x, s.home_goals_against[h] += y, s.away_goals_for[g] += y, s.away_goals_against[g] += x;
  if (On(settings.irish_system) || On(settings.albanian_system)) ++s.home_games[h], ++s.away_games[g];
  if (x > y) ++s.wins[h], ++s.home_wins[h], ++s.losses[g], ++s.away_losses[g];
  if (x == y) ++s.draws[h], ++s.home_draws[h], ++s.draws[g], ++s.away_draws[g];
  if (x < y) ++s.losses[h], ++s.home_losses[h], ++s.wins[g], ++s.away_wins[g];
  const MatchPoints points = ScoreMatch(settings, x, y, r.forfeit);
  s.points[h] += points.host;
  s.points[g] += points.guest;
}

/// A league of `n` teams named "T0", "T1", ... holding `results`, with the
/// run fields prepared as the table run prepares them (no lots drawn).
inline LeagueState MakeLeague(const Settings& settings, int n, const std::vector<Result>& results) {
  LeagueState s;
  s.n = n;
  const auto size = static_cast<std::size_t>(n);
  for (int t = 0; t < n; ++t) s.names.push_back("T" + std::to_string(t));
  s.host_goals.Reset(n, kNoResult);
  s.guest_goals.Reset(n, kNoResult);
  s.forfeit.Reset(n, 0);
  s.ranking.assign(size, 0);
  for (TeamValues* values : BaseStatistics(s)) values->assign(size, 0);
  if (On(settings.irish_system) || On(settings.albanian_system)) {
    s.home_games.assign(size, 0);
    s.away_games.assign(size, 0);
  }
  for (const Result& r : results) CountResult(settings, s, r);
  PrepareRunFields(settings, s);
  return s;
}

/// Settings with every tie-breaker off: the basic rule alone decides.
inline Settings NoTieBreakers() {
  Settings s;
  s.head_to_head = 0;
  s.by_goal_difference = 0;
  s.by_goals_scored = 0;
  s.by_wins = 0;
  s.by_away_wins = 0;
  return s;
}

/// The parts of a key as plain numbers (every value in these tests fits).
inline std::vector<std::int64_t> Parts(const TieKey& key) {
  std::vector<std::int64_t> parts;
  for (int i = 0; i < key.size; ++i) parts.push_back(static_cast<std::int64_t>(key.parts[static_cast<std::size_t>(i)]));
  return parts;
}

/// The team names in standing order.
inline std::vector<std::string> Order(const LeagueState& s) {
  std::vector<std::string> names;
  for (const int team : s.order) names.push_back(s.names[static_cast<std::size_t>(team)]);
  return names;
}

}  // namespace rankora::testing
