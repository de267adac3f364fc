#include "input/cross_table_text.h"

#include <gtest/gtest.h>

#include <string>

#include "input/cross_table_reader.h"
#include "support/test_support.h"

namespace rankora {
namespace {

Settings FromData(const std::string& fixture) {
  Settings settings;
  settings.league_file = (testing::TestDataDir() / fixture).string();
  return settings;
}

std::string CauseOf(void (*read)(const Settings&), const Settings& settings) {
  try {
    read(settings);
  } catch (const ReadError& error) {
    return error.cell_name() + ": " + error.cause();
  }
  return "no failure";
}

// The text of a league file is decoded without the cell separator, which a
// list of matches does not use; the cross-table is then read from that text
// as from its file, faults and all.
TEST(CrossTableText, DecodedTextReadsAsItsFile) {
  Settings settings = FromData("headings_and_ranks.csv");
  settings.skip_first_row = 1;
  settings.skip_first_column = 1;
  LeagueState from_file;
  ReadCrossTable(settings, from_file);
  LeagueState from_text;
  ReadCrossTableText(settings, LoadLeagueText(settings).text(), from_text);
  EXPECT_EQ(from_text.names, from_file.names);
  EXPECT_EQ(from_text.points, from_file.points);
  EXPECT_EQ(from_text.goals_for, from_file.goals_for);

  Settings bad = FromData("bad_result_with_headings_and_ranks.csv");
  bad.skip_first_row = 1;
  bad.skip_first_column = 1;
  const auto from_bad_file = [](const Settings& s) {
    LeagueState state;
    ReadCrossTable(s, state);
  };
  const auto from_bad_text = [](const Settings& s) {
    LeagueState state;
    ReadCrossTableText(s, LoadLeagueText(s).text(), state);
  };
  EXPECT_EQ(CauseOf(from_bad_text, bad), CauseOf(from_bad_file, bad));
  bad.data_separator = "";
  EXPECT_NO_THROW(LoadLeagueText(bad));
  EXPECT_EQ(CauseOf(from_bad_text, bad), "A1: The cell separator must be exactly one character, but it is empty.");
  EXPECT_EQ(CauseOf(from_bad_file, bad), CauseOf(from_bad_text, bad));
}

}  // namespace
}  // namespace rankora
