// Real seasons and tournaments from public JSON match files, read through
// the table run: their figures against a computation of our own straight
// from the JSON, and the published table where there is one.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <tuple>
#include <vector>

#include "core/output_pane.h"
#include "core/rule_presets.h"
#include "run/create_tables.h"
#include "run/table_run.h"
#include "support/recording_files.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using Lines = std::vector<std::string>;

// An absent folder comes back as an empty string, which the macro below turns into a skip. Only
// the folder is checked here: a file missing from an existing folder still gives a path, and the
// test then fails instead of being skipped.
std::string OpenDataFile(const char* name) {
  const std::filesystem::path dir = testing::OpenDataDir();
  return dir.empty() ? std::string() : (dir / name).string();
}

// A macro and not a function, because GTEST_SKIP returns from the function it stands in: inside a
// helper it would end the helper alone and the test would run on with an empty path. It belongs in
// the test body, before the path is used.
#define RANKORA_NEED_OPEN_DATA(path) \
  if ((path).empty()) GTEST_SKIP() << "the open data folder is absent"

// A team's figures under 3-1-0, counted from the file apart from the reader.
struct Figures {
  // Key() holds the ranking as a tuple, compared from left to right: points, then goal difference,
  // then goals scored. Seven points with goals 5:2 give (7, 3, 5), which is above (7, 3, 4) and
  // below (7, 4, 1).
  std::int64_t games = 0, points = 0, scored = 0, conceded = 0;
  auto Key() const { return std::make_tuple(points, scored - conceded, scored); }
};

// The files write a team either as a plain string or as an object with a name. at() throws when
// the object has none, so such a file fails the test instead of adding a team with an empty name.
std::string TeamName(const nlohmann::json& team) {
  return team.is_string() ? team.get<std::string>() : team.at("name").get<std::string>();
}

// Every played match of the file whose round's label begins with `stage`.
std::map<std::string, Figures> CountApart(const std::string& path, const std::string& stage = "") {
  // A file that cannot be opened gives the parser no input; it then throws, and the test fails
  // instead of comparing with an empty count.
  const nlohmann::json file = nlohmann::json::parse(std::ifstream(path));
  std::vector<std::pair<std::string, nlohmann::json>> matches;
  // Two layouts are flattened into one list of label and match: a single list whose matches carry
  // their own round, or a list of rounds that each name themselves and hold their matches. The
  // counting below then needs to know one form only.
  if (file.contains("matches")) {
    // A match without a round gets an empty label. It counts when no stage is asked for, since
    // every string begins with the empty one, and drops out as soon as a stage is named.
    for (const nlohmann::json& match : file["matches"]) matches.emplace_back(match.value("round", ""), match);
  } else {
    for (const nlohmann::json& round : file["rounds"]) {
      for (const nlohmann::json& match : round["matches"]) matches.emplace_back(round["name"], match);
    }
  }
  std::map<std::string, Figures> figures;
  for (const auto& [round, match] : matches) {
    if (!round.starts_with(stage)) continue;
    // Both teams are entered before the score is looked at, so a team with no played match still
    // stands in the map with zeros and the number of teams agrees with the table's. The second
    // insertion leaves the first reference valid, as std::map does not move its elements.
    Figures& host = figures[TeamName(match["team1"])];
    Figures& guest = figures[TeamName(match["team2"])];
    // A match without a full-time score has not been played as far as the figures go: it adds no
    // game, goal or point.
    if (!match.contains("score") || !match["score"].contains("ft")) continue;
    const int x = match["score"]["ft"][0];
    const int y = match["score"]["ft"][1];
    ++host.games, ++guest.games;
    host.scored += x, host.conceded += y, guest.scored += y, guest.conceded += x;
    // The first score belongs to team1. A 2-1 gives the host 3 points and the guest 0; a 2-2 gives
    // each of them 1.
    host.points += x > y ? 3 : x == y ? 1 : 0;
    guest.points += y > x ? 3 : x == y ? 1 : 0;
  }
  return figures;
}

// Standings by points, goal difference and goals scored alone, as the
// Premier League orders them.
Settings PointsThenGoals(const std::string& path) {
  // The three criteria switched off here are not part of Figures::Key(). Left on, they could order
  // teams level on points in a way the check against Key() would reject.
  Settings settings;
  settings.league_file = path;
  settings.head_to_head = 0;
  settings.by_wins = 0;
  settings.by_away_wins = 0;
  return settings;
}

// Walks the table from the top and compares each team's figures with the separate count, then its
// key with that of the team above. A failed ASSERT leaves this helper alone; the calling test goes
// on with its next line.
void ExpectSameFiguresInOrder(const LeagueState& state, const std::map<std::string, Figures>& apart) {
  // With equal sizes and every name looked up below, a team found on one side only cannot slip
  // through as long as names are distinct.
  ASSERT_EQ(static_cast<std::size_t>(state.n), apart.size());
  // The largest possible key stands above the first team, so the leader needs no special case.
  std::tuple<std::int64_t, std::int64_t, std::int64_t> above{INT64_MAX, INT64_MAX, INT64_MAX};
  for (const int team : state.order) {
    const std::string& name = state.names[At(team)];
    SCOPED_TRACE(name);
    ASSERT_TRUE(apart.contains(name));
    const Figures& figures = apart.at(name);
    EXPECT_EQ(state.games[At(team)], figures.games);
    EXPECT_EQ(state.points[At(team)], figures.points);
    EXPECT_EQ(state.goals_for[At(team)], figures.scored);
    EXPECT_EQ(state.goals_against[At(team)], figures.conceded);
    // Less or equal, since two teams may share all three values; which of them comes first is then
    // left open.
    EXPECT_LE(figures.Key(), above);
    above = figures.Key();
  }
}

TEST(OpenData, PremierLeague2019ReadsToItsPublishedTable) {
  const std::string path = OpenDataFile("england-premierleague-2019-20.json");
  RANKORA_NEED_OPEN_DATA(path);
  LeagueState state;
  RecordingPane pane;
  ASSERT_TRUE(RunTable(PointsThenGoals(path), state, pane));
  Lines order;
  // The order holds team indices from first place to last, so names are looked up through it; the
  // names themselves stay in their own order.
  for (const int team : state.order) order.push_back(state.names[At(team)]);
  EXPECT_EQ(order, (Lines{"Liverpool FC", "Manchester City", "Manchester United", "Chelsea FC", "Leicester City",
                          "Tottenham Hotspur", "Wolverhampton Wanderers", "Arsenal FC", "Sheffield United",
                          "Burnley FC", "Southampton FC", "Everton FC", "Newcastle United", "Crystal Palace",
                          "Brighton & Hove Albion", "West Ham United", "Aston Villa", "AFC Bournemouth", "Watford FC",
                          "Norwich City"}));
  ExpectSameFiguresInOrder(state, CountApart(path));
}

TEST(OpenData, SwissSeasonOfFourMeetingsCountsEveryOne) {
  const std::string path = OpenDataFile("switzerland-superleague-2014-15.json");
  RANKORA_NEED_OPEN_DATA(path);
  LeagueState state;
  RecordingPane pane;
  ASSERT_TRUE(RunTable(PointsThenGoals(path), state, pane));
  // Ten teams make 45 pairs, and four meetings of each give 180 matches. A cross-table has 10 x 9
  // = 90 cells for host and guest, so 90 results fill the cells and the other 90 are kept as
  // further matches.
  EXPECT_EQ(pane.lines.at(1), "Read \"Swiss Super League 2014/15\" as a list of 180 matches between 10 teams.");
  // Each pair met twice at each ground: one result in its cell, one beside it.
  EXPECT_EQ(state.further_matches.size(), 90u);
  ExpectSameFiguresInOrder(state, CountApart(path));
  EXPECT_EQ(state.names[At(state.order.front())], "FC Basel 1893");
}

TEST(OpenData, ChampionsLeagueLeaguePhaseIsChosenByItsStage) {
  const std::string path = OpenDataFile("uefa-championsleague-2024-25.json");
  RANKORA_NEED_OPEN_DATA(path);
  RunRequest league_phase;
  // The stage is matched as the beginning of a round's label, so one word takes in all the
  // matchdays of the league phase.
  league_phase.stage = "League";
  LeagueState state;
  RecordingPane pane;
  ASSERT_TRUE(RunTable(PointsThenGoals(path), state, pane, league_phase));
  EXPECT_EQ(pane.lines.at(2), "Only the matches of stages that begin with \"League\" count: 144 of the file's 189.");
  // The separate count gets the same prefix; without it the 45 matches of the other stages would
  // be added to the teams' figures.
  ExpectSameFiguresInOrder(state, CountApart(path, "League"));
  EXPECT_EQ(state.names[At(state.order.front())], "Liverpool FC (ENG)");
}

TEST(OpenData, SeasonInProgressCountsWhatWasPlayed) {
  const std::string path = OpenDataFile("england-premierleague-2025-26-in-progress.json");
  RANKORA_NEED_OPEN_DATA(path);
  LeagueState state;
  RecordingPane pane;
  ASSERT_TRUE(RunTable(PointsThenGoals(path), state, pane));
  // Twenty teams play 380 matches in a season, so 89 unplayed leave 291 that count. CountApart
  // leaves out the same ones by their missing full-time score.
  EXPECT_EQ(state.unplayed_matches.size(), 89u);
  ExpectSameFiguresInOrder(state, CountApart(path));
}

Lines StandingsOrder(const LeagueState& league) {
  Lines names;
  for (const int team : league.order) names.push_back(league.names[At(team)]);
  return names;
}

// The World Cup's group tables as published: every group settled by points,
// goal difference and goals scored; the knock-out rounds in none of them.
TEST(OpenData, WorldCup2022GivesEachGroupItsPublishedTable) {
  const std::string path = OpenDataFile("worldcup-2022.json");
  RANKORA_NEED_OPEN_DATA(path);
  Settings settings = PointsThenGoals(path);
  // This name starts the names of the files written, as the CSV path at the end of the test shows.
  settings.league = "worldcup-2022";
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  testing::RecordingFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, "2026-12-16").made);
  // Fatal on a mismatch, because the loop below uses one index for the groups, their leagues and
  // the published rows.
  ASSERT_EQ(tables.tournament.groups,
            (Lines{"Group A", "Group B", "Group C", "Group D", "Group E", "Group F", "Group G", "Group H"}));
  const std::vector<Lines> published = {
      {"Netherlands", "Senegal", "Ecuador", "Qatar"},    {"England", "USA", "Iran", "Wales"},
      {"Argentina", "Poland", "Mexico", "Saudi Arabia"}, {"France", "Australia", "Tunisia", "Denmark"},
      {"Japan", "Spain", "Germany", "Costa Rica"},       {"Morocco", "Croatia", "Belgium", "Canada"},
      {"Brazil", "Switzerland", "Cameroon", "Serbia"},   {"Portugal", "South Korea", "Uruguay", "Ghana"},
  };
  for (std::size_t group = 0; group < published.size(); ++group) {
    SCOPED_TRACE(tables.tournament.groups[group]);
    EXPECT_EQ(StandingsOrder(tables.tournament.group_leagues[group]), published[group]);
    // Three games each is the full round among four teams. A knock-out match counted by mistake
    // would show up here as a fourth game even if the order stayed the same.
    EXPECT_EQ(tables.tournament.group_leagues[group].games, (TeamValues{3, 3, 3, 3}));
  }
  EXPECT_NE(std::find(pane.lines.begin(), pane.lines.end(),
                      "16 matches without a group (such as the knock-out rounds) are left out of the group tables."),
            pane.lines.end());
  EXPECT_FALSE(files.Lines("Tables/worldcup-2022_Group H_standard.csv").empty());
}

// Euro 2024 under its preset: the published group orders, and the four best
// third-placed teams. Georgia and the Netherlands were level on every
// criterion a results file holds (UEFA then looked at disciplinary points),
// so the lots the preset's ranking ends with put either first.
TEST(OpenData, Euro2024RanksItsThirdPlacedTeams) {
  const std::string path = OpenDataFile("euro-2024.json");
  RANKORA_NEED_OPEN_DATA(path);
  Settings settings;
  SettingsImage image;
  // The preset goes in first and the test's own values after it, so nothing the preset sets can
  // replace them.
  ApplyRulePreset(settings, image, *FindRulePreset("uefa-euro-2024"));
  settings.league_file = path;
  settings.league = "euro-2024";
  settings.show_place_ranking = 1;
  // One team is taken from each group, the third, and these six are ranked in a table of their
  // own, of which the first four qualify.
  settings.ranked_place = 3;
  settings.qualifying_count = 4;
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  testing::RecordingFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, "2026-12-16").made);
  ASSERT_EQ(tables.tournament.groups.size(), 6u);
  const std::vector<Lines> published = {
      {"Germany", "Switzerland", "Hungary", "Scotland"},
      {"Spain", "Italy", "Croatia", "Albania"},
      // Denmark and Slovenia were level on every criterion a results file holds.
      {"England", "Denmark", "Slovenia", "Serbia"},
      {"Austria", "France", "Netherlands", "Poland"},
      {"Romania", "Belgium", "Slovakia", "Ukraine"},
      {"Portugal", "Turkey", "Georgia", "Czech Republic"},
  };
  for (std::size_t group = 0; group < published.size(); ++group) {
    SCOPED_TRACE(tables.tournament.groups[group]);
    EXPECT_EQ(StandingsOrder(tables.tournament.group_leagues[group]), published[group]);
  }
  ASSERT_TRUE(tables.tournament.place_ranking.has_value());
  Lines thirds = StandingsOrder(*tables.tournament.place_ranking);
  ASSERT_EQ(thirds.size(), 6u);
  // Puts the two teams separated by lot into alphabetical order, so both outcomes of the draw
  // compare equal. The other four stay as ranked; sorting them too would hide a wrong order.
  std::sort(thirds.begin(), thirds.begin() + 2);
  EXPECT_EQ(thirds, (Lines{"Georgia", "Netherlands", "Slovakia", "Slovenia", "Hungary", "Croatia"}));
  const Lines table = files.Lines("Tables/euro-2024_place3.txt");
  ASSERT_EQ(table.size(), 9u);
  // Nine lines are two of heading, six teams and the closing note. Rows 2 to 5 must carry the Q
  // and rows 6 and 7 must not, which checks the cut after the fourth team from both sides.
  for (std::size_t row = 2; row < 8; ++row) {
    SCOPED_TRACE(table[row]);
    EXPECT_EQ(table[row].find(" Q  Group ") != std::string::npos, row < 6);
  }
  EXPECT_EQ(table.back(), "Q: the first 4 qualify.");
}

}  // namespace
}  // namespace rankora
