/*
 * Feeds small league files to RunTable and checks what comes back: the return value, the lines
 * sent to the pane and the LeagueState left behind. SettingsFor points a run at a stored fixture,
 * while ScratchDir holds files that a test writes for itself. NamesInOrder turns the team indexes
 * of a finished run into names, and Record builds on it so that two runs can be compared whole.
 * PrintListSummary is also called directly, with lists made by hand. A file that is there but
 * cannot be read leaves a report of fixed shape in the pane, which several tests rely on.
 */
#include "run/table_run.h"

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "input/cross_table_reader.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using testing::ScratchDir;
using testing::TestDataDir;

// The league name and the stem of the file are the same word, so the heading
// "result_without_goals.csv" expected in a report fits both.
Settings SettingsFor(const std::string& fixture) {
  Settings settings;
  settings.league = fixture;
  settings.league_file = (TestDataDir() / (fixture + ".csv")).string();
  return settings;
}

// `order` holds indexes into `names`, first place first. A team moved to the bottom comes back
// with the star the run has put on its name, as in "Ajax*".
std::vector<std::string> NamesInOrder(const LeagueState& s) {
  std::vector<std::string> names;
  for (const int team : s.order) names.push_back(s.names[static_cast<std::size_t>(team)]);
  return names;
}

TEST(TableRun, WithoutAFileNothingRunsAndNothingIsPrinted) {
  ScratchDir dir;
  const std::string deleted = dir.Write("deleted.csv", "Ajax;;1-0\nBoca;0-1;\n");
  // Removed before the run, so the path is well formed and was good a moment ago.
  std::filesystem::remove(deleted);
  const std::pair<const char*, std::string> cases[] = {
      {"no file chosen", ""},
      {"a folder", dir.path().string()},
      {"a deleted file", deleted},
      {"a path that never existed", (dir.path() / "never.csv").string()},
  };
  for (const auto& [name, path] : cases) {
    SCOPED_TRACE(name);
    Settings settings;
    settings.league_file = path;
    LeagueState state;
    // If the run reset the league before it looked for the file, this 42 would be gone.
    state.n = 42;  // left untouched
    RecordingPane pane;
    EXPECT_FALSE(RunTable(settings, state, pane));
    EXPECT_TRUE(pane.lines.empty());
    EXPECT_EQ(state.n, 42);
  }
}

TEST(TableRun, BadFilePrintsTheReportEveryTime) {
  const Settings settings = SettingsFor("result_without_goals");
  std::string cause;
  // The cause is fetched from the reader instead of being typed in, so its wording may change
  // there. What the test pins is that RunTable passes it on unchanged as the last line of the
  // report.
  try {
    LeagueState scratch;
    ReadCrossTable(settings, scratch);
  } catch (const ReadError& error) {
    cause = error.cause();
  }
  // If the reader had not thrown, the cause would still be empty and the comparison below would
  // look for a blank last line.
  ASSERT_FALSE(cause.empty());
  const std::vector<std::string> report = {
      "",
      "result_without_goals.csv",
      "Error reading the file.",
      "Check that all the data in the file is correct and that there are no unnecessary fields besides the table.",
      "Probable location of the error: cell C1",
      cause,
  };
  LeagueState state;
  RecordingPane pane;
  EXPECT_FALSE(RunTable(settings, state, pane));
  EXPECT_EQ(pane.lines, report);

  // The same state and pane go in again. The pane keeps its first six lines, so twelve are
  // expected; a run that remembered having reported this file would leave six.
  EXPECT_FALSE(RunTable(settings, state, pane));
  std::vector<std::string> twice = report;
  twice.insert(twice.end(), report.begin(), report.end());
  EXPECT_EQ(pane.lines, twice);
}

// The report's own lines follow the output language; the cell and the cause
// come from the reader.
TEST(TableRun, BadFileReportInPolish) {
  Settings settings = SettingsFor("result_without_goals");
  settings.output_language = "pl";
  LeagueState state;
  RecordingPane pane;
  EXPECT_FALSE(RunTable(settings, state, pane));
  // Asserted before the indexing below, which would read past the end of a shorter report.
  ASSERT_EQ(pane.lines.size(), 6u);
  EXPECT_EQ(pane.lines[2], "Błąd odczytu pliku.");
  EXPECT_EQ(pane.lines[3], "Sprawdź, czy wszystkie dane w pliku są poprawne i czy poza tabelą nie ma zbędnych pól.");
  EXPECT_EQ(pane.lines[4], "Prawdopodobne miejsce błędu: cell C1");
}

// The summary of a list read, in either language: Polish counts take the
// plural form their number needs, the stages and the group are worded whole.
TEST(TableRun, ListSummaryInTheOutputLanguage) {
  // The counts are picked for their Polish forms, not for a plausible league: 1 match takes
  // "meczu" and 22 take "meczów", 3 stages take "etapy" and 5 take "etapów".
  struct Case {
    const char* name;
    std::size_t matches, teams;
    std::vector<std::string> stages;
    std::string stage, group;
    OutputLanguage language;
    std::vector<std::string> lines;
  } cases[] = {
      {"one match, two teams",
       1,
       2,
       {},
       "",
       "",
       OutputLanguage::kEnglish,
       {"", "Read as a list of 1 match between 2 teams.",
        "Team numbers for \"Teams moved to the bottom of the table\":", "1 T1", "2 T2"}},
      {"one match in Polish",
       1,
       2,
       {},
       "",
       "",
       OutputLanguage::kPolish,
       {"", "Odczytano jako listę 1 meczu między 2 drużynami.",
        "Numery drużyn do pola \"Drużyny przesunięte na koniec tabeli\":", "1 T1", "2 T2"}},
      {"three stages in Polish",
       22,
       5,
       {"Liga", "Baraże", "Finał"},
       "",
       "",
       OutputLanguage::kPolish,
       {"", "Odczytano jako listę 22 meczów między 5 drużynami.",
        "Plik zawiera 3 etapy i liczy się każdy mecz. Aby liczyć tylko jeden, wybierz go w polu \"etap\" albo opcją "
        "--stage: \"Liga\", \"Baraże\", \"Finał\".",
        "Numery drużyn do pola \"Drużyny przesunięte na koniec tabeli\":", "1 T1", "2 T2", "3 T3", "4 T4", "5 T5"}},
      {"five stages in Polish",
       12,
       2,
       {"A", "B", "C", "D", "E"},
       "",
       "",
       OutputLanguage::kPolish,
       {"", "Odczytano jako listę 12 meczów między 2 drużynami.",
        "Plik zawiera 5 etapów i liczy się każdy mecz. Aby liczyć tylko jeden, wybierz go w polu \"etap\" albo opcją "
        "--stage: \"A\", \"B\", \"C\", \"D\", \"E\".",
        "Numery drużyn do pola \"Drużyny przesunięte na koniec tabeli\":", "1 T1", "2 T2"}},
      {"a group's run in Polish",
       6,
       4,
       {"Grupa A"},
       "",
       "A",
       OutputLanguage::kPolish,
       {"", "Odczytano grupę \"A\" jako listę 6 meczów między 4 drużynami."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListCrossTable list;
    list.matches = c.matches;
    // The names T1, T2 and so on match the numbered lines expected. The group's case has four
    // teams and one stage, yet expects its single sentence alone, without team numbers or a note
    // on stages.
    for (std::size_t t = 1; t <= c.teams; ++t) list.teams.push_back("T" + std::to_string(t));
    list.stages = c.stages;
    list.stage = c.stage;
    list.group = c.group;
    RecordingPane pane;
    PrintListSummary(list, pane, c.language);
    EXPECT_EQ(pane.lines, c.lines);
  }
}

// What a run leaves for the printers, to compare runs.
struct RunRecord {
  std::vector<std::string> order;
  std::vector<int> shared_positions;
  // Both hold one entry per prepared level, so remains of an earlier, deeper run would show as
  // extra entries.
  std::vector<TeamList> tied, applied;
  int levels;
  // Defaulted, so a new field joins the comparison by itself. Record fills the fields by position
  // and has to follow their order.
  bool operator==(const RunRecord&) const = default;
};

RunRecord Record(const LeagueState& s) {
  return {NamesInOrder(s), s.shared_positions, s.tied_teams, s.head_to_head_applied, s.head_to_head_levels};
}

// One state goes through a good run with lots, a failing run and then the run that is compared
// with a fresh state. All four runs share one pane, and the three good ones read cross-tables,
// which print nothing.
TEST(TableRun, EarlierRunsLeaveNoTrace) {
  Settings good = SettingsFor("three_level_teams");
  good.repeat_head_to_head = 1;
  LeagueState fresh;
  RecordingPane pane;
  ASSERT_TRUE(RunTable(good, fresh, pane));
  EXPECT_EQ(NamesInOrder(fresh), (std::vector<std::string>{"Ajax", "Celtic", "Boca"}));
  // With repetition on, three level teams can be compared as a group of three and then as a group
  // of two, hence two levels.
  EXPECT_EQ(fresh.head_to_head_levels, 2);

  LeagueState reused;
  Settings other = SettingsFor("two_teams_level");
  other.by_lots = 1;
  ASSERT_TRUE(RunTable(other, reused, pane));
  EXPECT_FALSE(RunTable(SettingsFor("result_without_goals"), reused, pane));
  ASSERT_TRUE(RunTable(good, reused, pane));
  EXPECT_EQ(Record(reused), Record(fresh));
  // RunRecord leaves the lots out, so they need their own check: the first run on this state had
  // lots on and `good` has them off.
  EXPECT_TRUE(reused.lots.empty());
  EXPECT_EQ(pane.lines.size(), 6u);  // only the bad run's report
}

TEST(TableRun, TeamMovedToTheBottomKeepsItsPointsAndIsMarked) {
  Settings settings = SettingsFor("three_level_teams");
  LeagueState read;
  // Reads the points without running the table, as a reference from before the move.
  ReadCrossTable(settings, read);
  // Teams are numbered from 1. Number 1 is Ajax, which comes first when nobody is moved, so its
  // last place below can only come from this setting.
  settings.moved_to_bottom = {1};
  LeagueState state;
  RecordingPane pane;
  ASSERT_TRUE(RunTable(settings, state, pane));
  // All three are level on points; the head-to-head of the other two decides above.
  EXPECT_EQ(NamesInOrder(state), (std::vector<std::string>{"Celtic", "Boca", "Ajax*"}));
  // The points are kept by team and not by place, so the two vectors match although the order has
  // changed.
  EXPECT_EQ(state.points, read.points);
  EXPECT_TRUE(pane.lines.empty());
}

TEST(TableRun, LeagueWithoutTeamsDrawsNoLot) {
  Settings settings = SettingsFor("heading_row_only");
  // Skipping the fixture's heading leaves no team at all, the smallest league a run can meet.
  settings.skip_first_row = 1;
  settings.by_lots = 1;
  for (const std::int64_t repetition : {0, 1}) {
    SCOPED_TRACE(repetition);
    settings.repeat_head_to_head = repetition;
    LeagueState state;
    RecordingPane pane;
    std::mt19937_64 random(3);
    ASSERT_TRUE(RunTable(settings, state, pane, random));
    EXPECT_EQ(state.n, 0);
    EXPECT_TRUE(state.order.empty());
    EXPECT_TRUE(state.lots.empty());
    // With repetition there is a level for each possible smaller group, and without teams there is
    // none. Without repetition the single level is prepared even here.
    EXPECT_EQ(state.tied_teams.size(), repetition == 1 ? 0u : 1u);
    EXPECT_TRUE(pane.lines.empty());
  }
}

// With repetition, n teams get n - 1 levels: three teams give 2, two give 1 and one gives 0.
// Without it there is one level, whether the league has one team or two.
TEST(TableRun, PreparesOneLevelPerPossibleSmallerGroup) {
  struct Case {
    const char* fixture;
    std::int64_t repetition;
    std::size_t levels;
    std::size_t entered;  // levels whose mini rows were allocated
  };
  const Case cases[] = {
      {"one_team", 1, 0, 0},        {"one_team", 0, 1, 0},          {"two_teams_level", 1, 1, 1},
      {"two_teams_level", 0, 1, 1}, {"three_level_teams", 1, 2, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.fixture) + (c.repetition == 1 ? " with repetition" : ""));
    Settings settings = SettingsFor(c.fixture);
    settings.repeat_head_to_head = c.repetition;
    LeagueState state;
    RecordingPane pane;
    ASSERT_TRUE(RunTable(settings, state, pane));
    EXPECT_EQ(state.tied_teams.size(), c.levels);
    EXPECT_EQ(state.head_to_head_applied.size(), c.levels);
    EXPECT_EQ(state.mini_points.size(), c.levels);
    std::size_t entered = 0;
    // A row stays empty until its level is entered, so the filled rows count the levels in use.
    // One team without repetition has one level prepared and none entered.
    for (const TeamValues& row : state.mini_points) entered += row.empty() ? 0 : 1;
    EXPECT_EQ(entered, c.entered);
    EXPECT_TRUE(state.mini_home_games.empty());
  }
}

TEST(TableRun, LotsAreDrawnForEveryTeamWhenOn) {
  Settings settings = SettingsFor("three_level_teams");
  settings.by_lots = 1;
  LeagueState state;
  RecordingPane pane;
  // The fixed seed repeats the same draw on each test run, so the checks below cannot fail by
  // chance now and then.
  std::mt19937_64 random(5);
  ASSERT_TRUE(RunTable(settings, state, pane, random));
  ASSERT_EQ(state.lots.size(), 3u);
  EXPECT_NE(state.lots[0], state.lots[1]);
  EXPECT_NE(state.lots[1], state.lots[2]);
  // The first and third lots need their own check, as both could differ from the second and still
  // be equal.
  EXPECT_NE(state.lots[0], state.lots[2]);
}

// Commas, semicolons and tabs are all read under the default settings. Teams are numbered by name
// and not by first appearance: Zeta opens the first list but is number 3. A match without a score
// still counts and its teams get numbers, while a heading alone gives no list of numbers.
TEST(TableRun, ListSaysHowItWasReadAndNumbersItsTeams) {
  // The a after "\xC3\x87" is written \x61 because a hex escape takes in all hex digits that
  // follow it, so a plain a would become part of \x87.
  struct Case {
    const char* name;
    const char* list;
    std::vector<std::string> pane;
  } cases[] = {
      {"three teams",
       "HomeTeam,AwayTeam,FTHG,FTAG\nZeta,Alpha,1,0\nAlpha,Zeta,2,2\n\xC3\x87\x61ykur,Alpha,0,3\n",
       {"", "Read as a list of 3 matches between 3 teams.",
        "Team numbers for \"Teams moved to the bottom of the table\":", "1 Alpha", "2 \xC3\x87\x61ykur", "3 Zeta"}},
      {"one match",
       "home;away;score\nBravo;Alpha;\n",
       {"", "Read as a list of 1 match between 2 teams.",
        "Team numbers for \"Teams moved to the bottom of the table\":", "1 Alpha", "2 Bravo"}},
      {"heading alone", "home\taway\thg\tag\n", {"", "Read as a list of 0 matches between 0 teams."}},
      {"names that differ only by case",
       "home;away;hg;ag\nCaf\xC3\xA9;Bravo;1;0\nBravo;CAF\xC3\x89;2;2\nbravo;Alpha;0;0\n",
       {"", "Read as a list of 3 matches between 5 teams.",
        "Warning: \"bravo\" and \"Bravo\" differ only by case; they are read as two teams.",
        "Warning: \"Caf\xC3\xA9\" and \"CAF\xC3\x89\" differ only by case; they are read as two teams.",
        "Team numbers for \"Teams moved to the bottom of the table\":", "1 Alpha", "2 bravo", "3 Bravo",
        "4 Caf\xC3\xA9", "5 CAF\xC3\x89"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    Settings settings;
    settings.league_file = dir.Write("fixtures.csv", c.list);
    LeagueState state;
    RecordingPane pane;
    ASSERT_TRUE(RunTable(settings, state, pane));
    EXPECT_EQ(pane.lines, c.pane);
  }
}

TEST(TableRun, TeamsOfAListAreMovedDownByTheirNumbers) {
  ScratchDir dir;
  Settings settings;
  settings.league_file = dir.Write("fixtures.csv", "home;away;hg;ag\nZeta;Alpha;0;1\nAlpha;Zeta;2;0\nMid;Zeta;1;1\n");
  // Number 1 is Alpha, first by name though Zeta comes first in the file. Alpha wins both its
  // matches, so without the move it would not be last.
  settings.moved_to_bottom = {1};
  LeagueState state;
  RecordingPane pane;
  ASSERT_TRUE(RunTable(settings, state, pane));
  EXPECT_EQ(NamesInOrder(state), (std::vector<std::string>{"Mid", "Zeta", "Alpha*"}));
}

TEST(TableRun, ListFaultGivesTheReportAtTheListsCell) {
  ScratchDir dir;
  Settings settings;
  settings.league = "fixtures";
  settings.league_file =
      dir.Write("fixtures.csv", "home;away;hg;ag\nAlpha;Bravo;1;0\nBravo;Alpha;0;0\nAlpha;Bravo;2;x\n");
  LeagueState state;
  RecordingPane pane;
  EXPECT_FALSE(RunTable(settings, state, pane));
  EXPECT_EQ(pane.lines,
            (std::vector<std::string>{
                "",
                "fixtures.csv",
                "Error reading the file.",
                "Check that all the data in the file is correct and that there are no unnecessary fields besides the "
                "table.",
                "Probable location of the error: cell D4",
                "Line 4, column 4 (\"ag\"), holds \"x\": the guest's goals are not a whole number.",
            }));
}

// The layout settings of a cross-table file (separators, heading row, rank
// column) keep their meaning for cross-tables and play no part in a list.
TEST(TableRun, CrossTableLayoutSettingsLeaveAListAlone) {
  ScratchDir dir;
  Settings settings;
  // Each of these would spoil the list if it were applied: there is no empty separator to split
  // by, "3-1" holds no colon, and the skips would drop the heading and the home teams.
  settings.data_separator = "";
  settings.result_separator = ":";
  settings.skip_first_row = 1;
  settings.skip_first_column = 1;
  settings.league_file = dir.Write("fixtures.csv", "home;away;score\nAlpha;Bravo;3-1\n");
  LeagueState state;
  RecordingPane pane;
  ASSERT_TRUE(RunTable(settings, state, pane));
  EXPECT_EQ(NamesInOrder(state), (std::vector<std::string>{"Alpha", "Bravo"}));

  // The settings are the same, but this file is a cross-table with a heading row and a rank
  // column. The empty separator that the list ignored now stops the run.
  settings.league_file = dir.Write("cross.csv", "x;y\n1;Alpha;;3:1\n2;Bravo;;\n");
  // A pane of its own keeps the list's summary out of the six report lines counted below.
  RecordingPane cross_pane;
  EXPECT_FALSE(RunTable(settings, state, cross_pane));
  ASSERT_EQ(cross_pane.lines.size(), 6u);
  EXPECT_EQ(cross_pane.lines[5], "The cell separator must be exactly one character, but it is empty.");
}

}  // namespace
}  // namespace rankora
