/*
 * Runs the complete table calculation on folders of real seasons and compares the resulting team
 * names, first to last, with the rows of expected.csv. One test takes its settings from the season
 * folder, the other from a named rule preset plus the folder's league.csv. Both then call
 * RunTable, which fills the league state, and translate the team indices in its order into names.
 * Without season folders both tests are skipped.
 */
#include <filesystem>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/rule_presets.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "run/table_run.h"
#include "support/seasons.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using testing::ReadFileBytes;
using testing::SeasonsDir;

// The team names of expected.csv in the order of its rows.
std::vector<std::string> ExpectedOrder(const std::filesystem::path& file) {
  std::istringstream lines(ReadFileBytes(file));
  std::string line;
  std::getline(lines, line);  // heading
  std::vector<std::string> names;
  while (std::getline(lines, line)) {
    // Reading by line leaves the carriage return of a CRLF ending in place. It has to go before
    // the test for an empty line, or a blank row would count as a team.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
    // The name is the second field: in "1;Team A;80" the separators are at 1 and 8, so six
    // characters are taken from index 2. Quotes have no special meaning here, so a name must not
    // contain a semicolon.
    const std::size_t first = line.find(';');
    const std::size_t second = line.find(';', first + 1);
    names.push_back(line.substr(first + 1, second - first - 1));
  }
  return names;
}

TEST(Seasons, OrderMatchesTheOfficialStandings) {
  const std::vector<std::filesystem::path> seasons = testing::SeasonFolders();
  if (seasons.empty()) GTEST_SKIP() << "no seasons folder";
  for (const std::filesystem::path& folder : seasons) {
    SCOPED_TRACE(folder.filename().string());
    Settings settings;
    ASSERT_TRUE(testing::SeasonSettings(folder, settings));
    LeagueState state;
    RecordingPane pane;
    // A failed run ends the whole test and prints the recorded pane lines, while a wrong order
    // further down is reported and the next season still runs.
    ASSERT_TRUE(RunTable(settings, state, pane)) << ::testing::PrintToString(pane.lines);
    std::vector<std::string> order;
    for (const int team : state.order) order.push_back(state.names[static_cast<std::size_t>(team)]);
    EXPECT_EQ(order, ExpectedOrder(folder / "expected.csv"));
  }
}

// Each real season under the preset of its competition and season gives the
// official order, as it does under the switches of its args.txt.
TEST(Seasons, OrderMatchesTheOfficialStandingsUnderTheirPreset) {
  const std::map<std::string, std::string> presets = {
      {"england-premierleague-2011-12", "premier-league"},
      {"germany-bundesliga-2015-16", "bundesliga"},
      {"italy-seriea-2017-18", "serie-a"},
      {"portugal-primeiraliga-2018-19", "primeira-liga-2018"},
      {"portugal-primeiraliga-2021-22", "primeira-liga"},
      {"spain-laliga-2014-15", "la-liga"},
      {"spain-laliga-2017-18", "la-liga"},
      {"spain-laliga-2019-20", "la-liga"},
      {"turkey-superlig-2020-21", "super-lig"},
  };
  const std::vector<std::filesystem::path> seasons = testing::SeasonFolders();
  if (seasons.empty()) GTEST_SKIP() << "no seasons folder";
  for (const std::filesystem::path& folder : seasons) {
    SCOPED_TRACE(folder.filename().string());
    const auto preset_name = presets.find(folder.filename().string());
    // A new season folder needs an entry in the map above, otherwise the test fails here instead
    // of passing over it.
    ASSERT_NE(preset_name, presets.end()) << "a season without its preset";
    const RulePreset* preset = FindRulePreset(preset_name->second);
    ASSERT_NE(preset, nullptr);
    Settings settings;
    SettingsImage image;
    ApplyRulePreset(settings, image, *preset);
    // Set after the preset is applied, so the folder's name and file stand whatever the preset
    // wrote.
    settings.league = folder.filename().string();
    settings.league_file = (folder / "league.csv").string();
    LeagueState state;
    RecordingPane pane;
    ASSERT_TRUE(RunTable(settings, state, pane)) << ::testing::PrintToString(pane.lines);
    std::vector<std::string> order;
    for (const int team : state.order) order.push_back(state.names[static_cast<std::size_t>(team)]);
    EXPECT_EQ(order, ExpectedOrder(folder / "expected.csv"));
  }
}

}  // namespace
}  // namespace rankora
