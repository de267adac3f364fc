/*
 * Checks spreadsheet output from the rules for single texts up to the finished file. Sheet names
 * and cell texts are tested on their own, as plain functions. The fixture tests then build a
 * Workbook from table rows, close it and have an openpyxl script read it back, so they judge the
 * file itself and not the calls that made it. A table starts with a row of heads, takes its rows,
 * and reaches the disk at Close, which returns success or an error text; reading has to wait for
 * that. The last test covers runs that must end without a workbook.
 */
#include "output/workbook.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "output/cross_table.h"
#include "output/essential_table.h"
#include "output/standard_tables.h"
#include "output/table_files.h"
#include "printing.h"
#include "support/league_builder.h"
#include "support/published_files.h"
#include "support/test_support.h"
#include "support/worked_example.h"

namespace rankora {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using testing::ScratchDir;

// Passed to each Workbook built here; no expected value below quotes its fields.
const RunDescription kRun{"league", "2026-01-05", "Points: 3 for a win, 1 for a draw.", "", {}, 0};

TEST(SheetName, AnyTitleBecomesAValidUnusedName) {
  const std::string ball = "\xE2\x9A\xBD";      // U+26BD, one UTF-16 unit
  const std::string lion = "\xF0\x9F\xA6\x81";  // U+1F981, two UTF-16 units
  std::string balls, lions;
  // 40 units, cut to 31 whole characters. Counting bytes instead, at three to a ball, would cut
  // much earlier.
  for (int i = 0; i < 40; ++i) balls += ball;
  // 16 lions are 32 units, one too many. The cut falls back to 15 lions, 30 units, because a 31st
  // unit would be half of a surrogate pair.
  for (int i = 0; i < 16; ++i) lions += lion;
  struct Case {
    std::string title;
    // Names already taken in the same workbook.
    std::vector<std::string> used;
    std::string expected;
  } cases[] = {
      {"Essential table", {}, "Essential table"},
      {"Cross-table sorted by positions", {}, "Cross-table sorted by positions"},
      {"A title much longer than thirty-one characters", {}, "A title much longer than thirty"},
      {"Q1/Q2: [final]*?\\", {}, "Q1_Q2_ _final____"},
      {"Tab\there", {}, "Tab_here"},
      {"'quoted'", {}, "quoted"},
      {"''", {}, "Sheet"},
      {"", {}, "Sheet"},
      {"History", {}, "History (2)"},
      {"standard TABLE", {"Standard table"}, "standard TABLE (2)"},
      {"Standard table", {"Standard table", "Standard table (2)"}, "Standard table (3)"},
      {"Cross-table sorted by positions", {"cross-table sorted by positions"}, "Cross-table sorted by posit (2)"},
      {balls, {}, balls.substr(0, 31 * ball.size())},
      {lions, {}, lions.substr(0, 15 * lion.size())},
      {"Broken \xFF byte", {}, "Broken _ byte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    EXPECT_EQ(SheetName(c.title, c.used), c.expected);
  }
}

// A cell holds at most 32,767 UTF-16 units. Bytes that XML 1.0 does not allow, or that are not
// valid UTF-8, are written out as \xNN, one escape for each byte, so that the reader of the sheet
// can still see what stood there.
TEST(CellText, OnlyWhatXmlAllowsAndNoMoreThanACellHolds) {
  const std::string lion = "\xF0\x9F\xA6\x81";  // two UTF-16 units
  std::string lions;
  for (int i = 0; i < 16384; ++i) lions += lion;  // 32,768 units
  struct Case {
    std::string text;
    std::string expected;
    // Set when text was dropped to fit the cell; escaping alone leaves it false.
    bool cut;
  } cases[] = {
      {"Atl\xC3\xA9tico", "Atl\xC3\xA9tico", false},
      {"tab\tline\nreturn\r", "tab\tline\nreturn\r", false},
      {"a\x01"
       "b\x1B[31m",
       "a\\x01b\\x1b[31m", false},
      {std::string("nul\0", 4), "nul\\x00", false},
      {"not\xEF\xBF\xBE"
       "char\xEF\xBF\xBF",
       "not\\xef\\xbf\\xbechar\\xef\\xbf\\xbf", false},
      {"broken \xFF byte", "broken \\xff byte", false},
      {"del\x7F c1\xC2\x85", "del\x7F c1\xC2\x85", false},  // allowed in XML 1.0
      {std::string(32767, 'x'), std::string(32767, 'x'), false},
      {std::string(32768, 'x'), std::string(32766, 'x') + "\xE2\x80\xA6", true},
      {lions, lions.substr(0, 16383 * lion.size()) + "\xE2\x80\xA6", true},
      {std::string(16384, '\x01'), "", true},
  };
  // Each control byte grows to four units, so the limit applies to the escaped text: 8,191 whole
  // escapes make 32,764 units, two more units of the next escape make 32,766, and the ellipsis is
  // the last one allowed. The cut may therefore fall inside an escape.
  std::string escapes;
  for (int i = 0; i < 32766 / 4; ++i) escapes += "\\x01";
  escapes += "\\x\xE2\x80\xA6";
  // Fills in the expectation left empty above, so the case of control bytes has to stay last in
  // the array.
  cases[std::size(cases) - 1].expected = escapes;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text.substr(0, 40));
    // Starts false for each case, so that a true from the case before cannot carry over.
    bool cut = false;
    EXPECT_EQ(CellText(c.text, cut), c.expected);
    EXPECT_EQ(cut, c.cut);
  }
}

// Base of the tests that read a workbook back. Each test gets a fixture of its own, and with it a
// fresh scratch folder.
class WorkbookRead : public ::testing::Test {
 protected:
  // A skip in SetUp keeps the test body from running, so machines without openpyxl report these
  // tests as skipped and not as failed.
  void SetUp() override {
    if (!testing::ReaderAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
  }

  // What openpyxl reads from the workbook (see published_files.py).
  static Lines Read(const std::string& path) {
    // A failed reader is recorded but does not stop the test; its output is still returned, so the
    // comparison that follows shows it as well.
    const testing::ReaderResult read = testing::RunReader({"xlsx", path});
    EXPECT_EQ(read.exit_code, 0) << read.output;
    return testing::SplitLines(read.output);
  }

  ScratchDir dir_;
};

TEST_F(WorkbookRead, NumbersAreNumbersAndTextStaysText) {
  const std::string path = (dir_.path() / "league.xlsx").string();
  Workbook book(path, kRun);
  TableRow row;
  // The first pair is spelled out to fix the element type; the bare braces after it are converted
  // to that type. The order of the heads is the order in which the cells of each row must be
  // added.
  for (const auto& [head, kind] : {std::pair{"position", CellKind::kWhole},
                                   {"team", CellKind::kName},
                                   {"points per game", CellKind::kQuotient},
                                   {"goal average", CellKind::kQuotient},
                                   {"goal difference", CellKind::kWhole},
                                   {"result", CellKind::kScore},
                                   {"points", CellKind::kWhole}}) {
    row.AddHead(head, kind);
  }
  book.StartTable("Essential table", row);
  // One row object serves for the heads and all lines. The heads and earlier lines must still be
  // in the sheet afterwards, so StartTable and AddRow have to be done with the row before it is
  // cleared.
  row.Clear();
  row.AddWhole(1);
  row.AddName("=HYPERLINK(\"http://x.example\",\"x\")");
  row.AddQuotient(11.0 / 6, "1.8333333333333333", "1.833");
  // A sheet has no number for infinity, so this quotient has to arrive as the text "+inf".
  row.AddQuotient(1.0 / 0.0, "+inf", "+inf");
  // Given as two numbers and stored as their difference: 3 - 18 = -15.
  row.AddDifference(3, 18);
  row.AddScore("1-2");
  // 2^60 is a power of two and exact as a double, yet it is expected as text: the size of the
  // number decides, with 2^53 as the limit, not whether this value happens to be exact.
  row.AddWhole(std::int64_t{1} << 60);
  book.AddRow(row);
  row.Clear();
  row.AddBlank("  ");
  row.AddName("Atlético ⚽");
  row.AddQuotient(0, "0", "0.000");
  row.AddQuotient(1, "1", "1.000");
  row.AddDifference(10, 0);
  row.AddScore("3-0*");
  book.AddRow(row);
  // The largest whole numbers a double holds exactly, and the first beyond.
  for (const std::int64_t points : {std::int64_t{1} << 53, (std::int64_t{1} << 53) + 1, -(std::int64_t{1} << 53) - 1}) {
    row.Clear();
    // Six blanks move the number under the seventh head, "points".
    for (int i = 0; i < 6; ++i) row.AddBlank("");
    row.AddWhole(points);
    book.AddRow(row);
  }
  book.EndTable();
  std::string error;
  ASSERT_TRUE(book.Close(error)) << error;
  // The workbook is the single entry in the folder, so no temporary file was left beside it.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir_.path()), fs::directory_iterator()), 1);

  // One line describes the sheet, then one line each row, with type, value, number format and a
  // flag that is true for the heads. The widths fit a rule of the longest head word or shown cell
  // text, plus 2, plus 0.7109375: B has 34 + 2 = 36 for the formula-like name, G has 19 + 2 = 21
  // for the large number, and D has 7 + 2 = 9 because of "average".
  const Lines expected = {
      // Two columns stay in view: the place and the team.
      "sheet \"Essential table\" frozen C2 widths "
      "{\"A\":10.7109375,\"B\":36.7109375,\"C\":8.7109375,\"D\":9.7109375,\"E\":12.7109375,\"F\":8.7109375,"
      "\"G\":21.7109375}",
      "[[\"s\",\"position\",\"General\",true],[\"s\",\"team\",\"General\",true],"
      "[\"s\",\"points per game\",\"General\",true],[\"s\",\"goal average\",\"General\",true],"
      "[\"s\",\"goal difference\",\"General\",true],[\"s\",\"result\",\"General\",true],"
      "[\"s\",\"points\",\"General\",true]]",
      // A name is text even when it looks like a formula, a score even when
      // it looks like a date; a quotient keeps 16 significant digits; a
      // whole number too large for a double's precision stays exact as text.
      "[[\"n\",1,\"General\",false],[\"s\",\"=HYPERLINK(\\\"http://x.example\\\",\\\"x\\\")\",\"General\",false],"
      "[\"n\",1.833333333333333,\"0.000\",false],[\"s\",\"+inf\",\"General\",false],[\"n\",-15,\"General\",false],"
      "[\"s\",\"1-2\",\"General\",false],[\"s\",\"1152921504606846976\",\"General\",false]]",
      "[[\"n\",null,\"General\",false],[\"s\",\"Atlético ⚽\",\"General\",false],[\"n\",0,\"0.000\",false],"
      "[\"n\",1,\"0.000\",false],[\"n\",10,\"General\",false],[\"s\",\"3-0*\",\"General\",false],"
      "[\"n\",null,\"General\",false]]",
      "[[\"n\",null,\"General\",false],[\"n\",null,\"General\",false],[\"n\",null,\"General\",false],"
      "[\"n\",null,\"General\",false],[\"n\",null,\"General\",false],[\"n\",null,\"General\",false],"
      "[\"n\",9007199254740992,\"General\",false]]",
      "[[\"n\",null,\"General\",false],[\"n\",null,\"General\",false],[\"n\",null,\"General\",false],"
      "[\"n\",null,\"General\",false],[\"n\",null,\"General\",false],[\"n\",null,\"General\",false],"
      "[\"s\",\"9007199254740993\",\"General\",false]]",
      "[[\"n\",null,\"General\",false],[\"n\",null,\"General\",false],[\"n\",null,\"General\",false],"
      "[\"n\",null,\"General\",false],[\"n\",null,\"General\",false],[\"n\",null,\"General\",false],"
      "[\"s\",\"-9007199254740993\",\"General\",false]]",
  };
  EXPECT_EQ(Read(path), expected);
}

// Each printer's sheet holds what its CSV file holds, cell for cell, read
// back by openpyxl and compared by published_files.py.
TEST_F(WorkbookRead, SheetsMatchTheCsvFilesOfTheSameTables) {
  Settings settings = testing::PrintingSettings();
  settings.rank_by_points = 0;
  settings.rank_by_points_per_game = 1;
  settings.by_goal_average = 1;
  settings.moved_to_bottom = {4};
  LeagueState state = testing::WorkedExampleLeague();
  // Looks like a formula, so it would differ from the CSV file if the sheet stored it as one.
  state.names[static_cast<std::size_t>(testing::kCharlie)] = "=SUM(A1:A9)";
  state.names[static_cast<std::size_t>(testing::kDelta)] = "Delta*";
  state.shared_positions = {2};
  const std::string book_path = (dir_.path() / "league.xlsx").string();
  // Command line for the reader: the mode, the workbook and the encoding, followed by one
  // "title=CSV path" for each table, added in the loop.
  std::vector<std::string> arguments = {"compare", book_path, "utf-8"};
  {
    Workbook book(book_path, kRun);
    ColumnWidths widths;
    MeasureColumnWidths(settings, state, widths);
    RecordingPane pane;
    testing::RecordingFiles files;
    // The order of this list is the order of the titles in the reader's closing message.
    const std::pair<testing::Printer, TableKind> printers[] = {{&PrintEssentialTable, TableKind::kEssential},
                                                               {&PrintStandardTable, TableKind::kStandard},
                                                               {&PrintFullTable, TableKind::kFull},
                                                               {&PrintCrossTable, TableKind::kCross}};
    for (const auto& [printer, kind] : printers) {
      // One call fills both the recorded files and the sheet, so the two sides compared come from
      // the same printing.
      printer(settings, state, widths, pane, files, book);
      std::string csv;
      // Recorded lines carry no line ends; they are added here because the reader needs a real CSV
      // file on disk.
      for (const std::string& line : files.Lines(OutputFilePath(settings, kind, ".csv"))) csv += line + "\n";
      const std::string csv_path = dir_.Write(std::string(TableKindWord(kind)) + ".csv", csv);
      arguments.push_back(std::string(TableTitle(kind)) + "=" + csv_path);
    }
    std::string error;
    ASSERT_TRUE(book.Close(error)) << error;
  }
  const testing::ReaderResult read = testing::RunReader(arguments);
  EXPECT_EQ(read.exit_code, 0) << read.output;
  EXPECT_EQ(read.output,
            "same as the CSV files: Essential table, Standard table, Full table, Cross-table sorted by positions\n");
}

// A window runs in the user's locale, where printf may write 1,5; the
// workbook's numbers must not follow it.
TEST_F(WorkbookRead, DecimalCommaLocaleDoesNotReachTheFile) {
  // The locale is compiled into the scratch folder and found through LOCPATH, so the machine need
  // not have Polish installed.
  const fs::path locales = dir_.path() / "locales";
  fs::create_directories(locales);
  const std::string build = "localedef -i pl_PL -f UTF-8 '" + (locales / "pl_PL.UTF-8").string() + "' >/dev/null 2>&1";
  if (std::system(build.c_str()) != 0) GTEST_SKIP() << "no localedef or no pl_PL locale source";
  ::setenv("LOCPATH", locales.c_str(), 1);
  // Copied into a string because the pointer returned by setlocale may not survive the next call
  // to it.
  const std::string previous = std::setlocale(LC_NUMERIC, nullptr);
  ASSERT_NE(std::setlocale(LC_NUMERIC, "pl_PL.UTF-8"), nullptr);
  char probe[16];
  // Proves that printf really writes a comma now; without this the test could pass under a locale
  // that changes nothing.
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  EXPECT_STREQ(probe, "1,5");

  const std::string path = (dir_.path() / "league.xlsx").string();
  Workbook book(path, kRun);
  TableRow row;
  row.AddHead("points per game", CellKind::kQuotient);
  book.StartTable("Essential table", row);
  row.Clear();
  row.AddQuotient(1.5, "1.5", "1.500");
  book.AddRow(row);
  std::string error;
  // Kept in a variable and asserted further down, so that a failed Close cannot leave the test
  // before the locale and LOCPATH are restored.
  const bool closed = book.Close(error);
  std::snprintf(probe, sizeof probe, "%.1f", 1.5);
  EXPECT_STREQ(probe, "1,5") << "the program's own locale must come back";
  std::setlocale(LC_NUMERIC, previous.c_str());
  ::unsetenv("LOCPATH");
  ASSERT_TRUE(closed) << error;
  const Lines read = Read(path);
  // The sheet line, the heads and one row; the indexes below rely on it. With a single column just
  // the head row is frozen, hence A2 where the wider sheet has C2.
  ASSERT_EQ(read.size(), 3u);
  EXPECT_EQ(read[0], "sheet \"Essential table\" frozen A2 widths {\"A\":8.7109375}");
  EXPECT_EQ(read[2], "[[\"n\",1.5,\"0.000\",false]]");
}

// Needs no reader, so it stands outside the fixture and runs without openpyxl too. The errors are
// collected at Close, even when the cause arose earlier.
TEST(Workbook, FailuresAreReportedAndLeaveNothingHalfWritten) {
  ScratchDir dir;
  TableRow heads;
  heads.AddHead("team", CellKind::kName);

  // No folder to write into: said as for any other file.
  {
    Workbook book((dir.path() / "missing" / "league.xlsx").string(), kRun);
    book.StartTable("Standard table", heads);
    std::string error;
    EXPECT_FALSE(book.Close(error));
    EXPECT_EQ(error, "No such file or directory");
  }
  // A folder stands where the workbook would go: it stays as it was.
  {
    const fs::path taken = dir.path() / "taken.xlsx";
    fs::create_directory(taken);
    Workbook book(taken.string(), kRun);
    book.StartTable("Standard table", heads);
    std::string error;
    EXPECT_FALSE(book.Close(error));
    EXPECT_FALSE(error.empty());
    EXPECT_TRUE(fs::is_directory(taken));
    // The one entry is the folder made above, so the failed attempt left no temporary file.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  }
  // Dropped without Close, as when a run is cut short: nothing is written,
  // nothing is left.
  {
    const std::string path = (dir.path() / "dropped.xlsx").string();
    {
      // The inner block destroys the workbook before the folder is looked at.
      Workbook book(path, kRun);
      book.StartTable("Standard table", heads);
    }
    EXPECT_FALSE(fs::exists(path));
    // Still the folder from the block before, and nothing else.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.path()), fs::directory_iterator()), 1);
  }
  // More columns than a sheet has.
  {
    TableRow wide;
    // A sheet has 16,384 columns, so this is one too many.
    for (int i = 0; i < 16385; ++i) wide.AddHead("h", CellKind::kWhole);
    const std::string path = (dir.path() / "wide.xlsx").string();
    Workbook book(path, kRun);
    book.StartTable("Cross-table sorted by positions", wide);
    std::string error;
    EXPECT_FALSE(book.Close(error));
    EXPECT_EQ(error, "the table has more columns than a sheet holds");
    EXPECT_FALSE(fs::exists(path));
  }
}

}  // namespace
}  // namespace rankora
