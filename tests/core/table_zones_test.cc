/*
 * Pins the text form of table zones, such as 1-4:A,5:B, and follows it through parsing, settings,
 * saved files and presets. ParseTableZones yields a list sorted by place or a reason for refusing,
 * TableZonesText writes the list back in its shortest form, and ZoneOfEachPlace and ZonesWithin
 * lay it over a table of a given size. The settings tests pass a Settings and its SettingsImage
 * together through LoadSettingsText, ChangeSetting and ApplyRulePreset, since the first is what
 * the program reads and the second is what SettingsText saves. The final test covers the order in
 * which a league's title is chosen.
 */
#include "core/table_zones.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rule_presets.h"
#include "core/settings_file.h"

namespace rankora {
namespace {

// Blanks around places, dashes and labels are dropped while those inside a label stay, and a range
// of one place is written as a single number: 3-3 comes back as 3.
TEST(TableZones, ReadsListsInAnyOrderAndWritesThemSorted) {
  struct Case {
    const char* text;
    TableZones zones;
    const char* stored;
  } cases[] = {
      {"1-4:Champions League,5:Europa League,18-20:Relegation",
       {{1, 4, "Champions League"}, {5, 5, "Europa League"}, {18, 20, "Relegation"}},
       "1-4:Champions League,5:Europa League,18-20:Relegation"},
      {" 18 - 20 : Relegation ,1:Champions ",
       {{1, 1, "Champions"}, {18, 20, "Relegation"}},
       "1:Champions,18-20:Relegation"},
      // Only the first colon ends the places; the label may hold others.
      {"3-3:Play-off: semi-final", {{3, 3, "Play-off: semi-final"}}, "3:Play-off: semi-final"},
      {"4-5:B,1-3:A", {{1, 3, "A"}, {4, 5, "B"}}, "1-3:A,4-5:B"},
      {"", {}, ""},
      {"   ", {}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    // The list starts with a stale zone to show that parsing replaces the contents and does not
    // append. Blank text is a success too and has to leave the list empty.
    TableZones zones = {{9, 9, "left as it was"}};
    std::string reason;
    ASSERT_TRUE(ParseTableZones(c.text, zones, reason)) << reason;
    EXPECT_EQ(zones, c.zones);
    EXPECT_EQ(TableZonesText(zones), c.stored);
  }
}

// The reason quotes the offending item with its outer blanks removed, so "1-4:  " is reported as
// "1-4:". Numbers above 1000000, even those too long for an integer, get the same message as text
// that is no number.
TEST(TableZones, RefusesMalformedListsSayingWhichItemAndWhy) {
  struct Case {
    const char* text;
    // For an overlap the reason names the lower zone first, whatever the order typed, and the
    // place where the later one starts: in 10-12:C,1-4:A,3:B the clash is between 1-4:A and 3:B at
    // place 3.
    const char* reason;
  } cases[] = {
      {"1-4", "\"1-4\" has no label: write it as FROM-TO:LABEL, e.g. 1-4:Champions League"},
      {"1-4:  ", "\"1-4:\" has an empty label"},
      {"5-3:Relegation", "\"5-3:Relegation\" starts at place 5, after its end at place 3"},
      {"0-3:A", "\"0-3:A\" does not start with a place or two places such as 1-4 (places from 1 to 1000000)"},
      {"a-3:A", "\"a-3:A\" does not start with a place or two places such as 1-4 (places from 1 to 1000000)"},
      {"-3:A", "\"-3:A\" does not start with a place or two places such as 1-4 (places from 1 to 1000000)"},
      {"+1-3:A", "\"+1-3:A\" does not start with a place or two places such as 1-4 (places from 1 to 1000000)"},
      {"1-2-3:A", "\"1-2-3:A\" does not start with a place or two places such as 1-4 (places from 1 to 1000000)"},
      {"1.5:A", "\"1.5:A\" does not start with a place or two places such as 1-4 (places from 1 to 1000000)"},
      {"1-1000001:A",
       "\"1-1000001:A\" does not start with a place or two places such as 1-4 (places from 1 to 1000000)"},
      {"1-99999999999999999999:A",
       "\"1-99999999999999999999:A\" does not start with a place or two places such as 1-4 (places from 1 to "
       "1000000)"},
      {":A", "\":A\" does not start with a place or two places such as 1-4 (places from 1 to 1000000)"},
      {"1-4:A,,5:B", "an item between commas is empty"},
      {"1-4:A,", "an item between commas is empty"},
      {"1-4:A,4-6:B", "\"1-4:A\" and \"4-6:B\" both hold place 4"},
      {"10-12:C,1-4:A,3:B", "\"1-4:A\" and \"3:B\" both hold place 3"},
      {"2:A,2:B", "\"2:A\" and \"2:B\" both hold place 2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    TableZones zones = {{9, 9, "left as it was"}};
    std::string reason;
    EXPECT_FALSE(ParseTableZones(c.text, zones, reason));
    EXPECT_EQ(reason, c.reason);
    // A refused text leaves the caller's list as it was, so earlier zones survive a bad edit.
    EXPECT_EQ(zones, (TableZones{{9, 9, "left as it was"}}));
  }
}

// A zone beyond the last place marks nothing; one that runs past it is cut.
TEST(TableZones, PlacesOfATableFindTheirZones) {
  const TableZones zones = {{1, 2, "A"}, {4, 4, "B"}, {5, 8, "C"}, {30, 40, "D"}};
  // Each entry is an index into the list, or -1 for a place in no zone. Places 1 and 2 give 0,
  // place 3 gives -1, place 4 gives 1, and 5 and 6 give 2; the zone at 30-40 is never reached.
  EXPECT_EQ(ZoneOfEachPlace(zones, 6), (std::vector<int>{0, 0, -1, 1, 2, 2}));
  // For six places 5-8 is shortened to 5-6 and 30-40 is left out.
  EXPECT_EQ(ZonesWithin(zones, 6), (TableZones{{1, 2, "A"}, {4, 4, "B"}, {5, 6, "C"}}));
  // Cutting first and then looking up works because the zones that remain keep their positions
  // from the front of the list.
  EXPECT_EQ(ZoneOfEachPlace(ZonesWithin(zones, 3), 3), (std::vector<int>{0, 0, -1}));
  // A table of no places gives empty results from both functions and is no error.
  EXPECT_EQ(ZoneOfEachPlace(zones, 0), std::vector<int>());
  EXPECT_TRUE(ZonesWithin(zones, 0).empty());
}

TEST(TableZones, SettingsFileRefusesAnUnreadableListAndKeepsItsDefault) {
  Settings settings;
  SettingsImage image;
  SettingsLoadReport report =
      LoadSettingsText("[Tabele]\nstrefy_tabeli = 1-4:A,3-5:B\ntytul_ligi = Serie A 2017/18\n", settings, image);
  // One bad value does not stop the load: the zones are reported as unreadable, while the title on
  // the next line of the same text is still read.
  ASSERT_EQ(report.unreadable.size(), 1u);
  EXPECT_EQ(report.unreadable[0].key, "strefy_tabeli");
  EXPECT_EQ(report.unreadable[0].reason, "it is not a list of zones: \"1-4:A\" and \"3-5:B\" both hold place 3");
  EXPECT_EQ(settings.table_zones, "");
  EXPECT_EQ(settings.league_title, "Serie A 2017/18");

  // A change to an unreadable list changes nothing, in the settings or the file.
  ChangeSetting(settings, image, SettingId::kTableZones, "18-20:Relegation,1:Champions");
  ChangeSetting(settings, image, SettingId::kTableZones, "5-3:X");
  // The setting keeps the accepted text as typed, unsorted; the sorting happens when TableZonesOf
  // parses it.
  EXPECT_EQ(settings.table_zones, "18-20:Relegation,1:Champions");
  EXPECT_EQ(TableZonesOf(settings), (TableZones{{1, 1, "Champions"}, {18, 20, "Relegation"}}));

  // Title and zones, "%" and all, come back from the saved file as they went in.
  ChangeSetting(settings, image, SettingId::kLeagueTitle, "Liga 100% Łódź");
  ChangeSetting(settings, image, SettingId::kTableZones, "1:50% up,2-3:Spadek");
  Settings again;
  SettingsImage again_image;
  // The reload starts from the image's text and fresh objects, so a change that reached the
  // settings but not the image would be lost here.
  report = LoadSettingsText(SettingsText(image), again, again_image);
  EXPECT_TRUE(report.unreadable.empty());
  EXPECT_EQ(again.league_title, "Liga 100% Łódź");
  EXPECT_EQ(again.table_zones, "1:50% up,2-3:Spadek");
  // Saving what was just loaded gives the same bytes, so repeated loads and saves do not alter the
  // file.
  EXPECT_EQ(SettingsText(again_image), SettingsText(image));
}

// A preset's zones are a readable list, and kept as written.
TEST(TableZones, PresetsBringTheirZonesAndLeaveAUsersOwnWhenTheyHaveNone) {
  for (const RulePreset& preset : kRulePresets) {
    SCOPED_TRACE(preset.name);
    TableZones zones;
    std::string reason;
    EXPECT_TRUE(ParseTableZones(preset.zones, zones, reason)) << reason;
    // A preset's zones must already be sorted and in shortest form: a preset with 3-3:X would
    // parse, yet come back as 3:X and fail.
    EXPECT_EQ(TableZonesText(zones), preset.zones);
  }
  Settings settings;
  SettingsImage image;
  ChangeSetting(settings, image, SettingId::kTableZones, "1:Champions");
  // This preset has no zones of its own, so the user's text stays. The preset applied after it
  // does have zones, and they replace that text.
  ApplyRulePreset(settings, image, *FindRulePreset("super-lig"));
  EXPECT_EQ(settings.table_zones, "1:Champions");
  ApplyRulePreset(settings, image, *FindRulePreset("uefa-champions-league-2024"));
  EXPECT_EQ(TableZonesOf(settings),
            (TableZones{{1, 8, "Round of 16"}, {9, 24, "Knockout phase play-offs"}, {25, 36, "Eliminated"}}));
  // Zones are the user's to change: the rules stay the preset's.
  ChangeSetting(settings, image, SettingId::kTableZones, "1:Champions");
  // The zones now differ from the preset's, yet the preset is still recognised, because they play
  // no part in deciding which rules are in force.
  EXPECT_EQ(PresetInForce(settings), FindRulePreset("uefa-champions-league-2024"));
}

// The title is trimmed first, and one made of blanks counts as none. The competition's name is
// then used, and the league setting is the last resort.
TEST(LeagueTitle, TitleThenTheFilesNameForTheCompetitionThenTheFileName) {
  struct Case {
    const char* title;
    const char* competition;
    const char* expected;
  } cases[] = {
      {"Serie A 2017/18", "Serie A", "Serie A 2017/18"},
      {"  Liga  ", "", "Liga"},
      {"", "Harbour Cup 2026", "Harbour Cup 2026"},
      {"   ", "Harbour Cup 2026", "Harbour Cup 2026"},
      {"", "", "results"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    Settings settings;
    settings.league = "results";
    settings.league_title = c.title;
    EXPECT_EQ(LeagueTitle(settings, c.competition), c.expected);
  }
}

}  // namespace
}  // namespace rankora
