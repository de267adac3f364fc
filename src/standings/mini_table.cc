#include "standings/mini_table.h"

// A smaller group that repetition hands to the next level plays its
// mini-table among fewer teams: its sums are those of the group it left,
// less the matches against the teams that went. When few went, that costs
// far less than gathering its matches again, so a repetition that sends one
// team down per level costs time in proportion to the matches, not to their
// number times the levels. The sums are exact, so both ways give the same.

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <limits>
#include <utility>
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

void Subtract(MiniSums& from, const MiniSums& part) {
  from.games -= part.games, from.points -= part.points;
  from.scored -= part.scored, from.conceded -= part.conceded, from.scored_away -= part.scored_away;
  from.games_home -= part.games_home, from.games_away -= part.games_away;
}

// The sums of a group's mini-table, by team in ascending order.
struct GroupSums {
  TeamList teams;
  std::vector<MiniSums> sums;
};

void CountMiniResult(const Settings& settings, std::int64_t x, std::int64_t y, bool forfeit, MiniSums& h, MiniSums& g) {
  ++h.games, ++g.games;
  h.scored += x, h.conceded += y;
  g.scored += y, g.conceded += x;
  ++h.games_home, ++g.games_away;
  g.scored_away += y;
  const MatchPoints points = ScoreMatch(settings, x, y, forfeit);
  h.points += points.host;
  g.points += points.guest;
}

void CountMiniMatch(const Settings& settings, const LeagueState& state, int host, int guest, MiniSums& h, MiniSums& g) {
  CountMiniResult(settings, state.host_goals(host, guest), state.guest_goals(host, guest),
                  state.forfeit(host, guest) != 0, h, g);
}

// The index of `team` in the sorted `teams`, or -1.
int IndexIn(const TeamList& teams, int team) {
  const auto found = std::lower_bound(teams.begin(), teams.end(), team);
  return found != teams.end() && *found == team ? static_cast<int>(found - teams.begin()) : -1;
}

std::int64_t Bounded(WideInt value) {
  const WideInt low = std::numeric_limits<std::int64_t>::min();
  const WideInt high = std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::clamp(value, low, high));
}

// A team's mini figures as a level stores them: bounded, and games at home
// and away only where the point system counts them apart.
struct MiniRecord {
  std::int64_t games = 0, points = 0, scored = 0, conceded = 0, scored_away = 0, games_home = 0, games_away = 0;
};

MiniRecord RecordOf(const Settings& settings, const MiniSums& sums) {
  MiniRecord record{Bounded(sums.games), Bounded(sums.points), Bounded(sums.scored), Bounded(sums.conceded),
                    Bounded(sums.scored_away)};
  if (HomeAwayGames(settings)) {
    record.games_home = Bounded(sums.games_home);
    record.games_away = Bounded(sums.games_away);
  }
  return record;
}

TieKey KeyOf(const Settings& settings, const MiniRecord& mini, int slot) {
  PointsRecord record;
  record.points = mini.points;
  record.games = mini.games;
  record.games_home = mini.games_home;
  record.games_away = mini.games_away;
  const WideInt scored = mini.scored;
  const WideInt conceded = mini.conceded;
  const std::size_t s = At(slot);
  TieKey key;
  key.Add(TieCriterion::kMiniBasicValue, BasicValue(settings, record));
  if (On(settings.mini_by_goal_difference[s])) key.Add(TieCriterion::kMiniGoalDifference, 500 + scored - conceded);
  if (On(settings.mini_by_away_goals[s])) key.Add(TieCriterion::kMiniAwayGoals, mini.scored_away);
  if (On(settings.mini_by_goals_scored[s])) key.Add(TieCriterion::kMiniGoalsScored, scored);
  return key;
}

void StoreMiniSums(const Settings& settings, LeagueState& state, int level, int team, const MiniSums& sums) {
  const std::size_t l = At(level);
  const std::size_t i = At(MiniIndex(state, level, team));
  state.mini_games[l][i] = Bounded(sums.games);
  state.mini_points[l][i] = Bounded(sums.points);
  state.mini_goals_for[l][i] = Bounded(sums.scored);
  state.mini_goals_against[l][i] = Bounded(sums.conceded);
  state.mini_away_goals_for[l][i] = Bounded(sums.scored_away);
  if (HomeAwayGames(settings)) {
    state.mini_home_games[l][i] = Bounded(sums.games_home);
    state.mini_away_games[l][i] = Bounded(sums.games_away);
  }
}

// Every result between two teams of the group counts once, both legs of a
// pair included; results against teams outside it never count. The teams
// are visited in team order, so that the matrices are read row after row
// rather than at random.
GroupSums GatherMiniMatches(const Settings& settings, const LeagueState& state, TeamList teams) {
  std::sort(teams.begin(), teams.end());
  std::vector<MiniSums> sums(teams.size());
  for (std::size_t i = 0; i < teams.size(); ++i) {
    for (std::size_t j = 0; j < teams.size(); ++j) {
      if (j != i && state.host_goals(teams[i], teams[j]) != kNoResult) {
        CountMiniMatch(settings, state, teams[i], teams[j], sums[i], sums[j]);
      }
    }
  }
  // Teams that meet more often than once at a ground: every meeting counts.
  for (const FurtherMatch& match : state.further_matches) {
    const int i = IndexIn(teams, match.host);
    const int j = i < 0 ? -1 : IndexIn(teams, match.guest);
    if (j < 0) continue;
    CountMiniResult(settings, match.host_goals, match.guest_goals, match.forfeit, sums[At(i)], sums[At(j)]);
  }
  return {std::move(teams), std::move(sums)};
}

// The sums of `teams`, part of the group `wider`: its sums less the matches
// against the teams that left it.
GroupSums NarrowMiniMatches(const Settings& settings, const LeagueState& state, const GroupSums& wider,
                            TeamList teams) {
  std::sort(teams.begin(), teams.end());
  TeamList gone;
  std::set_difference(wider.teams.begin(), wider.teams.end(), teams.begin(), teams.end(), std::back_inserter(gone));
  std::vector<MiniSums> sums(teams.size());
  for (std::size_t i = 0; i < teams.size(); ++i) {
    const int team = teams[i];
    const auto found = std::lower_bound(wider.teams.begin(), wider.teams.end(), team);
    sums[i] = wider.sums[static_cast<std::size_t>(found - wider.teams.begin())];
    for (const int other : gone) {
      MiniSums host;
      MiniSums guest;
      if (state.host_goals(team, other) != kNoResult) CountMiniMatch(settings, state, team, other, host, guest);
      Subtract(sums[i], host);
      host = guest = MiniSums();
      if (state.host_goals(other, team) != kNoResult) CountMiniMatch(settings, state, other, team, host, guest);
      Subtract(sums[i], guest);
    }
  }
  for (const FurtherMatch& match : state.further_matches) {
    const int host = IndexIn(teams, match.host);
    const int guest = IndexIn(teams, match.guest);
    if ((host < 0) == (guest < 0)) continue;  // both stay, or neither does
    if (IndexIn(gone, host < 0 ? match.host : match.guest) < 0) continue;
    MiniSums h;
    MiniSums g;
    CountMiniResult(settings, match.host_goals, match.guest_goals, match.forfeit, h, g);
    if (host >= 0) Subtract(sums[At(host)], h);
    if (guest >= 0) Subtract(sums[At(guest)], g);
  }
  return {std::move(teams), std::move(sums)};
}

// The sums of a smaller group: narrowed from the wider one when fewer
// matches go than stay, gathered again otherwise.
GroupSums SmallerGroupSums(const Settings& settings, const LeagueState& state, const GroupSums& wider, TeamList teams) {
  const std::size_t gone = wider.teams.size() - teams.size();
  if (2 * gone < teams.size()) return NarrowMiniMatches(settings, state, wider, std::move(teams));
  return GatherMiniMatches(settings, state, std::move(teams));
}

void StoreGroupSums(const Settings& settings, LeagueState& state, int level, const GroupSums& group) {
  EnterMiniGroup(state, level, group.teams, HomeAwayGames(settings));
  for (std::size_t i = 0; i < group.teams.size(); ++i) {
    StoreMiniSums(settings, state, level, group.teams[i], group.sums[i]);
  }
}

// How many of `matches` the sorted `teams` played among themselves.
template <typename Match>
WideInt MatchesAmong(const std::vector<Match>& matches, const TeamList& teams) {
  WideInt count = 0;
  for (const Match& match : matches) count += IndexIn(teams, match.host) >= 0 && IndexIn(teams, match.guest) >= 0;
  return count;
}

// Whether every pair of the group has met at both grounds, and no match
// listed among them waits for its result. The cross-table cells hold one
// game per pair and ground, so their games alone must come to 2k(k - 1).
bool AllMiniMatchesPlayed(const LeagueState& state, const GroupSums& group) {
  const TeamList& teams = group.teams;
  WideInt games = 0;
  for (const MiniSums& sums : group.sums) games += Bounded(sums.games);
  const WideInt k = static_cast<WideInt>(teams.size());
  return games - 2 * MatchesAmong(state.further_matches, teams) == 2 * k * (k - 1) &&
         MatchesAmong(state.unplayed_matches, teams) == 0;
}

void EnsureLevels(std::vector<TeamList>& lists, int level) {
  if (lists.size() <= At(level)) lists.resize(At(level) + 1);
}

// A stretch of positions whose keys are level: its first position and size.
struct Stretch {
  int start = 0;
  int count = 0;
};

// The stretches of two teams or more, in order, once the keys are sorted.
std::vector<Stretch> LevelStretches(const std::vector<TieKey>& keys, int start, int stop) {
  std::vector<Stretch> stretches;
  for (int p = start; p < stop - 1;) {
    const int c = EqualRun(keys, p - start);
    if (c >= 2) stretches.push_back({p, c});
    p += c;
  }
  return stretches;
}

// Where the walk goes on after a mini-table; the same at every level.
struct Continuation {
  std::size_t next_criterion = 0;
};

void OrderGroup(const Settings& settings, LeagueState& state, int level, int start, int stop, GroupSums group,
                Continuation then);

// Hands on every stretch of a group that the keys leave level: to the next
// level's mini-table, with its sums worked out from `group`'s, or to the
// remaining criteria. The stretches' sums are all worked out first, so that
// the group's own go before the walk, which may go as deep as there are teams.
void WalkMiniGroups(const Settings& settings, LeagueState& state, int level, GroupSums group,
                    const std::vector<Stretch>& stretches, Continuation then) {
  const int k = static_cast<int>(group.teams.size());
  const bool repeat = On(settings.repeat_head_to_head);
  std::vector<GroupSums> smaller(stretches.size());
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    const Stretch& stretch = stretches[i];
    if (!repeat || stretch.count >= k) continue;
    TeamList teams(state.order.begin() + stretch.start, state.order.begin() + stretch.start + stretch.count);
    smaller[i] = SmallerGroupSums(settings, state, group, std::move(teams));
  }
  group = GroupSums();
  for (std::size_t i = 0; i < stretches.size(); ++i) {
    const int p = stretches[i].start;
    const int c = stretches[i].count;
    if (repeat && c < k) {
      // Recompute on the smaller group: a team leaving the tie changes the
      // others' results among themselves.
      EnsureLevels(state.tied_teams, level + 1);
      TeamList& tied = state.tied_teams[At(level + 1)];
      for (int q = p; q < p + c; ++q) tied.push_back(state.order[At(q)]);
      OrderGroup(settings, state, level + 1, p, p + c, std::move(smaller[i]), then);
    } else {
      ResolveFrom(settings, state, then.next_criterion, p, p + c);
    }
  }
}

}  // namespace

TieKey MiniTableKey(const Settings& settings, const LeagueState& state, int level, int team, int slot) {
  const int index = MiniIndex(state, level, team);
  const auto value = [&](const std::vector<TeamValues>& rows) { return MiniValueAt(rows, level, index); };
  const MiniRecord record{value(state.mini_games),          value(state.mini_points),
                          value(state.mini_goals_for),      value(state.mini_goals_against),
                          value(state.mini_away_goals_for), value(state.mini_home_games),
                          value(state.mini_away_games)};
  return KeyOf(settings, record, slot);
}

namespace {

// OrderByMiniTable with the group's sums worked out already.
void OrderGroup(const Settings& settings, LeagueState& state, int level, int start, int stop, GroupSums group,
                Continuation then) {
  // Without a game among them every key of the mini-table is the same, so
  // the whole group goes on to the next criterion as it stands.
  if (state.order_only &&
      std::all_of(group.sums.begin(), group.sums.end(), [](const MiniSums& sums) { return sums.games == 0; })) {
    ResolveFrom(settings, state, then.next_criterion, start, stop);
    return;
  }
  state.head_to_head_levels = std::max(state.head_to_head_levels, level + 1);
  const int k = stop - start;
  const int slot = k == 2 ? 0 : 1;
  // The keys come from the group's sums, which the level stores for the
  // tables that show the mini-tables; the order alone needs no copy.
  if (!state.order_only) StoreGroupSums(settings, state, level, group);
  const bool applied = !On(settings.head_to_head_only_when_complete) || AllMiniMatchesPlayed(state, group);
  // A mini-table that is not applied leaves every key equal, so the walk
  // hands the whole group on at once. The keys go before the walk.
  std::vector<Stretch> stretches;
  {
    std::vector<TieKey> keys(At(k));
    if (applied) {
      EnsureLevels(state.head_to_head_applied, level);
      for (int p = start; p < stop; ++p) {
        const int team = state.order[At(p)];
        state.head_to_head_applied[At(level)].push_back(team);
        const MiniSums& sums = group.sums[At(IndexIn(group.teams, team))];
        keys[At(p - start)] = KeyOf(settings, RecordOf(settings, sums), slot);
      }
      SelectionOrder(state.order, keys, start, stop);
      RecordTieStep(state, TieStepKind::kHeadToHead, level, start, stop, keys);
    } else {
      RecordSetAsideStep(state, level, start, stop);
    }
    stretches = LevelStretches(keys, start, stop);
  }
  WalkMiniGroups(settings, state, level, std::move(group), stretches, then);
}

}  // namespace

void OrderByMiniTable(const Settings& settings, LeagueState& state, int level, int start, int stop,
                      std::size_t next_criterion) {
  TeamList teams(state.order.begin() + start, state.order.begin() + stop);
  OrderGroup(settings, state, level, start, stop, GatherMiniMatches(settings, state, std::move(teams)),
             Continuation{next_criterion});
}

}  // namespace rankora
