#pragma once

// The columns every standings table starts with (place, team, games,
// points), shared by the essential, standard and full tables.

#include <string>
#include <vector>

#include "core/league_state.h"
#include "output/column_widths.h"
#include "output/csv_line.h"

namespace rankora {

/// A line being built: its TXT text and its CSV cells.
struct TableLine {
  std::string txt;
  CsvLine csv;
  void Clear() {
    txt.clear();
    csv.Clear();
  }
};

/// Whether each position shares its place with the one above (so shows no
/// place number), looked up in constant time.
std::vector<bool> SharedPlaces(const LeagueState& state);

/// The headings of the first columns: blanks over place and team, "G", "P";
/// and the CSV heads "position", "team", "games", "points".
void AppendStandingsHeading(const ColumnWidths& widths, TableLine& line);

/// The first cells of the line at `position` (of team order[position]).
void AppendStandingsStart(const LeagueState& state, const ColumnWidths& widths, int position, bool shared_place,
                          TableLine& line);

/// One blank, then `value` right-aligned to `width`.
void AppendNumberCell(std::string& txt, std::int64_t value, int width);

}  // namespace rankora
