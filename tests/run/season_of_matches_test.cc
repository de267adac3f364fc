// A season read as a cross-table and as a list of its matches, and seasons
// whose teams meet more than once at a ground.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/output_pane.h"
#include "core/name_collation.h"
#include "run/create_tables.h"
#include "run/table_run.h"
#include "support/recording_files.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using Lines = std::vector<std::string>;
using testing::RecordingFiles;
using testing::ScratchDir;

// host and guest are zero-based indices into Season::names. The forfeit flag is independent of the
// goals: a match may be a forfeit and have no result.
struct Match {
  int host = 0;
  int guest = 0;
  int host_goals = -1;  // -1: no result
  // Set together with host_goals; the writers below test only host_goals to see whether there is a
  // result.
  int guest_goals = -1;
  bool forfeit = false;
};

// A second match of the same pair at the same ground would overwrite the first in CrossTableFile
// but not in ListFile, and the two files would no longer describe one season.
struct Season {
  std::vector<std::string> names;
  std::vector<Match> matches;  // one per pair and ground at most
};

// Makes 2 to 12 teams. Apart from the fixed pairings, one match in eight is left out on average;
// about one in ten has no result and one in fifteen is a forfeit. The draws come from the caller's
// generator, so adding or moving one changes the season of every seed.
Season RandomSeason(std::mt19937_64& random) {
  Season season;
  const int n = 2 + static_cast<int>(random() % 11);
  for (int team = 0; team < n; ++team) season.names.push_back("Team " + std::to_string(team));
  for (int host = 0; host < n; ++host) {
    for (int guest = 0; guest < n; ++guest) {
      // Each team hosts the next one, so that every team is in the list.
      if (host == guest || (guest != (host + 1) % n && random() % 8 == 0)) continue;
      Match match{host, guest};
      if (random() % 10 != 0) {
        match.host_goals = static_cast<int>(random() % 4);
        match.guest_goals = static_cast<int>(random() % 4);
      }
      match.forfeit = random() % 15 == 0;
      season.matches.push_back(match);
    }
  }
  return season;
}

// Draws the rules that order the teams, and switches on all four tables that are compared
// afterwards. by_lots is held at 0 instead of being drawn.
Settings RandomSettings(std::mt19937_64& random) {
  Settings settings;
  // Each call advances the shared generator, so the order of the assignments below decides which
  // settings a seed gives.
  const auto flag = [&random] { return static_cast<std::int64_t>(random() % 2); };
  settings.points_for_win = 2 + static_cast<std::int64_t>(random() % 2);
  settings.polish_system = flag();
  settings.head_to_head = flag();
  settings.head_to_head_only_when_complete = flag();
  settings.repeat_head_to_head = flag();
  settings.by_goal_difference = flag();
  settings.by_wins = flag();
  settings.by_away_wins = flag();
  settings.show_essential_table = 1;
  settings.show_standard_table = 1;
  settings.show_full_table = 1;
  settings.show_cross_table = 1;
  settings.by_lots = 0;
  return settings;
}

// Gives "2-1", "2-1*" for a forfeit, "*" for a forfeit without a result, and an empty text for a
// match without either.
std::string Result(const Match& match) {
  std::string text = match.host_goals < 0 ? "" : std::to_string(match.host_goals) + "-" +
                                                     std::to_string(match.guest_goals);
  return match.forfeit ? text + "*" : text;
}

// Writes one row per host and no heading: the name, then one cell per guest. Two teams give "Team
// 0;;1-0" and "Team 1;2-2;", with the diagonal left empty. A pairing that was left out looks the
// same as one without a result.
std::string CrossTableFile(const Season& season) {
  const std::size_t n = season.names.size();
  std::vector<std::vector<std::string>> cells(n, std::vector<std::string>(n));
  for (const Match& match : season.matches) cells[At(match.host)][At(match.guest)] = Result(match);
  std::string text;
  for (std::size_t host = 0; host < n; ++host) {
    text += season.names[host];
    for (std::size_t guest = 0; guest < n; ++guest) text += ";" + cells[host][guest];
    text += "\n";
  }
  return text;
}

// The matches in a shuffled order, each with a date; a match without its
// result has empty goals cells.
std::string ListFile(const Season& season, std::mt19937_64& random) {
  // A copy, as the season itself must keep its order and is const.
  std::vector<Match> matches = season.matches;
  std::shuffle(matches.begin(), matches.end(), random);
  std::string text = "Date,HomeTeam,AwayTeam,FTHG,FTAG\n";
  for (const Match& match : matches) {
    // Days stop at 28 and months at 9, so every date exists and the fixed "0" before the month
    // always gives two digits.
    const int day = 1 + static_cast<int>(random() % 28);
    text += std::to_string(day) + "/0" + std::to_string(1 + random() % 9) + "/2026," +
            season.names[At(match.host)] + "," + season.names[At(match.guest)] + ",";
    // The row already ends in a comma here. A forfeit without a result adds "*,", any other match
    // without one adds ",", so both goals cells are always there.
    if (match.host_goals < 0) {
      text += std::string(match.forfeit ? "*" : "") + ",";
    } else {
      // The mark follows the host's goals: "2*,1" says the same as "2-1*" in the cross-table.
      text += std::to_string(match.host_goals) + (match.forfeit ? "*" : "") + "," + std::to_string(match.guest_goals);
    }
    text += "\n";
  }
  return text;
}

// Filled through a reference, because ASSERT_TRUE in MakeTables needs a function that returns
// void.
struct TablesRun {
  RecordingPane pane;
  RecordingFiles files;
};

// Settings come by value, as the file and the league name are replaced. A failed assertion ends
// only this function, not the test that called it.
void MakeTables(Settings settings, const std::string& path, TablesRun& run) {
  settings.league_file = path;
  settings.league = "league";
  RunTables tables;
  ColumnWidths widths;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, run.pane, run.files, "2026-12-16").made) << path;
}

TEST(SeasonOfMatches, ListAndCrossTableOfOneSeasonGiveTheSameTables) {
  for (std::uint64_t seed = 1; seed <= 150; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 random(seed);
    const Season season = RandomSeason(random);
    Settings settings = RandomSettings(random);
    // A team moved to the bottom keeps its name; the list numbers teams by name.
    const int moved = static_cast<int>(random() % season.names.size());
    // by_name lists the cross-table's indices in name order, so the place of a team in it is its
    // index in the list's run. If it were {0, 2, 1}, team 2 would have list_number 1 and be number
    // 2 in the settings, which count from 1.
    const std::vector<std::size_t> by_name = CollationOrder(season.names);
    const auto list_number = std::find(by_name.begin(), by_name.end(), At(moved)) - by_name.begin();
    ScratchDir dir;
    TablesRun cross;
    TablesRun list;
    // Copied before either number is set, so the two runs differ only in the number of the moved
    // team.
    Settings cross_settings = settings;
    cross_settings.moved_to_bottom = {moved + 1};
    settings.moved_to_bottom = {list_number + 1};
    MakeTables(cross_settings, dir.Write("cross.csv", CrossTableFile(season)), cross);
    MakeTables(settings, dir.Write("list.csv", ListFile(season, random)), list);
    // The list's run first says how it read the list and numbered its teams.
    const std::size_t summary = 3 + season.names.size();
    ASSERT_GT(list.pane.lines.size(), summary);
    EXPECT_EQ(Lines(list.pane.lines.begin() + static_cast<std::ptrdiff_t>(summary), list.pane.lines.end()),
              cross.pane.lines);
    for (const char* table : {"essential", "standard", "full", "cross"}) {
      for (const char* kind : {".txt", ".csv"}) {
        const std::string path = "Tables/league_" + std::string(table) + kind;
        EXPECT_EQ(list.files.Lines(path), cross.files.Lines(path)) << path;
      }
    }
  }
}

// Returns the team names from first to last. It cannot use ASSERT_TRUE, as it returns a value, so
// a failed run is recorded with ADD_FAILURE and gives an empty list.
Lines Standings(const Settings& settings, const std::string& list) {
  ScratchDir dir;
  Settings run_settings = settings;
  run_settings.league_file = dir.Write("league.csv", list);
  LeagueState state;
  RecordingPane pane;
  if (!RunTable(run_settings, state, pane)) {
    ADD_FAILURE() << "the list was not read";
    return {};
  }
  Lines names;
  for (const int team : state.order) names.push_back(state.names[At(team)]);
  return names;
}

// Alpha and Bravo meet twice at each ground and end level on points. In
// their four games Bravo takes 7 points to Alpha's 4; the first meeting at
// each ground alone would leave them level, and Alpha's goal difference
// would put it first.
constexpr const char* kTwiceAtEachGround =
    "home;away;hg;ag\n"
    "Alpha;Bravo;1;0\n"
    "Bravo;Alpha;1;0\n"
    "Alpha;Bravo;0;2\n"
    "Bravo;Alpha;0;0\n"
    "Alpha;Charlie;5;0\n"
    "Charlie;Alpha;2;0\n"
    "Bravo;Charlie;0;1\n"
    "Charlie;Bravo;1;0\n";

// Charlie leads with 9 points; Alpha and Bravo have 7 each. With head-to-head on, Bravo's 7 points
// to 4 decide. With it off, the goal difference of the whole season does: Alpha's 6-5 is +1,
// Bravo's 3-3 is 0.
TEST(SeasonOfMatches, HeadToHeadCountsEveryMeetingOfTheLevelTeams) {
  Settings settings;
  settings.head_to_head = 1;
  settings.head_to_head_only_when_complete = 1;
  EXPECT_EQ(Standings(settings, kTwiceAtEachGround), (Lines{"Charlie", "Bravo", "Alpha"}));
  settings.head_to_head = 0;
  EXPECT_EQ(Standings(settings, kTwiceAtEachGround), (Lines{"Charlie", "Alpha", "Bravo"}));
}

TEST(SeasonOfMatches, HeadToHeadWaitsForAListedMeetingStillToBePlayed) {
  Settings settings;
  settings.head_to_head = 1;
  settings.head_to_head_only_when_complete = 1;
  // Empty goals cells list a meeting that has no result yet. It makes the head-to-head incomplete,
  // so the first setting falls back on goal difference, while the second counts the four games
  // played.
  const std::string list = std::string(kTwiceAtEachGround) + "Alpha;Bravo;;\n";
  EXPECT_EQ(Standings(settings, list), (Lines{"Charlie", "Alpha", "Bravo"}));
  settings.head_to_head_only_when_complete = 0;
  EXPECT_EQ(Standings(settings, list), (Lines{"Charlie", "Bravo", "Alpha"}));
}

TEST(SeasonOfMatches, CrossTableCellsHoldEveryMeetingInDateOrder) {
  ScratchDir dir;
  Settings settings;
  settings.league = "league";
  // The March match is listed before the September one, so the cell shows "1-0* 10-0" only if the
  // meetings are sorted by date and not kept in file order.
  settings.league_file = dir.Write("league.csv",
                                   "Date;home;away;hg;ag\n"
                                   "2026-03-01;Alpha;Bravo;10;0\n"
                                   "2025-09-01;Alpha;Bravo;1;0*\n"
                                   "2025-09-08;Bravo;Alpha;2;2\n");
  settings.show_essential_table = 0;
  settings.show_standard_table = 0;
  settings.show_full_table = 0;
  settings.show_cross_table = 1;
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  RecordingFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, "2026-12-16").made);
  EXPECT_EQ(files.Lines("Tables/league_cross.csv"),
            (Lines{"host\\guest;Alpha;Bravo", "Alpha;;1-0* 10-0", "Bravo;2-2;"}));
  // Column 2 is two results wide, each with room for "10" and the mark.
  EXPECT_EQ(files.Lines("Tables/league_cross.txt"), (Lines{"    1    2        ", " 1  -   1-0* 10-0 ",
                                                          " 2 2-2   -        "}));
}

}  // namespace
}  // namespace rankora
