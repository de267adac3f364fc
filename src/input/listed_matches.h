#pragma once

// A season as a file lists it: one entry per match, with its teams, its
// goals when it has been played, and what the file says of when and where in
// the competition it stands. The CSV list reader and the JSON reader both
// make it; the table run picks the matches that count and reads them into
// the league.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "core/league_state.h"

namespace rankora {

inline constexpr std::int32_t kNoTime = -1;
inline constexpr std::int32_t kNoRound = -1;
/// "No stage" and "no group" alike.
inline constexpr std::int32_t kNoStage = -1;

struct ListedMatch {
  std::uint32_t host = 0;  ///< index into ListedMatches::names; a list holds far fewer teams
  std::uint32_t guest = 0;
  bool counts = false;   ///< the match has a result; false for one not played yet
  bool forfeit = false;  ///< the match carried the forfeit mark
  std::int64_t host_goals = 0;  ///< meaningful only when `counts`
  std::int64_t guest_goals = 0;
  std::int32_t date = kNoDate;    ///< days since 1970-01-01
  std::int32_t time = kNoTime;    ///< minutes after midnight
  std::int32_t round = kNoRound;  ///< the round's number, as its reader finds it in the round's label
  std::int32_t stage = kNoStage;  ///< index into ListedMatches::stages
  std::int32_t group = kNoStage;  ///< index into ListedMatches::groups
  std::uint64_t line = 0;   ///< 1-based line (CSV record, or JSON text line) where the match stands
  std::uint32_t column = 0;  ///< 0-based CSV column where a fault of the match is shown
};

struct ListedMatches {
  std::string name;                 ///< the competition's name as the file gives it; empty when it gives none
  std::vector<std::string> names;   ///< team names in order of first appearance
  std::vector<std::string> stages;  ///< stage texts in order of first appearance
  std::vector<std::string> groups;  ///< group texts in order of first appearance
  std::vector<ListedMatch> matches;  ///< in file order
  std::uint64_t lines = 0;  ///< CSV records, heading included; 0 for JSON
};

}  // namespace rankora
