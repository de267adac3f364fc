#include "cli/cli_run.h"

#include <filesystem>

#include "core/front_end_rules.h"
#include "core/league_state.h"
#include "core/printable_text.h"
#include "output/column_widths.h"
#include "output/create_table.h"
#include "output/output_files.h"

namespace rankora {

namespace {

// Arguments may hold any bytes; the message stays one line of UTF-8.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += PrintableText(text);
  quoted += '"';
  return quoted;
}

// Why `path` cannot be read as a file, or empty when it is a regular file.
// "Not an existing file" alone would leave the user to find out that a
// folder or a pipe of that name is in the way.
std::string NotAFile(const std::string& path) {
  namespace fs = std::filesystem;
  std::error_code error;
  switch (fs::status(path, error).type()) {
    case fs::file_type::regular:
      return {};
    case fs::file_type::directory:
      return "is a folder, not a file";
    case fs::file_type::character:
    case fs::file_type::block:
      return "is a device, not a file";
    case fs::file_type::fifo:
      return "is a pipe, not a file";
    case fs::file_type::socket:
      return "is a socket, not a file";
    case fs::file_type::not_found:
      return "is not an existing file";
    default:
      return error ? "cannot be examined: " + error.message() : "is not a file";
  }
}

bool ApplyChange(const SettingChange& change, Settings& settings, SettingsImage& image, std::string& error) {
  const SettingKey* key = FindSettingKey(LowerAscii(change.key));
  if (key == nullptr) {
    error = "--set: " + Quoted(change.key) + " is not a setting (see rankora-cli --help)";
    return false;
  }
  if (key->kind == SettingKind::kText) {
    ChangeSetting(settings, image, key->section, key->key, std::string_view(change.value));
    return true;
  }
  std::int64_t number = 0;
  if (!ParseWholeNumber(change.value, number)) {
    error = "--set: " + std::string(key->key) + " needs a whole number, not " + Quoted(change.value);
    return false;
  }
  ChangeSetting(settings, image, key->section, key->key, number);
  return true;
}

}  // namespace

void StreamPane::Print(std::string_view line) {
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  out_.put('\n');
}

bool PrepareSettings(const CliOptions& options, Settings& settings, SettingsImage& image, std::ostream& warnings,
                     std::string& error) {
  // A settings file named on purpose must be there; the default one may not be.
  if (options.ini_given) {
    const std::string why = NotAFile(options.ini_path);
    if (!why.empty()) {
      error = "--ini: " + Quoted(options.ini_path) + " " + why;
      return false;
    }
  }
  const SettingsLoadReport report = LoadSettings(settings, image, options.ini_path, /*create_when_missing=*/false);
  for (const std::string& line : DescribeLoadReport(report, options.ini_path))
    warnings << "rankora-cli: " << line << "\n";
  for (const SettingChange& change : options.changes) {
    if (!ApplyChange(change, settings, image, error)) return false;
  }
  CountTickedFlagsAsOn(settings, image);
  if (options.excluded && !ParseExcludedTeams(*options.excluded, settings.moved_to_bottom)) {
    error = "--exclude: " + Quoted(*options.excluded) + " is not a list of team numbers such as 5,18";
    return false;
  }
  const std::string why = NotAFile(options.file);
  if (!why.empty()) {
    error = Quoted(options.file) + " " + why;
    return false;
  }
  settings.league_file = options.file;
  settings.league = LeagueNameFromPath(options.file);
  return true;
}

int MakeTables(const Settings& settings, OutputPane& pane, std::ostream& errors) {
  std::string error;
  // The window goes on without the folder too; each file it then cannot
  // write is reported in the pane.
  if (!EnsureOutputFolder(settings, error)) errors << "rankora-cli: " << error << "\n";
  LeagueState state;
  ColumnWidths widths;
  DiskOutputFiles disk;
  FailureCountingFiles files(disk);
  if (!CreateTables(settings, state, widths, pane, files)) return kExitReadingFailed;
  // Each failure is already in the pane; scripts need to see it in the status.
  return files.failed_files() > 0 ? kExitFilesNotWritten : kExitSuccess;
}

}  // namespace rankora
