/*
 * Checks the text, CSV cells and rules sentence that explain why teams level in a league table
 * stand in their order. Small leagues are read from a few results, given chosen points, ordered,
 * and then explained, so each expected line can be worked out by hand. Larger sets of generated
 * leagues are checked against a second reading of the rules, the oracle, which recomputes from
 * results and season figures where two neighbours first differ. The explanation reads what the
 * ordering recorded in the league state, so a state has to be ordered before its rows mean
 * anything. Polish output and a few real seasons are checked with the same machinery.
 */
#include "output/tie_explanation.h"

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <map>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/match_scoring.h"
#include "core/settings_registry.h"
#include "output/number_text.h"
#include "printing.h"
#include "run/table_run.h"
#include "standings/standings.h"
#include "support/league_builder.h"
#include "support/seasons.h"
#include "support/test_support.h"
#include "support/worked_example.h"

namespace rankora {
namespace {

using testing::PrintingSettings;
using testing::PrintTable;
using testing::Result;
using Lines = std::vector<std::string>;

// Team numbers count from 0 and index kNames. They stand first (host) and second (guest) in a
// Result, followed by the host's and the guest's goals.
constexpr int kAshby = 0, kBrill = 1, kCole = 2;
const std::vector<std::string> kNames = {"Ashby", "Brill", "Cole", "Dent", "Eske", "Fenn"};

// The last argument ends up in the file names: with the league called "league" the files are
// Tables/league_explanation.txt and Tables/league_explanation.csv.
testing::Printed PrintExplanation(const Settings& settings, const LeagueState& state) {
  return PrintTable(&PrintTieExplanation, settings, state, "explanation");
}

// A league of the first `points.size()` teams of kNames, ordered as a run
// orders it, with the points (and games, when given) set after the reading.
struct League {
  // Results and points are independent here: the few games feed the head-to-head and the goal
  // figures, while the points say which teams are level. Two teams can so be level on 10 points
  // after a single game between them.
  std::vector<Result> results;
  TeamValues points;
  // Left empty, the games counted from the results stay in force. Points per game needs it filled
  // when the points do not come from those results.
  TeamValues games = {};
};

// The steps depend on their order. The chosen points and games go in after PrepareRunFields so
// that they are what the ordering sees, and adjust comes after them so that a case can override
// any figure. Lots are drawn before OrderStandings, which has to find them in place.
LeagueState Ordered(const Settings& settings, const League& league, void (*adjust)(LeagueState&) = nullptr) {
  // The number of points sets the number of teams, so a league here can have at most six; a longer
  // list would run past the end of kNames.
  const std::vector<std::string> names(kNames.begin(), kNames.begin() + static_cast<long>(league.points.size()));
  LeagueState s = testing::ReadLeague(settings, names, league.results);
  PrepareRunFields(settings, s);
  s.points = league.points;
  if (!league.games.empty()) s.games = league.games;
  // moved_to_bottom holds team numbers from 1, and a team may be named more than once. Each
  // mention adds a star: {2, 3, 2} gives "Brill**" and "Cole*".
  for (const std::int64_t w : settings.moved_to_bottom) s.names[static_cast<std::size_t>(w - 1)] += "*";
  if (adjust != nullptr) adjust(s);
  if (On(settings.by_lots)) {
    // A fixed seed gives the same lots on each call, so a test may order the same league twice and
    // compare the two.
    std::mt19937_64 random(7);
    DrawLots(s, random);
  }
  OrderStandings(settings, s);
  return s;
}

// Starts with the tie-breakers off, so a case names just the criteria it is about and the expected
// line cannot be decided by another one. The callback is a plain function pointer, which a lambda
// converts to only if it captures nothing.
Settings OnlyCriteria(void (*set)(Settings&)) {
  Settings settings = testing::NoTieBreakers();
  settings.league = "league";
  set(settings);
  return settings;
}

TEST(TieExplanation, WorkedExample) {
  const auto printed = PrintExplanation(PrintingSettings(), testing::WorkedExampleLeague());
  EXPECT_EQ(printed.pane, testing::kWorkedExplanationTxt);
  EXPECT_EQ(printed.txt, testing::kWorkedExplanationTxt);
  EXPECT_EQ(printed.csv, testing::kWorkedExplanationCsv);
}

// Each case: a league, and the line printed for each tie it broke (the
// sentence of the rules is checked apart).
struct LineCase {
  // Also the key under which the Polish test looks up its expected lines. Renaming a case here
  // without renaming it there drops its Polish check without a failure.
  const char* name;
  Settings settings;
  League league;
  // In table order, one line for each explained pair of neighbours. Empty means that the file says
  // there was no tie to break.
  Lines lines;
  void (*adjust)(LeagueState&) = nullptr;
};

std::vector<LineCase> LineCases() {
  Settings repeat = PrintingSettings();
  repeat.repeat_head_to_head = 1;
  Settings moved_down = PrintingSettings();
  moved_down.moved_to_bottom = {2};
  Settings moved_level = PrintingSettings();
  moved_level.moved_to_bottom = {3};
  Settings moved_twice = PrintingSettings();
  // Brill is named twice and Cole once. With 150 points each, and 100 taken off for each mention,
  // Brill is ordered on -50 and Cole on 50, which puts Cole ahead although both are printed as
  // level on 150.
  moved_twice.moved_to_bottom = {2, 3, 2};
  Settings per_game = OnlyCriteria([](Settings& s) { s.by_goal_difference = 1; });
  per_game.rank_by_points = 0;
  per_game.rank_by_points_per_game = 1;
  // The three teams of the repetition rule: 6 points each among themselves.
  const std::vector<Result> three_level = {{kAshby, kBrill, 1, 0}, {kBrill, kAshby, 1, 0}, {kAshby, kCole, 2, 0},
                                           {kCole, kAshby, 1, 0},  {kBrill, kCole, 0, 3},  {kCole, kBrill, 0, 1}};
  // The figures follow from the results. In the first case Ashby beats Brill twice and draws twice
  // with Cole, 3 + 3 + 1 + 1 = 8; Brill beats Cole twice for 6; Cole has its 2 draws. In the
  // third, Ashby and Brill draw both their games, 2 points each; over the season Ashby has 4 goals
  // to 3 and Brill 5 to 4, so both stand at +1 and goals scored decide, 5 to 4.
  return {
      {"head-to-head points among three",
       PrintingSettings(),
       {{{kAshby, kBrill, 1, 0},
         {kBrill, kAshby, 0, 1},
         {kBrill, kCole, 1, 0},
         {kCole, kBrill, 0, 1},
         {kCole, kAshby, 1, 1},
         {kAshby, kCole, 1, 1}},
        {20, 20, 20, 5}},
       {" 1 Ashby ahead of    2 Brill  level on 20 points; head-to-head among Ashby, Brill and Cole (the three teams "
        "on 20 points): 8 points to 6",
        " 2 Brill ahead of    3 Cole   level on 20 points; head-to-head among Ashby, Brill and Cole (the three teams "
        "on 20 points): 6 points to 2"}},
      {"the completeness rule sets one game aside",
       PrintingSettings(),
       {{{kAshby, kBrill, 2, 1}}, {10, 10}},
       {" 1 Ashby ahead of    2 Brill  level on 10 points; head-to-head among Ashby and Brill not used, as not all "
        "their games against each other have been played; among Ashby and Brill (the two teams on 10 points): goal "
        "difference +1 to -1"}},
      {"level on head-to-head, then goals scored",
       PrintingSettings(),
       {{{kAshby, kBrill, 2, 2}, {kBrill, kAshby, 1, 1}, {kAshby, kCole, 1, 0}, {kBrill, kCole, 2, 1}}, {10, 10, 0}},
       {" 1 Brill ahead of    2 Ashby  level on 10 points; level on head-to-head among Brill and Ashby (2 points, "
        "goal difference 0); among Brill and Ashby (the two teams on 10 points): level on goal difference +1, then 5 "
        "goals scored to 4"}},
      {"repetition among the two still level",
       repeat,
       {three_level, {6, 6, 6}},
       {" 1 Ashby ahead of    2 Cole   level on 6 points; level on head-to-head among Ashby, Cole and Brill (6 "
        "points, goal difference +1); head-to-head repeated among Ashby and Cole (the two teams still level): level on "
        "3 points, then goal difference +1 to -1",
        " 2 Cole  ahead of    3 Brill  level on 6 points; head-to-head among Ashby, Cole and Brill (the three teams on "
        "6 points): level on 6 points, then goal difference +1 to -2"}},
      {"a shared place",
       OnlyCriteria([](Settings& s) { s.by_wins = 1; }),
       {{}, {5, 5}},
       {" 1 Ashby level with  1 Brill  level on 5 points; level on every criterion in force (0 wins): they share place "
        "1"}},
      {"the ranking from the file, as raised",
       OnlyCriteria([](Settings& s) { s.by_ranking = 1; }),
       {{}, {5, 5}},
       {" 1 Brill ahead of    2 Ashby  level on 5 points; among Brill and Ashby (the two teams on 5 points): ranking "
        "from the file 7 to 0"},
       [](LeagueState& s) {
         // A ranking below zero is raised until the lowest is 0: -3 and 4 become 0 and 7, and the
         // line shows the raised figures.
         s.ranking = {-3, 4};
       }},
      {"a team moved below one it leads",
       moved_down,
       {{}, {10, 10, 4}},
       {" 2 Cole   ahead of    3 Brill*  Brill* has 10 points to 4 but was moved to the bottom of the table"}},
      {"a team moved below one it is level with",
       moved_level,
       {{}, {10, 4, 4}},
       {" 2 Brill ahead of    3 Cole*  level on 4 points; Cole* was moved to the bottom of the table"}},
      {"a team moved that the points put there anyway", moved_level, {{}, {10, 4, 2}}, {}},
      {"two moved teams apart only by how often each was named",
       moved_twice,
       {{}, {200, 150, 150}},
       {" 2 Cole*   ahead of    3 Brill**  level on 150 points; Brill** was moved to the bottom of the table twice, "
        "Cole* once"}},
      {"points per game as the tables round them",
       per_game,
       {{{kAshby, kBrill, 1, 0}}, {2, 2}, {3, 3}},
       {" 1 Ashby ahead of    2 Brill  level on 0.667 points per game; among Ashby and Brill (the two teams on 0.667 "
        "points per game): goal difference +1 to -1"}},
      {"goal averages three decimals cannot tell apart",
       OnlyCriteria([](Settings& s) { s.by_goal_average = 1; }),
       {{}, {5, 5}},
       {" 1 Ashby ahead of    2 Brill  level on 5 points; among Ashby and Brill (the two teams on 5 points): goal "
        "average 1.0004 to 1.0001"},
       [](LeagueState& s) {
         // Both averages read 1.000 at three decimals. The text has to take a fourth, 1.0004 and
         // 1.0001, or the line would show two equal numbers as the reason for the order.
         s.goals_for = {10004, 10001};
         s.goals_against = {10000, 10000};
       }},
      {"goal averages the scaling beside +inf puts level",
       OnlyCriteria([](Settings& s) {
         s.by_goal_average = 1;
         s.by_goals_scored = 1;
       }),
       {{}, {5, 5, 5}},
       {" 1 Ashby ahead of    2 Cole   level on 5 points; among Ashby, Cole and Brill (the three teams on 5 points): "
        "goal average +inf to 1.050",
        " 2 Cole  ahead of    3 Brill  level on 5 points; among Ashby, Cole and Brill (the three teams on 5 points): "
        "goal average did not separate them (1.050 and 1.100), then 21 goals scored to 11"},
       [](LeagueState& s) {
         // Ashby has conceded nothing and counts as 9999 when the averages are scaled from 0 to
         // 9999 within the group. Cole's 1.050 is the lowest and becomes 0; Brill's 1.100 becomes
         // about 0.05, truncated to 0. The two are therefore level on the scaled value, and goals
         // scored, 21 to 11, put Cole ahead in spite of its lower average.
         s.goals_for = {1, 11, 21};
         s.goals_against = {0, 10, 20};
       }},
      {"a large group named by its places",
       OnlyCriteria([](Settings& s) { s.by_goal_difference = 1; }),
       {{}, {3, 3, 3, 3, 3}},
       {" 1 Eske  ahead of    2 Dent   level on 3 points; among the five teams on 3 points, places 1 to 5: goal "
        "difference +4 to +3",
        " 2 Dent  ahead of    3 Cole   level on 3 points; among the five teams on 3 points, places 1 to 5: goal "
        "difference +3 to +2",
        " 3 Cole  ahead of    4 Brill  level on 3 points; among the five teams on 3 points, places 1 to 5: goal "
        "difference +2 to +1",
        " 4 Brill ahead of    5 Ashby  level on 3 points; among the five teams on 3 points, places 1 to 5: goal "
        "difference +1 to 0"},
       [](LeagueState& s) {
         // With no goals conceded the differences rise with the team number, so the table is the
         // reverse of kNames. Five teams is also the smallest group that is described by its
         // places instead of its names.
         s.goals_for = {0, 1, 2, 3, 4};
       }},
  };
}

TEST(TieExplanation, EachBrokenTieHasItsLine) {
  for (const LineCase& c : LineCases()) {
    SCOPED_TRACE(c.name);
    const LeagueState state = Ordered(c.settings, c.league, c.adjust);
    const auto printed = PrintExplanation(c.settings, state);
    // The first line of the text is the rules sentence. The assertion stops the test before that
    // line is skipped in a vector that may be too short.
    ASSERT_GE(printed.txt.size(), 2u);
    const Lines rows(printed.txt.begin() + 1, printed.txt.end());
    // The text file says in words that there were no ties, whereas the CSV file then holds its
    // header alone. That is why the CSV count below is the number of ties plus one, with no
    // exception for the empty case.
    EXPECT_EQ(rows, c.lines.empty() ? Lines{std::string(kNoTiesToBreak)} : c.lines);
    EXPECT_EQ(printed.pane, printed.txt);
    EXPECT_EQ(printed.csv.size(), c.lines.size() + 1);
  }
}

// The group cell of the CSV file names every team, an empty name too, and
// is guarded against formulas as the team cells are.
TEST(TieExplanation, GroupCellKeepsEveryNameAndIsNoFormula) {
  // An empty first name still leaves its separator, giving ", B". The apostrophe stands once at
  // the front of the cell, since a spreadsheet judges a formula by the first character of the
  // whole cell, so "-B" and "@C" inside it stay as they are.
  struct Case {
    std::vector<std::string> names;
    std::string group_cell;
  } cases[] = {
      {{"", "B"}, ", B"},
      {{"=A", "-B", "@C"}, "'=A, -B, @C"},
  };
  const Settings settings = OnlyCriteria([](Settings& s) { s.by_goal_difference = 1; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.group_cell);
    LeagueState state = testing::ReadLeague(settings, c.names, {});
    PrepareRunFields(settings, state);
    state.points.assign(c.names.size(), 3);
    // Falling goals, 10, 9, 8, keep the teams in the order given, so the names in the group cell
    // come out in the order of the list above.
    for (std::size_t t = 0; t < c.names.size(); ++t) state.goals_for[t] = static_cast<std::int64_t>(10 - t);
    OrderStandings(settings, state);
    const auto printed = PrintExplanation(settings, state);
    ASSERT_GE(printed.csv.size(), 2u);
    const std::string& line = printed.csv[1];
    // The group is the last column. Its names are joined by commas, so the last semicolon of the
    // row marks where it starts.
    EXPECT_EQ(line.substr(line.rfind(';') + 1), c.group_cell) << line;
  }
}

// Which team wins the draw depends on the generator, so the expected text is built from the order
// and the lots found in the state, not from fixed names.
TEST(TieExplanation, LotsGiveBothDraws) {
  const Settings settings = OnlyCriteria([](Settings& s) { s.by_lots = 1; });
  const LeagueState state = Ordered(settings, {{}, {5, 5}});
  const auto lot = [&](int position) { return state.lots[static_cast<std::size_t>(state.order[position])]; };
  // The higher lot ranks higher. Asserting a strict difference also makes sure that the lots, and
  // not a shared place, decided the pair.
  ASSERT_GT(lot(0), lot(1));
  const std::string above = state.names[static_cast<std::size_t>(state.order[0])];
  const std::string below = state.names[static_cast<std::size_t>(state.order[1])];
  const TieExplanation explanation = ExplainTies(settings, state);
  ASSERT_EQ(explanation.rows.size(), 1u);
  EXPECT_EQ(explanation.rows[0].text, "level on 5 points; among " + above + " and " + below +
                                          " (the two teams on 5 points): lots drawn " + std::to_string(lot(0)) +
                                          " to " + std::to_string(lot(1)));
  // The cells follow the columns of the CSV file: 0 to 3 are the two positions and teams, 4 what
  // they are level on, 5 the deciding criterion, 6 and 7 the two values, 8 the group.
  EXPECT_EQ(explanation.rows[0].cells[5], "drawing lots");
  EXPECT_EQ(explanation.rows[0].cells[6], std::to_string(lot(0)));
}

TEST(TieExplanation, SentenceStatesTheRulesInForce) {
  struct Case {
    const char* name;
    void (*set)(Settings&);
    const char* sentence;
  };
  // The sentence shows a win's worth in different ways: "3-1-0" or "2-1-0" without a national
  // system, nothing for the Soviet and Albanian cases with 2 points, but a spoken figure for the
  // Irish case with 2 and for the Greek and Polish pair with 3.
  const Case cases[] = {
      {"defaults", [](Settings&) {},
       "Order: points (3-1-0); level teams by head-to-head among themselves once all their games against each other "
       "have been played (points, goal difference), then goal difference, goals scored, wins, away wins."},
      {"every criterion, slots apart, Soviet draw limit",
       [](Settings& s) {
         s.points_for_win = 2, s.soviet_system = 1, s.draw_limit = 12;
         s.rank_by_points = 0, s.rank_by_points_per_game = 1;
         s.head_to_head_only_when_complete = 0, s.repeat_head_to_head = 1;
         // The first entry of each pair applies to a group of two teams and the second to three or
         // more. As the pairs differ here, the sentence has to spell out both lists; with equal
         // pairs, as in the defaults, one list is enough.
         s.mini_by_goal_difference = {1, 0}, s.mini_by_away_goals = {0, 1}, s.mini_by_goals_scored = {0, 1};
         s.by_goal_average = 1, s.by_ranking = 1, s.by_lots = 1;
       },
       "Order: points per game (Soviet system, no points for draws beyond 12); level teams by head-to-head among "
       "themselves (two teams: points per game, goal difference; three or more: points per game, away goals, goals "
       "scored; repeated on smaller groups), then goal average, goal difference, goals scored, wins, away wins, the "
       "ranking from the file, drawing lots."},
      {"no tie-breaker at all",
       [](Settings& s) {
         s = testing::NoTieBreakers();
         s.points_for_win = 2, s.albanian_system = 1;
         s.rank_by_points = 0, s.rank_by_points_ratio = 1;
       },
       "Order: points ratio (Albanian system); level teams share their place."},
      {"a national system with another win",
       [](Settings& s) {
         s = testing::NoTieBreakers();
         s.points_for_win = 2, s.irish_system = 1, s.by_wins = 1;
       },
       "Order: points (Irish system, 2 points for a win); level teams by wins."},
      {"two national systems from a hand-edited file",
       [](Settings& s) {
         s = testing::NoTieBreakers();
         s.greek_system = 1, s.polish_system = 1;
       },
       "Order: points (Greek and Polish systems, 3 points for a win); level teams share their place."},
      {"teams moved to the bottom, 2-1-0",
       [](Settings& s) {
         s = testing::NoTieBreakers();
         s.points_for_win = 2, s.moved_to_bottom = {3};
       },
       "Order: points (2-1-0), teams moved to the bottom last; level teams share their place."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    c.set(settings);
    // An empty league is enough, because the sentence comes from the settings alone.
    EXPECT_EQ(ExplainTies(settings, LeagueState()).rules, c.sentence);
  }
}

TEST(TieExplanation, WithoutTiesTheSentenceAndNoRows) {
  const LeagueState state = Ordered(PrintingSettings(), {{}, {9, 6, 3}});
  const auto printed = PrintExplanation(PrintingSettings(), state);
  ASSERT_EQ(printed.txt.size(), 2u);
  EXPECT_EQ(printed.txt[1], "No ties to break.");
  EXPECT_EQ(printed.pane, printed.txt);
  // This header fixes the column order that the tests above and below rely on when they pick cells
  // by number.
  EXPECT_EQ(printed.csv, Lines{"position above;team above;position below;team below;level on;decided by;value "
                               "above;value below;group"});
}

TEST(TieExplanation, FilesFollowTheirSwitches) {
  Settings settings = PrintingSettings();
  auto printed = PrintExplanation(settings, testing::WorkedExampleLeague());
  // Both files are open at the same time: the second is created before the first is closed. The
  // later half of the test switches both off and expects no file event at all, while the pane
  // still gets its text.
  EXPECT_EQ(printed.file_events, (Lines{"create Tables/league_explanation.txt", "create Tables/league_explanation.csv",
                                        "close Tables/league_explanation.txt", "close Tables/league_explanation.csv"}));
  settings.write_txt_files = 0;
  settings.write_csv_files = 0;
  printed = PrintExplanation(settings, testing::WorkedExampleLeague());
  EXPECT_TRUE(printed.file_events.empty());
  EXPECT_EQ(printed.pane, testing::kWorkedExplanationTxt);
}

// Six teams whose head-to-head sets one team apart at each level: the last
// two go through four levels level before their own two games decide.
// Levels beyond three are counted, so that no line grows with the depth.
TEST(TieExplanation, ManyLevelsAreCountedNotListed) {
  Settings settings = PrintingSettings();
  settings.repeat_head_to_head = 1;
  // Without goal difference the head-to-head compares points alone, so the results below can leave
  // teams level at each level just by their points.
  settings.mini_by_goal_difference = {0, 0};
  // Level by level on points: among all six Ashby has 1 and the others 16; without Ashby, Brill
  // has 12 and the rest 10; without Brill, Cole has 4 and the rest 9; then Dent has 3 while Eske
  // and Fenn have 7; last, Eske beats Fenn 4 to 1. The table is so Brill, Eske, Fenn, Dent, Cole,
  // Ashby, and rows[1] is the pair that went through all five levels.
  const std::vector<Result> results = {
      {0, 1, 0, 0}, {1, 0, 1, 0}, {0, 2, 0, 1}, {2, 0, 1, 0}, {0, 3, 0, 1}, {3, 0, 1, 0}, {0, 4, 0, 1}, {4, 0, 1, 0},
      {0, 5, 0, 1}, {5, 0, 1, 0}, {1, 2, 0, 1}, {2, 1, 1, 0}, {1, 3, 1, 0}, {3, 1, 0, 0}, {1, 4, 1, 0}, {4, 1, 0, 0},
      {1, 5, 1, 0}, {5, 1, 0, 0}, {2, 3, 0, 1}, {3, 2, 1, 0}, {2, 4, 0, 0}, {4, 2, 0, 0}, {2, 5, 0, 0}, {5, 2, 0, 0},
      {3, 4, 1, 0}, {4, 3, 1, 0}, {3, 5, 0, 1}, {5, 3, 1, 0}, {4, 5, 1, 0}, {5, 4, 0, 0}};
  const LeagueState state = Ordered(settings, {results, {10, 10, 10, 10, 10, 10}});
  EXPECT_EQ(state.head_to_head_levels, 5);
  const TieExplanation explanation = ExplainTies(settings, state);
  ASSERT_EQ(explanation.rows.size(), 5u);
  // Eske and Fenn: 16 points each among all six, 7 among themselves and
  // Dent (Dent 3), then 4 to 1 from their own games (1-0 and 0-0).
  EXPECT_EQ(
      explanation.rows[1].text,
      "level on 10 points; level on head-to-head among the six teams in places 1 to 6 (16 points); level on 2 "
      "further repeated head-to-heads among ever fewer teams; level on repeated head-to-head among Eske, Fenn "
      "and Dent (7 points); head-to-head repeated among Eske and Fenn (the two teams still level): 4 points to 1");
}

// A league the ordering never saw (no steps recorded) still gets its
// sentence, and nothing is read out of range.
TEST(TieExplanation, UnorderedLeagueHasNoRows) {
  LeagueState state = testing::NewLeague({"Ashby", "Brill"});
  EXPECT_TRUE(ExplainTies(PrintingSettings(), state).rows.empty());
}

// With Polish output the pane reads each line in Polish, in whole Polish
// phrases with the plural forms their numbers take, while the TXT and CSV
// files keep the bytes of an English run.
TEST(TieExplanation, PolishLinesInThePaneEnglishInTheFiles) {
  // Keyed by LineCase::name. The word between the teams is padded to the width of "na równi z",
  // which is 10 characters but 11 bytes, so these lines also show that padding goes by characters.
  // Quotients keep their decimal point, as in 0.667.
  const std::map<std::string, Lines> polish = {
      {"head-to-head points among three",
       {" 1 Ashby przed       2 Brill  równo: 20 punktów; mecze bezpośrednie między Ashby, Brill i Cole (3 drużyny, "
        "równo: 20 punktów): 8 punktów do 6",
        " 2 Brill przed       3 Cole   równo: 20 punktów; mecze bezpośrednie między Ashby, Brill i Cole (3 drużyny, "
        "równo: 20 punktów): 6 punktów do 2"}},
      {"the completeness rule sets one game aside",
       {" 1 Ashby przed       2 Brill  równo: 10 punktów; meczów bezpośrednich między Ashby i Brill nie "
        "uwzględniono, bo nie wszystkie ich wzajemne mecze zostały rozegrane; między Ashby i Brill (2 drużyny, "
        "równo: 10 punktów): różnica bramek +1 do -1"}},
      {"level on head-to-head, then goals scored",
       {" 1 Brill przed       2 Ashby  równo: 10 punktów; równo w meczach bezpośrednich między Brill i Ashby (2 "
        "punkty, różnica bramek 0); między Brill i Ashby (2 drużyny, równo: 10 punktów): równo: różnica bramek +1, "
        "następnie 5 bramek zdobytych do 4"}},
      {"repetition among the two still level",
       {" 1 Ashby przed       2 Cole   równo: 6 punktów; równo w meczach bezpośrednich między Ashby, Cole i Brill (6 "
        "punktów, różnica bramek +1); powtórzone mecze bezpośrednie między Ashby i Cole (2 drużyny nadal na równi): "
        "równo: 3 punkty, następnie różnica bramek +1 do -1",
        " 2 Cole  przed       3 Brill  równo: 6 punktów; mecze bezpośrednie między Ashby, Cole i Brill (3 drużyny, "
        "równo: 6 punktów): równo: 6 punktów, następnie różnica bramek +1 do -2"}},
      {"a shared place",
       {" 1 Ashby na równi z  1 Brill  równo: 5 punktów; równo we wszystkich kryteriach (0 zwycięstw): dzielą "
        "miejsce 1"}},
      {"the ranking from the file, as raised",
       {" 1 Brill przed       2 Ashby  równo: 5 punktów; między Brill i Ashby (2 drużyny, równo: 5 punktów): "
        "ranking z pliku 7 do 0"}},
      {"a team moved below one it leads",
       {" 2 Cole   przed       3 Brill*  drużyna Brill* ma 10 punktów do 4, ale została przesunięta na koniec "
        "tabeli"}},
      {"a team moved below one it is level with",
       {" 2 Brill przed       3 Cole*  równo: 4 punkty; Cole*: przesunięcie na koniec tabeli"}},
      {"a team moved that the points put there anyway", {"Nie było równych miejsc do rozstrzygnięcia."}},
      {"two moved teams apart only by how often each was named",
       {" 2 Cole*   przed       3 Brill**  równo: 150 punktów; Brill**: przesunięcie na koniec tabeli dwa razy, "
        "Cole*: raz"}},
      {"points per game as the tables round them",
       {" 1 Ashby przed       2 Brill  równo: 0.667 pkt na mecz; między Ashby i Brill (2 drużyny, równo: 0.667 pkt "
        "na mecz): różnica bramek +1 do -1"}},
      {"goal averages three decimals cannot tell apart",
       {" 1 Ashby przed       2 Brill  równo: 5 punktów; między Ashby i Brill (2 drużyny, równo: 5 punktów): iloraz "
        "bramek 1.0004 do 1.0001"}},
      {"goal averages the scaling beside +inf puts level",
       {" 1 Ashby przed       2 Cole   równo: 5 punktów; między Ashby, Cole i Brill (3 drużyny, równo: 5 punktów): "
        "iloraz bramek +inf do 1.050",
        " 2 Cole  przed       3 Brill  równo: 5 punktów; między Ashby, Cole i Brill (3 drużyny, równo: 5 punktów): "
        "iloraz bramek: bez rozstrzygnięcia (1.050 i 1.100), następnie 21 bramek zdobytych do 11"}},
      {"a large group named by its places",
       {" 1 Eske  przed       2 Dent   równo: 3 punkty; między 5 drużynami (równo: 3 punkty), miejsca od 1 do 5: "
        "różnica bramek +4 do +3",
        " 2 Dent  przed       3 Cole   równo: 3 punkty; między 5 drużynami (równo: 3 punkty), miejsca od 1 do 5: "
        "różnica bramek +3 do +2",
        " 3 Cole  przed       4 Brill  równo: 3 punkty; między 5 drużynami (równo: 3 punkty), miejsca od 1 do 5: "
        "różnica bramek +2 do +1",
        " 4 Brill przed       5 Ashby  równo: 3 punkty; między 5 drużynami (równo: 3 punkty), miejsca od 1 do 5: "
        "różnica bramek +1 do 0"}},
  };
  for (const LineCase& c : LineCases()) {
    const auto expected = polish.find(c.name);
    // A case without an entry is passed over, not failed, so a new case in LineCases needs its
    // Polish lines added above to be checked here.
    if (expected == polish.end()) continue;
    SCOPED_TRACE(c.name);
    Settings settings = c.settings;
    // Ordered once and printed twice. Only the output language changes between the two prints, so
    // any difference in the files would come from the language.
    const LeagueState state = Ordered(settings, c.league, c.adjust);
    const auto english = PrintExplanation(settings, state);
    settings.output_language = "pl";
    const auto printed = PrintExplanation(settings, state);
    EXPECT_EQ(printed.txt, english.txt);
    EXPECT_EQ(printed.csv, english.csv);
    ASSERT_GE(printed.pane.size(), 1u);
    // The first line, the rules sentence, is left out of the comparison.
    EXPECT_EQ(Lines(printed.pane.begin() + 1, printed.pane.end()), expected->second);
  }
}

// The page and the workbook get the Polish cells; the CSV file keeps the
// English ones.
TEST(TieExplanation, PolishCellsInThePublishedTable) {
  Settings settings = PrintingSettings();
  settings.repeat_head_to_head = 1;
  settings.output_language = "pl";
  // Each team has two wins, 6 points. Goal differences among the three are Ashby +1, Cole +1 and
  // Brill -2, which sets Brill apart. Repeated between Ashby and Cole, their games were 2-0 and
  // 0-1 from Ashby's side: 3 points each, but +1 to -1. The first row therefore names a group of
  // two and the second the group of three.
  const std::vector<Result> three_level = {{kAshby, kBrill, 1, 0}, {kBrill, kAshby, 1, 0}, {kAshby, kCole, 2, 0},
                                           {kCole, kAshby, 1, 0},  {kBrill, kCole, 0, 3},  {kCole, kBrill, 0, 1}};
  const auto printed = PrintExplanation(settings, Ordered(settings, {three_level, {6, 6, 6}}));
  ASSERT_EQ(printed.published.size(), 1u);
  const std::vector<std::vector<std::string>> rows = {
      {"whole:1", "name:Ashby", "whole:2", "name:Cole", "text:6 punktów",
       "text:różnica bramek w powtórzonych meczach bezpośrednich", "whole:1", "whole:-1", "name:Ashby, Cole"},
      {"whole:2", "name:Cole", "whole:3", "name:Brill", "text:6 punktów", "text:różnica bramek w meczach bezpośrednich",
       "whole:1", "whole:-2", "name:Ashby, Cole, Brill"}};
  EXPECT_EQ(printed.published[0].rows, rows);
  ASSERT_EQ(printed.csv.size(), 3u);
  // The same row as the first published one above, in English: the translation touches the level
  // and the criterion, while numbers and names are the same in both.
  EXPECT_EQ(printed.csv[1], "1;Ashby;2;Cole;6 points;repeated head-to-head goal difference;1;-1;Ashby, Cole");
}

// A count takes the form Polish gives it: one, two to four (but not twelve
// to fourteen), and the rest.
TEST(TieExplanation, PolishCountsTakeTheirPluralForms) {
  // The choices turn on the last digits: 22 takes the form of 2, but 12 takes that of 5, and 114
  // follows its ending 14.
  struct Case {
    std::int64_t points;
    const char* level;
  } cases[] = {
      {1, "równo: 1 punkt"},     {2, "równo: 2 punkty"},   {5, "równo: 5 punktów"},
      {12, "równo: 12 punktów"}, {22, "równo: 22 punkty"}, {114, "równo: 114 punktów"},
  };
  // Wins are the sole criterion and neither team has one, so the pair shares its place whatever
  // the points are, and the rest of the sentence stays constant.
  Settings settings = OnlyCriteria([](Settings& s) { s.by_wins = 1; });
  settings.output_language = "pl";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.points);
    const TieExplanation explanation =
        ExplainTies(settings, Ordered(settings, {{}, {c.points, c.points}}), OutputLanguage::kPolish);
    ASSERT_EQ(explanation.rows.size(), 1u);
    EXPECT_EQ(explanation.rows[0].text,
              std::string(c.level) + "; równo we wszystkich kryteriach (0 zwycięstw): dzielą miejsce 1");
    // Adding the size skips the leading "równo: " of the expected text, as the cell holds the bare
    // amount. The size is in bytes, which is what the pointer needs: ó takes two of them.
    EXPECT_EQ(explanation.rows[0].cells[4], c.level + std::string_view("równo: ").size());
  }
}

TEST(TieExplanation, PolishLotsAndManyLevels) {
  const Settings lots = OnlyCriteria([](Settings& s) { s.by_lots = 1; });
  // The lots are part of the state, so the Polish text must show the same numbers in the same
  // order as the state does.
  const LeagueState drawn = Ordered(lots, {{}, {5, 5}});
  const auto lot = [&](int position) { return std::to_string(drawn.lots[At(drawn.order[At(position)])]); };
  const auto name = [&](int position) { return drawn.names[At(drawn.order[At(position)])]; };
  const TieExplanation explanation = ExplainTies(lots, drawn, OutputLanguage::kPolish);
  ASSERT_EQ(explanation.rows.size(), 1u);
  EXPECT_EQ(explanation.rows[0].text, "równo: 5 punktów; między " + name(0) + " i " + name(1) +
                                          " (2 drużyny, równo: 5 punktów): los " + lot(0) + " do " + lot(1));
  EXPECT_EQ(explanation.rows[0].cells[5], "losowanie");

  Settings repeat = PrintingSettings();
  repeat.repeat_head_to_head = 1;
  repeat.mini_by_goal_difference = {0, 0};
  // The same thirty games as in the English test on many levels, so the figures are the same: 16
  // points among six, two levels counted, 7 among three, then 4 to 1.
  const std::vector<Result> results = {
      {0, 1, 0, 0}, {1, 0, 1, 0}, {0, 2, 0, 1}, {2, 0, 1, 0}, {0, 3, 0, 1}, {3, 0, 1, 0}, {0, 4, 0, 1}, {4, 0, 1, 0},
      {0, 5, 0, 1}, {5, 0, 1, 0}, {1, 2, 0, 1}, {2, 1, 1, 0}, {1, 3, 1, 0}, {3, 1, 0, 0}, {1, 4, 1, 0}, {4, 1, 0, 0},
      {1, 5, 1, 0}, {5, 1, 0, 0}, {2, 3, 0, 1}, {3, 2, 1, 0}, {2, 4, 0, 0}, {4, 2, 0, 0}, {2, 5, 0, 0}, {5, 2, 0, 0},
      {3, 4, 1, 0}, {4, 3, 1, 0}, {3, 5, 0, 1}, {5, 3, 1, 0}, {4, 5, 1, 0}, {5, 4, 0, 0}};
  const TieExplanation levels =
      ExplainTies(repeat, Ordered(repeat, {results, {10, 10, 10, 10, 10, 10}}), OutputLanguage::kPolish);
  ASSERT_EQ(levels.rows.size(), 5u);
  EXPECT_EQ(levels.rows[1].text,
            "równo: 10 punktów; równo w meczach bezpośrednich między 6 drużynami z miejsc od 1 do 6 (16 punktów); "
            "równo w 2 kolejnych powtórzeniach meczów bezpośrednich w coraz mniejszych grupach; równo w powtórzonych "
            "meczach bezpośrednich między Eske, Fenn i Dent (7 punktów); powtórzone mecze bezpośrednie między Eske i "
            "Fenn (2 drużyny nadal na równi): 4 punkty do 1");
}

// The rules read afresh, to check the explanation against: for two teams,
// the value of each criterion in force, stage by stage, worked out from the
// results and the season's figures alone.
namespace oracle {

using Value = WideInt;

// One criterion's values for every team of a stage's group.
struct Criterion {
  TieCriterion id;
  std::vector<Value> values;       // by team number
  std::vector<std::string> texts;  // by team number, as the CSV cells show them
};

// One round of comparison: a head-to-head at some depth, or the remaining criteria. The criteria
// are kept in the order in which they are tried, and their vectors span the whole league, so a
// team number indexes them directly even when the group is small.
struct Stage {
  TieStepKind kind;
  int level = 0;
  std::vector<int> group;  // team numbers
  // False when the completeness rule sets the head-to-head aside; the criteria are then left
  // empty.
  bool applied = true;
  std::vector<Criterion> criteria;
};

std::int64_t TimesMoved(const Settings& s, int team) {
  return std::count(s.moved_to_bottom.begin(), s.moved_to_bottom.end(), team + 1);
}

enum class Rule { kPoints, kPerGame, kRatio };

// The flags are tried in a fixed order, so the first one set wins when a file sets several. With
// none set the rule falls back to points.
Rule RuleOf(const Settings& s) {
  if (On(s.rank_by_points)) return Rule::kPoints;
  if (On(s.rank_by_points_per_game)) return Rule::kPerGame;
  return On(s.rank_by_points_ratio) ? Rule::kRatio : Rule::kPoints;
}

struct Points {
  std::int64_t points = 0, games = 0, home = 0, away = 0;
};

// What the points are divided by: games played, or the most points those games could give. Where
// home and away games are weighed apart, an away game counts one point more; with 2 for a win, 3
// home and 2 away games give 2 * 3 + 3 * 2 = 12.
double Denominator(const Settings& s, const Points& p) {
  if (RuleOf(s) == Rule::kPerGame) return static_cast<double>(p.games);
  if (p.games == 0) return 0;
  const auto win = static_cast<double>(s.points_for_win);
  if (!HomeAwayGames(s)) return win * static_cast<double>(p.games);
  return win * static_cast<double>(p.home) + (win + 1) * static_cast<double>(p.away);
}

// The basic value in whole points or truncated thousandths.
Value BasicValue(const Settings& s, const Points& p) {
  if (RuleOf(s) == Rule::kPoints) return p.points;
  Value denominator = p.games;
  if (RuleOf(s) == Rule::kRatio) {
    if (p.games == 0) return 0;
    denominator =
        HomeAwayGames(s) ? s.points_for_win * p.home + (s.points_for_win + 1) * p.away : s.points_for_win * p.games;
  }
  // Integer division drops what is beyond the thousandths: 2 points in 3 games give 666, although
  // the text shows 0.667. Teams are level when these whole numbers agree, so rounding here instead
  // could change who counts as level. A team without games gets 0.
  return denominator == 0 ? 0 : 1000 * static_cast<Value>(p.points) / denominator;
}

std::string BasicText(const Settings& s, const Points& p) {
  if (RuleOf(s) == Rule::kPoints) return WholeText(p.points);
  return QuotientText(static_cast<double>(p.points), Denominator(s, p), true);
}

// The home and away counts may be shorter than the league, and a missing one counts as 0. The
// lowering for moved teams is passed in, so that a caller can also ask for the points as they were
// won.
Points SeasonPoints(const LeagueState& st, int team, std::int64_t lowered_by) {
  const std::size_t t = At(team);
  return {st.points[t] - lowered_by, st.games[t], t < st.home_games.size() ? st.home_games[t] : 0,
          t < st.away_games.size() ? st.away_games[t] : 0};
}

// (moved or not, basic value with the lowering)
std::pair<int, Value> BasicKey(const Settings& s, const LeagueState& st, int team) {
  // Pairs compare by their first part, so a team that was not moved (1) precedes a moved one (0)
  // whatever their points. Each mention then takes 100 points off before any division, which
  // orders the moved teams among themselves.
  const std::int64_t moved = TimesMoved(s, team);
  return {moved == 0 ? 1 : 0, BasicValue(s, SeasonPoints(st, team, 100 * moved))};
}

Criterion Whole(TieCriterion id, const std::vector<Value>& values) {
  Criterion c{id, values, {}};
  for (const Value v : values) c.texts.push_back(WholeText(static_cast<std::int64_t>(v)));
  return c;
}

// Builds a small table from the games among the group alone. The double loop visits each ordered
// pair, so both legs are found, once with each team as host. Match points come from ScoreMatch,
// the same scoring the season uses, so forfeits and national systems carry over; the sums and
// comparisons are done here.
Stage HeadToHead(const Settings& s, const LeagueState& st, const std::vector<int>& group, int level) {
  const std::size_t n = At(st.n);
  std::vector<Points> mini(n);
  std::vector<std::int64_t> scored(n), conceded(n), away_scored(n);
  for (const int h : group) {
    for (const int g : group) {
      if (h == g || st.host_goals(h, g) == kNoResult) continue;
      const std::int64_t x = st.host_goals(h, g), y = st.guest_goals(h, g);
      const MatchPoints points = ScoreMatch(s, x, y, st.forfeit(h, g) != 0);
      mini[At(h)].points += points.host, mini[At(g)].points += points.guest;
      ++mini[At(h)].games, ++mini[At(g)].games, ++mini[At(h)].home, ++mini[At(g)].away;
      scored[At(h)] += x, conceded[At(h)] += y, scored[At(g)] += y, conceded[At(g)] += x, away_scored[At(g)] += y;
    }
  }
  Stage stage{TieStepKind::kHeadToHead, level, group, true, {}};
  std::int64_t games = 0;
  for (const int t : group) games += mini[At(t)].games;
  const auto k = static_cast<std::int64_t>(group.size());
  // Each game was counted for both of its teams. A group of k plays k * (k - 1) games home and
  // away, hence twice that in the sum: 4 for two teams. After a single game the sum is 2, and the
  // head-to-head is set aside.
  stage.applied = !On(s.head_to_head_only_when_complete) || games == 2 * k * (k - 1);
  if (!stage.applied) return stage;
  const std::size_t slot = group.size() == 2 ? 0 : 1;
  // Teams outside the group keep 0 and an empty text; they are not compared, since the stage's
  // group lists the teams that count.
  Criterion basic{TieCriterion::kMiniBasicValue, std::vector<Value>(n), std::vector<std::string>(n)};
  std::vector<Value> difference(n), away(n), goals(n);
  for (const int t : group) {
    basic.values[At(t)] = BasicValue(s, mini[At(t)]);
    basic.texts[At(t)] = BasicText(s, mini[At(t)]);
    difference[At(t)] = scored[At(t)] - conceded[At(t)];
    away[At(t)] = away_scored[At(t)];
    goals[At(t)] = scored[At(t)];
  }
  stage.criteria.push_back(basic);
  if (On(s.mini_by_goal_difference[slot]))
    stage.criteria.push_back(Whole(TieCriterion::kMiniGoalDifference, difference));
  if (On(s.mini_by_away_goals[slot])) stage.criteria.push_back(Whole(TieCriterion::kMiniAwayGoals, away));
  if (On(s.mini_by_goals_scored[slot])) stage.criteria.push_back(Whole(TieCriterion::kMiniGoalsScored, goals));
  return stage;
}

// The goal averages of the group scaled from its worst (0) to its best (9999).
Criterion GoalAverage(const LeagueState& st, const std::vector<int>& group) {
  const std::size_t n = At(st.n);
  std::vector<double> raw(n);
  double highest = -9999, lowest = 9999;
  for (const int t : group) {
    const auto scored = static_cast<double>(st.goals_for[At(t)]);
    const auto conceded = static_cast<double>(st.goals_against[At(t)]);
    // A team that has conceded nothing gets 9999, or 1 if it has not scored either, so there is no
    // division by zero.
    raw[At(t)] = conceded == 0 ? (scored == 0 ? 1 : 9999) : scored / conceded;
    highest = std::max(highest, raw[At(t)]);
    lowest = std::min(lowest, raw[At(t)]);
  }
  Criterion c{TieCriterion::kGoalAverage, std::vector<Value>(n), std::vector<std::string>(n)};
  for (const int t : group) {
    // With equal averages throughout the group the values stay 0, which also avoids dividing by a
    // zero spread. The cast truncates, so two close averages can become level when a third is far
    // away. The result depends on the group as well as on the team.
    if (highest != lowest) c.values[At(t)] = static_cast<Value>(9999.0 * (raw[At(t)] - lowest) / (highest - lowest));
    c.texts[At(t)] = GoalAverageText(st.goals_for[At(t)], st.goals_against[At(t)], true);
  }
  return c;
}

// The order of these lines is the order in which the criteria decide. Except for the goal average,
// which is scaled within the group, each value is a season figure that does not change with the
// group.
Stage Remaining(const Settings& s, const LeagueState& st, const std::vector<int>& group) {
  Stage stage{TieStepKind::kRemainingCriteria, 0, group, true, {}};
  const std::size_t n = At(st.n);
  std::vector<Value> difference(n);
  for (std::size_t t = 0; t < n; ++t) difference[t] = st.goals_for[t] - st.goals_against[t];
  const auto values = [](const TeamValues& v) { return std::vector<Value>(v.begin(), v.end()); };
  if (On(s.by_goal_average)) stage.criteria.push_back(GoalAverage(st, group));
  if (On(s.by_goal_difference)) stage.criteria.push_back(Whole(TieCriterion::kGoalDifference, difference));
  if (On(s.by_goals_scored)) stage.criteria.push_back(Whole(TieCriterion::kGoalsScored, values(st.goals_for)));
  if (On(s.by_wins)) stage.criteria.push_back(Whole(TieCriterion::kWins, values(st.wins)));
  if (On(s.by_away_wins)) stage.criteria.push_back(Whole(TieCriterion::kAwayWins, values(st.away_wins)));
  // The ranking as the run leaves it: raising moves every team alike.
  if (On(s.by_ranking)) stage.criteria.push_back(Whole(TieCriterion::kRanking, values(st.ranking)));
  if (On(s.by_lots)) stage.criteria.push_back(Whole(TieCriterion::kLot, values(st.lots)));
  return stage;
}

// Where the rules tell two teams apart: the stage and its criterion, or no
// criterion when they are level on all of them.
struct Decision {
  Stage stage;
  // Index into the stage's criteria, or -1 when the two teams share their place.
  int criterion = -1;
};

int FirstDifference(const Stage& stage, int a, int b) {
  for (std::size_t i = 0; i < stage.criteria.size(); ++i) {
    if (stage.criteria[i].values[At(a)] != stage.criteria[i].values[At(b)]) return static_cast<int>(i);
  }
  return -1;
}

// Team a does not differ from itself, so it is part of the result and the group cannot become
// empty.
std::vector<int> LevelWith(const Stage& stage, int a) {
  std::vector<int> level;
  for (const int t : stage.group) {
    if (FirstDifference(stage, a, t) < 0) level.push_back(t);
  }
  return level;
}

// Expects b to have the same basic key as a. The group starts as the teams with that key and
// shrinks to those still level with a; while a and b do not differ, b stays in it as well.
Decision Decide(const Settings& s, const LeagueState& st, int a, int b) {
  std::vector<int> group;
  for (int t = 0; t < st.n; ++t) {
    if (BasicKey(s, st, t) == BasicKey(s, st, a)) group.push_back(t);
  }
  for (int level = 0; On(s.head_to_head); ++level) {
    Stage stage = HeadToHead(s, st, group, level);
    // An incomplete head-to-head decides nothing, and the remaining criteria take over with the
    // group as it stands at this level.
    if (!stage.applied) break;
    const int criterion = FirstDifference(stage, a, b);
    if (criterion >= 0) return {stage, criterion};
    const std::vector<int> still_level = LevelWith(stage, a);
    // Read before the group is replaced, as it compares the old size with the new. Going deeper
    // needs repetition switched on and a smaller group: the same teams would give the same table
    // again, and the loop would not end.
    const bool deeper = On(s.repeat_head_to_head) && still_level.size() < group.size();
    group = still_level;
    if (!deeper) break;
  }
  // The group may be smaller than the one that was level on points: after a head-to-head that set
  // others apart, these criteria compare just the teams still level.
  Stage stage = Remaining(s, st, group);
  const int criterion = FirstDifference(stage, a, b);
  return {stage, criterion};
}

}  // namespace oracle

// Names follow the table, not the team numbers, hence the way through positions and back. Up to
// four teams are named; five or more are given by their first and last place, such as "places 1 to
// 6".
std::string GroupCell(const LeagueState& st, const std::vector<int>& group) {
  std::vector<int> positions;
  for (const int t : group) {
    positions.push_back(static_cast<int>(std::find(st.order.begin(), st.order.end(), t) - st.order.begin()));
  }
  std::sort(positions.begin(), positions.end());
  if (positions.size() > 4) {
    return "places " + std::to_string(positions.front() + 1) + " to " + std::to_string(positions.back() + 1);
  }
  std::string cell;
  for (const int p : positions) cell += (cell.empty() ? "" : ", ") + st.names[At(st.order[At(p)])];
  return cell;
}

// Compares one row with the oracle for the teams at p and p + 1. The group is checked first, as it
// has to be right for a shared place too. For a separated pair, row.step picks the recorded step
// and row.part the criterion within it.
void ExpectDecisionExplained(const Settings& s, const LeagueState& st, int p, const TieExplanationRow& row) {
  const int a = st.order[At(p)], b = st.order[At(p + 1)];
  const oracle::Decision decision = oracle::Decide(s, st, a, b);
  EXPECT_EQ(row.cells[8], GroupCell(st, decision.stage.group));
  if (decision.criterion < 0) {
    EXPECT_EQ(row.outcome, TieOutcome::kSharedPlace);
    EXPECT_NE(std::find(st.shared_positions.begin(), st.shared_positions.end(), p + 1), st.shared_positions.end());
    return;
  }
  // Ends this function on a wrong outcome, before the row's step and part are used as indexes.
  ASSERT_EQ(row.outcome, TieOutcome::kSeparated);
  const TieStep& step = st.tie_steps[At(row.step)];
  EXPECT_EQ(step.kind, decision.stage.kind);
  EXPECT_EQ(step.level, decision.stage.level);
  const oracle::Criterion& criterion = decision.stage.criteria[At(decision.criterion)];
  EXPECT_EQ(step.criteria[At(row.part)], criterion.id);
  EXPECT_EQ(row.cells[6], criterion.texts[At(a)]);
  EXPECT_EQ(row.cells[7], criterion.texts[At(b)]);
  EXPECT_GT(criterion.values[At(a)], criterion.values[At(b)]) << "the team above has the better value";
}

// The boundary below the last team not moved: explained exactly when the
// move, not the points, put the team below there.
void ExpectMoveExplained(const Settings& s, const LeagueState& st, int p, const TieExplanationRow* row) {
  // Both teams are taken without the lowering. If the team below has fewer points as won, it would
  // stand there anyway and must have no row: 4 to 2 gives none. Equal points, or more below than
  // above, as with 10 under 4, need one.
  const oracle::Points above = oracle::SeasonPoints(st, st.order[At(p)], 0);
  const oracle::Points below = oracle::SeasonPoints(st, st.order[At(p + 1)], 0);
  if (oracle::BasicValue(s, below) < oracle::BasicValue(s, above)) {
    EXPECT_EQ(row, nullptr);
    return;
  }
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->outcome, TieOutcome::kMovedDown);
  EXPECT_EQ(row->cells[6], oracle::BasicText(s, above));
  EXPECT_EQ(row->cells[7], oracle::BasicText(s, below));
}

// Works in both directions: the first loop rejects rows outside the table and two rows for one
// pair, the second asks for a row at each broken tie and rejects one where the points alone
// decided.
void ExpectEveryTieExplained(const Settings& s, const LeagueState& st) {
  const TieExplanation explanation = ExplainTies(s, st);
  std::vector<const TieExplanationRow*> rows(At(std::max(st.n, 1)), nullptr);
  for (const TieExplanationRow& row : explanation.rows) {
    ASSERT_TRUE(row.position_above >= 0 && row.position_above + 1 < st.n);
    ASSERT_EQ(rows[At(row.position_above)], nullptr) << "two rows for one pair";
    rows[At(row.position_above)] = &row;
  }
  for (int p = 0; p + 1 < st.n; ++p) {
    SCOPED_TRACE("position " + std::to_string(p + 1));
    const auto above = oracle::BasicKey(s, st, st.order[At(p)]);
    const auto below = oracle::BasicKey(s, st, st.order[At(p + 1)]);
    // Different keys mean that no tie-breaker was consulted. A change in the first part marks the
    // border to the moved teams; a change in the second covers ordinary gaps in points and moved
    // teams lowered by different amounts.
    if (above.first != below.first || above.second != below.second) {
      // The basic rule separated them, or a move did: among moved teams,
      // how often each was moved.
      ExpectMoveExplained(s, st, p, rows[At(p)]);
    } else {
      ASSERT_NE(rows[At(p)], nullptr) << "a broken tie without a line";
      ExpectDecisionExplained(s, st, p, *rows[At(p)]);
    }
  }
}

// The seed is traced, so a failing league can be made again alone. The loop stops at the first
// failure because one wrong league can already report many lines.
TEST(TieExplanation, GeneratedLeaguesAreExplainedByTheFirstCriterionThatDiffers) {
  for (std::uint64_t seed = 1; seed <= 5000; ++seed) {
    SCOPED_TRACE(seed);
    testing::GeneratedLeague g = testing::RandomLeague(seed, 8);
    OrderStandings(g.settings, g.state);
    ExpectEveryTieExplained(g.settings, g.state);
    if (::testing::Test::HasFailure()) break;
  }
}

// Any order of the season's criteria: each broken tie is explained by the
// first criterion of that order on which the two teams differ, the team
// above having the better value, and a shared place by none differing.
// The values are worked out here from the results, not by the ordering.
namespace random_order {

using oracle::Value;

struct Candidate {
  std::string_view name;
  TieCriterion part;
  SettingId flag;  // switched on for the test; the criteria without one ignore it
};

// Some entries carry kByWins merely to have a flag, so wins may be switched on while the order
// does not name them. An ordering that let wins decide in such a case would disagree with the
// expected criterion below.
constexpr Candidate kCandidates[] = {
    {"goal-difference", TieCriterion::kGoalDifference, SettingId::kByGoalDifference},
    {"goals-scored", TieCriterion::kGoalsScored, SettingId::kByGoalsScored},
    {"wins", TieCriterion::kWins, SettingId::kByWins},
    {"away-wins", TieCriterion::kAwayWins, SettingId::kByAwayWins},
    {"away-goals", TieCriterion::kAwayGoals, SettingId::kByWins},
    {"opponents-points", TieCriterion::kOpponentsPoints, SettingId::kByWins},
    {"fewest-points-lost", TieCriterion::kFewestPointsLost, SettingId::kByWins},
};

// Larger is better.
Value TeamValue(const Settings& s, const LeagueState& st, TieCriterion part, int team) {
  // Criteria where less is better are turned round, so that one comparison serves them all. For
  // points lost, 20 points from 10 games at 3 for a win give 20 - 30 = -10, which is less than the
  // -8 of a team with 22.
  const std::size_t t = At(team);
  switch (part) {
    case TieCriterion::kGoalDifference:
      return st.goals_for[t] - st.goals_against[t];
    case TieCriterion::kGoalsScored:
      return st.goals_for[t];
    case TieCriterion::kWins:
      return st.wins[t];
    case TieCriterion::kAwayWins:
      return st.away_wins[t];
    case TieCriterion::kAwayGoals:
      return st.away_goals_for[t];
    case TieCriterion::kFewestPointsLost:
      return st.points[t] - s.points_for_win * st.games[t];
    case TieCriterion::kOpponentsPoints: {
      Value sum = 0;
      for (int o = 0; o < st.n; ++o) {
        if (o == team) continue;
        // An opponent's points are added once per game played, so a team met at home and away
        // counts twice. Further matches outside the grid add theirs in the loop below.
        if (st.host_goals(team, o) != kNoResult) sum += st.points[At(o)];
        if (st.host_goals(o, team) != kNoResult) sum += st.points[At(o)];
      }
      for (const FurtherMatch& m : st.further_matches) {
        if (m.host == team) sum += st.points[At(m.guest)];
        if (m.guest == team) sum += st.points[At(m.host)];
      }
      return sum;
    }
    default:
      return 0;
  }
}

}  // namespace random_order

TEST(TieExplanation, RandomOrdersAreExplainedByTheFirstCriterionInOrderThatDiffers) {
  using random_order::kCandidates;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    SCOPED_TRACE(seed);
    testing::GeneratedLeague g = testing::RandomLeague(seed, 8);
    std::mt19937_64 random(seed);
    std::vector<random_order::Candidate> order(std::begin(kCandidates), std::end(kCandidates));
    std::shuffle(order.begin(), order.end(), random);
    // Keeps a random beginning of the shuffled list, at least one criterion long, so that short
    // orders, which leave more places shared, are tried too.
    order.resize(1 + random() % order.size());
    Settings& s = g.settings;
    // Head-to-head and lots are switched off so that the listed criteria alone can separate two
    // teams; otherwise the first difference found below need not be the one that decided.
    s.head_to_head = 0;
    s.by_lots = 0;
    s.tie_order.clear();
    for (const auto& c : order) {
      s.tie_order += (s.tie_order.empty() ? "" : ",") + std::string(c.name);
      *IntegerField(s, Setting(c.flag)) = 1;
    }
    OrderStandings(s, g.state);
    const LeagueState& st = g.state;
    for (const TieExplanationRow& row : ExplainTies(s, st).rows) {
      // A move to the bottom is not decided by a criterion, so there is nothing in the order to
      // compare it with.
      if (row.outcome == TieOutcome::kMovedDown) continue;
      const int a = st.order[At(row.position_above)], b = st.order[At(row.position_above + 1)];
      const auto differs = std::find_if(order.begin(), order.end(), [&](const random_order::Candidate& c) {
        return random_order::TeamValue(s, st, c.part, a) != random_order::TeamValue(s, st, c.part, b);
      });
      if (differs == order.end()) {
        EXPECT_EQ(row.outcome, TieOutcome::kSharedPlace) << s.tie_order;
        continue;
      }
      ASSERT_EQ(row.outcome, TieOutcome::kSeparated) << s.tie_order;
      EXPECT_EQ(st.tie_steps[At(row.step)].criteria[At(row.part)], differs->part) << s.tie_order;
      EXPECT_GT(random_order::TeamValue(s, st, differs->part, a), random_order::TeamValue(s, st, differs->part, b));
    }
    if (::testing::Test::HasFailure()) break;
  }
}

// A criterion that leaves no two teams level decides every tie alone:
// whatever follows it, in any order, changes nothing.
TEST(TieExplanation, CriteriaAfterOneThatNeverTiesChangeNothing) {
  int checked = 0;
  for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
    SCOPED_TRACE(seed);
    testing::GeneratedLeague alone = testing::RandomLeague(seed, 8);
    std::vector<std::int64_t> differences;
    for (int t = 0; t < alone.state.n; ++t) {
      differences.push_back(alone.state.goals_for[At(t)] - alone.state.goals_against[At(t)]);
    }
    std::sort(differences.begin(), differences.end());
    // After sorting, equal differences are neighbours. Such a league is skipped, since goal
    // difference could leave teams level there and the criteria after it might rightly change the
    // order.
    if (std::adjacent_find(differences.begin(), differences.end()) != differences.end()) continue;
    ++checked;
    alone.settings.head_to_head = 0;
    alone.settings.by_goal_difference = 1;
    alone.settings.tie_order = "goal-difference";
    std::vector<std::string> rest = {"goals-scored", "wins", "away-goals", "opponents-points", "fewest-points-lost"};
    std::mt19937_64 random(seed);
    std::shuffle(rest.begin(), rest.end(), random);
    // Copied before either league is ordered, so both start from the same state and differ just in
    // what follows goal difference.
    testing::GeneratedLeague followed = alone;
    for (const std::string& name : rest) followed.settings.tie_order += "," + name;
    OrderStandings(alone.settings, alone.state);
    OrderStandings(followed.settings, followed.state);
    EXPECT_EQ(followed.state.order, alone.state.order) << followed.settings.tie_order;
  }
  // Guards against a test that passes because nearly every league was skipped.
  EXPECT_GT(checked, 100) << "too few leagues without two equal goal differences";
}

// Three famous multi-team ties, each line checked by hand against the
// season's results and its official standings: Espanyol ahead of Real
// Sociedad and Celta on head-to-head points (8, 4, 4), the other two level
// there too (goal difference -1 each) and split by goal difference; the four
// Portuguese teams on 38 in the order of their head-to-head points 10, 8, 7,
// 6; West Brom, Swansea and Norwich on 47 by goal difference, the first two
// level on it and split by goals scored.
TEST(TieExplanation, FamousTiesOfRealSeasons) {
  const std::filesystem::path seasons = testing::SeasonsDir();
  if (seasons.empty()) GTEST_SKIP() << "no seasons folder";
  // Ends without its full stop because the seasons differ in what follows: the Spanish case adds
  // just the stop, the Portuguese one adds wins first.
  const std::string kWithHeadToHead =
      "Order: points (3-1-0); level teams by head-to-head among themselves once all their games against each other "
      "have been played (points, goal difference), then goal difference, goals scored";
  struct Case {
    const char* folder;
    Lines lines;
  };
  const Case cases[] = {
      {"spain-laliga-2017-18",
       {kWithHeadToHead + ".",
        " 9 SD Eibar            ahead of   10 Girona FC            level on 51 points; head-to-head among SD Eibar and "
        "Girona FC (the two teams on 51 points): 6 points to 0",
        "11 Espanyol Barcelona  ahead of   12 Real Sociedad        level on 49 points; head-to-head among Espanyol "
        "Barcelona, Real Sociedad and RC Celta (the three teams on 49 points): 8 points to 4",
        "12 Real Sociedad       ahead of   13 RC Celta             level on 49 points; level on head-to-head among "
        "Espanyol Barcelona, Real Sociedad and RC Celta (4 points, goal difference -1); among Real Sociedad and RC "
        "Celta (the two teams still level): goal difference +7 to -1",
        "16 Athletic Club       ahead of   17 CD Leganés           level on 43 points; head-to-head among Athletic "
        "Club and CD Leganés (the two teams on 43 points): level on 3 points, then goal difference +1 to -1"}},
      {"portugal-primeiraliga-2021-22",
       {kWithHeadToHead + ", wins.",
        " 8 FC Famalicão      ahead of    9 GD Estoril         level on 39 points; head-to-head among FC Famalicão "
        "and GD Estoril (the two teams on 39 points): 4 points to 1",
        "10 CS Marítimo       ahead of   11 Paços de Ferreira  level on 38 points; head-to-head among CS Marítimo, "
        "Paços de Ferreira, Boavista and Portimonense SC (the four teams on 38 points): 10 points to 8",
        "11 Paços de Ferreira ahead of   12 Boavista           level on 38 points; head-to-head among CS Marítimo, "
        "Paços de Ferreira, Boavista and Portimonense SC (the four teams on 38 points): 8 points to 7",
        "12 Boavista          ahead of   13 Portimonense SC    level on 38 points; head-to-head among CS Marítimo, "
        "Paços de Ferreira, Boavista and Portimonense SC (the four teams on 38 points): 7 points to 6"}},
      {"england-premierleague-2011-12",
       {"Order: points (3-1-0); level teams by goal difference, goals scored.",
        " 1 Manchester City         ahead of    2 Manchester United        level on 89 points; among Manchester City "
        "and Manchester United (the two teams on 89 points): goal difference +64 to +56",
        " 8 Liverpool FC            ahead of    9 Fulham FC                level on 52 points; among Liverpool FC and "
        "Fulham FC (the two teams on 52 points): goal difference +7 to -3",
        "10 West Bromwich Albion    ahead of   11 Swansea City             level on 47 points; among West Bromwich "
        "Albion, Swansea City and Norwich City (the three teams on 47 points): level on goal difference -7, then 45 "
        "goals scored to 44",
        "11 Swansea City            ahead of   12 Norwich City             level on 47 points; among West Bromwich "
        "Albion, Swansea City and Norwich City (the three teams on 47 points): goal difference -7 to -14",
        "13 Sunderland AFC          ahead of   14 Stoke City               level on 45 points; among Sunderland AFC "
        "and Stoke City (the two teams on 45 points): goal difference -1 to -17"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    Settings settings;
    ASSERT_TRUE(testing::SeasonSettings(seasons / c.folder, settings));
    LeagueState state;
    RecordingPane pane;
    // These leagues go through a whole run from their season folder, not through the helpers
    // above, so the reading of the files and the season's own settings are part of what is
    // checked.
    ASSERT_TRUE(RunTable(settings, state, pane));
    ColumnWidths widths;
    // The lines are padded to the columns of the whole league, so the widths have to be measured
    // on the finished state before a line is built. This is why short names here are followed by
    // more space than their neighbours in the same line need.
    MeasureColumnWidths(settings, state, widths);
    const TieExplanation explanation = ExplainTies(settings, state);
    Lines lines = {explanation.rules};
    for (const TieExplanationRow& row : explanation.rows) lines.push_back(TieExplanationLine(widths, row));
    EXPECT_EQ(lines, c.lines);
  }
}

}  // namespace
}  // namespace rankora
