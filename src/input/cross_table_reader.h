#pragma once

// Reading the cross-table file: one row per team, the row team hosting the
// column team, results scored under the active point system.
//
// Where a failure points (ReadError::cell_name):
// - a fault in a cell (a row without a name cell, a missing or unreadable
//   result cell, a sum that leaves the 64-bit range) names that cell, counted
//   in the file as it stands: heading row and rank column included;
// - a fault of the file as a whole, found before any cell is read (it cannot
//   be opened, its encoding is unknown or its bytes are not valid in it, the
//   cell separator is not one character, it holds more rows than a team
//   number can count) names A1;
// - an empty row while the rank column is to be dropped names the row's name
//   cell, column B;
// - an entry of the teams moved to the bottom that names no team points just
//   past the data: the name cell of the row after the last data row.

#include <string>
#include <string_view>

#include "core/league_state.h"
#include "core/match_scoring.h"
#include "core/settings.h"
#include "input/read_error.h"

namespace rankora {

/// Reads settings.league_file into the reading fields of `state`, scoring every
/// result under the active point system. Throws ReadError on the first fault;
/// the fields then hold what was read so far, and `reading_team`, `reading_cell` the
/// cell being read (-1, -1 for a fault found before the first cell, the row
/// after the data and 0 for a team moved to the bottom that does not exist).
/// An empty forfeit mark marks no match as a forfeit.
void ReadCrossTable(const Settings& settings, LeagueState& state);

/// The same for `text`, the file's content already decoded into UTF-8
/// (settings.league_file and settings.input_encoding are not used): the
/// cell separator is checked first, then the text is read as the file would be.
void ReadCrossTableText(const Settings& settings, std::string_view text, LeagueState& state);

/// The spreadsheet name of the cell the reader stood at (reading_team,
/// reading_cell of `state`), counted in the file as it stands; A1 before the
/// first cell. For failures that the reader could not name itself.
std::string CellBeingRead(const Settings& settings, const LeagueState& state);

}  // namespace rankora
