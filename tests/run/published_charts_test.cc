/*
 * Runs PublishSeasonCharts and FindHighlightedTeam on a made-up season and compares what comes
 * out. PublishSeasonCharts takes the state, a pane for messages, the files to write, and a page
 * and a workbook that may each be null; a test passes null for a destination it leaves out. Files
 * and messages go to recorders and are compared as text. The page and the workbook are read back
 * by Python readers instead, and those tests are skipped where the reader is not installed.
 */
#include "run/published_charts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/run_description.h"
#include "output/season_charts.h"
#include "support/made_up_season.h"
#include "support/published_files.h"
#include "support/recording_files.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using Lines = std::vector<std::string>;

// Zero-based index into the season's names, the form in which FindHighlightedTeam hands back a
// team.
constexpr int kCedarAthletic = 2;

// The league name becomes the stem of the chart files: "made_up" gives
// Tables/made_up_positions.svg and Tables/made_up_points.svg.
Settings ChartSettings() {
  Settings settings;
  settings.show_progress_table = 1;
  settings.league = "made_up";
  return settings;
}

// Keeps order and duplicates, so the callers can count the result and index into it.
Lines Matching(const Lines& lines, std::string_view prefix) {
  Lines kept;
  for (const std::string& line : lines) {
    if (line.starts_with(prefix)) kept.push_back(line);
  }
  return kept;
}

TEST(PublishedCharts, BothChartsWrittenBesideTheTables) {
  const Settings settings = ChartSettings();
  const LeagueState state = testing::MadeUpSeason();
  RecordingPane pane;
  testing::RecordingFiles recorded;
  CountingFiles files(recorded);
  PublishSeasonCharts(settings, "", state, pane, files, nullptr, nullptr);
  // The order matters here: the positions come first, and each file is closed before the next one
  // is created.
  EXPECT_EQ(recorded.events, (Lines{"create Tables/made_up_positions.svg", "close Tables/made_up_positions.svg",
                                    "create Tables/made_up_points.svg", "close Tables/made_up_points.svg"}));
  // An empty name to highlight must draw the same chart as team -1, which is no team.
  EXPECT_EQ(recorded.Lines("Tables/made_up_positions.svg"),
            testing::SplitLines(SeasonChartSvg(state, SeasonChart::kPositions, -1, "made_up")));
  EXPECT_EQ(recorded.files["Tables/made_up_points.svg"].encoding, "utf-8");
  EXPECT_EQ(files.written(), 2u);
  EXPECT_TRUE(pane.lines.empty());
}

TEST(PublishedCharts, FileThatCannotBeWrittenIsReportedAndCounted) {
  const Settings settings = ChartSettings();
  const LeagueState state = testing::MadeUpSeason();
  RecordingPane pane;
  testing::RecordingFiles recorded;
  // Only the first of the two files is refused, so the counts below (one failed, one written) also
  // show that the points chart is still written after the failure.
  recorded.refuse_create.insert("Tables/made_up_positions.svg");
  CountingFiles files(recorded);
  PublishSeasonCharts(settings, "", state, pane, files, nullptr, nullptr);
  EXPECT_EQ(files.failed(), 1u);
  EXPECT_EQ(files.written(), 1u);
  ASSERT_EQ(pane.lines.size(), 1u);
  EXPECT_TRUE(pane.lines[0].starts_with("Could not write Tables/made_up_positions.svg: ")) << pane.lines[0];
}

TEST(PublishedCharts, NothingWithoutRounds) {
  const Settings settings = ChartSettings();
  LeagueState state = testing::MadeUpSeason();
  // Empties the rounds alone; the teams and their results stay, so nothing but the missing
  // progress can keep the charts away.
  state.progress = {};
  RecordingPane pane;
  testing::RecordingFiles files;
  std::string page;
  // The lambda holds page by reference, so page has to be declared before html and outlive it.
  HtmlPage html(DescribeRun(settings, "2026-01-05"), [&](std::string_view line) { page.append(line).append("\n"); });
  PublishSeasonCharts(settings, "", state, pane, files, &html, nullptr);
  EXPECT_TRUE(files.events.empty());
  EXPECT_EQ(page.find("<svg"), std::string::npos);
}

TEST(PublishedCharts, HighlightFoundByName) {
  Settings settings = ChartSettings();
  LeagueState state = testing::MadeUpSeason();
  // The name now ends in a star and team number 4, counted from 1, is index 3 here. Asking for
  // "Dale United" without the star must still find it.
  state.names[3] += "*";
  settings.moved_to_bottom = {4};
  struct Case {
    std::string name;
    int team;
  } cases[] = {
      {"", -1},
      {"Cedar Athletic", kCedarAthletic},
      {"  Cedar Athletic ", kCedarAthletic},
      {"Dale United", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPane pane;
    // No case expects -2, so a call that leaves team unset fails the comparison.
    int team = -2;
    EXPECT_EQ(FindHighlightedTeam(settings, c.name, state, pane, team), std::nullopt);
    EXPECT_EQ(team, c.team);
    EXPECT_TRUE(pane.lines.empty());
  }
}

TEST(PublishedCharts, HighlightOfNoTeamOrOfTwoStopsTheRun) {
  Settings settings = ChartSettings();
  settings.league_file = "made_up.csv";
  LeagueState state = testing::MadeUpSeason();
  // Gives the season a second team of this name, which makes the name ambiguous.
  state.names[4] = "Brook Town";
  struct Case {
    std::string name, location, cause;
  } cases[] = {
      {"Cedar Athletik", "Probable location of the error: the team to highlight (\"Cedar Athletik\")",
       "No team of the file is named \"Cedar Athletik\". Did you mean \"Cedar Athletic\"?"},
      {"Brook Town", "Probable location of the error: the team to highlight (\"Brook Town\")",
       "More than one team of the file is named \"Brook Town\", so the charts cannot tell which to highlight."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingPane pane;
    int team = 0;
    const std::optional<RunFailure> failure = FindHighlightedTeam(settings, c.name, state, pane, team);
    ASSERT_TRUE(failure.has_value());
    // The failure carries the location without the introductory words; the pane's line has them in
    // front.
    EXPECT_EQ("Probable location of the error: " + failure->location, c.location);
    EXPECT_EQ(failure->cause, c.cause);
    // Guards the index below: size() is unsigned, so size() - 2 would wrap around on a shorter
    // pane.
    ASSERT_GE(pane.lines.size(), 2u);
    EXPECT_EQ(pane.lines[pane.lines.size() - 2], c.location);
    EXPECT_EQ(pane.lines.back(), c.cause);
  }
}

TEST(PublishedCharts, PageHoldsBothChartsAfterTheTables) {
  if (!testing::ReaderAvailable("html5lib")) GTEST_SKIP() << "python3-html5lib is not installed";
  const Settings settings = ChartSettings();
  LeagueState state = testing::MadeUpSeason();
  // Holds characters that have a meaning in markup. The reader must give the name back whole,
  // which it does only if the page escapes them.
  state.names[0] = "Avon <Rovers> & \"Co\"";
  std::string page;
  HtmlPage html(DescribeRun(settings, "2026-01-05"), [&](std::string_view line) { page.append(line).append("\n"); });
  TableRow heads;
  heads.AddHead("team", CellKind::kName);
  // The table is still open when the charts are published; the reader must nevertheless find one
  // table and two separate charts.
  html.StartTable("Standard table", heads);
  RecordingPane pane;
  testing::RecordingFiles files;
  PublishSeasonCharts(settings, "Cedar Athletic", state, pane, files, &html, nullptr);
  // Has to come before the page is written out, as the reader gets the text collected so far.
  html.Finish();
  testing::ScratchDir dir;
  const testing::ReaderResult read = testing::RunReader({"html", dir.Write("page.html", page)});
  ASSERT_EQ(read.exit_code, 0) << read.output;
  const Lines lines = testing::SplitLines(read.output);
  EXPECT_EQ(Matching(lines, "table "), (Lines{"table \"Standard table\""}));
  EXPECT_EQ(Matching(lines, "chart "), (Lines{"chart \"Positions by round\"", "chart \"Points by round\""}));
  const Lines drawn = Matching(lines, "line ");
  // Five teams in each of two charts. The assertion also guards the indices below.
  ASSERT_EQ(drawn.size(), 10u);
  EXPECT_EQ(drawn[0], R"(line "Brook Town" #C4C8CC 2)");
  EXPECT_EQ(drawn[1], R"(line "Avon <Rovers> & \"Co\"" #C4C8CC 2)");
  // The highlighted team is the last line of its chart, although Elm Wanderers ends the season
  // fifth. SVG paints later shapes over earlier ones, so no grey line covers it; it is also twice
  // as wide as the others.
  EXPECT_EQ(drawn[4], R"(line "Cedar Athletic" #0072B2 4)");
}

TEST(PublishedCharts, WorkbookHoldsNativeLineCharts) {
  if (!testing::ReaderAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
  const Settings settings = ChartSettings();
  const LeagueState state = testing::MadeUpSeason();
  testing::ScratchDir dir;
  const std::string path = (dir.path() / "made_up.xlsx").string();
  {
    // The workbook lives in a block of its own, closed and destroyed before the readers open the
    // file at path.
    Workbook workbook(path, DescribeRun(settings, "2026-01-05"));
    RecordingPane pane;
    testing::RecordingFiles files;
    PublishSeasonCharts(settings, "", state, pane, files, nullptr, &workbook);
    std::string error;
    ASSERT_TRUE(workbook.Close(error)) << error;
  }
  // The positions are expected on a reversed axis (maxMin), which puts first place at the top; the
  // points keep the usual direction. Columns B to H are the seven rounds.
  const testing::ReaderResult charts = testing::RunReader({"charts", path});
  ASSERT_EQ(charts.exit_code, 0) << charts.output;
  // Lines in final order, drawn from the rows under the charts: the
  // positions from row 26 on, the points from row 33 on.
  EXPECT_EQ(testing::SplitLines(charts.output),
            (Lines{
                R"(sheet "progress" chart lineChart "Positions by round" value axis maxMin)",
                "line progress!$A$26 progress!$B$26:$H$26 0072B2 19050 solid",
                "line progress!$A$27 progress!$B$27:$H$27 D55E00 19050 solid",
                "line progress!$A$28 progress!$B$28:$H$28 009E73 19050 solid",
                "line progress!$A$29 progress!$B$29:$H$29 CC79A7 19050 solid",
                "line progress!$A$30 progress!$B$30:$H$30 E69F00 19050 solid",
                R"(sheet "progress" chart lineChart "Points by round" value axis minMax)",
                "line progress!$A$33 progress!$B$33:$H$33 0072B2 19050 solid",
                "line progress!$A$34 progress!$B$34:$H$34 D55E00 19050 solid",
                "line progress!$A$35 progress!$B$35:$H$35 009E73 19050 solid",
                "line progress!$A$36 progress!$B$36:$H$36 CC79A7 19050 solid",
                "line progress!$A$37 progress!$B$37:$H$37 E69F00 19050 solid",
            }));
  // The same file read a second time, now for its cells instead of its charts.
  const testing::ReaderResult cells = testing::RunReader({"xlsx", path});
  ASSERT_EQ(cells.exit_code, 0) << cells.output;
  const Lines rows = testing::SplitLines(cells.output);
  // Elm Wanderers had no place after the first round: an empty cell, a gap in its line.
  EXPECT_NE(std::find(rows.begin(), rows.end(),
                      R"([["s","Elm Wanderers","General",false],["n",null,"General",false],["n",4,"General",false],)"
                      R"(["n",4,"General",false],["n",5,"General",false],["n",4,"General",false],)"
                      R"(["n",5,"General",false],["n",5,"General",false]])"),
            rows.end())
      << cells.output;
}

}  // namespace
}  // namespace rankora
