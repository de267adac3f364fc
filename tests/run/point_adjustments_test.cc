/*
 * Runs the whole table calculation on a small cross-table with points added to or taken from
 * teams, and checks the order, the totals and what the pane prints. AdjustedRun writes the league
 * file and the settings when it is built; a test may still change the settings before Go() fills
 * the state and the pane. Two parameterized suites cover the runs that succeed and those an
 * adjustment stops. The wording for an unknown team is also tested directly, without a run.
 */
#include "run/point_adjustments.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "run/table_run.h"
#include "support/league_builder.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using testing::ScratchDir;
using Names = std::vector<std::string>;

// Bravo wins both games against Ajax and both against Cosmos, who draw both
// of theirs: Ajax 2 points, Bravo 12, Cosmos 2, each in 4 games. A bonus of
// 10 brings Ajax level with Bravo, and the head-to-head games then put Bravo
// first; were the bonus counted there too, Ajax (10 to 6) would be first.
const Names kTeams = {"Ajax", "Bravo", "Cosmos"};
// Each row holds two indices into kTeams and then the goals in the same order: {2, 1, 0, 1} is
// Cosmos 0, Bravo 1. Every pair appears twice, once with each team first.
const std::vector<testing::Result> kResults = {{0, 1, 0, 1}, {1, 0, 1, 0}, {1, 2, 1, 0},
                                               {2, 1, 0, 1}, {0, 2, 0, 0}, {2, 0, 0, 0}};

// The scratch folder is declared first and so destroyed last, which keeps the league file in place
// as long as the run exists. State and pane belong to the object and not to a call, so a second
// Go() starts from what the first one left.
struct AdjustedRun {
  ScratchDir dir;
  Settings settings;
  LeagueState state;
  RecordingPane pane;

  explicit AdjustedRun(std::vector<PointAdjustment> adjustments) {
    settings.league = "league";
    settings.result_separator = ":";
    settings.league_file = dir.Write("league.csv", testing::CrossTableText(kTeams, kResults));
    settings.adjustments = std::move(adjustments);
  }
  bool Go() { return RunTable(settings, state, pane); }
  Names Order() const { return testing::Order(state); }
};

enum class Rule { kPoints, kPerGame, kRatio };

// Order lists names from the top of the table, while points follow the teams' order in the file:
// {13, 12, 2} is Ajax, Bravo, Cosmos whichever of them leads.
struct OrderCase {
  const char* name;
  Rule rule;
  std::vector<PointAdjustment> adjustments;
  Names order;
  std::vector<std::int64_t> points;
};

class AdjustedOrder : public ::testing::TestWithParam<OrderCase> {};

TEST_P(AdjustedOrder, BasicRuleUsesAdjustedPointsAndHeadToHeadOnlyMatchPoints) {
  const OrderCase& c = GetParam();
  AdjustedRun run(c.adjustments);
  // Exactly one of the three rules is switched on for each case, so the case shows that rule's own
  // treatment of the adjusted points.
  run.settings.rank_by_points = c.rule == Rule::kPoints ? 1 : 0;
  run.settings.rank_by_points_per_game = c.rule == Rule::kPerGame ? 1 : 0;
  run.settings.rank_by_points_ratio = c.rule == Rule::kRatio ? 1 : 0;
  ASSERT_TRUE(run.Go());
  EXPECT_EQ(run.Order(), c.order);
  EXPECT_EQ(run.state.points, c.points);
  // Adjustments that find their team are applied silently; the pane gets lines only when one
  // fails.
  EXPECT_TRUE(run.pane.lines.empty());
}

// Every team plays four games, so 12 points are 3 per game for both Ajax and Bravo, and 13 are
// 3.25. In SeveralAddUp Cosmos gets 2 + 6 - 1 = 7 and Bravo 12 - 9 = 3. In BelowZero Bravo falls
// to 12 - 15 = -3, while Ajax and Cosmos have equal figures and come in file order. The names
// become parts of test names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Rules, AdjustedOrder,
    ::testing::ValuesIn(std::vector<OrderCase>{
        {"NoAdjustment", Rule::kPoints, {}, {"Bravo", "Ajax", "Cosmos"}, {2, 12, 2}},
        {"LevelByPoints", Rule::kPoints, {{"Ajax", 10, "", ""}}, {"Bravo", "Ajax", "Cosmos"}, {12, 12, 2}},
        {"AheadByPoints", Rule::kPoints, {{"Ajax", 11, "", ""}}, {"Ajax", "Bravo", "Cosmos"}, {13, 12, 2}},
        {"LevelPerGame", Rule::kPerGame, {{"Ajax", 10, "", ""}}, {"Bravo", "Ajax", "Cosmos"}, {12, 12, 2}},
        {"AheadPerGame", Rule::kPerGame, {{"Ajax", 11, "", ""}}, {"Ajax", "Bravo", "Cosmos"}, {13, 12, 2}},
        {"LevelByRatio", Rule::kRatio, {{"Ajax", 10, "", ""}}, {"Bravo", "Ajax", "Cosmos"}, {12, 12, 2}},
        {"AheadByRatio", Rule::kRatio, {{"Ajax", 11, "", ""}}, {"Ajax", "Bravo", "Cosmos"}, {13, 12, 2}},
        // Two entries for one team add up; a deduction may leave a team below zero.
        {"SeveralAddUp",
         Rule::kPoints,
         {{"Cosmos", 6, "", ""}, {"Bravo", -9, "", ""}, {"Cosmos", -1, "", ""}},
         {"Cosmos", "Bravo", "Ajax"},
         {2, 3, 7}},
        {"BelowZero", Rule::kPoints, {{"Bravo", -15, "", ""}}, {"Ajax", "Cosmos", "Bravo"}, {2, -3, 2}},
    }),
    [](const ::testing::TestParamInfo<OrderCase>& info) { return std::string(info.param.name); });

TEST(PointAdjustments, RecordsEachAdjustmentWithItsTeamInOrder) {
  // The blanks around the first name show that it is trimmed before the teams are searched. Cosmos
  // comes before Ajax here, unlike in the file, so the recorded order can only be that of the
  // entries.
  AdjustedRun run({{" Cosmos ", -3, "unpaid wages", "2025-01-31"}, {"Ajax", 1, "", ""}});
  ASSERT_TRUE(run.Go());
  ASSERT_EQ(run.state.adjustments.size(), 2u);
  const TeamAdjustment& first = run.state.adjustments[0];
  EXPECT_EQ(first.team, 2);
  EXPECT_EQ(first.name, "Cosmos");
  EXPECT_EQ(first.points, -3);
  EXPECT_EQ(first.reason, "unpaid wages");
  EXPECT_EQ(first.date, "2025-01-31");
  EXPECT_EQ(run.state.adjustments[1].team, 0);
}

// A team moved to the bottom shows "*" after its name; the adjustment still
// names it as the file does.
TEST(PointAdjustments, TeamMovedToTheBottomIsFoundByItsOwnName) {
  AdjustedRun run({{"Bravo", -1, "", ""}});
  // Teams are numbered from 1 here, so 2 is Bravo at index 1. Listing it twice gives two stars,
  // and Bravo ends last in spite of its 12 - 1 = 11 points.
  run.settings.moved_to_bottom = {2, 2};
  ASSERT_TRUE(run.Go());
  EXPECT_EQ(run.Order(), (Names{"Ajax", "Cosmos", "Bravo**"}));
  EXPECT_EQ(run.state.points[1], 11);
  EXPECT_EQ(run.state.adjustments.at(0).name, "Bravo");
  EXPECT_EQ(PlainTeamNames(run.settings, run.state), kTeams);
}

TEST(PointAdjustments, EarlierRunLeavesNoAdjustmentBehind) {
  AdjustedRun run({{"Ajax", 11, "", ""}});
  ASSERT_TRUE(run.Go());
  // The same state is used again. Had the first run's total been kept, Ajax would still show 13
  // points instead of 2.
  run.settings.adjustments.clear();
  ASSERT_TRUE(run.Go());
  EXPECT_TRUE(run.state.adjustments.empty());
  EXPECT_EQ(run.state.points, (std::vector<std::int64_t>{2, 12, 2}));
}

// The last two lines of the report: which entry failed, written back as it would be typed, and
// why.
struct FailureCase {
  const char* name;
  std::vector<PointAdjustment> adjustments;
  std::string location;
  std::string cause;
};

class AdjustmentFailureReport : public ::testing::TestWithParam<FailureCase> {};

TEST_P(AdjustmentFailureReport, IsPrintedAsAReadingFailureAndStopsTheRun) {
  const FailureCase& c = GetParam();
  AdjustedRun run(c.adjustments);
  EXPECT_FALSE(run.Go());
  // The whole pane is compared, so no table or further message may follow the cause.
  EXPECT_EQ(run.pane.lines, (Names{"", "league.csv", "Error reading the file.",
                                   "Check that all the data in the file is correct and that there are no unnecessary "
                                   "fields besides the table.",
                                   "Probable location of the error: " + c.location, c.cause}));
  // The file itself was read: its names stay good to offer.
  EXPECT_FALSE(run.state.names.empty());
}

// Entries are counted from 1, and the reason is written back only where there is one. For the
// overflow, the adjustment is 5 below the largest 64-bit number, so Bravo's own 12 points would
// carry the sum 7 beyond it.
INSTANTIATE_TEST_SUITE_P(
    Causes, AdjustmentFailureReport,
    ::testing::ValuesIn(std::vector<FailureCase>{
        {"UnknownName",
         {{"Ajax", 1, "", ""}, {"Brovo", -3, "late kick-off", ""}},
         "adjustment 2 (\"Brovo=-3:late kick-off\")",
         "No team of the file is named \"Brovo\". Did you mean \"Bravo\"?"},
        {"CaseCountsForTheMatchButNotForTheSuggestion",
         {{"ajax", 2, "", ""}},
         "adjustment 1 (\"ajax=2\")",
         "No team of the file is named \"ajax\". Did you mean \"Ajax\"?"},
        {"MovedMarkIsNoPartOfTheName",
         {{"Ajax*", 2, "", ""}},
         "adjustment 1 (\"Ajax*=2\")",
         "No team of the file is named \"Ajax*\". Did you mean \"Ajax\"?"},
        {"PointsBeyond64Bits",
         {{"Bravo", std::numeric_limits<std::int64_t>::max() - 5, "", ""}},
         "adjustment 1 (\"Bravo=9223372036854775802\")",
         "The 12 points of \"Bravo\" and the adjustment's 9223372036854775802 add up to more than a 64-bit number "
         "holds."},
    }),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return std::string(info.param.name); });

// At most three names are offered, and only the nearest. "Unit" is one edit from "Unitd" just like
// the three named, but comes fourth in the list. "Rangers" and "Rovers FC" are both three edits
// from "Rovers", so both are offered.
TEST(UnknownTeamCause, NamesTheNearestNamesOnly) {
  struct Case {
    const char* name;
    Names names;
    std::string cause;
  } cases[] = {
      {"Malaga CF",
       {"Real Betis", "Málaga CF", "Sevilla FC"},
       "No team of the file is named \"Malaga CF\". Did you mean \"Málaga CF\"?"},
      {"Unitd",
       {"United", "Uniti", "City", "Unity", "Unit"},
       "No team of the file is named \"Unitd\". Did you mean \"United\", \"Uniti\" or \"Unity\"?"},
      {"Rovers",
       {"Rangers", "Rovers FC"},
       "No team of the file is named \"Rovers\". Did you mean \"Rangers\" or \"Rovers FC\"?"},
      {"Anyone", {}, "No team of the file is named \"Anyone\". The file holds no teams."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(UnknownTeamCause(c.name, c.names), c.cause);
  }
}

// A cross-table may hold one name twice; an adjustment must not pick one.
TEST(PointAdjustments, TwoTeamsOfTheSameNameCannotBeTold) {
  ScratchDir dir;
  Settings settings;
  // The twins stand at indices 0 and 2. No results are needed, as the adjustment already fails on
  // the name.
  settings.league_file = dir.Write("twins.csv", testing::CrossTableText({"Twin", "Other", "Twin"}, {}));
  settings.adjustments = {{"Twin", 1, "", ""}};
  LeagueState state;
  RecordingPane pane;
  EXPECT_FALSE(RunTable(settings, state, pane));
  // Fatal on a mismatch, since the next two lines index the report directly.
  ASSERT_EQ(pane.lines.size(), 6u);
  EXPECT_EQ(pane.lines[4], "Probable location of the error: adjustment 1 (\"Twin=1\")");
  EXPECT_EQ(pane.lines[5], "More than one team of the file is named \"Twin\", so the adjustment cannot tell which.");
}

}  // namespace
}  // namespace rankora
