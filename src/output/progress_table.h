#pragma once

// The progress table: each team, in final order, with its place and its
// points after every round and its last five results.

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "output/column_widths.h"
#include "output/output_files.h"
#include "output/table_data.h"

namespace rankora {

/// Prints the table to the pane and, as the settings ask, to its TXT and
/// CSV files and the published tables. A league without rounds (a
/// cross-table, or a list with neither rounds nor dates) gets one line that
/// says so instead.
void PrintProgressTable(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                        OutputPane& pane, OutputFiles& files, TableSink& published);

}  // namespace rankora
