// The table at a point of the season, and the standings round by round.

#include "run/season_progress.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/output_pane.h"
#include "run/create_tables.h"
#include "run/table_run.h"
#include "support/recording_files.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using Lines = std::vector<std::string>;
using testing::ScratchDir;

// Three teams, every pair twice at each ground, one round a week.
constexpr const char* kSeason =
    "Date;Round;home;away;hg;ag\n"
    "2014-07-19;1;Alpha;Bravo;1;0\n"
    "2014-07-19;1;Charlie;Delta;2;2\n"
    "2014-07-26;2;Bravo;Charlie;0;3\n"
    "2014-07-26;2;Delta;Alpha;1;1\n"
    "2014-08-02;3;Alpha;Charlie;0;1\n"
    "2014-08-02;3;Bravo;Delta;2;0\n"
    // Postponed from round 4 to after round 5.
    "2014-08-16;5;Charlie;Alpha;1;0\n"
    "2014-08-16;5;Delta;Bravo;0;0\n"
    "2014-08-23;4;Bravo;Alpha;0;4\n"
    "2014-08-23;4;Delta;Charlie;3;0\n";

// Holds what one RunTable call left behind: tests of a good run look at state, tests of a refused
// one at the last or the numbered lines of pane.
struct Run {
  bool made = false;
  LeagueState state;
  RecordingPane pane;
};

// Writes the list to a file of its own, with a number that grows on each call, and runs the table
// on it. The default request asks for the whole season. A run that fails is still returned, so the
// caller has to check made before it relies on the state.
std::unique_ptr<Run> RunOn(const std::string& list, Settings settings, const RunRequest& request = {}) {
  static int count = 0;
  ScratchDir dir;
  settings.league_file = dir.Write("season" + std::to_string(++count) + ".csv", list);
  auto run = std::make_unique<Run>();
  run->made = RunTable(settings, run->state, run->pane, request);
  return run;
}

TEST(SeasonProgress, TableAfterARoundOrOnADayCountsTheMatchesUpToIt) {
  struct Case {
    const char* name;
    // A round of 0 and an empty date both mean that this kind of point is not chosen; each case
    // sets just one of them.
    std::int64_t round;
    const char* date;
    std::int64_t games;  // of all teams together
    const char* point;
  } cases[] = {
      {"after round 3", 3, "", 12, "after round 3 (2014-08-02)"},
      // Round 4 was played after round 5: it counts in round 4, on its own day.
      {"after round 4", 4, "", 16, "after round 4 (2014-08-23)"},
      {"up to a day", 0, "2014-08-16", 16, "up to 2014-08-16"},
      {"before the first day", 0, "2014-07-01", 0, "up to 2014-07-01"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunRequest request;
    request.until_round = c.round;
    request.until_date = c.date;
    const auto run = RunOn(kSeason, Settings(), request);
    ASSERT_TRUE(run->made);
    std::int64_t games = 0;
    // Each match adds a game to both teams, so three rounds of two matches give 12. Up to
    // 2014-08-16 the rounds 1, 2, 3 and 5 count, which is 16, the same as after round 4.
    for (const std::int64_t g : run->state.games) games += g;
    EXPECT_EQ(games, c.games);
    // Teams that have not played yet stay in the table: before the first day there are still four,
    // with no games.
    EXPECT_EQ(run->state.n, 4);
    EXPECT_EQ(SeasonPointText(run->state.point), c.point);
  }
}

// The cause depends on the file as well as on the request: a list without the column asked for
// names the round or date, a cross-table is refused as a whole.
TEST(SeasonProgress, APointTheFileCannotGiveIsSaidPlainly) {
  struct Case {
    const char* name;
    const char* list;
    std::int64_t round;
    const char* date;
    const char* location;
    const char* cause;
  } cases[] = {
      {"no rounds nor dates", "home;away;hg;ag\nAlpha;Bravo;1;0\n", 3, "", "the round chosen",
       "The file gives neither rounds nor dates, so there is no round 3 to make the table after."},
      {"no dates", "Round;home;away;hg;ag\n1;Alpha;Bravo;1;0\n", 0, "2014-08-01", "the date chosen",
       "The file gives no dates, so there is no table on 2014-08-01 to make."},
      {"a cross-table", "Alpha;;1-0\nBravo;0-0;\n", 1, "", "the round chosen",
       "A cross-table gives neither rounds nor dates, so it has no table but its last."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RunRequest request;
    request.until_round = c.round;
    request.until_date = c.date;
    const auto run = RunOn(c.list, Settings(), request);
    EXPECT_FALSE(run->made);
    // Guards the two fixed indices: the location is the fifth line of the pane and the cause the
    // sixth.
    ASSERT_GE(run->pane.lines.size(), 6u);
    EXPECT_EQ(run->pane.lines[4], std::string("Probable location of the error: ") + c.location);
    EXPECT_EQ(run->pane.lines[5], c.cause);
  }
}

// Bravo against Delta is the second game of both and so belongs to round 2, though played twelve
// days after Alpha against Charlie. Delta against Alpha is the third of both and makes up round 3
// alone.
TEST(SeasonProgress, DatesWithoutRoundsGiveRoundsByEachTeamsGames) {
  Settings settings;
  settings.show_progress_table = 1;
  const auto run = RunOn(
      "Date;home;away;hg;ag\n"
      "2026-08-01;Alpha;Bravo;1;0\n"
      "2026-08-02;Charlie;Delta;0;0\n"
      "2026-08-08;Alpha;Charlie;2;0\n"
      "2026-08-20;Bravo;Delta;1;1\n"
      "2026-08-21;Delta;Alpha;0;3\n",
      settings);
  ASSERT_TRUE(run->made);
  const SeasonProgress& progress = run->state.progress;
  EXPECT_EQ(progress.rounds, (std::vector<std::int32_t>{1, 2, 3}));
  // Days are counted from 1970-01-01: 20454 up to 2026-01-01 and 232 more to 21 August.
  EXPECT_EQ(progress.round_dates.back(), 20686);  // 2026-08-21
  // Alpha, Bravo, Charlie, Delta after each round.
  EXPECT_EQ(progress.points[0], (TeamValues{3, 0, 1, 1}));
  // Bravo and Charlie have no third game and carry their points over from round 2.
  EXPECT_EQ(progress.points[2], (TeamValues{9, 1, 1, 2}));
  // The oldest game comes first: Delta drew twice and then lost.
  EXPECT_EQ(run->state.form, (Lines{"WWW", "LD", "DL", "DDL"}));
}

// In Polish the pane's and the published progress show the form in Polish
// letters; the TXT and CSV files keep W, D and L.
TEST(SeasonProgress, PolishFormLettersInThePaneEnglishInTheFiles) {
  const std::string list =
      "Date;home;away;hg;ag\n"
      "2026-08-01;Alpha;Bravo;1;0\n"
      "2026-08-02;Charlie;Delta;0;0\n"
      "2026-08-08;Alpha;Charlie;2;0\n"
      "2026-08-20;Bravo;Delta;1;1\n"
      "2026-08-21;Delta;Alpha;0;3\n";
  ScratchDir dir;
  Settings settings;
  settings.league = "season";
  settings.league_file = dir.Write("season.csv", list);
  // The slash at the end is needed, as file names are joined straight to the folder, as stem does
  // below.
  settings.output_folder = (dir.path() / "Tables").string() + "/";
  settings.show_progress_table = 1;
  // With the other tables off, the lines that end in form letters can come only from the progress
  // table.
  settings.show_essential_table = 0;
  settings.show_tie_explanation = 0;
  settings.show_standard_table = 0;
  settings.show_full_table = 0;
  settings.show_cross_table = 0;
  settings.output_language = "pl";
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  testing::RecordingFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, "2026-09-01").made);
  const auto ends_with = [](const std::vector<std::string>& lines, const std::string& end) {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& line) { return line.ends_with(end); });
  };
  // Alpha's three wins show as ZZZ, and Delta's two draws and a loss as RRP. The files below must
  // hold the same forms as WWW and DDL.
  EXPECT_TRUE(ends_with(pane.lines, "| ZZZ"));
  EXPECT_TRUE(ends_with(pane.lines, "| RRP"));
  EXPECT_FALSE(ends_with(pane.lines, "| WWW"));
  const std::string stem = settings.output_folder + "season_progress";
  EXPECT_TRUE(ends_with(files.Lines(stem + ".txt"), "| WWW"));
  EXPECT_TRUE(ends_with(files.Lines(stem + ".txt"), "| DDL"));
  EXPECT_TRUE(ends_with(files.Lines(stem + ".csv"), ";WWW"));
}

// A season with rounds, some results missing: random, but every team plays.
std::string RandomSeason(std::mt19937_64& random, int teams, int rounds) {
  // The round column is called Matchday here and its cells read "Matchday 3", unlike the bare
  // numbers under Round in kSeason.
  std::string list = "Date;Matchday;home;away;hg;ag\n";
  for (int round = 1; round <= rounds; ++round) {
    for (int host = 0; host < teams; ++host) {
      // Every team may host once and be a guest once in a round, so it can have two games in it.
      // When the round is a multiple of the number of teams, guest equals host and the round has
      // no matches at all, as round 5 with five teams.
      const int guest = (host + round) % teams;
      if (guest == host || random() % 5 == 0) continue;
      // About one match in twelve is listed without a result: a lone ";" leaves both goals cells
      // empty.
      const bool played = random() % 12 != 0;
      list += "2026-01-" + std::string(round < 10 ? "0" : "") + std::to_string(round) + ";Matchday " +
              std::to_string(round) + ";Team " + std::to_string(host) + ";Team " + std::to_string(guest) + ";" +
              (played ? std::to_string(random() % 4) + ";" + std::to_string(random() % 4) : std::string(";")) +
              "\n";
    }
  }
  return list;
}

// The place after round k is the place a run up to round k gives, and after
// the last round it is the final one.
TEST(SeasonProgress, PlaceAfterEachRoundIsThatOfARunUpToIt) {
  // The seed picks the settings as well as the matches, so that twelve seeds mix them. Seed 9, for
  // example, has 6 teams, repeats the head-to-head, ranks by wins and waits for complete
  // mini-tables, but does not use away goals.
  for (std::uint64_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937_64 random(seed);
    const std::string list = RandomSeason(random, 5 + static_cast<int>(seed % 4), 9);
    Settings settings;
    settings.show_progress_table = 1;
    settings.repeat_head_to_head = static_cast<std::int64_t>(seed % 2);
    settings.by_wins = static_cast<std::int64_t>(seed % 3 == 0);
    // The rounds are ordered by a path of their own through the mini-tables;
    // these reach its set-aside and away-goals branches.
    settings.head_to_head_only_when_complete = static_cast<std::int64_t>(seed % 4 == 1);
    settings.mini_by_away_goals = {static_cast<std::int64_t>(seed % 5 == 2), static_cast<std::int64_t>(seed % 5 == 2)};
    const auto whole = RunOn(list, settings);
    ASSERT_TRUE(whole->made);
    const SeasonProgress& progress = whole->state.progress;
    ASSERT_FALSE(progress.rounds.empty());
    for (std::size_t r = 0; r < progress.rounds.size(); ++r) {
      SCOPED_TRACE("round " + std::to_string(progress.rounds[r]));
      RunRequest up_to;
      // The request takes the round's number, while positions and points are indexed by its place
      // r in the list.
      up_to.until_round = progress.rounds[r];
      const auto partial = RunOn(list, settings, up_to);
      ASSERT_TRUE(partial->made);
      for (int position = 0; position < partial->state.n; ++position) {
        const int team = partial->state.order[At(position)];
        // A run up to a round lists all teams in its order, even those without a game. The
        // progress gives such a team place 0 until it has played, so it is expected here instead
        // of its position.
        const int expected = partial->state.games[At(team)] > 0 ? position + 1 : 0;
        EXPECT_EQ(progress.positions[r][At(team)], expected) << partial->state.names[At(team)];
        EXPECT_EQ(progress.points[r][At(team)], partial->state.points[At(team)]);
      }
    }
    // No check for games is needed after the last round, since this relies on each team having
    // played by then.
    const std::vector<int>& last = progress.positions.back();
    for (int position = 0; position < whole->state.n; ++position) {
      EXPECT_EQ(last[At(whole->state.order[At(position)])], position + 1);
    }
  }
}

TEST(SeasonProgress, AnAdjustmentCountsFromItsDay) {
  Settings settings;
  settings.show_progress_table = 1;
  // The adjustment falls between round 2 (2014-07-26) and round 3 (2014-08-02), so it must change
  // the points from round 3 on.
  settings.adjustments = {{"Delta", -3, "late fee", "2014-08-01"}};
  const auto run = RunOn(kSeason, settings);
  ASSERT_TRUE(run->made);
  const std::size_t delta = 3;
  // Delta's points from matches: 1, 2, 2, 5 (round 4), 6 (round 5).
  EXPECT_EQ(run->state.progress.points[1][delta], 2);
  // Index 2 is the third round: 2 points from matches less 3 gives -1, so points may go below
  // zero. At the end 6 less 3 leaves 3.
  EXPECT_EQ(run->state.progress.points[2][delta], -1);
  EXPECT_EQ(run->state.points[delta], 3);
  RunRequest up_to_round_2;
  up_to_round_2.until_round = 2;
  const auto early = RunOn(kSeason, settings, up_to_round_2);
  ASSERT_TRUE(early->made);
  // The run stops before the adjustment's day, so the points are those of the matches alone and
  // the adjustment is missing from the state too.
  EXPECT_EQ(early->state.points[delta], 2);
  EXPECT_TRUE(early->state.adjustments.empty());

  // One that cannot be applied is named by its place among all of them,
  // those the point of the season leaves out counted too.
  settings.adjustments.push_back({"Nobody", 1, "", ""});
  // The second adjustment has no date, so it is not left out at round 2 and its unknown team stops
  // the run. Delta's is left out there, yet the message still says number 2.
  const auto failed = RunOn(kSeason, settings, up_to_round_2);
  EXPECT_FALSE(failed->made);
  ASSERT_GE(failed->pane.lines.size(), 2u);
  EXPECT_EQ(failed->pane.lines[failed->pane.lines.size() - 2],
            "Probable location of the error: adjustment 2 (\"Nobody=1\")");
}

}  // namespace
}  // namespace rankora
