#include "core/league_state.h"

#include <algorithm>
#include <iterator>
#include <numeric>
#include <utility>

namespace rankora {

int MiniIndex(const LeagueState& s, int level, int team) {
  if (level < 0 || static_cast<std::size_t>(level) >= s.mini_teams.size()) return -1;
  const MiniTeams& held = s.mini_teams[static_cast<std::size_t>(level)];
  const auto found = std::lower_bound(held.by_team.begin(), held.by_team.end(), team, [&](int index, int wanted) {
    return held.teams[static_cast<std::size_t>(index)] < wanted;
  });
  if (found == held.by_team.end() || held.teams[static_cast<std::size_t>(*found)] != team) return -1;
  return *found;
}

// The rows grow at their end, so entering a group costs its own teams and a
// merge of the level's index, however many groups the level holds.
void EnterMiniGroup(LeagueState& s, int level, const TeamList& group, bool home_away) {
  const auto l = static_cast<std::size_t>(level);
  if (s.mini_teams.size() <= l) s.mini_teams.resize(l + 1);
  TeamList fresh = group;
  std::sort(fresh.begin(), fresh.end());
  fresh.erase(std::unique(fresh.begin(), fresh.end()), fresh.end());
  fresh.erase(std::remove_if(fresh.begin(), fresh.end(), [&](int team) { return MiniIndex(s, level, team) >= 0; }),
              fresh.end());
  MiniTeams& held = s.mini_teams[l];
  // The new teams go last, in ascending order, so their indices are one sorted run to merge.
  std::vector<int> added(fresh.size());
  std::iota(added.begin(), added.end(), static_cast<int>(held.teams.size()));
  held.teams.insert(held.teams.end(), fresh.begin(), fresh.end());
  std::vector<int> merged;
  merged.reserve(held.by_team.size() + added.size());
  std::merge(
      held.by_team.begin(), held.by_team.end(), added.begin(), added.end(), std::back_inserter(merged),
      [&](int a, int b) { return held.teams[static_cast<std::size_t>(a)] < held.teams[static_cast<std::size_t>(b)]; });
  held.by_team = std::move(merged);
  const auto grow = [&](std::vector<TeamValues>& rows) {
    if (rows.size() <= l) rows.resize(l + 1);
    rows[l].resize(held.teams.size(), 0);
  };
  for (std::vector<TeamValues>* rows :
       {&s.mini_games, &s.mini_points, &s.mini_goals_for, &s.mini_goals_against, &s.mini_away_goals_for}) {
    grow(*rows);
  }
  if (home_away) {
    grow(s.mini_home_games);
    grow(s.mini_away_games);
  }
}

std::int64_t MiniValue(const LeagueState& s, const std::vector<TeamValues>& rows, int level, int team) {
  return MiniValueAt(rows, level, MiniIndex(s, level, team));
}

}  // namespace rankora
