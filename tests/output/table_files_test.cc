#include "output/table_files.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "output/essential_table.h"
#include "output/standard_tables.h"
#include "printing.h"
#include "support/league_builder.h"
#include "support/test_support.h"
#include "support/worked_example.h"

namespace rankora {
namespace {

using testing::PrintingSettings;
using Lines = std::vector<std::string>;

TEST(TableFiles, PathsNameFolderLeagueAndKind) {
  Settings settings;
  settings.league = "league2022";
  // The path is the folder, the league, an underscore with the kind, and the ending. The default
  // folder already brings its slash.
  EXPECT_EQ(OutputFilePath(settings, TableKind::kEssential, ".txt"), "Tables/league2022_essential.txt");
  EXPECT_EQ(OutputFilePath(settings, TableKind::kStandard, ".csv"), "Tables/league2022_standard.csv");
  EXPECT_EQ(OutputFilePath(settings, TableKind::kFull, ".txt"), "Tables/league2022_full.txt");
  EXPECT_EQ(OutputFilePath(settings, TableKind::kCross, ".csv"), "Tables/league2022_cross.csv");
}

// A group's name stands in file names; what a file system refuses there
// must not reach it, nor end a name in a dot or blank Windows drops.
TEST(TableFiles, FileNamePartKeepsOnlyWhatAFileNameHolds) {
  // Each refused character is replaced by one underscore, not dropped. Blanks count as refused at
  // either end only, so "Group A" is unchanged while " Group:1? " becomes "_Group_1__". Letters
  // outside ASCII are kept, and an empty name becomes "_" so that the part is never empty.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"Group A", "Group A"},
      {"Grupa Ł", "Grupa Ł"},
      {"A/B", "A_B"},
      {"..", "__"},
      {" Group:1? ", "_Group_1__"},
      {"a\\b*c\"d<e>f|g", "a_b_c_d_e_f_g"},
      {"tab\there", "tab_here"},
      {"", "_"},
  };
  for (const auto& [text, part] : cases) {
    SCOPED_TRACE(text);
    EXPECT_EQ(FileNamePart(text), part);
  }
}

TEST(TableFiles, StandingsTablesOpenTxtFirstAndSendEachLinePaneTxtCsv) {
  // The pane and the files write to the same journal; with separate records the order between them
  // could not be checked.
  testing::Journal journal;
  testing::JournalPane pane(journal);
  testing::RecordingFiles files(&journal);
  const Settings settings = PrintingSettings();
  LeagueState state = testing::NewLeague({"Solo"});
  ColumnWidths widths;
  MeasureColumnWidths(settings, state, widths);
  NoTableSink no_tables;
  PrintStandardTable(settings, state, widths, pane, files, no_tables);
  const std::string heading = std::string(8, ' ') + "G P GF:GA W—D—L";
  // Both files are created before the first line goes out, and every line then visits the pane,
  // the .txt and the .csv in turn. The pane and .txt text is the same, while the .csv has its own
  // heading and fields.
  const Lines expected = {
      "create Tables/league_standard.txt",
      "create Tables/league_standard.csv",
      "pane: " + heading,
      "write Tables/league_standard.txt: " + heading,
      "write Tables/league_standard.csv: position;team;games;points;goals for;goals against;wins;draws;losses",
      "pane:  1 Solo 0 0  0: 0 0—0—0",
      "write Tables/league_standard.txt:  1 Solo 0 0  0: 0 0—0—0",
      "write Tables/league_standard.csv: 1;Solo;0;0;0;0;0;0;0",
      "close Tables/league_standard.txt",
      "close Tables/league_standard.csv",
  };
  EXPECT_EQ(journal.events, expected);
  EXPECT_EQ(files.files["Tables/league_standard.txt"].encoding, "utf-8");
}

TEST(TableFiles, SwitchesChooseTheFiles) {
  struct Case {
    std::int64_t txt, csv;
    Lines events;
  } cases[] = {
      {0, 0, {}},
      {1, 0, {"create Tables/league_full.txt", "close Tables/league_full.txt"}},
      {0, 1, {"create Tables/league_full.csv", "close Tables/league_full.csv"}},
      {2, 1, {"create Tables/league_full.csv", "close Tables/league_full.csv"}},  // only 1 counts as on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.txt) + " " + std::to_string(c.csv));
    Settings settings = PrintingSettings();
    settings.write_txt_files = c.txt;
    settings.write_csv_files = c.csv;
    const auto printed = testing::PrintTable(&PrintFullTable, settings, testing::WorkedExampleLeague(), "full");
    EXPECT_EQ(printed.file_events, c.events);
    // Two headings and four teams: the pane gets the full table whichever files are switched off.
    EXPECT_EQ(printed.pane.size(), 6u);
  }
}

TEST(TableFiles, FileThatCannotBeCreatedIsReportedOnceAndSparesTheOthers) {
  RecordingPane pane;
  testing::RecordingFiles files;
  // This file fails when it is created, before any line is written.
  files.refuse_create.insert("Tables/league_essential.txt");
  const Settings settings = PrintingSettings();
  const LeagueState state = testing::WorkedExampleLeague();
  ColumnWidths widths;
  MeasureColumnWidths(settings, state, widths);
  NoTableSink no_tables;
  PrintEssentialTable(settings, state, widths, pane, files, no_tables);
  // The heading, four teams and one report. The report follows the last row, so it does not break
  // up the table.
  ASSERT_EQ(pane.lines.size(), 6u);
  EXPECT_EQ(pane.lines[4], " 4 Delta       5  3 -15  3 1  0");
  EXPECT_EQ(pane.lines[5], "Could not write Tables/league_essential.txt: Permission denied.");
  EXPECT_EQ(files.Lines("Tables/league_essential.csv").size(), 5u);
}

TEST(TableFiles, WriteFailureIsReportedOnceAndSparesTheOthers) {
  RecordingPane pane;
  testing::RecordingFiles files;
  // The first line succeeds and the second fails, so the file is already open when the trouble
  // starts.
  files.fail_from_line["Tables/league_standard.csv"] = 2;
  const Settings settings = PrintingSettings();
  const LeagueState state = testing::WorkedExampleLeague();
  ColumnWidths widths;
  MeasureColumnWidths(settings, state, widths);
  NoTableSink no_tables;
  PrintStandardTable(settings, state, widths, pane, files, no_tables);
  ASSERT_EQ(pane.lines.size(), 6u);
  // One report, although three more lines were still to come after the one that failed.
  EXPECT_EQ(pane.lines[5], "Could not write Tables/league_standard.csv: No space left on device.");
  EXPECT_EQ(files.Lines("Tables/league_standard.txt").size(), 5u);
  // The heading written before the failure stays in the file.
  EXPECT_EQ(files.Lines("Tables/league_standard.csv").size(), 1u);
  // A file that failed halfway still has to be closed.
  EXPECT_TRUE(files.files["Tables/league_standard.csv"].closed);
}

// Through the real disk: an encoding without the em dash writes a hyphen in
// its place and "?" for a letter it lacks, which the run's note names, while
// the pane keeps the text; a folder standing where a file should go costs
// that file alone.
TEST(TableFiles, OnDiskUnencodableCharactersAndAnUnwritableFile) {
  testing::ScratchDir dir;
  Settings settings = PrintingSettings();
  // The file name is appended directly to this setting, so the slash at the end is needed.
  settings.output_folder = (dir.path() / "Tables").string() + "/";
  settings.output_encoding = "iso-8859-1";
  // A folder with the name of the .csv file makes opening that file fail on a real disk without
  // changing any permissions.
  std::filesystem::create_directories(dir.path() / "Tables" / "league_standard.csv");
  // ISO-8859-1 has no Ż but does have Å, as the single byte C5, so the two names show a replaced
  // letter and a converted one.
  LeagueState state = testing::NewLeague({"Żabki", "Åre"});
  ColumnWidths widths;
  MeasureColumnWidths(settings, state, widths);
  RecordingPane pane;
  DiskOutputFiles files;
  NoTableSink no_tables;
  PrintStandardTable(settings, state, widths, pane, files, no_tables);

  const Lines pane_expected = {
      "         G P GF:GA W—D—L",
      " 1 Żabki 0 0  0: 0 0—0—0",
      " 2 Åre   0 0  0: 0 0—0—0",
      "Could not write " + settings.output_folder + "league_standard.csv: Is a directory.",
  };
  EXPECT_EQ(pane.lines, pane_expected);
  EXPECT_EQ(testing::ReadFileBytes(dir.path() / "Tables" / "league_standard.txt"),
            "         G P GF:GA W-D-L\n"
            " 1 ?abki 0 0  0: 0 0-0-0\n"
            " 2 \xC5re   0 0  0: 0 0-0-0\n");
  // These are the UTF-8 bytes of Ż. The em dash in the heading comes earlier but is not reported,
  // because it has a hyphen to stand in for it.
  EXPECT_EQ(files.FirstUnwritable().character, "\xC5\xBB");
}

}  // namespace
}  // namespace rankora
