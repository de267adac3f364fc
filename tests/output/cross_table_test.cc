/*
 * Checks the cross table, a grid of hosts against guests, in the three places it is printed: the
 * pane, a text file and a CSV file. Tests build a LeagueState, change a setting or a cell, and
 * hand both to PrintCross, which returns the lines that reached each place and the file events.
 * One test records pane and files in a single journal to see their order, and one compares two
 * printers on random leagues.
 */
#include "output/cross_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "printing.h"
#include "support/league_builder.h"
#include "support/worked_example.h"

namespace rankora {
namespace {

using testing::kCharlie;
using testing::kDelta;
using testing::NewLeague;
using testing::PrintingSettings;
using testing::PrintTable;
using Lines = std::vector<std::string>;

testing::Printed PrintCross(const Settings& settings, const LeagueState& state) {
  return PrintTable(&PrintCrossTable, settings, state, "cross");
}

// Turns the expected text file into the expected pane: the pane gets an empty line before the
// grid, the file does not. The parameter is a copy, so the shared constants stay unchanged.
Lines WithEmptyLineFirst(Lines lines) {
  lines.insert(lines.begin(), "");
  return lines;
}

// Without results the columns keep their least width, so the tests see only what the team numbers
// do to the layout.
LeagueState LeagueWithoutResults(int teams) {
  std::vector<std::string> names;
  for (int t = 0; t < teams; ++t) names.push_back("Team " + std::to_string(t + 1));
  return NewLeague(names);
}

TEST(CrossTable, WorkedExample) {
  const auto printed = PrintCross(PrintingSettings(), testing::WorkedExampleLeague());
  EXPECT_EQ(printed.csv, testing::kWorkedCrossCsv);
  EXPECT_EQ(printed.txt, testing::kWorkedCrossTxt);
  EXPECT_EQ(printed.pane, WithEmptyLineFirst(testing::kWorkedCrossTxt));
}

TEST(CrossTable, CsvIsWrittenAndClosedBeforeTheGridStarts) {
  testing::Journal journal;
  // Pane and files write to the same journal, so the order between them can be compared, which
  // separate lists would lose.
  testing::JournalPane pane(journal);
  testing::RecordingFiles files(&journal);
  const Settings settings = PrintingSettings();
  const LeagueState state = NewLeague({"Solo"});
  NoTableSink no_tables;
  PrintCrossTable(settings, state, ColumnWidths{}, pane, files, no_tables);
  // A grid line goes to the pane first and then to the file; the empty line goes to the pane
  // alone.
  const Lines expected = {
      "create Tables/league_cross.csv",
      "write Tables/league_cross.csv: host\\guest;Solo",
      "write Tables/league_cross.csv: Solo;",
      "close Tables/league_cross.csv",
      "create Tables/league_cross.txt",
      "pane: ",
      "pane:     1 ",
      "write Tables/league_cross.txt:     1 ",
      "pane:  1  - ",
      "write Tables/league_cross.txt:  1  - ",
      "close Tables/league_cross.txt",
  };
  EXPECT_EQ(journal.events, expected);
}

TEST(CrossTable, MarkWithoutResultStillWidensItsColumn) {
  LeagueState state = NewLeague({"Home", "Away"}, {{0, 1, 1, 0}});
  state.forfeit(1, 0) = 1;  // the cell held only the mark: column 1 gets one more character
  const auto printed = PrintCross(PrintingSettings(), state);
  const Lines txt = {
      "    1    2 ",
      " 1  -   1-0",
      " 2       - ",
  };
  EXPECT_EQ(printed.txt, txt);
  // The mark is printed nowhere: without a result, Away's cell against Home stays empty.
  EXPECT_EQ(printed.csv, (Lines{"host\\guest;Home;Away", "Home;;1-0", "Away;;"}));
}

TEST(CrossTable, NumbersFromTenStandOverTheGuestsGoals) {
  const auto printed = PrintCross(PrintingSettings(), LeagueWithoutResults(11));
  std::string heading = "  ";
  for (int j = 1; j <= 9; ++j) heading += "  " + std::to_string(j) + " ";
  heading += "  10  11";
  ASSERT_EQ(printed.txt.size(), 12u);
  EXPECT_EQ(printed.txt[0], heading);
  EXPECT_EQ(printed.txt[10], "10" + std::string(9 * 4, ' ') + "  - " + "    ");
  // The last digit of 10 stands over the first character of the guest's goals.
  EXPECT_EQ(heading.find("10") + 1, std::string(" 1").size() + 9 * 4 + 3);
}

TEST(CrossTable, RowsFromHundredGetThreeDigitLabels) {
  const auto printed = PrintCross(PrintingSettings(), LeagueWithoutResults(101));
  ASSERT_EQ(printed.txt.size(), 102u);
  EXPECT_EQ(printed.txt[0].substr(0, 6), "    1 ");
  EXPECT_EQ(printed.txt[99].substr(0, 2), "99");
  EXPECT_EQ(printed.txt[101].substr(0, 3), "101");
  // Labels have room for two digits; 101 is not cut, so its row runs one character longer than row
  // 99.
  EXPECT_EQ(printed.txt[101].size(), printed.txt[99].size() + 1);
  EXPECT_EQ(printed.txt[101].substr(printed.txt[101].size() - 4), "  - ");
}

TEST(CrossTable, LongAndEmptySeparators) {
  Settings long_separator = PrintingSettings();
  long_separator.result_separator = " : ";
  const auto wide = PrintCross(long_separator, testing::WorkedExampleLeague());
  const Lines txt = {
      "    1     2     3      4    ", " 1  -    2 : 1 0 : 0  3 : 0*", " 2 1 : 1  -    3 : 1 10 : 0 ",
      " 3 1 : 0 1 : 1  -     2 : 1 ", " 4 0 : 2 2 : 1         -    ",
  };
  EXPECT_EQ(wide.txt, txt);
  EXPECT_EQ(wide.csv[1], "Alpha;;2 : 1;0 : 0;3 : 0*");

  Settings no_separator = PrintingSettings();
  // In the text grid a space replaces an empty separator, while the CSV joins the goals, so 2 and
  // 1 become 21.
  no_separator.result_separator = "";
  const auto narrow = PrintCross(no_separator, testing::WorkedExampleLeague());
  EXPECT_EQ(narrow.txt[1], " 1  -  2 1 0 0  3 0*");
  EXPECT_EQ(narrow.csv[1], "Alpha;;21;00;30*");
}

// A column is as wide as its longest score, negative ones included, and a
// mark of several bytes takes one column per character.
TEST(CrossTable, NegativeScoresAndMarksOfSeveralBytes) {
  LeagueState state = NewLeague({"A", "B", "C"}, {{0, 1, -3, 12, true}, {1, 0, 0, 0}, {2, 0, 7, -10}});
  state.forfeit_mark = "\xC2\xA7";  // one character, two bytes
  Settings colon = PrintingSettings();
  colon.result_separator = ":";
  const auto printed = PrintCross(colon, state);
  // Column 2 is seven wide: a space, the five characters of -3:12 and one for the mark. Column 1
  // is six wide for 7:-10.
  const Lines txt = {
      "    1      2     3 ",
      " 1  -    -3:12\xC2\xA7    ",
      " 2 0:0     -       ",
      " 3 7:-10         - ",
  };
  EXPECT_EQ(printed.txt, txt);
  EXPECT_EQ(printed.csv, (Lines{"host\\guest;A;B;C", "A;;-3:12\xC2\xA7;", "B;0:0;;", "C;7:-10;;"}));

  // A separator that is the CSV's own puts the result cells in quotes.
  Settings semicolon = PrintingSettings();
  semicolon.result_separator = ";";
  const auto quoted = PrintCross(semicolon, state);
  EXPECT_EQ(quoted.txt[1], " 1  -    -3;12\xC2\xA7    ");
  EXPECT_EQ(quoted.csv, (Lines{"host\\guest;A;B;C", "A;;\"-3;12\xC2\xA7\";", "B;\"0;0\";;", "C;\"7;-10\";;"}));
}

TEST(CrossTable, FileSwitches) {
  Settings csv_only = PrintingSettings();
  csv_only.write_txt_files = 0;
  const auto printed = PrintCross(csv_only, testing::WorkedExampleLeague());
  EXPECT_EQ(printed.csv.size(), 5u);
  // The pane holds the empty line, the heading and four rows; the switches change only the files.
  EXPECT_EQ(printed.pane.size(), 6u);
  EXPECT_EQ(printed.file_events, (Lines{"create Tables/league_cross.csv", "close Tables/league_cross.csv"}));

  Settings none = PrintingSettings();
  none.write_txt_files = 0;
  none.write_csv_files = 0;
  const auto pane_only = PrintCross(none, testing::WorkedExampleLeague());
  EXPECT_EQ(pane_only.pane.size(), 6u);
  EXPECT_TRUE(pane_only.file_events.empty());
}

TEST(CrossTable, NamesKeepTheirMarkAndAreQuotedWhenNeeded) {
  LeagueState state = testing::WorkedExampleLeague();
  state.names[static_cast<std::size_t>(kDelta)] = "Delta*";
  // The separator and the quotes in this name put it in quotes, inner quotes doubled; the star in
  // Delta* does not.
  state.names[static_cast<std::size_t>(kCharlie)] = "Charlie; \"Utd\"";
  const auto printed = PrintCross(PrintingSettings(), state);
  EXPECT_EQ(printed.csv[0], "host\\guest;Alpha;Bravo;\"Charlie; \"\"Utd\"\"\";Delta*");
  EXPECT_EQ(printed.csv[4], "Delta*;0-2;2-1;;");
  EXPECT_EQ(printed.txt[0], "    1   2   3    4  ");
}

// Gives the cell-by-cell printer the signature that PrintTable calls. The measured widths are
// dropped, so that printer finds its column widths from the settings and the league.
void CellByCell(const Settings& settings, const LeagueState& state, const ColumnWidths&, OutputPane& pane,
                OutputFiles& files, TableSink& published) {
  PrintCrossTableCellByCell(settings, state, pane, files, published);
}

// Scores below 100 take the coded path, others the cell-by-cell one; both
// must print the same bytes under every separator and mark, with results
// missing, marks without results, and teams out of file order.
TEST(CrossTable, CodedGridMatchesCellByCell) {
  const std::vector<std::string> separators = {"-", ":", " : ", "", "\xE2\x80\x93", ";", std::string(40, '=')};
  const std::vector<std::string> marks = {"*", "", "\xC2\xA7", "w.o.", "\"", std::string(30, '#')};
  // A fixed seed repeats the same leagues on each run with the same standard library, so a failing
  // round can be run again.
  std::mt19937 random(20261216);
  for (int round = 0; round < 120; ++round) {
    SCOPED_TRACE(round);
    const int teams = std::uniform_int_distribution<int>(1, 14)(random);
    const int largest = round % 3 == 0 ? 9 : 99;
    std::vector<std::string> names;
    for (int t = 0; t < teams; ++t) names.push_back("Team " + std::to_string(t + 1));
    std::vector<testing::Result> results;
    for (int host = 0; host < teams; ++host) {
      for (int guest = 0; guest < teams; ++guest) {
        if (host == guest || random() % 5 == 0) continue;
        // Braces evaluate left to right, so the random draws for goals and mark keep a fixed
        // order; function arguments would not.
        results.push_back({host, guest, static_cast<std::int64_t>(random() % (largest + 1)),
                           static_cast<std::int64_t>(random() % (largest + 1)), random() % 7 == 0});
      }
    }
    LeagueState state = NewLeague(names, results);
    if (teams > 1 && round % 4 == 1) state.forfeit(0, 1) = 1;  // a mark without its result
    if (round % 5 == 2) state.forfeit(teams - 1, teams - 1) = 1;  // and one on the diagonal
    std::shuffle(state.order.begin(), state.order.end(), random);
    state.forfeit_mark = marks[static_cast<std::size_t>(round) % marks.size()];
    Settings settings = PrintingSettings();
    // Marks change every round and separators every second one: round 3 takes mark 3, "w.o.", with
    // separator 1, ":". The 42 pairs come up within 42 rounds, so 120 rounds meet each at least
    // twice.
    settings.result_separator = separators[static_cast<std::size_t>(round / 2) % separators.size()];
    const auto coded = PrintCross(settings, state);
    const auto cell_by_cell = PrintTable(&CellByCell, settings, state, "cross");
    EXPECT_EQ(coded.pane, cell_by_cell.pane);
    EXPECT_EQ(coded.txt, cell_by_cell.txt);
    EXPECT_EQ(coded.csv, cell_by_cell.csv);
    EXPECT_EQ(coded.file_events, cell_by_cell.file_events);
  }
}

TEST(CrossTable, EmptyLeague) {
  const auto printed = PrintCross(PrintingSettings(), NewLeague({}));
  EXPECT_EQ(printed.csv, Lines{"host\\guest"});
  // The heading still has the two spaces kept for row labels.
  EXPECT_EQ(printed.txt, Lines{"  "});
  EXPECT_EQ(printed.pane, (Lines{"", "  "}));
}

}  // namespace
}  // namespace rankora
