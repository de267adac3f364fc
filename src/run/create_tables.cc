/*
 * Carries one run from a league file to its printed tables, HTML page, workbook and JSON.
 * CreateTables loads the file unless the caller holds it, then takes the group path or the
 * single-league path, depending on whether LeagueFileGroups finds groups. Both paths compute the
 * standings first, then check the highlighted team, measure the columns, print through RunFiles
 * and write the JSON. The standings stay in RunTables, from which TablesPage can build the page
 * again without a new run. An empty tournament there is what marks a run without groups, so each
 * path must reset or fill it.
 */
#include "run/create_tables.h"

#include <array>
#include <cstdint>
#include <ctime>
#include <filesystem>
#include <memory>
#include <optional>
#include <random>
#include <system_error>
#include <vector>

#include "core/output_language.h"
#include "core/printable_text.h"
#include "core/system_random.h"
#include "core/table_zones.h"
#include "input/cross_table_text.h"
#include "input/message_text.h"
#include "output/cross_table.h"
#include "output/essential_table.h"
#include "output/html_page.h"
#include "output/progress_table.h"
#include "output/run_description.h"
#include "output/standard_tables.h"
#include "output/table_data.h"
#include "output/table_files.h"
#include "output/tables_json.h"
#include "output/tie_explanation.h"
#include "output/workbook.h"
#include "run/group_stage.h"
#include "run/published_charts.h"
#include "run/table_run.h"

namespace rankora {

namespace {

using Printer = void (*)(const Settings&, const LeagueState&, const ColumnWidths&, OutputPane&, OutputFiles&,
                         TableSink&);

// The switch is a pointer to a member, so one row can be tested against any copy of the settings,
// such as a group's own.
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

// The ranking across groups has no row in kTables, so its switch is asked separately; without
// that, a run with only the ranking enabled would open neither the page nor the workbook.
bool AnyTableEnabled(const Settings& settings) {
  if (On(settings.show_place_ranking)) return true;
  for (const EnabledTable& table : kTables) {
    if (On(settings.*table.flag)) return true;
  }
  return false;
}

// Each table under `heading` in the pane: the league, and its group.
void PrintEnabledTables(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                        OutputPane& pane, OutputFiles& files, TableSink& published, std::string_view heading) {
  for (const EnabledTable& table : kTables) {
    // The switch is tested before anything is printed, so a disabled table leaves no blank line or
    // heading behind.
    if (!On(settings.*table.flag)) continue;
    pane.Print("");
    pane.Print(PrintableText(heading));
    if (!state.point.empty()) pane.Print(SeasonPointText(state.point, OutputLanguageOf(settings)));
    table.print(settings, state, widths, pane, files, published);
  }
}

// The files that hold every table of a run, each when its switch is on and
// some table is enabled. They are always UTF-8 (or, in the workbook,
// Unicode), whatever the output encoding of the TXT and CSV files.
class RunFiles {
 public:
  // When no table is enabled, or a switch is off, the matching member stays empty and nothing is
  // attached to the sinks, so callers can publish to tables() in every case. The file is opened
  // before the page is made, so the page's lines have somewhere to go from the first one.
  RunFiles(const Settings& settings, OutputPane& pane, OutputFiles& files, const RunDescription& run)
      : pane_(pane), language_(run.language), html_file_(pane, run.language) {
    if (!AnyTableEnabled(settings)) return;
    if (On(settings.write_html_file)) {
      html_file_.Open(files, RunFilePath(settings, ".html"), "utf-8");
      // The callback holds this object's address, so a RunFiles must stay where it was built.
      page_.emplace(run, [this](std::string_view line) { html_file_.Write(line); });
      sinks_.Attach(*page_);
    }
    if (On(settings.write_xlsx_file)) {
      workbook_path_ = RunFilePath(settings, ".xlsx");
      // A workbook that cannot be started is told where a failed one is.
      std::unique_ptr<NamedOutputFile> file = files.CreateNamed(workbook_path_, workbook_error_);
      // The page attached above still works; only the workbook is left out, and Close prints the
      // reason kept in workbook_error_.
      if (!file) return;
      workbook_ = std::make_unique<Workbook>(std::move(file), run);
      sinks_.Attach(*workbook_);
    }
  }

  TableSink& tables() { return sinks_; }
  // Null when no page is being made; the chart publishing is handed the pointer as it is.
  HtmlPage* page() { return page_ ? &*page_ : nullptr; }
  Workbook* workbook() { return workbook_.get(); }

  /// Finishes both files; a failure is told in the pane as for any table file.
  void Close() {
    // Finish comes before closing the file because the page writes its lines through html_file_.
    if (page_) {
      page_->Finish();
      html_file_.Close();
    }
    // Close says why whenever it fails.
    if (workbook_) workbook_->Close(workbook_error_);
    // One message serves a workbook that could not be started and one that failed on closing,
    // since both leave their reason in the same string. The string is also empty when no workbook
    // was asked for.
    if (!workbook_error_.empty()) {
      pane_.Print(FillArguments(Translate(language_, RANKORA_TR("Output", "Could not write %1: %2.")),
                                {workbook_path_, workbook_error_}));
    }
  }

 private:
  OutputPane& pane_;
  OutputLanguage language_;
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

// The highlighted team of a group's tables: only when the group holds it,
// since every other group's charts have none.
std::string GroupHighlight(const Settings& settings, const RunRequest& request, const LeagueState& league) {
  // The lookup reports a team it cannot find as a failure. Here that is an ordinary answer, so the
  // silent pane swallows the message and the failure becomes an empty name.
  SilentPane silent;
  int team = -1;
  return FindHighlightedTeam(settings, request.highlight, league, silent, team) ? std::string() : request.highlight;
}

void PrintPlaceRanking(const Settings& settings, const Tournament& state, OutputPane& pane, OutputFiles& files,
                       TableSink& published) {
  // Empty when the ranking is switched off or the ranked place is below 1; see
  // RankPlaceAcrossGroups.
  if (!state.place_ranking) return;
  const Settings ranking_settings = PlaceRankingSettings(settings);
  const LeagueState& ranking = *state.place_ranking;
  ColumnWidths widths;
  MeasureColumnWidths(ranking_settings, ranking, widths);
  // The ranking is the tournament's, not the last group's.
  published.StartSection({});
  pane.Print("");
  // The heading uses the plain league name, not the one in ranking_settings: for league Cup and
  // place 3 that one is Cup_place3, while the pane shows Cup.
  pane.Print(settings.league);
  PrintPlaceTable(ranking_settings, ranking, state.place_team_groups, widths, pane, files, published);
  if (!On(settings.show_tie_explanation)) return;
  pane.Print("");
  pane.Print(settings.league);
  PrintTieExplanation(ranking_settings, ranking, widths, pane, files, published);
}

// Every group's tables under its heading, after the report of its reading
// when there is one, then the ranking across groups.
void PrintGroupStage(const Settings& settings, const RunRequest& request, const RunTables& tables,
                     const std::vector<GroupReport>& reports, OutputPane& pane, OutputFiles& files,
                     TableSink& published, HtmlPage* page = nullptr, Workbook* workbook = nullptr) {
  const Tournament& state = tables.tournament;
  for (std::size_t group = 0; group < state.groups.size(); ++group) {
    // The group's name is joined to the league's, so league Cup gives each group a league name of
    // its own beginning with Cup_.
    const Settings own = GroupSettings(settings, state.groups[group]);
    const LeagueState& league = state.group_leagues[group];
    // The reports may be fewer than the groups: TablesPage passes none, and the tables are then
    // printed without them.
    if (group < reports.size()) {
      for (const std::string& line : reports[group]) pane.Print(line);
    }
    ColumnWidths widths;
    // Measured for each group separately, since its teams and totals differ from the next group's.
    MeasureColumnWidths(own, league, widths);
    published.StartSection(state.groups[group]);
    PrintEnabledTables(own, league, widths, pane, files, published,
                       LeagueTitle(settings, tables.league.competition) + ", " + state.groups[group]);
    PublishSeasonCharts(own, GroupHighlight(own, request, league), league, pane, files, page, workbook);
  }
  PrintPlaceRanking(settings, state, pane, files, published);
}

// The whole file's groups, before the groups' own reports.
void PrintGroupSummary(const ListCrossTable& grouped, OutputLanguage language, OutputPane& pane) {
  pane.Print("");
  std::string groups;
  // The separator goes in front of every name but the first, so three groups are joined by two
  // commas.
  for (const std::string& group : grouped.groups) groups += (groups.empty() ? "" : ", ") + QuoteForMessage(group);
  pane.Print(FillArguments(
      Translate(language, RANKORA_TR("Output",
                                     "The file's matches fall into %1 groups, each ordered as a league of "
                                     "its own: %2.")),
      {std::to_string(grouped.groups.size()), PrintableText(groups)}));
  if (grouped.outside_groups > 0) {
    // A count of 1 takes the singular sentence and 2 or more the plural; 0 prints neither.
    const std::string_view pattern =
        grouped.outside_groups == 1
            ? RANKORA_TR("Output",
                         "%1 match without a group (such as the knock-out rounds) is left out of the group tables.")
            : RANKORA_TR("Output",
                         "%1 matches without a group (such as the knock-out rounds) are left out of the group tables.");
    pane.Print(FillArguments(Translate(language, pattern), {std::to_string(grouped.outside_groups)}));
  }
}

void CreateGroupTables(const Settings& settings, const RunRequest& request, const LeagueFile& file,
                       const ListCrossTable& grouped, RunTables& tables, ColumnWidths& widths, OutputPane& pane,
                       OutputFiles& files, std::string_view made_on, RunReport& report) {
  // One generator serves all the groups and the ranking across them, so its state runs on from one
  // group to the next.
  std::mt19937_64 random = FreshlySeeded();
  std::vector<GroupReport> reports;
  LeagueState& state = tables.league;
  report.failure = RunGroupStage(settings, request, file, grouped, state, tables.tournament, reports, random);
  // A failure after the reading stage still counts as a file that was read.
  report.read = !report.failure || !report.failure->in_reading;
  if (report.failure) {
    // RunGroupStage stores a group's report before it returns that group's failure, so back()
    // exists and belongs to the group that failed. The reports of the groups before it are not
    // printed.
    for (const std::string& line : reports.back()) pane.Print(line);
    return;
  }
  int highlighted = -1;
  // The name is looked up among the teams of the whole file, so a name found in no group stops the
  // run here, before any table is printed.
  if ((report.failure = FindHighlightedTeam(settings, request.highlight, state, pane, highlighted))) return;
  const OutputLanguage language = OutputLanguageOf(settings);
  PrintGroupSummary(grouped, language, pane);
  if (!settings.moved_to_bottom.empty()) {
    pane.Print(Translate(language, RANKORA_TR("Output",
                                              "Teams moved to the bottom of the table are not moved in a "
                                              "tournament with groups.")));
  }
  // The caller gets the first group's widths, which needs at least one group; PrintGroupStage
  // measures its own for the printing.
  MeasureColumnWidths(settings, tables.tournament.group_leagues.front(), widths);
  RunFiles run_files(settings, pane, files, DescribeRun(settings, state, made_on));
  PrintGroupStage(settings, request, tables, reports, pane, files, run_files.tables(), run_files.page(),
                  run_files.workbook());
  // RunFiles has no destructor that does this: without the call the page would stay unfinished and
  // a workbook failure untold.
  run_files.Close();
  const Settings ranking_settings = PlaceRankingSettings(settings);
  // This holds a pointer to ranking_settings, which must therefore outlive both JSON calls.
  const FinishedRun finished{settings, state, &tables.tournament, &ranking_settings};
  if (On(settings.write_json_file)) WriteTablesJson(finished, files, pane);
  if (request.json_document) report.json = TablesJsonLine(finished);
  // Set last, so every early return above leaves it unset and CreateTables skips the table count,
  // the point and the note.
  report.made = true;
}

// Once a run: the files themselves cannot say it.
void PrintUnwritableNote(OutputFiles& files, OutputPane& pane, OutputLanguage language) {
  // An empty character means everything could be written. Only the first one is named, however
  // many there were.
  if (const UnwritableCharacter unwritable = files.FirstUnwritable(); !unwritable.character.empty()) {
    pane.Print("");
    pane.Print(FillArguments(
        Translate(language, RANKORA_TR("Output",
                                       "Note: %1 cannot be written in %2, so the TXT and CSV files show \"?\" in "
                                       "its place.")),
        {QuotedForMessage(unwritable.character), PrintableText(unwritable.encoding)}));
  }
}

// One league's tables, after its run. A file the run loaded itself (`own`)
// is let go once read, so a large league's text is not held while its
// tables are printed.
void CreateLeagueTables(const Settings& settings, const RunRequest& request, const LeagueFile& file,
                        std::optional<LeagueFile>& own, RunTables& tables, ColumnWidths& widths, OutputPane& pane,
                        OutputFiles& files, std::string_view made_on, RunReport& report) {
  std::mt19937_64 random = FreshlySeeded();
  // Clears what an earlier run may have left; otherwise CreateTables and TablesPage would take
  // this league for a group stage.
  tables.tournament = Tournament();
  LeagueState& state = tables.league;
  report.failure = RunTableOn(settings, request, file, state, pane, random);
  // When the run loaded the file itself, `file` refers to the object destroyed here and must not
  // be used below. When the caller keeps the file, `own` is already empty and nothing happens.
  own.reset();
  report.read = !report.failure || !report.failure->in_reading;
  if (report.failure) return;
  int highlighted = -1;
  if ((report.failure = FindHighlightedTeam(settings, request.highlight, state, pane, highlighted))) return;
  MeasureColumnWidths(settings, state, widths);
  RunFiles run_files(settings, pane, files, DescribeRun(settings, state, made_on));
  PrintEnabledTables(settings, state, widths, pane, files, run_files.tables(),
                     LeagueTitle(settings, state.competition));
  PublishSeasonCharts(settings, request.highlight, state, pane, files, run_files.page(), run_files.workbook());
  run_files.Close();
  // No tournament is given, which sets this result apart from that of a group stage.
  const FinishedRun finished{settings, state};
  if (On(settings.write_json_file)) WriteTablesJson(finished, files, pane);
  if (request.json_document) report.json = TablesJsonLine(finished);
  report.made = true;
}

}  // namespace

RunReport CreateTables(const Settings& settings, const RunRequest& request, RunTables& tables, ColumnWidths& widths,
                       OutputPane& pane, OutputFiles& files) {
  return CreateTables(settings, request, tables, widths, pane, files, TodayText());
}

RunReport CreateTables(const Settings& settings, const RunRequest& request, RunTables& tables, ColumnWidths& widths,
                       OutputPane& pane, OutputFiles& files, std::string_view made_on, const LeagueFile* loaded) {
  RunReport report;
  // Every file of the run is created through this wrapper, so its tally covers them all. Passing
  // `files` on directly would leave files uncounted.
  CountingFiles counted(files);
  counted.StartRun();
  if (loaded == nullptr && !LeagueFileExists(settings)) return report;
  if (MarksContradict(settings, pane)) {
    // A default failure is enough to mark the run as failed.
    report.failure = RunFailure{};
    return report;
  }
  std::optional<LeagueFile> own;
  if (loaded == nullptr) {
    // Declared outside the block, since `loaded` points into it for the rest of the run.
    own = LoadLeagueFile(settings, pane, report.failure);
    if (!own) return report;
    loaded = &*own;
  }
  if (const std::optional<ListCrossTable> grouped = LeagueFileGroups(settings, request, *loaded)) {
    CreateGroupTables(settings, request, *loaded, *grouped, tables, widths, pane, counted, made_on, report);
  } else {
    CreateLeagueTables(settings, request, *loaded, own, tables, widths, pane, counted, made_on, report);
  }
  if (report.made) {
    report.tables = EnabledTableCount(settings);
    // RunGroupStage gives the whole file's league only names and stages, so with groups the point
    // is taken from the first one.
    report.point = tables.tournament.empty() ? tables.league.point : tables.tournament.group_leagues.front().point;
    PrintUnwritableNote(counted, pane, OutputLanguageOf(settings));
  }
  // Taken after a failed table run as well, so files created before the failure are still
  // reported.
  report.files = counted.tally();
  return report;
}

std::string TablesPage(const Settings& settings, const RunRequest& request, const RunTables& tables,
                       const ColumnWidths& widths, std::string_view made_on, PageStyle style) {
  // The copy has the TXT and CSV files switched off, so the table printers have no reason to ask
  // NoFiles for one. The page and workbook switches need no change, because only RunFiles reads
  // them here.
  Settings without_files = settings;
  without_files.write_txt_files = 0;
  without_files.write_csv_files = 0;
  std::string page;
  // The callback appends to `page` by reference, adding a line end each time, so the string is
  // declared before the page that writes to it.
  HtmlPage html(
      DescribeRun(settings, tables.league, made_on), [&page](std::string_view line) { page.append(line).append("\n"); },
      style);
  SilentPane pane;
  NoFiles files;
  if (tables.tournament.empty()) {
    // The heading reaches only the silent pane, so the plain league name is enough here.
    PrintEnabledTables(without_files, tables.league, widths, pane, files, html, settings.league);
  } else {
    PrintGroupStage(without_files, request, tables, {}, pane, files, html);
  }
  // Must come before the string is returned, or the page would be handed over unfinished.
  html.Finish();
  return page;
}

std::string TodayText() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The re-entrant form fills a local structure, so threads do not share localtime's static one.
  localtime_r(&now, &local);
  // A four-digit year gives ten characters, and the terminator makes 11 of the 16.
  char text[16];
  std::strftime(text, sizeof text, "%Y-%m-%d", &local);
  return text;
}

std::size_t EnabledTableCount(const Settings& settings) {
  std::size_t count = 0;
  // Counts switches, not printed copies: with two of them on, a file of four groups still gives 2.
  for (const EnabledTable& table : kTables) count += On(settings.*table.flag) ? 1 : 0;
  return count;
}

bool EnsureOutputFolder(const Settings& settings, std::string& error) {
  std::filesystem::path folder(settings.output_folder);
  // "Tables/" names the folder itself; asked with its slash, a file of that
  // name would look absent.
  if (!folder.has_filename()) folder = folder.parent_path();
  // With an error code the calls below report trouble here instead of throwing. exists follows
  // links, so a link whose target is gone is noticed only by is_symlink.
  std::error_code code;
  // Whatever already stands under that name is left alone; writing a table
  // into it then fails and says so.
  if (std::filesystem::exists(folder, code) || std::filesystem::is_symlink(folder, code)) return true;
  std::filesystem::create_directories(folder, code);
  // The code is tested rather than the returned value, which is false also when there was simply
  // nothing to create.
  if (code) {
    error = "Could not create the folder " + settings.output_folder + ": " + code.message() + ".";
    return false;
  }
  return true;
}

}  // namespace rankora
