/*
 * Reads the example league through the real table run and holds, as literal lines, what its tables
 * must look like. The tables describe the same games, so a changed result touches points, goals
 * and cells in several of them. The constants are filled during start-up, so a static initializer
 * in another source file must not read them.
 */
#include "support/worked_example.h"

#include <stdexcept>
#include "core/output_pane.h"
#include "core/settings.h"
#include "run/table_run.h"

namespace rankora::testing {

std::filesystem::path WorkedExampleFile() {
  return std::filesystem::path(RANKORA_SUPPORT_DATA_DIR) / "worked_example.csv";
}

LeagueState WorkedExampleLeague() {
  Settings settings;
  settings.league = "worked_example";
  settings.league_file = WorkedExampleFile().string();
  LeagueState state;
  RecordingPane pane;
  if (!RunTable(settings, state, pane)) throw std::runtime_error("the worked example could not be read");
  return state;
}

// Alpha's 3 wins and 2 draws give 9 + 2 = 11 points. The last three columns are the mini-table,
// filled only for the two teams level on 8; the other rows end after AW without padding.
const Lines kWorkedEssentialTxt = {
    "               G  P  GD GF W AW  m p gd", " 1 Alpha       6 11  +5  8 3  1",
    " 2 Bravo       6  8 +10 17 2  0  2 4 +2", " 3 Charlie Utd 5  8   0  5 2  0  2 1 -2",
    " 4 Delta       5  3 -15  3 1  0",
};
// Plus signs and padding go (+10 becomes 10), and rows outside the mini-table stop after 8 of the
// 11 fields.
const Lines kWorkedEssentialCsv = {
    "position;team;games;points;goal difference;goals for;wins;away wins;h2h games;h2h points;h2h goal difference",
    "1;Alpha;6;11;5;8;3;1",
    "2;Bravo;6;8;10;17;2;0;2;4;2",
    "3;Charlie Utd;5;8;0;5;2;0;2;1;-2",
    "4;Delta;5;3;-15;3;1;0",
};
// Bravo beat Charlie Utd 3-1 at home and drew 1-1 away.
const Lines kWorkedExplanationTxt = {
    "Order: points (3-1-0); level teams by head-to-head among themselves once all their games against each other "
    "have been played (points, goal difference), then goal difference, goals scored, wins, away wins.",
    " 2 Bravo       ahead of    3 Charlie Utd  level on 8 points; head-to-head among Bravo and Charlie Utd (the two "
    "teams on 8 points): 4 points to 1",
};
// Only one pair is level on points, so there is one row; commas join the group's names inside a
// single field.
const Lines kWorkedExplanationCsv = {
    "position above;team above;position below;team below;level on;decided by;value above;value below;group",
    "2;Bravo;3;Charlie Utd;8 points;head-to-head points;4;1;Bravo, Charlie Utd",
};
const Lines kWorkedStandardTxt = {
    "               G  P GF:GA W—D—L", " 1 Alpha       6 11  8: 3 3—2—1", " 2 Bravo       6  8 17: 7 2—2—2",
    " 3 Charlie Utd 5  8  5: 5 2—2—1", " 4 Delta       5  3  3:18 1—0—4",
};
const Lines kWorkedStandardCsv = {
    "position;team;games;points;goals for;goals against;wins;draws;losses",
    "1;Alpha;6;11;8;3;3;2;1",
    "2;Bravo;6;8;17;7;2;2;2",
    "3;Charlie Utd;5;8;5;5;2;2;1",
    "4;Delta;5;3;3;18;1;0;4",
};
// Home and away add up to the total: Bravo's 14:2 and 3:5 make 17:7, and 2—1—0 and 0—1—2 make
// 2—2—2.
const Lines kWorkedFullTxt = {
    "                                 home         away",
    "               G  P GF:GA W—D—L  GF:GA W—D—L  GF:GA W—D—L",
    " 1 Alpha       6 11  8: 3 3—2—1   5: 1 2—1—0   3: 2 1—1—1",
    " 2 Bravo       6  8 17: 7 2—2—2  14: 2 2—1—0   3: 5 0—1—2",
    " 3 Charlie Utd 5  8  5: 5 2—2—1   4: 2 2—1—0   1: 3 0—1—1",
    " 4 Delta       5  3  3:18 1—0—4   2: 3 1—0—1   1:15 0—0—3",
};
const Lines kWorkedFullCsv = {
    "position;team;games;points;goals for;goals against;wins;draws;losses;home goals for;home goals against;"
    "home wins;home draws;home losses;away goals for;away goals against;away wins;away drawe;away losses",
    "1;Alpha;6;11;8;3;3;2;1;5;1;2;1;0;3;2;1;1;1",
    "2;Bravo;6;8;17;7;2;2;2;14;2;2;1;0;3;5;0;1;2",
    "3;Charlie Utd;5;8;5;5;2;2;1;4;2;2;1;0;1;3;0;1;1",
    "4;Delta;5;3;3;18;1;0;4;2;3;1;0;1;1;15;0;0;3",
};
// Rows are hosts and columns guests, both numbered by table position. The star marks the forfeit;
// the gap in row 4 is the game without a result, which leaves teams 3 and 4 with 5 games each.
const Lines kWorkedCrossTxt = {
    "    1   2   3    4  ", " 1  -  2-1 0-0  3-0*", " 2 1-1  -  3-1 10-0 ",
    " 3 1-0 1-1  -   2-1 ", " 4 0-2 2-1       -  ",
};
// A team's own cell and the game without a result are both empty here, so Delta's row ends in two
// separators.
const Lines kWorkedCrossCsv = {
    "host\\guest;Alpha;Bravo;Charlie Utd;Delta",
    "Alpha;;2-1;0-0;3-0*",
    "Bravo;1-1;;3-1;10-0",
    "Charlie Utd;1-0;1-1;;2-1",
    "Delta;0-2;2-1;;",
};

}  // namespace rankora::testing
