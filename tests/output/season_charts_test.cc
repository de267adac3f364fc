/*
 * Checks the season charts drawn as SVG, in three ways. Whole charts of a made-up season are
 * compared line by line with stored files; others are read back through an XML reader, whose
 * records for lines, labels and titles are filtered by prefix; a few look at the SVG text itself.
 * Between them they cover colours, drawing order, Polish wording, odd names, gaps in a line and
 * size. Each test builds its own LeagueState, so the changes it makes to names or positions stay
 * local.
 */
#include "output/season_charts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "support/made_up_season.h"
#include "support/published_files.h"
#include "support/recording_files.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using Lines = std::vector<std::string>;

// The team's index in state.names, which SeasonChartSvg takes as the team to highlight; -1
// highlights nobody.
constexpr int kCedarAthletic = 2;

std::string Expected(const std::string& name) {
  return testing::ReadFileBytes(std::string(RANKORA_TEST_DATA_DIR) + "/" + name);
}

// Names the first line that differs, with both versions of it.
void ExpectSameLines(const std::string& actual, const std::string& expected, const std::string& name) {
  const Lines a = testing::SplitLines(actual), e = testing::SplitLines(expected);
  // Runs to the longer of the two texts, so a missing or extra line at the end is reported as "(no
  // line)" and not passed over.
  for (std::size_t i = 0; i < std::max(a.size(), e.size()); ++i) {
    const std::string got = i < a.size() ? a[i] : "(no line)", want = i < e.size() ? e[i] : "(no line)";
    if (got != want) {
      ADD_FAILURE() << name << ", line " << i + 1 << ":\n  expected: " << want << "\n  actual:   " << got;
      return;
    }
  }
  // Compares the unsplit texts too, for a difference that splitting into lines may hide, such as a
  // missing newline at the end.
  EXPECT_EQ(actual, expected) << name;
}

// What Python's XML parser reads from the chart, after the checks of
// published_files.py; empty (with a failure) when the chart fails them.
Lines ReadChart(const std::string& svg) {
  // Holds the file that the reader opens, so it has to outlive the call to RunReader.
  testing::ScratchDir dir;
  const testing::ReaderResult read = testing::RunReader({"svg", dir.Write("chart.svg", svg)});
  EXPECT_EQ(read.exit_code, 0) << read.output;
  return read.exit_code == 0 ? testing::SplitLines(read.output) : Lines{};
}

// Keeps the order of the records, so a comparison with an expected list also checks the order in
// which the lines stand in the chart.
Lines Matching(const Lines& lines, std::string_view prefix) {
  Lines kept;
  for (const std::string& line : lines) {
    if (line.starts_with(prefix)) kept.push_back(line);
  }
  return kept;
}

TEST(SeasonCharts, MadeUpSeasonAsExpected) {
  const LeagueState state = testing::MadeUpSeason();
  struct Case {
    SeasonChart chart;
    int highlighted;
    std::string file;
  } cases[] = {
      {SeasonChart::kPositions, -1, "made_up_positions.svg"},
      {SeasonChart::kPoints, -1, "made_up_points.svg"},
      {SeasonChart::kPositions, kCedarAthletic, "made_up_positions_cedar.svg"},
      {SeasonChart::kPoints, kCedarAthletic, "made_up_points_cedar.svg"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    // The comparison is of the full text, so any change to the drawing, even one nobody would see,
    // needs new expected files.
    ExpectSameLines(SeasonChartSvg(state, c.chart, c.highlighted, "Made-up League"), Expected(c.file), c.file);
  }
}

TEST(SeasonCharts, EveryTeamInItsOwnColourAndNamedAtBothEnds) {
  const LeagueState state = testing::MadeUpSeason();
  const Lines read = ReadChart(SeasonChartSvg(state, SeasonChart::kPositions, -1, "Made-up League"));
  // The lines do not follow the team indexes: Brook Town, index 1, comes before Avon Rovers, index
  // 0.
  EXPECT_EQ(Matching(read, "line "), (Lines{
                                         R"(line "Brook Town" #0072B2 2)",
                                         R"(line "Avon Rovers" #D55E00 2)",
                                         R"(line "Cedar Athletic" #009E73 2)",
                                         R"(line "Dale United" #CC79A7 2)",
                                         R"(line "Elm Wanderers" #E69F00 2)",
                                     }));
  // Left the name where the line starts, right the final place.
  EXPECT_EQ(Matching(read, "label \"Elm"), (Lines{R"(label "Elm Wanderers")"}));
  EXPECT_EQ(Matching(read, "label \"5. "), (Lines{R"(label "5. Elm Wanderers")"}));
  // With nobody highlighted the title is the one bold label.
  EXPECT_EQ(Matching(read, "label bold"), (Lines{R"(label bold "Made-up League — Positions by round")"}));
}

// A Polish chart differs from the English one only in its title and the
// name of its axis.
TEST(SeasonCharts, PolishTitleAndAxis) {
  const LeagueState state = testing::MadeUpSeason();
  struct Case {
    SeasonChart chart;
    std::string english_title, polish_title;
  } cases[] = {
      {SeasonChart::kPositions, "Made-up League — Positions by round", "Made-up League — Miejsca po kolejkach"},
      {SeasonChart::kPoints, "Made-up League — Points by round", "Made-up League — Punkty po kolejkach"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english_title);
    std::string english = SeasonChartSvg(state, c.chart, -1, "Made-up League");
    const std::string polish = SeasonChartSvg(state, c.chart, -1, "Made-up League", OutputLanguage::kPolish);
    // The title is listed twice because it stands twice in the SVG and find returns the first
    // match. The first pass replaces one copy, the second then finds the other.
    for (const auto& [from, to] : {std::pair<std::string, std::string>{c.english_title, c.polish_title},
                                   {c.english_title, c.polish_title},
                                   {">Round</text>", ">Kolejka</text>"}}) {
      const std::size_t at = english.find(from);
      // Stops here when the text is absent, since replace at npos would throw.
      ASSERT_NE(at, std::string::npos) << from;
      english.replace(at, from.size(), to);
    }
    // Also shows that nothing else in the chart is translated: a third English title or another
    // changed word would make the two differ.
    EXPECT_EQ(polish, english);
  }
}

TEST(SeasonCharts, HighlightedTeamInColourAndBoldTheOthersGrey) {
  const LeagueState state = testing::MadeUpSeason();
  for (const SeasonChart chart : {SeasonChart::kPositions, SeasonChart::kPoints}) {
    SCOPED_TRACE(std::string(SeasonChartTitle(chart)));
    const Lines read = ReadChart(SeasonChartSvg(state, chart, kCedarAthletic, ""));
    // Drawn last, on top of the grey lines.
    EXPECT_EQ(Matching(read, "line "), (Lines{
                                           R"(line "Brook Town" #C4C8CC 2)",
                                           R"(line "Avon Rovers" #C4C8CC 2)",
                                           R"(line "Dale United" #C4C8CC 2)",
                                           R"(line "Elm Wanderers" #C4C8CC 2)",
                                           R"(line "Cedar Athletic" #0072B2 4)",
                                       }));
    const Lines bold = Matching(read, "label bold");
    ASSERT_FALSE(bold.empty());
    // Starts at 1 because the first bold label is the chart's title, which is there even with an
    // empty league name. The others have to name the highlighted team.
    for (std::size_t i = 1; i < bold.size(); ++i) EXPECT_NE(bold[i].find("Cedar Athletic"), std::string::npos);
    // The title and two name labels make 3 in the positions chart; the points chart has the title
    // and one name label, so 2.
    EXPECT_EQ(bold.size(), chart == SeasonChart::kPositions ? 3u : 2u);
  }
}

TEST(SeasonCharts, HostileNamesStayText) {
  LeagueState state = testing::MadeUpSeason();
  // Covers markup, both kinds of quote, the end of a CDATA section, control characters and broken
  // UTF-8. In "form\ffeed" the escape is \f alone, followed by "feed".
  state.names = {"<script>alert(1)</script>", "Tom & \"Jerry\" 'FC'", "]]><x a='1'/>", "form\ffeed\x01 bell",
                 "broken \xFF\xC3 end"};
  // The UTF-8 bytes of U+FFFD, the replacement character.
  const std::string replacement = "\xEF\xBF\xBD";
  for (const SeasonChart chart : {SeasonChart::kPositions, SeasonChart::kPoints}) {
    SCOPED_TRACE(std::string(SeasonChartTitle(chart)));
    const Lines read = ReadChart(SeasonChartSvg(state, chart, 0, "<League> & \x02"));
    // ReadChart returns an empty list when the reader rejects the chart, so this has to stop the
    // test before read[0] is used.
    ASSERT_FALSE(read.empty());
    EXPECT_EQ(read[0], "title \"<League> & " + replacement + " — " + std::string(SeasonChartTitle(chart)) + "\"");
    // The reader prints text after undoing the XML escapes, so the names appear in plain form
    // here; the backslashes before the quotes belong to its own output. The two broken bytes \xFF
    // and \xC3 give two replacement characters. Team 0 is highlighted and therefore comes last.
    EXPECT_EQ(Matching(read, "line "), (Lines{
                                           R"(line "Tom & \"Jerry\" 'FC'" #C4C8CC 2)",
                                           R"(line "]]><x a='1'/>" #C4C8CC 2)",
                                           "line \"form" + replacement + "feed" + replacement + " bell\" #C4C8CC 2",
                                           "line \"broken " + replacement + replacement + " end\" #C4C8CC 2",
                                           R"(line "<script>alert(1)</script>" #0072B2 4)",
                                       }));
  }
}

TEST(SeasonCharts, XmlEscaping) {
  const std::string replacement = "\xEF\xBF\xBD";
  // A tab, line feed or carriage return becomes one blank each. Other control characters,
  // including \x7f, become U+FFFD, as do the noncharacters U+FFFE and U+FDD0, which give one
  // replacement for the whole character and not one for each of their three bytes. A sequence cut
  // off at the end of the text gives one as well, so the output is valid UTF-8 even where the
  // input is not.
  struct Case {
    std::string text, expected;
  } cases[] = {
      {"Tom & Jerry", "Tom &amp; Jerry"},
      {"<b>\"x\" 'y'</b>", "&lt;b&gt;&quot;x&quot; &#39;y&#39;&lt;/b&gt;"},
      {"tab\tline\ncr\r", "tab line cr "},
      {"feed\f", "feed" + replacement},
      {"bell\x01 del\x7f", "bell" + replacement + " del" + replacement},
      {"nonchar \xEF\xBF\xBE \xEF\xB7\x90", "nonchar " + replacement + " " + replacement},
      {"cut \xC3", "cut " + replacement},
      {"Atlético ⚽ نادي", "Atlético ⚽ نادي"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::string out;
    AppendXmlEscaped(out, c.text);
    EXPECT_EQ(out, c.expected);
  }
}

TEST(SeasonCharts, LongNamesCutBesideThePlot) {
  LeagueState state = testing::MadeUpSeason();
  // Team 1 stands first in the final order, which is why its label on the right begins with "1. ".
  state.names[1] = std::string(200, 'B');
  const Lines read = ReadChart(SeasonChartSvg(state, SeasonChart::kPositions, -1, ""));
  // 31 letters and the ellipsis make 32 characters. The place in front of the right label is not
  // counted in them: "1. " is followed by the same cut name.
  const std::string cut = std::string(31, 'B') + "…";
  EXPECT_EQ(Matching(read, "label \"" + std::string(31, 'B')), (Lines{"label \"" + cut + "\""}));
  EXPECT_EQ(Matching(read, "label \"1. "), (Lines{"label \"1. " + cut + "\""}));
  // The whole name stays in the line's title.
  EXPECT_EQ(Matching(read, "line \"BB").size(), 1u);
}

// A line breaks where a team has no place, and starts with its first game.
TEST(SeasonCharts, LineBreaksWhereTheTeamHasNoPlace) {
  LeagueState state = testing::MadeUpSeason();
  // Positions are indexed by round, then by team, and 0 means no place. This takes away Avon
  // Rovers' place in the fourth round.
  state.progress.positions[3][0] = 0;
  const std::string svg = SeasonChartSvg(state, SeasonChart::kPositions, -1, "");
  const std::size_t start = svg.find("<title>Avon Rovers</title>");
  ASSERT_NE(start, std::string::npos);
  // Cuts out what follows the team's title up to the end of its SVG group, so that the count below
  // sees this team's line only.
  const std::string line = svg.substr(start, svg.find("</g>", start) - start);
  // In SVG path data M moves the pen without drawing. One M starts the line and a second resumes
  // it after the gap.
  EXPECT_EQ(std::count(line.begin(), line.end(), 'M'), 2) << line;
}

// 200 teams over 398 rounds: a few bytes a point, and still one document
// an XML parser reads.
TEST(SeasonCharts, LargeSeasonStaysCompact) {
  // Names, order and progress are all that is filled in, which is enough for drawing a chart.
  LeagueState state;
  const int teams = 200, rounds = 398;
  for (int team = 0; team < teams; ++team) {
    state.names.push_back("Team " + std::to_string(team + 1));
    state.order.push_back(team);
  }
  for (int round = 0; round < rounds; ++round) {
    state.progress.rounds.push_back(round + 1);
    state.progress.round_dates.push_back(kNoDate);
    std::vector<int> places(teams);
    TeamValues points(teams);
    for (int team = 0; team < teams; ++team) {
      // A permutation of 1 to 200 in each round. Every team moves 7 places a round and wraps round
      // at the bottom, so no line has a flat stretch that could be shortened: team 5 is at 6, then
      // 13, and in round index 28 at (5 + 196) % 200 + 1 = 2.
      places[At(team)] = (team + round * 7) % teams + 1;
      // Starts at 0 to -199 and ends at up to 1191, so the points axis has to cope with negative
      // values and a wide range.
      points[At(team)] = static_cast<std::int64_t>(round) * 3 - team;
    }
    state.progress.positions.push_back(places);
    state.progress.points.push_back(points);
  }
  const std::size_t point_count = static_cast<std::size_t>(teams) * rounds;
  for (const SeasonChart chart : {SeasonChart::kPositions, SeasonChart::kPoints}) {
    SCOPED_TRACE(std::string(SeasonChartTitle(chart)));
    const std::string svg = SeasonChartSvg(state, chart, 5, "Big");
    // 200 teams over 398 rounds are 79,600 points, which allows 955,200 bytes for the whole chart,
    // names and axes included.
    EXPECT_LT(svg.size(), point_count * 12);
    EXPECT_EQ(Matching(ReadChart(svg), "line ").size(), static_cast<std::size_t>(teams));
  }
}

}  // namespace
}  // namespace rankora
