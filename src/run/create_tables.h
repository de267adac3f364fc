#pragma once

// What one press of "Create table" does, shared by the window and
// rankora-cli: the table run, the column widths, then every enabled table,
// and the HTML page and the workbook that hold them all.

#include <string>
#include <string_view>

#include <cstddef>

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/run_request.h"
#include "core/settings.h"
#include "core/tournament.h"
#include "input/league_file.h"
#include "output/column_widths.h"
#include "output/html_page.h"
#include "output/output_files.h"
#include "run/run_report.h"

namespace rankora {

/// What a run made, kept for printing: the league, and the tournament when
/// the file's matches have groups (the league then holds only the whole
/// file's names and stages).
struct RunTables {
  LeagueState league;
  Tournament tournament;
};

/// Runs the tables of the league file settings.league_file names, as
/// `request` asks, loading the file once. The report says whether the
/// standings were made (whether or not any table is enabled) or why not,
/// and which files were written and which failed. Nothing is made, and
/// nothing said, when there is no such file. The HTML page and the workbook
/// say they were made today.
RunReport CreateTables(const Settings& settings, const RunRequest& request, RunTables& tables, ColumnWidths& widths,
                       OutputPane& pane, OutputFiles& files);

/// The same, with the day the HTML page and the workbook name (YYYY-MM-DD),
/// on the file `loaded` when the caller keeps it loaded (null: loaded here).
RunReport CreateTables(const Settings& settings, const RunRequest& request, RunTables& tables, ColumnWidths& widths,
                       OutputPane& pane, OutputFiles& files, std::string_view made_on,
                       const LeagueFile* loaded = nullptr);

/// The HTML page of the tables `settings` enable, for the standings of a
/// successful run left in `tables` and `widths`, made without printing to
/// any pane or writing any file: the page the run writes, or (`style`
/// kPrinted) the same page styled for paper alone, which the window prints.
std::string TablesPage(const Settings& settings, const RunRequest& request, const RunTables& tables,
                       const ColumnWidths& widths, std::string_view made_on, PageStyle style = PageStyle::kWebPage);

/// Today's date in the local time zone, as YYYY-MM-DD.
std::string TodayText();

/// How many tables a run that makes the standings prints with `settings`.
std::size_t EnabledTableCount(const Settings& settings);

/// Creates the output folder, with missing parents, when nothing of that name
/// exists. Returns false (and why) when it could not.
bool EnsureOutputFolder(const Settings& settings, std::string& error);

}  // namespace rankora
