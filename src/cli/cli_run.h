#pragma once

// What rankora-cli does once its arguments are read: load the settings as
// the window does, apply the changes from the command line, and make the
// tables as one press of "Create table" does.

#include <ostream>
#include <string>
#include <string_view>

#include "cli/cli_options.h"
#include "core/output_pane.h"
#include "core/run_request.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "run/run_report.h"

namespace rankora {

enum CliExitCode {
  kExitSuccess = 0,
  kExitReadingFailed = 1,
  kExitBadArguments = 2,
  kExitUnexpected = 3,
  kExitFilesNotWritten = 4,  // the tables were made, but some file of them could not be written
};

/// The pane over a stream: each line and a "\n".
class StreamPane : public OutputPane {
 public:
  explicit StreamPane(std::ostream& out) : out_(out) {}
  void Print(std::string_view line) override;

 private:
  std::ostream& out_;
};

/// Loads the settings file (never creating it), applies the --set changes in
/// order as changes in the window would be, and sets the teams moved to the
/// bottom and what else every league of the call shares. Values of the file
/// that cannot be read take their defaults, and each is named on
/// `warnings`. Returns false with a one-line message when a key, a number,
/// the list or the settings file is bad.
bool PrepareSettings(const CliOptions& options, Settings& settings, SettingsImage& image, std::ostream& warnings,
                     std::string& error);

/// What the options ask of each run: the stage, the point of the season and
/// the team to highlight.
RunRequest RequestOf(const CliOptions& options);

/// Returns false with a one-line message when `path` is no regular file.
bool CheckLeagueFile(const std::string& path, std::string& error);

/// `settings` for the league file at `path`, named after it.
Settings SettingsForLeague(const Settings& settings, const std::string& path);

/// Creates the output folder when missing; a failure goes to `errors`, and
/// each table file then reports its own in the pane.
void MakeTablesFolder(const Settings& settings, std::ostream& errors);

/// Writes the cross-table of the list of matches settings.league_file to
/// `out_path`, keeping the matches `request` chooses, printing to `pane`
/// what the window prints. Returns the exit code; a failure to write goes
/// to `errors`.
int ConvertList(const Settings& settings, const RunRequest& request, const std::string& out_path, OutputPane& pane,
                std::ostream& errors);

/// The exit code of a run that made `report`: success, some file not
/// written, or nothing made.
int ExitCodeOf(const RunReport& report);

/// Makes sure of the output folder and runs the tables, their text to `out`
/// (or, when the request asks for JSON, the document to `out` and the text
/// to `errors`). Returns the exit code; problems other than the reading go
/// to `errors`. Every file that can be written is, even when others cannot.
int MakeTables(const Settings& settings, const RunRequest& request, std::ostream& out, std::ostream& errors);

/// The run without making sure of the folder, which a call of many leagues
/// does once for all of them. Safe to run for several leagues at once.
RunReport MakeLeagueTables(const Settings& settings, const RunRequest& request, OutputPane& pane);

}  // namespace rankora
