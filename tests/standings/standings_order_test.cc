/*
 * Checks how the chosen basic rule ranks teams and how ties and moved teams are handled. The tests
 * build leagues without results and write points straight into the state. BasicKeys then gives one
 * key per team, OrderByBasicKey arranges s.order and returns the keys by position, and
 * ResolveTiedGroups uses those to record ties; OrderStandings covers the whole path. Team indices
 * start at 0, but moved_to_bottom and shared_positions count from 1.
 */
#include "standings/standings_order.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "standings/standings.h"
#include "support/league_builder.h"

namespace rankora {
namespace {

using testing::MakeLeague;
using testing::NoTieBreakers;
using testing::Order;
using testing::Parts;

// Quotients are scaled by 1000 and cut toward zero. A moved team loses 100 points before the
// division, so 10 points over 7 games become -90000 / 7, which gives -12857.
TEST(StandingsOrder, BasicValueFollowsTheChosenRule) {
  enum Rule { kPoints, kPerGame, kRatio, kNone, kPointsAndRatio };
  enum System { kPlain, kIrish, kAlbanian };
  struct Case {
    const char* name;
    Rule rule;
    System system;
    std::int64_t win;
    std::int64_t points, games, home, away;
    std::vector<std::int64_t> moved_to_bottom;
    std::vector<std::int64_t> key;  // stays above the moved teams, basic value
  };
  // The ratio divides the points by the most the games could have brought. Plain, 7 * 3 = 21 gives
  // 476; Irish, 4 * 3 + 3 * 4 = 24 gives 416; Albanian, 3 * 2 + 4 * 3 = 18 gives 555. A divisor of
  // zero yields 0.
  const Case cases[] = {
      {"points", kPoints, kPlain, 3, 10, 7, 0, 0, {}, {1, 10}},
      {"points per game", kPerGame, kPlain, 3, 10, 7, 0, 0, {}, {1, 1428}},
      {"points per game of a moved team", kPerGame, kPlain, 3, 10, 7, 0, 0, {1}, {0, -12857}},
      {"points per game without games", kPerGame, kPlain, 3, 10, 0, 0, 0, {}, {1, 0}},
      {"points ratio", kRatio, kPlain, 3, 10, 7, 0, 0, {}, {1, 476}},
      {"points ratio, Irish: an away game is worth one more", kRatio, kIrish, 3, 10, 7, 4, 3, {}, {1, 416}},
      {"points ratio, Albanian", kRatio, kAlbanian, 2, 10, 7, 3, 4, {}, {1, 555}},
      {"points ratio, Irish, base games but no result", kRatio, kIrish, 3, 10, 5, 0, 0, {}, {1, 0}},
      {"points ratio with no points for a win", kRatio, kPlain, 0, 10, 7, 0, 0, {}, {1, 0}},
      {"a moved team without games keeps 0", kRatio, kPlain, 3, 10, 0, 0, 0, {1}, {0, 0}},
      {"no rule chosen ranks by points", kNone, kPlain, 3, 10, 7, 0, 0, {}, {1, 10}},
      {"named twice is lowered twice", kPoints, kPlain, 3, 250, 7, 0, 0, {1, 1}, {0, 50}},
      {"the first rule chosen decides", kPointsAndRatio, kPlain, 3, 10, 7, 0, 0, {}, {1, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    settings.rank_by_points = c.rule == kPoints || c.rule == kPointsAndRatio ? 1 : 0;
    settings.rank_by_points_per_game = c.rule == kPerGame ? 1 : 0;
    settings.rank_by_points_ratio = c.rule == kRatio || c.rule == kPointsAndRatio ? 1 : 0;
    settings.irish_system = c.system == kIrish ? 1 : 0;
    settings.albanian_system = c.system == kAlbanian ? 1 : 0;
    settings.points_for_win = c.win;
    settings.moved_to_bottom = c.moved_to_bottom;
    LeagueState s = MakeLeague(settings, 1, {});
    s.points[0] = c.points;
    s.games[0] = c.games;
    if (c.system != kPlain) s.home_games[0] = c.home, s.away_games[0] = c.away;
    EXPECT_EQ(Parts(BasicKeys(settings, s)[0]), c.key);
  }
}

// Team 2 is exchanged with team 0, so the teams on 5 points end as 1, 0; a stable sort would give
// 2, 0, 1 and fail. Shared position 2 says that places 2 and 3 are level.
TEST(StandingsOrder, EqualPointsLeaveTheFileOrderUnstable) {
  const Settings settings = NoTieBreakers();
  LeagueState s = MakeLeague(settings, 3, {});
  s.points = {5, 5, 7};
  const std::vector<TieKey> keys = BasicKeys(settings, s);
  const std::vector<TieKey> by_position = OrderByBasicKey(s, keys);
  EXPECT_EQ(s.order, (std::vector<int>{2, 1, 0}));

  ResolveTiedGroups(settings, s, by_position);
  EXPECT_EQ(s.order, (std::vector<int>{2, 1, 0}));
  EXPECT_EQ(s.tied_teams[0], (std::vector<int>{1, 0}));
  EXPECT_EQ(s.shared_positions, std::vector<int>{2});
}

// With two groups, the exchanges turn 0 1 2 3 4 into 1 3 4 0 2. The tied list leaves out team 4
// and joins both groups, so only shared_positions, naming the upper place of each level pair,
// keeps them apart.
TEST(StandingsOrder, TiedListHoldsExactlyTheTeamsSharingAKey) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> points;
    std::vector<int> tied;
    std::vector<int> shared_positions;
  };
  const Case cases[] = {
      {"one team", {4}, {}, {}},
      {"all keys differ", {4, 9, 1, 6}, {}, {}},
      {"all on one key", {3, 3, 3, 3}, {0, 1, 2, 3}, {1, 2, 3}},
      {"two groups", {2, 8, 2, 8, 5}, {1, 3, 0, 2}, {1, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const Settings settings = NoTieBreakers();
    LeagueState s = MakeLeague(settings, static_cast<int>(c.points.size()), {});
    s.points = c.points;
    OrderStandings(settings, s);
    EXPECT_EQ(s.tied_teams[0], c.tied);
    EXPECT_EQ(s.shared_positions, c.shared_positions);
  }
}

// Lowering by 100 is not enough by itself: 150 becomes 50 and would still beat 40, so the leading
// key part has to decide. Among moved teams the lowered points count: 250 named twice falls to 50,
// behind 160 named once at 60.
TEST(StandingsOrder, MovedTeamsGoBelowEveryOtherTeam) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> points;
    std::vector<std::int64_t> moved_to_bottom;
    std::vector<std::string> order;
  };
  const Case cases[] = {
      {"150 points against 40 to 80", {80, 150, 40, 60}, {2}, {"T0", "T3", "T2", "T1"}},
      {"50 points against 40 to 80 is not tied with them", {80, 50, 40, 60}, {2}, {"T0", "T3", "T2", "T1"}},
      {"two moved teams keep their own order", {10, 30, 20, 5}, {2, 3}, {"T0", "T3", "T1", "T2"}},
      {"named twice goes lower still", {300, 250, 160, 0}, {2, 2, 3}, {"T0", "T3", "T2", "T1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings = NoTieBreakers();
    settings.moved_to_bottom = c.moved_to_bottom;
    LeagueState s = MakeLeague(settings, static_cast<int>(c.points.size()), {});
    s.points = c.points;
    OrderStandings(settings, s);
    EXPECT_EQ(Order(s), c.order);
    EXPECT_EQ(s.points, c.points);
    EXPECT_TRUE(s.tied_teams[0].empty());
  }
}

// Wins are compared only within each pair, so T2 with 7 wins stays below T3 with 1.
// original_points keeps the points of the moved teams and 0 for the others.
TEST(StandingsOrder, LevelMovedTeamsAreTieBrokenAmongThemselves) {
  Settings settings = NoTieBreakers();
  settings.by_wins = 1;
  settings.moved_to_bottom = {1, 3};
  LeagueState s = MakeLeague(settings, 4, {});
  s.points = {40, 40, 40, 40};
  s.wins = {3, 9, 7, 1};
  OrderStandings(settings, s);
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T1", "T3", "T2", "T0"}));
  EXPECT_EQ(s.tied_teams[0], (std::vector<int>{1, 3, 2, 0}));
  EXPECT_EQ(s.points, (std::vector<std::int64_t>{40, 40, 40, 40}));
  EXPECT_EQ(s.original_points, (std::vector<std::int64_t>{40, 0, 40, 0}));
}

}  // namespace
}  // namespace rankora
