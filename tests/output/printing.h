#pragma once

// Runs one printer over a hand-built league, the way a table run does after
// the standings, and gathers what each sink received.

#include <string>
#include <vector>

#include "core/league_state.h"
#include "core/settings.h"
#include "output/column_widths.h"
#include "support/recording_files.h"
#include "support/recording_tables.h"

namespace rankora::testing {

using Printer = void (*)(const Settings&, const LeagueState&, const ColumnWidths&, OutputPane&, OutputFiles&,
                         TableSink&);

struct Printed {
  std::vector<std::string> pane, txt, csv;
  std::vector<std::string> file_events;
  std::vector<RecordedTable> published;
};

/// Settings for printing the league "league" with both files switched on.
inline Settings PrintingSettings() {
  Settings settings;
  settings.league = "league";
  return settings;
}

inline Printed PrintTable(Printer printer, const Settings& settings, const LeagueState& state,
                          const std::string& word) {
  ColumnWidths widths;
  MeasureColumnWidths(settings, state, widths);
  RecordingPane pane;
  RecordingFiles files;
  RecordingTables published;
  printer(settings, state, widths, pane, files, published);
  const std::string stem = settings.output_folder + settings.league + "_" + word;
  return {pane.lines, files.Lines(stem + ".txt"), files.Lines(stem + ".csv"), files.events, published.tables};
}

}  // namespace rankora::testing
