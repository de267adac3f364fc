/*
 * Runs TworzTabele on small CSV fixtures and checks what it leaves in LeagueState and what it
 * prints to the pane. Three outcomes are told apart: no file to read, which returns false and
 * changes neither state nor pane; a file with bad data, which returns false, sets blad_pliku and
 * prints a report; and a finished table, which returns true and prints nothing. The state belongs
 * to the caller and may be used for several runs, so one test sends the same state through
 * different leagues and compares it with a fresh one.
 */
#include "core/table_run.h"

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

// The fixture's name serves both as the league's name and, with .csv added, as the file under the
// test data folder; the other settings keep their defaults.
Settings SettingsFor(const std::string& fixture) {
  Settings settings;
  settings.liga = fixture;
  settings.liga_plik = (TestDataDir() / (fixture + ".csv")).string();
  return settings;
}

// miejsce holds team indices from first place to last, while nazwa is indexed by team, so the
// names have to be fetched through it.
std::vector<std::string> NamesInOrder(const LeagueState& s) {
  std::vector<std::string> names;
  for (const int team : s.miejsce) names.push_back(s.nazwa[static_cast<std::size_t>(team)]);
  return names;
}

TEST(TableRun, WithoutAFileNothingRunsAndNothingIsPrinted) {
  ScratchDir dir;
  const std::string deleted = dir.Write("deleted.csv", "Ajax;;1-0\nBoca;0-1;\n");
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
    settings.liga_plik = path;
    LeagueState state;
    state.n = 42;  // left untouched
    // Set to 1 because a good run ends with 0: a run that cleared the flag before looking for the
    // file would show here.
    state.blad_pliku = 1;
    RecordingPane pane;
    EXPECT_FALSE(TworzTabele(settings, state, pane));
    EXPECT_TRUE(pane.lines.empty());
    EXPECT_EQ(state.n, 42);
    EXPECT_EQ(state.blad_pliku, 1);
  }
}

TEST(TableRun, BadFilePrintsTheReportEveryTime) {
  const Settings settings = SettingsFor("result_without_goals");
  std::string cause;
  // The expected cause is taken from the reader itself, so this test does not fix its wording. The
  // scratch state keeps the failed read away from the state tested below.
  try {
    LeagueState scratch;
    WczytajDaneOrazPoliczPunktyIBramki(settings, scratch);
  } catch (const ReadError& error) {
    cause = error.cause();
  }
  // An empty cause would also mean that the reader did not throw, and the report below would then
  // be compared with nothing useful.
  ASSERT_FALSE(cause.empty());
  // The report opens with a blank line, names the file without its folder and ends with the
  // reader's cause, six lines in all.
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
  EXPECT_FALSE(TworzTabele(settings, state, pane));
  EXPECT_EQ(pane.lines, report);
  EXPECT_EQ(state.blad_pliku, 1);

  // The state already has blad_pliku at 1 from the first run; the report must be printed again all
  // the same, which brings the pane to twelve lines.
  EXPECT_FALSE(TworzTabele(settings, state, pane));
  std::vector<std::string> twice = report;
  twice.insert(twice.end(), report.begin(), report.end());
  EXPECT_EQ(pane.lines, twice);
}

// What a run leaves for the printers, to compare runs.
struct RunRecord {
  std::vector<std::string> order;
  std::vector<int> ex_aequo;
  std::vector<TeamList> tied, applied;
  int levels;
  // The defaulted comparison goes member by member, so a member added to the struct is compared
  // too, provided Record fills it.
  bool operator==(const RunRecord&) const = default;
};

RunRecord Record(const LeagueState& s) {
  // The values are matched to the members by position. The two TeamList vectors have the same
  // type, so swapping them would still compile.
  return {NamesInOrder(s), s.ex_aequo, s.lista_remisujacych_na_liscie_punktowej,
          s.lista_zastosowano_kryterium_meczow_bezposrednich, s.liczba_powtorzen_kryterium_meczow_bezposrednich};
}

TEST(TableRun, EarlierRunsLeaveNoTrace) {
  Settings good = SettingsFor("three_level_teams");
  good.powtarzaj_kryterium_meczow_bezposrednich = 1;
  LeagueState fresh;
  RecordingPane pane;
  ASSERT_TRUE(TworzTabele(good, fresh, pane));
  EXPECT_EQ(NamesInOrder(fresh), (std::vector<std::string>{"Ajax", "Celtic", "Boca"}));
  EXPECT_EQ(fresh.liczba_powtorzen_kryterium_meczow_bezposrednich, 2);

  // The reused state first holds a smaller league with lots drawn, then a failed read. The good
  // run after that has to shed the lots, the lists sized for the other league and the error flag
  // to equal the fresh state.
  LeagueState reused;
  Settings other = SettingsFor("two_teams_level");
  other.kryterium_losowania = 1;
  ASSERT_TRUE(TworzTabele(other, reused, pane));
  EXPECT_FALSE(TworzTabele(SettingsFor("result_without_goals"), reused, pane));
  ASSERT_TRUE(TworzTabele(good, reused, pane));
  EXPECT_EQ(reused.blad_pliku, 0);
  EXPECT_EQ(Record(reused), Record(fresh));
  EXPECT_TRUE(reused.losowanie.empty());
  EXPECT_EQ(pane.lines.size(), 6u);  // only the bad run's report
}

TEST(TableRun, TeamMovedToTheBottomKeepsItsPointsAndIsMarked) {
  Settings settings = SettingsFor("three_level_teams");
  // A plain read without the moved team gives the points to compare with.
  LeagueState read;
  WczytajDaneOrazPoliczPunktyIBramki(settings, read);
  // The entry 1 stands for Ajax here, the team that comes first when the same fixture is run in
  // EarlierRunsLeaveNoTrace.
  settings.wykluczeni = {1};
  LeagueState state;
  RecordingPane pane;
  ASSERT_TRUE(TworzTabele(settings, state, pane));
  // All three are level on points; the head-to-head of the other two decides above.
  EXPECT_EQ(NamesInOrder(state), (std::vector<std::string>{"Celtic", "Boca", "Ajax*"}));
  // Points are indexed by team and not by place, so moving a team down must leave this vector as
  // it was read.
  EXPECT_EQ(state.punkty, read.punkty);
  EXPECT_TRUE(pane.lines.empty());
}

// The fixture's single row is skipped as a heading, which leaves n at 0 with the file still
// counted as readable, so the run succeeds.
TEST(TableRun, LeagueWithoutTeamsDrawsNoLot) {
  Settings settings = SettingsFor("heading_row_only");
  settings.pomin_1_linie_w_pliku_csv_z_danymi = 1;
  settings.kryterium_losowania = 1;
  for (const std::int64_t repetition : {0, 1}) {
    SCOPED_TRACE(repetition);
    settings.powtarzaj_kryterium_meczow_bezposrednich = repetition;
    LeagueState state;
    RecordingPane pane;
    std::mt19937_64 random(3);
    ASSERT_TRUE(TworzTabele(settings, state, pane, random));
    EXPECT_EQ(state.n, 0);
    EXPECT_TRUE(state.miejsce.empty());
    EXPECT_TRUE(state.losowanie.empty());
    // Without repetition one level is prepared whatever the number of teams; with it the number
    // follows from the teams, and no teams give no levels.
    EXPECT_EQ(state.lista_remisujacych_na_liscie_punktowej.size(), repetition == 1 ? 0u : 1u);
    EXPECT_TRUE(pane.lines.empty());
  }
}

// With repetition on, each further level needs a smaller group and a group needs two teams, so
// three teams give 2 levels, two give 1 and one gives 0. With it off there is one level, even for
// a single team.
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
    settings.powtarzaj_kryterium_meczow_bezposrednich = c.repetition;
    LeagueState state;
    RecordingPane pane;
    ASSERT_TRUE(TworzTabele(settings, state, pane));
    EXPECT_EQ(state.lista_remisujacych_na_liscie_punktowej.size(), c.levels);
    EXPECT_EQ(state.lista_zastosowano_kryterium_meczow_bezposrednich.size(), c.levels);
    EXPECT_EQ(state.mini_punkty.size(), c.levels);
    std::size_t entered = 0;
    // A level counts as entered once its row of mini points has been allocated. One team without
    // repetition has a level but nobody to tie with, so 1 level is prepared and 0 are entered.
    for (const TeamValues& row : state.mini_punkty) entered += row.empty() ? 0 : 1;
    EXPECT_EQ(entered, c.entered);
    EXPECT_TRUE(state.mini_mecze_dom.empty());
  }
}

TEST(TableRun, LotsAreDrawnForEveryTeamWhenOn) {
  Settings settings = SettingsFor("three_level_teams");
  settings.kryterium_losowania = 1;
  LeagueState state;
  RecordingPane pane;
  // The seeded engine makes the draw repeatable, so the checks for distinct lots cannot fail by
  // chance from one run to the next.
  std::mt19937_64 random(5);
  ASSERT_TRUE(TworzTabele(settings, state, pane, random));
  ASSERT_EQ(state.losowanie.size(), 3u);
  EXPECT_NE(state.losowanie[0], state.losowanie[1]);
  EXPECT_NE(state.losowanie[1], state.losowanie[2]);
  EXPECT_NE(state.losowanie[0], state.losowanie[2]);
}

}  // namespace
}  // namespace rankora
