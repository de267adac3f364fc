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

constexpr std::string_view kUsage =
    "Usage: rankora-cli [--ini PATH] [--rules NAME] [--point-system NAME]\n"
    "                   [--basic-rule RULE] [--order LIST] [--set KEY=VALUE]...\n"
    "                   [--adjust TEAM=POINTS[:REASON]]...\n"
    "                   [--title TEXT] [--zones LIST]\n"
    "                   [--exclude LIST] [--stage TEXT] [--highlight TEAM]\n"
    "                   [--output-language en|pl]\n"
    "                   [--until-round N | --until-date DAY] [--jobs N]\n"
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

// The options as --help and the manual page describe them. A text is one
// paragraph; --help wraps it.
constexpr CliOptionText kOptions[] = {
    {"--ini", "PATH",
     "read the settings from PATH instead of rankora.ini in the working directory; no settings file is ever written"},
    {"--point-system", "NAME",
     "choose a point system as the window's radios do: 3-1-0, 2-1-0, albanian, bulgarian, french, greek, iraqi, "
     "irish, polish or soviet (this sets the points for a win and the national flags together)"},
    {"--basic-rule", "RULE", "choose the basic ranking rule: points, per-game or ratio"},
    {"--rules", "NAME",
     "choose the rules of a competition: its point system, basic rule, tie-breakers in their order and head-to-head "
     "settings (--rules list shows the names and exits)"},
    {"--order", "LIST",
     "the tie-breakers in the order they apply, by name (listed under \"Tie-breakers\" below), separated by "
     "commas; --rules, --order, --point-system, --basic-rule and --set apply in the order given"},
    {"--set", "KEY=VALUE",
     "change one stored setting (below) for this run, as the window would; KEY is the stored key or its English "
     "name in brackets; may be given again (all changes are applied in the order given)"},
    {"--adjust", "TEAM=POINTS[:REASON]",
     "add a points adjustment for this run after those of the settings file: POINTS (negative for a deduction) to "
     "the team named TEAM in FILE, with an optional reason for the notes under the tables; may be given again, in "
     "order with the changes above; a name that holds \"=\" before a number goes in double quotes"},
    {"--title", "TEXT",
     "the league's title in the headings, the HTML page and the workbook, such as \"Serie A 2017/18\"; the files "
     "are still named after FILE; without it, the name a JSON match file gives, else FILE's name"},
    {"--zones", "LIST",
     "the zones of the final places, FROM-TO:LABEL (or PLACE:LABEL) separated by commas, such as \"1-4:Champions "
     "League,5:Europa League,18-20:Relegation\"; they show as lines and a legend in the standard and full tables, "
     "as tints on the HTML page and as a column in the workbook; an empty LIST sets none"},
    {"--exclude", "LIST",
     "move teams to the bottom: their 1-based data row numbers in FILE separated by commas, such as 5,18 (for a list "
     "of matches, the numbers printed with its teams)"},
    {"--stage", "TEXT",
     "of a list of matches, count only the matches of the stages that begin with TEXT (a match without a stage is "
     "of its group), such as --stage League for a cup's league phase; without it every match counts"},
    {"--until-round", "N",
     "of a list of matches with rounds or dates, count only the matches up to round N (the first whole number of a "
     "round's label; without rounds, by the order of each team's games)"},
    {"--until-date", "DAY", "of a list of matches with dates, count only the matches up to DAY (YYYY-MM-DD)"},
    {"--rank-place", "N",
     "of a list of matches with groups, also rank the teams in place N of every group together, by the criteria of "
     "kolejnosc_kryteriow_miedzy_grupami (across_groups_order)"},
    {"--qualify", "K", "mark the first K teams of that ranking as qualifying"},
    {"--count-top", "K",
     "in that ranking, count only the games against the teams placed 1 to K of each group (for groups of unequal "
     "size)"},
    {"--highlight", "TEAM",
     "draw the team named TEAM in FILE in colour and bold in the season's charts, every other team grey; a TEAM "
     "that names no team is a reading failure (status 1)"},
    {"--output-language", "en|pl",
     "the language of the tables on standard output, the explanation, the HTML page and the workbook; the TXT and "
     "CSV files stay English, as other programs read them"},
    {"--write-cross-table", "OUT",
     "write the cross-table of the list of matches FILE to OUT instead of making tables: \";\" between cells, "
     "UTF-8, the teams in alphabetical order, \"x-y\" with the host's goals first, as a cross-table file is read"},
    {"--jobs", "N", "make the tables of up to N leagues at once (default: one per core)"},
    {"--help", "", "show this help and exit"},
    {"--version", "", "show the version and exit"},
};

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
constexpr std::size_t kHelpWidth = 76;

// `text` broken between words into lines that start at `column` and end
// before `width`; the first line goes on after `start`, which it pads.
std::string WrappedText(std::string start, std::string_view text, std::size_t column, std::size_t width) {
  std::string out;
  std::string line = std::move(start);
  if (line.size() + 1 > column) {
    out += line + "\n";
    line.clear();
  }
  bool first_word = true;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    const std::string_view word = text.substr(0, blank);
    text.remove_prefix(blank == std::string_view::npos ? text.size() : blank + 1);
    if (!first_word && line.size() + 1 + word.size() > width) {
      out += line + "\n";
      line.clear();
      first_word = true;
    }
    if (first_word) {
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
      out += "\\e";
    } else {
      out += c;
    }
  }
  if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
  return out;
}

// A sentence of the manual page from a --help text: capital first, full stop
// last.
std::string ManSentence(std::string_view text) {
  std::string sentence(text);
  if (!sentence.empty() && sentence.front() >= 'a' && sentence.front() <= 'z') sentence.front() -= 'a' - 'A';
  if (!sentence.empty() && sentence.back() != '.') sentence += '.';
  return ManText(sentence);
}
// The options that stand for stored settings of the ranking across groups,
// each a whole number of at least `least`.
struct NumberOption {
  std::string_view name;
  std::string_view setting;  // the English name
  std::int64_t least;
};
constexpr NumberOption kRankingOptions[] = {
    {"--rank-place", "ranked_place", 1},
    {"--qualify", "qualifying_count", 0},
    {"--count-top", "count_only_top", 0},
};

// "--name VALUE" or "--name=VALUE". Returns false when `arg` is not `name`;
// an error is set when it is but its value is missing.
bool TakeValue(std::string_view name, const std::vector<std::string_view>& args, std::size_t& i, std::string& value,
               std::string& error) {
  const std::string_view arg = args[i];
  if (arg.substr(0, name.size()) != name) return false;
  if (arg.size() == name.size()) {
    if (i + 1 >= args.size()) {
      error = std::string(name) + " needs a value (see rankora-cli --help)";
      return true;
    }
    value = args[++i];
    return true;
  }
  if (arg[name.size()] != '=') return false;
  value = arg.substr(name.size() + 1);
  return true;
}

const NumberOption* TakeRankingOption(const std::vector<std::string_view>& args, std::size_t& i, std::string& value,
                                      std::string& error) {
  for (const NumberOption& option : kRankingOptions) {
    if (TakeValue(option.name, args, i, value, error)) return &option;
  }
  return nullptr;
}

bool TakeSetting(const std::string& text, CliOptions& options, std::string& error) {
  const std::size_t equals = text.find('=');
  if (equals == std::string::npos) {
    error = "--set " + Quoted(text) + " is not KEY=VALUE";
    return false;
  }
  options.changes.push_back({SettingChange::Kind::kSet, text.substr(0, equals), text.substr(equals + 1)});
  return true;
}

// The end of a quoted team name at the start of `text`, just past its closing
// quote, with the name in `team`; npos when the quotes do not close.
std::size_t QuotedTeam(std::string_view text, std::string& team) {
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
  if (!ParseWholeNumber(text.substr(0, colon), adjustment.points)) return false;
  adjustment.reason = colon == std::string_view::npos ? std::string() : std::string(TrimBlanks(text.substr(colon + 1)));
  return true;
}

bool TakeFile(std::string_view arg, CliOptions& options, std::string& error) {
  if (arg.empty()) {
    error = "the file name is empty";
    return false;
  }
  options.files.emplace_back(arg);
  return true;
}

// More leagues at once than this only queue for the same cores and hold
// their output in memory meanwhile.
constexpr std::int64_t kMaxJobs = 1024;

bool TakeJobs(std::string_view value, CliOptions& options, std::string& error) {
  std::int64_t jobs = 0;
  if (!ParseWholeNumber(value, jobs) || jobs < 1 || jobs > kMaxJobs) {
    error = "--jobs: " + Quoted(value) + " is not a number of leagues to run at once, from 1 to " +
            std::to_string(kMaxJobs);
    return false;
  }
  options.jobs = static_cast<unsigned>(jobs);
  return true;
}

}  // namespace

bool ParseCommandLine(const std::vector<std::string_view>& args, CliOptions& options, std::string& error) {
  error.clear();
  bool only_files = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string_view arg = args[i];
    std::string value;
    if (only_files || arg == "-" || arg.substr(0, 1) != "-") {
      if (!TakeFile(arg, options, error)) return false;
    } else if (arg == "--") {
      only_files = true;
    } else if (arg == "--help" || arg == "-h") {
      options.action = CliOptions::Action::kHelp;
      return true;
    } else if (arg == "--version") {
      options.action = CliOptions::Action::kVersion;
      return true;
    } else if (TakeValue("--ini", args, i, value, error)) {
      if (!error.empty()) return false;
      options.ini_path = value;
      options.ini_given = true;
    } else if (TakeValue("--point-system", args, i, value, error)) {
      if (!error.empty()) return false;
      options.changes.push_back({SettingChange::Kind::kPointSystem, {}, value});
    } else if (TakeValue("--basic-rule", args, i, value, error)) {
      if (!error.empty()) return false;
      options.changes.push_back({SettingChange::Kind::kBasicRule, {}, value});
    } else if (TakeValue("--rules", args, i, value, error)) {
      if (!error.empty()) return false;
      if (value == "list") {
        options.action = CliOptions::Action::kListRules;
        return true;
      }
      options.changes.push_back({SettingChange::Kind::kRules, {}, value});
    } else if (TakeValue("--order", args, i, value, error)) {
      if (!error.empty()) return false;
      options.changes.push_back({SettingChange::Kind::kOrder, {}, value});
    } else if (TakeValue("--title", args, i, value, error)) {
      if (!error.empty()) return false;
      options.changes.push_back({SettingChange::Kind::kTitle, {}, value});
    } else if (TakeValue("--zones", args, i, value, error)) {
      if (!error.empty()) return false;
      options.changes.push_back({SettingChange::Kind::kZones, {}, value});
    } else if (TakeValue("--set", args, i, value, error)) {
      if (!error.empty() || !TakeSetting(value, options, error)) return false;
    } else if (TakeValue("--adjust", args, i, value, error)) {
      if (!error.empty()) return false;
      options.changes.push_back({SettingChange::Kind::kAdjust, {}, value});
    } else if (TakeValue("--exclude", args, i, value, error)) {
      if (!error.empty()) return false;
      options.excluded = value;
    } else if (TakeValue("--stage", args, i, value, error)) {
      if (!error.empty()) return false;
      if (value.empty()) {
        error = "--stage: the stage is empty";
        return false;
      }
      options.stage = value;
    } else if (TakeValue("--until-round", args, i, value, error)) {
      if (!error.empty()) return false;
      std::int64_t round = 0;
      if (!ParseWholeNumber(value, round) || round < 1 || round > INT32_MAX) {
        error = "--until-round: " + Quoted(value) + " is not a round number such as 10";
        return false;
      }
      options.until_round = round;
    } else if (TakeValue("--until-date", args, i, value, error)) {
      if (!error.empty()) return false;
      if (!ParseDate(value, DateLayout::kIso)) {
        error = "--until-date: " + Quoted(value) + " is not a day written as 2014-10-26";
        return false;
      }
      options.until_date = value;
    } else if (const NumberOption* option = TakeRankingOption(args, i, value, error)) {
      if (!error.empty()) return false;
      std::int64_t number = 0;
      if (!ParseWholeNumber(value, number) || number < option->least) {
        error = std::string(option->name) + ": " + Quoted(value) + " is not a whole number of at least " +
                std::to_string(option->least);
        return false;
      }
      if (option->setting == "ranked_place")
        options.changes.push_back({SettingChange::Kind::kSet, "show_place_ranking", "1"});
      options.changes.push_back({SettingChange::Kind::kSet, std::string(option->setting), std::to_string(number)});
    } else if (TakeValue("--highlight", args, i, value, error)) {
      if (!error.empty()) return false;
      if (TrimBlanks(value).empty()) {
        error = "--highlight: the team is empty";
        return false;
      }
      options.highlight = value;
    } else if (TakeValue("--output-language", args, i, value, error)) {
      if (!error.empty()) return false;
      options.changes.push_back({SettingChange::Kind::kOutputLanguage, {}, value});
    } else if (TakeValue("--write-cross-table", args, i, value, error)) {
      if (!error.empty()) return false;
      if (value.empty()) {
        error = "--write-cross-table: the file name is empty";
        return false;
      }
      options.cross_table_out = value;
    } else if (TakeValue("--jobs", args, i, value, error)) {
      if (!error.empty() || !TakeJobs(value, options, error)) return false;
    } else {
      error = "unknown option " + Quoted(arg) + " (see rankora-cli --help)";
      return false;
    }
  }
  if (options.until_round != 0 && !options.until_date.empty()) {
    error = "--until-round and --until-date choose one point of the season; give one of them";
    return false;
  }
  if (options.files.empty()) {
    error = "no cross-table file given (see rankora-cli --help)";
    return false;
  }
  if (options.cross_table_out && options.files.size() > 1) {
    error = "--write-cross-table converts one file, not " + std::to_string(options.files.size());
    return false;
  }
  return true;
}

bool ParseAdjustment(std::string_view text, PointAdjustment& adjustment) {
  adjustment = PointAdjustment{};
  if (!text.empty() && text.front() == '"') {
    const std::size_t end = QuotedTeam(text, adjustment.team);
    if (end == std::string_view::npos || end >= text.size() || text[end] != '=') return false;
    return !adjustment.team.empty() && TakePointsAndReason(text.substr(end + 1), adjustment);
  }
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
  for (const CliOptionText& option : kOptions) {
    std::string start = "  " + std::string(option.name);
    if (!option.value.empty()) start += " " + std::string(option.value);
    text += WrappedText(std::move(start), option.text, kHelpTextColumn, kHelpWidth);
  }
  text += CriteriaHelpText();
  text += kExitStatus;
  std::string_view section;
  for (const SettingKey& key : kSettingKeys) {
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
  for (const CliOptionText& option : kOptions) {
    page += ".TP\n";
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
    page += ManSentence(key.meaning) + "\nEnglish name:\n.BR " + ManText(key.code_name) + " ;\n";
    page += key.default_text.empty() ? std::string("empty by default.\n")
                                     : "default:\n.BR \"" + ManText(key.default_text) + "\" .\n";
  }
  return page;
}

std::string VersionText() { return std::string("rankora-cli ") + RANKORA_VERSION + "\n"; }

}  // namespace rankora
