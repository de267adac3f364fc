/*
 * Checks the rules that stand between what a user enters and the Settings the engine reads: league
 * names, separator marks, excluded teams, encoding names, and groups of flags of which one may be
 * on. The text rules are plain functions from input to result. The flag rules change a Settings
 * together with its SettingsImage, the stored sections and entries, and the Shown functions read a
 * Settings back to tell which choice it stands for.
 */
#include "core/front_end_rules.h"

#include <gtest/gtest.h>

namespace rankora {
namespace {

// Every ".csv" is removed, not just the last, so "my.csv.league.csv" becomes "my.league". The
// match is case-sensitive, which is why "LEAGUE.CSV" stays whole, and only a forward slash ends a
// folder, so a path with backslashes keeps them. An empty rest falls back to "league".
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
      // Nothing left of the name: tables named ".html" would be hidden files.
      {"", "league"},
      {"dir/", "league"},
      {"/x/.csv", "league"},
      {".csv.csv", "league"},
      {".txt", ".txt"},
      {".json", ".json"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(LeagueNameFromPath(c.path), c.name);
  }
}

// An empty string means that the marks do not contradict each other. An empty forfeit mark or
// result separator clashes with nothing, and a separator that merely contains the data separator
// is refused like an equal one.
TEST(FrontEndRules, MarksThatContradictEachOtherAreNamed) {
  struct Case {
    const char* result;
    const char* forfeit;
    const char* data;
    const char* why;
  } cases[] = {
      {"-", "*", ";", ""},
      {"-", "", ";", ""},
      {"", "", ";", ""},
      {"-", "-", ";", "the forfeit mark \"-\" is the same as the result separator \"-\""},
      {";", "*", ";", "the result separator \";\" is the same as the data separator \";\""},
      {" ; ", "*", ";", "the result separator \" ; \" holds the data separator \";\""},
      {"-", ",", ",", "the forfeit mark \",\" is the same as the data separator \",\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    Settings settings;
    settings.result_separator = c.result;
    settings.forfeit_mark = c.forfeit;
    settings.data_separator = c.data;
    EXPECT_EQ(ContradictingMarks(settings), c.why);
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
    // The list starts with a stray 99 to show that the call replaces its content. On failure it
    // ends up empty: "5,a" leaves neither the 99 nor the 5 read before the error. Repeated and
    // negative numbers are kept as they are.
    std::vector<std::int64_t> teams = {99};
    EXPECT_EQ(ParseExcludedTeams(c.text, teams), c.ok);
    EXPECT_EQ(teams, c.teams);
  }
}

TEST(FrontEndRules, CheckBoxFlagsOtherThanZeroCountAsTicked) {
  Settings settings;
  SettingsImage image;
  // The stored entry holds the same 2 as the setting below. Both must become 1, or the image would
  // still carry the old value.
  image.sections.push_back({"Tabele", {{"zapis_wyniku_do_pliku_csv", "2"}}});
  settings.write_csv_files = 2;
  settings.mini_by_goals_scored[1] = -4;
  // Once this flag counts as on, the output encoding has to follow the input encoding, so the call
  // also copies "windows-1250" across.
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

// Whatever a hand-edited file holds, choosing a system leaves exactly its
// own flag set, and the radio group then shows that system chosen.
TEST(FrontEndRules, ChoosingAPointSystemSetsItsPointsAndItsFlagAlone) {
  for (const PointSystemChoice& choice : kPointSystems) {
    SCOPED_TRACE(std::string(choice.name));
    Settings settings;
    SettingsImage image;
    // Two flags of the group are on before the choice, so the call has to clear the others as well
    // as set its own.
    settings.polish_system = 2;
    settings.soviet_system = 1;
    ChoosePointSystem(settings, image, choice.system);
    EXPECT_EQ(settings.points_for_win, choice.points_for_win);
    int flags_on = 0;
    // Walking the key table instead of naming the fields means that a radio flag added to this
    // section is checked too.
    for (const SettingKey& key : kSettingKeys) {
      if (key.kind == SettingKind::kRadioFlag && key.section == Setting(SettingId::kPolishSystem).section) {
        flags_on += static_cast<int>(*IntegerField(settings, key));
        EXPECT_EQ(*IntegerField(settings, key), choice.flag == key.id ? 1 : 0) << key.key;
      }
    }
    // A system without a flag of its own is told by its points alone, so for it the whole group
    // must be 0.
    EXPECT_EQ(flags_on, choice.flag ? 1 : 0);
    EXPECT_EQ(ShownPointSystem(settings), choice.system);
  }
}

// Any value but 0 counts as set, even -1. With several flags the later system in a fixed order
// wins: Polish over Greek, and Soviet over Polish. The points for a win matter only when no flag
// is set: 3 shows as k310, and 4 as k210.
TEST(FrontEndRules, ShownPointSystemIsTheLastNationalFlagSet) {
  struct Case {
    const char* name;
    std::int64_t win, polish, greek, soviet;
    PointSystem shown;
  } cases[] = {
      {"no flag, 3 a win", 3, 0, 0, 0, PointSystem::k310},    {"no flag, 4 a win", 4, 0, 0, 0, PointSystem::k210},
      {"greek and polish", 2, 1, 1, 0, PointSystem::kPolish}, {"a stored 2 counts", 3, 0, 2, 0, PointSystem::kGreek},
      {"soviet last", 3, 1, 0, -1, PointSystem::kSoviet},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    settings.points_for_win = c.win;
    settings.polish_system = c.polish;
    settings.greek_system = c.greek;
    settings.soviet_system = c.soviet;
    EXPECT_EQ(ShownPointSystem(settings), c.shown);
  }
}

TEST(FrontEndRules, BasicRulesExcludeEachOther) {
  Settings settings;
  SettingsImage image;
  // The 5 stands for a leftover from an edited file; choosing another rule must bring it to 0.
  settings.rank_by_points_ratio = 5;
  ChooseBasicRule(settings, image, BasicRule::kPointsPerGame);
  EXPECT_EQ(settings.rank_by_points, 0);
  EXPECT_EQ(settings.rank_by_points_per_game, 1);
  EXPECT_EQ(settings.rank_by_points_ratio, 0);
  EXPECT_EQ(ShownBasicRule(settings), BasicRule::kPointsPerGame);
  // With all three rules off there is no choice to show, so the result is empty and not a default.
  settings.rank_by_points_per_game = 0;
  EXPECT_EQ(ShownBasicRule(settings), std::nullopt);
}

// Blanks at either end are turned into dashes too, not trimmed, so " koi8 r " gives "-koi8-r-".
TEST(FrontEndRules, OtherEncodingNameTurnsBlanksIntoDashes) {
  EXPECT_EQ(OtherEncodingName("windows 1250"), "windows-1250");
  EXPECT_EQ(OtherEncodingName(" koi8 r "), "-koi8-r-");
  EXPECT_EQ(OtherEncodingName("utf-16le"), "utf-16le");
}

}  // namespace
}  // namespace rankora
