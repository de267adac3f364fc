/*
 * Checks the conversion of a list of matches into a cross-table file, which takes two steps.
 * ReadListToConvert reads the league file, prints its account or its error to the pane, and
 * returns a value when the file holds a sound list. WriteCrossTable then writes the lines of that
 * value through an OutputFiles object and passes on the cause of a failure.
 */
#include "run/cross_table_conversion.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/recording_files.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using Lines = std::vector<std::string>;
using testing::ScratchDir;

// Each real season's list, saved as a cross-table on disk, is its
// cross-table file to the byte.
TEST(CrossTableConversion, SeasonListsBecomeTheirCrossTableFiles) {
  const std::vector<std::filesystem::path> seasons = testing::SeasonFolders();
  if (seasons.empty()) GTEST_SKIP() << "no seasons folder";
  for (const std::filesystem::path& folder : seasons) {
    SCOPED_TRACE(folder.filename().string());
    Settings settings;
    settings.league_file = (folder / "results.txt").string();
    RecordingPane pane;
    const std::optional<ListCrossTable> list = ReadListToConvert(settings, RunRequest(), pane);
    ASSERT_TRUE(list.has_value()) << ::testing::PrintToString(pane.lines);
    ScratchDir out;
    // Real files are used here, because the comparison is of the bytes on disk, line ends
    // included.
    DiskOutputFiles files;
    std::string error;
    ASSERT_TRUE(WriteCrossTable(*list, (out.path() / "league.csv").string(), files, error)) << error;
    EXPECT_EQ(testing::ReadFileBytes(out.path() / "league.csv"), testing::ReadFileBytes(folder / "league.csv"));
  }
}

TEST(CrossTableConversion, PrintsTheAccountOfTheListAndWritesUtf8Lines) {
  ScratchDir dir;
  Settings settings;
  settings.input_encoding = "windows-1250";
  // The bytes A3, F3 and 9F are Ł, ó and ź in windows-1250. The literal is split before the d,
  // which would otherwise be read as another hex digit of the escape.
  settings.league_file = dir.Write("fixtures.csv",
                                   "home;away;hg;ag\n\xA3\xF3"
                                   "d\x9F;Alpha;1;0\n");
  RecordingPane pane;
  const std::optional<ListCrossTable> list = ReadListToConvert(settings, RunRequest(), pane);
  ASSERT_TRUE(list.has_value());
  EXPECT_EQ(pane.lines, (Lines{"", "Read as a list of 1 match between 2 teams.",
                               "Team numbers for \"Teams moved to the bottom of the table\":", "1 Alpha",
                               "2 \xC5\x81\xC3\xB3"
                               "d\xC5\xBA"}));
  testing::RecordingFiles files;
  std::string error;
  ASSERT_TRUE(WriteCrossTable(*list, "out.csv", files, error));
  // The output is UTF-8 even though the list was read as windows-1250.
  EXPECT_EQ(files.files["out.csv"].encoding, "utf-8");
  EXPECT_TRUE(files.files["out.csv"].closed);
  // Rows are hosts and columns are guests, in the same order. The one match, at home to Alpha,
  // fills the first column of the second row; the return match was not played, so Alpha's row
  // stays empty.
  EXPECT_EQ(files.Lines("out.csv"), (Lines{"Alpha;;",
                                           "\xC5\x81\xC3\xB3"
                                           "d\xC5\xBA;1-0;"}));
}

// A cross-table gets a single explaining line, a faulty list gets the full reading error with its
// cell, and a missing file prints nothing. None of them returns a value.
TEST(CrossTableConversion, OnlyAListIsConverted) {
  ScratchDir dir;
  struct Case {
    const char* name;
    const char* file;
    Lines pane;
  } cases[] = {
      {"a cross-table",
       "Alpha;;1-0\nBravo;0-1;\n",
       {"", "The file is read as a cross-table, so there is no list of matches to save as one."}},
      {"a list with a fault",
       "home;away;hg;ag\nAlpha;Alpha;1;0\n",
       {"", "fixtures.csv", "Error reading the file.",
        "Check that all the data in the file is correct and that there are no unnecessary fields besides the table.",
        "Probable location of the error: cell B2",
        "Line 2 holds \"Alpha\" as both host and guest (columns 1 and 2), but a team cannot play itself."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    settings.league = "fixtures";
    settings.league_file = dir.Write("fixtures.csv", c.file);
    RecordingPane pane;
    EXPECT_FALSE(ReadListToConvert(settings, RunRequest(), pane).has_value());
    EXPECT_EQ(pane.lines, c.pane);
  }
  Settings missing;
  missing.league_file = (dir.path() / "absent.csv").string();
  RecordingPane pane;
  EXPECT_FALSE(ReadListToConvert(missing, RunRequest(), pane).has_value());
  EXPECT_TRUE(pane.lines.empty());
}

TEST(CrossTableConversion, WriteFailureSaysWhy) {
  ListCrossTable list;
  list.teams = {"Alpha", "Bravo"};
  list.matches = 1;
  list.lines = {"Alpha;;1-0", "Bravo;;"};
  testing::RecordingFiles files;
  files.refuse_create.insert("locked.csv");
  // The list has two lines, so the first is accepted and the second fails.
  files.fail_from_line["full.csv"] = 2;
  std::string error;
  EXPECT_FALSE(WriteCrossTable(list, "locked.csv", files, error));
  EXPECT_EQ(error, "Permission denied");
  // Emptied so that the next message cannot be the one left from the refused file.
  error.clear();
  EXPECT_FALSE(WriteCrossTable(list, "full.csv", files, error));
  EXPECT_EQ(error, "No space left on device");
  // The file must be closed even after a failed write.
  EXPECT_TRUE(files.files["full.csv"].closed);
}

}  // namespace
}  // namespace rankora
