#pragma once

// The cross-table by positions: every result of the league in a square whose
// rows (hosts) and columns (guests) are both in table order.

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "output/column_widths.h"
#include "output/output_files.h"
#include "output/table_data.h"

namespace rankora {

/// Writes the CSV file (team names, one cell per result) first and closes it,
/// giving `published` the same rows, then shows the grid (positions for
/// teams) in the pane and the TXT file. Measures its own columns; `widths`
/// is not read.
void PrintCrossTable(const Settings& settings, const LeagueState& state, const ColumnWidths& widths, OutputPane& pane,
                     OutputFiles& files, TableSink& published);

/// The same table made cell by cell from the matrices, as it is for scores
/// of 100 and more: the table that the fast path must match byte for byte.
void PrintCrossTableCellByCell(const Settings& settings, const LeagueState& state, OutputPane& pane,
                               OutputFiles& files, TableSink& published);

}  // namespace rankora
