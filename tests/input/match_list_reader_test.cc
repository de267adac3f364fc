/*
 * Checks that a list of matches becomes the right cross-table, the right league totals and the
 * right error messages. Text is loaded once into a LeagueFile, then either laid out as a
 * ListCrossTable or read further into a LeagueState, which the counting fills. The helpers below
 * wrap those two paths, and ReadFails turns a ReadError into a cell and a cause that can be
 * compared. Several tests run the cross-table reader on equivalent text and expect the same state
 * or cause from both. Team positions in the state follow the sorted names, not the order of the
 * lines.
 */
#include "input/match_list_reader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/cross_table_reader.h"
#include "input/league_file.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using Lines = std::vector<std::string>;

// Returns a value, so it cannot use the ASSERT macros, which need a void function. It records the
// failure and hands back a default heading, and the calling test goes on.
MatchListHeading HeadingOf(std::string_view text) {
  const std::optional<MatchListHeading> heading = FindMatchListHeading(text);
  if (!heading) ADD_FAILURE() << "no heading in " << text;
  return heading.value_or(MatchListHeading{});
}

// The list read as the run reads it: loaded once, then laid out or read.
LeagueFile FileOf(std::string_view text, const Settings& settings = {}) {
  return LeagueFileOfBytes(settings, std::string(text));
}

// Lays the list out without a LeagueState, so it shows the cells and the teams but no counted
// totals. value() throws if no table came back, which ends the calling test.
ListCrossTable LayOut(std::string_view text, const Settings& settings = {}) {
  return LayOutLeagueFile(settings, RunRequest(), FileOf(text, settings), On(settings.show_progress_table)).value();
}

// Takes the full path: the returned table describes the list, while points, goals and further
// meetings land in state. Pass a fresh state for each text.
ListCrossTable ReadList(std::string_view text, LeagueState& state, const Settings& settings = {},
                        const RunRequest& request = {}) {
  return ReadLeague(settings, request, FileOf(text, settings), state).value();
}

// The two parts of a ReadError the tests compare: the cell as column letter and line number, such
// as "C2", and the message.
struct Failure {
  std::string cell;
  std::string cause;
};

// Loading happens inside the try as well, so a fault found while the file is loaded is reported
// like one found while it is counted. Only ReadError is caught; another exception fails the test.
Failure ReadFails(std::string_view text, const Settings& settings = {}) {
  LeagueState state;
  try {
    ReadList(text, state, settings);
  } catch (const ReadError& error) {
    return {error.cell_name(), error.cause()};
  }
  // Reached only when nothing was thrown. The empty Failure returned next also fails the caller's
  // comparisons, so the missing error cannot go unnoticed.
  ADD_FAILURE() << "reading did not fail";
  return {};
}

// The cross-table reader's own failure for a cross-table text.
Failure CrossTableFails(std::string_view text, const Settings& settings = {}) {
  // Supplies the expected cause for tests where the list reader passes on the cross-table reader's
  // message, so its wording is not copied here.
  LeagueState state;
  try {
    ReadCrossTableText(settings, text, state);
  } catch (const ReadError& error) {
    return {error.cell_name(), error.cause()};
  }
  ADD_FAILURE() << "reading did not fail";
  return {};
}

// Rows are hosts and columns are guests, both in sorted order, with the diagonal empty. Charlie
// against Alpha, 2-1, therefore stands in Charlie's row in the first cell after the name.
TEST(MatchListReader, LaysOutTheCrossTableOfAList) {
  const ListCrossTable table = LayOut(
      "home;away;hg;ag\n"
      "Charlie;Alpha;2;1\n"
      "Alpha;Bravo;0;0\n"
      "Bravo;Charlie;1;3*\n"
      "Alpha;Charlie;;\n"
      "Charlie;Bravo;*;\n");
  EXPECT_EQ(table.teams, (Lines{"Alpha", "Bravo", "Charlie"}));
  EXPECT_EQ(table.matches, 5u);
  // The match without goals leaves an empty cell yet counts among the five matches, and a lone
  // mark stays in its cell without goals.
  EXPECT_EQ(table.lines, (Lines{"Alpha;;0-0;", "Bravo;;;1-3*", "Charlie;2-1;*;"}));
}

// Cells come out in one normal form: signs, blanks and leading zeros go, ":" becomes "-", and a
// mark on either side's goals moves to the end. So "1*;1" and "1;*1" both give "1-1*".
TEST(MatchListReader, ReadsScoresAndGoalsAsACrossTableCellIsRead) {
  struct Case {
    const char* heading;
    const char* goals;  // the goals cells of the line
    const char* cell;   // the cross-table cell the match becomes
  } cases[] = {
      {"home;away;hg;ag", "2;1", "2-1"},   {"home;away;hg;ag", " +3 ; 0 ", "3-0"}, {"home;away;hg;ag", "1*;1", "1-1*"},
      {"home;away;hg;ag", "1;*1", "1-1*"}, {"home;away;hg;ag", "007;0", "7-0"},    {"home;away;hg;ag", ";", ""},
      {"home;away;hg;ag", " ; ", ""},      {"home;away;hg;ag", "*;", "*"},         {"home;away;score", "2-1", "2-1"},
      {"home;away;score", "2:1", "2-1"},   {"home;away;score", " 3 - 0 ", "3-0"},  {"home;away;score", "1-1*", "1-1*"},
      {"home;away;score", "", ""},         {"home;away;score", "*", "*"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.heading) + " / " + c.goals);
    // Alpha is at home, so the cell under test is the last one of Alpha's row, and Bravo's row
    // must stay empty.
    const ListCrossTable table = LayOut(std::string(c.heading) + "\nAlpha;Bravo;" + c.goals + "\n");
    EXPECT_EQ(table.lines, (Lines{"Alpha;;" + std::string(c.cell), "Bravo;;"}));
  }
}

// Cells missing at the end of a line count as empty. With both goals empty the match is merely
// unplayed, whereas a single empty goals cell is a fault, tested further down.
TEST(MatchListReader, LineWithoutGoalsCellsIsAMatchWithoutResult) {
  const ListCrossTable table = LayOut("home;away;hg;ag\nAlpha;Bravo\nBravo;Alpha;\n");
  EXPECT_EQ(table.matches, 2u);
  EXPECT_EQ(table.lines, (Lines{"Alpha;;", "Bravo;;"}));
}

// A line holding only blanks and separators is skipped too, and is not reported as a match without
// a host. Skipped lines do not count as matches.
TEST(MatchListReader, BlankLinesAreSkipped) {
  const ListCrossTable table = LayOut("home;away;hg;ag\n\nAlpha;Bravo;1;0\n;;;\n  ; ;\nBravo;Alpha;2;2\n\n\n");
  EXPECT_EQ(table.matches, 2u);
  EXPECT_EQ(table.lines, (Lines{"Alpha;;1-0", "Bravo;2-2;"}));
}

TEST(MatchListReader, TeamNamesAreTrimmedAndQuotedWhereTheCrossTableNeedsIt) {
  const ListCrossTable table = LayOut(
      "HomeTeam,AwayTeam,FTHG,FTAG\n"
      "  Alpha  ,\"Bravo; Sons\",1,0\n"
      "\"\"\"Quoted\"\" FC\",Alpha,2,0\n");
  // A quote sorts before the letters.
  EXPECT_EQ(table.teams, (Lines{"\"Quoted\" FC", "Alpha", "Bravo; Sons"}));
  // The laid-out table is separated by ";", so a name containing it must be quoted, and quotes
  // inside a name are doubled. Without that the line would split into the wrong cells when read
  // back.
  EXPECT_EQ(table.lines, (Lines{"\"\"\"Quoted\"\" FC\";;2-0;", "Alpha;;;1-0", "\"Bravo; Sons\";;;"}));
}

// The list's state is the state its laid-out cross-table reads to, with
// the settings' own point system, forfeit mark and teams moved down.
// "Café" typed with é as one character or as e and a combining accent is
// one team: the names are compared in Unicode's composed form (NFC).
TEST(MatchListReader, NamesThatLookAlikeAreOneTeam) {
  const ListCrossTable table =
      LayOut("home;away;hg;ag\nCaf\xC3\xA9;Bravo;1;0\nBravo;Cafe\xCC\x81;2;2\nAngstro\xCC\x88m;Bravo;0;0\n");
  // The names are also returned composed: the first team is typed only with a combining accent,
  // yet it comes out with the single character.
  EXPECT_EQ(table.teams, (std::vector<std::string>{"Angstr\xC3\xB6m", "Bravo", "Caf\xC3\xA9"}));
}

// Reads the same four matches as a list and as a cross-table and compares the resulting states.
// Some values are also checked against fixed numbers, since two equal states could both be wrong.
TEST(MatchListReader, ReadsAsItsCrossTableReads) {
  const std::string list =
      "home;away;hg;ag\n"
      "Delta;Alpha;4w;0\n"
      "Alpha;Charlie;3;3\n"
      "Charlie;Delta;0;0\n"
      "Bravo;Alpha;1;2\n";
  Settings settings;
  settings.forfeit_mark = "w";
  settings.polish_system = 1;
  settings.points_for_win = 2;
  // Counts from 1 in the sorted order of teams, so 2 is Bravo although Bravo's own line comes
  // last. The moved team shows up below as "Bravo*".
  settings.moved_to_bottom = {2};
  // Layout settings of a cross-table file play no part in a list.
  settings.data_separator = "|";
  settings.result_separator = ":";
  settings.skip_first_row = 1;
  settings.skip_first_column = 1;
  LeagueState from_list;
  const ListCrossTable table = ReadList(list, from_list, settings);
  // The mark typed with the host's goals, "4w" and "0", ends up behind the whole result as "4-0w".
  EXPECT_EQ(table.lines, (Lines{"Alpha;;;3-3;", "Bravo;1-2;;;", "Charlie;;;;0-0", "Delta;4-0w;;;"}));

  // The cross-table text is parsed with these four layout settings, so they must fit how it is
  // written. The forfeit mark and the point settings stay shared; changing them on one side would
  // make the comparison meaningless.
  Settings cross_settings = settings;
  cross_settings.data_separator = ";";
  cross_settings.result_separator = "-";
  cross_settings.skip_first_row = 0;
  cross_settings.skip_first_column = 0;
  LeagueState from_cross_table;
  ReadCrossTableText(cross_settings, "Alpha;;;3-3;\nBravo;1-2;;;\nCharlie;;;;0-0\nDelta;4-0w;;;\n", from_cross_table);

  EXPECT_EQ(from_list.names, (Lines{"Alpha", "Bravo*", "Charlie", "Delta"}));
  EXPECT_EQ(from_list.names, from_cross_table.names);
  EXPECT_EQ(from_list.points, from_cross_table.points);
  EXPECT_EQ(from_list.goals_for, from_cross_table.goals_for);
  EXPECT_EQ(from_list.home_draws, from_cross_table.home_draws);
  EXPECT_EQ(from_list.forfeit_mark, "w");
  EXPECT_EQ(from_list.forfeit(3, 0), 1);
  EXPECT_EQ(from_list.host_goals(3, 0), 4);
  // Alpha at home against Delta is not in the list, so the cell holds the value for no result and
  // not 0 goals.
  EXPECT_EQ(from_list.host_goals(0, 3), kNoResult);
  // Forfeit 4-0 under the Polish system: no bonus.
  EXPECT_EQ(from_list.points[3], 3);
}

// Reads a fixture with commas as separators and columns the reader does not need. The comma in
// "Athletic, Town" needs no quotes in the laid-out line, where ";" separates the cells.
TEST(MatchListReader, ReadsAFootballDataFileWithManyOtherColumns) {
  const std::string text = testing::ReadFileBytes(testing::TestDataDir() / "football_data_style.csv");
  // Stops here if the fixture could not be read, which would otherwise look like a heading
  // failure.
  ASSERT_FALSE(text.empty());
  const MatchListHeading heading = HeadingOf(text);
  EXPECT_EQ(heading.separator, ",");
  LeagueState state;
  const ListCrossTable table = ReadList(text, state);
  EXPECT_EQ(table.matches, 6u);
  EXPECT_EQ(table.lines,
            (Lines{"Athletic, Town;;;0-0;", "Harbour Town;3-3;;1-0;", "\xC3\x96lberg;;;;1-4", "Riverside;;2-1;;"}));
  ASSERT_EQ(state.n, 4);
  // Six matches are listed but only five have a result: the games add up to ten, two for each
  // match played.
  EXPECT_EQ(state.games, (TeamValues{2, 3, 3, 2}));
  EXPECT_EQ(state.points, (TeamValues{2, 4, 1, 6}));
  EXPECT_EQ(state.goals_for, (TeamValues{3, 5, 1, 6}));
}

// Each case holds one fault and expects its cell and full message. The letter is the column in the
// file, so a date column in front shifts the others. The first date fixes the layout for the
// column: "09/08/14" is refused after an ISO date though it would do as a first date.
TEST(MatchListReader, FaultsAreLocatedInTheList) {
  struct Case {
    const char* name;
    std::string list;
    const char* cell;
    const char* cause;
  } cases[] = {
      {"a date of no layout", "Date,HomeTeam,AwayTeam,FTHG,FTAG\n1 May,Alpha,Bravo,,\n", "A2",
       "Line 2, column 1 (\"Date\"), holds \"1 May\", which is not a date such as 2014-10-26, 26/10/14 or "
       "26/10/2014."},
      {"a date not in the column's layout", "Date;home;away;hg;ag\n2014-08-02;Alpha;Bravo;1;0\n09/08/14;Bravo;Alpha;0;0\n",
       "A3",
       "Line 3, column 1 (\"Date\"), holds \"09/08/14\", which is not a date such as 2014-10-26, as the column's "
       "first date is written."},
      {"a day that does not exist", "Date;home;away;hg;ag\n30/02/2015;Alpha;Bravo;1;0\n", "A2",
       "Line 2, column 1 (\"Date\"), holds \"30/02/2015\", which is not a date such as 26/10/14 or 26/10/2014, as "
       "the column's first date is written."},
      {"a time of no clock", "home;away;hg;ag;Time\nAlpha;Bravo;1;0;25:00\n", "E2",
       "Line 2, column 5 (\"Time\"), holds \"25:00\", which is not a time such as 15:30."},
      {"a team playing itself", "home;away;hg;ag\nAlpha;Bravo;1;0\nBravo; Bravo ;1;0\n", "B3",
       "Line 3 holds \"Bravo\" as both host and guest (columns 1 and 2), but a team cannot play itself."},
      {"no host", "home;away;hg;ag\n  ;Bravo;1;0\n", "A2", "Line 2 has no host team: column 1 (\"home\") is empty."},
      {"no guest", "home;away;hg;ag\nAlpha\n", "B2", "Line 2 has no guest team: column 2 (\"away\") is empty."},
      {"goals not whole", "home;away;hg;ag\nAlpha;Bravo;1.5;0\n", "C2",
       "Line 2, column 3 (\"hg\"), holds \"1.5\": the host's goals are not a whole number."},
      {"goals not a number after the mark", "home;away;hg;ag\nAlpha;Bravo;1;x*\n", "D2",
       "Line 2, column 4 (\"ag\"), holds \"x*\": the guest's goals \"x\" are not a whole number."},
      {"goals too large", "home;away;hg;ag\nAlpha;Bravo;1;99999999999999999999\n", "D2",
       "Line 2, column 4 (\"ag\"), holds \"99999999999999999999\": the guest's goals are too large a number."},
      {"goals -999", "home;away;hg;ag\nAlpha;Bravo;-999;0\n", "C2",
       "Line 2, column 3 (\"hg\"), holds \"-999\": the host's goals are -999, a value that stands for a missing "
       "result."},
      {"goals below zero", "home;away;hg;ag\nAlpha;Bravo;-1;0\n", "C2",
       "Line 2, column 3 (\"hg\"), holds \"-1\": the host's goals are below zero."},
      {"one goals cell empty", "home;away;hg;ag\nAlpha;Bravo; ;2\n", "C2",
       "Line 2, column 3 (\"hg\"), is empty: the host's goals are missing."},
      {"score without its separator", "home;away;Score\nAlpha;Bravo;2:1:0\n", "C2",
       "Line 2, column 3 (\"Score\"), holds \"2:1:0\", which is not a score such as 2-1."},
      {"score of words", "home;away;FT\nAlpha;Bravo;postponed\n", "C2",
       "Line 2, column 3 (\"FT\"), holds \"postponed\", which is not a score such as 2-1."},
      {"score with a part not whole", "home;away;Score\nAlpha;Bravo;a-1\n", "C2",
       "Line 2, column 3 (\"Score\"), holds \"a-1\": the host's goals \"a\" are not a whole number."},
      {"score without guest goals", "home;away;Score\nAlpha;Bravo;2-\n", "C2",
       "Line 2, column 3 (\"Score\"), holds \"2-\": the guest's goals are missing."},
      {"heading without goals", "HomeTeam,AwayTeam,FTHG,Referee\nAlpha,Bravo,1,Smith\n", "A1",
       "The heading on line 1 reads as a list of matches, but it has no column for the guest's goals. Accepted "
       "names, in any case, blanks and underscores ignored: host team: Home, HomeTeam, Host, HostTeam, Team 1; "
       "guest team: Away, AwayTeam, Guest, GuestTeam, Visitor, Visitors, Team 2; host's goals: HG, FTHG, "
       "HomeGoals, HomeScore, HostGoals, Score 1, Goals 1; guest's goals: AG, FTAG, AwayGoals, AwayScore, "
       "GuestGoals, Score 2, Goals 2; or, instead of both goals columns, a score such as 2-1: Score, FT, "
       "FullTime."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Whole messages are compared, so a change of wording in the reader has to be made in this
    // table too.
    const Failure failure = ReadFails(c.list);
    EXPECT_EQ(failure.cell, c.cell);
    EXPECT_EQ(failure.cause, c.cause);
  }
}

// The match carries no mark itself. It is refused because its cell "2-1" contains "-", which would
// be read back as a forfeit mark.
TEST(MatchListReader, ForfeitMarkThatMixesWithTheGoalsIsRefused) {
  Settings settings;
  settings.forfeit_mark = "-";
  const Failure failure = ReadFails("home;away;hg;ag\nAlpha;Bravo;2;1\n", settings);
  EXPECT_EQ(failure.cell, "C2");
  EXPECT_EQ(failure.cause,
            "Line 2, column 3 (\"hg\"), gives a match whose cross-table cell \"2-1\" would not read back as it, since "
            "the forfeit mark \"-\" mixes with the goals: choose a mark without digits or \"-\".");
}

TEST(MatchListReader, TooManyTeamsAreRefusedAtTheFirstOneTooMany) {
  std::string list = "home;away;hg;ag\n";
  // Each line brings in two new teams and no goals. The last one starts with team number
  // kMaxListTeams + 1 as host, which holds only while the limit is even.
  for (std::size_t team = 0; team <= kMaxListTeams; team += 2) {
    list += "T" + std::to_string(team) + ";T" + std::to_string(team + 1) + ";;\n";
  }
  const Failure failure = ReadFails(list);
  const std::string line = std::to_string(kMaxListTeams / 2 + 2);
  EXPECT_EQ(failure.cell, "A" + line);
  EXPECT_EQ(failure.cause, "Line " + line + " brings in team " + std::to_string(kMaxListTeams + 1) + ", \"T" +
                               std::to_string(kMaxListTeams) + "\", but a list may hold at most " +
                               std::to_string(kMaxListTeams) +
                               " teams: the cross-table of more would not fit in "
                               "memory.");
}

// Failures only the counting finds keep the cross-table reader's cause,
// pointed at the list.
TEST(MatchListReader, CountingFailuresPointAtTheList) {
  const Failure sum = ReadFails("home;away;hg;ag\nAlpha;Bravo;9223372036854775807;0\nBravo;Alpha;0;1\n");
  const Failure sum_in_cross_table = CrossTableFails("Alpha;;9223372036854775807-0\nBravo;0-1;\n");
  // Points at the first goals column of the line, although the goal that breaks the sum is the
  // guest's: the fault is in the total, not in one cell.
  EXPECT_EQ(sum.cell, "C3");
  EXPECT_EQ(sum.cause, "The match on line 3 cannot be counted. In the list's cross-table: " + sum_in_cross_table.cause);

  Settings settings;
  settings.moved_to_bottom = {3};
  const Failure moved = ReadFails("home;away;hg;ag\nAlpha;Bravo;1;0\n\n", settings);
  EXPECT_EQ(moved.cell, "A4");
  EXPECT_EQ(moved.cause, CrossTableFails("Alpha;;1-0\nBravo;;\n", settings).cause);
}

// A Swiss-style season: every pair meets twice at each ground.
constexpr const char* kFourMeetings =
    "Date;Round;home;away;hg;ag\n"
    "2014-07-19;1;Alpha;Bravo;1;0\n"
    "2014-07-19;1;Charlie;Alpha;2;2\n"
    "2014-07-26;2;Bravo;Charlie;0;3\n"
    "2014-07-26;2;Bravo;Alpha;1;1\n"
    "2014-08-02;3;Alpha;Charlie;0;1\n"
    "2014-08-02;3;Charlie;Bravo;2;0\n"
    "2015-03-14;20;Alpha;Bravo;2;2\n"
    "2015-03-14;20;Alpha;Charlie;3;0\n"
    "2015-03-21;21;Bravo;Alpha;0;4\n"
    "2015-03-21;21;Charlie;Alpha;1;0\n"
    "2015-04-04;23;Charlie;Bravo;1;1\n"
    "2015-04-04;23;Bravo;Charlie;2;1\n";

// Twelve matches fill the six cells of three teams once, and the other six go to further_matches.
// Totals must include both: each team plays 8 games, 24 in all, two for each match.
TEST(MatchListReader, TeamsMeetAnyNumberOfTimesAndEveryMeetingCounts) {
  LeagueState state;
  const ListCrossTable table = ReadList(kFourMeetings, state);
  EXPECT_EQ(table.matches, 12u);
  // The cells hold each pair's first meeting at that ground.
  EXPECT_EQ(table.lines, (Lines{"Alpha;;1-0;0-1", "Bravo;1-1;;0-3", "Charlie;2-2;2-0;"}));
  // The repeat is noted but does not stop the reading; only a true cross-table has no room for it.
  EXPECT_FALSE(table.repeated_pair.empty());
  ASSERT_EQ(state.further_matches.size(), 6u);
  // The 2-2 of 2015-03-14, Alpha's second home match against Bravo; the 1-0 before it holds the
  // cell.
  EXPECT_EQ(state.further_matches[0].host, 0);
  EXPECT_EQ(state.further_matches[0].guest, 1);
  EXPECT_EQ(state.further_matches[0].host_goals, 2);
  // Worked out apart under 3-1-0.
  EXPECT_EQ(state.games, (TeamValues{8, 8, 8}));
  EXPECT_EQ(state.wins, (TeamValues{3, 1, 4}));
  EXPECT_EQ(state.draws, (TeamValues{3, 3, 2}));
  // Alpha, for example, has 3 wins and 3 draws, 3 * 3 + 3 = 12. Counting only the cells would give
  // fewer points.
  EXPECT_EQ(state.points, (TeamValues{12, 6, 14}));
  EXPECT_EQ(state.goals_for, (TeamValues{13, 6, 11}));
  EXPECT_EQ(state.goals_against, (TeamValues{7, 15, 8}));
  EXPECT_EQ(state.away_wins, (TeamValues{1, 0, 2}));
}

// Meetings of a pair at one ground are taken in date order, whatever the
// order of the lines; the first stands in the cross-table cell.
TEST(MatchListReader, DatesOrderTheMeetingsOfAPair) {
  struct Case {
    const char* name;
    const char* list;
  } cases[] = {
      {"ISO dates", "Date;home;away;hg;ag\n2015-03-14;Alpha;Bravo;2;2\n2014-07-19;Alpha;Bravo;1;0\n"},
      {"football-data dates",
       "Div,Date,HomeTeam,AwayTeam,FTHG,FTAG\nX1,14/03/2015,Alpha,Bravo,2,2\nX1,19/07/14,Alpha,Bravo,1,0\n"},
      {"times on one day", "Date;Time;home;away;hg;ag\n2014-07-19;20:45;Alpha;Bravo;2;2\n2014-07-19;15:00;Alpha;Bravo;1;0\n"},
  };
  // Each list has the later match first, so keeping line order would put 2-2 in the cell. The
  // slashed dates mix four-digit and two-digit years, and comparing them as text would also give
  // the wrong order. Where the days are equal, the time decides.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeagueState state;
    const ListCrossTable table = ReadList(c.list, state);
    EXPECT_EQ(table.lines, (Lines{"Alpha;;1-0", "Bravo;;"}));
    ASSERT_EQ(state.further_matches.size(), 1u);
    EXPECT_EQ(state.further_matches[0].host_goals, 2);
    // Holds whichever match stands in the cell, a win and a draw for Alpha, 3 + 1; it shows that
    // the other one is still counted.
    EXPECT_EQ(state.points, (TeamValues{4, 1}));
  }
}

TEST(MatchListReader, MatchesNotPlayedYetAreNotedAndLeaveTheCellToAPlayedOne) {
  const std::string list =
      "home;away;hg;ag\n"
      "Alpha;Bravo;;\n"
      "Alpha;Bravo;3;1\n"
      "Bravo;Alpha;;\n";
  LeagueState state;
  const ListCrossTable table = ReadList(list, state);
  EXPECT_EQ(table.lines, (Lines{"Alpha;;3-1", "Bravo;;"}));
  EXPECT_TRUE(state.further_matches.empty());
  ASSERT_EQ(state.unplayed_matches.size(), 2u);
  EXPECT_EQ(state.unplayed_matches[0].host, 0);
  EXPECT_EQ(state.unplayed_matches[1].host, 1);
  EXPECT_EQ(state.games, (TeamValues{1, 1}));
}

// The stage comes from the Stage cell, or from the Group cell where that is empty, as on the third
// match. The choice is compared as a beginning, so "Group" finds "Group A", and an empty choice
// keeps all four.
TEST(MatchListReader, StageChoiceKeepsTheStagesThatBeginWithIt) {
  const std::string list =
      "Stage;Group;home;away;hg;ag\n"
      "League;;Alpha;Bravo;1;0\n"
      "League;;Charlie;Delta;2;0\n"
      ";Group A;Alpha;Charlie;0;0\n"
      "Finals;;Alpha;Charlie;1;2\n";
  struct Case {
    const char* stage;
    Lines teams;
    std::size_t matches;
  } cases[] = {
      {"", {"Alpha", "Bravo", "Charlie", "Delta"}, 4},
      {"League", {"Alpha", "Bravo", "Charlie", "Delta"}, 2},
      {"Lea", {"Alpha", "Bravo", "Charlie", "Delta"}, 2},
      {"Group", {"Alpha", "Charlie"}, 1},
      {"Finals", {"Alpha", "Charlie"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    RunRequest request;
    request.stage = c.stage;
    LeagueState state;
    const ListCrossTable table = ReadList(list, state, Settings(), request);
    EXPECT_EQ(table.teams, c.teams);
    EXPECT_EQ(table.matches, c.matches);
    // listed and stages describe the whole file whatever was chosen, while teams and matches cover
    // only the matches kept.
    EXPECT_EQ(table.listed, 4u);
    EXPECT_EQ(table.stages, (Lines{"League", "Group A", "Finals"}));
    EXPECT_EQ(state.stages, table.stages);
  }
  RunRequest request;
  request.stage = "Knock-out";
  LeagueState state;
  try {
    ReadList(list, state, Settings(), request);
    ADD_FAILURE() << "an unknown stage was taken";
  } catch (const ReadError& error) {
    // The fault lies in the request and not in the file, so the error names the choice instead of
    // a cell.
    EXPECT_EQ(error.location(), "the stage chosen");
    EXPECT_EQ(error.cause(),
              "No stage of the file begins with \"Knock-out\". Its stages are: \"League\", \"Group A\", \"Finals\".");
  }
}

// A tournament is a list whose matches of the stage chosen have groups.
TEST(MatchListReader, GroupsComeFromAGroupColumnOrAJsonGroup) {
  // The groups come out sorted, "A" before "B" though B is listed first. An empty group cell, a
  // round alone or a cross-table gives none, in JSON as in a list.
  const struct {
    std::string_view text;
    std::vector<std::string> groups;
  } cases[] = {
      {"Group;home;away;hg;ag\nB;Alpha;Bravo;1;0\nA;Charlie;Delta;0;0\n", {"A", "B"}},
      {"home;away;hg;ag;Group\nAlpha;Bravo;1;0;\n", {}},
      {"Round;home;away;hg;ag\n1;Alpha;Bravo;1;0\n", {}},
      {"Alpha;;1-0\nBravo;0-1;\n", {}},
      {R"({"name": "Cup", "matches": [{"team1": "A", "team2": "B", "group": "Group A"}]})", {"Group A"}},
      {R"({"name": "Cup", "matches": [{"team1": "A", "team2": "B", "round": "Matchday 1"}]})", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<ListCrossTable> grouped = LeagueFileGroups(Settings(), RunRequest(), FileOf(c.text));
    // A missing result and a table without groups both become an empty list here, so the cases do
    // not tell them apart.
    EXPECT_EQ(grouped ? grouped->groups : std::vector<std::string>(), c.groups);
  }
}

TEST(MatchListReader, FirstPairMetTwiceAtOneGroundIsNamedForTheCrossTable) {
  const ListCrossTable table = LayOut(kFourMeetings);
  EXPECT_EQ(table.repeated_pair,
            "Line 8 repeats the match of line 2, \"Alpha\" at home against \"Bravo\", but a cross-table holds one "
            "match for each pair of teams at each ground.");
  // The return match is not a repeat: the pair is the same but the host differs, so it has a cell
  // of its own.
  EXPECT_TRUE(LayOut("home;away;hg;ag\nAlpha;Bravo;1;0\nBravo;Alpha;1;0\n").repeated_pair.empty());
}

// The first meeting fills the cell and the second is added separately, so the sum overflows
// outside the cross-table. The message therefore names the score and the team itself, without the
// cross-table reader's cause.
TEST(MatchListReader, FurtherMeetingThatCannotBeCountedIsLocatedOnItsLine) {
  const Failure failure =
      ReadFails("home;away;hg;ag\nAlpha;Bravo;9223372036854775807;0\nAlpha;Bravo;1;0\n");
  EXPECT_EQ(failure.cell, "C3");
  EXPECT_EQ(failure.cause,
            "The match on line 3 (1-0) cannot be counted. Counting it takes the goals for of \"Alpha\" out of the "
            "range of whole numbers the program can hold.");
}

}  // namespace
}  // namespace rankora
