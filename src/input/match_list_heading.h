#pragma once

// Telling a list of matches from a cross-table by its first row: a list's
// heading names a host-team column, a guest-team column and either the two
// goals columns or one score column ("2-1"). Names are matched in any case,
// with blanks, underscores, hyphens and dots ignored, so "HomeTeam",
// "home_team" and "Home Team" are one name. The cell separator of a list is
// whichever of ";", "," and TAB splits its first row into such a heading.
// A heading may also name a date, a time, a round, a stage and a group.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rankora {

/// The column index that stands for "no such column".
inline constexpr std::size_t kNoColumn = static_cast<std::size_t>(-1);

/// The columns of a list of matches, as its heading row names them. Indices
/// are 0-based cell indices of the row; kNoColumn where the heading has none.
struct MatchListHeading {
  std::string separator;  ///< ";", "," or "\t"
  std::size_t host = kNoColumn;
  std::size_t guest = kNoColumn;
  std::size_t host_goals = kNoColumn;  ///< kNoColumn when a score column is used instead
  std::size_t guest_goals = kNoColumn;
  std::size_t score = kNoColumn;   ///< used only when the heading lacks one of the goals columns
  std::size_t date = kNoColumn;    ///< optional columns: the match's date, time, round, stage and group
  std::size_t time = kNoColumn;
  std::size_t round = kNoColumn;
  std::size_t stage = kNoColumn;
  std::size_t group = kNoColumn;
  std::vector<std::string> names;  ///< the heading's cells as written, blanks trimmed

  /// Whether the heading names every column a list needs.
  bool Complete() const;
  /// Whether the goals come from the score column.
  bool UsesScore() const;
};

/// The heading of `text` (decoded file content) when its first row names at
/// least two of the columns a list needs (host team, guest team, host goals,
/// guest goals, score); nothing when the file is a cross-table. A complete
/// heading is preferred to an incomplete one, then ";" to "," to TAB.
std::optional<MatchListHeading> FindMatchListHeading(std::string_view text);

/// For an incomplete heading: the one-line cause that names the missing
/// columns and lists the accepted names.
std::string MissingColumnsCause(const MatchListHeading& heading);

/// "column 3 ("FTHG")": a 0-based column of the list as a message names it,
/// counted from 1, with its heading when it has one.
std::string ColumnLabel(const MatchListHeading& heading, std::size_t column);

}  // namespace rankora
