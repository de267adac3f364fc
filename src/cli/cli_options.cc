/*
 * Turns the arguments of rankora-cli into a CliOptions, and writes the texts of --help, --rules
 * list, --version and the manual page. One table serves both sides: a row holds an option's name,
 * whether it takes a value, the function that applies it and its help text. ReadOptions walks the
 * words, FindOption picks the row, and the row's function checks and stores the value or sets an
 * error. Changes to settings go into one list in the order given, as later ones may build on
 * earlier ones. ParseCommandLine then checks the options against each other.
 */
#include "cli/cli_options.h"

#include <algorithm>

#include "core/front_end_rules.h"
#include "core/printable_text.h"
#include "core/rule_presets.h"
#include "core/settings_registry.h"
#include "core/tie_criteria.h"
#include "input/match_dates.h"

namespace rankora {

namespace {

// HelpText copies this and the next text as they stand. Only the option texts go through
// WrappedText, so line breaks here are set by hand.
constexpr std::string_view kUsage =
    "Usage: rankora-cli [--ini PATH] [--rules NAME] [--point-system NAME]\n"
    "                   [--basic-rule RULE] [--order LIST] [--set KEY=VALUE]...\n"
    "                   [--adjust TEAM=POINTS[:REASON]]...\n"
    "                   [--title TEXT] [--zones LIST]\n"
    "                   [--exclude LIST] [--stage TEXT] [--highlight TEAM]\n"
    "                   [--output-language en|pl]\n"
    "                   [--until-round N | --until-date DAY] [--json [-]] [--jobs N]\n"
    "                   [--rank-place N [--qualify K] [--count-top K]] FILE...\n"
    "       rankora-cli [--ini PATH] [--set KEY=VALUE]... --write-cross-table OUT FILE\n"
    "       rankora-cli --rules list\n";

constexpr std::string_view kDescription =
    "\n"
    "Makes the league tables of FILE as one press of \"Create table\" in the\n"
    "window does. FILE is a cross-table (a CSV file, one row per team), a list\n"
    "of matches (a CSV or TXT file, one line per match, whose first row names\n"
    "its columns: home;away;hg;ag, HomeTeam,AwayTeam,FTHG,FTAG and the like)\n"
    "or a season's matches as JSON (a football.json file). The enabled tables\n"
    "go to standard output and, as the settings ask, as TXT and CSV files, the\n"
    "explanation of ties, an HTML page and an Excel workbook into the folder\n"
    "\"Tables\" of the working directory, which is created when missing. The\n"
    "files are named after FILE without \".csv\", \".txt\" or \".json\"; the\n"
    "tables are headed by --title, else by the name a JSON match file gives,\n"
    "else by that file name.\n"
    "\n"
    "Given several files, or a folder (which stands for every .csv, .txt and\n"
    ".json file directly inside it, in order of name), it makes the tables of\n"
    "each league with the same settings, several at once, and prints each\n"
    "league's text in the order given, then a line such as \"12 leagues: 11\n"
    "made, 1 failed (results_u17.csv: cell C4)\". A league that fails stops no\n"
    "other. Two files of one league name are refused before any league runs.\n"
    "On a terminal, a long run shows how many leagues are done on standard\n"
    "error.\n"
    "\n"
    "Options:\n";

// What each option sets. An option that takes a value always gets one here;
// only a flag or an optional value is called without.
using OptionValue = std::optional<std::string_view>;
using Change = SettingChange::Kind;

// The kind is a template argument, so that each instance has the same signature as the
// hand-written functions and fits in the table. The value is only recorded here, not checked: a
// wrong rule or order name is not refused at this point.
template <Change kind>
bool AddChange(OptionValue value, CliOptions& options, std::string&) {
  options.changes.push_back({kind, {}, std::string(*value)});
  return true;
}

// A second --ini replaces the first, unlike the settings changes, which add up.
bool SetIni(OptionValue value, CliOptions& options, std::string&) {
  options.ini_path = *value;
  options.ini_given = true;
  return true;
}

// "list" is a reserved word, not a preset: it changes the action, which also ends the reading of
// arguments. Any other name is recorded as a change, without a check here that it exists.
bool SetRules(OptionValue value, CliOptions& options, std::string& error) {
  if (*value != "list") return AddChange<Change::kRules>(value, options, error);
  options.action = CliOptions::Action::kListRules;
  return true;
}

bool AddSetting(OptionValue value, CliOptions& options, std::string& error) {
  // The first "=" splits, so a value may hold more of them: "a=b=c" sets key "a" to "b=c", and
  // "a=" sets it to the empty text. The key is not looked up here.
  const std::size_t equals = value->find('=');
  if (equals == std::string_view::npos) {
    error = "--set " + Quoted(*value) + " is not KEY=VALUE";
    return false;
  }
  options.changes.push_back(
      {SettingChange::Kind::kSet, std::string(value->substr(0, equals)), std::string(value->substr(equals + 1))});
  return true;
}

// Kept as typed; the list of numbers is not read here, and a later --exclude replaces an earlier
// one.
bool SetExcluded(OptionValue value, CliOptions& options, std::string&) {
  options.excluded = *value;
  return true;
}

bool SetStage(OptionValue value, CliOptions& options, std::string& error) {
  // Stages are chosen by how they begin, and every stage begins with the empty text, so an empty
  // value would choose nothing in particular.
  if (value->empty()) {
    error = "--stage: the stage is empty";
    return false;
  }
  options.stage = *value;
  return true;
}

bool SetUntilRound(OptionValue value, CliOptions& options, std::string& error) {
  std::int64_t round = 0;
  // Zero must stay refused: ParseCommandLine takes until_round 0 to mean that the option was not
  // given. The upper bound keeps the round within 32 bits, so 2147483647 passes and 2147483648
  // does not.
  if (!ParseWholeNumber(*value, round) || round < 1 || round > INT32_MAX) {
    error = "--until-round: " + Quoted(*value) + " is not a round number such as 10";
    return false;
  }
  options.until_round = round;
  return true;
}

bool SetUntilDate(OptionValue value, CliOptions& options, std::string& error) {
  // The parsed day is used only as a check. The text itself is stored, and ParseCommandLine reads
  // a non-empty until_date as "given".
  if (!ParseDate(*value, DateLayout::kIso)) {
    error = "--until-date: " + Quoted(*value) + " is not a day written as 2014-10-26";
    return false;
  }
  options.until_date = *value;
  return true;
}

// The ranking across groups is made of stored settings, each a whole number
// of at least `least`: the number as stored, or nullopt with `error` set.
std::optional<std::string> RankingNumber(std::string_view name, std::int64_t least, std::string_view value,
                                         std::string& error) {
  std::int64_t number = 0;
  if (!ParseWholeNumber(value, number) || number < least) {
    error = std::string(name) + ": " + Quoted(value) + " is not a whole number of at least " + std::to_string(least);
    return std::nullopt;
  }
  // Written back from the number, so the stored setting has one plain form however the argument
  // was typed.
  return std::to_string(number);
}

bool SetRankPlace(OptionValue value, CliOptions& options, std::string& error) {
  // The number is checked before anything is recorded, so a refused place does not leave the
  // ranking switched on in the list of changes.
  const std::optional<std::string> place = RankingNumber("--rank-place", 1, *value, error);
  if (!place) return false;
  // Naming a place to rank asks for the ranking, which is off by default.
  options.changes.push_back({SettingChange::Kind::kSet, "show_place_ranking", "1"});
  options.changes.push_back({SettingChange::Kind::kSet, "ranked_place", *place});
  return true;
}

bool SetQualify(OptionValue value, CliOptions& options, std::string& error) {
  // Zero is allowed here and in --count-top, while a place to rank starts at 1.
  const std::optional<std::string> count = RankingNumber("--qualify", 0, *value, error);
  if (!count) return false;
  options.changes.push_back({SettingChange::Kind::kSet, "qualifying_count", *count});
  return true;
}

bool SetCountTop(OptionValue value, CliOptions& options, std::string& error) {
  const std::optional<std::string> count = RankingNumber("--count-top", 0, *value, error);
  if (!count) return false;
  options.changes.push_back({SettingChange::Kind::kSet, "count_only_top", *count});
  return true;
}

bool SetHighlight(OptionValue value, CliOptions& options, std::string& error) {
  // Blanks are trimmed only for this check; the name is stored as typed.
  if (TrimBlanks(*value).empty()) {
    error = "--highlight: the team is empty";
    return false;
  }
  options.highlight = *value;
  return true;
}

bool SetCrossTableOut(OptionValue value, CliOptions& options, std::string& error) {
  // The file name is stored in an optional, whose presence marks the conversion as asked for, so
  // an empty name has to be refused here.
  if (value->empty()) {
    error = "--write-cross-table: the file name is empty";
    return false;
  }
  options.cross_table_out = *value;
  return true;
}

// "--json" writes Tables/<league>.json as the stored switch would;
// "--json -" writes the document to standard output in place of the tables.
bool SetJson(OptionValue value, CliOptions& options, std::string& error) {
  // No value at all means the flag form. "--json=" is different: it brings an empty value, which
  // is refused below.
  if (!value) {
    options.changes.push_back({SettingChange::Kind::kSet, "write_json_file", "1"});
    return true;
  }
  // Reached through the form with "=", such as "--json=out.json". In "--json out.json" the second
  // word is not taken as the value and counts as a league file.
  if (*value != "-") {
    error =
        "--json: " + Quoted(*value) + " is not - (standard output); give --json alone to write Tables/<league>.json";
    return false;
  }
  options.json_to_standard_output = true;
  return true;
}

// More leagues at once than this only queue for the same cores and hold
// their output in memory meanwhile.
constexpr std::int64_t kMaxJobs = 1024;

bool SetJobs(OptionValue value, CliOptions& options, std::string& error) {
  std::int64_t jobs = 0;
  // The range is checked on the 64-bit number, so the cast to unsigned below cannot wrap.
  if (!ParseWholeNumber(*value, jobs) || jobs < 1 || jobs > kMaxJobs) {
    error = "--jobs: " + Quoted(*value) + " is not a number of leagues to run at once, from 1 to " +
            std::to_string(kMaxJobs);
    return false;
  }
  options.jobs = static_cast<unsigned>(jobs);
  return true;
}

// Leaving kRun makes ReadOptions stop at this word: what follows is not read, and no file is asked
// for. A mistake before --help is still reported.
bool ShowHelp(OptionValue, CliOptions& options, std::string&) {
  options.action = CliOptions::Action::kHelp;
  return true;
}

bool ShowVersion(OptionValue, CliOptions& options, std::string&) {
  options.action = CliOptions::Action::kVersion;
  return true;
}

// Every option of rankora-cli, in the order --help lists them: the parser,
// --help and the manual page all read this table. A text is one paragraph;
// --help wraps it.
constexpr CliOption kOptions[] = {
    {"--ini", CliValue::kRequired, "PATH", SetIni,
     "read the settings from PATH instead of rankora.ini in the working directory; no settings file is ever written"},
    {"--point-system", CliValue::kRequired, "NAME", AddChange<Change::kPointSystem>,
     "choose a point system as the window's radios do: 3-1-0, 2-1-0, albanian, bulgarian, french, greek, iraqi, "
     "irish, polish or soviet (this sets the points for a win and the national flags together)"},
    {"--basic-rule", CliValue::kRequired, "RULE", AddChange<Change::kBasicRule>,
     "choose the basic ranking rule: points, per-game or ratio"},
    {"--rules", CliValue::kRequired, "NAME", SetRules,
     "choose the rules of a competition: its point system, basic rule, tie-breakers in their order and head-to-head "
     "settings (--rules list shows the names and exits)"},
    {"--order", CliValue::kRequired, "LIST", AddChange<Change::kOrder>,
     "the tie-breakers in the order they apply, by name (listed under \"Tie-breakers\" below), separated by "
     "commas; --rules, --order, --point-system, --basic-rule and --set apply in the order given"},
    {"--set", CliValue::kRequired, "KEY=VALUE", AddSetting,
     "change one stored setting (below) for this run, as the window would; KEY is the stored key or its English "
     "name in brackets; may be given again (all changes are applied in the order given)"},
    {"--adjust", CliValue::kRequired, "TEAM=POINTS[:REASON]", AddChange<Change::kAdjust>,
     "add a points adjustment for this run after those of the settings file: POINTS (negative for a deduction) to "
     "the team named TEAM in FILE, with an optional reason for the notes under the tables; may be given again, in "
     "order with the changes above; a name that holds \"=\" before a number goes in double quotes"},
    {"--title", CliValue::kRequired, "TEXT", AddChange<Change::kTitle>,
     "the league's title in the headings, the HTML page and the workbook, such as \"Serie A 2017/18\"; the files "
     "are still named after FILE; without it, the name a JSON match file gives, else FILE's name"},
    {"--zones", CliValue::kRequired, "LIST", AddChange<Change::kZones>,
     "the zones of the final places, FROM-TO:LABEL (or PLACE:LABEL) separated by commas, such as \"1-4:Champions "
     "League,5:Europa League,18-20:Relegation\"; they show as lines and a legend in the standard and full tables, "
     "as tints on the HTML page and as a column in the workbook; an empty LIST sets none"},
    {"--exclude", CliValue::kRequired, "LIST", SetExcluded,
     "move teams to the bottom: their 1-based data row numbers in FILE separated by commas, such as 5,18 (for a list "
     "of matches, the numbers printed with its teams)"},
    {"--stage", CliValue::kRequired, "TEXT", SetStage,
     "of a list of matches, count only the matches of the stages that begin with TEXT (a match without a stage is "
     "of its group), such as --stage League for a cup's league phase; without it every match counts"},
    {"--until-round", CliValue::kRequired, "N", SetUntilRound,
     "of a list of matches with rounds or dates, count only the matches up to round N (the first whole number of a "
     "round's label; without rounds, by the order of each team's games)"},
    {"--until-date", CliValue::kRequired, "DAY", SetUntilDate,
     "of a list of matches with dates, count only the matches up to DAY (YYYY-MM-DD)"},
    {"--rank-place", CliValue::kRequired, "N", SetRankPlace,
     "of a list of matches with groups, also rank the teams in place N of every group together, by the criteria of "
     "kolejnosc_kryteriow_miedzy_grupami (across_groups_order)"},
    {"--qualify", CliValue::kRequired, "K", SetQualify, "mark the first K teams of that ranking as qualifying"},
    {"--count-top", CliValue::kRequired, "K", SetCountTop,
     "in that ranking, count only the games against the teams placed 1 to K of each group (for groups of unequal "
     "size)"},
    {"--highlight", CliValue::kRequired, "TEAM", SetHighlight,
     "draw the team named TEAM in FILE in colour and bold in the season's charts, every other team grey; a TEAM "
     "that names no team is a reading failure (status 1)"},
    {"--output-language", CliValue::kRequired, "en|pl", AddChange<Change::kOutputLanguage>,
     "the language of the tables on standard output, the explanation, the HTML page and the workbook; the TXT and "
     "CSV files stay English, as other programs read them"},
    {"--write-cross-table", CliValue::kRequired, "OUT", SetCrossTableOut,
     "write the cross-table of the list of matches FILE to OUT instead of making tables: \";\" between cells, "
     "UTF-8, the teams in alphabetical order, \"x-y\" with the host's goals first, as a cross-table file is read"},
    {"--json", CliValue::kOptional, "[-]", SetJson,
     "write the tables as JSON for programs to Tables/LEAGUE.json for this run; with -, write them to standard "
     "output instead of the tables, one document a line for many leagues, and the pane's text to standard error"},
    {"--jobs", CliValue::kRequired, "N", SetJobs, "make the tables of up to N leagues at once (default: one per core)"},
    {"--help", CliValue::kNone, "", ShowHelp, "show this help and exit", "-h"},
    {"--version", CliValue::kNone, "", ShowVersion, "show the version and exit"},
};

// Each row reads one way: a flag names no value and an option with a value
// names it for --help, and no two rows answer to the same word.
constexpr bool WellFormed(std::span<const CliOption> table) {
  // Evaluated by the compiler through the static_assert below, so a row that breaks a rule stops
  // the build instead of failing when the option is used.
  for (std::size_t i = 0; i < table.size(); ++i) {
    const CliOption& option = table[i];
    // FindOption cuts a word at its first "=", so a name that held one could never be matched.
    if (!option.name.starts_with("--") || option.name.find('=') != std::string_view::npos) return false;
    if ((option.takes == CliValue::kNone) != option.value.empty()) return false;
    // A short name is one dash and one character. "--" is ruled out because ReadOptions takes it
    // as the end of the options.
    if (!option.short_name.empty() &&
        (option.short_name.size() != 2 || option.short_name[0] != '-' || option.short_name[1] == '-')) {
      return false;
    }
    // Comparing each row with the rows before it covers every pair once. FindOption returns the
    // first match, so a second row with the same name would be unreachable.
    for (std::size_t j = 0; j < i; ++j) {
      if (table[j].name == option.name) return false;
      if (!option.short_name.empty() && table[j].short_name == option.short_name) return false;
    }
  }
  return true;
}
static_assert(WellFormed(kOptions), "an option of rankora-cli cannot be read as its row says");

// The last paragraph introduces the settings, so HelpText must put the list of settings directly
// after this text.
constexpr std::string_view kExitStatus =
    "\n"
    "Exit status: 0 the tables were made (or the cross-table written), 1 FILE\n"
    "could not be read or, to be converted, is no list of matches (the report\n"
    "is on standard output), 2 bad arguments, 3 any other failure, 4 the tables\n"
    "were made but some file could not be written (each is named on standard\n"
    "output; every other file was written, and a file that could not be\n"
    "written keeps its earlier content). Of several leagues, the status is\n"
    "that of the league left most undone, from best to worst: 0, 4, 1, 3;\n"
    "and 2, with nothing run, when the arguments are bad.\n"
    "\n"
    "Settings, by section, with their English names and defaults (flags are\n"
    "on only when 1).\n";

// Where an option's text starts in --help, and how wide its lines run.
constexpr std::size_t kHelpTextColumn = 19;
// WrappedText starts a new line only when the next word would take a line past this width, so a
// line may hold exactly 76 characters.
constexpr std::size_t kHelpWidth = 76;

// `text` broken between words into lines that start at `column` and end
// before `width`; the first line goes on after `start`, which it pads.
std::string WrappedText(std::string start, std::string_view text, std::size_t column, std::size_t width) {
  std::string out;
  std::string line = std::move(start);
  // At least one blank must fit between the option and its text. With column 19, "  --ini PATH"
  // (12 characters) is padded and the text goes on beside it, while "  --point-system NAME" (21)
  // gets a line of its own.
  if (line.size() + 1 > column) {
    out += line + "\n";
    line.clear();
  }
  bool first_word = true;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    // The first word of a line is never measured, so a word longer than the line still goes out
    // whole instead of looping or being cut.
    if (!first_word && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
      first_word = true;
    }
    if (first_word) {
      // Pads the option's name on the first line and indents an empty line on the others, so both
      // cases share one step.
      line.resize(column, ' ');
      line += word;
      first_word = false;
    } else {
      line += ' ';
      line += word;
    }
  }
  return out + line + "\n";
}

// troff text: a hyphen is a minus sign only where it is written "\-", and a
// line may not start with a control character.
std::string ManText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    if (c == '-') {
      out += "\\-";
    } else if (c == '\\') {
      // A bare backslash would start a troff escape; "\e" prints one.
      out += "\\e";
    } else {
      out += c;
    }
  }
  // troff reads a line that starts with a dot or an apostrophe as a request. "\&" has no width, so
  // it hides that character from the check without showing on the page.
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

// A sentence of the manual page from a --help text: capital first, full stop
// last.
std::string ManSentence(std::string_view text) {
  std::string sentence(text);
  // Capital and full stop are set before escaping, while the first character is still the letter
  // itself. Only ASCII letters are changed; a text that starts with a digit or a sign keeps it.
  if (!sentence.empty() && sentence.front() >= 'a' && sentence.front() <= 'z') sentence.front() -= 'a' - 'A';
  if (!sentence.empty() && sentence.back() != '.') sentence += '.';
  return ManText(sentence);
}

// The end of a quoted team name at the start of `text`, just past its closing
// quote, with the name in `team`; npos when the quotes do not close.
std::size_t QuotedTeam(std::string_view text, std::string& team) {
  // Starts at 1, past the opening quote. A doubled quote stands for one in the name: in "A
  // ""B"""=2, with its outer quotes, the pairs at 3 and 6 each add a quote, the one at 8 closes,
  // and 9 is returned, the place of the "=". The team is A "B".
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] != '"') {
      team += text[i];
    } else if (i + 1 < text.size() && text[i + 1] == '"') {
      team += '"';
      ++i;
    } else {
      return i + 1;
    }
  }
  return std::string_view::npos;
}

// Reads "POINTS" or "POINTS:REASON".
bool TakePointsAndReason(std::string_view text, PointAdjustment& adjustment) {
  const std::size_t colon = text.find(':');
  // Without a colon, substr takes the whole text. Only the first colon splits, so "-3:late: two
  // games" gives -3 and the reason "late: two games".
  if (!ParseWholeNumber(text.substr(0, colon), adjustment.points)) return false;
  adjustment.reason = colon == std::string_view::npos ? std::string() : std::string(TrimBlanks(text.substr(colon + 1)));
  return true;
}

bool TakeFile(std::string_view arg, CliOptions& options, std::string& error) {
  // An empty argument has no leading dash, so ReadOptions hands it over as a file; it is refused
  // here by name.
  if (arg.empty()) {
    error = "the file name is empty";
    return false;
  }
  options.files.emplace_back(arg);
  return true;
}

// The option of `table` that `word` names: "--name", "--name=VALUE" (then
// `value` is what follows the "=") or the short name alone; nullptr for none.
const CliOption* FindOption(std::span<const CliOption> table, std::string_view word, OptionValue& value) {
  // Only the first "=" separates name and value, so "--set=a=b" gives --set the value "a=b".
  const std::size_t equals = word.find('=');
  const std::string_view name = word.substr(0, equals);
  for (const CliOption& option : table) {
    // Compared with the whole word: a short name takes no attached value, and "-h=1" is not an
    // option.
    if (!option.short_name.empty() && word == option.short_name) return &option;
    if (name != option.name) continue;
    if (equals == std::string_view::npos) return &option;
    // A flag given a value, such as "--help=x", is reported as an unknown option; the value is not
    // silently dropped.
    if (option.takes == CliValue::kNone) return nullptr;
    value = word.substr(equals + 1);
    return &option;
  }
  return nullptr;
}

}  // namespace

std::span<const CliOption> CliOptionTable() { return kOptions; }

// Reads the words from left to right into options, which must come in with the action kRun, or
// nothing is read. On false, error is set and what earlier words stored stays in options, so the
// caller must not go on with it.
bool ReadOptions(std::span<const CliOption> table, const std::vector<std::string_view>& args, CliOptions& options,
                 std::string& error) {
  bool only_files = false;
  for (std::size_t i = 0; i < args.size() && options.action == CliOptions::Action::kRun; ++i) {
    const std::string_view word = args[i];
    // A lone "-" counts as a file name here, unless it directly follows an option that took it as
    // its value.
    if (only_files || word == "-" || !word.starts_with('-')) {
      if (!TakeFile(word, options, error)) return false;
      continue;
    }
    if (word == "--") {
      // From here on, words that start with a dash are files too, so a league file may be called
      // "--cup.csv".
      only_files = true;
      continue;
    }
    OptionValue value;
    const CliOption* option = FindOption(table, word, value);
    if (option == nullptr) {
      error = "unknown option " + Quoted(word) + " (see rankora-cli --help)";
      return false;
    }
    // A lone dash after an optional value stands for standard output; no
    // league file has that name.
    if (option->takes == CliValue::kOptional && !value && i + 1 < args.size() && args[i + 1] == "-") {
      value = args[++i];
    }
    if (option->takes == CliValue::kRequired && !value) {
      if (i + 1 >= args.size()) {
        error = std::string(option->name) + " needs a value (see rankora-cli --help)";
        return false;
      }
      // The next word is taken whatever it looks like, even with a leading dash, and is skipped as
      // a word of its own. "--rank-place -1" therefore reaches SetRankPlace, which refuses the
      // number.
      value = args[++i];
    }
    if (!option->apply(value, options, error)) return false;
  }
  return true;
}

bool ParseCommandLine(const std::vector<std::string_view>& args, CliOptions& options, std::string& error) {
  error.clear();
  if (!ReadOptions(kOptions, args, options, error)) return false;
  // Help, version and the list of rules need no file, so the checks below hold only for a run.
  if (options.action != CliOptions::Action::kRun) return true;
  if (options.until_round != 0 && !options.until_date.empty()) {
    error = "--until-round and --until-date choose one point of the season; give one of them";
    return false;
  }
  // Tested after reading, because files and options may come in any order.
  if (options.files.empty()) {
    error = "no cross-table file given (see rankora-cli --help)";
    return false;
  }
  // There is a single output name, so several files would have to share it.
  if (options.cross_table_out && options.files.size() > 1) {
    error = "--write-cross-table converts one file, not " + std::to_string(options.files.size());
    return false;
  }
  return true;
}

// Splits the text of an adjustment into team, points and reason. On false, adjustment may be
// partly filled and should not be used.
bool ParseAdjustment(std::string_view text, PointAdjustment& adjustment) {
  adjustment = PointAdjustment{};
  if (!text.empty() && text.front() == '"') {
    const std::size_t end = QuotedTeam(text, adjustment.team);
    // The "=" must follow the closing quote directly. A quoted name is kept as written, blanks
    // included.
    if (end == std::string_view::npos || end >= text.size() || text[end] != '=') return false;
    return !adjustment.team.empty() && TakePointsAndReason(text.substr(end + 1), adjustment);
  }
  // Tries each "=" from the left and takes the first one with a name before it and points after
  // it. In "A=B=3:late" the first leaves "B=3", no number; the second gives the team "A=B", 3
  // points and the reason "late".
  for (std::size_t equals = text.find('='); equals != std::string_view::npos; equals = text.find('=', equals + 1)) {
    const std::string_view team = TrimBlanks(text.substr(0, equals));
    if (!team.empty() && TakePointsAndReason(text.substr(equals + 1), adjustment)) {
      adjustment.team = team;
      return true;
    }
  }
  return false;
}

std::string HelpText() {
  std::string text(kUsage);
  text += kDescription;
  for (const CliOption& option : kOptions) {
    std::string start = "  " + std::string(option.name);
    if (!option.value.empty()) start += " " + std::string(option.value);
    text += WrappedText(std::move(start), option.text, kHelpTextColumn, kHelpWidth);
  }
  text += CriteriaHelpText();
  text += kExitStatus;
  std::string_view section;
  for (const SettingKey& key : kSettingKeys) {
    // A heading is written whenever the section changes, so the keys of one section must stand
    // together in kSettingKeys, or its heading would appear twice.
    if (key.section != section) {
      section = key.section;
      text += "\n  [" + std::string(section) + "]\n";
    }
    text += "    " + std::string(key.key) + " (" + std::string(key.code_name) + ") = " + std::string(key.default_text) +
            "\n";
    text += "        " + std::string(key.meaning) + "\n";
  }
  return text;
}

// Arguments may hold any bytes; the message stays one line of UTF-8.
std::string Quoted(std::string_view text) {
  std::string quoted(1, '"');
  quoted += PrintableText(text);
  quoted += '"';
  return quoted;
}

std::string RulesListText() {
  std::size_t width = 0;
  // The longest name is found first. The padding below then cannot go below two blanks, nor its
  // unsigned subtraction wrap: with a longest name of 10, a name of 3 gets 9 blanks.
  for (const RulePreset& preset : kRulePresets) width = std::max(width, preset.name.size());
  std::string text;
  for (const RulePreset& preset : kRulePresets) {
    text += std::string(preset.name) + std::string(width + 2 - preset.name.size(), ' ') +
            std::string(preset.description) + "\n";
  }
  return text;
}

std::string ManPageOptions() {
  std::string page;
  for (const CliOption& option : kOptions) {
    page += ".TP\n";
    // The man macros join their arguments without a space, so the value is quoted with a leading
    // blank to stand apart from the bold name.
    page += option.value.empty() ? ".B " + ManText(option.name) + "\n"
                                 : ".BI " + ManText(option.name) + " \" " + ManText(option.value) + "\"\n";
    page += ManSentence(option.text) + "\n";
  }
  return page;
}

std::string ManPageSettings() {
  std::string page;
  std::string_view section;
  for (const SettingKey& key : kSettingKeys) {
    if (key.section != section) {
      section = key.section;
      page += ".SS [" + ManText(section) + "]\n";
    }
    page += ".TP\n.B " + ManText(key.key) + "\n";
    // .BR sets the name in bold and joins the semicolon to it in roman.
    page += ManSentence(key.meaning) + "\nEnglish name:\n.BR " + ManText(key.code_name) + " ;\n";
    // The default is quoted because it may hold blanks, which would otherwise split it into
    // several macro arguments. An empty one is put into words, as it would print as nothing.
    page += key.default_text.empty() ? std::string("empty by default.\n")
                                     : "default:\n.BR \"" + ManText(key.default_text) + "\" .\n";
  }
  return page;
}

std::string VersionText() { return std::string("rankora-cli ") + RANKORA_VERSION + "\n"; }

}  // namespace rankora
