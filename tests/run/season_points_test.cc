#include "run/season_points.h"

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
TEST(SeasonPoints, RoundsAndDaysAsTheRunCountsThem) {
  const Case cases[] = {
      {"rounds_with_a_postponed_match",
       {1, 2, 3},
       {"2026-08-08", "2026-08-16", "2026-09-12"},
       {"2026-08-08", "2026-08-15", "2026-08-16", "2026-08-22", "2026-09-12"}},
      {"dates_without_rounds", {1, 2}, {"2026-08-08", "2026-08-15"}, {"2026-08-08", "2026-08-15"}},
      {"rounds_without_dates", {1, 2}, {}, {}},
      {"list_without_rounds_or_dates", {}, {}, {}},
      {"two_teams_level", {}, {}, {}},
      {"no_such_file", {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fixture);
    Settings settings;
    settings.league_file = (TestDataDir() / (std::string(c.fixture) + ".csv")).string();
    // The point chosen now must not narrow the points offered.
    settings.until_round = 1;
    const SeasonPoints points = LeagueFileSeasonPoints(settings);
    EXPECT_EQ(points.rounds, c.rounds);
    EXPECT_EQ(points.round_days, c.round_days);
    EXPECT_EQ(points.days, c.days);
    EXPECT_EQ(points.empty(), c.rounds.empty() && c.days.empty());
  }
}

}  // namespace
}  // namespace rankora
