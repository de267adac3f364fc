/*
 * Checks the widths that MeasureColumnWidths stores in a ColumnWidths for given settings and a
 * given league. The tests build a league or take the worked example, set games, points or
 * head-to-head figures by hand where they need special values, then read the widths back.
 * Head-to-head counts have a list with one entry per level, while head-to-head quotients share one
 * width across the levels.
 */
#include "output/column_widths.h"

#include <gtest/gtest.h>

#include "support/league_builder.h"
#include "support/worked_example.h"

namespace rankora {
namespace {

using testing::AddLevel;
using testing::MiniRecord;
using testing::NewLeague;
using testing::SetMini;

TEST(ColumnWidths, WorkedExampleLeague) {
  Settings settings;
  settings.by_goal_average = 1;
  const LeagueState state = testing::WorkedExampleLeague();
  ColumnWidths w;
  MeasureColumnWidths(settings, state, w);
  EXPECT_EQ(w.name, 11);
  EXPECT_EQ(w.games, 1);
  EXPECT_EQ(w.points, 2);
  EXPECT_EQ(w.goal_difference, 3);
  EXPECT_EQ(w.goal_average, 5);
  EXPECT_EQ(w.goals_for, 2);
  EXPECT_EQ(w.goals_against, 2);
  EXPECT_EQ(w.wins, 1);
  EXPECT_EQ(w.home_goals_for, 2);
  EXPECT_EQ(w.away_goals_against, 2);
  EXPECT_EQ(w.away_wins, 1);
  // As a criterion, away wins take two characters although the plain column above needs one; an
  // empty league shows the same minimum.
  EXPECT_EQ(w.criteria[static_cast<std::size_t>(OrderCriterion::kAwayWins)], 2);
  EXPECT_EQ(w.mini_games, std::vector<int>{1});
  EXPECT_EQ(w.mini_points, std::vector<int>{1});
  EXPECT_EQ(w.mini_goal_difference, std::vector<int>{2});
  EXPECT_EQ(w.mini_goals_for, std::vector<int>{2});
  EXPECT_EQ(w.mini_away_goals_for, std::vector<int>{3});
}

TEST(ColumnWidths, PolishNegativeAverageWidensQuotients) {
  LeagueState state = NewLeague({"Minus", "Zero games", "Plus"});
  // The second team has points but no games, so its quotients have no divisor; the first team
  // gives the negative quotients.
  state.games = {3, 0, 3};
  state.points = {-1, -5, 6};
  struct Case {
    std::int64_t polish;
    // A negative quotient needs six characters for sign, digit, point and three decimals, and
    // widens the column only under polish_system 1; the other values stay at five.
    int expected;
  } cases[] = {{1, 6}, {0, 5}, {2, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.polish);
    Settings settings;
    settings.polish_system = c.polish;
    settings.rank_by_points_per_game = 1;
    settings.rank_by_points_ratio = 1;
    ColumnWidths w;
    MeasureColumnWidths(settings, state, w);
    EXPECT_EQ(w.points_per_game, c.expected);  // -1/3 is -0.333
    EXPECT_EQ(w.points_ratio, c.expected);     // -1/9 is -0.111
  }
}

TEST(ColumnWidths, PolishRatioWithNoPointsForAWinDoesNotFail) {
  LeagueState state = NewLeague({"A", "B"});
  state.games = {2, 2};
  state.points = {-1, 0};
  Settings settings;
  settings.polish_system = 1;
  settings.rank_by_points_ratio = 1;
  // The ratio divides by games times points for a win, so two games worth 0 leave nothing to
  // divide -1 by, and the width stays at five.
  settings.points_for_win = 0;
  ColumnWidths w;
  MeasureColumnWidths(settings, state, w);
  EXPECT_EQ(w.points_ratio, 5);
}

TEST(ColumnWidths, GoalAverageWidth) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> scored, conceded;
    int expected;
  } cases[] = {
      {"nobody scored", {0, 0}, {0, 0}, 5},         // 1.000
      {"one 1-0 win", {1, 0, 0}, {0, 1, 0}, 5},     // +inf, 0.000, 1.000
      {"scored without conceding", {3}, {0}, 4},    // +inf
      {"a hundred to one", {100, 1}, {1, 100}, 7},  // 100.000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Two is the width goal_average keeps in an empty league; in these cases the text is wider and
    // decides.
    EXPECT_EQ(std::max(2, WidestGoalAverage(c.scored, c.conceded)), c.expected);
  }
}

TEST(ColumnWidths, EmptyLeagueKeepsOnlyTheMinimums) {
  Settings settings;
  settings.by_goal_average = 1;
  settings.rank_by_points_per_game = 1;
  settings.polish_system = 1;
  LeagueState state = NewLeague({});
  ColumnWidths w;
  MeasureColumnWidths(settings, state, w);
  EXPECT_EQ(w.name, 0);
  EXPECT_EQ(w.games, 0);
  EXPECT_EQ(w.points, 0);
  EXPECT_EQ(w.points_per_game, 5);
  EXPECT_EQ(w.goal_average, 2);
  EXPECT_EQ(w.goal_difference, 2);
  EXPECT_EQ(w.goals_for, 2);
  EXPECT_EQ(w.wins, 0);
  EXPECT_EQ(w.criteria[static_cast<std::size_t>(OrderCriterion::kAwayWins)], 2);
  EXPECT_EQ(w.mini_games, std::vector<int>{0});
  EXPECT_EQ(w.mini_goal_difference, std::vector<int>{0});
}

TEST(ColumnWidths, HeadToHeadWithoutTiesHasOneZeroEntry) {
  Settings settings;
  LeagueState state = NewLeague({"A", "B"}, {{0, 1, 1, 0}});
  ColumnWidths w;
  MeasureColumnWidths(settings, state, w);
  for (const auto* list :
       {&w.mini_games, &w.mini_points, &w.mini_goal_difference, &w.mini_goals_for, &w.mini_away_goals_for}) {
    EXPECT_EQ(*list, std::vector<int>{0});
  }
}

TEST(ColumnWidths, EveryLevelMeasuresAllTeamsOfItsRow) {
  Settings settings;
  settings.rank_by_points_per_game = 1;
  settings.rank_by_points_ratio = 1;
  settings.polish_system = 1;
  LeagueState state = NewLeague({"A", "B", "C", "D"});
  AddLevel(state, {0, 1, 2}, {0, 1, 2});
  AddLevel(state, {1, 2}, {1, 2});
  // Level 0: 10 games and 12 points take two characters each, the difference +101 four, 104 goals
  // three and 1234 away goals four.
  SetMini(state, 0, 0, MiniRecord{.games = 10, .points = 12, .scored = 104, .conceded = 3, .away_scored = 1234});
  // Level 1: -1 points take two characters and the difference -12 three, while 0 goals and the
  // away goals left unset keep their minimums of two and three.
  SetMini(state, 1, 1, MiniRecord{.games = 3, .points = -1, .scored = 0, .conceded = 12});
  ColumnWidths w;
  MeasureColumnWidths(settings, state, w);
  EXPECT_EQ(w.mini_games, (std::vector<int>{2, 1}));
  EXPECT_EQ(w.mini_points, (std::vector<int>{2, 2}));
  EXPECT_EQ(w.mini_goal_difference, (std::vector<int>{4, 3}));
  EXPECT_EQ(w.mini_goals_for, (std::vector<int>{3, 2}));
  EXPECT_EQ(w.mini_away_goals_for, (std::vector<int>{4, 3}));
  // Level 0 alone would need five, for 1.200 and 0.400; the one shared width follows the widest
  // level.
  EXPECT_EQ(w.mini_points_per_game, 6);  // -1/3 at level 1
  EXPECT_EQ(w.mini_points_ratio, 6);     // -1/9 at level 1
}

}  // namespace
}  // namespace rankora
