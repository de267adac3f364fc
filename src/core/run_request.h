#pragma once

// What one run is asked to make, apart from the stored settings: which of
// the file's matches count (a stage, a group, up to a point of the season),
// which team the charts draw in colour, and whether the tables come back
// as JSON. The window and rankora-cli
// build it from their choices; a tournament's run asks for each group with
// a request of its own. The stored settings never carry these.

#include <cstdint>
#include <string>

namespace rankora {

struct RunRequest {
  /// Of a list of matches, only those of the stages that begin with this
  /// text count (a match without a stage is of its group); empty for all.
  std::string stage;
  /// Of a list of matches with groups, only those of this group count;
  /// empty for all. A tournament's run sets it for each group in turn.
  std::string group;
  /// Of a list of matches, only those up to this round count; 0 for all.
  std::int64_t until_round = 0;
  /// Of a list of matches, only those up to this day count ("YYYY-MM-DD");
  /// empty for all.
  std::string until_date;
  /// The team drawn in colour in the season's charts, the others grey; empty
  /// for every team in a colour of its own.
  std::string highlight;
  /// The report is to hold the tables as one JSON document (one line), for a
  /// caller that writes it somewhere of its own; the stored switch still
  /// decides the run's file.
  bool json_document = false;

  /// Whether every match of the stage counts: no round or day was chosen.
  bool WholeSeason() const { return until_round == 0 && until_date.empty(); }
};

}  // namespace rankora
