#include "run/create_tables.h"

#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <system_error>

#include "core/printable_text.h"
#include "core/table_zones.h"
#include "output/cross_table.h"
#include "output/essential_table.h"
#include "output/html_page.h"
#include "output/progress_table.h"
#include "output/run_description.h"
#include "output/standard_tables.h"
#include "output/table_data.h"
#include "output/table_files.h"
#include "output/tie_explanation.h"
#include "output/workbook.h"
#include "run/published_charts.h"
#include "run/table_run.h"

namespace rankora {

namespace {

using Printer = void (*)(const Settings&, const LeagueState&, const ColumnWidths&, OutputPane&, OutputFiles&,
                         TableSink&);

struct EnabledTable {
  std::int64_t Settings::*flag;
  Printer print;
};

// In the order the tables are printed, which is also their order on the
// HTML page and in the workbook.
constexpr EnabledTable kTables[] = {
    {&Settings::show_essential_table, &PrintEssentialTable},
    {&Settings::show_tie_explanation, &PrintTieExplanation},
    {&Settings::show_standard_table, &PrintStandardTable},
    {&Settings::show_full_table, &PrintFullTable},
    {&Settings::show_cross_table, &PrintCrossTable},
    {&Settings::show_progress_table, &PrintProgressTable},
};

bool AnyTableEnabled(const Settings& settings) {
  for (const EnabledTable& table : kTables) {
    if (On(settings.*table.flag)) return true;
  }
  return false;
}

void PrintEnabledTables(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                        OutputPane& pane, OutputFiles& files, TableSink& published) {
  for (const EnabledTable& table : kTables) {
    if (!On(settings.*table.flag)) continue;
    pane.Print("");
    pane.Print(PrintableText(LeagueTitle(settings, state.competition)));
    if (!state.point.empty()) pane.Print(state.point);
    table.print(settings, state, widths, pane, files, published);
  }
}

// The files that hold every table of a run, each when its switch is on and
// some table is enabled. They are always UTF-8 (or, in the workbook,
// Unicode), whatever the output encoding of the TXT and CSV files.
class RunFiles {
 public:
  RunFiles(const Settings& settings, OutputPane& pane, OutputFiles& files, const RunDescription& run)
      : pane_(pane), html_file_(pane) {
    if (!AnyTableEnabled(settings)) return;
    if (On(settings.write_html_file)) {
      html_file_.Open(files, RunFilePath(settings, ".html"), "utf-8");
      page_.emplace(run, [this](std::string_view line) { html_file_.Write(line); });
      sinks_.Attach(*page_);
    }
    if (On(settings.write_xlsx_file)) {
      workbook_path_ = RunFilePath(settings, ".xlsx");
      // A workbook that cannot be started is told where a failed one is.
      std::unique_ptr<NamedOutputFile> file = files.CreateNamed(workbook_path_, workbook_error_);
      if (!file) return;
      workbook_ = std::make_unique<Workbook>(std::move(file), run);
      sinks_.Attach(*workbook_);
    }
  }

  TableSink& tables() { return sinks_; }
  HtmlPage* page() { return page_ ? &*page_ : nullptr; }
  Workbook* workbook() { return workbook_.get(); }

  /// Finishes both files; a failure is told in the pane as for any table file.
  void Close() {
    if (page_) {
      page_->Finish();
      html_file_.Close();
    }
    // Close says why whenever it fails.
    if (workbook_) workbook_->Close(workbook_error_);
    if (!workbook_error_.empty()) pane_.Print("Could not write " + workbook_path_ + ": " + workbook_error_ + ".");
  }

 private:
  OutputPane& pane_;
  FileSink html_file_;
  std::optional<HtmlPage> page_;
  std::string workbook_path_;
  std::string workbook_error_;  ///< why the workbook could not be written; empty while it could
  std::unique_ptr<Workbook> workbook_;
  TableSinks sinks_;
};

// Asked for nothing: the settings it serves have every file switched off.
class NoFiles final : public OutputFiles {
 public:
  std::unique_ptr<OutputFile> Create(const std::string&, std::string_view, std::string& error) override {
    error = "no files are written here";
    return nullptr;
  }
};

}  // namespace

bool CreateTables(const Settings& settings, LeagueState& state, ColumnWidths& widths, OutputPane& pane,
                  OutputFiles& files) {
  return CreateTables(settings, state, widths, pane, files, TodayText());
}

bool CreateTables(const Settings& settings, LeagueState& state, ColumnWidths& widths, OutputPane& pane,
                  OutputFiles& files, std::string_view made_on) {
  files.StartRun();
  int highlighted = -1;
  if (!RunTable(settings, state, pane) || !FindHighlightedTeam(settings, state, pane, highlighted)) return false;
  MeasureColumnWidths(settings, state, widths);
  RunFiles run_files(settings, pane, files, DescribeRun(settings, state, made_on));
  PrintEnabledTables(settings, state, widths, pane, files, run_files.tables());
  PublishSeasonCharts(settings, state, pane, files, run_files.page(), run_files.workbook());
  run_files.Close();
  // Once a run: the files themselves cannot say it.
  if (const UnwritableCharacter unwritable = files.FirstUnwritable(); !unwritable.character.empty()) {
    pane.Print("");
    pane.Print("Note: " + QuotedForMessage(unwritable.character) + " cannot be written in " +
               PrintableText(unwritable.encoding) + ", so the TXT and CSV files show \"?\" in its place.");
  }
  return true;
}

std::string TablesPage(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                       std::string_view made_on, PageStyle style) {
  Settings without_files = settings;
  without_files.write_txt_files = 0;
  without_files.write_csv_files = 0;
  std::string page;
  HtmlPage html(
      DescribeRun(settings, state, made_on), [&page](std::string_view line) { page.append(line).append("\n"); }, style);
  SilentPane pane;
  NoFiles files;
  PrintEnabledTables(without_files, state, widths, pane, files, html);
  html.Finish();
  return page;
}

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

std::size_t EnabledTableCount(const Settings& settings) {
  std::size_t count = 0;
  for (const EnabledTable& table : kTables) count += On(settings.*table.flag) ? 1 : 0;
  return count;
}

bool EnsureOutputFolder(const Settings& settings, std::string& error) {
  std::filesystem::path folder(settings.output_folder);
  // "Tables/" names the folder itself; asked with its slash, a file of that
  // name would look absent.
  if (!folder.has_filename()) folder = folder.parent_path();
  std::error_code code;
  // Whatever already stands under that name is left alone; writing a table
  // into it then fails and says so.
  if (std::filesystem::exists(folder, code) || std::filesystem::is_symlink(folder, code)) return true;
  std::filesystem::create_directories(folder, code);
  if (code) {
    error = "Could not create the folder " + settings.output_folder + ": " + code.message() + ".";
    return false;
  }
  return true;
}

}  // namespace rankora
