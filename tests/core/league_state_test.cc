#include "core/league_state.h"

#include <gtest/gtest.h>

namespace rankora {
namespace {

// Groups enter a level one after another, in table order rather than team
// order; every team keeps its own values, and teams of no group read 0.
TEST(LeagueState, MiniValuesStayWithTheirTeamsAsGroupsEnter) {
  LeagueState s;
  s.n = 8;
  const TeamList groups[] = {{5, 2}, {4, 0}, {7, 2}};
  for (const TeamList& group : groups) {
    EnterMiniGroup(s, 1, group, false);
    for (const int team : group) {
      const int index = MiniIndex(s, 1, team);
      ASSERT_GE(index, 0) << team;
      s.mini_points[1][static_cast<std::size_t>(index)] += 10 * team + 1;
    }
  }
  EXPECT_EQ(s.mini_teams[1].teams.size(), 5u);
  EXPECT_EQ(s.mini_points[1].size(), 5u);
  EXPECT_EQ(s.mini_games[1].size(), 5u);
  EXPECT_TRUE(s.mini_home_games.empty());
  EXPECT_TRUE(s.mini_points[0].empty());
  const std::int64_t expected[] = {1, 0, 2 * 21, 0, 41, 51, 0, 71};
  for (int team = 0; team < 8; ++team) {
    SCOPED_TRACE(team);
    EXPECT_EQ(MiniValue(s, s.mini_points, 1, team), expected[team]);
    EXPECT_EQ(MiniValue(s, s.mini_points, 0, team), 0);
    EXPECT_EQ(MiniValue(s, s.mini_points, 2, team), 0);
  }
  EXPECT_EQ(MiniIndex(s, 1, 3), -1);
  EXPECT_EQ(MiniIndex(s, 5, 2), -1);
}

}  // namespace
}  // namespace rankora
