/*
 * Checks how the first line of a text is taken for the heading of a match list and how its columns
 * are then described. The rows go through FindMatchListHeading, whose result is empty when the row
 * is no list heading and otherwise holds the separator and the column positions. Complete() then
 * tells a usable heading from one that lacks teams or goals, and MissingColumnsCause and
 * ColumnLabel turn that same heading into text for the user. The tables of cases move from full
 * headings through cross-table rows to partial headings.
 */
#include "input/match_list_heading.h"

#include <gtest/gtest.h>

#include <string>

namespace rankora {
namespace {

// Short form that keeps the rows of the table below readable; it marks a column the heading does
// not supply.
constexpr std::size_t kNo = kNoColumn;

// Positions count from 0 over all cells, known or not: in "Round,Date,Team 1,FT,HT,Team 2" the
// guest is at 5 because the two columns between the teams still count.
TEST(MatchListHeading, FindsTheColumnsAndTheSeparatorOfKnownHeadings) {
  struct Case {
    const char* first_row;
    const char* separator;
    std::size_t host, guest, host_goals, guest_goals, score;
  } cases[] = {
      {"home;away;hg;ag", ";", 0, 1, 2, 3, kNo},
      {"HOME;Away;Hg;aG", ";", 0, 1, 2, 3, kNo},
      {"Div,Date,Time,HomeTeam,AwayTeam,FTHG,FTAG,FTR,HTHG,HTAG,HTR,Referee,HS,AS", ",", 3, 4, 5, 6, kNo},
      {"Country,League,Season,Date,Time,Home,Away,HG,AG,Res,PH,PD,PA", ",", 5, 6, 7, 8, kNo},
      {"Home,Away,HomeGoals,AwayGoals", ",", 0, 1, 2, 3, kNo},
      {"date,home_team,away_team,home_score,away_score,tournament", ",", 1, 2, 3, 4, kNo},
      {"Date\tHome Team\tAway Team\tScore", "\t", 1, 2, kNo, kNo, 3},
      {"Round,Date,Team 1,FT,HT,Team 2", ",", 2, 5, kNo, kNo, 3},
      // Two goals columns win over a score column.
      {"home;away;score;hg;ag", ";", 0, 1, 3, 4, kNo},
      // A score stands in for a goals column that is missing.
      {"home;away;hg;score", ";", 0, 1, kNo, kNo, 3},
      {"\"HomeTeam\",\"AwayTeam\",\"FTHG\",\"FTAG\"", ",", 0, 1, 2, 3, kNo},
      {" home ; away ; hg ; ag \r\nAlpha;Bravo;1;0", ";", 0, 1, 2, 3, kNo},
      // The first of two columns of one name counts.
      {"Home,HomeTeam,Away,FTHG,FTAG", ",", 0, 2, 3, 4, kNo},
      // A byte-order mark kept by the encoding does not hide the heading.
      {"\xEF\xBB\xBFhome;away;hg;ag", ";", 0, 1, 2, 3, kNo},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_row);
    const std::optional<MatchListHeading> heading = FindMatchListHeading(c.first_row);
    ASSERT_TRUE(heading.has_value());
    // Complete means both teams plus either two goals columns or a score. When the score is used,
    // both goals positions must be kNo, even if one goals column was present.
    EXPECT_TRUE(heading->Complete());
    EXPECT_EQ(heading->separator, c.separator);
    EXPECT_EQ(heading->host, c.host);
    EXPECT_EQ(heading->guest, c.guest);
    EXPECT_EQ(heading->host_goals, c.host_goals);
    EXPECT_EQ(heading->guest_goals, c.guest_goals);
    EXPECT_EQ(heading->score, c.score);
  }
}

// Cross-tables keep their reading: no first row of one is taken for a list.
TEST(MatchListHeading, CrossTablesAreNoLists) {
  // One known name is not enough to make a list, which is why rows starting with "Home" or "Score"
  // stay cross-tables. Four known names without a separator between them are a single cell and
  // fail as well.
  const char* first_rows[] = {
      "",
      "\n",
      "Arsenal FC;;3-0;7-1;3-0",
      ";ARS;AVL;BLA;BOL",
      "1;Arsenal FC;;3-0",
      // A team that happens to be called Home, with the diagonal marked.
      "Home;x;2-1;0-0",
      "Score;;2-1",
      "home away hg ag",
      // The heading is the first line only.
      "Alpha;;1-0\nhome;away;hg;ag",
  };
  for (const char* row : first_rows) {
    SCOPED_TRACE(row);
    EXPECT_FALSE(FindMatchListHeading(row).has_value());
  }
}

// Two known columns of whatever kind are enough to be taken for a list, even two goals columns
// without a team. The result is present but incomplete, so the reader can say what is missing
// instead of misreading the text as a cross-table.
TEST(MatchListHeading, TwoNamedColumnsMakeAnIncompleteHeading) {
  struct Case {
    const char* first_row;
    const char* separator;
  } cases[] = {
      {"home;away;date", ";"},
      {"HomeTeam,AwayTeam,FTHG,Referee", ","},
      {"hg\tag", "\t"},
      {"Team 1,FT", ","},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_row);
    const std::optional<MatchListHeading> heading = FindMatchListHeading(c.first_row);
    ASSERT_TRUE(heading.has_value());
    EXPECT_FALSE(heading->Complete());
    EXPECT_EQ(heading->separator, c.separator);
  }
}

TEST(MatchListHeading, CompleteWithOneSeparatorBeatsIncompleteWithAnother) {
  // Split at ";" this row names host and guest only; split at "," it names all four.
  const std::optional<MatchListHeading> heading = FindMatchListHeading("home;away;x,HomeTeam,AwayTeam,hg,ag");
  ASSERT_TRUE(heading.has_value());
  // Both splits find at least two names, so the number needed for a list does not settle it;
  // completeness does.
  EXPECT_EQ(heading->separator, ",");
  EXPECT_TRUE(heading->Complete());
}

TEST(MatchListHeading, MissingColumnsCauseNamesWhatIsMissing) {
  // This tail is the same whatever is missing, so it is kept once and a change to the accepted
  // names is made here.
  const std::string accepted =
      ". Accepted names, in any case, blanks and underscores ignored: host team: Home, HomeTeam, Host, HostTeam, "
      "Team 1; guest team: Away, AwayTeam, Guest, GuestTeam, Visitor, Visitors, Team 2; host's goals: HG, FTHG, "
      "HomeGoals, HomeScore, HostGoals, Score 1, Goals 1; guest's goals: AG, FTAG, AwayGoals, AwayScore, "
      "GuestGoals, Score 2, Goals 2; or, instead of both goals columns, a score such as 2-1: Score, FT, FullTime.";
  struct Case {
    const char* first_row;
    const char* missing;
  } cases[] = {
      {"home;away;date", "the host's goals and the guest's goals (or a score)"},
      {"HomeTeam,AwayTeam,FTHG", "the guest's goals"},
      {"HomeTeam,AwayTeam,FTAG", "the host's goals"},
      {"hg;ag", "the host team and the guest team"},
      {"home;score", "the guest team"},
      {"away;hg", "the host team and the guest's goals"},
  };
  // A score column counts for both sides' goals, so "home;score" lacks only the guest team. The
  // hint "(or a score)" appears just where both goals columns are missing.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first_row);
    const std::optional<MatchListHeading> heading = FindMatchListHeading(c.first_row);
    ASSERT_TRUE(heading.has_value());
    EXPECT_EQ(MissingColumnsCause(*heading),
              "The heading on line 1 reads as a list of matches, but it has no column for " + std::string(c.missing) +
                  accepted);
  }
}

// Labels turn the 0-based position into a 1-based number. Position 2 has an empty heading cell and
// position 7 lies past the five cells, so both get a number without a quoted name.
TEST(MatchListHeading, ColumnLabelCountsFromOneAndQuotesTheHeading) {
  const std::optional<MatchListHeading> heading = FindMatchListHeading("HomeTeam,AwayTeam,,FTHG,FTAG");
  ASSERT_TRUE(heading.has_value());
  EXPECT_EQ(ColumnLabel(*heading, 0), "column 1 (\"HomeTeam\")");
  EXPECT_EQ(ColumnLabel(*heading, 2), "column 3");
  EXPECT_EQ(ColumnLabel(*heading, 7), "column 8");
}

}  // namespace
}  // namespace rankora
