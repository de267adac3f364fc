#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/settings.h"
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
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (line.empty()) continue;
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
    ASSERT_TRUE(RunTable(settings, state, pane)) << ::testing::PrintToString(pane.lines);
    std::vector<std::string> order;
    for (const int team : state.order) order.push_back(state.names[static_cast<std::size_t>(team)]);
    EXPECT_EQ(order, ExpectedOrder(folder / "expected.csv"));
  }
}

}  // namespace
}  // namespace rankora
