// The HTML page and the workbook of a run: one of each holding every enabled
// table, always in Unicode, failures told in the pane while the run goes on.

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

// A fixed day keeps the pages comparable to the byte: one built later from the same tables must
// equal the one already written.
constexpr char kDay[] = "2026-01-05";

// Settings for the worked example with the cross-table, the page and the workbook switched on.
// Tests take these and switch off what they don't want; the folder passed in must outlive the run,
// as every output goes below it.
Settings PublishingSettings(const fs::path& folder) {
  Settings settings;
  settings.league = "worked_example";
  settings.league_file = testing::WorkedExampleFile().string();
  // The slash at the end is needed, because file names are put together by appending to this
  // string.
  settings.output_folder = (folder / "Tables").string() + "/";
  settings.show_cross_table = 1;
  settings.write_html_file = 1;
  settings.write_xlsx_file = 1;
  fs::create_directories(folder / "Tables");
  return settings;
}

Lines Matching(const Lines& lines, std::string_view start) {
  Lines found;
  // rfind with position 0 can match at the start of the line only, so this is a prefix test that
  // doesn't search the rest. Matches keep their order, and no match gives an empty list.
  std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
               [&](const std::string& line) { return line.rfind(start, 0) == 0; });
  return found;
}

// Arguments that have published_files.py compare each sheet of the run's
// workbook with the CSV file of its table.
std::vector<std::string> CompareArguments(const Settings& settings, const char* encoding) {
  // The encoding is that of the CSV files, so it has to follow the run's output encoding; the
  // workbook is Unicode in any case.
  std::vector<std::string> arguments = {"compare", settings.output_folder + settings.league + ".xlsx", encoding};
  const std::pair<const char*, const char*> sheets[] = {{"Essential table", "essential"},
                                                        {"Standard table", "standard"},
                                                        {"Full table", "full"},
                                                        {"Cross-table sorted by positions", "cross"}};
  for (const auto& [sheet, word] : sheets) {
    // Each pair becomes one argument such as "Full table=<folder>worked_example_full.csv". The
    // sheet's title must be the one in the workbook, so these English titles fit runs in English
    // only.
    arguments.push_back(std::string(sheet) + "=" + settings.output_folder + settings.league + "_" + word + ".csv");
  }
  return arguments;
}

TEST(Publish, PageAndWorkbookHoldEveryEnabledTable) {
  ScratchDir dir;
  const Settings settings = PublishingSettings(dir.path());
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  DiskOutputFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, kDay).made);
  EXPECT_TRUE(Matching(pane.lines, "Could not").empty()) << ::testing::PrintToString(pane.lines);
  const std::string page_path = settings.output_folder + "worked_example.html";
  const std::string page = testing::ReadFileBytes(page_path);
  ASSERT_FALSE(page.empty());
  // What the window prints is the page the run wrote.
  EXPECT_EQ(TablesPage(settings, RunRequest(), tables, widths, kDay), page);

  // Asked only now, so that the checks above still run on a machine without these Python packages.
  if (!testing::ReaderAvailable("html5lib") || !testing::ReaderAvailable("openpyxl")) {
    GTEST_SKIP() << "python3-html5lib or python3-openpyxl is not installed";
  }
  const testing::ReaderResult html = testing::RunReader({"html", page_path});
  ASSERT_EQ(html.exit_code, 0) << html.output;
  const Lines read = testing::SplitLines(html.output);
  // The page is compared by its table titles in order, so a missing, extra or misplaced table
  // fails here.
  EXPECT_EQ(Matching(read, "table "),
            (Lines{"table \"Essential table\"", "table \"Explanation of ties\"", "table \"Standard table\"",
                   "table \"Full table\"", "table \"Cross-table sorted by positions\""}));
  // Thirty-two characters reach just past the day and the first two letters of the program's name;
  // what the line says after that is left open.
  EXPECT_EQ(Matching(read, "made ")[0].substr(0, 32), "made \"Made on 2026-01-05 with Ra");
  // The reader compares the workbook with the CSV files of the same run, so the expected cells
  // need not be repeated here; its output is shown on failure.
  const testing::ReaderResult xlsx = testing::RunReader(CompareArguments(settings, "utf-8"));
  EXPECT_EQ(xlsx.exit_code, 0) << xlsx.output;
}

// The page goes through the same files as the tables, created before the
// first table and finished after the last; always UTF-8.
TEST(Publish, PageIsWrittenAroundTheTablesInUtf8) {
  ScratchDir dir;
  Settings settings = PublishingSettings(dir.path());
  // With the workbook and four of the tables off, the event list comes down to the page and one
  // pair of table files.
  settings.write_xlsx_file = 0;
  settings.show_tie_explanation = 0;
  settings.show_standard_table = 0;
  settings.show_full_table = 0;
  settings.show_cross_table = 0;
  settings.output_encoding = "windows-1250";
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  testing::RecordingFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, kDay).made);
  const std::string stem = settings.output_folder + "worked_example";
  // The page is opened first and closed last, with the table files wholly in between. The events
  // are compared as one list, so a changed order fails even if the contents stay right.
  EXPECT_EQ(files.events,
            (Lines{"create " + stem + ".html", "create " + stem + "_essential.txt", "create " + stem + "_essential.csv",
                   "close " + stem + "_essential.txt", "close " + stem + "_essential.csv", "close " + stem + ".html"}));
  // The same run gives two encodings: the table files follow the setting, while the page keeps its
  // own.
  EXPECT_EQ(files.files[stem + ".html"].encoding, "utf-8");
  EXPECT_EQ(files.files[stem + "_essential.csv"].encoding, "windows-1250");
  const Lines& page = files.files[stem + ".html"].lines;
  ASSERT_FALSE(page.empty());
  EXPECT_EQ(page.front(), "<!DOCTYPE html>");
  EXPECT_EQ(page.back(), "</html>");
}

TEST(Publish, NoTableEnabledWritesNeitherFile) {
  ScratchDir dir;
  Settings settings = PublishingSettings(dir.path());
  // Both files stay switched on in the settings, so it is the lack of tables alone that keeps them
  // from being written.
  settings.show_essential_table = 0;
  settings.show_tie_explanation = 0;
  settings.show_standard_table = 0;
  settings.show_full_table = 0;
  settings.show_cross_table = 0;
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  DiskOutputFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, kDay).made);
  EXPECT_TRUE(pane.lines.empty());
  // The folder must be empty and not merely without the two files: no partly written one may be
  // left either.
  EXPECT_TRUE(fs::is_empty(dir.path() / "Tables"));
}

// A page or workbook that cannot be written is told in the pane like any
// table file, and every other file is written all the same.
TEST(Publish, FilesThatCannotBeWrittenAreReportedAndTheRunGoesOn) {
  ScratchDir dir;
  Settings settings = PublishingSettings(dir.path());
  settings.show_full_table = 0;
  settings.show_cross_table = 0;
  const std::string page_path = settings.output_folder + "worked_example.html";
  const std::string book_path = settings.output_folder + "worked_example.xlsx";
  // The two failures are made in different ways. The page goes through the recording files, which
  // are told to refuse it, while the workbook is written to disk, so a real obstacle has to stand
  // at its path.
  fs::create_directory(book_path);  // a folder stands where the workbook would go
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  testing::RecordingFiles files;
  files.refuse_create.insert(page_path);
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, kDay).made);
  // The order of the messages is fixed too: the page fails when it is created, ahead of the
  // tables, and the workbook after it.
  EXPECT_EQ(Matching(pane.lines, "Could not"), (Lines{"Could not write " + page_path + ": Permission denied.",
                                                      "Could not write " + book_path + ": Is a directory."}));
  // The recording files keep the tables in memory, so the scratch folder holds nothing but what
  // the workbook's writing leaves there.
  EXPECT_EQ(files.Lines(settings.output_folder + "worked_example_standard.csv"), testing::kWorkedStandardCsv);
  EXPECT_TRUE(fs::is_directory(book_path));
  // Nothing is left of the workbook that could not take its place.
  EXPECT_EQ(std::distance(fs::directory_iterator(settings.output_folder), fs::directory_iterator()), 1);
}

// A windows-1250 league file: its TXT and CSV files keep that encoding when
// asked to, while the page and the workbook hold the same names in Unicode.
TEST(Publish, NamesFromAWindows1250FileComeOutInUnicode) {
  // Checked at the start here, since most of what this test shows depends on the two readers.
  if (!testing::ReaderAvailable("html5lib") || !testing::ReaderAvailable("openpyxl")) {
    GTEST_SKIP() << "python3-html5lib or python3-openpyxl is not installed";
  }
  ScratchDir dir;
  Settings settings = PublishingSettings(dir.path());
  // "Łódź" and "Kraków" in windows-1250.
  settings.league_file = dir.Write("polish.csv",
                                   "\xA3\xF3"
                                   "d\x9F;;2-1\nKrak\xF3w;0-0;\n");
  settings.league = "polish";
  settings.input_encoding = "windows-1250";
  settings.same_encoding_for_output = 1;
  // Has to come after the input encoding and the flag are set, as the output encoding is worked
  // out from them.
  DeriveOutputEncoding(settings);
  ASSERT_EQ(settings.output_encoding, "windows-1250");
  RunTables tables;
  ColumnWidths widths;
  RecordingPane pane;
  DiskOutputFiles files;
  ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, kDay).made);
  // The heading takes 69 bytes with its line break, and "1;", the name and a semicolon take 7
  // more. The name is 4 bytes in windows-1250 but would be 7 in UTF-8, so a wrong encoding shows
  // within these 76.
  EXPECT_EQ(testing::ReadFileBytes(settings.output_folder + "polish_standard.csv").substr(0, 76),
            "position;team;games;points;goals for;goals against;wins;draws;losses\n1;\xA3\xF3"
            "d\x9F;");

  const testing::ReaderResult html = testing::RunReader({"html", settings.output_folder + "polish.html"});
  ASSERT_EQ(html.exit_code, 0) << html.output;
  // The first-placed team's row from the essential, the standard and the full table, in that
  // order. A 2-1 win at home and a 0-0 away give 2 games, 4 points, goals 2:1 and a difference of
  // +1.
  EXPECT_EQ(Matching(testing::SplitLines(html.output), "row [\"1\""),
            (Lines{"row [\"1\",\"Łódź\",\"2\",\"4\",\"+1\",\"2\",\"1\",\"0\"]",
                   "row [\"1\",\"Łódź\",\"2\",\"4\",\"2\",\"1\",\"1\",\"1\",\"0\"]",
                   "row [\"1\",\"Łódź\",\"2\",\"4\",\"2\",\"1\",\"1\",\"1\",\"0\",\"2\",\"1\",\"1\",\"0\",\"0\",\"0\","
                   "\"0\",\"0\",\"1\",\"0\"]"}));
  // The reader prints cells as JSON, which doubles the backslash in the heading, and the C++
  // literal doubles each of those again.
  EXPECT_NE(html.output.find("head [\"host\\\\guest\",\"Łódź\",\"Kraków\"]"), std::string::npos) << html.output;
  // Python's name for the windows-1250 encoding of the CSV files.
  const testing::ReaderResult xlsx = testing::RunReader(CompareArguments(settings, "cp1250"));
  EXPECT_EQ(xlsx.exit_code, 0) << xlsx.output;
  const testing::ReaderResult dump = testing::RunReader({"xlsx", settings.output_folder + "polish.xlsx"});
  EXPECT_NE(dump.output.find("[\"s\",\"Kraków\",\"General\",false]"), std::string::npos) << dump.output;
}

// What a person reads follows the output language; the files other
// programs read stay English to the byte.
TEST(Publish, PolishOutputIsPolishWhereReadAndEnglishInTheFilesForPrograms) {
  // Two runs kept side by side, each with its own folder, so that both sets of files and both
  // panes can be compared after the loop.
  struct Run {
    ScratchDir dir;
    RecordingPane pane;
    Settings settings;
    RunTables tables;
    ColumnWidths widths;
  } english, polish;
  for (Run* run : {&english, &polish}) {
    run->settings = PublishingSettings(run->dir.path());
    // The adjustment brings a note with a number and a word to be translated, beside a reason that
    // must stay as it was typed. Both runs get it, so the language is their only difference.
    run->settings.adjustments.push_back({"Alpha", -2, "late registration", ""});
    if (run == &polish) run->settings.output_language = "pl";
    DiskOutputFiles files;
    ASSERT_TRUE(CreateTables(run->settings, RunRequest(), run->tables, run->widths, run->pane, files, kDay).made);
  }
  const fs::path english_tables = english.dir.path() / "Tables";
  const fs::path polish_tables = polish.dir.path() / "Tables";
  // Counted because the loop alone would pass if the folder held no table files at all.
  int compared = 0;
  for (const auto& entry : fs::directory_iterator(english_tables)) {
    const std::string extension = entry.path().extension().string();
    // The page and the workbook are for people to read and do differ by language, so only the
    // files meant for programs are compared byte for byte.
    if (extension != ".txt" && extension != ".csv") continue;
    SCOPED_TRACE(entry.path().filename().string());
    EXPECT_EQ(testing::ReadFileBytes(polish_tables / entry.path().filename()), testing::ReadFileBytes(entry.path()));
    ++compared;
  }
  EXPECT_EQ(compared, 10);  // five tables, TXT and CSV each

  const std::string page = testing::ReadFileBytes(polish_tables / "worked_example.html");
  for (const char* polish_text :
       {"<html lang=\"pl\">", "<h2>Tabela istotna</h2>", "<h2>Tabela standardowa</h2>", "<h2>Tabela pełna</h2>",
        "<h2>Tabela krzyżowa posortowana według miejsc</h2>", "<h2>Rozstrzygnięcia przy równej liczbie punktów</h2>",
        "<span>bramki zdobyte</span>", "<span>porażki na wyjeździe</span>", "<span>gospodarz\\gość</span>",
        "Utworzono 2026-01-05 programem Rankora", "Punkty: 3 za zwycięstwo, 1 za remis.", "Alpha: -2 punkty (late"}) {
    EXPECT_NE(page.find(polish_text), std::string::npos) << polish_text;
  }
  // No English heading, head or sentence of the page is left.
  for (const char* english_text :
       {"lang=\"en\"", ">Essential table<", ">Standard table<", ">Full table<", ">Cross-table sorted by positions<",
        ">Explanation of ties<", ">position<", ">team<", ">games<", ">points<", ">goals for<", ">goals against<",
        ">wins<", ">draws<", ">losses<", ">home wins<", ">away drawe<", ">away losses<", ">host\\guest<",
        ">h2h games<", ">h2h points<", ">goal difference<", ">decided by<", ">group<", ">team above<", "Made on",
        "Points:", "Ranked by", " points (", "moved to the bottom"}) {
    // Most of these texts are searched with the angle brackets around them, so a word inside an
    // attribute or a longer sentence isn't taken for a heading left in English.
    EXPECT_EQ(page.find(english_text), std::string::npos) << english_text;
  }

  // The window prints the page styled for paper, in the same language.
  const std::string printed =
      TablesPage(polish.settings, RunRequest(), polish.tables, polish.widths, kDay, PageStyle::kPrinted);
  EXPECT_NE(printed.find("<h2>Tabela pełna</h2>"), std::string::npos);
  EXPECT_NE(printed.find("<span>bramki zdobyte</span>"), std::string::npos);
  EXPECT_EQ(printed.find(">Full table<"), std::string::npos);

  // The pane: the heading lines and the notes in Polish, the same rows.
  const Lines& pane = polish.pane.lines;
  EXPECT_NE(std::find(pane.begin(), pane.end(), "Alpha: -2 punkty (late registration)"), pane.end());
  EXPECT_EQ(std::find(pane.begin(), pane.end(), "Alpha: -2 points (late registration)"), pane.end());
  EXPECT_NE(std::find(english.pane.lines.begin(), english.pane.lines.end(), "Alpha: -2 points (late registration)"),
            english.pane.lines.end());
  // The panes must have the same number of lines, because the loop pairs them by index.
  ASSERT_EQ(pane.size(), english.pane.lines.size());
  for (std::size_t i = 0; i < pane.size(); ++i) {
    const std::string& line = english.pane.lines[i];
    // The column heads are known by their English abbreviations and must show the Polish ones at
    // the same place. Rows of a first-placed team hold only names and figures, so they must be
    // identical; other lines are not compared.
    if (line.find(" G  P") != std::string::npos) {
      EXPECT_NE(pane[i].find("M Pkt"), std::string::npos) << pane[i];
    } else if (line.rfind(" 1 ", 0) == 0) {
      EXPECT_EQ(pane[i], line);
    }
  }

  // Comes last, so a missing openpyxl skips the workbook alone and the checks above have already
  // been made.
  if (!testing::ReaderAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
  const testing::ReaderResult dump = testing::RunReader({"xlsx", (polish_tables / "worked_example.xlsx").string()});
  ASSERT_EQ(dump.exit_code, 0) << dump.output;
  EXPECT_EQ(Matching(testing::SplitLines(dump.output), "sheet ").size(), 5u);
  // Excel allows 31 characters for a sheet's name, and the Polish title of the explanation is
  // longer. Only its first 29 are looked for, without a closing quote, so the exact place of the
  // cut doesn't matter.
  for (const char* sheet : {"sheet \"Tabela istotna\"", "sheet \"Tabela standardowa\"", "sheet \"Tabela pełna\"",
                            "sheet \"Rozstrzygnięcia przy równej l"}) {
    EXPECT_NE(dump.output.find(sheet), std::string::npos) << sheet << "\n" << dump.output;
  }
  // The column heads inside the sheets are checked as well, since translated sheet names alone
  // would not show that the cells follow the language.
  EXPECT_NE(dump.output.find("\"bramki zdobyte\""), std::string::npos);
  EXPECT_EQ(dump.output.find("\"goals for\""), std::string::npos);
}

}  // namespace
}  // namespace rankora
