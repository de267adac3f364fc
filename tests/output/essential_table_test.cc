/*
 * Compares the essential table's lines, in the pane, TXT and CSV, with expected text. Most tests
 * fill a LeagueState by hand, add head-to-head levels with AddLevel and SetMini, and print it
 * through PrintEssential. The settings decide which criterion columns appear, and the levels add
 * mini-table columns at the right. The printer shows the figures it is given, so totals and
 * mini-table records need not agree with each other. TXT columns are padded to fit their contents
 * and round ratios to three decimals, while CSV keeps the unrounded value.
 */
#include "output/essential_table.h"

#include <gtest/gtest.h>

#include "printing.h"
#include "support/league_builder.h"
#include "support/worked_example.h"

namespace rankora {
namespace {

using testing::AddLevel;
using testing::kAlpha;
using testing::kBravo;
using testing::kCharlie;
using testing::MiniRecord;
using testing::NewLeague;
using testing::PrintingSettings;
using testing::PrintTable;
using testing::SetMini;
using Lines = std::vector<std::string>;

testing::Printed PrintEssential(const Settings& settings, const LeagueState& state) {
  return PrintTable(&PrintEssentialTable, settings, state, "essential");
}

// Leaves position, team, games and points, plus games and points for each applied level, so a test
// can switch on just the columns it is about. The mini-table goal difference is a pair of flags,
// and both must be 0 for its column to go.
Settings WithoutTieBreakers() {
  Settings settings = PrintingSettings();
  settings.by_goal_difference = 0;
  settings.by_goals_scored = 0;
  settings.by_wins = 0;
  settings.by_away_wins = 0;
  settings.mini_by_goal_difference = {0, 0};
  return settings;
}

TEST(EssentialTable, WorkedExample) {
  const auto printed = PrintEssential(PrintingSettings(), testing::WorkedExampleLeague());
  EXPECT_EQ(printed.pane, testing::kWorkedEssentialTxt);
  EXPECT_EQ(printed.txt, testing::kWorkedEssentialTxt);
  EXPECT_EQ(printed.csv, testing::kWorkedEssentialCsv);
}

TEST(EssentialTable, WorkedExampleWithPointsPerGameAndTwoLevels) {
  Settings settings = PrintingSettings();
  // Turning off ranking by points does not remove the P column; points per game is added next to
  // it.
  settings.rank_by_points = 0;
  settings.rank_by_points_per_game = 1;
  settings.by_goal_average = 1;
  LeagueState state = testing::WorkedExampleLeague();
  // Alpha joins the tie the worked example already has. Only Alpha needs a new record at level 0,
  // because those of Bravo and Charlie are kept.
  state.tied_teams[0] = {kAlpha, kBravo, kCharlie};
  state.head_to_head_applied[0] = {kAlpha, kBravo, kCharlie};
  SetMini(state, 0, kAlpha, MiniRecord{.games = 2, .points = 2, .scored = 1, .conceded = 1});
  // Bravo is not in the second level, so its row stops after the first level's cells, in TXT and
  // CSV alike, without empty cells to fill it up. With two levels the CSV headings are numbered.
  AddLevel(state, {kAlpha, kCharlie}, {kAlpha, kCharlie});
  SetMini(state, 1, kAlpha, MiniRecord{.games = 1, .points = 0, .scored = 0, .conceded = 1});
  SetMini(state, 1, kCharlie, MiniRecord{.games = 1, .points = 3, .scored = 1, .conceded = 0});

  const auto printed = PrintEssential(settings, state);
  ASSERT_EQ(printed.txt.size(), 5u);
  EXPECT_EQ(printed.txt[0], "               G  P  PpG    GR   GD GF W AW  m p  ppg  gd  m p  ppg  gd");
  EXPECT_EQ(printed.txt[2], " 2 Bravo       6  8 1.333 2.429 +10 17 2  0  2 4 2.000 +2");
  EXPECT_EQ(printed.txt[3], " 3 Charlie Utd 5  8 1.600 1.000   0  5 2  0  2 1 0.500 -2  1 3 3.000 +1");
  EXPECT_EQ(printed.csv[0],
            "position;team;games;points;points per game;goal average;goal difference;goals for;wins;away wins;"
            "h2h games 1;h2h points 1;h2h point averange 1;h2h goal difference 1;"
            "h2h games 2;h2h points 2;h2h point averange 2;h2h goal difference 2");
  // Bravo's 8 points in 6 games are 1.333 in TXT but 1.3333333333333333 here; the goal average is
  // 17 / 7. Differences lose their plus sign: +10 becomes 10.
  EXPECT_EQ(printed.csv[2], "2;Bravo;6;8;1.3333333333333333;2.4285714285714284;10;17;2;0;2;4;2.0;2");
  EXPECT_EQ(printed.csv[3], "3;Charlie Utd;5;8;1.6;1.0;0;5;2;0;2;1;0.5;-2;1;3;3.0;1");
}

TEST(EssentialTable, EveryCriterionColumnInOrder) {
  Settings settings = PrintingSettings();
  settings.rank_by_points_per_game = 1;
  settings.rank_by_points_ratio = 1;
  settings.by_goal_average = 1;
  settings.by_ranking = 1;
  settings.by_lots = 1;
  LeagueState state = NewLeague({"Ann", "Bob", "Cy"});
  // The teams cover the edge cases of the ratios. Ann scored 3 and conceded 0, so the goal average
  // is +inf. Bob has no games: both points ratios fall back to 0 and 0 goals to 0 gives 1, written
  // in CSV as whole numbers. Cy's zeros are real quotients, such as 0 / 2, and so read 0.0 there.
  state.games = {2, 0, 2};
  state.points = {6, 0, 0};
  state.goals_for = {3, 0, 0};
  state.goals_against = {0, 0, 3};
  state.wins = {2, 0, 0};
  state.away_wins = {1, 0, 0};
  state.ranking = {5, 12, -1};
  state.lots = {2, 1, 3};

  const auto printed = PrintEssential(settings, state);
  const Lines txt = {
      "       G P  PpG    PR    GR  GD GF W AW  R D",
      " 1 Ann 2 6 3.000 1.000  +inf +3  3 2  1  5 2",
      " 2 Bob 0 0 0.000 0.000 1.000  0  0 0  0 12 1",
      " 3 Cy  2 0 0.000 0.000 0.000 -3  0 0  0 -1 3",
  };
  const Lines csv = {
      "position;team;games;points;points per game;points ratio;goal average;goal difference;goals for;wins;"
      "away wins;ranking;random draw",
      "1;Ann;2;6;3.0;1.0;+inf;3;3;2;1;5;2",
      "2;Bob;0;0;0;0;1;0;0;0;0;12;1",
      "3;Cy;2;0;0.0;0.0;0.0;-3;0;0;0;-1;3",
  };
  EXPECT_EQ(printed.txt, txt);
  EXPECT_EQ(printed.csv, csv);
}

// A pair of mini-table flags counts when either of its entries is on; the
// away goals column is never narrower than its heading "agf".
TEST(EssentialTable, EveryHeadToHeadColumnInOrder) {
  Settings settings = WithoutTieBreakers();
  settings.rank_by_points_per_game = 1;
  settings.rank_by_points_ratio = 1;
  settings.mini_by_goal_difference = {0, 1};
  settings.mini_by_away_goals = {1, 0};
  settings.mini_by_goals_scored = {0, 1};
  LeagueState state = NewLeague({"A", "B", "C"});
  state.games = {4, 4, 4};
  state.points = {7, 4, 1};
  AddLevel(state, {0, 1, 2}, {0, 1, 2});
  // The small ratio divides by the most points the mini-table games could give: 4 / (2 * 3) =
  // 0.667 for A. The main one does the same with all games: 7 / (4 * 3) = 0.583.
  SetMini(state, 0, 0, MiniRecord{.games = 2, .points = 4, .scored = 3, .conceded = 1, .away_scored = 2});
  SetMini(state, 0, 1, MiniRecord{.games = 2, .points = 2, .scored = 12, .conceded = 3, .away_scored = 10});
  SetMini(state, 0, 2, MiniRecord{.games = 2, .points = 0, .scored = 0, .conceded = 11, .away_scored = 0});

  const auto printed = PrintEssential(settings, state);
  const Lines txt = {
      "     G P  PpG    PR   m p  ppg    pr   gd agf gf",
      " 1 A 4 7 1.750 0.583  2 4 2.000 0.667  +2   2  3",
      " 2 B 4 4 1.000 0.333  2 2 1.000 0.333  +9  10 12",
      " 3 C 4 1 0.250 0.083  2 0 0.000 0.000 -11   0  0",
  };
  const Lines csv = {
      "position;team;games;points;points per game;points ratio;h2h games;h2h points;h2h point averange;"
      "h2h point ratio;h2h goal difference;h2h away goals for;h2h goals for",
      "1;A;4;7;1.75;0.5833333333333334;2;4;2.0;0.6666666666666666;2;2;3",
      "2;B;4;4;1.0;0.3333333333333333;2;2;1.0;0.3333333333333333;9;10;12",
      "3;C;4;1;0.25;0.08333333333333333;2;0;0.0;0.0;-11;0;0",
  };
  EXPECT_EQ(printed.txt, txt);
  EXPECT_EQ(printed.csv, csv);
}

TEST(EssentialTable, LevelWithoutAppliedMiniTableShowsOnlyGames) {
  LeagueState state = NewLeague({"A", "B", "C", "D"});
  state.games = {3, 3, 3, 3};
  state.points = {4, 4, 4, 4};
  AddLevel(state, {0, 1, 2, 3}, {0, 1, 2, 3});
  SetMini(state, 0, 0, MiniRecord{.games = 3, .points = 9, .scored = 5, .conceded = 1});
  SetMini(state, 0, 1, MiniRecord{.games = 3, .points = 3, .scored = 2, .conceded = 2});
  SetMini(state, 0, 2, MiniRecord{.games = 3, .points = 3, .scored = 2, .conceded = 3});
  SetMini(state, 0, 3, MiniRecord{.games = 3, .points = 1, .scored = 1, .conceded = 4});
  // B and C are still level, but the empty second list means no mini-table was applied to them.
  // The level then adds a single games column, and the rows of A and D end before it.
  AddLevel(state, {1, 2}, {});
  SetMini(state, 1, 1, MiniRecord{.games = 1});
  SetMini(state, 1, 2, MiniRecord{.games = 1});

  const auto printed = PrintEssential(PrintingSettings(), state);
  const Lines txt = {
      "     G P GD GF W AW  m p gd  m", " 1 A 3 4  0  0 0  0  3 9 +4", " 2 B 3 4  0  0 0  0  3 3  0  1",
      " 3 C 3 4  0  0 0  0  3 3 -1  1", " 4 D 3 4  0  0 0  0  3 1 -3",
  };
  const Lines csv = {
      "position;team;games;points;goal difference;goals for;wins;away wins;"
      "h2h games 1;h2h points 1;h2h goal difference 1;h2h games 2",
      "1;A;3;4;0;0;0;0;3;9;4",
      "2;B;3;4;0;0;0;0;3;3;0;1",
      "3;C;3;4;0;0;0;0;3;3;-1;1",
      "4;D;3;4;0;0;0;0;3;1;-3",
  };
  EXPECT_EQ(printed.txt, txt);
  EXPECT_EQ(printed.csv, csv);
}

TEST(EssentialTable, NoHeadToHeadColumnsWithoutLevels) {
  LeagueState state = testing::WorkedExampleLeague();
  state.tied_teams = {{}};
  state.head_to_head_applied = {{}};
  // With no levels the columns vanish although head-to-head is switched on.
  state.head_to_head_levels = 0;
  const auto printed = PrintEssential(PrintingSettings(), state);
  EXPECT_EQ(printed.txt[0], "               G  P  GD GF W AW");
  EXPECT_EQ(printed.txt[2], " 2 Bravo       6  8 +10 17 2  0");
  EXPECT_EQ(printed.csv[0], "position;team;games;points;goal difference;goals for;wins;away wins");

  Settings off = PrintingSettings();
  // The reverse case: the league still holds its level and records, but the setting alone hides
  // them.
  off.head_to_head = 0;
  EXPECT_EQ(PrintEssential(off, testing::WorkedExampleLeague()).txt[2], " 2 Bravo       6  8 +10 17 2  0");
}

TEST(EssentialTable, AlbanianRatiosWeighHomeAndAwayGames) {
  Settings settings = WithoutTieBreakers();
  settings.albanian_system = 1;
  // One home and one away game count 5 points at most here, not 2 * 2 = 4, so X has 4 / 5 = 0.8
  // and Y's mini-table 1 / 5 = 0.2. Y's main ratio has no home or away games to divide by and
  // falls back to 0, despite its 3 games.
  settings.points_for_win = 2;
  settings.rank_by_points = 0;
  settings.rank_by_points_ratio = 1;
  LeagueState state = NewLeague({"X", "Y"});
  state.games = {2, 3};  // Y's games are base games from the file; none of its results stands
  state.points = {4, 1};
  state.home_games = {1, 0};
  state.away_games = {1, 0};
  AddLevel(state, {0, 1}, {0, 1});
  SetMini(state, 0, 0, MiniRecord{.games = 2, .points = 4, .home_games = 1, .away_games = 1}, true);
  SetMini(state, 0, 1, MiniRecord{.games = 2, .points = 1, .home_games = 1, .away_games = 1}, true);

  const auto printed = PrintEssential(settings, state);
  const Lines txt = {
      "     G P   PR   m p   pr ",
      " 1 X 2 4 0.800  2 4 0.800",
      " 2 Y 3 1 0.000  2 1 0.200",
  };
  const Lines csv = {
      "position;team;games;points;points ratio;h2h games;h2h points;h2h point ratio",
      "1;X;2;4;0.8;2;4;0.8",
      "2;Y;3;1;0;2;1;0.2",
  };
  EXPECT_EQ(printed.txt, txt);
  EXPECT_EQ(printed.csv, csv);
}

TEST(EssentialTable, NoPointsForAWinShowsRatiosAsWithoutGames) {
  Settings settings = WithoutTieBreakers();
  // The most points possible is 2 * 0 = 0, so the ratio cannot be divided out. Both tables show
  // the fallback, 0.000 in TXT and a whole 0 in CSV, although each team has a point.
  settings.points_for_win = 0;
  settings.rank_by_points_ratio = 1;
  LeagueState state = NewLeague({"X", "Y"});
  state.games = {2, 2};
  state.points = {1, 1};
  AddLevel(state, {0, 1}, {0, 1});
  SetMini(state, 0, 0, MiniRecord{.games = 2, .points = 1});
  SetMini(state, 0, 1, MiniRecord{.games = 2, .points = 1});
  const auto printed = PrintEssential(settings, state);
  EXPECT_EQ(printed.txt[1], " 1 X 2 1 0.000  2 1 0.000");
  EXPECT_EQ(printed.csv[1], "1;X;2;1;0;2;1;0");
}

TEST(EssentialTable, PolishNegativeAverageRightAlignsInSix) {
  Settings settings = WithoutTieBreakers();
  settings.polish_system = 1;
  settings.rank_by_points = 0;
  settings.rank_by_points_per_game = 1;
  LeagueState state = NewLeague({"Up", "Dn"});
  state.games = {3, 3};
  // -1 / 3 prints as -0.333, six characters, so 1.333 gets a leading space to line up. The heading
  // is centred in the same width, which leaves a space at its end.
  state.points = {4, -1};
  const auto printed = PrintEssential(settings, state);
  const Lines txt = {
      "      G  P   PpG ",
      " 1 Up 3  4  1.333",
      " 2 Dn 3 -1 -0.333",
  };
  EXPECT_EQ(printed.txt, txt);
  EXPECT_EQ(printed.csv[2], "2;Dn;3;-1;-0.3333333333333333");
}

TEST(EssentialTable, SharedPlaceAndEmptyLeague) {
  LeagueState state = testing::WorkedExampleLeague();
  state.shared_positions = {1, 3};
  const auto printed = PrintEssential(PrintingSettings(), state);
  EXPECT_EQ(printed.txt[2], "   Bravo       6  8 +10 17 2  0  2 4 +2");
  EXPECT_EQ(printed.csv[4], "  ;Delta;5;3;-15;3;1;0");

  // Without teams only the heading is left. Its four leading spaces are the two-character
  // position, an empty team column and the separators.
  const auto empty = PrintEssential(PrintingSettings(), NewLeague({}));
  EXPECT_EQ(empty.txt, Lines{"    G P GD GF W AW"});
  EXPECT_EQ(empty.csv, Lines{"position;team;games;points;goal difference;goals for;wins;away wins"});
}

}  // namespace
}  // namespace rankora
