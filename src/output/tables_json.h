#pragma once

// The tables of a finished run as one JSON document, for programs (a web
// site, a bot, a notebook) rather than people: its keys are English whatever
// the output language, its numbers are JSON numbers, and a team's name is as
// the league file gives it. docs/rankora-tables.schema.json describes it.

#include <string>
#include <string_view>

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "core/tournament.h"
#include "output/output_files.h"

namespace rankora {

/// The document's "format"; its "version" goes up with any change a reader
/// of the older document could trip over.
inline constexpr std::string_view kTablesJsonFormat = "rankora-tables";
inline constexpr int kTablesJsonVersion = 1;

/// A finished run as the document reads it.
struct FinishedRun {
  const Settings& settings;  ///< the run's settings
  const LeagueState& state;  ///< the league; of a tournament, its names and stages
  /// The tournament, whose groups and ranking the document holds in place
  /// of one table; null for a league without groups.
  const Tournament* tournament = nullptr;
  /// The settings the ranking across groups was ordered with; null when
  /// the run made no such ranking.
  const Settings* place_ranking_settings = nullptr;
};

/// The document on one line without a line end, so that documents can
/// follow each other as JSON Lines.
std::string TablesJsonLine(const FinishedRun& run);

/// Writes the document, in UTF-8, to the run's file "<league>.json" in the
/// output folder through `files`; a failure is told in `pane` as for any
/// table file.
void WriteTablesJson(const FinishedRun& run, OutputFiles& files, OutputPane& pane);

}  // namespace rankora
