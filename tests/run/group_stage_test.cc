#include "run/group_stage.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "run/create_tables.h"
#include "support/recording_files.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using Lines = std::vector<std::string>;

struct GroupRun {
  bool made = false;
  RunTables tables;
  RecordingPane pane;
  testing::RecordingFiles files;
};

// Only the standard table, so that the files a test looks for are few.
Settings StandardOnly(const std::string& path) {
  Settings settings;
  settings.league = "cup";
  settings.league_file = path;
  settings.show_essential_table = 0;
  settings.show_full_table = 0;
  settings.show_tie_explanation = 0;
  return settings;
}

void CreateFrom(const Settings& settings, GroupRun& run) {
  ColumnWidths widths;
  run.made = CreateTables(settings, RunRequest(), run.tables, widths, run.pane, run.files, "2026-12-16").made;
}

Lines Order(const LeagueState& league) {
  Lines names;
  for (const int team : league.order) names.push_back(league.names[At(team)]);
  return names;
}

struct CrossGroupCase {
  const char* name;
  const char* file;
  const char* text;
  Lines report;  // the pane's last two lines: where, and why
};

class CrossGroupMatch : public ::testing::TestWithParam<CrossGroupCase> {};

// A group stage keeps every team within one group; the match that breaks
// that is named, at its group cell in a CSV list and by its number in JSON.
TEST_P(CrossGroupMatch, IsAReadingErrorAtTheMatch) {
  const CrossGroupCase& c = GetParam();
  const testing::ScratchDir dir;
  GroupRun run;
  CreateFrom(StandardOnly(dir.Write(c.file, c.text)), run);
  EXPECT_FALSE(run.made);
  ASSERT_GE(run.pane.lines.size(), 2u);
  EXPECT_EQ(Lines(run.pane.lines.end() - 2, run.pane.lines.end()), c.report);
  EXPECT_TRUE(run.files.files.empty());
}

INSTANTIATE_TEST_SUITE_P(
    GroupStage, CrossGroupMatch,
    ::testing::Values(
        CrossGroupCase{"TeamInTwoGroups",
                       "cup.csv",
                       "Group;Home;Away;HG;AG\n"
                       "A;Ash;Birch;1;0\n"
                       "B;Cedar;Dogwood;2;2\n"
                       "B;Ash;Cedar;0;3\n",
                       {"Probable location of the error: cell A4",
                        "The match on line 4 puts \"Ash\" in \"B\", but the match on line 2 has it in \"A\": in a "
                        "group stage, every team plays in one group only."}},
        CrossGroupCase{"MatchAcrossGroupsInJson",
                       "cup.json",
                       R"({"name": "Cup", "matches": [
  {"round": "Matchday 1", "team1": "Ash", "team2": "Birch", "score": {"ft": [1, 0]}, "group": "Group A"},
  {"round": "Matchday 1", "team1": "Cedar", "team2": "Dogwood", "score": {"ft": [1, 1]}, "group": "Group B"},
  {"round": "Matchday 2", "team1": "Birch", "team2": "Dogwood", "score": {"ft": [0, 0]}, "group": "Group B"}
]})",
                       {"Probable location of the error: line 4, match 3 (\"Birch\" against \"Dogwood\")",
                        "The match on match 3 puts \"Birch\" in \"Group B\", but the match on match 1 has it in "
                        "\"Group A\": in a group stage, every team plays in one group only."}}),
    [](const ::testing::TestParamInfo<CrossGroupCase>& info) { return std::string(info.param.name); });

// Groups come in the order people read them, and each writes its own files
// under a name the file system takes.
TEST(GroupStage, GroupsInReadingOrderWithFileNamesOfTheirOwn) {
  const testing::ScratchDir dir;
  Settings settings = StandardOnly(dir.Write("cup.csv",
                                             "Group;Home;Away;HG;AG\n"
                                             "Group 10;Elm;Fir;1;0\n"
                                             "Group 2;Ash;Birch;2;1\n"
                                             "Group 2/B;Cedar;Dogwood;0;1\n"
                                             ";Ash;Elm;3;3\n"));
  settings.write_html_file = 1;
  GroupRun run;
  CreateFrom(settings, run);
  ASSERT_TRUE(run.made);
  EXPECT_EQ(run.tables.tournament.groups, (Lines{"Group 2", "Group 2/B", "Group 10"}));
  EXPECT_EQ(Order(run.tables.tournament.group_leagues[1]), (Lines{"Dogwood", "Cedar"}));
  EXPECT_EQ(run.files.Lines("Tables/cup_Group 2_B_standard.txt"),
            (Lines{"           G P GF:GA W—D—L", " 1 Dogwood 1 3  1: 0 1—0—0", " 2 Cedar   1 0  0: 1 0—0—1"}));
  EXPECT_FALSE(run.files.Lines("Tables/cup_Group 10_standard.csv").empty());
  // The knock-out match is in no group's table.
  EXPECT_EQ(run.tables.tournament.group_leagues[0].games, (TeamValues{1, 1}));
  Lines headings;
  for (const std::string& line : run.files.Lines("Tables/cup.html")) {
    if (line.starts_with("<h2")) headings.push_back(line);
  }
  EXPECT_EQ(headings, (Lines{"<h2 class=\"part\" dir=\"auto\">Group 2</h2>", "<h2>Standard table</h2>",
                             "<h2 class=\"part\" dir=\"auto\">Group 2/B</h2>", "<h2>Standard table</h2>",
                             "<h2 class=\"part\" dir=\"auto\">Group 10</h2>", "<h2>Standard table</h2>"}));
}

// The file is loaded once for the whole tournament: every group, the
// ranking across groups and the point of the season come from the one
// value, and a path that names no file is never looked at again.
TEST(GroupStage, EveryGroupIsReadFromTheOneLoadedFile) {
  Settings settings = StandardOnly("no/such/folder/cup.csv");
  settings.show_place_ranking = 1;
  settings.ranked_place = 1;
  const LeagueFile file = LeagueFileOfBytes(settings,
                                            "Group;Round;Home;Away;HG;AG\n"
                                            "A;1;Ash;Birch;1;0\n"
                                            "B;1;Cedar;Dogwood;2;2\n"
                                            "A;2;Birch;Ash;3;0\n"
                                            "B;2;Dogwood;Cedar;0;1\n");
  RunRequest request;
  request.until_round = 1;
  GroupRun run;
  ColumnWidths widths;
  const RunReport report =
      CreateTables(settings, request, run.tables, widths, run.pane, run.files, "2026-12-16", &file);
  ASSERT_TRUE(report.made) << ::testing::PrintToString(run.pane.lines);
  EXPECT_EQ(run.tables.tournament.groups, (Lines{"A", "B"}));
  EXPECT_EQ(Order(run.tables.tournament.group_leagues[0]), (Lines{"Ash", "Birch"}));
  EXPECT_EQ(run.tables.tournament.group_leagues[1].games, (TeamValues{1, 1}));
  ASSERT_TRUE(run.tables.tournament.place_ranking.has_value());
  EXPECT_EQ(Order(*run.tables.tournament.place_ranking), (Lines{"Ash", "Cedar"}));
  EXPECT_EQ(report.point.round, 1);
  EXPECT_EQ(report.files.written.size(), 6u);
  EXPECT_TRUE(report.files.failed.empty());
}

// Groups of five and four: the runners-up are compared on their games
// against the first four of their group alone, so the five-team group's
// runner-up loses its win over the last of its group.
TEST(GroupStage, CountOnlyTopDropsTheGamesAgainstTheLastOfALargerGroup) {
  const testing::ScratchDir dir;
  // Group A: Ash first, Birch second with 9 points of which 3 from Elm, the last.
  // Group B: Fir first, Gum second with 6 points.
  const std::string path = dir.Write("cup.csv",
                                     "Group;Home;Away;HG;AG\n"
                                     "A;Ash;Birch;2;0\n"
                                     "A;Ash;Cedar;1;0\n"
                                     "A;Ash;Dogwood;1;0\n"
                                     "A;Ash;Elm;1;0\n"
                                     "A;Birch;Cedar;1;0\n"
                                     "A;Birch;Dogwood;1;0\n"
                                     "A;Birch;Elm;5;0\n"
                                     "A;Cedar;Dogwood;1;0\n"
                                     "A;Cedar;Elm;1;0\n"
                                     "A;Dogwood;Elm;1;0\n"
                                     "B;Fir;Gum;1;0\n"
                                     "B;Fir;Hazel;1;0\n"
                                     "B;Fir;Ivy;1;0\n"
                                     "B;Gum;Hazel;3;0\n"
                                     "B;Gum;Ivy;3;0\n"
                                     "B;Hazel;Ivy;1;0\n");
  struct Case {
    std::int64_t top;
    Lines order;
    TeamValues points;  // by place in the ranking
  };
  for (const Case& c : {Case{0, {"Birch", "Gum"}, {9, 6}}, Case{4, {"Gum", "Birch"}, {6, 6}}}) {
    SCOPED_TRACE("top " + std::to_string(c.top));
    Settings settings = StandardOnly(path);
    settings.show_place_ranking = 1;
    settings.ranked_place = 2;
    settings.qualifying_count = 1;
    settings.count_only_top = c.top;
    GroupRun run;
    CreateFrom(settings, run);
    ASSERT_TRUE(run.made);
    ASSERT_TRUE(run.tables.tournament.place_ranking.has_value());
    const LeagueState& ranking = *run.tables.tournament.place_ranking;
    EXPECT_EQ(Order(ranking), c.order);
    TeamValues points;
    for (const int team : ranking.order) points.push_back(ranking.points[At(team)]);
    EXPECT_EQ(points, c.points);
    const Lines table = run.files.Lines("Tables/cup_place2.txt");
    ASSERT_EQ(table.size(), c.top == 0 ? 5u : 6u);
    EXPECT_EQ(table[0], "Place 2 across groups");
    const bool birch_first = c.order[0] == "Birch";
    EXPECT_TRUE(table[2].starts_with(" 1 " + c.order[0])) << table[2];
    EXPECT_TRUE(table[2].ends_with(birch_first ? " Q  A" : " Q  B")) << table[2];
    EXPECT_TRUE(table[3].ends_with(birch_first ? "    B" : "    A")) << table[3];
  }
}

// A group with fewer teams than the place ranked has no team in it.
TEST(GroupStage, GroupWithoutThatPlaceSendsNoTeam) {
  const testing::ScratchDir dir;
  Settings settings = StandardOnly(dir.Write("cup.csv",
                                             "Group;Home;Away;HG;AG\n"
                                             "A;Ash;Birch;1;0\nA;Birch;Cedar;1;0\nA;Ash;Cedar;1;1\n"
                                             "B;Elm;Fir;0;2\n"));
  settings.show_place_ranking = 1;
  settings.ranked_place = 3;
  GroupRun run;
  CreateFrom(settings, run);
  ASSERT_TRUE(run.made);
  ASSERT_TRUE(run.tables.tournament.place_ranking.has_value());
  EXPECT_EQ(Order(*run.tables.tournament.place_ranking), (Lines{"Cedar"}));
  EXPECT_EQ(run.tables.tournament.place_team_groups, (Lines{"A"}));
}

// In Polish the ranking across groups is titled and explained in Polish in
// the pane and on the page, while its TXT file keeps the English that other
// programs read.
TEST(GroupStage, PlaceRankingInPolishWhereReadAndEnglishInTheTxtFile) {
  const testing::ScratchDir dir;
  Settings settings = StandardOnly(dir.Write("cup.csv",
                                             "Group;Home;Away;HG;AG\n"
                                             "A;Ash;Birch;1;0\nA;Birch;Cedar;1;0\nA;Ash;Cedar;1;1\n"
                                             "B;Elm;Fir;0;2\nB;Fir;Gum;1;1\nB;Elm;Gum;3;0\n"
                                             ";Ash;Fir;2;2\n"));
  settings.show_place_ranking = 1;
  settings.ranked_place = 2;
  settings.qualifying_count = 1;
  settings.count_only_top = 2;
  settings.write_html_file = 1;
  settings.output_language = "pl";
  GroupRun run;
  CreateFrom(settings, run);
  ASSERT_TRUE(run.made);
  const auto in_pane = [&run](std::string_view line) {
    return std::find(run.pane.lines.begin(), run.pane.lines.end(), line) != run.pane.lines.end();
  };
  EXPECT_TRUE(in_pane("Mecze z pliku dzielą się na grupy (2), każda układana jak osobna liga: \"A\", \"B\"."));
  EXPECT_TRUE(in_pane("1 mecz bez grupy (np. z fazy pucharowej) pominięto w tabelach grup."));
  EXPECT_TRUE(in_pane("Miejsce 2 we wszystkich grupach"));
  EXPECT_TRUE(in_pane("Q: awans dla miejsc od 1 do 1."));
  EXPECT_TRUE(in_pane("Liczą się tylko mecze z drużynami z miejsc od 1 do 2 w każdej grupie."));
  const Lines txt = run.files.Lines("Tables/cup_place2.txt");
  ASSERT_GE(txt.size(), 3u);
  EXPECT_EQ(txt.front(), "Place 2 across groups");
  EXPECT_EQ(Lines(txt.end() - 2, txt.end()),
            (Lines{"Q: the first 1 qualify.", "Only the games against the teams placed 1 to 2 of each group count."}));
  Lines headings;
  for (const std::string& line : run.files.Lines("Tables/cup.html")) {
    if (line.starts_with("<h2>")) headings.push_back(line);
  }
  ASSERT_FALSE(headings.empty());
  EXPECT_EQ(headings.back(), "<h2>Miejsce 2 we wszystkich grupach</h2>");
}

}  // namespace
}  // namespace rankora
