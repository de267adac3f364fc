/*
 * Checks how the results of several leagues are put together, as one summary line and as one exit
 * status. SummaryLine takes the paths and their outcomes as two lists matched by position, counts
 * those made and failed, and appends each failed file with its reason. WorseExitCode takes two
 * statuses and returns the worse, so a caller can fold it over any number of leagues.
 */
#include "cli/many_leagues.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli/cli_run.h"

namespace rankora {
namespace {

// Both helpers fill the outcome by position: the exit code comes first and the failure text third,
// which is the text the summary shows after the file name.
LeagueOutcome Made() { return {kExitSuccess, "", "", ""}; }
LeagueOutcome Failed(int exit_code, const char* failure) { return {exit_code, "", failure, ""}; }

// The brackets appear only when something failed, and failures inside them are parted by "; ".
// Folders are dropped from the names, and a control byte such as 0x01 is written out as \x01 so
// that it cannot disturb the terminal.
TEST(SummaryLine, CountsTheLeaguesAndNamesEachFailedFile) {
  struct Case {
    const char* name;
    std::vector<std::string> paths;
    std::vector<LeagueOutcome> outcomes;
    const char* line;
  } cases[] = {
      {"one league", {"a.csv"}, {Made()}, "1 league: 1 made, 0 failed"},
      {"one league that failed",
       {"a.csv"},
       {Failed(kExitReadingFailed, "cell B2")},
       "1 league: 0 made, 1 failed (a.csv: cell B2)"},
      {"one failure among twelve, named without its folder",
       {"f/a.csv", "f/b.csv", "f/c.csv", "f/d.csv", "f/e.csv", "f/f.csv", "f/g.csv", "f/h.csv", "f/i.csv", "f/j.csv",
        "f/k.csv", "f/results_u17.csv"},
       {Made(), Made(), Made(), Made(), Made(), Made(), Made(), Made(), Made(), Made(), Made(),
        Failed(kExitReadingFailed, "cell C4")},
       "12 leagues: 11 made, 1 failed (results_u17.csv: cell C4)"},
      {"several failures in file order",
       {"a.csv", "b.txt", "c.json"},
       {Failed(kExitFilesNotWritten, "could not write Tables/a.xlsx: Is a directory"), Made(),
        Failed(kExitReadingFailed, "the stage chosen")},
       "3 leagues: 1 made, 2 failed (a.csv: could not write Tables/a.xlsx: Is a directory; c.json: the stage "
       "chosen)"},
      {"a name that cannot be shown as it is",
       {"x\x01y.csv", "z.csv"},
       {Failed(kExitUnexpected, "unexpected failure"), Made()},
       "2 leagues: 1 made, 1 failed (x\\x01y.csv: unexpected failure)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(SummaryLine(c.paths, c.outcomes), c.line);
  }
}

// In Polish the count of leagues takes its plural form.
TEST(SummaryLine, PolishCountsTakeTheirPluralForms) {
  // 2 and 22 take "ligi", but 12 takes "lig" although it also ends in 2.
  struct Case {
    std::size_t leagues;
    const char* line;
  } cases[] = {
      {1, "1 liga: utworzone 1, nieudane 0"},    {2, "2 ligi: utworzone 2, nieudane 0"},
      {5, "5 lig: utworzone 5, nieudane 0"},     {12, "12 lig: utworzone 12, nieudane 0"},
      {22, "22 ligi: utworzone 22, nieudane 0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.leagues);
    // The same path can stand for every league here, because names are printed only for failures.
    const std::vector<std::string> paths(c.leagues, "a.csv");
    const std::vector<LeagueOutcome> outcomes(c.leagues, Made());
    EXPECT_EQ(SummaryLine(paths, outcomes, OutputLanguage::kPolish), c.line);
  }
}

// The status of a call tells of the league left most undone, whatever the
// order of the leagues.
TEST(WorseExitCode, RanksByWhatWasLeftUndone) {
  // The position in this list is the ranking the test expects; the numeric values of the codes
  // play no part in it.
  const int from_best_to_worst[] = {kExitSuccess, kExitFilesNotWritten, kExitReadingFailed, kExitUnexpected};
  for (int better = 0; better < 4; ++better) {
    // Starting at the better index also covers two equal codes, which must give that code back.
    for (int worse = better; worse < 4; ++worse) {
      SCOPED_TRACE(std::to_string(from_best_to_worst[better]) + " and " + std::to_string(from_best_to_worst[worse]));
      EXPECT_EQ(WorseExitCode(from_best_to_worst[better], from_best_to_worst[worse]), from_best_to_worst[worse]);
      EXPECT_EQ(WorseExitCode(from_best_to_worst[worse], from_best_to_worst[better]), from_best_to_worst[worse]);
    }
  }
}

}  // namespace
}  // namespace rankora
