/*
 * Checks how the words of a command line become a CliOptions, and that the hand-written usage
 * texts keep up with the option table. The parsing tests flatten the outcome into one line of
 * text, either the options as read or "error: " and the message, and compare it with a literal in
 * the case table. One of them goes through ParseCommandLine with the real options, the other hands
 * ReadOptions a small table of its own to reach every kind of value. The last test compares sets
 * of option names instead, taken from the table, the help text and the manual page.
 */
#include "cli/cli_options.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "support/test_support.h"

namespace rankora {
namespace {

// The switch has no default label, so a compiler that warns about unhandled enumerators can point
// here when an action is added. These words open the expected text of each successful case.
const char* ActionName(CliOptions::Action action) {
  switch (action) {
    case CliOptions::Action::kRun:
      return "run";
    case CliOptions::Action::kHelp:
      return "help";
    case CliOptions::Action::kVersion:
      return "version";
    case CliOptions::Action::kListRules:
      return "rules list";
  }
  return "?";
}

const char* ChangeName(SettingChange::Kind kind) {
  switch (kind) {
    case SettingChange::Kind::kSet:
      return "set";
    case SettingChange::Kind::kPointSystem:
      return "point-system";
    case SettingChange::Kind::kBasicRule:
      return "basic-rule";
    case SettingChange::Kind::kAdjust:
      return "adjust";
    case SettingChange::Kind::kRules:
      return "rules";
    case SettingChange::Kind::kOrder:
      return "order";
    case SettingChange::Kind::kTitle:
      return "title";
    case SettingChange::Kind::kZones:
      return "zones";
    case SettingChange::Kind::kOutputLanguage:
      return "output-language";
  }
  return "?";
}

// What a command line came to, in one line that a case can spell out.
std::string Described(const CliOptions& options) {
  // The action is written unconditionally, the other parts when they were given, so {"--help",
  // "--bogus"} comes to just "help".
  std::string text = ActionName(options.action);
  if (options.ini_given) text += "; ini " + options.ini_path;
  for (const SettingChange& change : options.changes) {
    text += std::string("; ") + ChangeName(change.kind) + " ";
    // Options with a kind of their own leave the key empty: "--rules r" reads "rules r", while
    // "--set k=v" reads "set k=v". An empty value leaves a trailing blank, so "--title=" reads
    // "title ".
    if (!change.key.empty()) text += change.key + "=";
    text += change.value;
  }
  // Tested for presence, not for content: "--exclude=" must show as "exclude " and so differ from
  // no --exclude at all.
  if (options.excluded) text += "; exclude " + *options.excluded;
  if (!options.stage.empty()) text += "; stage " + options.stage;
  // Zero stands for "not given" here and for jobs below. Nothing is hidden by that, since the
  // cases expect "--until-round 0" and "--jobs 0" to be refused.
  if (options.until_round != 0) text += "; until round " + std::to_string(options.until_round);
  if (!options.until_date.empty()) text += "; until " + options.until_date;
  if (!options.highlight.empty()) text += "; highlight " + options.highlight;
  if (options.cross_table_out) text += "; write " + *options.cross_table_out;
  if (options.jobs != 0) text += "; jobs " + std::to_string(options.jobs);
  // Files come last wherever they stood among the options, so this text shows their order among
  // themselves but not relative to the changes.
  for (const std::string& file : options.files) text += "; file " + file;
  return text;
}

// How the words of a command line are read, apart from what each option's
// value must be (the golden cases hold those messages).
TEST(ParseCommandLine, ReadsTheWordsInOrder) {
  // One option may make several changes: "--rank-place=2" is expected to give show_place_ranking=1
  // and then ranked_place=2, in that order.
  struct Case {
    const char* name;
    std::vector<std::string_view> args;
    const char* read;  // Described(), or "error: " and the message
  } cases[] = {
      {"changes keep their order across options",
       {"--rules", "r", "--set", "k=v", "--order=o", "--point-system", "p", "--basic-rule=b", "f"},
       "run; rules r; set k=v; order o; point-system p; basic-rule b; file f"},
      {"a value holds everything after the first =",
       {"--set=a=b=c", "--adjust", "X=-1:late", "--title=", "f"},
       "run; set a=b=c; adjust X=-1:late; title ; file f"},
      {"a value may start with a dash", {"--title", "-x", "--zones", "--", "f"}, "run; title -x; zones --; file f"},
      {"after -- every word is a file", {"--", "--set", "-", "g"}, "run; file --set; file -; file g"},
      {"a lone dash is a file", {"-", "f"}, "run; file -; file f"},
      {"the place to rank turns the ranking on",
       {"--rank-place=2", "--qualify", "0", "--count-top", "3", "f"},
       "run; set show_place_ranking=1; set ranked_place=2; set qualifying_count=0; set count_only_top=3; file f"},
      {"the rest of the run",
       {"--ini", "a.ini", "--exclude=", "--stage", "League", "--until-date", "2014-10-26", "--highlight", "Alpha",
        "--output-language", "pl", "--jobs", "3", "f", "g"},
       "run; ini a.ini; output-language pl; exclude ; stage League; until 2014-10-26; highlight Alpha; jobs 3; file "
       "f; file g"},
      {"a round to stop after",
       {"--until-round=7", "--write-cross-table", "out.csv", "f"},
       "run; until round 7; write out.csv; file f"},
      {"--help ends the reading", {"--help", "--bogus"}, "help"},
      {"-h is --help", {"f", "-h", "--bogus"}, "help; file f"},
      {"--version ends the reading", {"--version", "--set"}, "version"},
      {"--rules list ends the reading", {"--rules=list", "--bogus"}, "rules list"},
      {"an error before --help stands",
       {"--bogus", "--help"},
       "error: unknown option \"--bogus\" (see rankora-cli --help)"},
      {"the first error stands",
       {"--jobs", "0", "--bogus", "f"},
       "error: --jobs: \"0\" is not a number of leagues to run at once, from 1 to 1024"},
      {"a flag takes no value", {"--help=me", "f"}, "error: unknown option \"--help=me\" (see rankora-cli --help)"},
      {"no option is known by its start",
       {"--settings=1", "f"},
       "error: unknown option \"--settings=1\" (see rankora-cli --help)"},
      {"a short name stands alone", {"-hx"}, "error: unknown option \"-hx\" (see rankora-cli --help)"},
      {"an empty word is no file", {"f", ""}, "error: the file name is empty"},
      {"one point of the season",
       {"--until-round", "3", "--until-date", "2014-10-26", "f"},
       "error: --until-round and --until-date choose one point of the season; give one of them"},
      {"a day that is not one",
       {"--until-date=2014-02-30", "f"},
       "error: --until-date: \"2014-02-30\" is not a day written as 2014-10-26"},
      {"round zero", {"--until-round", "0", "f"}, "error: --until-round: \"0\" is not a round number such as 10"},
      {"an empty stage", {"--stage=", "f"}, "error: --stage: the stage is empty"},
      {"a blank team", {"--highlight", " ", "f"}, "error: --highlight: the team is empty"},
      {"no place to rank",
       {"--rank-place", "0", "f"},
       "error: --rank-place: \"0\" is not a whole number of at least 1"},
      {"options without a file", {"--set", "a=1"}, "error: no cross-table file given (see rankora-cli --help)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Fresh for each case, as changes and files are appended and would otherwise carry over into
    // the next one.
    CliOptions options;
    std::string error;
    const bool read = ParseCommandLine(c.args, options, error);
    EXPECT_EQ(read ? Described(options) : "error: " + error, c.read);
    // The message and the result must agree: a success that leaves a message behind fails here,
    // though the comparison above would not notice it.
    EXPECT_EQ(error.empty(), read);
  }
}

// Each row of this table notes the value it was given, "<none>" for none.
template <std::string_view const& kName>
bool Note(std::optional<std::string_view> value, CliOptions& options, std::string&) {
  options.changes.push_back({SettingChange::Kind::kSet, std::string(kName), value ? std::string(*value) : "<none>"});
  return true;
}
// Note takes its name by reference as a template argument, which needs objects with static
// storage; string literals written in the table could not serve.
constexpr std::string_view kQuiet = "--quiet", kJson = "--json", kOut = "--out";
constexpr CliOption kKindsOfValue[] = {
    {kQuiet, CliValue::kNone, "", Note<kQuiet>, "a plain flag", "-q"},
    {kJson, CliValue::kOptional, "[FILE|-]", Note<kJson>, "a value that may be left out"},
    {kOut, CliValue::kRequired, "FILE", Note<kOut>, "a value that must be there", "-o"},
};

// The options rankora-cli has take a value or none; the reading also takes
// a value that may be left out, which must never swallow the next word.
TEST(ReadOptions, FlagsOptionalAndRequiredValues) {
  struct Case {
    const char* name;
    std::vector<std::string_view> args;
    const char* read;  // Described(), or "error: " and the message
  } cases[] = {
      {"a flag", {"--quiet", "-q", "f"}, "run; set --quiet=<none>; set --quiet=<none>; file f"},
      {"a flag with a value", {"--quiet=1", "f"}, "error: unknown option \"--quiet=1\" (see rankora-cli --help)"},
      {"an optional value left out leaves the next word a file, but for a lone dash",
       {"--json", "out.json", "--json", "-", "--json"},
       "run; set --json=<none>; set --json=-; set --json=<none>; file out.json"},
      {"an optional value given",
       {"--json=out.json", "--json=-", "--json="},
       "run; set --json=out.json; set --json=-; set --json="},
      {"a required value",
       {"--out", "-", "-o", "--json", "--out=x"},
       "run; set --out=-; set --out=--json; set --out=x"},
      {"a required value missing", {"f", "-o"}, "error: --out needs a value (see rankora-cli --help)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CliOptions options;
    std::string error;
    // Called directly, ReadOptions accepts a line without files, as the "a required value" case
    // shows; ParseCommandLine refuses such a line.
    const bool read = ReadOptions(kKindsOfValue, c.args, options, error);
    EXPECT_EQ(read ? Described(options) : "error: " + error, c.read);
  }
}

// The "--name" words of `text`.
std::set<std::string> OptionsNamedIn(std::string_view text) {
  std::set<std::string> names;
  // The loop has no step of its own: the body moves `at` to the end of the name just read, at
  // least two characters on, so it must finish.
  for (std::size_t at = text.find("--"); at != std::string_view::npos; at = text.find("--", at)) {
    // In "[--rules NAME]" the name starts at 1 and the scan runs from 3 to the blank at 8, giving
    // "--rules". A capital or a digit ends a name too, so an option spelt with one would be cut
    // short.
    std::size_t end = at + 2;
    while (end < text.size() && ((text[end] >= 'a' && text[end] <= 'z') || text[end] == '-')) ++end;
    names.emplace(text.substr(at, end - at));
    at = end;
  }
  return names;
}

// The usage lines of --help and the synopsis of the manual page are written
// by hand; the table cannot keep them up to date as it does the options list.
TEST(CliOptionTable, UsageAndSynopsisNameEveryOptionAndNoOther) {
  std::set<std::string> options;
  for (const CliOption& option : CliOptionTable()) options.emplace(option.name);
  // The usage lines are held against this reduced copy, the synopsis against the full set.
  std::set<std::string> run_options = options;
  // They show a text in place of a run; --help lists them among the options.
  run_options.erase("--help");
  run_options.erase("--version");

  const std::string help = HelpText();
  // The usage lines end at the first empty line. Without one, find gives npos and the whole help
  // text would be searched.
  EXPECT_EQ(OptionsNamedIn(help.substr(0, help.find("\n\n"))), run_options);

  std::string page = testing::ReadFileBytes(std::filesystem::path(RANKORA_CLI_MAN_PAGE));
  // The page's source writes a dash as "\-". Dropping the backslash turns "\-\-rules" into
  // "--rules", which OptionsNamedIn can find; the search resumes at the same index because the
  // text has moved up by one.
  for (std::size_t at = page.find("\\-"); at != std::string::npos; at = page.find("\\-", at)) page.erase(at, 1);
  const std::size_t synopsis = page.find("\n.SH SYNOPSIS\n");
  // Must stop the test here, as substr throws when it starts at npos.
  ASSERT_NE(synopsis, std::string::npos);
  // The search for the next heading starts one character on, or it would find the SYNOPSIS heading
  // itself. If no section follows, the count is larger than what remains and substr stops at the
  // end of the page.
  EXPECT_EQ(OptionsNamedIn(page.substr(synopsis, page.find("\n.SH ", synopsis + 1) - synopsis)), options);
}

}  // namespace
}  // namespace rankora
