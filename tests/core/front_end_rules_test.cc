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
  settings.zapis_wyniku_do_pliku_csv = 2;
  settings.kryterium_bramek_zdobytych_w_minitabelce[1] = -4;
  settings.takie_samo_kodowanie_wynikowe = 7;
  settings.kodowanie_znakow = "windows-1250";
  settings.system_polski = 2;  // a radio, not a check box
  settings.limit_remisow = 12;

  CountTickedFlagsAsOn(settings, image);

  EXPECT_EQ(settings.zapis_wyniku_do_pliku_csv, 1);
  EXPECT_EQ(settings.kryterium_bramek_zdobytych_w_minitabelce[1], 1);
  EXPECT_EQ(settings.kryterium_bramek_zdobytych_w_minitabelce[0], 0);
  EXPECT_EQ(settings.takie_samo_kodowanie_wynikowe, 1);
  EXPECT_EQ(settings.kodowanie_znakow_wynikowe, "windows-1250");
  EXPECT_EQ(settings.system_polski, 2);
  EXPECT_EQ(settings.limit_remisow, 12);
  ASSERT_FALSE(image.sections.empty());
  EXPECT_EQ(image.sections[0].entries[0].second, "1");
}

}  // namespace
}  // namespace rankora
