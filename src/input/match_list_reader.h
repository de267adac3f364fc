#pragma once

// Reading a list of matches (one line per game: host, guest and goals) as
// the cross-table of its teams. The teams are numbered in the order a person
// sorts names (ICU's collation for the root locale), and the list is laid
// out as the cross-table file a user would write for it: ";" between cells,
// no heading, the diagonal empty, "x-y" with the host's goals first and the
// forfeit mark after a forfeit. That text is then read by the cross-table
// reader itself, so a list gives exactly the league its cross-table gives.
//
// Where a failure points (ReadError::cell_name): the list's own cell, by
// its spreadsheet name, and the cause names the line and the column:
// - a heading without every needed column names A1;
// - a line without a team name, or whose host is its guest, names that team's cell;
// - goals that are not whole numbers, or that are negative or -999, name
//   their goals or score cell;
// - a match of a host and guest met before at the same ground names the
//   later line's host cell, and the cause both lines;
// - a match the cross-table reader cannot count (a total beyond the 64-bit
//   range) names its goals or score cell;
// - a team moved to the bottom that does not exist names column A of the
//   line after the list.

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/settings.h"
#include "input/match_list_heading.h"

namespace rankora {

/// Beyond this many teams a list is refused: its cross-table (n x n cells,
/// held several times over while it is read and printed) would outgrow an
/// ordinary computer's memory, while the list itself may be small.
inline constexpr std::size_t kMaxListTeams = 3000;

/// A list of matches laid out as a cross-table.
struct ListCrossTable {
  std::vector<std::string> teams;  ///< the names in team-number order
  std::size_t matches = 0;         ///< lines holding a match, with or without its result
  std::vector<std::string> lines;  ///< the cross-table file, one line per team, without line ends
};

/// Lays out the list in `text` (the decoded file, its first row the heading)
/// as a cross-table. Reads settings.forfeit_mark only. Lines whose cells are
/// all blank are skipped. Throws ReadError on the first fault (see above).
ListCrossTable LayOutMatchList(const Settings& settings, std::string_view text, const MatchListHeading& heading);

/// Reads the list into the reading fields of `state` as the cross-table
/// reader reads the list's cross-table, under the point system, forfeit
/// mark and teams moved to the bottom of `settings`; the layout settings of
/// a cross-table file are not used. Returns the laid-out list. Throws
/// ReadError located in the list.
ListCrossTable ReadMatchList(const Settings& settings, std::string_view text, const MatchListHeading& heading,
                             LeagueState& state);

}  // namespace rankora
