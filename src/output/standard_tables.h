#pragma once

// The standard table (games, points, goals, wins-draws-losses) and the full
// table (the same, then at home and away).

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

}  // namespace rankora
