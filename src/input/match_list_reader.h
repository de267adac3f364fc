#pragma once

// Reading a list of matches (one line per game: host, guest and goals, and
// optionally its date, time, round, stage and group) into the league. The
// teams are numbered in the order a person sorts names (ICU's collation for
// the root locale). Each pair's first result at each ground, in date order
// (file order without dates), is laid out as the cross-table file a user
// would write for it: ";" between cells, no heading, the diagonal empty,
// "x-y" with the host's goals first and the forfeit mark after a forfeit.
// That text is read by the cross-table reader itself, so a list gives
// exactly the league its cross-table gives; further meetings of a pair are
// then counted on top, and unplayed ones noted.
//
// Where a failure points (ReadError::cell_name): the list's own cell, by
// its spreadsheet name, and the cause names the line and the column:
// - a heading without every needed column names A1;
// - a line without a team name, or whose host is its guest, names that team's cell;
// - goals that are not whole numbers, or that are negative or -999, name
//   their goals or score cell;
// - a date that fits no date layout, or not the column's, names its cell;
// - a match that cannot be counted (a total beyond the 64-bit range) names
//   its goals or score cell;
// - a team moved to the bottom that does not exist names column A of the
//   line after the list.
// A file without cells (JSON) names a match by its number instead; a stage
// that picks no match is a failure at "the stage chosen". A team that plays
// in two groups of the stage chosen is a fault of the match that puts it in
// the second: its group cell, or its number in a file without cells.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/run_request.h"
#include "core/settings.h"
#include "input/listed_matches.h"
#include "input/match_list_heading.h"

namespace rankora {

/// Beyond this many teams a list is refused: its cross-table (n x n cells,
/// held several times over while it is read and printed) would outgrow an
/// ordinary computer's memory, while the list itself may be small.
inline constexpr std::size_t kMaxListTeams = 3000;

/// A listed match of the point of the season chosen, by team number.
struct RoundMatch {
  int host = 0;
  int guest = 0;
  bool counts = false;  ///< it has a result
  bool forfeit = false;
  std::int64_t host_goals = 0;
  std::int64_t guest_goals = 0;
  std::int32_t round = 0;
  std::int32_t date = kNoDate;
};

/// A list of matches laid out as a cross-table.
struct ListCrossTable {
  std::vector<std::string> teams;  ///< the names in team-number order
  std::size_t matches = 0;         ///< listed matches of the stage chosen, with or without a result
  std::vector<std::string> lines;  ///< the cross-table of each pair's first meeting at each ground
  std::vector<std::string> stages;  ///< every stage of the file (a group where a match has no stage), in file order
  std::string stage;                ///< the stage chosen; empty for every match
  /// The groups of the stage chosen, in reading order ("Group 2" before
  /// "Group 10"); empty when its matches have no group.
  std::vector<std::string> groups;
  std::vector<std::vector<std::string>> group_teams;  ///< by index into `groups`: the group's teams, as first met
  std::string group;                                  ///< the group chosen; empty for every match of the stage
  std::size_t outside_groups = 0;  ///< matches of the stage chosen without a group, when it has groups
  std::size_t listed = 0;          ///< listed matches of every stage
  std::string name;                ///< the competition's name as the file gives it; empty when it gives none
  SeasonPoint point;               ///< the point of the season chosen; empty for all
  std::int32_t point_day = kNoDate;  ///< the point's last day; kNoDate for the whole season or without dates
  std::vector<std::string> form;   ///< by team number: its last five results ("W", "D", "L"), oldest first
  /// The matches by round, in date order within a round; only when the
  /// progress table is wanted and the file gives rounds or dates.
  std::vector<RoundMatch> timeline;
  /// Why the matches do not fit in a cross-table: the first pair met twice
  /// at one ground, in file order; empty when they fit.
  std::string repeated_pair;
};

/// Reads the list in `text` (the decoded file, its first row the heading)
/// into the matches it lists. Reads settings.forfeit_mark only. Lines whose
/// cells are all blank are skipped. Throws ReadError on the first fault.
ListedMatches ReadListedMatches(const Settings& settings, std::string_view text, const MatchListHeading& heading);

/// Every stage of the list (a group where a match has no stage), in file order.
std::vector<std::string> ListedStages(const ListedMatches& listed);

/// Lays out the listed matches as a cross-table, keeping those `request`
/// chooses; the matches by round only with `timeline`. `heading` names the
/// columns of a CSV list in messages; null for a file without columns.
/// Throws ReadError on the first fault (see above).
ListCrossTable LayOutMatchList(const Settings& settings, const RunRequest& request, const ListedMatches& listed,
                               const MatchListHeading* heading, bool timeline);

/// Reads the matches `request` chooses into the reading fields of `state`
/// as the cross-table reader reads the list's cross-table, under the point
/// system, forfeit mark and teams moved to the bottom of `settings`; the
/// layout settings of a cross-table file are not used. Returns the
/// laid-out list, with its timeline when the progress table is wanted.
/// Throws ReadError located in the list.
ListCrossTable ReadMatchList(const Settings& settings, const RunRequest& request, const ListedMatches& listed,
                             const MatchListHeading* heading, LeagueState& state);

}  // namespace rankora
