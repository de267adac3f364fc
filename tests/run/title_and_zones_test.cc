// The league's title and the zones of its places as a run publishes them:
// the TXT tables draw a line under each zone and a legend, the page tints
// the places and names each zone by its places, the workbook adds a column,
// and the CSV files stay as they were.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "output/output_files.h"
#include "run/create_tables.h"
#include "support/published_files.h"
#include "support/recording_files.h"
#include "support/test_support.h"
#include "support/worked_example.h"

namespace rankora {
namespace {

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;
using testing::ScratchDir;

// Passed to each run in place of the current date, so the output does not change with the
// calendar.
constexpr char kDay[] = "2026-01-05";

// Common starting point of the tests below, which then switch parts on or off. With the essential
// table, the explanation and the full table off, the standard table is the first on the page and
// in the workbook. The TXT and CSV files keep their default settings, under which they are
// written.
Settings ZonedSettings(const fs::path& folder) {
  Settings settings;
  settings.league = "worked_example";
  settings.league_file = testing::WorkedExampleFile().string();
  // The slash at the end matters, as the tests put file names straight after this string.
  settings.output_folder = (folder / "Tables").string() + "/";
  settings.show_essential_table = 0;
  settings.show_tie_explanation = 0;
  settings.show_full_table = 0;
  settings.write_html_file = 1;
  settings.write_xlsx_file = 1;
  settings.league_title = "Worked Cup 2026";
  // Alpha, first on points, moved to the bottom is 4th, in the zone of the
  // last place.
  settings.moved_to_bottom = {2};
  // The second zone runs to place 9 in a league of four. It is cut at the last place, so the
  // legends speak of place 4 alone.
  settings.table_zones = "1:Champions,4-9:Relegation";
  fs::create_directories(folder / "Tables");
  return settings;
}

// Every character of these tables takes one column.
std::size_t Characters(std::string_view line) {
  // In UTF-8 the bytes after the first of a character have 10 as their top two bits, and those are
  // left out. "2—2—2" is nine bytes, three for each dash, and counts as five.
  std::size_t count = 0;
  for (const char c : line) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return count;
}

// The lines of `text` from the first that starts with `from` to the first
// after it that starts with `to`, both included.
Lines Between(const std::string& text, std::string_view from, std::string_view to) {
  Lines found;
  bool in = false;
  for (const std::string& line : testing::SplitLines(text)) {
    in = in || line.rfind(from, 0) == 0;
    if (!in) continue;
    found.push_back(line);
    // The size check stops the opening line from also closing the range when it fits both
    // prefixes. If `to` never turns up, the lines run to the end of the text; if `from` never
    // does, the result is empty.
    if (found.size() > 1 && line.rfind(to, 0) == 0) break;
  }
  return found;
}

// The first run is checked against tables written out in full. The same league is then run without
// zones, and the CSV files of both runs must match byte for byte.
TEST(TitleAndZones, TxtTablesDrawZoneLinesAndALegendWhileTheCsvStaysAsItWas) {
  ScratchDir dir;
  Settings settings = ZonedSettings(dir.path());
  settings.write_html_file = 0;
  settings.write_xlsx_file = 0;
  settings.show_full_table = 1;
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  DiskOutputFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, kDay).made);
  // A line is drawn where a zone ends and also before one starts: after place 1, the end of
  // Champions, and after place 3, ahead of Relegation. None follows place 4, where the table ends.
  // The lines are as wide as the rows, 31 characters. Alpha keeps its 11 points, the most of all,
  // in last place.
  EXPECT_EQ(testing::ReadFileBytes(settings.output_folder + "worked_example_standard.txt"),
            "               G  P GF:GA W—D—L\n"
            " 1 Bravo       6  8 17: 7 2—2—2\n"
            "-------------------------------\n"
            " 2 Charlie Utd 5  8  5: 5 2—2—1\n"
            " 3 Delta       5  3  3:18 1—0—4\n"
            "-------------------------------\n"
            " 4 Alpha*      6 11  8: 3 3—2—1\n"
            "Place 1: Champions\n"
            "Place 4: Relegation\n");
  // The full table's lines span its home and away columns too.
  const Lines full = testing::SplitLines(testing::ReadFileBytes(settings.output_folder + "worked_example_full.txt"));
  ASSERT_EQ(full.size(), 10u);
  // Measured in characters, since size() counts bytes and would ask for too long a line wherever
  // the row holds a —.
  EXPECT_EQ(full[3], std::string(Characters(full[2]), '-')) << full[2];
  EXPECT_EQ(full[6], full[3]);
  EXPECT_EQ(full[7].substr(0, 10), " 4 Alpha* ");
  EXPECT_EQ(Lines(full.end() - 2, full.end()), (Lines{"Place 1: Champions", "Place 4: Relegation"}));
  // The pane heads the tables with the title; the files keep the file's name.
  EXPECT_NE(std::find(pane.lines.begin(), pane.lines.end(), "Worked Cup 2026"), pane.lines.end());

  // Apart from the folder, the zones are all that differs from the first run, so they alone could
  // explain a difference in the CSV files.
  Settings plain = settings;
  plain.table_zones.clear();
  // A second folder is needed because the league name is the same: in the first one, this run
  // would overwrite the files it is compared with.
  ScratchDir other;
  plain.output_folder = (other.path()).string() + "/";
  RunTables plain_tables;
  RecordingPane plain_pane;
  ASSERT_TRUE(CreateTables(plain, RunRequest(), plain_tables, widths, plain_pane, files, kDay).made);
  for (const char* table : {"_standard.csv", "_full.csv"}) {
    SCOPED_TRACE(table);
    EXPECT_EQ(testing::ReadFileBytes(settings.output_folder + "worked_example" + table),
              testing::ReadFileBytes(plain.output_folder + "worked_example" + table));
  }
}

// In Polish the pane names each zone by its places in Polish, and the TXT
// file keeps the English legend that other programs read.
TEST(TitleAndZones, PolishOutputNamesTheZonesInPolishButTheTxtFileStaysEnglish) {
  ScratchDir dir;
  Settings settings = ZonedSettings(dir.path());
  settings.write_html_file = 0;
  settings.write_xlsx_file = 0;
  // This zone covers two places of the four, unlike 4-9, which shrinks to one. It brings in the
  // plural, "Miejsca" in the pane and "Places" in the file.
  settings.table_zones = "1:Champions,3-4:Relegation";
  settings.output_language = "pl";
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  DiskOutputFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, kDay).made);
  // Compares whole lines, so a legend with anything before or after the expected words does not
  // count as found.
  const auto in_pane = [&pane](std::string_view line) {
    return std::find(pane.lines.begin(), pane.lines.end(), line) != pane.lines.end();
  };
  EXPECT_TRUE(in_pane("Miejsce 1: Champions"));
  EXPECT_TRUE(in_pane("Miejsca 3-4: Relegation"));
  // Rules out a pane that shows the English legend next to the Polish one.
  EXPECT_FALSE(in_pane("Place 1: Champions"));
  const Lines txt = testing::SplitLines(testing::ReadFileBytes(settings.output_folder + "worked_example_standard.txt"));
  EXPECT_EQ(Lines(txt.end() - 2, txt.end()), (Lines{"Place 1: Champions", "Places 3-4: Relegation"}));
}

// The page names the league by its title and marks each place's zone by a
// tint, a line where the zone ends and a legend with the places in words;
// the print is that same page.
TEST(TitleAndZones, PageTintsThePlacesAndNamesEachZoneByItsPlaces) {
  ScratchDir dir;
  const Settings settings = ZonedSettings(dir.path());
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  DiskOutputFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, kDay).made);
  const std::string page_path = settings.output_folder + "worked_example.html";
  const std::string page = testing::ReadFileBytes(page_path);
  // Called after CreateTables because it builds the page from the tables and widths which that run
  // filled.
  const std::string printed = TablesPage(settings, RunRequest(), tables, widths, kDay, PageStyle::kPrinted);
  for (const std::string* text : {&page, &printed}) {
    EXPECT_NE(text->find("<title>Worked Cup 2026</title>"), std::string::npos);
    EXPECT_NE(text->find("<h1 dir=\"auto\">Worked Cup 2026</h1>"), std::string::npos);
  }
  // Two empty ranges would be equal as well; the comparison that follows, with the rows written
  // out in full, rules that out.
  EXPECT_EQ(Between(printed, "<tbody>", "<p class=\"note\">"), Between(page, "<tbody>", "<p class=\"note\">"));
  // The tint sits on the cell of the place alone, given both as bgcolor and as a style. The border
  // runs under every cell of a row after which a zone ends or starts, here places 1 and 3. Charlie
  // Utd, in no zone and next to none, has neither. Alpha has the tint but no border, as the table
  // ends there.
  EXPECT_EQ(
      Between(page, "<tbody>", "<p class=\"note\">"),
      (Lines{"<tbody>",
             "<tr><td class=\"n\" bgcolor=\"#d3f0da\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e;background-color:#"
             "d3f0da\">1</td><th class=\"t\" scope=\"row\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\" "
             "dir=\"auto\">Bravo</th><td class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">6</td><td "
             "class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">8</td><td "
             "class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">17</td><td "
             "class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">7</td><td "
             "class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">2</td><td "
             "class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">2</td><td "
             "class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">2</td></tr>",
             "<tr><td class=\"n\">2</td><th class=\"t\" scope=\"row\" dir=\"auto\">Charlie Utd</th><td "
             "class=\"n\">5</td><td class=\"n\">8</td><td class=\"n\">5</td><td class=\"n\">5</td><td "
             "class=\"n\">2</td><td class=\"n\">2</td><td class=\"n\">1</td></tr>",
             "<tr><td class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">3</td><th "
             "class=\"t\" "
             "scope=\"row\" style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\" "
             "dir=\"auto\">Delta</th><td class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">5</td><td "
             "class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">3</td><td "
             "class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">3</td><td "
             "class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">18</td><td "
             "class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">1</td><td "
             "class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">0</td><td "
             "class=\"n\" "
             "style=\"border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e\">4</td></tr>",
             "<tr class=\"moved\"><td class=\"n\" bgcolor=\"#fbd9d9\" "
             "style=\"background-color:#fbd9d9\">4</td><th class=\"t\" scope=\"row\" dir=\"auto\">Alpha*</th><td "
             "class=\"n\">6</td><td class=\"n\">11</td><td class=\"n\">8</td><td class=\"n\">3</td><td "
             "class=\"n\">3</td><td class=\"n\">2</td><td class=\"n\">1</td></tr>",
             "</tbody>", "</table>", "</div>",
             "<p class=\"note\"><span style=\"background-color:#d3f0da\">&nbsp;1&nbsp;</span> Champions<br><span "
             "style=\"background-color:#fbd9d9\">&nbsp;4&nbsp;</span> Relegation</p>"}));

  // GTEST_SKIP leaves the test at this point. The checks above need no Python and have already
  // run; the parsed page and the workbook are what is skipped.
  if (!testing::ReaderAvailable("html5lib") || !testing::ReaderAvailable("openpyxl")) {
    GTEST_SKIP() << "python3-html5lib or python3-openpyxl is not installed";
  }
  const testing::ReaderResult html = testing::RunReader({"html", page_path});
  ASSERT_EQ(html.exit_code, 0) << html.output;
  const Lines read = testing::SplitLines(html.output);
  EXPECT_EQ(read[0], "title \"Worked Cup 2026\"");
  EXPECT_EQ(read[1], "h1 \"Worked Cup 2026\"");
  EXPECT_NE(html.output.find("\nnote \"\u00a01\u00a0 Champions\u00a04\u00a0 Relegation\"\n"), std::string::npos)
      << html.output;

  // The workbook's sheet ends in a column of each place's zone; its
  // properties name the league by its title.
  const testing::ReaderResult book = testing::RunReader({"xlsx", settings.output_folder + "worked_example.xlsx"});
  ASSERT_EQ(book.exit_code, 0) << book.output;
  const Lines sheet = testing::SplitLines(book.output);
  // The sheet's summary, its heading row and four teams make six lines, and the loop below reads
  // as far as sheet[5].
  ASSERT_GE(sheet.size(), 6u);
  // Panes frozen at C2 keep row 1 and columns A and B in view, that is the heading, the places and
  // the team names. The 40 characters end just before the widths, which are not pinned here.
  EXPECT_EQ(sheet[0].substr(0, 40), "sheet \"Standard table\" frozen C2 widths ");
  // The second bracket closes the row, so finding this at the end of the line shows that the zone
  // is the last column.
  const std::string zone_head = "[\"s\",\"zone\",\"General\",true]]";
  EXPECT_EQ(sheet[1].substr(sheet[1].size() - zone_head.size()), zone_head);
  // A place in no zone leaves its cell empty.
  const std::string last_cells[] = {"[\"n\",2,\"General\",false],[\"s\",\"Champions\",\"General\",false]]",
                                    "[\"n\",1,\"General\",false],[\"n\",null,\"General\",false]]",
                                    "[\"n\",4,\"General\",false],[\"n\",null,\"General\",false]]",
                                    "[\"n\",1,\"General\",false],[\"s\",\"Relegation\",\"General\",false]]"};
  // Each ending starts with the team's losses, 2, 1, 4 and 1 from first place to last, which ties
  // the zone to the right row. The lines start at 2, after the summary and the heading.
  for (std::size_t row = 0; row < std::size(last_cells); ++row) {
    const std::string& line = sheet[row + 2];
    SCOPED_TRACE(line);
    // On a shorter line the unsigned subtraction below would wrap round and substr would throw.
    ASSERT_GE(line.size(), last_cells[row].size());
    EXPECT_EQ(line.substr(line.size() - last_cells[row].size()), last_cells[row]);
  }
}

// Without a title a JSON match file names the league by its competition,
// while every file keeps the file's name.
TEST(TitleAndZones, JsonFileNamesTheLeagueWithoutATitle) {
  ScratchDir dir;
  Settings settings = ZonedSettings(dir.path());
  // The title has to be empty for the name in the JSON file to show; the second run below sets one
  // again and it wins.
  settings.league_title.clear();
  // Number 2 was Alpha in the worked example but would be one of this cup's two teams. The zones
  // stay as they were, and the run must succeed although 4-9 lies wholly beyond the last place.
  settings.moved_to_bottom.clear();
  settings.write_xlsx_file = 0;
  settings.league = "cup";
  settings.league_file = dir.Write("cup.json",
                                   "{\"name\": \"Harbour Cup 2026\", \"matches\": [{\"round\": \"Matchday 1\", "
                                   "\"team1\": \"Ashby\", \"team2\": \"Brook\", \"score\": {\"ft\": [2, 1]}}]}");
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  DiskOutputFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, kDay).made);
  const std::string page = testing::ReadFileBytes(settings.output_folder + "cup.html");
  EXPECT_NE(page.find("<title>Harbour Cup 2026</title>"), std::string::npos);
  EXPECT_NE(std::find(pane.lines.begin(), pane.lines.end(), "Harbour Cup 2026"), pane.lines.end());
  // The file name comes from the league setting, "cup", and not from the competition's name, which
  // goes to the page and the pane.
  EXPECT_TRUE(fs::exists(settings.output_folder + "cup_standard.txt"));

  // The JSON file still holds its own name, so this run shows that a title in the settings comes
  // before it. It writes to the same folder, and the page is read again from disk because cup.html
  // has been replaced.
  settings.league_title = "The Harbour Cup";
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, kDay).made);
  EXPECT_NE(testing::ReadFileBytes(settings.output_folder + "cup.html").find("<title>The Harbour Cup</title>"),
            std::string::npos);
}

}  // namespace
}  // namespace rankora
