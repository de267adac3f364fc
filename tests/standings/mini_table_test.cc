#include "standings/mini_table.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "standings/standings.h"
#include "support/league_builder.h"

namespace rankora {
namespace {

using testing::MakeLeague;
using testing::Order;
using testing::Parts;
using testing::Result;

constexpr int kA = 0, kB = 1, kC = 2;

// Three teams on 6 points each from their six matches: A and C score 3:2
// and 4:3 against each other and B, B only 2:4.
std::vector<Result> ThreeLevelTeams() {
  return {{kA, kB, 1, 0}, {kB, kA, 1, 0}, {kA, kC, 2, 0}, {kC, kA, 1, 0}, {kB, kC, 0, 3}, {kC, kB, 0, 1}};
}

LeagueState RunThreeLevelTeams(const Settings& settings) {
  LeagueState s = MakeLeague(settings, 3, ThreeLevelTeams());
  OrderStandings(settings, s);
  return s;
}

TEST(MiniTable, ThreeLevelTeamsHaveTheirHeadToHeadKeys) {
  const Settings settings;
  const LeagueState s = RunThreeLevelTeams(settings);
  EXPECT_EQ(Parts(MiniTableKey(settings, s, 0, kA, 1)), (std::vector<std::int64_t>{6, 501}));
  EXPECT_EQ(Parts(MiniTableKey(settings, s, 0, kB, 1)), (std::vector<std::int64_t>{6, 498}));
  EXPECT_EQ(Parts(MiniTableKey(settings, s, 0, kC, 1)), (std::vector<std::int64_t>{6, 501}));
}

TEST(MiniTable, RepeatsOnSmallerTiedGroup) {
  Settings settings;
  settings.repeat_head_to_head = 1;
  const LeagueState s = RunThreeLevelTeams(settings);
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T0", "T2", "T1"}));
  EXPECT_EQ(s.head_to_head_levels, 2);
  EXPECT_EQ(s.head_to_head_applied[0], (std::vector<int>{kA, kB, kC}));
  EXPECT_EQ(s.tied_teams[1], (std::vector<int>{kA, kC}));
  EXPECT_EQ(s.head_to_head_applied[1], (std::vector<int>{kA, kC}));
  // Only A and C's two matches count at level 1.
  EXPECT_EQ(Parts(MiniTableKey(settings, s, 1, kA, 0)), (std::vector<std::int64_t>{3, 501}));
  EXPECT_EQ(Parts(MiniTableKey(settings, s, 1, kC, 0)), (std::vector<std::int64_t>{3, 499}));
  EXPECT_EQ(MiniValue(s, s.mini_games, 1, kB), 0);
  EXPECT_TRUE(s.shared_positions.empty());
}

TEST(MiniTable, WithoutRepetitionTheRemainingCriteriaDecide) {
  const Settings settings;
  const LeagueState s = RunThreeLevelTeams(settings);
  // Same season goal difference; C scored more.
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T2", "T0", "T1"}));
  EXPECT_EQ(s.head_to_head_levels, 1);
  EXPECT_EQ(s.tied_teams.size(), 1u);
  EXPECT_EQ(s.mini_games.size(), 1u);
}

TEST(MiniTable, IncompleteHeadToHeadIsNotAppliedUnderTheCompletenessRule) {
  std::vector<Result> results = ThreeLevelTeams();
  results.pop_back();
  for (const std::int64_t rule : {1, 0}) {
    SCOPED_TRACE(rule == 1 ? "rule on" : "rule off");
    Settings settings;
    settings.head_to_head_only_when_complete = rule;
    settings.by_goal_difference = 0;
    settings.by_goals_scored = 0;
    settings.by_wins = 0;
    settings.by_away_wins = 0;
    LeagueState s = MakeLeague(settings, 3, results);
    s.points = {6, 6, 6};
    OrderStandings(settings, s);
    EXPECT_EQ(s.head_to_head_levels, 1);
    // The figures are gathered either way.
    EXPECT_EQ(s.mini_games[0], (TeamValues{4, 3, 3}));
    if (rule == 1) {
      EXPECT_TRUE(s.head_to_head_applied[0].empty());
      EXPECT_EQ(s.shared_positions, (std::vector<int>{1, 2}));
    } else {
      // A and C take 6 points, C with goals 4:2 against A's 3:2; B 3.
      EXPECT_EQ(s.head_to_head_applied[0], (std::vector<int>{kA, kB, kC}));
      EXPECT_EQ(Order(s), (std::vector<std::string>{"T2", "T0", "T1"}));
      EXPECT_TRUE(s.shared_positions.empty());
    }
  }
}

// What the ordering records of each step: the stretch it ordered, what each
// key part stands for, and the keys in final order. The explanation of ties
// reads nothing else.
TEST(MiniTable, RecordsEachStepWithTheKeysItOrderedBy) {
  using C = TieCriterion;
  using K = TieStepKind;
  struct Step {
    TieStepKind kind;
    int level, start, stop;
    bool applied;
    std::vector<TieCriterion> criteria;
    std::vector<std::int64_t> keys;
  };
  const std::vector<C> mini = {C::kMiniBasicValue, C::kMiniGoalDifference};
  const std::vector<C> remaining = {C::kGoalDifference, C::kGoalsScored, C::kWins, C::kAwayWins};
  const Step basic = {K::kBasicRule, 0, 0, 3, true, {C::kNotMovedDown, C::kBasicValue}, {1, 6, 1, 6, 1, 6}};
  // A and C ahead of B on goal difference (3:2 and 4:3 against 2:4).
  const Step level0 = {K::kHeadToHead, 0, 0, 3, true, mini, {6, 501, 6, 501, 6, 498}};
  struct Case {
    const char* name;
    std::int64_t repeat;
    bool drop_last_result;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"repetition splits A and C on their two games",
       1,
       false,
       {basic, level0, {K::kHeadToHead, 1, 0, 2, true, mini, {3, 501, 3, 499}}}},
      {"without repetition C leads A on goals scored",
       0,
       false,
       {basic, level0, {K::kRemainingCriteria, 0, 0, 2, true, remaining, {501, 4, 2, 1, 501, 3, 2, 0}}}},
      // Without C's 0:1 at home to B: C 4:2, A 3:2, B 1:4 over the season.
      {"a missing game sets the mini-table aside",
       0,
       true,
       {basic,
        {K::kHeadToHead, 0, 0, 3, false, {}, {}},
        {K::kRemainingCriteria, 0, 0, 3, true, remaining, {502, 4, 2, 1, 501, 3, 2, 0, 497, 1, 1, 0}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    settings.repeat_head_to_head = c.repeat;
    std::vector<Result> results = ThreeLevelTeams();
    if (c.drop_last_result) results.pop_back();
    LeagueState s = MakeLeague(settings, 3, results);
    s.points = {6, 6, 6};
    OrderStandings(settings, s);
    ASSERT_EQ(s.tie_steps.size(), c.steps.size());
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
      SCOPED_TRACE(i);
      const TieStep& got = s.tie_steps[i];
      const Step& want = c.steps[i];
      EXPECT_EQ(got.kind, want.kind);
      EXPECT_EQ(got.level, want.level);
      EXPECT_EQ(got.start, want.start);
      EXPECT_EQ(got.stop, want.stop);
      EXPECT_EQ(got.applied, want.applied);
      EXPECT_EQ(got.criteria, want.criteria);
      EXPECT_EQ(std::vector<std::int64_t>(got.keys.begin(), got.keys.end()), want.keys);
    }
  }
}

// Two teams: A wins the head-to-head on goal difference (3:0, 0:1), B has
// the better season goal difference from its base figures.
TEST(MiniTable, GroupOfTwoUsesTheTwoTeamSlot) {
  struct Case {
    const char* name;
    std::int64_t slot_two, slot_more;
    std::vector<std::string> order;
    std::size_t applied;
  };
  const Case cases[] = {
      {"difference on for two", 1, 0, {"T0", "T1"}, 2},
      {"difference on for three or more only", 0, 1, {"T1", "T0"}, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    settings.mini_by_goal_difference = {c.slot_two, c.slot_more};
    LeagueState s = MakeLeague(settings, 2, {{kA, kB, 3, 0}, {kB, kA, 1, 0}});
    s.goals_for[kB] += 10;
    OrderStandings(settings, s);
    EXPECT_EQ(Order(s), c.order);
    EXPECT_EQ(s.head_to_head_applied[0].size(), c.applied);
  }
}

TEST(MiniTable, AllLevelGoesToRemainingCriteriaWithoutDeeperLevel) {
  Settings settings;
  settings.repeat_head_to_head = 1;
  LeagueState s = MakeLeague(
      settings, 3, {{kA, kB, 1, 1}, {kB, kA, 2, 2}, {kA, kC, 0, 0}, {kC, kA, 1, 1}, {kB, kC, 3, 3}, {kC, kB, 0, 0}});
  s.away_wins[kB] = 1;  // lets the remaining criteria tell them apart
  OrderStandings(settings, s);
  EXPECT_EQ(s.head_to_head_levels, 1);
  // The mini-table was applied, even though it separated nobody.
  EXPECT_EQ(s.head_to_head_applied[0], (std::vector<int>{kA, kB, kC}));
  EXPECT_TRUE(s.tied_teams[1].empty());
  EXPECT_EQ(s.mini_games[1].size(), 0u);
  EXPECT_EQ(s.order[0], kB);
}

TEST(MiniTable, MatchesAreScoredUnderThePointSystem) {
  struct Case {
    const char* name;
    void (*system)(Settings&);
    std::vector<Result> results;
    TeamValues mini_points;
  };
  const Case cases[] = {
      {"French bonus for three goals",
       [](Settings& c) { c.points_for_win = 2, c.french_system = 1; },
       {{kA, kB, 3, 1}, {kB, kA, 3, 3}},
       {5, 2}},
      {"Soviet draws always score",
       [](Settings& c) { c.points_for_win = 2, c.soviet_system = 1, c.draw_limit = 0; },
       {{kA, kB, 1, 1}, {kB, kA, 2, 2}},
       {2, 2}},
      {"Polish forfeit keeps the plain score",
       [](Settings& c) { c.points_for_win = 2, c.polish_system = 1; },
       {{kA, kB, 3, 0}, {kB, kA, 3, 0, true}},
       {3 + 0, -1 + 2}},
      {"Irish guest points", [](Settings& c) { c.irish_system = 1; }, {{kA, kB, 1, 1}, {kB, kA, 0, 2}}, {1 + 4, 2 + 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    c.system(settings);
    settings.head_to_head_only_when_complete = 0;
    LeagueState s = MakeLeague(settings, 2, c.results);
    s.points = {0, 0};
    OrderStandings(settings, s);
    EXPECT_EQ(s.mini_points[0], c.mini_points);
  }
}

TEST(MiniTable, HomeAndAwayGamesAreCountedUnderIrishAndAlbanian) {
  Settings settings;
  settings.albanian_system = 1;
  settings.points_for_win = 2;
  settings.rank_by_points_ratio = 1;
  settings.rank_by_points = 0;
  LeagueState s = MakeLeague(settings, 2, {{kA, kB, 0, 2}, {kB, kA, 1, 1}});
  s.points = {0, 0};
  OrderStandings(settings, s);
  EXPECT_EQ(s.mini_home_games[0], (TeamValues{1, 1}));
  EXPECT_EQ(s.mini_away_games[0], (TeamValues{1, 1}));
  // B: 3 + 1 points of at most 2 + 3: 800, goals 3:1; A: 0 + 1: 200.
  EXPECT_EQ(Parts(MiniTableKey(settings, s, 0, kB, 0)), (std::vector<std::int64_t>{800, 502}));
  EXPECT_EQ(Parts(MiniTableKey(settings, s, 0, kA, 0)), (std::vector<std::int64_t>{200, 498}));
}

TEST(MiniTable, BaseValueFollowsTheBasicRule) {
  struct Case {
    const char* name;
    std::int64_t per_game, ratio;
    std::int64_t points, games;
    std::int64_t value;
  };
  const Case cases[] = {
      {"points per game", 1, 0, 4, 3, 1333},
      {"negative points per game rise to zero", 1, 0, -1, 6, -166},
      {"points ratio", 0, 1, 4, 3, 444},
      {"no games", 0, 1, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    settings.rank_by_points = 0;
    settings.rank_by_points_per_game = c.per_game;
    settings.rank_by_points_ratio = c.ratio;
    LeagueState s = MakeLeague(settings, 1, {});
    EnterMiniGroup(s, 0, {0}, false);
    s.mini_points[0][0] = c.points;
    s.mini_games[0][0] = c.games;
    EXPECT_EQ(Parts(MiniTableKey(settings, s, 0, 0, 1))[0], c.value);
  }
}

TEST(MiniTable, CriteriaFollowTheirPrecedence) {
  Settings settings;
  settings.mini_by_goal_difference = {1, 1};
  settings.mini_by_away_goals = {1, 1};
  settings.mini_by_goals_scored = {1, 1};
  LeagueState s = MakeLeague(settings, 1, {});
  EnterMiniGroup(s, 0, {0}, false);
  s.mini_points[0][0] = 7;
  s.mini_goals_for[0][0] = 1500;
  s.mini_goals_against[0][0] = 400;
  s.mini_away_goals_for[0][0] = 1200;
  EXPECT_EQ(Parts(MiniTableKey(settings, s, 0, 0, 0)), (std::vector<std::int64_t>{7, 1600, 1200, 1500}));
}

TEST(MiniTable, LargeHeadToHeadValuesNeverOutweighAHigherCriterion) {
  // A wins 2502:2500 at home and loses 0:1 away: the better head-to-head
  // difference, however many away goals B scored.
  Settings settings = testing::NoTieBreakers();
  settings.head_to_head = 1;
  settings.mini_by_away_goals = {1, 1};
  LeagueState s = MakeLeague(settings, 2, {{kB, kA, 1, 0}, {kA, kB, 2502, 2500}});
  OrderStandings(settings, s);
  EXPECT_EQ(Parts(MiniTableKey(settings, s, 0, kA, 0)), (std::vector<std::int64_t>{3, 501, 0}));
  EXPECT_EQ(Parts(MiniTableKey(settings, s, 0, kB, 0)), (std::vector<std::int64_t>{3, 499, 2500}));
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T0", "T1"}));
  EXPECT_TRUE(s.shared_positions.empty());
}

TEST(MiniTable, ExtremeScoresStayWithinRange) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  Settings settings;
  settings.mini_by_away_goals = {1, 1};
  settings.mini_by_goals_scored = {1, 1};
  LeagueState s = MakeLeague(settings, 3, {});
  // Written straight into the matrices: the season sums would not fit.
  const Result results[] = {{kA, kB, kMax, 0}, {kB, kA, 0, kMax}, {kC, kA, kMin, kMin}, {kA, kC, kMax, kMin}};
  for (const Result& r : results) {
    s.host_goals(r.host, r.guest) = r.host_goals;
    s.guest_goals(r.host, r.guest) = r.guest_goals;
  }
  OrderStandings(settings, s);
  // Exact sums, bounded only when stored: kMax + kMax + kMin + kMax is kMax.
  EXPECT_EQ(MiniValue(s, s.mini_goals_for, 0, kA), kMax);
  EXPECT_EQ(MiniValue(s, s.mini_goals_against, 0, kA), kMin);
  EXPECT_EQ(MiniValue(s, s.mini_goals_for, 0, kC), kMin);
  EXPECT_EQ(s.order[0], kA);
}

TEST(MiniTable, LevelsAreAllocatedOnlyWhenEnteredAndOnlyForTheGroup) {
  Settings settings;
  settings.repeat_head_to_head = 1;
  // Six teams: 0 and 1 level on points with a decisive head-to-head, the
  // others apart.
  LeagueState s = MakeLeague(settings, 6, {{0, 1, 2, 0}, {1, 0, 1, 1}});
  s.points = {10, 10, 8, 6, 4, 2};
  OrderStandings(settings, s);
  EXPECT_EQ(s.mini_points.size(), 5u);
  EXPECT_EQ(s.mini_teams[0].teams, (TeamList{0, 1}));
  EXPECT_EQ(s.mini_points[0].size(), 2u);
  for (std::size_t level = 1; level < 5; ++level) EXPECT_TRUE(s.mini_points[level].empty()) << level;
  EXPECT_EQ(MiniValue(s, s.mini_points, 0, 0), 4);
  EXPECT_EQ(MiniValue(s, s.mini_points, 0, 3), 0);
  EXPECT_EQ(Order(s).front(), "T0");
}

// Every pair splits its games, so all stay level on points in every group;
// team t + 1 wins its home game against t by n - t goals, which leaves team
// t alone behind on goal difference in the group of teams t to n - 1. Each
// level therefore sends one team down and hands the rest to the next, and
// each level holds values for its own group only.
TEST(MiniTable, RepetitionThatSeparatesOneTeamPerLevel) {
  constexpr int kTeams = 6;
  std::vector<Result> results;
  for (int host = 0; host < kTeams; ++host) {
    for (int guest = 0; guest < kTeams; ++guest) {
      if (host == guest) continue;
      results.push_back({host, guest, host == guest + 1 ? kTeams - guest : 1, 0});
    }
  }
  Settings settings;
  settings.repeat_head_to_head = 1;
  LeagueState s = MakeLeague(settings, kTeams, results);
  OrderStandings(settings, s);
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T5", "T4", "T3", "T2", "T1", "T0"}));
  EXPECT_EQ(s.head_to_head_levels, kTeams - 1);
  for (int level = 0; level < kTeams - 1; ++level) {
    SCOPED_TRACE(level);
    TeamList group;
    for (int team = level; team < kTeams; ++team) group.push_back(team);
    EXPECT_EQ(s.mini_teams[static_cast<std::size_t>(level)].teams, group);
    EXPECT_EQ(s.mini_games[static_cast<std::size_t>(level)].size(), group.size());
    // Team `level` trails the group by its goal difference alone.
    const int size = kTeams - level;
    EXPECT_EQ(MiniValue(s, s.mini_games, level, level), 2 * (size - 1));
    EXPECT_EQ(MiniValue(s, s.mini_points, level, level), 3 * (size - 1));
    EXPECT_EQ(MiniValue(s, s.mini_goals_for, level, level) - MiniValue(s, s.mini_goals_against, level, level),
              -(size - 1));
    EXPECT_EQ(MiniValue(s, s.mini_goals_for, level, kTeams - 1) - MiniValue(s, s.mini_goals_against, level, kTeams - 1),
              1);
  }
}

}  // namespace
}  // namespace rankora
