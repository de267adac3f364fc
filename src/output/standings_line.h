#pragma once

// The columns every standings table starts with (place, team, games,
// points), shared by the essential, standard and full tables.

#include <string>
#include <vector>

#include "core/league_state.h"
#include "core/settings.h"
#include "output/column_widths.h"
#include "output/table_data.h"

namespace rankora {

/// A line being built: its TXT text and its cells.
struct TableLine {
  std::string txt;
  TableRow row;
  void Clear() {
    txt.clear();
    row.Clear();
  }
};

/// Whether each position shares its place with the one above (so shows no
/// place number), looked up in constant time.
std::vector<bool> SharedPlaces(const LeagueState& state);

/// Whether each team (by team number) was moved to the bottom of the table.
std::vector<bool> MovedTeams(const Settings& settings, const LeagueState& state);

/// The headings of the first columns: blanks over place and team, "G", "P";
/// and the CSV heads "position", "team", "games", "points".
void AppendStandingsHeading(const ColumnWidths& widths, TableLine& line);

/// The first cells of the line at `position` (of team order[position]).
void AppendStandingsStart(const LeagueState& state, const ColumnWidths& widths, int position, bool shared_place,
                          TableLine& line);

/// One blank, then `value` right-aligned to `width`.
void AppendNumberCell(std::string& txt, std::int64_t value, int width);

}  // namespace rankora
