/*
 * Runs Python through the shell for the tests: both public calls quote each word, join the words
 * into one command line and let RunShell collect the output and exit code.
 */
#include "support/published_files.h"

#include <sys/wait.h>

#include <array>
#include <cstdio>

namespace rankora::testing {

namespace {

std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (const char c : text) {
    // A single quote cannot stand inside single quotes, so it closes them, adds an escaped quote
    // and reopens them: it's becomes 'it'\''s'.
    if (c == '\'') {
      quoted += "'\\''";
    } else {
      quoted += c;
    }
  }
  return quoted + "'";
}

ReaderResult RunShell(const std::string& command) {
  ReaderResult result;
  FILE* pipe = ::popen((command + " 2>&1").c_str(), "r");
  if (pipe == nullptr) return result;
  std::array<char, 4096> buffer;
  std::size_t read = 0;
  while ((read = std::fread(buffer.data(), 1, buffer.size(), pipe)) > 0) result.output.append(buffer.data(), read);
  const int status = ::pclose(pipe);
  // A shell ended by a signal has no exit code, so it reports -1, as when popen fails.
  result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return result;
}

}  // namespace

ReaderResult RunReader(const std::vector<std::string>& arguments) {
  std::string command = ShellQuoted(RANKORA_TEST_PYTHON) + " " + ShellQuoted(RANKORA_PUBLISHED_FILES_SCRIPT);
  for (const std::string& argument : arguments) command += " " + ShellQuoted(argument);
  return RunShell(command);
}

bool ReaderAvailable(const std::string& module) {
  return RunShell(ShellQuoted(RANKORA_TEST_PYTHON) + " -c " + ShellQuoted("import " + module)).exit_code == 0;
}

}  // namespace rankora::testing
