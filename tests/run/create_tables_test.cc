/*
 * Runs CreateTables from a league file to the printed tables, with a recording pane and recording
 * files in place of a window and a disk. The same league must give the same tables whichever form
 * its file has, and the report returned must agree with what the pane and the files received.
 * Settings choose the tables and file formats; the column widths and the tables are filled in by
 * the run for the caller. The last tests cover EnsureOutputFolder, which works on real folders and
 * is called separately.
 */
#include "run/create_tables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "support/recording_files.h"
#include "support/seasons.h"
#include "support/test_support.h"
#include "support/worked_example.h"

namespace rankora {
namespace {

using Lines = std::vector<std::string>;

// Joins the blocks in the order given, so an expected pane can be put together from headings and
// tables.
Lines Concat(std::initializer_list<Lines> parts) {
  Lines all;
  for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

using testing::kWorkedCrossTxt;
using testing::kWorkedEssentialTxt;
using testing::kWorkedExplanationTxt;
using testing::kWorkedFullTxt;
using testing::kWorkedStandardTxt;

// The four-team league read from its file: the reader and the ordering give
// the standings that every worked table shows, and the tables follow one
// another in the pane, each after an empty line and the league name.
TEST(CreateTables, WorkedExampleFromItsFile) {
  Settings settings;
  settings.league = "worked_example";
  settings.league_file = testing::WorkedExampleFile().string();
  // The other tables are left at their defaults, which already print them; the cross-table has to
  // be asked for.
  settings.show_cross_table = 1;
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  testing::RecordingFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files).made);

  const Lines heading = {"", "worked_example"};
  // The cross-table has one more empty line in the pane than in its TXT file, which is why {""}
  // stands before it here and not in the comparison of the file below.
  EXPECT_EQ(pane.lines, Concat({heading,
                                kWorkedEssentialTxt,
                                heading,
                                kWorkedExplanationTxt,
                                heading,
                                kWorkedStandardTxt,
                                heading,
                                kWorkedFullTxt,
                                heading,
                                {""},
                                kWorkedCrossTxt}));
  EXPECT_EQ(files.Lines("Tables/worked_example_essential.txt"), kWorkedEssentialTxt);
  EXPECT_EQ(files.Lines("Tables/worked_example_essential.csv"), testing::kWorkedEssentialCsv);
  EXPECT_EQ(files.Lines("Tables/worked_example_explanation.txt"), kWorkedExplanationTxt);
  EXPECT_EQ(files.Lines("Tables/worked_example_explanation.csv"), testing::kWorkedExplanationCsv);
  EXPECT_EQ(files.Lines("Tables/worked_example_full.txt"), kWorkedFullTxt);
  EXPECT_EQ(files.Lines("Tables/worked_example_cross.txt"), kWorkedCrossTxt);
  EXPECT_EQ(files.Lines("Tables/worked_example_cross.csv"), testing::kWorkedCrossCsv);
  // Files are opened and closed table by table, so no table's files are open while the next is
  // written. The first four tables have their TXT and CSV files open together; the cross-table
  // finishes its CSV file before it creates the TXT file.
  const Lines order = {
      "create Tables/worked_example_essential.txt",   "create Tables/worked_example_essential.csv",
      "close Tables/worked_example_essential.txt",    "close Tables/worked_example_essential.csv",
      "create Tables/worked_example_explanation.txt", "create Tables/worked_example_explanation.csv",
      "close Tables/worked_example_explanation.txt",  "close Tables/worked_example_explanation.csv",
      "create Tables/worked_example_standard.txt",    "create Tables/worked_example_standard.csv",
      "close Tables/worked_example_standard.txt",     "close Tables/worked_example_standard.csv",
      "create Tables/worked_example_full.txt",        "create Tables/worked_example_full.csv",
      "close Tables/worked_example_full.txt",         "close Tables/worked_example_full.csv",
      "create Tables/worked_example_cross.csv",       "close Tables/worked_example_cross.csv",
      "create Tables/worked_example_cross.txt",       "close Tables/worked_example_cross.txt",
  };
  EXPECT_EQ(files.events, order);
}

// Every table of a real season's list of matches equals, to the byte, the
// table of its cross-table; the pane only adds the account of the list.
TEST(CreateTables, SeasonListsGiveTheTablesOfTheirCrossTables) {
  // The season data may be absent, in which case there is nothing to compare and the test is
  // skipped.
  const std::vector<std::filesystem::path> seasons = testing::SeasonFolders();
  if (seasons.empty()) GTEST_SKIP() << "no seasons folder";
  for (const std::filesystem::path& folder : seasons) {
    SCOPED_TRACE(folder.filename().string());
    Settings settings;
    ASSERT_TRUE(testing::SeasonSettings(folder, settings));
    // Pointers to members let one loop set all six flags, so both runs print these tables and
    // write both formats whatever the season's own settings say.
    for (std::int64_t Settings::*flag :
         {&Settings::show_essential_table, &Settings::show_standard_table, &Settings::show_full_table,
          &Settings::show_cross_table, &Settings::write_txt_files, &Settings::write_csv_files}) {
      settings.*flag = 1;
    }
    // Keeps the output of each run apart; the settings differ in the league file alone, so both
    // runs write under the same file names.
    struct Run {
      RecordingPane pane;
      testing::RecordingFiles files;
    } cross_table, list;
    for (auto [file, run] : {std::pair{"league.csv", &cross_table}, std::pair{"results.txt", &list}}) {
      settings.league_file = (folder / file).string();
      RunTables tables;
      ColumnWidths widths;
      ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, run->pane, run->files).made) << file;
    }

    // A cross-table file has one line for each team. With each pair meeting home and away, n teams
    // play n * (n - 1) matches: 18 teams play 18 * 17 = 306.
    const std::size_t n = testing::SplitLines(testing::ReadFileBytes(folder / "league.csv")).size();
    // Makes sure that the lines skipped below exist, since the iterator would otherwise pass the
    // end.
    ASSERT_GT(list.pane.lines.size(), n + 3);
    EXPECT_EQ(list.pane.lines[1],
              "Read as a list of " + std::to_string(n * (n - 1)) + " matches between " + std::to_string(n) + " teams.");
    // The account of the list takes n + 3 lines: an empty line, the count of matches, the heading
    // of the team numbers and one line for each team. What follows must equal the other pane.
    const Lines tables(list.pane.lines.begin() + static_cast<std::ptrdiff_t>(n + 3), list.pane.lines.end());
    EXPECT_EQ(tables, cross_table.pane.lines);
    // A TXT and a CSV file for each of five tables: the four switched on above and the
    // explanation.
    ASSERT_EQ(list.files.files.size(), 10u);
    for (const auto& [path, file] : cross_table.files.files) {
      EXPECT_EQ(list.files.Lines(path), file.lines) << path;
      EXPECT_EQ(list.files.files[path].encoding, file.encoding) << path;
    }
  }
}

TEST(CreateTables, NothingWithoutAFile) {
  // A file that does not exist stops the run silently: nothing in the pane and no output file
  // created, just a report that says nothing was made.
  Settings settings;
  settings.league_file = (testing::TestDataDir() / "no_such_league.csv").string();
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  testing::RecordingFiles files;
  EXPECT_FALSE(CreateTables(settings, RunRequest(), tables, widths, pane, files).made);
  EXPECT_TRUE(pane.lines.empty());
  EXPECT_TRUE(files.events.empty());
}

// The report is what the pane says, as values: where and why a run
// stopped, whether the file was read, and each file written or failed.
TEST(CreateTables, ReportSaysWhatWasMadeAndWhy) {
  // The three cases stop at different stages. A fault in the file means neither read nor made,
  // while an adjustment for an unknown team is found after the reading, so read is true and made
  // is false.
  struct Case {
    const char* name;
    const char* fixture;
    std::vector<PointAdjustment> adjustments;
    bool read, made;
    const char* location;  // empty when made
  } cases[] = {
      {"made", "two_teams_level", {}, true, true, ""},
      {"a result without goals", "result_without_goals", {}, false, false, "cell C1"},
      {"an adjustment of no team",
       "two_teams_level",
       {{"Nobody", 3, "", ""}},
       true,
       false,
       "adjustment 1 (\"Nobody=3\")"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    settings.league = "league";
    settings.league_file = (testing::TestDataDir() / (std::string(c.fixture) + ".csv")).string();
    settings.adjustments = c.adjustments;
    // With the other tables off, the standard table is the one left, so a made run has exactly one
    // TXT and one CSV file to account for.
    settings.write_csv_files = 1;
    settings.show_essential_table = 0;
    settings.show_full_table = 0;
    settings.show_tie_explanation = 0;
    RunTables tables;
    ColumnWidths widths;
    RecordingPane pane;
    testing::RecordingFiles files;
    // The CSV file takes its first line and fails at the second. This does not undo the run: made
    // stays true, the TXT file counts as written, and the CSV file is listed with its cause.
    files.fail_from_line["Tables/league_standard.csv"] = 2;
    const RunReport report = CreateTables(settings, RunRequest(), tables, widths, pane, files);
    EXPECT_EQ(report.read, c.read);
    EXPECT_EQ(report.made, c.made);
    if (c.made) {
      EXPECT_FALSE(report.failure.has_value());
      EXPECT_EQ(report.tables, 1u);
      EXPECT_EQ(report.files.written, Lines{"Tables/league_standard.txt"});
      EXPECT_EQ(report.files.failed,
                (std::vector<FileFailure>{{"Tables/league_standard.csv", "No space left on device"}}));
      // The checks below are for runs that stopped, which have a failure to describe.
      continue;
    }
    ASSERT_TRUE(report.failure.has_value());
    EXPECT_EQ(report.failure->location, c.location);
    // Guards the access to the last two lines, which hold the place of the error and then its
    // cause.
    ASSERT_GE(pane.lines.size(), 2u);
    EXPECT_EQ(pane.lines[pane.lines.size() - 2], "Probable location of the error: " + report.failure->location);
    EXPECT_EQ(pane.lines.back(), report.failure->cause);
    EXPECT_EQ(report.tables, 0u);
    EXPECT_TRUE(report.files.written.empty());
  }
}

// Switching off all tables is not an error: the run still counts as made. The cross-table needs no
// line here, as it is off by default.
TEST(CreateTables, TablesSwitchedOffPrintNothingAfterTheRun) {
  Settings settings;
  settings.league = "worked_example";
  settings.league_file = testing::WorkedExampleFile().string();
  settings.show_essential_table = 0;
  settings.show_standard_table = 0;
  settings.show_full_table = 0;
  settings.show_tie_explanation = 0;
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  testing::RecordingFiles files;
  EXPECT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files).made);
  EXPECT_TRUE(pane.lines.empty());
  EXPECT_TRUE(files.events.empty());
  EXPECT_EQ(widths.name, 11);  // the widths are fixed all the same
}

// The count the window reports is the count of tables a run prints, for
// every choice of the four, flags stored as 2 included (they do not count).
TEST(CreateTables, EnabledTableCountIsWhatARunPrints) {
  // Four flags give 2^4 = 16 choices, one for each value of the counter.
  for (int choice = 0; choice < 16; ++choice) {
    Settings settings;
    settings.league = "worked_example";
    settings.league_file = testing::WorkedExampleFile().string();
    std::int64_t* flags[] = {&settings.show_essential_table, &settings.show_standard_table, &settings.show_full_table,
                             &settings.show_cross_table};
    // Bit i of the choice decides flag i. Choice 5 is binary 0101, so the essential and full
    // tables get 1, and the standard table and the cross-table get 2.
    for (int i = 0; i < 4; ++i) *flags[i] = (choice >> i & 1) != 0 ? 1 : 2;
    SCOPED_TRACE(choice);
    RunTables tables;
    ColumnWidths widths;
    RecordingPane pane;
    testing::RecordingFiles files;
    ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files).made);
    // Each table in the pane stands under a line with the league name, so counting those lines
    // counts the tables. The explanation has such a line too and stays at its default here: choice
    // 15 prints the five tables of the worked example, and the count must include it.
    const auto printed = static_cast<std::size_t>(std::count(pane.lines.begin(), pane.lines.end(), settings.league));
    EXPECT_EQ(EnabledTableCount(settings), printed);
  }
}

TEST(EnsureOutputFolder, CreatesTheFolderWithItsParents) {
  testing::ScratchDir dir;
  Settings settings;
  settings.output_folder = (dir.path() / "work" / "Tables").string() + "/";
  std::string error;
  ASSERT_TRUE(EnsureOutputFolder(settings, error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "work" / "Tables"));
  // A second call finds the folder in place and must succeed as well, since a folder is usually
  // there from an earlier run.
  EXPECT_TRUE(EnsureOutputFolder(settings, error)) << error;
}

// Success does not promise a folder: a plain file under that name also gives true and keeps its
// content. A later attempt to write into it has to report the problem.
TEST(EnsureOutputFolder, LeavesWhateverStandsUnderTheName) {
  testing::ScratchDir dir;
  const std::string file = dir.Write("Tables", "not a folder");
  Settings settings;
  settings.output_folder = file + "/";
  std::string error;
  EXPECT_TRUE(EnsureOutputFolder(settings, error));
  EXPECT_EQ(testing::ReadFileBytes(file), "not a folder");
}

TEST(EnsureOutputFolder, SaysWhyItCouldNot) {
  testing::ScratchDir dir;
  const std::string file = dir.Write("plain", "a file");
  Settings settings;
  // A plain file stands where a parent folder is needed, so the folder cannot be created and the
  // system's reason must appear in the message.
  settings.output_folder = file + "/Tables/";
  std::string error;
  EXPECT_FALSE(EnsureOutputFolder(settings, error));
  EXPECT_EQ(error, "Could not create the folder " + settings.output_folder + ": Not a directory.");
}

}  // namespace
}  // namespace rankora
