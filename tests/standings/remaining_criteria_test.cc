/*
 * Checks how teams in one stretch of the standings are ranked by season figures such as goals,
 * wins, ranking and lots. The tests build a league without results, write the figures straight
 * into its state and set the order by hand, since the stretch is given as a half-open range of
 * positions in that order. Some then compare the key parts computed for the stretch. Others apply
 * the criteria, which rearranges the order in place and records positions that could not be
 * separated.
 */
#include "standings/remaining_criteria.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/league_builder.h"

namespace rankora {
namespace {

using testing::MakeLeague;
using testing::NoTieBreakers;
using testing::Order;
using testing::Parts;

// The ends of the 64-bit range, for figures whose sums or differences cannot be represented in
// that type.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// A league of `goals.size()` teams without results, standing in file order,
// with the given season goals.
LeagueState GoalsLeague(const Settings& settings, const std::vector<std::pair<std::int64_t, std::int64_t>>& goals) {
  LeagueState s = MakeLeague(settings, static_cast<int>(goals.size()), {});
  for (std::size_t t = 0; t < goals.size(); ++t) {
    s.goals_for[t] = goals[t].first;
    s.goals_against[t] = goals[t].second;
    // With position t holding team t, the key returned at index i for a stretch starting at 0
    // belongs to team i, which the key checks rely on.
    s.order[t] = static_cast<int>(t);
  }
  return s;
}

TEST(RemainingCriteria, GoalAverageIsScaledBetweenTheGroupsWorstAndBest) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::int64_t, std::int64_t>> goals;
    std::vector<std::int64_t> scaled;
  };
  // The expected value is (average - worst) / (best - worst) * 9999, cut to a whole number. For
  // 45:30 the average is 1.5 between 1 and 2, so 4999.5 becomes 4999. For 30:10 beside a team that
  // conceded nothing it is (3 - 1) / (9999 - 1) * 9999, about 2.0002, hence 2. When best equals
  // worst there is no span to divide by, and all get 0.
  const Case cases[] = {
      {"best and worst", {{30, 10}, {20, 20}}, {9999, 0}},
      {"half way is truncated", {{45, 30}, {40, 20}, {30, 30}}, {4999, 9999, 0}},
      {"nothing conceded counts 9999", {{30, 10}, {20, 20}, {15, 0}}, {2, 0, 9999}},
      {"0:0 and 5:5 are both 1", {{0, 0}, {5, 5}}, {0, 0}},
  };
  Settings settings = NoTieBreakers();
  settings.by_goal_average = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LeagueState s = GoalsLeague(settings, c.goals);
    const std::vector<TieKey> keys = RemainingCriteriaKeys(settings, s, 0, s.n);
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(Parts(keys[i]), std::vector<std::int64_t>{c.scaled[i]});
  }
}

TEST(RemainingCriteria, GoalsScoredDecideAtEqualDifference) {
  Settings settings = NoTieBreakers();
  settings.by_goal_difference = 1;
  settings.by_goals_scored = 1;
  LeagueState s = GoalsLeague(settings, {{35, 25}, {40, 30}});
  const std::vector<TieKey> keys = RemainingCriteriaKeys(settings, s, 0, 2);
  // Goal difference is stored with 500 added: 35 - 25 and 40 - 30 both give 510, so the second
  // part, goals scored, has to decide.
  EXPECT_EQ(Parts(keys[0]), (std::vector<std::int64_t>{510, 35}));
  EXPECT_EQ(Parts(keys[1]), (std::vector<std::int64_t>{510, 40}));

  ApplyRemainingCriteria(settings, s, 0, 2);
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T1", "T0"}));
  EXPECT_TRUE(s.shared_positions.empty());
}

TEST(RemainingCriteria, EqualKeysComeOutInSelectionOrderAndSharePlace) {
  Settings settings = NoTieBreakers();
  settings.by_wins = 1;
  LeagueState s = MakeLeague(settings, 3, {});
  s.wins = {5, 5, 7};
  s.order = {0, 1, 2};
  ApplyRemainingCriteria(settings, s, 0, 3);
  // Not a stable sort: bringing T2 to the front swaps it with T0, which leaves T1 ahead of T0
  // although both have 5 wins. A stable sort would give T2, T0, T1.
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T2", "T1", "T0"}));
  EXPECT_EQ(s.shared_positions, std::vector<int>{2});
}

TEST(RemainingCriteria, WithoutCriteriaTheGroupKeepsItsOrderAndSharesOnePlace) {
  const Settings settings = NoTieBreakers();
  LeagueState s = GoalsLeague(settings, {{1, 9}, {9, 1}, {5, 5}, {0, 0}, {3, 2}});
  s.order = {4, 0, 1, 2, 3};
  ApplyRemainingCriteria(settings, s, 1, 5);
  EXPECT_EQ(s.order, (std::vector<int>{4, 0, 1, 2, 3}));
  // Positions count from 0, and a listed position shares its place with the one before it. The
  // group starts at position 1, so its first team is not listed.
  EXPECT_EQ(s.shared_positions, (std::vector<int>{2, 3, 4}));
}

TEST(RemainingCriteria, NegativeRankingRaisesTheWholeLeagueForTheRun) {
  Settings settings = NoTieBreakers();
  settings.by_ranking = 1;
  LeagueState s = MakeLeague(settings, 5, {});
  s.ranking = {-3, 4, 10, -1, 5};
  s.order = {0, 1, 2, 3, 4};
  ApplyRemainingCriteria(settings, s, 0, 2);
  // The lowest value, -3, is lifted to 0 by adding 3 to every team, including those outside the
  // stretch, so that values stay comparable between groups.
  EXPECT_EQ(s.ranking, (std::vector<std::int64_t>{0, 7, 13, 2, 8}));
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T1", "T0", "T2", "T3", "T4"}));

  // The next group starts from the raised values and is no longer negative.
  ApplyRemainingCriteria(settings, s, 3, 5);
  EXPECT_EQ(s.ranking, (std::vector<std::int64_t>{0, 7, 13, 2, 8}));
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T1", "T0", "T2", "T4", "T3"}));
}

TEST(RemainingCriteria, RankingRaiseStopsAtTheEndOfTheRange) {
  Settings settings = NoTieBreakers();
  settings.by_ranking = 1;
  LeagueState s = MakeLeague(settings, 3, {});
  s.ranking = {kMin, kMax, 0};
  s.order = {0, 1, 2};
  ApplyRemainingCriteria(settings, s, 0, 3);
  // Lifting the lowest possible value to 0 takes 2^63, which a signed 64-bit number cannot hold.
  // Team 2 would go from 0 to 2^63 and stops at the maximum, level with team 1, so the checks
  // below pin just the first and last places.
  EXPECT_EQ(s.ranking, (std::vector<std::int64_t>{0, kMax, kMax}));
  EXPECT_EQ(s.order.front(), 1);
  EXPECT_EQ(s.order.back(), 0);
}

TEST(RemainingCriteria, DistinctLotsLeaveNoSharedPlace) {
  Settings settings;
  settings.by_lots = 1;
  LeagueState s = MakeLeague(settings, 4, {});
  s.lots = {17, 3, 99, 40};
  s.order = {0, 1, 2, 3};
  ApplyRemainingCriteria(settings, s, 0, 4);
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T2", "T3", "T0", "T1"}));
  EXPECT_TRUE(s.shared_positions.empty());
}

// Values beyond the decimal room a packed key would give them: the higher
// criterion must still decide, and the lowest must still separate.
TEST(RemainingCriteria, LargeValuesNeverOutweighAHigherCriterion) {
  struct Case {
    const char* name;
    void (*enable)(Settings&);
    void (*fill)(LeagueState&);  // team 0 is placed first, team 1 must end first
  };
  // In the first six cases team 1 is slightly better on the higher criterion and team 0 far better
  // on the lower one: differences of -601 and -600, for example, against 5000 and 0 goals scored.
  // The lot case has equal goals of 10^17, where neighbouring doubles lie 16 apart, so adding a
  // lot of 1 or 2 in floating point would be lost. In the last case both goal differences overflow
  // 64 bits.
  const Case cases[] = {
      {"goal difference far beyond 500 under goal average",
       [](Settings& c) { c.by_goal_average = 1, c.by_goal_difference = 1; },
       [](LeagueState& s) {
         s.goals_for = {30'000'000, 20}, s.goals_against = {20'000'000, 10};
       }},
      {"a goal difference below -500", [](Settings& c) { c.by_goal_difference = 1, c.by_goals_scored = 1; },
       [](LeagueState& s) {
         s.goals_for = {5000, 0}, s.goals_against = {5601, 600};
       }},
      {"1000 goals or more", [](Settings& c) { c.by_goal_difference = 1, c.by_goals_scored = 1; },
       [](LeagueState& s) {
         s.goals_for = {1600, 500}, s.goals_against = {1601, 500};
       }},
      {"100 wins or more", [](Settings& c) { c.by_goals_scored = 1, c.by_wins = 1; },
       [](LeagueState& s) {
         s.goals_for = {39, 40}, s.wins = {120, 0};
       }},
      {"100 away wins or more", [](Settings& c) { c.by_wins = 1, c.by_away_wins = 1; },
       [](LeagueState& s) {
         s.wins = {29, 30}, s.away_wins = {150, 0};
       }},
      {"a lot of 100 or more in a large league", [](Settings& c) { c.by_wins = 1, c.by_lots = 1; },
       [](LeagueState& s) {
         s.wins = {4, 5}, s.lots = {150, 0};
       }},
      {"the lot still separates beyond 2^53", [](Settings& c) { c.by_goals_scored = 1, c.by_lots = 1; },
       [](LeagueState& s) {
         s.goals_for = {100'000'000'000'000'000, 100'000'000'000'000'000}, s.lots = {1, 2};
       }},
      {"extreme goal counts", [](Settings& c) { c.by_goal_difference = 1, c.by_goals_scored = 1; },
       [](LeagueState& s) {
         s.goals_for = {kMin, kMax}, s.goals_against = {kMax, kMin};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings = NoTieBreakers();
    c.enable(settings);
    LeagueState s = MakeLeague(settings, 2, {});
    // Gives both teams equal lots, which the cases about lots replace in their fill function.
    s.lots.assign(2, 0);
    c.fill(s);
    // Team 0 starts in front because equal keys would leave it there, so a criterion that failed
    // to separate the two cannot pass unnoticed.
    s.order = {0, 1};
    ApplyRemainingCriteria(settings, s, 0, 2);
    EXPECT_EQ(Order(s), (std::vector<std::string>{"T1", "T0"}));
    EXPECT_TRUE(s.shared_positions.empty());
  }
}

}  // namespace
}  // namespace rankora
