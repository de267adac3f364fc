#include "input/league_file.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace rankora {
namespace {

using testing::TestDataDir;

struct Case {
  const char* fixture;
  std::vector<std::int32_t> rounds;
  std::vector<std::string> round_days;
  std::vector<std::string> days;
};

// A round's day is the last of every match up to it, so the postponed
// match of round 3 (played before its round's other match) leaves round 3
// at its own last day; a match without a result still names its day. A
// file with dates but no rounds numbers them by each team's games.
TEST(LeagueFile, SeasonPointsAreTheRoundsAndDaysTheRunCounts) {
  const Case cases[] = {
      {"rounds_with_a_postponed_match",
       {1, 2, 3},
       {"2026-08-08", "2026-08-16", "2026-09-12"},
       {"2026-08-08", "2026-08-15", "2026-08-16", "2026-08-22", "2026-09-12"}},
      {"dates_without_rounds", {1, 2}, {"2026-08-08", "2026-08-15"}, {"2026-08-08", "2026-08-15"}},
      {"rounds_without_dates", {1, 2}, {}, {}},
      {"list_without_rounds_or_dates", {}, {}, {}},
      {"headings_and_ranks", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    Settings settings;
    settings.league_file = (TestDataDir() / (std::string(c.fixture) + ".csv")).string();
    // The point chosen now must not narrow the points offered.
    RunRequest request;
    request.until_round = 1;
    const SeasonPoints points = LeagueFileSeasonPoints(settings, request, ReadLeagueFile(settings));
    EXPECT_EQ(points.rounds, c.rounds);
    EXPECT_EQ(points.round_days, c.round_days);
    EXPECT_EQ(points.days, c.days);
    EXPECT_EQ(points.empty(), c.rounds.empty() && c.days.empty());
  }
}

// Everything asked of a file comes from the one load: a stage chosen
// narrows the points offered to its own matches, and the stages of a
// cross-table are none.
TEST(LeagueFile, StagesAndTheirPointsFromOneLoad) {
  Settings settings;
  const LeagueFile list = LeagueFileOfBytes(settings,
                                            "Stage;Round;home;away;hg;ag\n"
                                            "League;1;Alpha;Bravo;1;0\n"
                                            "League;2;Bravo;Alpha;2;2\n"
                                            "Cup;7;Alpha;Bravo;0;1\n");
  EXPECT_EQ(LeagueFileStages(list), (std::vector<std::string>{"League", "Cup"}));
  RunRequest cup;
  cup.stage = "Cup";
  EXPECT_EQ(LeagueFileSeasonPoints(settings, cup, list).rounds, (std::vector<std::int32_t>{7}));
  cup.stage = "Friendlies";
  EXPECT_TRUE(LeagueFileSeasonPoints(settings, cup, list).empty());
  const LeagueFile cross_table = LeagueFileOfBytes(settings, "Alpha;;1-0\nBravo;0-0;\n");
  EXPECT_FALSE(cross_table.IsList());
  EXPECT_TRUE(LeagueFileStages(cross_table).empty());
}

}  // namespace
}  // namespace rankora
