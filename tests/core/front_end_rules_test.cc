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

TEST(FrontEndRules, CheckBoxFlagsOtherThanZeroCountAsTicked) {
  Settings settings;
  SettingsImage image;
  image.sections.push_back({"Tabele", {{"zapis_wyniku_do_pliku_csv", "2"}}});
  settings.write_csv_files = 2;
  settings.mini_by_goals_scored[1] = -4;
  settings.same_encoding_for_output = 7;
  settings.input_encoding = "windows-1250";
  settings.polish_system = 2;  // a radio, not a check box
  settings.draw_limit = 12;

  CountTickedFlagsAsOn(settings, image);

  EXPECT_EQ(settings.write_csv_files, 1);
  EXPECT_EQ(settings.mini_by_goals_scored[1], 1);
  EXPECT_EQ(settings.mini_by_goals_scored[0], 0);
  EXPECT_EQ(settings.same_encoding_for_output, 1);
  EXPECT_EQ(settings.output_encoding, "windows-1250");
  EXPECT_EQ(settings.polish_system, 2);
  EXPECT_EQ(settings.draw_limit, 12);
  ASSERT_FALSE(image.sections.empty());
  EXPECT_EQ(image.sections[0].entries[0].second, "1");
}

}  // namespace
}  // namespace rankora
