// Every real season, run with all four tables, the CSV files, the HTML page
// and the workbook on: the page must pass a strict HTML5 parser and the
// workbook must read back with the values of the CSV files of the same run.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "output/output_files.h"
#include "run/create_tables.h"
#include "support/published_files.h"
#include "support/recording_files.h"
#include "support/seasons.h"
#include "support/test_support.h"

namespace rankora {
namespace {

namespace fs = std::filesystem;

TEST(SeasonsPublished, PagesValidateAndWorkbooksMatchTheirCsvFiles) {
  const std::vector<fs::path> seasons = testing::SeasonFolders();
  if (seasons.empty()) GTEST_SKIP() << "no seasons folder";
  if (!testing::ReaderAvailable("html5lib") || !testing::ReaderAvailable("openpyxl")) {
    GTEST_SKIP() << "python3-html5lib or python3-openpyxl is not installed";
  }
  for (const fs::path& folder : seasons) {
    SCOPED_TRACE(folder.filename().string());
    testing::ScratchDir dir;
    Settings settings;
    ASSERT_TRUE(testing::SeasonSettings(folder, settings));
    settings.output_folder = (dir.path() / "Tables").string() + "/";
    settings.show_essential_table = settings.show_standard_table = settings.show_full_table = 1;
    settings.show_cross_table = 1;
    settings.write_csv_files = settings.write_html_file = settings.write_xlsx_file = 1;
    fs::create_directories(dir.path() / "Tables");
    RunTables tables;
    LeagueState& state = tables.league;
    ColumnWidths widths;
    RecordingPane pane;
    DiskOutputFiles files;
    ASSERT_TRUE(CreateTables(settings, RunRequest(), tables, widths, pane, files, "2026-01-05").made);

    const std::string stem = settings.output_folder + settings.league;
    const testing::ReaderResult html = testing::RunReader({"html", stem + ".html"});
    EXPECT_EQ(html.exit_code, 0) << html.output;
    // Every team of the season has a row in each of the four tables, and
    // every explained tie one in the explanation.
    const std::vector<std::string> lines = testing::SplitLines(html.output);
    const auto rows = std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
      return line.rfind("row ", 0) == 0 || line.rfind("row* ", 0) == 0;
    });
    const auto explained =
        static_cast<std::ptrdiff_t>(testing::SplitLines(testing::ReadFileBytes(stem + "_explanation.csv")).size()) - 1;
    EXPECT_EQ(rows, 4 * state.n + explained);

    const testing::ReaderResult xlsx = testing::RunReader(
        {"compare", stem + ".xlsx", "utf-8", "Essential table=" + stem + "_essential.csv",
         "Explanation of ties=" + stem + "_explanation.csv", "Standard table=" + stem + "_standard.csv",
         "Full table=" + stem + "_full.csv", "Cross-table sorted by positions=" + stem + "_cross.csv"});
    EXPECT_EQ(xlsx.exit_code, 0) << xlsx.output;
  }
}

}  // namespace
}  // namespace rankora
