#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/output_language.h"
#include "core/output_pane.h"
#include "core/run_request.h"
#include "core/settings.h"
#include "input/league_file.h"
#include "input/match_list_reader.h"
#include "run/run_report.h"
#include "standings/standings.h"

namespace rankora {

/// Whether settings.league_file names an existing regular file: a run of
/// any other path does nothing and says nothing.
bool LeagueFileExists(const Settings& settings);

/// Whether the marks of `settings` contradict each other, so that no
/// result could be read; the pane is told which.
bool MarksContradict(const Settings& settings, OutputPane& pane);

/// The league file settings.league_file names, loaded once for a run.
/// Nothing, without a word, when the path names no existing regular file;
/// nothing, after printing the error report and setting `failure`, when it
/// cannot be read.
std::optional<LeagueFile> LoadLeagueFile(const Settings& settings, OutputPane& pane,
                                         std::optional<RunFailure>& failure);

/// One run up to the standings on `file`: the matches `request` chooses are
/// read (a list's are told in the pane with its team numbers), the points
/// adjusted, lots drawn from `random` when on, and the league ordered.
/// Returns the failure after printing its report; nothing when the
/// standings in `state` are ready.
std::optional<RunFailure> RunTableOn(const Settings& settings, const RunRequest& request, const LeagueFile& file,
                                     LeagueState& state, OutputPane& pane, std::mt19937_64& random);

/// The same on the file settings.league_file names, loaded here, with lots
/// from a freshly seeded engine. Returns false without a word when there is
/// no such file, and false after printing the report when the run fails.
bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane, const RunRequest& request = {});

/// The same with the lots drawn from `random` (tests fix its seed).
bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane, std::mt19937_64& random,
              const RunRequest& request = {});

/// A random engine seeded afresh from the system, so that a tie the lots
/// decide is drawn anew in every run.
std::mt19937_64 FreshlySeeded();

/// Which way a list of matches was read, and the numbers its teams got, in
/// `language`.
void PrintListSummary(const ListCrossTable& list, OutputPane& pane, OutputLanguage language = OutputLanguage::kEnglish);

/// How the line of a failed reading's report that says where begins.
inline constexpr std::string_view kErrorLocationLead = RANKORA_TR("Output", "Probable location of the error: ");

/// The report of a failed reading: five lines (an empty one, the file, two
/// fixed lines, where: "cell B4" or a place in words) and the cause.
void PrintReadError(const Settings& settings, OutputPane& pane, const std::string& location, const std::string& cause);

/// Prints the report of `failure` and returns it.
RunFailure ReportFailure(const Settings& settings, OutputPane& pane, RunFailure failure);

}  // namespace rankora
