#pragma once

// The command line of rankora-cli turned into plain data, and the texts of
// --help and --version.

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings_file.h"

namespace rankora {

/// One change of the settings from the command line, applied in order.
struct SettingChange {
  enum class Kind { kSet, kPointSystem, kBasicRule, kAdjust, kRules, kOrder, kTitle, kZones, kOutputLanguage };
  Kind kind = Kind::kSet;
  std::string key;  ///< the stored key or English name (--set only)
  std::string value;
};

struct CliOptions {
  enum class Action { kRun, kHelp, kVersion, kListRules };
  Action action = Action::kRun;
  std::string ini_path = std::string(kSettingsFileName);
  bool ini_given = false;
  std::vector<SettingChange> changes;  // in the order given
  std::optional<std::string> excluded;
  std::string stage;  // --stage: the stages whose matches count; empty for all
  std::int64_t until_round = 0;  // --until-round; 0 for the whole season
  std::string until_date;        // --until-date, as given; empty for the whole season
  std::string highlight;  // --highlight: the team in colour in the season's charts; empty for none
  std::optional<std::string> cross_table_out;  // --write-cross-table: convert, make no tables
  unsigned jobs = 0;                           // --jobs: leagues run at once; 0 for one per core
  bool json_to_standard_output = false;        // --json -: the tables as JSON on standard output
  std::vector<std::string> files;              // league files and folders of them, in the order given
};

/// How an option of rankora-cli takes its value.
enum class CliValue {
  kNone,      ///< a plain flag, "--help"; "--help=x" is no option of ours
  kRequired,  ///< "--ini PATH" or "--ini=PATH"
  kOptional,  ///< "--name" alone, "--name=VALUE" or "--name -"; no other next word is taken for its value
};

/// One option of rankora-cli: how it is read, what it sets, and how --help
/// and the manual page describe it. A new option is a new row; only the
/// usage lines of --help and the manual page's synopsis, laid out by hand,
/// must name it too (a test holds them to the table).
struct CliOption {
  std::string_view name;  ///< "--ini"
  CliValue takes;
  std::string_view value;  ///< what follows the name in --help, "PATH"; empty for a flag
  /// Stores the value in the options; returns false with a one-line message
  /// when the value is not one the option takes. No value (nullopt) reaches
  /// it only for a flag, or for an optional value not given.
  bool (*apply)(std::optional<std::string_view> value, CliOptions& options, std::string& error);
  std::string_view text;             ///< one paragraph, starting in lower case
  std::string_view short_name = {};  ///< "-h", read as the name but not shown; empty for none
};

/// The options of rankora-cli, in the order --help lists them.
std::span<const CliOption> CliOptionTable();

/// Reads `args` by the options of `table`, applying each in the order given;
/// the words that are no option are files. Stops with true where an option
/// sets an action other than a run (--help), and with false and a one-line
/// message (without the program prefix) at the first word it cannot read.
bool ReadOptions(std::span<const CliOption> table, const std::vector<std::string_view>& args, CliOptions& options,
                 std::string& error);

/// Reads the arguments (without the program name) by CliOptionTable, then
/// checks that they make a whole run: a file given, one point of the season.
/// Only the form is checked here; keys, numbers and paths are checked when
/// they are applied. Returns false with a one-line message (without the
/// program prefix) when the arguments are not ones rankora-cli takes.
/// --help and --version end the reading where they stand.
bool ParseCommandLine(const std::vector<std::string_view>& args, CliOptions& options, std::string& error);

/// Reads the text of --adjust, "TEAM=POINTS" or "TEAM=POINTS:REASON".
/// TEAM ends at the first "=" that a whole number follows (up to a ":" or
/// the end); a name that holds such a "=" itself is given in double quotes,
/// a quote inside doubled. Returns false when the text has no such form.
bool ParseAdjustment(std::string_view text, PointAdjustment& adjustment);

/// The usage, the options and every stored setting with its section, default
/// and meaning.
std::string HelpText();

/// The options of HelpText as the body of the manual page's OPTIONS section,
/// in troff, so that the two cannot tell different stories.
std::string ManPageOptions();

/// Every stored setting, as HelpText lists them, for the manual page's
/// SETTINGS section.
std::string ManPageSettings();

std::string VersionText();

/// The text of --rules list: each preset's name and one-line description.
std::string RulesListText();

/// `text` in double quotes, for messages.
std::string Quoted(std::string_view text);

}  // namespace rankora
