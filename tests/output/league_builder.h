#pragma once

// Hand-built league states for the printer tests: a league as a finished
// table run would leave it, without running the reader or the ordering.

#include <cstdint>
#include <string>
#include <vector>

#include "core/league_state.h"

namespace rankora::testing {

/// A league of the named teams (in file order) without results: every
/// statistic 0, standings in file order, forfeit mark "*".
inline LeagueState NewLeague(const std::vector<std::string>& names) {
  LeagueState s;
  s.n = static_cast<int>(names.size());
  s.names = names;
  s.host_goals.Reset(s.n, kNoResult);
  s.guest_goals.Reset(s.n, kNoResult);
  s.forfeit.Reset(s.n, 0);
  s.forfeit_mark.assign(1, '*');  // not = "*": GCC 12 warns of a false overlap there in Release builds
  s.ranking.assign(names.size(), 0);
  for (TeamValues* values : BaseStatistics(s)) values->assign(names.size(), 0);
  s.original_points.assign(names.size(), 0);
  for (int t = 0; t < s.n; ++t) s.order.push_back(t);
  return s;
}

/// Records a result and adds it to both teams' statistics, 3-1-0.
inline void AddResult(LeagueState& s, int host, int guest, std::int64_t host_goals, std::int64_t guest_goals,
                      bool forfeit = false) {
  s.host_goals(host, guest) = host_goals;
  s.guest_goals(host, guest) = guest_goals;
  s.forfeit(host, guest) = forfeit ? 1 : 0;
  const auto h = static_cast<std::size_t>(host);
  const auto g = static_cast<std::size_t>(guest);
  ++s.games[h];
  ++s.games[g];
  s.goals_for[h] += host_goals;
  s.goals_against[h] += guest_goals;
  s.home_goals_for[h] += host_goals;
  s.home_goals_against[h] += guest_goals;
  s.goals_for[g] += guest_goals;
  s.goals_against[g] += host_goals;
  s.away_goals_for[g] += guest_goals;
  s.away_goals_against[g] += host_goals;
  if (host_goals != guest_goals) {
    const bool host_won = host_goals > guest_goals;
    const std::size_t winner = host_won ? h : g;
    const std::size_t loser = host_won ? g : h;
    s.points[winner] += 3;
    ++s.wins[winner];
    ++s.losses[loser];
    ++(host_won ? s.home_wins : s.away_wins)[winner];
    ++(host_won ? s.away_losses : s.home_losses)[loser];
    return;
  }
  for (const std::size_t team : {h, g}) {
    ++s.points[team];
    ++s.draws[team];
  }
  ++s.home_draws[h];
  ++s.away_draws[g];
}

/// Adds the next head-to-head level with its tied and applied teams.
inline void AddLevel(LeagueState& s, const TeamList& tied, const TeamList& applied) {
  s.tied_teams.push_back(tied);
  s.head_to_head_applied.push_back(applied);
  s.head_to_head_levels = static_cast<int>(s.tied_teams.size());
}

struct MiniRecord {
  std::int64_t games = 0, points = 0, scored = 0, conceded = 0, away_scored = 0;
  std::int64_t home_games = 0, away_games = 0;
};

/// Sets a team's mini-table record at a level (home and away games too when
/// `home_away`).
inline void SetMini(LeagueState& s, int level, int team, const MiniRecord& r, bool home_away = false) {
  EnterMiniGroup(s, level, {team}, home_away);
  const auto p = static_cast<std::size_t>(level);
  const auto i = static_cast<std::size_t>(MiniIndex(s, level, team));
  s.mini_games[p][i] = r.games;
  s.mini_points[p][i] = r.points;
  s.mini_goals_for[p][i] = r.scored;
  s.mini_goals_against[p][i] = r.conceded;
  s.mini_away_goals_for[p][i] = r.away_scored;
  if (home_away) {
    s.mini_home_games[p][i] = r.home_games;
    s.mini_away_games[p][i] = r.away_games;
  }
}

// Team numbers of the worked-example league, in file order.
inline constexpr int kCharlie = 0, kAlpha = 1, kDelta = 2, kBravo = 3;

/// The four-team league used throughout: table order Alpha, Bravo, Charlie
/// Utd, Delta; Alpha's home win over Delta a forfeit; Delta against Charlie
/// Utd without a result; Bravo and Charlie Utd level on 8 points and split
/// by their mini-table at level 0. The file lists the teams in another order
/// than the table, so every printer must go through `order`.
inline LeagueState WorkedExampleLeague() {
  LeagueState s = NewLeague({"Charlie Utd", "Alpha", "Delta", "Bravo"});
  AddResult(s, kAlpha, kBravo, 2, 1);
  AddResult(s, kAlpha, kCharlie, 0, 0);
  AddResult(s, kAlpha, kDelta, 3, 0, true);
  AddResult(s, kBravo, kAlpha, 1, 1);
  AddResult(s, kBravo, kCharlie, 3, 1);
  AddResult(s, kBravo, kDelta, 10, 0);
  AddResult(s, kCharlie, kAlpha, 1, 0);
  AddResult(s, kCharlie, kBravo, 1, 1);
  AddResult(s, kCharlie, kDelta, 2, 1);
  AddResult(s, kDelta, kAlpha, 0, 2);
  AddResult(s, kDelta, kBravo, 2, 1);
  s.order = {kAlpha, kBravo, kCharlie, kDelta};
  AddLevel(s, {kBravo, kCharlie}, {kBravo, kCharlie});
  SetMini(s, 0, kBravo, {.games = 2, .points = 4, .scored = 4, .conceded = 2, .away_scored = 1});
  SetMini(s, 0, kCharlie, {.games = 2, .points = 1, .scored = 2, .conceded = 4, .away_scored = 1});
  return s;
}

}  // namespace rankora::testing
