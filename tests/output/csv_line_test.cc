/*
 * Checks how a CSV row is built, first cell by cell and then through the table printers. Plain
 * cells go in with Add, which quotes where the format needs it; names go in with AddName, which
 * also puts an apostrophe before a formula-like start. A whole TableRow passed to Add keeps that
 * difference for each of its cells. The last test follows names from a league to the finished CSV,
 * TXT and cross-table lines.
 */
#include "output/csv_line.h"

#include <gtest/gtest.h>

#include "output/cross_table.h"
#include "output/standard_tables.h"
#include "printing.h"
#include "support/league_builder.h"

namespace rankora {
namespace {

TEST(CsvLine, JoinsCellsWithSemicolonsAndNothingAtTheEnd) {
  CsvLine line;
  line.Add("1");
  line.Add("Alpha");
  line.Add(std::int64_t{-15});
  // An empty cell still counts: the semicolon that ends the expected text separates it from -15.
  line.Add("");
  EXPECT_EQ(line.text(), "1;Alpha;-15;");
  // After Clear the next cell is a first cell again, so no semicolon comes before it.
  line.Clear();
  line.Add("  ");  // the cell of a shared place stays as it is
  line.Add("Bravo");
  EXPECT_EQ(line.text(), "  ;Bravo");
}

// The semicolon, the quote, LF and CR force quoting, and inner quotes are doubled. A comma does
// not, as it separates nothing here.
TEST(CsvLine, QuotesOnlyCellsThatWouldBreakTheRow) {
  struct Case {
    const char* cell;
    const char* expected;
  } cases[] = {
      {"Sporting; Lisbon", "\"Sporting; Lisbon\""},
      {"The \"Reds\"", "\"The \"\"Reds\"\"\""},
      {"Two\nlines", "\"Two\nlines\""},
      {"Carriage\rreturn", "\"Carriage\rreturn\""},
      {"Plain, with comma", "Plain, with comma"},
      {"3-0*", "3-0*"},
      {"host\\guest", "host\\guest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    CsvLine line;
    line.Add(c.cell);
    line.Add("x");
    EXPECT_EQ(line.text(), std::string(c.expected) + ";x");
  }
}

// A spreadsheet runs a cell that starts with =, +, -, @, TAB or CR as a
// formula; a name that starts so is written after an apostrophe, which makes
// it plain text.
TEST(CsvLine, NamesThatLookLikeFormulasGetAnApostrophe) {
  // Both rules can meet: the CR name gets its apostrophe inside the quotes, while the TAB name
  // needs no quotes.
  struct Case {
    const char* name;
    const char* expected;
  } cases[] = {
      {"=HYPERLINK(\"http://x.example\",\"x\")", "\"'=HYPERLINK(\"\"http://x.example\"\",\"\"x\"\")\""},
      {"=1+1", "'=1+1"},
      {"+48 Club", "'+48 Club"},
      {"-Minus", "'-Minus"},
      {"@SUM(A1)", "'@SUM(A1)"},
      {"\tTabbed", "'\tTabbed"},
      {"\rReturn", "\"'\rReturn\""},
      {"Atlético", "Atlético"},
      {"1. FC Köln", "1. FC Köln"},
      {"Mid=dle", "Mid=dle"},
      {"'Quoted", "'Quoted"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CsvLine line;
    line.AddName(c.name);
    line.Add("x");
    EXPECT_EQ(line.text(), std::string(c.expected) + ";x");
  }
}

TEST(CsvLine, NumbersAndScoresAreNeverGuarded) {
  TableRow row;
  row.AddWhole(-15);
  // 3 - 18 gives the second -15.
  row.AddDifference(3, 18);
  row.AddQuotient(-1.0 / 3, "-0.3333333333333333", "-0.333");
  row.AddScore("-1-2");
  row.AddText("-");
  row.AddName("-Minus");
  CsvLine line;
  line.Add(row);
  EXPECT_EQ(line.text(), "-15;-15;-0.3333333333333333;-1-2;-;'-Minus");
}

TEST(CsvLine, EveryCsvFileGuardsTheNamesItHolds) {
  const LeagueState state = testing::NewLeague({"=cmd|' /C calc'!A0", "@Club"}, {{0, 1, 2, 1}});
  const auto standard = testing::PrintTable(&PrintStandardTable, testing::PrintingSettings(), state, "standard");
  // One heading and two teams.
  ASSERT_EQ(standard.csv.size(), 3u);
  EXPECT_EQ(standard.csv[1], "1;'=cmd|' /C calc'!A0;1;3;2;1;1;0;0");
  EXPECT_EQ(standard.csv[2], "2;'@Club;1;0;1;2;0;0;1");
  // The pane and the TXT file show the names as they are.
  EXPECT_EQ(standard.txt[1].substr(0, 22), " 1 =cmd|' /C calc'!A0 ");
  const auto cross = testing::PrintTable(&PrintCrossTable, testing::PrintingSettings(), state, "cross");
  EXPECT_EQ(cross.csv, (std::vector<std::string>{"host\\guest;'=cmd|' /C calc'!A0;'@Club", "'=cmd|' /C calc'!A0;;2-1",
                                                 "'@Club;;"}));
}

}  // namespace
}  // namespace rankora
