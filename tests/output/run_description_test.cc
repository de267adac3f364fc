/*
 * Checks the sentences that tell a reader which rules shaped a table. The first test starts each
 * case from default Settings, applies one change and compares the whole text of RulesInForce, so
 * wording, punctuation and the order of criteria are all fixed here. The second goes through
 * DescribeRun and MadeLine, which puts the day and the program's version in front of a rules text
 * of the same form.
 */
#include "output/run_description.h"

#include <gtest/gtest.h>

#include <functional>

namespace rankora {
namespace {

TEST(RunDescription, RulesInForceNameEveryRuleThatShapedTheOrder) {
  struct Case {
    const char* name;
    std::function<void(Settings&)> change;
    const char* expected;
  } cases[] = {
      {"defaults", [](Settings&) {},
       "Points: 3 for a win, 1 for a draw. Ranked by points, then by head-to-head (points and goal difference; only "
       "once all games between the tied teams are played), goal difference, goals scored, wins and away wins."},
      {"no tie-breaker",
       [](Settings& s) {
         // The pointers to members let one loop switch off five criteria. With none left, the
         // sentence has to end after "Ranked by points", without an empty "then by".
         for (std::int64_t Settings::*flag :
              {&Settings::head_to_head, &Settings::by_goal_difference, &Settings::by_goals_scored, &Settings::by_wins,
               &Settings::by_away_wins}) {
           s.*flag = 0;
         }
       },
       "Points: 3 for a win, 1 for a draw. Ranked by points."},
      {"Polish, per game, every criterion",
       [](Settings& s) {
         s.points_for_win = 2;
         s.polish_system = 1;
         // Points are switched off as the basis before points per game is switched on, so exactly
         // one basis is on in this case.
         s.rank_by_points = 0;
         s.rank_by_points_per_game = 1;
         s.head_to_head_only_when_complete = 0;
         s.repeat_head_to_head = 1;
         s.mini_by_away_goals = {0, 1};
         s.mini_by_goals_scored = {1, 0};
         // The text keeps its own order of criteria: goal average is named before goal difference,
         // which is still on by default.
         s.by_goal_average = 1;
         s.by_ranking = 1;
         s.by_lots = 1;
       },
       "Points: 2 for a win, 1 for a draw, with the Polish rules. Ranked by points per game, then by head-to-head "
       "(points, goal difference, away goals and goals scored; repeated for a smaller group), goal average, goal "
       "difference, goals scored, wins, away wins, additional ranking and drawing lots."},
      {"two national systems, Soviet limit, ratio",
       [](Settings& s) {
         s.french_system = 1;
         s.soviet_system = 1;
         s.draw_limit = 8;
         s.rank_by_points = 0;
         s.rank_by_points_ratio = 1;
         // Without these three only goal difference and goals scored remain, so the list is joined
         // by "and" with no comma.
         s.head_to_head = 0;
         s.by_wins = 0;
         s.by_away_wins = 0;
       },
       "Points: 3 for a win, 1 for a draw, with the French and Soviet rules together (at most 8 draws score). Ranked "
       "by points ratio, then by goal difference and goals scored."},
      // A flag that is not exactly 1 is off, here as everywhere.
      {"flag stored as 2", [](Settings& s) { s.iraqi_system = 2; },
       "Points: 3 for a win, 1 for a draw. Ranked by points, then by head-to-head (points and goal difference; only "
       "once all games between the tied teams are played), goal difference, goals scored, wins and away wins."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A fresh Settings for each case keeps one change from leaking into the next.
    Settings settings;
    c.change(settings);
    EXPECT_EQ(RulesInForce(settings), c.expected);
  }
}

TEST(RunDescription, MadeLineGivesDayProgramAndRules) {
  Settings settings;
  settings.league = "league2022";
  settings.head_to_head = 0;
  const RunDescription run = DescribeRun(settings, "2026-03-01");
  EXPECT_EQ(run.league, "league2022");
  // RANKORA_VERSION is joined to its neighbours as adjacent string literals, so the macro has to
  // expand to a quoted string.
  EXPECT_EQ(MadeLine(run), "Made on 2026-03-01 with Rankora " RANKORA_VERSION
                           ". Points: 3 for a win, 1 for a draw. Ranked by points, then by goal difference, goals "
                           "scored, wins and away wins.");
}

}  // namespace
}  // namespace rankora
