#pragma once

// What a run made, as a value: the window's status line, rankora-cli's exit
// status and the summary of many leagues read it, never the pane's text.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "core/season_point.h"
#include "output/output_files.h"

namespace rankora {

/// Why a run made no tables: where, and the cause, as the pane's report
/// says them.
struct RunFailure {
  std::string location;  ///< "cell B4", or a place in words; empty where the run could not say
  std::string cause;
  /// The file itself could not be read, so its names are not good to offer;
  /// false for a failure after the reading (an adjustment, the team to
  /// highlight).
  bool in_reading = false;
};

struct RunReport {
  /// The league file was read: its names are good to offer, also when an
  /// adjustment or the team to highlight named none of them.
  bool read = false;
  bool made = false;  ///< the standings were made and every enabled table printed
  /// Why nothing was made, when the run had a file to read; none for a run
  /// without a file, which says nothing.
  std::optional<RunFailure> failure;
  std::size_t tables = 0;  ///< tables printed for the league, or for each group
  SeasonPoint point;       ///< the point of the season the tables show; empty for every match
  FileTally files;         ///< the files written whole and those that failed
  /// The tables as one JSON line, when the request asked for it and they
  /// were made; empty otherwise.
  std::string json;
};

}  // namespace rankora
