// What the printers hand to the HTML page and the workbook: every table with
// its title, and cells that say whether they hold a name, a number, a
// quotient or a score.

#include <gtest/gtest.h>

#include <cmath>

#include "output/cross_table.h"
#include "output/essential_table.h"
#include "output/standard_tables.h"
#include "printing.h"
#include "support/league_builder.h"
#include "support/worked_example.h"

namespace rankora {
namespace {

using testing::PrintingSettings;
using testing::PrintTable;
using Cells = std::vector<std::string>;

// A recorded cell reads as its kind, a colon and its text; in a head, the part after ">" is the
// kind its column holds. Where the shown text and the value differ, both appear with a bar between
// them, as in "whole:+5|5".
TEST(PublishedTables, StandardTableHoldsNamesAndWholeNumbers) {
  const auto printed = PrintTable(&PrintStandardTable, PrintingSettings(), testing::WorkedExampleLeague(), "standard");
  ASSERT_EQ(printed.published.size(), 1u);
  const testing::RecordedTable& table = printed.published[0];
  EXPECT_EQ(table.title, "Standard table");
  EXPECT_EQ(table.heads, (Cells{"text:position>whole", "text:team>name", "text:games>whole", "text:points>whole",
                                "text:goals for>whole", "text:goals against>whole", "text:wins>whole",
                                "text:draws>whole", "text:losses>whole"}));
  // The size is asserted, not merely expected, because the lines below index into the rows and
  // must not run on a shorter table.
  ASSERT_EQ(table.rows.size(), 4u);
  // Alpha is team 1 in the file yet comes first, so the rows must follow the standings order. Its
  // 3 wins and 2 draws give 3 * 3 + 2 = 11 points, the forfeit counting as an ordinary win.
  EXPECT_EQ(table.rows[0], (Cells{"whole:1", "name:Alpha", "whole:6", "whole:11", "whole:8", "whole:3", "whole:3",
                                  "whole:2", "whole:1"}));
  EXPECT_EQ(table.rows[3], (Cells{"whole:4", "name:Delta", "whole:5", "whole:3", "whole:3", "whole:18", "whole:1",
                                  "whole:0", "whole:4"}));
  EXPECT_TRUE(table.ended);
}

TEST(PublishedTables, CrossTableHoldsScoresAsScoresAndGapsAsBlanks) {
  const auto printed = PrintTable(&PrintCrossTable, PrintingSettings(), testing::WorkedExampleLeague(), "cross");
  ASSERT_EQ(printed.published.size(), 1u);
  const testing::RecordedTable& table = printed.published[0];
  EXPECT_EQ(table.title, "Cross-table sorted by positions");
  EXPECT_EQ(table.heads, (Cells{"text:host\\guest>name", "name:Alpha>score", "name:Bravo>score",
                                "name:Charlie Utd>score", "name:Delta>score"}));
  ASSERT_EQ(table.rows.size(), 4u);
  // Rows are hosts and columns are guests, both in table order, so the first blank is Alpha
  // against itself. The "*" after 3-0 is the league's forfeit mark and belongs to the score cell's
  // text.
  EXPECT_EQ(table.rows[0], (Cells{"name:Alpha", "blank:", "score:2-1", "score:0-0", "score:3-0*"}));
  // Delta against Charlie Utd has no result: a blank, like the diagonal.
  EXPECT_EQ(table.rows[3], (Cells{"name:Delta", "score:0-2", "score:2-1", "blank:", "blank:"}));
  EXPECT_TRUE(table.ended);
}

// The published table must not depend on the CSV lines being written: the file stays empty while
// all four rows still arrive.
TEST(PublishedTables, CrossTableIsPublishedWithTheCsvFileSwitchedOff) {
  Settings settings = PrintingSettings();
  settings.write_csv_files = 0;
  const auto printed = PrintTable(&PrintCrossTable, settings, testing::WorkedExampleLeague(), "cross");
  EXPECT_TRUE(printed.csv.empty());
  ASSERT_EQ(printed.published.size(), 1u);
  EXPECT_EQ(printed.published[0].rows.size(), 4u);
}

// Quotients keep their full value beside the three decimals the tables show;
// a goal difference keeps its "+" only where it is shown.
TEST(PublishedTables, EssentialTableQuotientsAndDifferences) {
  // Ranking by points per game and by goal average adds a quotient column for each, so this one
  // table covers both the quotients and the differences.
  Settings settings = PrintingSettings();
  settings.rank_by_points = 0;
  settings.rank_by_points_per_game = 1;
  settings.by_goal_average = 1;
  const auto printed = PrintTable(&PrintEssentialTable, settings, testing::WorkedExampleLeague(), "essential");
  ASSERT_EQ(printed.published.size(), 1u);
  const testing::RecordedTable& table = printed.published[0];
  EXPECT_EQ(table.title, "Essential table");
  EXPECT_EQ(table.heads,
            (Cells{"text:position>whole", "text:team>name", "text:games>whole", "text:points>whole",
                   "text:points per game>quotient", "text:goal average>quotient", "text:goal difference>whole",
                   "text:goals for>whole", "text:wins>whole", "text:away wins>whole", "text:h2h games>whole",
                   "text:h2h points>whole", "text:h2h point averange>quotient", "text:h2h goal difference>whole"}));
  // Rows may be shorter than the heads: Alpha was in no tie, so its row stops after the away wins
  // with 10 cells against 14 heads. Bravo's last four cells come from its level 0 mini-table: 4
  // points / 2 games = 2.000, and 4 - 2 goals = +2.
  ASSERT_EQ(table.rows.size(), 4u);
  // Alpha: 11 points in 6 games, 8 goals for and 3 against; no head-to-head.
  EXPECT_EQ(table.rows[0], (Cells{"whole:1", "name:Alpha", "whole:6", "whole:11", "quotient:1.833|1.8333333333333333",
                                  "quotient:2.667|2.6666666666666665", "whole:+5|5", "whole:8", "whole:3", "whole:1"}));
  // Bravo: 8 in 6, 17:7, and 4 points from its 2 head-to-head games.
  EXPECT_EQ(table.rows[1], (Cells{"whole:2", "name:Bravo", "whole:6", "whole:8", "quotient:1.333|1.3333333333333333",
                                  "quotient:2.429|2.4285714285714284", "whole:+10|10", "whole:17", "whole:2", "whole:0",
                                  "whole:2", "whole:4", "quotient:2.000|2.0", "whole:+2|2"}));
}

TEST(PublishedTables, GoalAverageWithoutGoalsAgainstIsInfinite) {
  Settings settings = PrintingSettings();
  settings.by_goal_average = 1;
  // Scorer beats Leaky 1-0 at home and draws 0-0 away, while Blank plays no game. That gives goals
  // of 1:0, 0:0 and 0:1, one for each special case of the goal average.
  const LeagueState state = testing::NewLeague({"Scorer", "Blank", "Leaky"}, {{0, 2, 1, 0}, {2, 0, 0, 0}});
  const auto printed = PrintTable(&PrintEssentialTable, settings, state, "essential");
  ASSERT_EQ(printed.published.size(), 1u);
  const auto& rows = printed.published[0].rows;
  ASSERT_EQ(rows.size(), 3u);
  // Points per game is not ranked by here and has no column, so the goal average moves up to index
  // 4. Infinity has no separate full value after a bar.
  EXPECT_EQ(rows[0][4], "quotient:+inf");
  EXPECT_EQ(rows[1][4], "quotient:1.000|1");
  EXPECT_EQ(rows[2][4], "quotient:0.000|0.0");
}

TEST(PublishedTables, SharedPlaceIsBlankAndMovedTeamIsMarked) {
  Settings settings = PrintingSettings();
  // The moved team is counted from 1, the shared position below from 0: 3 marks the third row and
  // 1 the second. File order and table order agree in this league, so the test does not tell a
  // team number from a position.
  settings.moved_to_bottom = {3};
  LeagueState state = testing::NewLeague({"First", "Level", "Last*"});
  state.shared_positions = {1};
  // The word "any" only selects which file lines PrintTable gathers; the published tables checked
  // here do not depend on it.
  for (const testing::Printer printer : {&PrintStandardTable, &PrintFullTable, &PrintEssentialTable}) {
    const auto printed = PrintTable(printer, settings, state, "any");
    ASSERT_EQ(printed.published.size(), 1u);
    const auto& rows = printed.published[0].rows;
    SCOPED_TRACE(printed.published[0].title);
    ASSERT_EQ(rows.size(), 3u);
    // A shared place is still a cell, so the team name stays at index 1 in every row. The name
    // "Last*" must also pass unchanged, although it ends in the same character as the forfeit
    // mark.
    EXPECT_EQ(rows[1][0], "blank:|  ");
    EXPECT_NE(rows[0].back(), "(moved)");
    EXPECT_EQ(rows[2].back(), "(moved)");
    EXPECT_EQ(rows[2][1], "name:Last*");
  }
  // The cross-table starts its rows with the team name and has no position column, so only the
  // moved mark is checked here.
  const auto cross = PrintTable(&PrintCrossTable, settings, state, "cross");
  ASSERT_EQ(cross.published[0].rows.size(), 3u);
  EXPECT_EQ(cross.published[0].rows[2].back(), "(moved)");
  EXPECT_NE(cross.published[0].rows[1].back(), "(moved)");
}

}  // namespace
}  // namespace rankora
