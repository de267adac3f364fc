#pragma once

// The standard table (games, points, goals, wins-draws-losses) and the full
// table (the same, then at home and away).

#include <string>
#include <vector>

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "output/column_widths.h"
#include "output/output_files.h"
#include "output/table_data.h"

namespace rankora {

void PrintStandardTable(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                        OutputPane& pane, OutputFiles& files, TableSink& published);

void PrintFullTable(const Settings& settings, const LeagueState& state, const ColumnWidths& widths, OutputPane& pane,
                    OutputFiles& files, TableSink& published);

/// The ranking of one place across the groups of a tournament (`state`, its
/// teams never met): the standard table's columns, then "Q" for each of the
/// first settings.qualifying_count teams when that is above 0, then the
/// group of each team (`team_groups`, by team number).
void PrintPlaceTable(const Settings& settings, const LeagueState& state, const std::vector<std::string>& team_groups,
                     const ColumnWidths& widths, OutputPane& pane, OutputFiles& files, TableSink& published);

}  // namespace rankora
