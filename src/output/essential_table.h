#pragma once

// The essential table: place, team, games and points, then exactly the
// values the order was decided on, and the head-to-head values of every team
// at every level it took part in.

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "output/column_widths.h"
#include "output/output_files.h"
#include "output/table_data.h"

namespace rankora {

void PrintEssentialTable(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                         OutputPane& pane, OutputFiles& files, TableSink& published);

}  // namespace rankora
