#pragma once

// A tournament with groups as a run made it: each group a league read and
// ordered on its own, and the teams of one place of every group ranked
// together. The league of the whole file keeps only its names and stages.

#include <optional>
#include <string>
#include <vector>

#include "core/league_state.h"

namespace rankora {

struct Tournament {
  std::vector<std::string> groups;         ///< in reading order; empty for a league without groups
  std::vector<LeagueState> group_leagues;  ///< each group's league, read and ordered, by index into `groups`
  /// The teams of one place of every group ranked together: a league
  /// without matches between its teams; none when that ranking is not made.
  std::optional<LeagueState> place_ranking;
  std::vector<std::string> place_team_groups;  ///< by team number of that ranking: the team's group

  bool empty() const { return groups.empty(); }
};

}  // namespace rankora
