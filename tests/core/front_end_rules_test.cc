#include "core/front_end_rules.h"

#include <gtest/gtest.h>

namespace rankora {
namespace {

TEST(FrontEndRules, LeagueNameIsTheFileNameWithoutCsv) {
  struct Case {
    const char* path;
    const char* name;
  } cases[] = {
      {"/home/sec/leagues/league2022.csv", "league2022"},
      {"league.csv.csv", "league"},
      {"my.csv.league.csv", "my.league"},
      {"/x/LEAGUE.CSV", "LEAGUE.CSV"},
      {"C:\\leagues\\cup.csv", "C:\\leagues\\cup"},
      {"", ""},
      {"dir/", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(LeagueNameFromPath(c.path), c.name);
  }
}

TEST(FrontEndRules, ExcludedTeams) {
  struct Case {
    const char* text;
    bool ok;
    std::vector<std::int64_t> teams;
  } cases[] = {
      {"5,18", true, {5, 18}},
      {" 5 , 18 ", true, {5, 18}},
      {"3,3", true, {3, 3}},
      {"-1", true, {-1}},
      {"5,,18", false, {}},
      {"5,18,", false, {}},
      {"5;18", false, {}},
      {"5,a", false, {}},
      {"", false, {}},
      {"   ", false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<std::int64_t> teams = {99};
    EXPECT_EQ(ParseExcludedTeams(c.text, teams), c.ok);
    EXPECT_EQ(teams, c.teams);
  }
}

}  // namespace
}  // namespace rankora
