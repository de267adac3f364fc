// rankora-cli: one "Create table" per league file, for scripts.

#include <unistd.h>

#include <algorithm>
#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/block_output.h"
#include "cli/cli_options.h"
#include "cli/cli_run.h"
#include "cli/league_files.h"
#include "cli/many_leagues.h"
#include "cli/progress_line.h"

namespace {

int Fail(std::string_view message, int exit_code) {
  std::cerr << "rankora-cli: " << message << "\n";
  return exit_code;
}

// Standard output goes through `output` while this lives; the stream's own
// buffer is back before `output` goes.
class OutputThrough {
 public:
  explicit OutputThrough(std::streambuf& output) : previous_(std::cout.rdbuf(&output)) {}
  ~OutputThrough() {
    std::cout.flush();
    std::cout.rdbuf(previous_);
  }
  OutputThrough(const OutputThrough&) = delete;
  OutputThrough& operator=(const OutputThrough&) = delete;

 private:
  std::streambuf* previous_;
};

// Every league's text in the order of `paths`, then a line that sums them up.
int RunManyLeagues(const rankora::Settings& settings, const rankora::RunRequest& request,
                   const std::vector<std::string>& paths, unsigned jobs) {
  using namespace rankora;
  MakeTablesFolder(settings, std::cerr);
  if (jobs == 0) jobs = std::max(std::thread::hardware_concurrency(), 1u);
  ProgressLine progress(std::cerr, ::isatty(STDERR_FILENO) == 1, ProgressLine::Clock::now());
  std::vector<LeagueOutcome> outcomes;
  // With the documents on standard output, the tables' text and the
  // summary go to standard error, so that the output is JSON Lines alone.
  std::ostream& text = request.json_document ? std::cerr : std::cout;
  const int exit_code = RunLeagues(settings, request, paths, jobs, LeagueStreams{std::cout, text}, progress, outcomes);
  text << "\n" << SummaryLine(paths, outcomes, OutputLanguageOf(settings)) << "\n";
  return exit_code;
}

int RealMain(int argc, char** argv) {
  using namespace rankora;
  // A large league prints many megabytes of lines; nothing here uses C stdio.
  std::ios::sync_with_stdio(false);
  // Standard error is tied to standard output, so a message there still
  // comes after the lines printed before it.
  BlockOutput block_output(STDOUT_FILENO);
  const OutputThrough output_through(block_output);
  const std::vector<std::string_view> args(argv + 1, argv + argc);
  CliOptions options;
  std::string error;
  if (!ParseCommandLine(args, options, error)) return Fail(error, kExitBadArguments);
  if (options.action == CliOptions::Action::kHelp) {
    std::cout << HelpText() << std::flush;
    return kExitSuccess;
  }
  if (options.action == CliOptions::Action::kVersion) {
    std::cout << VersionText() << std::flush;
    return kExitSuccess;
  }
  if (options.action == CliOptions::Action::kListRules) {
    std::cout << RulesListText() << std::flush;
    return kExitSuccess;
  }
  Settings settings;
  SettingsImage image;
  if (!PrepareSettings(options, settings, image, std::cerr, error)) return Fail(error, kExitBadArguments);
  LeagueFiles leagues;
  if (!ListLeagueFiles(options.files, leagues, error)) return Fail(error, kExitBadArguments);
  if (options.cross_table_out && leagues.many) return Fail("--write-cross-table converts one file", kExitBadArguments);
  for (const std::string& path : leagues.paths) {
    if (!CheckLeagueFile(path, error)) return Fail(error, kExitBadArguments);
  }
  const RunRequest request = RequestOf(options);
  int exit_code = kExitSuccess;
  if (leagues.many) {
    exit_code = RunManyLeagues(settings, request, leagues.paths, options.jobs);
  } else {
    const Settings league = SettingsForLeague(settings, leagues.paths.front());
    if (options.cross_table_out) {
      StreamPane pane(std::cout);
      exit_code = ConvertList(league, request, *options.cross_table_out, pane, std::cerr);
    } else {
      exit_code = MakeTables(league, request, std::cout, std::cerr);
    }
  }
  // Tables that never reached standard output must not count as made.
  if (!std::cout.flush()) return Fail("could not write to standard output", kExitUnexpected);
  return exit_code;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return RealMain(argc, argv);
  } catch (const std::exception& failure) {
    return Fail(failure.what(), rankora::kExitUnexpected);
  } catch (...) {
    return Fail("unexpected failure", rankora::kExitUnexpected);
  }
}
