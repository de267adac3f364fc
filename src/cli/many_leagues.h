#pragma once

// A call of many leagues: each run as a call of one would run it, several
// at once, their text printed in the order of the files.

#include <ostream>
#include <string>
#include <vector>

#include "cli/progress_line.h"
#include "core/output_language.h"
#include "core/run_request.h"
#include "core/settings.h"

namespace rankora {

/// What one league of a call of many left.
struct LeagueOutcome {
  int exit_code = 0;    ///< as a call of that league alone would exit
  std::string text;     ///< the pane's text, each line with its "\n"
  std::string failure;  ///< where or why it failed, for the summary; empty when it was made
  std::string json;     ///< the JSON document and its "\n", when asked for and made
};

/// Where a call of many leagues writes: the JSON documents, when asked
/// for, to `documents`; the tables' text to `text`.
struct LeagueStreams {
  std::ostream& documents;
  std::ostream& text;
};

/// Runs the league file at `path` with `settings` (the league's own fields
/// are set from the path) as `request` asks. Never throws: an unexpected
/// failure is an outcome too.
LeagueOutcome RunLeague(const Settings& settings, const RunRequest& request, const std::string& path);

/// Of two exit codes of leagues, the one that tells of more left undone:
/// success, then some file not written (the tables were made), then a
/// reading failure (no tables), then an unexpected failure.
int WorseExitCode(int a, int b);

/// "3 leagues: 2 made, 1 failed (b.csv: cell C4)", each failed file named
/// by its file name with what its failure says, in `language`.
std::string SummaryLine(const std::vector<std::string>& paths, const std::vector<LeagueOutcome>& outcomes,
                        OutputLanguage language = OutputLanguage::kEnglish);

/// Runs every league of `paths`, `jobs` at once, and writes each one's text
/// (and document) to `out` once it and every league before it are done. `progress` is
/// told how many are done as they end. Returns the worst exit code, and
/// leaves each league's outcome, its text then emptied, in `outcomes`.
int RunLeagues(const Settings& settings, const RunRequest& request, const std::vector<std::string>& paths,
               unsigned jobs, const LeagueStreams& out, ProgressLine& progress, std::vector<LeagueOutcome>& outcomes);

}  // namespace rankora
