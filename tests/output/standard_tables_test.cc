/*
 * Checks the standard and full tables to the character, in the pane, the .txt file and the .csv
 * file. Each test prepares a LeagueState, hands it with one of the two printing functions to
 * PrintTable and compares the lines that come back. The text layout takes its column widths from
 * the values, so many cases pick figures by their number of digits. The later tests add points
 * adjustments, which mark and annotate the text tables but leave the .csv as it was.
 */
#include "output/standard_tables.h"

#include <gtest/gtest.h>

#include "output/adjustment_notes.h"
#include "output/text_layout.h"
#include "printing.h"
#include "support/league_builder.h"
#include "support/worked_example.h"

namespace rankora {
namespace {

using testing::NewLeague;
using testing::PrintingSettings;
using testing::PrintTable;
using Lines = std::vector<std::string>;

TEST(StandardTable, WorkedExample) {
  const auto printed = PrintTable(&PrintStandardTable, PrintingSettings(), testing::WorkedExampleLeague(), "standard");
  EXPECT_EQ(printed.pane, testing::kWorkedStandardTxt);
  EXPECT_EQ(printed.txt, testing::kWorkedStandardTxt);
  EXPECT_EQ(printed.csv, testing::kWorkedStandardCsv);
}

TEST(FullTable, WorkedExample) {
  const auto printed = PrintTable(&PrintFullTable, PrintingSettings(), testing::WorkedExampleLeague(), "full");
  EXPECT_EQ(printed.pane, testing::kWorkedFullTxt);
  EXPECT_EQ(printed.txt, testing::kWorkedFullTxt);
  EXPECT_EQ(printed.csv, testing::kWorkedFullCsv);
}

TEST(StandardTable, SharedPlaceShowsTwoBlanks) {
  LeagueState state = testing::WorkedExampleLeague();
  state.shared_positions = {2};
  const auto printed = PrintTable(&PrintStandardTable, PrintingSettings(), state, "standard");
  EXPECT_EQ(printed.txt[3], "   Charlie Utd 5  8  5: 5 2—2—1");
  EXPECT_EQ(printed.csv[3], "  ;Charlie Utd;5;8;5;5;2;2;1");
  EXPECT_EQ(printed.txt[2], " 2 Bravo       6  8 17: 7 2—2—2");
}

TEST(StandardTable, NameThatWouldSplitItsRowIsQuotedInTheCsv) {
  LeagueState state = testing::WorkedExampleLeague();
  state.names[static_cast<std::size_t>(testing::kAlpha)] = "Alpha; \"A\"";
  const auto printed = PrintTable(&PrintStandardTable, PrintingSettings(), state, "standard");
  // A field holding a semicolon or a quote is put in quotes, with each inner quote doubled. The
  // text table has no separators to protect and shows the name as it is.
  EXPECT_EQ(printed.csv[1], "1;\"Alpha; \"\"A\"\"\";6;11;8;3;3;2;1");
  EXPECT_EQ(printed.txt[1], " 1 Alpha; \"A\"  6 11  8: 3 3—2—1");
}

TEST(StandardTable, WideResultColumnsPadWinsWithBlanksAndTheRestWithDashes) {
  LeagueState state = NewLeague({"Wide", "Narrow"});
  // The figures are chosen for their widths and need not add up: the second team has 1 win and 12
  // draws in 3 games.
  state.games = {18, 3};
  state.points = {33, 3};
  state.goals_for = {8, 1};
  state.goals_against = {3, 2};
  state.wins = {10, 1};
  state.draws = {3, 12};
  state.losses = {5, 0};
  const auto printed = PrintTable(&PrintStandardTable, PrintingSettings(), state, "standard");
  // Wins are padded on the left with a blank, giving " 1". A one-digit draw count in a two-digit
  // column gets a dash on top of the separating one, so 10, 3 and 5 become "10——3—5". The heading
  // is stretched in the same way.
  const Lines txt = {
      std::string(11, ' ') + "G  P GF:GA  W——D—L",
      " 1 Wide   18 33  8: 3 10——3—5",
      " 2 Narrow  3  3  1: 2  1—12—0",
  };
  EXPECT_EQ(printed.txt, txt);
}

// "home" stands over the first "GF" of the home group when points take two
// characters, one further right with one, one further left with three.
TEST(FullTable, HomeHeadingFollowsThePointsWidth) {
  struct Case {
    std::int64_t points;
    int shift;
  } cases[] = {{5, 1}, {55, 0}, {555, -1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    LeagueState state = NewLeague({"Only"});
    state.points = {c.points};
    const auto printed = PrintTable(&PrintFullTable, PrintingSettings(), state, "full");
    // Two heading lines and one team; the lines are indexed below, so a different count has to
    // stop the test.
    ASSERT_EQ(printed.txt.size(), 3u);
    // Columns count code points; the em dashes before the home group are longer in bytes.
    const std::string& heading = printed.txt[1];
    const int home = CodePoints(printed.txt[0].substr(0, printed.txt[0].find("home")));
    // The inner find gives the overall "GF"; searching again from one character further finds that
    // of the home group.
    const int home_gf = CodePoints(heading.substr(0, heading.find("GF", heading.find("GF") + 1)));
    EXPECT_EQ(home - home_gf, c.shift);
  }
}

TEST(StandardTables, HundredTeamsGetThreeDigitPlaces) {
  std::vector<std::string> names;
  // 101 teams, T0 to T100, so that two places need three digits.
  for (int t = 0; t < 101; ++t) names.push_back("T" + std::to_string(t));
  const LeagueState state = NewLeague(names);
  const auto printed = PrintTable(&PrintStandardTable, PrintingSettings(), state, "standard");
  ASSERT_EQ(printed.txt.size(), 102u);
  // The place column stays two characters wide: 2 for the place, a blank, 4 for "T100" and a blank
  // put G after 8 characters. Places from 100 on push their own row one column to the right, as
  // the last row shows.
  EXPECT_EQ(printed.txt[0], std::string(8, ' ') + "G P GF:GA W—D—L");
  EXPECT_EQ(printed.txt[99], "99 T98  0 0  0: 0 0—0—0");
  EXPECT_EQ(printed.txt[101], "101 T100 0 0  0: 0 0—0—0");
  EXPECT_EQ(printed.csv[101], "101;T100;0;0;0;0;0;0;0");
}

TEST(StandardTables, EmptyLeagueGetsHeadingsOnly) {
  const LeagueState state = NewLeague({});
  const auto standard = PrintTable(&PrintStandardTable, PrintingSettings(), state, "standard");
  // With no names the team column has no width, which leaves 2 for the place and its two blanks,
  // hence 4 blanks before G.
  EXPECT_EQ(standard.txt, Lines{"    G P GF:GA W—D—L"});
  EXPECT_EQ(standard.csv.size(), 1u);
  const auto full = PrintTable(&PrintFullTable, PrintingSettings(), state, "full");
  EXPECT_EQ(full.txt,
            (Lines{std::string(18, ' ') + "home      away", "    G P GF:GA W—D—L  GF:GA W—D—L  GF:GA W—D—L"}));
  EXPECT_EQ(full.pane, full.txt);
  EXPECT_EQ(full.csv.size(), 1u);
}

}  // namespace
}  // namespace rankora

namespace rankora {
namespace {

// Adjustments as a run leaves them: already counted in the points.
LeagueState AdjustedWorkedExample() {
  // The points of the worked example are kept, because a state after a run already includes the
  // adjustments; printing must not apply them again.
  LeagueState state = testing::WorkedExampleLeague();
  // Bravo has two entries, which are neither merged nor summed: each gets its own note, in the
  // order of this list. The date of the first does not appear in its note.
  state.adjustments = {{testing::kBravo, "Bravo", -3, "unpaid wages", "2025-01-31"},
                       {testing::kDelta, "Delta", 1, "", ""},
                       {testing::kBravo, "Bravo", 1, "appeal", ""}};
  return state;
}

TEST(StandardTable, AdjustedPointsAreMarkedAndNotedButTheCsvStaysPlain) {
  const auto printed =
      PrintTable(&PrintStandardTable, testing::PrintingSettings(), AdjustedWorkedExample(), "standard");
  // One adjusted team is enough to give every row a column for the mark. Rows without an
  // adjustment hold a blank there, so the goals stay aligned.
  const Lines txt = {
      "               G  P  GF:GA W—D—L",
      " 1 Alpha       6 11   8: 3 3—2—1",
      " 2 Bravo       6  8! 17: 7 2—2—2",
      " 3 Charlie Utd 5  8   5: 5 2—2—1",
      " 4 Delta       5  3!  3:18 1—0—4",
      "Bravo: -3 points (unpaid wages)",
      "Delta: +1 point",
      "Bravo: +1 point (appeal)",
  };
  EXPECT_EQ(printed.pane, txt);
  EXPECT_EQ(printed.txt, txt);
  EXPECT_EQ(printed.csv, testing::kWorkedStandardCsv);
  ASSERT_EQ(printed.published.size(), 1u);
  // Column 3 holds the points. An adjusted cell carries the marked text and the bare number, a
  // cell without a mark just the number.
  EXPECT_EQ(printed.published[0].rows[1][3], "whole:8!|8");
  EXPECT_EQ(printed.published[0].rows[0][3], "whole:11");
  // The heading and four teams take the first 5 lines, so the rest are the notes.
  EXPECT_EQ(printed.published[0].notes, Lines(txt.begin() + 5, txt.end()));
}

TEST(FullTable, MarkColumnKeepsTheHomeAndAwayHeadingsOverTheirColumns) {
  const auto printed = PrintTable(&PrintFullTable, testing::PrintingSettings(), AdjustedWorkedExample(), "full");
  // Two headings, four teams and three notes.
  ASSERT_EQ(printed.txt.size(), 9u);
  // The home group's "GF" in the next line also begins after 34 characters. The mark column
  // accounts for one of them, so a heading placed without it would stand one column too far left.
  EXPECT_EQ(printed.txt[0], std::string(34, ' ') + "home         away");
  EXPECT_EQ(printed.txt[1], "               G  P  GF:GA W—D—L  GF:GA W—D—L  GF:GA W—D—L");
  EXPECT_EQ(printed.txt[3], " 2 Bravo       6  8! 17: 7 2—2—2  14: 2 2—1—0   3: 5 0—1—2");
  EXPECT_EQ(printed.txt[6], "Bravo: -3 points (unpaid wages)");
  EXPECT_EQ(printed.csv, testing::kWorkedFullCsv);
}

TEST(AdjustmentNote, SaysPointOrPointsAndTheReasonWhenThereIsOne) {
  // The singular goes with 1 and -1 and the plural with everything else, 0 included. Gains get a
  // plus sign, 0 has no sign, and an empty reason leaves out the brackets.
  struct Case {
    std::int64_t points;
    const char* reason;
    const char* note;
  } cases[] = {
      {-3, "unpaid wages", "Málaga CF: -3 points (unpaid wages)"},
      {-3, "", "Málaga CF: -3 points"},
      {-1, "", "Málaga CF: -1 point"},
      {1, "", "Málaga CF: +1 point"},
      {2, "restored", "Málaga CF: +2 points (restored)"},
      {0, "", "Málaga CF: 0 points"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    EXPECT_EQ(AdjustmentNote("Málaga CF", c.points, c.reason), c.note);
  }
}

}  // namespace
}  // namespace rankora
