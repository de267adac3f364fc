#pragma once

// A league file as read once. Loading decodes it and, when it lists
// matches (a JSON match file, or CSV whose first row is a list's heading),
// reads them; everything later asks this value, never the file: the stages
// the window offers, the groups of a tournament and the run of each group,
// the points of the season, the cross-table a list is saved as, and the
// run itself.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/run_request.h"
#include "core/settings.h"
#include "input/cross_table_text.h"
#include "input/listed_matches.h"
#include "input/match_list_heading.h"
#include "input/match_list_reader.h"

namespace rankora {

struct LeagueFile {
  CrossTableText text;                      ///< the decoded text; a cross-table is read from it
  std::optional<MatchListHeading> heading;  ///< a CSV list's columns; none for JSON and a cross-table
  std::optional<ListedMatches> listed;      ///< the matches of a list; none for a cross-table

  bool IsList() const { return listed.has_value(); }
};

/// Loads settings.league_file, decoded from settings.input_encoding, and
/// reads its matches when it lists them (forfeits by settings.forfeit_mark).
/// Throws ReadError where the file cannot be read or a match is faulty.
LeagueFile ReadLeagueFile(const Settings& settings);

/// The same for the file's bytes as they would be read from disk.
LeagueFile LeagueFileOfBytes(const Settings& settings, std::string bytes);

/// Every stage of a list (a group where a match has no stage), in file
/// order; empty for a cross-table.
std::vector<std::string> LeagueFileStages(const LeagueFile& file);

/// The list laid out as a cross-table, keeping the matches `request`
/// chooses; the timeline by round only with `timeline`. Nothing for a
/// cross-table. Throws ReadError for a choice that picks nothing.
std::optional<ListCrossTable> LayOutLeagueFile(const Settings& settings, const RunRequest& request,
                                               const LeagueFile& file, bool timeline);

/// Reads the file into the reading fields of `state`: a list as its
/// cross-table (returned, laid out with the timeline when the progress
/// table is wanted), any other file as a cross-table (nothing returned).
/// Throws ReadError located in the file.
std::optional<ListCrossTable> ReadLeague(const Settings& settings, const RunRequest& request, const LeagueFile& file,
                                         LeagueState& state);

/// The league file as a tournament: the whole list of the stage chosen laid
/// out, when its matches have groups; nothing for any other file, or one
/// that cannot be laid out (the ordinary run reads it and says why).
std::optional<ListCrossTable> LeagueFileGroups(const Settings& settings, const RunRequest& request,
                                               const LeagueFile& file);

/// The points of a season a table can be made at, as the window offers
/// them: after each round, or up to each match day.
struct SeasonPoints {
  std::vector<std::int32_t> rounds;     ///< the rounds' numbers, in order
  std::vector<std::string> round_days;  ///< per round, the last day up to it ("YYYY-MM-DD"); empty without dates
  std::vector<std::string> days;        ///< every match day ("YYYY-MM-DD"), in order
  bool empty() const { return rounds.empty() && days.empty(); }
};

/// The points of the season in `file`, counting the matches of
/// request.stage (its point of the season aside): rounds as the run numbers
/// them, and the days of the matches. Empty for a cross-table, a list with
/// neither rounds nor dates, and a stage that picks no match.
SeasonPoints LeagueFileSeasonPoints(const Settings& settings, const RunRequest& request, const LeagueFile& file);

}  // namespace rankora
