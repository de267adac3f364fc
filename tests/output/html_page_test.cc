#include "output/html_page.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/cross_table.h"
#include "output/essential_table.h"
#include "output/standard_tables.h"
#include "printing.h"
#include "support/league_builder.h"
#include "support/published_files.h"
#include "support/test_support.h"
#include "support/worked_example.h"

namespace rankora {
namespace {

using Lines = std::vector<std::string>;
using testing::PrintingSettings;

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";

// The page of the tables the printers give, as the run makes it.
std::string PageOf(const Settings& settings, const LeagueState& state, const std::vector<testing::Printer>& printers) {
  ColumnWidths widths;
  MeasureColumnWidths(settings, state, widths);
  std::string page;
  HtmlPage html(DescribeRun(settings, "2026-01-05"), [&](std::string_view line) { page.append(line).append("\n"); });
  RecordingPane pane;
  testing::RecordingFiles files;
  for (const testing::Printer printer : printers) printer(settings, state, widths, pane, files, html);
  html.Finish();
  return page;
}

// What html5lib reads from the page, after its strict parse and the checks
// of published_files.py; empty (with a failure) when the page fails them.
Lines ReadPage(const std::string& page) {
  testing::ScratchDir dir;
  const testing::ReaderResult read = testing::RunReader({"html", dir.Write("page.html", page)});
  EXPECT_EQ(read.exit_code, 0) << read.output;
  return read.exit_code == 0 ? testing::SplitLines(read.output) : Lines{};
}

class HtmlPageRead : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!testing::ReaderAvailable("html5lib")) GTEST_SKIP() << "python3-html5lib is not installed";
  }
};

TEST_F(HtmlPageRead, WorkedExampleHasEveryTableUnderItsHeading) {
  const std::string page = PageOf(PrintingSettings(), testing::WorkedExampleLeague(),
                                  {&PrintEssentialTable, &PrintStandardTable, &PrintFullTable, &PrintCrossTable});
  const Lines expected = {
      "title \"league\"",
      "h1 \"league\"",
      "made \"Made on 2026-01-05 with Rankora " RANKORA_VERSION
      ". Points: 3 for a win, 1 for a draw. Ranked by points, then by head-to-head (points and goal difference; "
      "only once all games between the tied teams are played), goal difference, goals scored, wins and away wins.\"",
      "table \"Essential table\"",
      "head [\"position\",\"team\",\"games\",\"points\",\"goal difference\",\"goals for\",\"wins\",\"away wins\","
      "\"h2h games\",\"h2h points\",\"h2h goal difference\"]",
      // The differences as the TXT tables show them; rows without
      // head-to-head cells are filled out with empty ones.
      "row [\"1\",\"Alpha\",\"6\",\"11\",\"+5\",\"8\",\"3\",\"1\",\"\",\"\",\"\"]",
      "row [\"2\",\"Bravo\",\"6\",\"8\",\"+10\",\"17\",\"2\",\"0\",\"2\",\"4\",\"+2\"]",
      "row [\"3\",\"Charlie Utd\",\"5\",\"8\",\"0\",\"5\",\"2\",\"0\",\"2\",\"1\",\"-2\"]",
      "row [\"4\",\"Delta\",\"5\",\"3\",\"-15\",\"3\",\"1\",\"0\",\"\",\"\",\"\"]",
      "table \"Standard table\"",
      "head [\"position\",\"team\",\"games\",\"points\",\"goals for\",\"goals against\",\"wins\",\"draws\","
      "\"losses\"]",
      "row [\"1\",\"Alpha\",\"6\",\"11\",\"8\",\"3\",\"3\",\"2\",\"1\"]",
      "row [\"2\",\"Bravo\",\"6\",\"8\",\"17\",\"7\",\"2\",\"2\",\"2\"]",
      "row [\"3\",\"Charlie Utd\",\"5\",\"8\",\"5\",\"5\",\"2\",\"2\",\"1\"]",
      "row [\"4\",\"Delta\",\"5\",\"3\",\"3\",\"18\",\"1\",\"0\",\"4\"]",
      "table \"Full table\"",
      "head [\"position\",\"team\",\"games\",\"points\",\"goals for\",\"goals against\",\"wins\",\"draws\","
      "\"losses\",\"home goals for\",\"home goals against\",\"home wins\",\"home draws\",\"home losses\","
      "\"away goals for\",\"away goals against\",\"away wins\",\"away drawe\",\"away losses\"]",
      "row [\"1\",\"Alpha\",\"6\",\"11\",\"8\",\"3\",\"3\",\"2\",\"1\",\"5\",\"1\",\"2\",\"1\",\"0\",\"3\",\"2\",\"1\","
      "\"1\",\"1\"]",
      "row "
      "[\"2\",\"Bravo\",\"6\",\"8\",\"17\",\"7\",\"2\",\"2\",\"2\",\"14\",\"2\",\"2\",\"1\",\"0\",\"3\",\"5\",\"0\","
      "\"1\",\"2\"]",
      "row [\"3\",\"Charlie Utd\",\"5\",\"8\",\"5\",\"5\",\"2\",\"2\",\"1\",\"4\",\"2\",\"2\",\"1\",\"0\",\"1\",\"3\","
      "\"0\",\"1\",\"1\"]",
      "row "
      "[\"4\",\"Delta\",\"5\",\"3\",\"3\",\"18\",\"1\",\"0\",\"4\",\"2\",\"3\",\"1\",\"0\",\"1\",\"1\",\"15\",\"0\","
      "\"0\",\"3\"]",
      "table \"Cross-table sorted by positions\"",
      "head [\"host\\\\guest\",\"Alpha\",\"Bravo\",\"Charlie Utd\",\"Delta\"]",
      "row [\"Alpha\",\"\",\"2-1\",\"0-0\",\"3-0*\"]",
      "row [\"Bravo\",\"1-1\",\"\",\"3-1\",\"10-0\"]",
      "row [\"Charlie Utd\",\"1-0\",\"1-1\",\"\",\"2-1\"]",
      "row [\"Delta\",\"0-2\",\"2-1\",\"\",\"\"]",
  };
  EXPECT_EQ(ReadPage(page), expected);
}

// Names from a league file reach the reader exactly as they are, whatever
// markup, quotes, scripts or symbols they hold; characters no HTML document
// may hold become U+FFFD.
TEST_F(HtmlPageRead, HostileAndForeignNamesComeOutIntact) {
  Settings settings = PrintingSettings();
  settings.league = "<Liga & \"Co\">";
  LeagueState state = testing::NewLeague({"A", "B", "C", "D", "E", "F"});
  state.names = {
      "<script>alert(1)</script>", "Tom & Jerry", "\"Reds\" 'Blues'", "نادي الأهلي", "⚽ Club 🦁", "Bell\x01"};
  const std::string page = PageOf(settings, state, {&PrintStandardTable});
  EXPECT_EQ(page.find("<script"), std::string::npos);
  const Lines read = ReadPage(page);
  ASSERT_EQ(read.size(), 11u);
  EXPECT_EQ(read[0], "title \"<Liga & \\\"Co\\\">\"");
  EXPECT_EQ(read[1], "h1 \"<Liga & \\\"Co\\\">\"");
  const char* names[] = {"<script>alert(1)</script>", "Tom & Jerry", "\\\"Reds\\\" 'Blues'", "نادي الأهلي",
                         "⚽ Club 🦁"};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(read[5 + i], "row [\"" + std::to_string(i + 1) + "\",\"" + names[i] +
                               "\",\"0\",\"0\",\"0\",\"0\",\"0\","
                               "\"0\",\"0\"]");
  }
  EXPECT_EQ(read[10],
            "row [\"6\",\"Bell" + std::string(kReplacement) + "\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"]");
}

TEST_F(HtmlPageRead, SharedPlacesAreBlankAndMovedTeamsMarked) {
  Settings settings = PrintingSettings();
  settings.moved_to_bottom = {3};
  LeagueState state = testing::NewLeague({"First", "Level", "Last*"});
  state.shared_positions = {1};
  const Lines read = ReadPage(PageOf(settings, state, {&PrintStandardTable}));
  ASSERT_EQ(read.size(), 9u);
  EXPECT_EQ(read[5], "row [\"1\",\"First\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"]");
  EXPECT_EQ(read[6], "row [\"\",\"Level\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"]");
  EXPECT_EQ(read[7], "row* [\"3\",\"Last*\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\",\"0\"]");
  EXPECT_EQ(read[8], "note \"* moved to the bottom of the table\"");
}

TEST_F(HtmlPageRead, EmptyLeagueAndNoTableStillMakeValidPages) {
  const LeagueState empty = testing::NewLeague({});
  Lines read = ReadPage(PageOf(PrintingSettings(), empty, {&PrintEssentialTable, &PrintCrossTable}));
  ASSERT_EQ(read.size(), 7u);
  EXPECT_EQ(read[5], "table \"Cross-table sorted by positions\"");
  EXPECT_EQ(read[6], "head [\"host\\\\guest\"]");
  read = ReadPage(PageOf(PrintingSettings(), empty, {}));
  EXPECT_EQ(read.size(), 3u);
}

}  // namespace
}  // namespace rankora

namespace rankora {
namespace {

// The notes stand under their own table, escaped, one paragraph per table.
TEST(HtmlPage, AdjustmentNotesFollowTheirTable) {
  LeagueState state = testing::WorkedExampleLeague();
  state.adjustments = {{testing::kBravo, "Bravo", -3, "<unpaid> & \"late\"", ""},
                       {testing::kDelta, "Delta", 1, "", ""}};
  const std::string page = PageOf(PrintingSettings(), state, {&PrintStandardTable, &PrintFullTable});
  const std::string notes =
      "</div>\n<p class=\"note\">Bravo: -3 points (&lt;unpaid&gt; &amp; &quot;late&quot;)<br>Delta: +1 point</p>\n"
      "</section>\n";
  const std::size_t first = page.find(notes);
  ASSERT_NE(first, std::string::npos) << page;
  EXPECT_NE(page.find(notes, first + 1), std::string::npos);
  EXPECT_NE(page.find("<td class=\"n\">8!</td>"), std::string::npos);
}

// The page's style sheet as the browser reads it: its rules, without the
// print rules that follow "@media print".
std::string ScreenStyle(const std::string& page) {
  const std::size_t start = page.find("<style>");
  const std::size_t end = page.find("@media print{", start);
  return page.substr(start, end - start);
}

// A wide screen shows wide tables whole, and a narrow one scrolls them with
// the team heading each row kept in view: the body is not capped, text
// cells wrap, and only a row's first name sticks (the explanation has three
// names a row, which would pile up on one another).
TEST(HtmlPage, StyleUsesTheWidthThereIs) {
  const std::string style =
      ScreenStyle(PageOf(PrintingSettings(), testing::WorkedExampleLeague(), {&PrintEssentialTable}));
  const std::size_t body = style.find("\nbody{");
  ASSERT_NE(body, std::string::npos) << style;
  const std::string body_rule = style.substr(body, style.find('}', body) - body);
  EXPECT_EQ(body_rule.find("max-width"), std::string::npos) << body_rule;
  EXPECT_NE(style.find("\ntbody th:first-of-type{position:sticky;"), std::string::npos) << style;
  EXPECT_EQ(style.find("\ntbody th{position:sticky"), std::string::npos) << style;
  EXPECT_NE(style.find("\ntd.t{white-space:normal"), std::string::npos) << style;
}

}  // namespace
}  // namespace rankora

namespace rankora {
namespace {

// The worked example as a list of matches would give it: every team with
// its form, one of them (Delta) with fewer games than five.
LeagueState WorkedExampleWithForm() {
  LeagueState state = testing::WorkedExampleLeague();
  state.form.assign(4, std::string());
  state.form[testing::kAlpha] = "WDWLW";
  state.form[testing::kBravo] = "LDWWD";
  state.form[testing::kCharlie] = "DWLDW";
  state.form[testing::kDelta] = "LLW";
  return state;
}

// The standard table alone ends in the form, each result a letter that a
// reader gets as text, under a head of its own; the full table keeps its
// columns.
TEST_F(HtmlPageRead, StandardTableEndsInTheFormAsLetters) {
  const Lines read =
      ReadPage(PageOf(PrintingSettings(), WorkedExampleWithForm(), {&PrintStandardTable, &PrintFullTable}));
  ASSERT_GE(read.size(), 10u);
  EXPECT_EQ(read[4],
            "head [\"position\",\"team\",\"games\",\"points\",\"goals for\",\"goals against\",\"wins\",\"draws\","
            "\"losses\",\"form\"]");
  EXPECT_EQ(read[5], "row [\"1\",\"Alpha\",\"6\",\"11\",\"8\",\"3\",\"3\",\"2\",\"1\",\"W D W L W\"]");
  EXPECT_EQ(read[6], "row [\"2\",\"Bravo\",\"6\",\"8\",\"17\",\"7\",\"2\",\"2\",\"2\",\"L D W W D\"]");
  EXPECT_EQ(read[7], "row [\"3\",\"Charlie Utd\",\"5\",\"8\",\"5\",\"5\",\"2\",\"2\",\"1\",\"D W L D W\"]");
  EXPECT_EQ(read[8], "row [\"4\",\"Delta\",\"5\",\"3\",\"3\",\"18\",\"1\",\"0\",\"4\",\"L L W\"]");
  EXPECT_EQ(read[9], "table \"Full table\"");
  ASSERT_GE(read.size(), 11u);
  EXPECT_EQ(read[10].find("form"), std::string::npos) << read[10];
}

// Each mark has a colour of its own besides its letter, and the cell's
// title says the results in words for those who see neither.
TEST(HtmlPage, FormMarksCarryLetterColourAndTitle) {
  const std::string page = PageOf(PrintingSettings(), WorkedExampleWithForm(), {&PrintStandardTable});
  struct Case {
    char result;
    std::string colours;
  } cases[] = {{'W', "color:#116329;background:#dafbe1"},
               {'D', "color:#424a53;background:#eaeef2"},
               {'L', "color:#a40e26;background:#ffebe9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    EXPECT_NE(page.find(c.colours + "\">" + c.result + "</span>"), std::string::npos) << page;
  }
  EXPECT_NE(page.find("<td class=\"t\" title=\"Form, oldest first: lost, lost, won\">"), std::string::npos) << page;
  EXPECT_NE(page.find("title=\"Form, oldest first: won, drawn, won, lost, won\""), std::string::npos);
}

// A Polish page marks the results with Polish letters (Z, R, P) on the same
// colours, and says them in Polish words.
TEST(HtmlPage, PolishFormMarksHavePolishLettersAndTitle) {
  Settings settings = PrintingSettings();
  settings.output_language = "pl";
  const std::string page = PageOf(settings, WorkedExampleWithForm(), {&PrintStandardTable});
  struct Case {
    char letter;
    std::string colours;
  } cases[] = {{'Z', "color:#116329;background:#dafbe1"},
               {'R', "color:#424a53;background:#eaeef2"},
               {'P', "color:#a40e26;background:#ffebe9"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.letter);
    EXPECT_NE(page.find(c.colours + "\">" + c.letter + "</span>"), std::string::npos) << page;
  }
  for (const char english : {'W', 'D', 'L'}) {
    EXPECT_EQ(page.find(std::string("\">") + english + "</span>"), std::string::npos) << english;
  }
  EXPECT_NE(page.find("title=\"Forma, od najdawniejszego: przegrany, przegrany, wygrany\""), std::string::npos);
}

// A cross-table has no order of matches, and a list without results no
// form: their pages are as they always were, with no empty column.
TEST(HtmlPage, NoFormColumnWithoutForm) {
  struct Case {
    const char* name;
    std::vector<std::string> form;
  } cases[] = {{"cross-table", {}}, {"list without results", {"", "", "", ""}}};
  const std::string without =
      PageOf(PrintingSettings(), testing::WorkedExampleLeague(), {&PrintStandardTable, &PrintFullTable});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeagueState state = testing::WorkedExampleLeague();
    state.form = c.form;
    const std::string page = PageOf(PrintingSettings(), state, {&PrintStandardTable, &PrintFullTable});
    EXPECT_EQ(page, without);
    EXPECT_EQ(page.find(">form<"), std::string::npos);
  }
}

// The form is the page's alone: the pane, the TXT and CSV files and the
// workbook's cells keep their columns.
TEST(HtmlPage, FormLeavesTheOtherOutputsAlone) {
  const Settings settings = PrintingSettings();
  const testing::Printed with_form =
      testing::PrintTable(&PrintStandardTable, settings, WorkedExampleWithForm(), "standard");
  const testing::Printed without =
      testing::PrintTable(&PrintStandardTable, settings, testing::WorkedExampleLeague(), "standard");
  ASSERT_FALSE(without.csv.empty());
  EXPECT_EQ(with_form.pane, without.pane);
  EXPECT_EQ(with_form.txt, without.txt);
  EXPECT_EQ(with_form.csv, without.csv);
  ASSERT_EQ(with_form.published.size(), 1u);
  ASSERT_EQ(without.published.size(), 1u);
  EXPECT_EQ(with_form.published[0].heads, without.published[0].heads);
  EXPECT_EQ(with_form.published[0].rows, without.published[0].rows);
}

}  // namespace
}  // namespace rankora
