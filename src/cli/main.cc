// rankora-cli: one "Create table" per call, for scripts.

#include <unistd.h>

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/block_output.h"
#include "cli/cli_options.h"
#include "cli/cli_run.h"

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
  StreamPane pane(std::cout);
  const int exit_code = options.cross_table_out ? ConvertList(settings, *options.cross_table_out, pane, std::cerr)
                                                : MakeTables(settings, pane, std::cerr);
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
