#pragma once

// Reading a competition's matches from a JSON match file, in either of its
// two layouts:
//   {"name": ..., "matches": [{"round", "date", "time", "team1", "team2",
//                              "score": {"ft": [host, guest]}, "group"?}, ...]}
//   {"name": ..., "rounds": [{"name", "matches": [...]}, ...]}
// In the second, a match's round is the round's name. A team is its name,
// or an object with its "name" (and a "code" not used). The stage and round
// come from the round's label (see input/round_label.h), the group from the
// match's "group". A match without a full-time score has not been played.
//
// Where a failure points (ReadError::location):
// - a text that is not JSON, or nested too deep: the line and column where
//   reading stopped (see input/json_document.h);
// - a file without a list of matches, or a round that is not a round: the
//   line and column of its object or of the list;
// - a fault of a match (not an object, a missing or empty team, a team
//   playing itself, a score, date, time, round or group that cannot be
//   read): the line where the match starts and the match by its number in
//   the file, with its round and teams when they can be read, e.g.
//   line 40, match 12 (round "Matchday 2", "Arsenal FC" against "Chelsea FC").

#include <string_view>

#include "input/listed_matches.h"

namespace rankora {

/// Whether `text` is to be read as a JSON match file. Decided by content, and
/// cheaply: after an optional UTF-8 BOM and blanks the text opens an object
/// whose first member is a key (`{` and then `"`), and it holds a "matches"
/// or "rounds" key somewhere. No cross-table or CSV list begins like that,
/// even one whose first cell starts with "{". Whether it is well formed is
/// left to the reading.
bool LooksLikeFootballJson(std::string_view text);

/// The matches of the JSON match file `text`, in file order; teams, stages
/// and groups numbered in order of first appearance. Forfeits are not
/// marked: the format has no way to say one. Throws ReadError (see above).
ListedMatches ReadFootballJson(std::string_view text);

}  // namespace rankora
