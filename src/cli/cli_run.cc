/*
 * Carries a parsed command line through to tables or a converted cross table, and to an exit code.
 * PrepareSettings comes first: it loads the settings file, lays the command-line changes over it
 * and checks the result. SettingsForLeague then copies those settings for one league file, and
 * RequestOf supplies the choices that belong to the run. MakeTables takes both, prepares the
 * folder, runs the league and turns its report into an exit code; ConvertList is the other path
 * and writes a single cross table. Problems with the input come back as false with a one-line
 * message, which the caller has to print.
 */
#include "cli/cli_run.h"

#include <filesystem>

#include "core/front_end_rules.h"
#include "core/league_state.h"
#include "core/output_language.h"
#include "core/printable_text.h"
#include "core/rule_presets.h"
#include "core/settings_registry.h"
#include "core/table_zones.h"
#include "core/tie_criteria.h"
#include "output/column_widths.h"
#include "output/output_files.h"
#include "run/create_tables.h"
#include "run/cross_table_conversion.h"

namespace rankora {

namespace {

// Why `path` cannot be read as a file, or empty when it is a regular file.
// "Not an existing file" alone would leave the user to find out that a
// folder or a pipe of that name is in the way.
std::string NotAFile(const std::string& path) {
  namespace fs = std::filesystem;
  // With an error code passed in, status() reports a failure through it instead of throwing. It
  // follows symbolic links, so a link to a regular file passes as one.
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
      // A set error means the lookup itself failed, for example for lack of permission on a parent
      // folder. Without one, the path exists but is of a type not listed above.
      return error ? "cannot be examined: " + error.message() : "is not a file";
  }
}

// Messages name the key as it was typed: the stored key or the English name.
bool ApplySet(const SettingChange& change, Settings& settings, SettingsImage& image, std::string& error) {
  const SettingKey* key = FindSettingByName(change.key);
  if (key == nullptr) {
    error = "--set: " + Quoted(change.key) + " is not a setting (see rankora-cli --help)";
    return false;
  }
  // Text settings have their own check and are stored as typed; settings of other kinds go on to
  // the number parsing below. Either way the value is checked before ChangeSetting, so a refused
  // one changes nothing.
  if (key->kind == SettingKind::kText) {
    std::string reason;
    if (!CheckSettingText(key->id, change.value, reason)) {
      error = "--set: " + PrintableText(change.key) + " = " + Quoted(change.value) + ": " + reason;
      return false;
    }
    ChangeSetting(settings, image, key->id, std::string_view(change.value));
    return true;
  }
  std::int64_t number = 0;
  if (!ParseWholeNumber(change.value, number)) {
    error = "--set: " + PrintableText(change.key) + " needs a whole number, not " + Quoted(change.value);
    return false;
  }
  ChangeSetting(settings, image, key->id, number);
  return true;
}

// The names of a list of choices, for a message: "a, b or c".
template <typename Choices>
std::string ChoiceNames(const Choices& choices) {
  std::string names;
  for (std::size_t i = 0; i < choices.size(); ++i) {
    // The separator goes before each name but the first, and is " or " only before the last. With
    // three names, i = 1 gives ", " and i = 2 gives " or "; a single name gets none.
    if (i > 0) names += i + 1 == choices.size() ? " or " : ", ";
    names += choices[i].name;
  }
  return names;
}

// Finds a choice whatever the case of the typed name, or returns null. Only `name` is lowered, so
// the names in the list must be lower case to be found. The pointer leads into `choices`, which
// must outlive it.
template <typename Choices>
const typename Choices::value_type* FindChoice(const Choices& choices, std::string_view name) {
  const std::string lower = LowerAscii(name);
  for (const auto& choice : choices) {
    if (choice.name == lower) return &choice;
  }
  return nullptr;
}

// Added for this run only: rankora-cli never saves the settings file.
bool ApplyAdjust(const SettingChange& change, Settings& settings, std::string& error) {
  PointAdjustment adjustment;
  if (!ParseAdjustment(change.value, adjustment)) {
    error = "--adjust: " + Quoted(change.value) + " is not TEAM=POINTS or TEAM=POINTS:REASON with a whole number";
    return false;
  }
  // Appended, not replaced: two --adjust options for one team both stay in the list. The settings
  // image is left alone, unlike with the other kinds of change.
  settings.adjustments.push_back(std::move(adjustment));
  return true;
}

// Applies one change. On false, `error` holds the message and this change has altered nothing, as
// each case parses or looks up its value before it stores it.
bool ApplyChange(const SettingChange& change, Settings& settings, SettingsImage& image, std::string& error) {
  switch (change.kind) {
    case SettingChange::Kind::kAdjust:
      return ApplyAdjust(change, settings, error);
    case SettingChange::Kind::kSet:
      return ApplySet(change, settings, image, error);
    case SettingChange::Kind::kRules:
      if (const RulePreset* preset = FindRulePreset(LowerAscii(change.value))) {
        ApplyRulePreset(settings, image, *preset);
        return true;
      }
      error = "--rules: " + Quoted(change.value) +
              " is not the name of a competition's rules (see rankora-cli --rules list)";
      return false;
    case SettingChange::Kind::kOrder: {
      TieOrder order;
      std::string reason;
      if (!ParseTieOrder(change.value, order, reason)) {
        error = "--order: " + Quoted(change.value) + " is not a list of tie-breakers: " + reason;
        return false;
      }
      // What is stored is the parsed order written out again, not the words as typed. --zones does
      // the same.
      ChangeSetting(settings, image, SettingId::kTieOrder, TieOrderText(order));
      return true;
    }
    case SettingChange::Kind::kTitle:
      ChangeSetting(settings, image, SettingId::kLeagueTitle, std::string_view(change.value));
      return true;
    case SettingChange::Kind::kZones: {
      TableZones zones;
      std::string reason;
      if (!ParseTableZones(change.value, zones, reason)) {
        error = "--zones: " + Quoted(change.value) + " is not a list of zones: " + PrintableText(reason);
        return false;
      }
      ChangeSetting(settings, image, SettingId::kTableZones, TableZonesText(zones));
      return true;
    }
    case SettingChange::Kind::kPointSystem:
      if (const PointSystemChoice* choice = FindChoice(kPointSystems, change.value)) {
        ChoosePointSystem(settings, image, choice->system);
        return true;
      }
      error = "--point-system: " + Quoted(change.value) + " is not one of " + ChoiceNames(kPointSystems);
      return false;
    case SettingChange::Kind::kOutputLanguage: {
      OutputLanguage language;
      if (!ParseOutputLanguage(change.value, language)) {
        error = "--output-language: " + Quoted(change.value) + " is not en or pl";
        return false;
      }
      ChangeSetting(settings, image, SettingId::kOutputLanguage, std::string_view(change.value));
      return true;
    }
    case SettingChange::Kind::kBasicRule:
      if (const BasicRuleChoice* choice = FindChoice(kBasicRules, change.value)) {
        ChooseBasicRule(settings, image, choice->rule);
        return true;
      }
      error = "--basic-rule: " + Quoted(change.value) + " is not one of " + ChoiceNames(kBasicRules);
      return false;
  }
  // Reached only by a value outside the enum, since each kind returns in its own case. Without a
  // default label, a compiler can warn when a new kind has no case.
  return false;
}

}  // namespace

// Writes by length, so the view needs no terminating zero. The newline is put without a flush.
void StreamPane::Print(std::string_view line) {
  out_.write(line.data(), static_cast<std::streamsize>(line.size()));
  out_.put('\n');
}

// Fills `settings` and `image` in a fixed order: file, changes, checks, excluded teams. On false
// they may be half filled, with earlier changes already applied, and must not be used for a run.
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
  // The file can exist and still not be read. That ends the run only for a file named with --ini;
  // with the default one the run goes on, after the warnings below.
  if (options.ini_given && !image.unread_file.empty()) {
    error = "--ini: " + Quoted(options.ini_path) + " cannot be read: " + report.failure;
    return false;
  }
  for (const std::string& line : DescribeLoadReport(report, options.ini_path))
    warnings << "rankora-cli: " << line << "\n";
  // The order matters: a --set after --rules is applied on top of the preset, while one before it
  // may be overwritten by the preset.
  for (const SettingChange& change : options.changes) {
    if (!ApplyChange(change, settings, image, error)) return false;
  }
  // Comes after the last change, so that this step and the contradiction check see the settings as
  // the run will use them.
  CountTickedFlagsAsOn(settings, image);
  if (const std::string contradiction = ContradictingMarks(settings); !contradiction.empty()) {
    error = "the settings contradict each other: " + PrintableText(contradiction) + ", so no result could be read";
    return false;
  }
  // Tests whether the option was given, not whether its text is empty. Without --exclude,
  // moved_to_bottom keeps what it had.
  if (options.excluded && !ParseExcludedTeams(*options.excluded, settings.moved_to_bottom)) {
    error = "--exclude: " + Quoted(*options.excluded) + " is not a list of team numbers such as 5,18";
    return false;
  }
  settings.front_end = FrontEnd::kCommandLine;
  return true;
}

// Copies only what concerns a single run. The files, the number of jobs and the settings changes
// stay in the options for the caller.
RunRequest RequestOf(const CliOptions& options) {
  RunRequest request;
  request.stage = options.stage;
  request.until_round = options.until_round;
  request.until_date = options.until_date;
  request.highlight = options.highlight;
  request.json_document = options.json_to_standard_output;
  return request;
}

// A list that cannot be read returns before the output path is touched. A failed write has a
// different exit code, and its message goes to `errors`, not to the pane.
int ConvertList(const Settings& settings, const RunRequest& request, const std::string& out_path, OutputPane& pane,
                std::ostream& errors) {
  const std::optional<ListCrossTable> list = ReadListToConvert(settings, request, pane);
  if (!list) return kExitReadingFailed;
  DiskOutputFiles files;
  std::string error;
  if (WriteCrossTable(*list, out_path, files, error)) return kExitSuccess;
  errors << "rankora-cli: could not write " << Quoted(out_path) << ": " << error << "\n";
  return kExitUnexpected;
}

bool CheckLeagueFile(const std::string& path, std::string& error) {
  const std::string why = NotAFile(path);
  if (why.empty()) return true;
  error = Quoted(path) + " " + why;
  return false;
}

// Works on a copy, so one prepared Settings can serve many leagues without one league's file or
// name reaching the next.
Settings SettingsForLeague(const Settings& settings, const std::string& path) {
  Settings league = settings;
  league.league_file = path;
  league.league = LeagueNameFromPath(path);
  return league;
}

void MakeTablesFolder(const Settings& settings, std::ostream& errors) {
  std::string error;
  // The window goes on without the folder too; each file it then cannot
  // write is reported in the pane.
  if (!EnsureOutputFolder(settings, error)) errors << "rankora-cli: " << error << "\n";
}

// `made` is tested first: a run that made no tables counts as a reading failure, whatever its list
// of failed files holds.
int ExitCodeOf(const RunReport& report) {
  if (!report.made) return kExitReadingFailed;
  // Each failure is already in the pane; scripts need to see it in the status.
  return report.files.failed.empty() ? kExitSuccess : kExitFilesNotWritten;
}

int MakeTables(const Settings& settings, const RunRequest& request, std::ostream& out, std::ostream& errors) {
  MakeTablesFolder(settings, errors);
  // The JSON document takes standard output; the pane's text then goes
  // with the other messages.
  StreamPane pane(request.json_document ? errors : out);
  const RunReport report = MakeLeagueTables(settings, request, pane);
  // Written after the run, in one piece. An empty document adds nothing, not even a blank line.
  if (!report.json.empty()) out << report.json << '\n';
  return ExitCodeOf(report);
}

// The tables, widths and file writer are local to the call, so nothing in them carries over from
// one league to another. MakeTablesFolder is not called here; MakeTables does that beforehand.
RunReport MakeLeagueTables(const Settings& settings, const RunRequest& request, OutputPane& pane) {
  RunTables tables;
  ColumnWidths widths;
  DiskOutputFiles disk;
  return CreateTables(settings, request, tables, widths, pane, disk);
}

}  // namespace rankora
