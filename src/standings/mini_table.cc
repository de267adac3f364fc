#include "standings/mini_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "core/match_scoring.h"
#include "standings/basic_rule.h"
#include "standings/remaining_criteria.h"

namespace rankora {

namespace {

// One team's figures in a mini-table, summed exactly: goal counts come from
// the file unchecked, and only the stored totals are bounded.
struct MiniSums {
  WideInt games = 0, points = 0, scored = 0, conceded = 0, scored_away = 0, games_home = 0, games_away = 0;
};

void CountMiniMatch(const Settings& settings, const LeagueState& state, int host, int guest, MiniSums& h, MiniSums& g) {
  const std::int64_t x = state.host_goals(host, guest);
  const std::int64_t y = state.guest_goals(host, guest);
  ++h.games, ++g.games;
  h.scored += x, h.conceded += y;
  g.scored += y, g.conceded += x;
  ++h.games_home, ++g.games_away;
  g.scored_away += y;
  const MatchPoints points = ScoreMatch(settings, x, y, state.forfeit(host, guest) != 0);
  h.points += points.host;
  g.points += points.guest;
}

std::int64_t Bounded(WideInt value) {
  const WideInt low = std::numeric_limits<std::int64_t>::min();
  const WideInt high = std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::clamp(value, low, high));
}

void StoreMiniSums(const Settings& settings, LeagueState& state, int level, int team, const MiniSums& sums) {
  const std::size_t l = At(level);
  const std::size_t t = At(team);
  state.mini_games[l][t] = Bounded(sums.games);
  state.mini_points[l][t] = Bounded(sums.points);
  state.mini_goals_for[l][t] = Bounded(sums.scored);
  state.mini_goals_against[l][t] = Bounded(sums.conceded);
  state.mini_away_goals_for[l][t] = Bounded(sums.scored_away);
  if (HomeAwayGames(settings)) {
    state.mini_home_games[l][t] = Bounded(sums.games_home);
    state.mini_away_games[l][t] = Bounded(sums.games_away);
  }
}

// Every result between two teams of the group counts once, both legs of a
// pair included; results against teams outside it never count.
void GatherMiniMatches(const Settings& settings, LeagueState& state, int level, int start, int stop) {
  std::vector<MiniSums> sums(At(stop - start));
  for (int i = start; i < stop; ++i) {
    const int host = state.order[At(i)];
    for (int j = start; j < stop; ++j) {
      const int guest = state.order[At(j)];
      if (j != i && state.host_goals(host, guest) != kNoResult) {
        CountMiniMatch(settings, state, host, guest, sums[At(i - start)], sums[At(j - start)]);
      }
    }
  }
  EnsureMiniLevel(state, level, HomeAwayGames(settings));
  for (int p = start; p < stop; ++p) StoreMiniSums(settings, state, level, state.order[At(p)], sums[At(p - start)]);
}

// Whether every pair of the group has met at both grounds.
bool AllMiniMatchesPlayed(const LeagueState& state, int level, int start, int stop) {
  WideInt games = 0;
  for (int p = start; p < stop; ++p) games += state.mini_games[At(level)][At(state.order[At(p)])];
  const WideInt k = stop - start;
  return games == 2 * k * (k - 1);
}

void EnsureLevels(std::vector<TeamList>& lists, int level) {
  if (lists.size() <= At(level)) lists.resize(At(level) + 1);
}

// Hands on every stretch of the group that the keys leave level.
void WalkMiniGroups(const Settings& settings, LeagueState& state, int level, int start, int stop,
                    const std::vector<TieKey>& keys) {
  const int k = stop - start;
  int p = start;
  while (p < stop - 1) {
    const int c = EqualRun(keys, p - start);
    if (c >= 2) {
      if (On(settings.repeat_head_to_head) && c < k) {
        // Recompute on the smaller group: a team leaving the tie changes the
        // others' results among themselves.
        EnsureLevels(state.tied_teams, level + 1);
        TeamList& tied = state.tied_teams[At(level + 1)];
        for (int q = p; q < p + c; ++q) tied.push_back(state.order[At(q)]);
        OrderByMiniTable(settings, state, level + 1, p, p + c);
      } else {
        ApplyRemainingCriteria(settings, state, p, p + c);
      }
    }
    p += c;
  }
}

}  // namespace

TieKey MiniTableKey(const Settings& settings, const LeagueState& state, int level, int team, int slot) {
  PointsRecord record;
  record.points = MiniValue(state.mini_points, level, team);
  record.games = MiniValue(state.mini_games, level, team);
  record.games_home = MiniValue(state.mini_home_games, level, team);
  record.games_away = MiniValue(state.mini_away_games, level, team);
  const WideInt scored = MiniValue(state.mini_goals_for, level, team);
  const WideInt conceded = MiniValue(state.mini_goals_against, level, team);
  const std::size_t s = At(slot);
  TieKey key;
  key.Add(TieCriterion::kMiniBasicValue, BasicValue(settings, record));
  if (On(settings.mini_by_goal_difference[s])) key.Add(TieCriterion::kMiniGoalDifference, 500 + scored - conceded);
  if (On(settings.mini_by_away_goals[s])) {
    key.Add(TieCriterion::kMiniAwayGoals, MiniValue(state.mini_away_goals_for, level, team));
  }
  if (On(settings.mini_by_goals_scored[s])) key.Add(TieCriterion::kMiniGoalsScored, scored);
  return key;
}

void OrderByMiniTable(const Settings& settings, LeagueState& state, int level, int start, int stop) {
  state.head_to_head_levels = std::max(state.head_to_head_levels, level + 1);
  const int k = stop - start;
  const int slot = k == 2 ? 0 : 1;
  GatherMiniMatches(settings, state, level, start, stop);
  const bool applied = !On(settings.head_to_head_only_when_complete) || AllMiniMatchesPlayed(state, level, start, stop);
  // A mini-table that is not applied leaves every key equal, so the walk
  // hands the whole group on at once.
  std::vector<TieKey> keys(At(k));
  if (applied) {
    EnsureLevels(state.head_to_head_applied, level);
    for (int p = start; p < stop; ++p) {
      const int team = state.order[At(p)];
      state.head_to_head_applied[At(level)].push_back(team);
      keys[At(p - start)] = MiniTableKey(settings, state, level, team, slot);
    }
    SelectionOrder(state.order, keys, start, stop);
    RecordTieStep(state, TieStepKind::kHeadToHead, level, start, stop, keys);
  } else {
    RecordSetAsideStep(state, level, start, stop);
  }
  WalkMiniGroups(settings, state, level, start, stop, keys);
}

}  // namespace rankora
