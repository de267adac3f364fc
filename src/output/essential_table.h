#pragma once

// The essential table: place, team, games and points, then exactly the
// values the order was decided on, and the head-to-head values of every team
// at every level it took part in.

#include <cstdint>

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "output/column_widths.h"
#include "output/output_files.h"
#include "output/table_data.h"

namespace rankora {

/// The most points `games` could give, which the points ratio divides by:
/// `points_for_win` a game, one more for an away game where home and away
/// games weigh apart (the Irish and Albanian systems); 0 without games.
double MostPointsOfGames(double points_for_win, bool home_away, std::int64_t games, std::int64_t home_games,
                         std::int64_t away_games);

void PrintEssentialTable(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                         OutputPane& pane, OutputFiles& files, TableSink& published);

}  // namespace rankora
