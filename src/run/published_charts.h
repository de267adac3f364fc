#pragma once

// The season's charts wherever the run puts its tables: a file of each
// chart beside the tables, the HTML page and the workbook. Drawn once for
// all of them, and only when the season's progress was counted.

#include <optional>
#include <string_view>

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "output/html_page.h"
#include "output/output_files.h"
#include "output/workbook.h"
#include "run/run_report.h"

namespace rankora {

/// The team `highlight` names (blanks at its ends aside, with or without
/// the "*" of a move to the bottom), or -1 when it names none. Returns the
/// failure, after reporting it as a reading failure is reported, when no
/// team, or more than one, has it; the run must then stop.
std::optional<RunFailure> FindHighlightedTeam(const Settings& settings, std::string_view highlight,
                                              const LeagueState& state, OutputPane& pane, int& team);

/// Writes `<league>_positions.svg` and `<league>_points.svg` to the output
/// folder, counted by `files` and reported in the pane when they fail, and
/// adds both charts to `page` and `workbook` where these are given. Does
/// nothing when the progress holds no round.
void PublishSeasonCharts(const Settings& settings, std::string_view highlight, const LeagueState& state,
                         OutputPane& pane, OutputFiles& files, HtmlPage* page, Workbook* workbook);

}  // namespace rankora
