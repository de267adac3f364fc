// The tables as JSON, made by a whole run of small fictional leagues: a
// league with a shared place, a broken tie, an adjustment and zones; a
// tournament with groups and its ranking across them; a season in
// progress with its progress round by round.

#include "output/tables_json.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/league_state.h"
#include "core/output_pane.h"
#include "output/column_widths.h"
#include "run/create_tables.h"
#include "support/recording_files.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using nlohmann::json;

// Alder wins all three; Birch, Cedar and Dune have 2 points each and draw
// among themselves, so goal difference puts Birch last and nothing tells
// Cedar and Dune apart.
constexpr char kLevelLeague[] =
    "Alder;;;1-0;1-0\n"
    "Birch;0-3;;2-2;2-2\n"
    "Cedar;;;;1-1\n"
    "Dune;;;;\n";

// The second-placed teams are far enough apart to rank: Birch has 1 point and Fir 3. Within Group
// A, Birch and Cedar are level on 1 point after drawing with each other, and goal difference, -2
// against -3, separates them.
constexpr char kSummerCup[] =
    "Group;Team 1;FT;Team 2\n"
    "Group A;Ash;2-0;Birch\n"
    "Group A;Birch;1-1;Cedar\n"
    "Group A;Cedar;0-3;Ash\n"
    "Group B;Elm;1-0;Fir\n"
    "Group B;Fir;2-0;Gum\n"
    "Group B;Gum;1-1;Elm\n";

// Matchday 5 was played a week before matchday 4, so order by round and order by date give
// different results. The last game has no score and is still to be played.
constexpr char kLakeside[] =
    "Date;Matchday;HomeTeam;AwayTeam;FTHG;FTAG\n"
    "2026-08-08;Matchday 1;Ashby Town;Brook Vale;2;1\n"
    "2026-08-08;Matchday 1;Harbour City;Kettle Hill;0;0\n"
    "2026-08-15;Matchday 2;Brook Vale;Harbour City;1;3\n"
    "2026-08-15;Matchday 2;Kettle Hill;Ashby Town;2;2\n"
    "2026-08-22;Matchday 3;Ashby Town;Harbour City;0;1\n"
    "2026-08-22;Matchday 3;Brook Vale;Kettle Hill;2;0\n"
    "2026-09-05;Matchday 5;Harbour City;Ashby Town;1;1\n"
    "2026-09-05;Matchday 5;Kettle Hill;Brook Vale;0;1\n"
    "2026-09-12;Matchday 4;Brook Vale;Ashby Town;0;4\n"
    "2026-09-12;Matchday 4;Kettle Hill;Harbour City;3;0\n"
    "2026-09-19;Matchday 6;Harbour City;Brook Vale;;\n";

// Carries one league through a whole run. The constructor writes the league file and switches on
// the JSON output alone; a test then changes settings or request as it needs, and calls Document()
// to run. Afterwards pane holds the messages and tables the computed league. The folder is
// declared first and so destroyed last, after everything that refers to paths in it.
struct JsonRun {
  testing::ScratchDir folder;
  Settings settings;
  RunRequest request;
  testing::RecordingFiles files;
  RecordingPane pane;
  RunTables tables;

  // The league's name serves twice, for the input file here and for the .json file that Document()
  // looks up.
  JsonRun(const std::string& league, const char* text) {
    settings.league = league;
    settings.league_file = folder.Write(league + ".csv", text);
    // Ends in a slash because the file name is appended to it without a separator.
    settings.output_folder = (folder.path() / "Tables").string() + "/";
    settings.write_json_file = 1;
    settings.write_txt_files = 0;
    settings.write_csv_files = 0;
  }

  /// The written document; null when the run failed or wrote none.
  json Document() {
    ColumnWidths widths;
    // The day is fixed, so the result does not depend on when the tests run. The call also fills
    // the tables member, which one test reads afterwards.
    if (!CreateTables(settings, request, tables, widths, pane, files, "2026-01-05").made) return nullptr;
    const std::vector<std::string> lines = files.Lines(settings.output_folder + settings.league + ".json");
    // The document has to be exactly one line; none, or more than one, counts as not written.
    if (lines.size() != 1) return nullptr;
    return json::parse(lines.front());
  }
};

// Joined for the failure messages, so that a run which made no document shows what it reported.
std::string PaneText(const RecordingPane& pane) {
  std::string text;
  for (const std::string& line : pane.lines) text.append(line).append("\n");
  return text;
}

// Names in row order, which lets a test check the ranking with one comparison.
std::vector<std::string> Teams(const json& rows) {
  std::vector<std::string> teams;
  for (const json& row : rows) teams.push_back(row["team"]);
  return teams;
}

TEST(TablesJson, LeagueRowsPlacesAdjustmentsAndZones) {
  JsonRun run("level_league", kLevelLeague);
  // Alder's 9 points drop to 6, still ahead of the 2 points of each other team, so the order is
  // unaffected.
  run.settings.adjustments = {{"Alder", -3, "unpaid wages", "2026-03-01"}};
  // Each entry names a single place, so both zones below have the same number in "from" and "to".
  run.settings.table_zones = "1:Champions,4:Relegation";
  run.settings.league_title = "Level League 2026";
  const json document = run.Document();
  ASSERT_FALSE(document.is_null()) << PaneText(run.pane);

  EXPECT_EQ(document["format"], "rankora-tables");
  EXPECT_EQ(document["version"], 1);
  EXPECT_EQ(document["league"], "level_league");
  EXPECT_EQ(document["title"], "Level League 2026");
  EXPECT_TRUE(document["season_point"].is_null());
  EXPECT_TRUE(document["groups"].is_null());
  EXPECT_EQ(document["rules"]["basic_rule"], "points");
  EXPECT_EQ(document["rules"]["point_system"]["points_for_win"], 3);
  EXPECT_EQ(document["rules"]["criteria"].front(), "head-to-head");
  EXPECT_EQ(document["zones"], json::parse(R"([{"from":1,"to":1,"label":"Champions"},
                                               {"from":4,"to":4,"label":"Relegation"}])"));

  const json& rows = document["table"]["rows"];
  EXPECT_EQ(Teams(rows), (std::vector<std::string>{"Alder", "Cedar", "Dune", "Birch"}));
  // Alder: three wins, two at home, less the 3 points taken off; no goal
  // conceded, so its goal average has no number.
  const json& alder = rows[0];
  EXPECT_EQ(alder["place"], 1);
  EXPECT_EQ(alder["points"], 6);
  EXPECT_TRUE(alder["adjusted"]);
  // 2:0 at home and 3:0 away.
  EXPECT_EQ(alder["goal_difference"], 5);
  EXPECT_TRUE(alder["goal_average"].is_null());
  // Worked out after the deduction: 6 points in 3 games, not 9.
  EXPECT_EQ(alder["points_per_game"], 2.0);
  EXPECT_EQ(alder["home"], json::parse(R"({"goals_for":2,"goals_against":0,"wins":2,"draws":0,"losses":0})"));
  EXPECT_EQ(alder["away"], json::parse(R"({"goals_for":3,"goals_against":0,"wins":1,"draws":0,"losses":0})"));
  // A zone is given by its index in the document's list of zones, so 0 is Champions, and Birch's 1
  // further down is Relegation.
  EXPECT_EQ(alder["zone"], 0);
  EXPECT_TRUE(alder["form"].is_null());  // a cross-table's matches have no order
  // Cedar and Dune share second place; Birch is fourth, in the last zone.
  EXPECT_EQ(rows[1]["place"], 2);
  // The flag stands on the later row only. Cedar, the first of the two at place 2, does not have
  // it; Dune, which repeats the place, does.
  EXPECT_FALSE(rows[1]["shared_place"]);
  EXPECT_EQ(rows[2]["place"], 2);
  EXPECT_TRUE(rows[2]["shared_place"]);
  // Place 2 lies between the two zones and belongs to neither.
  EXPECT_TRUE(rows[2]["zone"].is_null());
  const json& birch = rows[3];
  // The shared second place uses up the third, so the next one is 4.
  EXPECT_EQ(birch["place"], 4);
  EXPECT_EQ(birch["zone"], 1);
  EXPECT_EQ(birch["goal_average"], 0.571);  // 4 / 7 to three places
  // 2 points in 3 games, rounded to three places.
  EXPECT_EQ(birch["points_per_game"], 0.667);
  // Birch scored 4 and conceded 7: 0-3, 2-2 and 2-2.
  EXPECT_EQ(birch["criteria"]["goal-difference"], -3);

  EXPECT_EQ(document["table"]["adjustments"],
            json::parse(R"([{"team":"Alder","points":-3,"reason":"unpaid wages","date":"2026-03-01"}])"));
}

TEST(TablesJson, ExplainsEveryBrokenTieWithBothValues) {
  JsonRun run("level_league", kLevelLeague);
  const json document = run.Document();
  ASSERT_FALSE(document.is_null()) << PaneText(run.pane);
  const json& explanation = document["table"]["tie_explanation"];
  const json& pairs = explanation["pairs"];
  // Only neighbours level on points are explained. Alder is ahead on points, so the pairs are
  // Cedar with Dune and Dune with Birch.
  ASSERT_EQ(pairs.size(), 2u);
  EXPECT_EQ(pairs[0]["above"], json::parse(R"({"place":2,"team":"Cedar"})"));
  EXPECT_EQ(pairs[0]["outcome"], "shared_place");
  EXPECT_TRUE(pairs[0]["criterion"].is_null());
  EXPECT_EQ(pairs[1]["below"], json::parse(R"({"place":4,"team":"Birch"})"));
  EXPECT_EQ(pairs[1]["outcome"], "separated");
  EXPECT_EQ(pairs[1]["criterion"], "goal-difference");
  // Dune lost 0-1 and drew 2-2 and 1-1, which gives 3:4 and so -1.
  EXPECT_EQ(pairs[1]["value_above"], -1);
  EXPECT_EQ(pairs[1]["value_below"], -3);
  // The step that decided holds the three tied teams and every value it compared.
  const json& step = explanation["steps"][pairs[1]["step"].get<std::size_t>()];
  EXPECT_EQ(step["kind"], "remaining_criteria");
  EXPECT_EQ(step["from"], 2);
  EXPECT_EQ(step["to"], 4);
  const json& criteria = step["criteria"];
  // The values of each team stand in the same order as the step's criteria, so the position of a
  // name in that list is also the position of its value.
  const auto at = std::find(criteria.begin(), criteria.end(), "goal-difference") - criteria.begin();
  // When find has no match, the difference equals the size of the list. This stops the test before
  // that is used as an index.
  ASSERT_LT(static_cast<std::size_t>(at), criteria.size());
  std::vector<std::int64_t> differences;
  for (const json& team : step["teams"]) differences.push_back(team["values"][static_cast<std::size_t>(at)]);
  // The teams come in table order: Cedar, Dune, Birch.
  EXPECT_EQ(differences, (std::vector<std::int64_t>{-1, -1, -3}));
  // The head-to-head came first and was set aside: the three met only once.
  const json& mini = explanation["steps"].front();
  EXPECT_EQ(mini["kind"], "head_to_head");
  // A step that was set aside is still listed with its teams, but their values are empty because
  // nothing was compared.
  EXPECT_FALSE(mini["applied"]);
  EXPECT_EQ(mini["teams"].size(), 3u);
  for (const json& team : mini["teams"]) EXPECT_TRUE(team["values"].empty()) << team["team"];
}

TEST(TablesJson, HeadToHeadStepGivesEachTeamsValues) {
  JsonRun run("level_league", kLevelLeague);
  // Now the head-to-head counts although the tied teams have not played all their games against
  // each other. It applies here without separating anyone, since all three have the same values.
  run.settings.head_to_head_only_when_complete = 0;
  const json document = run.Document();
  ASSERT_FALSE(document.is_null()) << PaneText(run.pane);
  // Among themselves the three drew every game: 2 points and no goal difference each.
  const json& mini = document["table"]["tie_explanation"]["steps"].front();
  EXPECT_EQ(mini["kind"], "head_to_head");
  EXPECT_TRUE(mini["applied"]);
  EXPECT_EQ(mini["criteria"], json::parse(R"(["head-to-head-points","head-to-head-goal-difference"])"));
  // In the order of the criteria above: 2 points, then goal difference 0.
  for (const json& team : mini["teams"]) EXPECT_EQ(team["values"], json::parse("[2,0]")) << team["team"];
}

TEST(TablesJson, SameDocumentWhateverTheOutputLanguage) {
  JsonRun english("level_league", kLevelLeague);
  JsonRun polish("level_league", kLevelLeague);
  polish.settings.output_language = "pl";
  const json document = english.Document();
  ASSERT_FALSE(document.is_null());
  // Each run has its own folder, so equality also shows that no path gets into the document. Names
  // of criteria and kinds are keys for programs and must not be translated.
  EXPECT_EQ(polish.Document(), document);
}

TEST(TablesJson, GroupsAndTheRankingAcrossThem) {
  JsonRun run("summer_cup", kSummerCup);
  run.settings.show_place_ranking = 1;
  // Compares the second-placed teams of all groups and lets the best one through.
  run.settings.ranked_place = 2;
  run.settings.qualifying_count = 1;
  const json document = run.Document();
  ASSERT_FALSE(document.is_null()) << PaneText(run.pane);
  // A tournament with groups has no overall table; each group carries its own.
  EXPECT_TRUE(document["table"].is_null());
  const json& groups = document["groups"];
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0]["name"], "Group A");
  EXPECT_EQ(Teams(groups[0]["table"]["rows"]), (std::vector<std::string>{"Ash", "Birch", "Cedar"}));
  EXPECT_EQ(groups[1]["name"], "Group B");
  EXPECT_EQ(Teams(groups[1]["table"]["rows"]), (std::vector<std::string>{"Elm", "Fir", "Gum"}));
  // Fir lost 0-1 to Elm and beat Gum 2-0.
  EXPECT_EQ(groups[1]["table"]["rows"][1]["points"], 3);
  // Unlike a cross-table, a list of matches has an order, so the form is known even without dates.
  EXPECT_EQ(groups[0]["table"]["rows"][0]["form"], "WW");

  const json& ranking = document["place_ranking"];
  EXPECT_EQ(ranking["place"], 2);
  EXPECT_EQ(ranking["qualifying"], 1);
  // The ranked teams come from different groups and have not met, so the head-to-head is taken out
  // of the criteria for this table.
  EXPECT_EQ(std::count(ranking["rules"]["criteria"].begin(), ranking["rules"]["criteria"].end(), "head-to-head"), 0);
  const json& rows = ranking["table"]["rows"];
  // Fir has 3 points and Birch 1, so the order is not that of the groups.
  EXPECT_EQ(Teams(rows), (std::vector<std::string>{"Fir", "Birch"}));
  EXPECT_EQ(rows[0]["group"], "Group B");
  EXPECT_TRUE(rows[0]["qualifies"]);
  EXPECT_EQ(rows[1]["group"], "Group A");
  // With one place to give, only the first row qualifies.
  EXPECT_FALSE(rows[1]["qualifies"]);
}

TEST(TablesJson, SeasonInProgressWithItsRoundByRoundProgress) {
  JsonRun run("lakeside_league", kLakeside);
  // Leaves out round 6, whose remaining game has no result.
  run.request.until_round = 5;
  run.settings.show_progress_table = 1;
  run.settings.adjustments = {{"Kettle Hill", -2, "", ""}};
  const json document = run.Document();
  ASSERT_FALSE(document.is_null()) << PaneText(run.pane);
  // Round 4 was played last, on 2026-09-12.
  EXPECT_EQ(document["season_point"], json::parse(R"({"round":5,"date":"2026-09-12"})"));
  // An empty reason is written as null, not as an empty string.
  EXPECT_EQ(document["table"]["adjustments"][0]["reason"], nullptr);
  const json& progress = document["table"]["progress"];
  ASSERT_EQ(progress["rounds"].size(), 5u);
  EXPECT_EQ(progress["rounds"][0], json::parse(R"({"round":1,"date":"2026-08-08"})"));
  const json& leader = progress["teams"][0];
  EXPECT_EQ(leader["team"], "Harbour City");
  // Ashby Town leads after round 4 with 7 points and goal difference +4 against 0. After round 5
  // both have 8, and now both games between them are played, so the head-to-head counts: 4 points
  // to 1 puts Harbour City first despite the goal difference.
  EXPECT_EQ(leader["places"], json::parse("[2,1,1,2,1]"));
  // Counted by round number: a draw, two wins, the 0-3 of round 4, which adds nothing, and the
  // draw of round 5.
  EXPECT_EQ(leader["points"], json::parse("[1,4,7,7,8]"));
  // The adjustment counts from the start: a draw less 2 points.
  EXPECT_EQ(progress["teams"][3]["points"][0], -1);
  // The form goes by date, so the draw of round 5 on 5 September comes before the defeat of round
  // 4 on 12 September. By round number it would end in "LD".
  EXPECT_EQ(document["table"]["rows"][0]["form"], "DWWDL");
}

// The same league with neither a final round nor the progress table asked for; both parts are then
// present as null.
TEST(TablesJson, NoProgressWhenItIsNotWanted) {
  JsonRun run("lakeside_league", kLakeside);
  const json document = run.Document();
  ASSERT_FALSE(document.is_null());
  EXPECT_TRUE(document["table"]["progress"].is_null());
  EXPECT_TRUE(document["season_point"].is_null());
}

TEST(TablesJson, LineIsTheWrittenDocumentOnOneLine) {
  JsonRun run("level_league", kLevelLeague);
  const json document = run.Document();
  ASSERT_FALSE(document.is_null());
  // Needs Document() to have run, since that is what fills run.tables.
  const std::string line = TablesJsonLine({run.settings, run.tables.league});
  // The document is stored as one line, so a line break inside it would split it.
  EXPECT_EQ(line.find('\n'), std::string::npos);
  EXPECT_EQ(json::parse(line), document);
}

TEST(TablesJson, NotWrittenWhenSwitchedOff) {
  JsonRun run("level_league", kLevelLeague);
  // Undoes what the constructor set, before the run starts.
  run.settings.write_json_file = 0;
  EXPECT_TRUE(run.Document().is_null());
  // A null document could also come from a failed run, so the absence of the file is checked as
  // well.
  EXPECT_EQ(run.files.files.count(run.settings.output_folder + "level_league.json"), 0u);
}

// The cross-table by positions, when it is made: each pair's first result
// at a ground in its cell, a later meeting there beside it.
TEST(TablesJson, CrossTableByPositionsWhenItIsMade) {
  // Ash is named second in the first match but ends on top, with 7 points to 1, so positions and
  // order of appearance differ.
  constexpr char kMetAgain[] =
      "home;away;hg;ag\n"
      "Birch;Ash;1;1\n"
      "Ash;Birch;2;0\n"
      "Ash;Birch;3;1\n";
  JsonRun off("met_again", kMetAgain);
  const json without = off.Document();
  ASSERT_FALSE(without.is_null()) << PaneText(off.pane);
  // The key stays in the document with null when the cross-table is not asked for.
  EXPECT_TRUE(without["table"]["cross_table"].is_null());

  JsonRun on("met_again", kMetAgain);
  on.settings.show_cross_table = 1;
  const json document = on.Document();
  ASSERT_FALSE(document.is_null()) << PaneText(on.pane);
  EXPECT_EQ(Teams(document["table"]["rows"]), (std::vector<std::string>{"Ash", "Birch"}));
  // Rows are hosts and columns guests, by position from 0: Ash is 0 and Birch 1. Ash's first home
  // result, 2-0, fills row 0, column 1, and Birch's 1-1 fills row 1, column 0; a team has no game
  // against itself, hence the nulls. The 3-1 is a second meeting at Ash's ground, so it goes to
  // the further matches and does not overwrite the cell.
  EXPECT_EQ(document["table"]["cross_table"], json::parse(R"({"results": [[null, [2, 0]], [[1, 1], null]],
      "forfeits": [], "further_matches": [{"host": 0, "guest": 1, "goals": [3, 1], "forfeit": false}]})"));
}

}  // namespace
}  // namespace rankora
