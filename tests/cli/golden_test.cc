// Runs the built rankora-cli in a fresh working directory with a fixed
// environment and compares, byte for byte, what it prints and writes.
//
// A case is a folder under cases/ holding one input file (a CSV or TXT
// cross-table or list, or a JSON match file), optionally a
// rankora.ini and an args.txt (extra arguments, one per line, placed before
// the file), and expected/: stdout.txt, optionally stderr.txt and
// exit_code.txt (0 when absent), Tables/ with every file the run must
// write there, and any other file the run must write into the working
// directory itself (a converted cross-table). Any other file that appears
// in the working directory fails the case.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <future>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "core/rule_presets.h"
#include "core/settings_registry.h"
#include "support/published_files.h"
#include "support/test_support.h"

namespace rankora {
namespace {

namespace fs = std::filesystem;
using testing::ReadFileBytes;
using testing::ScratchDir;

struct RunResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

std::vector<std::string> FixedEnvironment() {
  std::vector<std::string> environment = {"LANG=C.UTF-8"};
  // The sanitizers of a sanitized build read their options from here.
  for (const char* name : {"ASAN_OPTIONS", "UBSAN_OPTIONS", "LSAN_OPTIONS", "TSAN_OPTIONS"}) {
    if (const char* value = std::getenv(name)) environment.push_back(std::string(name) + "=" + value);
  }
  return environment;
}

std::vector<char*> CStrings(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// Reads both pipes to their ends, whichever has data, so that neither can
// fill up and stall the child.
void ReadToTheEnd(int out_fd, int err_fd, std::string& out, std::string& err) {
  pollfd fds[2] = {{out_fd, POLLIN, 0}, {err_fd, POLLIN, 0}};
  std::string* texts[2] = {&out, &err};
  int open = 2;
  char buffer[1 << 16];
  while (open > 0) {
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      break;
    }
    for (int i = 0; i < 2; ++i) {
      if (fds[i].fd < 0 || fds[i].revents == 0) continue;
      const ssize_t got = ::read(fds[i].fd, buffer, sizeof buffer);
      if (got > 0) {
        texts[i]->append(buffer, static_cast<std::size_t>(got));
      } else if (got == 0 || errno != EINTR) {
        ::close(fds[i].fd);
        fds[i].fd = -1;
        --open;
      }
    }
  }
}

// Runs the CLI in `work_dir`; its output is caught through pipes, so that
// it makes no files and no limit on the size of files the run writes
// touches it. `file_size_limit` makes every write past it fail, as a full
// disk would. With `stdout_path`, standard output goes to that file instead.
RunResult RunCli(const fs::path& work_dir, const std::vector<std::string>& args,
                 rlim_t file_size_limit = RLIM_INFINITY, const char* stdout_path = nullptr) {
  std::vector<std::string> argv = {RANKORA_CLI_PATH};
  argv.insert(argv.end(), args.begin(), args.end());
  std::vector<std::string> environment = FixedEnvironment();
  std::vector<char*> argv_c = CStrings(argv);
  std::vector<char*> environment_c = CStrings(environment);
  int out[2];
  int err[2];
  RunResult result;
  if (::pipe2(out, O_CLOEXEC) != 0 || ::pipe2(err, O_CLOEXEC) != 0) return result;
  const pid_t child = ::fork();
  if (child == 0) {
    if (file_size_limit != RLIM_INFINITY) {
      ::signal(SIGXFSZ, SIG_IGN);
      rlimit limit{};
      ::getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = file_size_limit;
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    const int stdout_fd = stdout_path != nullptr ? ::open(stdout_path, O_WRONLY) : out[1];
    if (::chdir(work_dir.c_str()) != 0 || ::dup2(stdout_fd, 1) < 0 || ::dup2(err[1], 2) < 0) _exit(125);
    ::execve(argv_c[0], argv_c.data(), environment_c.data());
    _exit(126);
  }
  ::close(out[1]);
  ::close(err[1]);
  ReadToTheEnd(out[0], err[0], result.out, result.err);
  int status = 0;
  if (child > 0 && ::waitpid(child, &status, 0) == child && WIFEXITED(status)) result.exit_code = WEXITSTATUS(status);
  return result;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string::npos) {
      lines.push_back(text.substr(start));
      break;
    }
    lines.push_back(text.substr(start, end - start + 1));
    start = end + 1;
  }
  return lines;
}

// A line as the failure message shows it: quoted, with control characters
// spelled out, so that trailing blanks and line ends can be seen.
std::string Shown(const std::optional<std::string>& line) {
  if (!line) return "(no such line)";
  std::string shown = "\"";
  for (unsigned char c : *line) {
    if (c == '\n') {
      shown += "\\n";
    } else if (c == '\r') {
      shown += "\\r";
    } else if (c < 0x20 || c == 0x7f) {
      static constexpr char kHex[] = "0123456789abcdef";
      shown += std::string("\\x") + kHex[c >> 4] + kHex[c & 15];
    } else {
      shown += static_cast<char>(c);
    }
  }
  return shown + "\"";
}

// Empty when the bytes are equal; otherwise names `what` and shows the first
// line that differs in both versions.
std::string FirstDifference(const std::string& what, const std::string& expected, const std::string& actual) {
  if (expected == actual) return {};
  const std::vector<std::string> want = SplitLines(expected);
  const std::vector<std::string> got = SplitLines(actual);
  std::size_t i = 0;
  while (i < want.size() && i < got.size() && want[i] == got[i]) ++i;
  auto line = [](const std::vector<std::string>& lines, std::size_t i) -> std::optional<std::string> {
    if (i < lines.size()) return lines[i];
    return std::nullopt;
  };
  return what + " differs at line " + std::to_string(i + 1) + "\n  expected: " + Shown(line(want, i)) +
         "\n  actual:   " + Shown(line(got, i));
}

std::set<std::string> FileNames(const fs::path& dir) {
  std::set<std::string> names;
  std::error_code ignored;
  if (!fs::is_directory(dir, ignored)) return names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename().string());
  return names;
}

std::string Joined(const std::set<std::string>& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text.empty() ? "(none)" : text;
}

struct CaseFiles {
  std::vector<fs::path> inputs;  // copied into the working directory
  std::string csv_name;
  std::vector<std::string> args;
};

CaseFiles ReadCase(const fs::path& dir) {
  CaseFiles files;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (!entry.is_regular_file()) continue;
    const std::string name = entry.path().filename().string();
    if (name == "args.txt") {
      for (std::string line : SplitLines(ReadFileBytes(entry.path()))) {
        if (!line.empty() && line.back() == '\n') line.pop_back();
        files.args.push_back(line);
      }
      continue;
    }
    files.inputs.push_back(entry.path());
    const std::string extension = entry.path().extension().string();
    if (extension == ".csv" || extension == ".txt" || extension == ".json") files.csv_name = name;
  }
  return files;
}

std::vector<std::string> CaseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(RANKORA_CLI_CASES_DIR)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

int ExpectedExitCode(const fs::path& expected) {
  const std::string text = ReadFileBytes(expected / "exit_code.txt");
  return text.empty() ? 0 : std::atoi(text.c_str());
}

void ExpectTablesAsExpected(const fs::path& expected_tables, const fs::path& tables) {
  const std::set<std::string> want = FileNames(expected_tables);
  const std::set<std::string> got = FileNames(tables);
  EXPECT_EQ(Joined(got), Joined(want)) << "files written into Tables";
  for (const std::string& name : want) {
    if (got.count(name) == 0) continue;
    const std::string difference =
        FirstDifference("Tables/" + name, ReadFileBytes(expected_tables / name), ReadFileBytes(tables / name));
    EXPECT_TRUE(difference.empty()) << difference;
  }
}

// The files of expected/ that the run writes beside its input.
std::set<std::string> FilesBesideTheInput(const fs::path& expected) {
  std::set<std::string> names = FileNames(expected);
  for (const char* own : {"stdout.txt", "stderr.txt", "exit_code.txt", "Tables"}) names.erase(own);
  return names;
}

class GoldenCase : public ::testing::TestWithParam<std::string> {};

TEST_P(GoldenCase, OutputMatchesByteForByte) {
  const fs::path dir = fs::path(RANKORA_CLI_CASES_DIR) / GetParam();
  const fs::path expected = dir / "expected";
  CaseFiles files = ReadCase(dir);
  ASSERT_FALSE(files.csv_name.empty()) << "the case has no input file (.csv, .txt or .json)";
  ScratchDir work;
  std::set<std::string> inputs;
  for (const fs::path& input : files.inputs) {
    fs::copy_file(input, work.path() / input.filename());
    inputs.insert(input.filename().string());
  }
  files.args.push_back(files.csv_name);

  const RunResult result = RunCli(work.path(), files.args);

  EXPECT_EQ(result.exit_code, ExpectedExitCode(expected));
  std::string difference = FirstDifference("stdout", ReadFileBytes(expected / "stdout.txt"), result.out);
  EXPECT_TRUE(difference.empty()) << difference;
  difference = FirstDifference("stderr", ReadFileBytes(expected / "stderr.txt"), result.err);
  EXPECT_TRUE(difference.empty()) << difference;
  ExpectTablesAsExpected(expected / "Tables", work.path() / "Tables");
  const std::set<std::string> beside = FilesBesideTheInput(expected);
  for (const std::string& name : beside) {
    difference = FirstDifference(name, ReadFileBytes(expected / name), ReadFileBytes(work.path() / name));
    EXPECT_TRUE(difference.empty()) << difference;
  }

  // Nothing else appeared (no settings file above all; no folder for tables
  // when the run converts a file), and no input changed.
  std::set<std::string> allowed = inputs;
  allowed.insert(beside.begin(), beside.end());
  if (beside.empty()) allowed.insert("Tables");
  EXPECT_EQ(Joined(FileNames(work.path())), Joined(allowed));
  for (const fs::path& input : files.inputs) {
    EXPECT_EQ(ReadFileBytes(work.path() / input.filename()), ReadFileBytes(input)) << input.filename() << " changed";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, GoldenCase, ::testing::ValuesIn(CaseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) { return info.param; });

// Command lines that must be refused before anything is read or written.
TEST(CliErrors, RefusedWithOneLineOnStandardError) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {"unknown key",
       {"--set", "no_such_key=1", "league.csv"},
       "rankora-cli: --set: \"no_such_key\" is not a setting (see rankora-cli --help)\n"},
      {"bad whole number",
       {"--set", "limit_remisow=ten", "league.csv"},
       "rankora-cli: --set: limit_remisow needs a whole number, not \"ten\"\n"},
      {"number too large",
       {"--set=Limit_Remisow=99999999999999999999", "league.csv"},
       "rankora-cli: --set: Limit_Remisow needs a whole number, not \"99999999999999999999\"\n"},
      {"bad flag by its English name",
       {"--set", "by_wins=yes", "league.csv"},
       "rankora-cli: --set: by_wins needs a whole number, not \"yes\"\n"},
      {"change without a value",
       {"--set", "limit_remisow", "league.csv"},
       "rankora-cli: --set \"limit_remisow\" is not KEY=VALUE\n"},
      {"option without its value",
       {"league.csv", "--set"},
       "rankora-cli: --set needs a value (see rankora-cli --help)\n"},
      {"doubled comma",
       {"--exclude", "2,,3", "league.csv"},
       "rankora-cli: --exclude: \"2,,3\" is not a list of team numbers such as 5,18\n"},
      {"semicolon list",
       {"--exclude=2;3", "league.csv"},
       "rankora-cli: --exclude: \"2;3\" is not a list of team numbers such as 5,18\n"},
      {"empty list",
       {"--exclude", "", "league.csv"},
       "rankora-cli: --exclude: \"\" is not a list of team numbers such as 5,18\n"},
      {"cross-table to write without its name",
       {"league.csv", "--write-cross-table"},
       "rankora-cli: --write-cross-table needs a value (see rankora-cli --help)\n"},
      {"cross-table to write to an empty name",
       {"--write-cross-table=", "league.csv"},
       "rankora-cli: --write-cross-table: the file name is empty\n"},
      {"missing file", {"missing.csv"}, "rankora-cli: \"missing.csv\" is not an existing file\n"},
      {"folder without leagues",
       {"Folder"},
       "rankora-cli: the folder \"Folder\" holds no league file (.csv, .txt or .json)\n"},
      {"pipe as file", {"Pipe"}, "rankora-cli: \"Pipe\" is a pipe, not a file\n"},
      {"device as file", {"/dev/null"}, "rankora-cli: \"/dev/null\" is a device, not a file\n"},
      {"folder as settings file",
       {"--ini", "Folder", "league.csv"},
       "rankora-cli: --ini: \"Folder\" is a folder, not a file\n"},
      {"unprintable bytes in an argument",
       {"--set", "\xC5\x01=1", "league.csv"},
       "rankora-cli: --set: \"\\xc5\\x01\" is not a setting (see rankora-cli --help)\n"},
      {"no file", {}, "rankora-cli: no cross-table file given (see rankora-cli --help)\n"},
      {"second file missing", {"league.csv", "other.csv"}, "rankora-cli: \"other.csv\" is not an existing file\n"},
      {"the same file twice",
       {"league.csv", "./league.csv"},
       "rankora-cli: \"league.csv\" and \"./league.csv\" are both the league \"league\", whose tables would "
       "overwrite each other; rename one of them\n"},
      {"two files to convert",
       {"--write-cross-table=out.csv", "league.csv", "league.csv"},
       "rankora-cli: --write-cross-table converts one file, not 2\n"},
      {"no jobs",
       {"--jobs", "0", "league.csv"},
       "rankora-cli: --jobs: \"0\" is not a number of leagues to run at once, from 1 to 1024\n"},
      {"jobs not a number",
       {"--jobs=all", "league.csv"},
       "rankora-cli: --jobs: \"all\" is not a number of leagues to run at once, from 1 to 1024\n"},
      {"unknown option",
       {"--bogus", "league.csv"},
       "rankora-cli: unknown option \"--bogus\" (see rankora-cli --help)\n"},
      {"unknown point system",
       {"--point-system", "swiss", "league.csv"},
       "rankora-cli: --point-system: \"swiss\" is not one of 3-1-0, 2-1-0, albanian, bulgarian, french, greek, "
       "iraqi, irish, polish or soviet\n"},
      {"unknown basic rule",
       {"--basic-rule=goals", "league.csv"},
       "rankora-cli: --basic-rule: \"goals\" is not one of points, per-game or ratio\n"},
      {"unknown competition rules",
       {"--rules", "bundesliga-1963", "league.csv"},
       "rankora-cli: --rules: \"bundesliga-1963\" is not the name of a competition's rules (see rankora-cli "
       "--rules list)\n"},
      {"order with a criterion after lots",
       {"--order=goal-difference,lots,wins", "league.csv"},
       "rankora-cli: --order: \"goal-difference,lots,wins\" is not a list of tie-breakers: nothing can follow "
       "\"lots\"\n"},
      {"order named twice through --set",
       {"--set", "tie_order=wins,goals-scored,wins", "league.csv"},
       "rankora-cli: --set: tie_order = \"wins,goals-scored,wins\": it is not a list of tie-breakers: "
       "\"wins\" is named twice\n"},
      {"zones that overlap",
       {"--zones", "1-4:Champions League,4:Europa League", "league.csv"},
       "rankora-cli: --zones: \"1-4:Champions League,4:Europa League\" is not a list of zones: \"1-4:Champions "
       "League\" and \"4:Europa League\" both hold place 4\n"},
      {"zone that ends before it starts",
       {"--zones=20-18:Relegation", "league.csv"},
       "rankora-cli: --zones: \"20-18:Relegation\" is not a list of zones: \"20-18:Relegation\" starts at place 20, "
       "after its end at place 18\n"},
      {"zone without a label",
       {"--zones", "1-4", "league.csv"},
       "rankora-cli: --zones: \"1-4\" is not a list of zones: \"1-4\" has no label: write it as FROM-TO:LABEL, e.g. "
       "1-4:Champions League\n"},
      {"zone with an empty label",
       {"--zones", "1:Champions, 2: ", "league.csv"},
       "rankora-cli: --zones: \"1:Champions, 2: \" is not a list of zones: \"2:\" has an empty label\n"},
      {"zone of no place",
       {"--zones", "0:Nobody", "league.csv"},
       "rankora-cli: --zones: \"0:Nobody\" is not a list of zones: \"0:Nobody\" does not start with a place or two "
       "places such as 1-4 (places from 1 to 1000000)\n"},
      {"zones through --set",
       {"--set", "table_zones=1-4:A,,5:B", "league.csv"},
       "rankora-cli: --set: table_zones = \"1-4:A,,5:B\": it is not a list of zones: an item between commas is "
       "empty\n"},
      {"zones without their list",
       {"league.csv", "--zones"},
       "rankora-cli: --zones needs a value (see rankora-cli --help)\n"},
      {"missing settings file",
       {"--ini", "other.ini", "league.csv"},
       "rankora-cli: --ini: \"other.ini\" is not an existing file\n"},
      {"adjustment without points",
       {"--adjust", "Alpha", "league.csv"},
       "rankora-cli: --adjust: \"Alpha\" is not TEAM=POINTS or TEAM=POINTS:REASON with a whole number\n"},
      {"adjustment without a team",
       {"--adjust==3", "league.csv"},
       "rankora-cli: --adjust: \"=3\" is not TEAM=POINTS or TEAM=POINTS:REASON with a whole number\n"},
      {"adjustment of a fraction",
       {"--adjust", "Alpha=1.5:half", "league.csv"},
       "rankora-cli: --adjust: \"Alpha=1.5:half\" is not TEAM=POINTS or TEAM=POINTS:REASON with a whole number\n"},
      {"adjustment with an open quote",
       {"--adjust", "\"Alpha=1", "league.csv"},
       "rankora-cli: --adjust: \"\"Alpha=1\" is not TEAM=POINTS or TEAM=POINTS:REASON with a whole number\n"},
      {"adjustment without a value",
       {"league.csv", "--adjust"},
       "rankora-cli: --adjust needs a value (see rankora-cli --help)\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir work;
    work.Write("league.csv", "Alpha;;1-0\nBravo;0-1;\n");
    fs::create_directory(work.path() / "Folder");
    ASSERT_EQ(::mkfifo((work.path() / "Pipe").c_str(), 0600), 0);
    const RunResult result = RunCli(work.path(), c.args);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.out, "");
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(Joined(FileNames(work.path())), "Folder, Pipe, league.csv");
  }
}

// A cause quotes bytes of the file and of the settings: a result separator
// of one byte cuts "ł" in two, and a cell may hold control characters. The
// report must stay valid UTF-8 and show what cannot be seen.
TEST(CliErrors, ReadingReportShowsUnprintableBytesEscaped) {
  struct Case {
    const char* name;
    std::string csv;
    std::vector<std::string> args;
    std::string cause;
  } cases[] = {
      {"half a letter",
       "Alpha;;1ł2\nBravo;0-1;\n",
       {"--set", "separator_wyniku=\xC5"},
       "Cell C1 holds \"1ł2\", and the guest's goals \"\\x822\" are not a whole number.\n"},
      {"control character in a cell",
       "Alpha;;1-\x01\nBravo;0-1;\n",
       {},
       "Cell C1 holds \"1-\\x01\", and the guest's goals \"\\x01\" are not a whole number.\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir work;
    work.Write("league.csv", c.csv);
    std::vector<std::string> args = c.args;
    args.push_back("league.csv");
    const RunResult result = RunCli(work.path(), args);
    EXPECT_EQ(result.exit_code, 1);
    EXPECT_EQ(result.out.substr(result.out.rfind('\n', result.out.size() - 2) + 1), c.cause);
    EXPECT_EQ(result.out.find('\x01'), std::string::npos);
  }
}

// TEAM ends at the first "=" a whole number follows, so names and reasons
// may hold "=" and ":"; a quoted name may hold anything.
TEST(CliAdjust, NamesAndReasonsHoldingSeparators) {
  struct Case {
    const char* name;
    std::string adjust;
    std::string note;
  } cases[] = {
      {"reason with separators", "Alpha=-2:fined=2: twice", "Alpha: -2 points (fined=2: twice)"},
      {"name with = and :", "A=B: C=+1", "A=B: C: +1 point"},
      {"name with = before a number in quotes", "\"X=1\"\"Q\"\"\"=3:why", "X=1\"Q\": +3 points (why)"},
      {"blanks around", " Alpha = -1 : late ", "Alpha: -1 point (late)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir work;
    work.Write("league.csv", "Alpha;;1-0;0-0\nA=B: C;0-1;;2-2\nX=1\"Q\";1-1;0-0;\n");
    const RunResult result =
        RunCli(work.path(), {"--set", "wynik_jako_tabela_pelna=0", "--adjust", c.adjust, "league.csv"});
    EXPECT_EQ(result.exit_code, 0) << result.out;
    EXPECT_NE(result.out.find("\n" + c.note + "\n"), std::string::npos) << result.out;
  }
}

TEST(CliErrors, HelpListsEveryStoredSetting) {
  ScratchDir work;
  const RunResult result = RunCli(work.path(), {"--help"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.out.find("Usage: rankora-cli [--ini PATH] [--rules NAME] [--point-system NAME]\n"), 0u);
  for (std::string_view section : kSettingSections) {
    EXPECT_NE(result.out.find("\n  [" + std::string(section) + "]\n"), std::string::npos) << section;
  }
  for (const SettingKey& key : kSettingKeys) {
    // The key, its English name and its default, then its meaning on a line of its own.
    const std::string line = "\n    " + std::string(key.key) + " (" + std::string(key.code_name) +
                             ") = " + std::string(key.default_text) + "\n        ";
    const std::size_t at = result.out.find(line);
    ASSERT_NE(at, std::string::npos) << key.key;
    EXPECT_NE(result.out[at + line.size()], '\n') << key.key << " has no meaning";
  }
  EXPECT_TRUE(FileNames(work.path()).empty());
}

TEST(CliErrors, RulesListNamesEveryPresetWithItsDescription) {
  ScratchDir work;
  const RunResult result = RunCli(work.path(), {"--rules", "list"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "");
  std::string expected;
  for (const RulePreset& preset : kRulePresets) {
    expected +=
        std::string(preset.name) + std::string(28 - preset.name.size(), ' ') + std::string(preset.description) + "\n";
  }
  EXPECT_EQ(result.out, expected);
}

TEST(CliErrors, VersionNamesTheRelease) {
  ScratchDir work;
  const RunResult result = RunCli(work.path(), {"--version"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, std::string("rankora-cli ") + RANKORA_VERSION + "\n");
  EXPECT_EQ(result.err, "");
}

// With Polish output, standard output is what a person reads: none of its
// English phrases is left. The TXT and CSV files, which other programs
// read, keep the bytes of an English run.
TEST(CliOutputLanguage, PolishStandardOutputAndEnglishFilesForPrograms) {
  const std::string league =
      ReadFileBytes(fs::path(RANKORA_CLI_CASES_DIR) / "season_after_a_round_and_progress" / "lakeside_league.csv");
  const std::vector<std::string> args = {"--until-round",         "5",        "--set",
                                         "show_progress_table=1", "--adjust", "Kettle Hill=-2:spóźnione zgłoszenie"};
  ScratchDir english_dir, polish_dir;
  english_dir.Write("lakeside_league.csv", league);
  polish_dir.Write("lakeside_league.csv", league);
  std::vector<std::string> english_args = args, polish_args = args;
  english_args.insert(english_args.end(), {"--output-language", "en", "lakeside_league.csv"});
  polish_args.insert(polish_args.end(), {"--output-language", "pl", "lakeside_league.csv"});
  const RunResult english = RunCli(english_dir.path(), english_args);
  const RunResult polish = RunCli(polish_dir.path(), polish_args);
  ASSERT_EQ(english.exit_code, 0) << english.err;
  ASSERT_EQ(polish.exit_code, 0) << polish.err;

  for (const char* phrase : {"ahead of", "level on", "head-to-head", "Read ", "as a list", "matches", "after round",
                             "Team numbers", " points", " to "}) {
    SCOPED_TRACE(phrase);
    EXPECT_NE(english.out.find(phrase), std::string::npos);
    EXPECT_EQ(polish.out.find(phrase), std::string::npos) << polish.out;
  }
  for (const char* phrase :
       {"Odczytano jako listę 10 meczów między 4 drużynami.",
        "Numery drużyn do pola \"Drużyny przesunięte na koniec tabeli\":", "\npo 5. kolejce (2026-09-12)\n",
        " 1 Harbour City przed       2 Ashby Town    równo: 8 punktów; mecze bezpośrednie między "
        "Harbour City i Ashby Town (2 drużyny, równo: 8 punktów): 4 punkty do 1\n"}) {
    EXPECT_NE(polish.out.find(phrase), std::string::npos) << phrase << "\n" << polish.out;
  }

  const std::set<std::string> names = FileNames(english_dir.path() / "Tables");
  EXPECT_EQ(Joined(FileNames(polish_dir.path() / "Tables")), Joined(names));
  std::set<std::string> compared;
  for (const std::string& name : names) {
    if (!name.ends_with(".txt") && !name.ends_with(".csv")) continue;
    SCOPED_TRACE(name);
    EXPECT_EQ(ReadFileBytes(polish_dir.path() / "Tables" / name), ReadFileBytes(english_dir.path() / "Tables" / name));
    compared.insert(name.substr(0, name.rfind('.')));
  }
  // Each of the five tables, in both files.
  EXPECT_EQ(Joined(compared),
            "lakeside_league_essential, lakeside_league_explanation, lakeside_league_full, lakeside_league_progress, "
            "lakeside_league_standard");
}

// A flag stored as 2 shows as a ticked box in the window, and counts as on
// there; the command line must make the same tables from the same file.
TEST(CliSettings, FlagStoredAsTwoCountsAsTickedBox) {
  ScratchDir work;
  work.Write("rankora.ini",
             "[Tabele]\nwynik_jako_tabela_istotna = 0\nwynik_jako_tabela_standardowa = 0\n"
             "wynik_jako_tabela_pelna = 0\nwynik_jako_wyjasnienie_remisow = 0\n"
             "wynik_jako_posortowana_tabela_krzyzowa = 2\n"
             "zapis_wyniku_do_pliku_txt = 0\nzapis_wyniku_do_pliku_csv = 2\n");
  work.Write("pair.csv", "Ash;;2-1\nBirch;0-0;\n");
  const RunResult result = RunCli(work.path(), {"pair.csv"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out, "\npair\n\n    1   2 \n 1  -  2-1\n 2 0-0  - \n");
  EXPECT_EQ(Joined(FileNames(work.path() / "Tables")), Joined({"pair_cross.csv"}));
  // The settings file itself is never written.
  EXPECT_NE(ReadFileBytes(work.path() / "rankora.ini").find("= 2\n"), std::string::npos);
}

// The choices of the window's radio groups reach the same settings whether
// they are named or spelt out key by key, and in either spelling of a key.
TEST(CliSettings, PointSystemAndBasicRuleAsTheRadiosSetThem) {
  ScratchDir work;
  work.Write("rankora.ini", "[System punktacji]\nsystem_polski = 1\npunkty_za_zwyciestwo = 2\n");
  work.Write("trio.csv", "Ash;;2-1;0-0\nBirch;1-1;;3-0\nCedar;0-2;1-1;\n");
  const RunResult named = RunCli(work.path(), {"--point-system", "Greek", "--basic-rule=per-game", "trio.csv"});
  const std::string named_table = ReadFileBytes(work.path() / "Tables" / "trio_essential.txt");
  const RunResult spelt =
      RunCli(work.path(), {"--set", "punkty_za_zwyciestwo=3", "--set", "system_polski=0", "--set", "GREEK_SYSTEM=1",
                           "--set", "liczba_punktow=0", "--set", "rank_by_points_per_game=1", "trio.csv"});
  EXPECT_EQ(named.exit_code, 0);
  EXPECT_EQ(spelt.exit_code, 0);
  EXPECT_EQ(named.out, spelt.out);
  EXPECT_EQ(named_table, ReadFileBytes(work.path() / "Tables" / "trio_essential.txt"));
  // Greek points per game: two wins and two draws worth 2 each give Ash 10.
  EXPECT_NE(named.out.find(" 1 Ash   4 10 2.500"), std::string::npos) << named.out;
}

// Ten levels of references, each naming the one below eight times, ask for
// 8^10 characters; the value must fall back to its default at once, and the
// run must go on with it and say so.
TEST(CliSettings, UnreadableValuesTakeTheirDefaultsAndAreNamed) {
  std::string ini = "[Oznaczenia]\nk0 = x\n";
  for (int level = 1; level <= 10; ++level) {
    ini += level == 10 ? "separator_wyniku = " : "k" + std::to_string(level) + " = ";
    for (int i = 0; i < 8; ++i) ini += "%(k" + std::to_string(level - 1) + ")s";
    ini += "\n";
  }
  ini += "[Tabele]\nwynik_jako_tabela_istotna = 0\nwynik_jako_tabela_pelna = 0\nzapis_wyniku_do_pliku_csv = tak\n"
         "wynik_jako_wyjasnienie_remisow = 0\n";
  ScratchDir work;
  work.Write("rankora.ini", ini);
  work.Write("pair.csv", "Ash;;2-1\nBirch;0-0;\n");
  const RunResult result = RunCli(work.path(), {"pair.csv"});
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err,
            "rankora-cli: rankora.ini: [Tabele] zapis_wyniku_do_pliku_csv = \"tak\" cannot be read: it is not a whole "
            "number within the range of 64 bits; its default \"1\" is used.\n"
            "rankora-cli: rankora.ini: [Oznaczenia] separator_wyniku = "
            "\"%(k9)s%(k9)s%(k9)s%(k9)s%(k9)s%(k9)s%(k9)s%(k9)s\" cannot be read: the value of \"k6\" would be longer "
            "than 65536 bytes; its default \"-\" is used.\n");
  EXPECT_EQ(result.out, "\npair\n         G P GF:GA W—D—L\n 1 Ash   2 4  2: 1 1—1—0\n 2 Birch 2 1  1: 2 0—1—1\n");
  EXPECT_EQ(Joined(FileNames(work.path() / "Tables")), Joined({"pair_standard.csv", "pair_standard.txt"}));
  EXPECT_EQ(ReadFileBytes(work.path() / "rankora.ini"), ini);
}

// A file that cannot be written must keep its earlier content, cost no
// other file, and show in the exit status.
TEST(CliFiles, FilesThatCannotBeWrittenKeepTheirEarlierContentAndExitFour) {
  const std::vector<std::string> tables = {"pair_essential.txt",   "pair_essential.csv", "pair_explanation.txt",
                                           "pair_explanation.csv", "pair_standard.txt",  "pair_standard.csv",
                                           "pair_full.txt",        "pair_full.csv"};
  struct Case {
    const char* name;
    rlim_t file_size_limit;
    const char* blocked;  // a folder stands at this table's path
  } cases[] = {
      {"full disk", 0, nullptr},
      {"one table blocked by a folder", RLIM_INFINITY, "pair_full.txt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir work;
    work.Write("pair.csv", "Ash;;2-1\nBirch;0-0;\n");
    const fs::path folder = work.path() / "Tables";
    fs::create_directory(folder);
    if (c.blocked != nullptr) fs::create_directory(folder / c.blocked);
    for (const std::string& table : tables) {
      if (c.blocked == nullptr) work.Write("Tables/" + table, "the complete " + table + " of the run before\n");
    }
    const RunResult result = RunCli(work.path(), {"pair.csv"}, c.file_size_limit);
    EXPECT_EQ(result.exit_code, 4);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(FileNames(folder), std::set<std::string>(tables.begin(), tables.end()));
    for (const std::string& table : tables) {
      SCOPED_TRACE(table);
      const std::string failure = "\nCould not write Tables/" + table + ": ";
      if (c.blocked == nullptr) {
        EXPECT_EQ(ReadFileBytes(folder / table), "the complete " + table + " of the run before\n");
        EXPECT_NE(result.out.find(failure + "File too large.\n"), std::string::npos) << result.out;
      } else if (table == c.blocked) {
        EXPECT_TRUE(fs::is_directory(folder / table));
        EXPECT_NE(result.out.find(failure + "Is a directory.\n"), std::string::npos) << result.out;
      } else {
        EXPECT_FALSE(ReadFileBytes(folder / table).empty()) << table;
        EXPECT_EQ(result.out.find(failure), std::string::npos);
      }
    }
  }
}

// Standard output leaves in large blocks: a cross-table of megabytes comes
// whole and in order, and a standard output that takes nothing fails the run
// with one line, the tables written all the same.
TEST(CliOutput, LargeOutputWholeAndFailedOutputReported) {
  ScratchDir work;
  std::string league;
  constexpr int kTeams = 600;  // a cross-table of about 1.5 MB
  for (int host = 0; host < kTeams; ++host) {
    league += "Club " + std::to_string(host + 1);
    for (int guest = 0; guest < kTeams; ++guest) {
      league += host == guest ? ";" : ";" + std::to_string((host + guest) % 4) + "-" + std::to_string(host % 3);
    }
    league += "\n";
  }
  work.Write("big.csv", league);
  const RunResult result = RunCli(work.path(), {"--set", "wynik_jako_posortowana_tabela_krzyzowa=1", "big.csv"});
  EXPECT_EQ(result.exit_code, 0);
  const std::string cross = ReadFileBytes(work.path() / "Tables" / "big_cross.txt");
  ASSERT_GT(cross.size(), std::size_t{1} << 20);
  EXPECT_NE(result.out.find("\n" + cross), std::string::npos);

  work.Write("pair.csv", "Ash;;2-1\nBirch;0-0;\n");
  const RunResult refused = RunCli(work.path(), {"pair.csv"}, RLIM_INFINITY, "/dev/full");
  EXPECT_EQ(refused.exit_code, 3);
  EXPECT_EQ(refused.err, "rankora-cli: could not write to standard output\n");
  EXPECT_FALSE(ReadFileBytes(work.path() / "Tables" / "pair_essential.txt").empty());
}

// A league whose cross-table makes a workbook that takes a while to write,
// so that two runs writing it overlap.
std::string WorkbookLeague(int teams) {
  std::string league;
  for (int host = 0; host < teams; ++host) {
    league += "Club " + std::to_string(host + 1);
    for (int guest = 0; guest < teams; ++guest) {
      league += host == guest ? ";" : ";" + std::to_string((host * 7 + guest) % 5) + "-" + std::to_string(guest % 3);
    }
    league += "\n";
  }
  return league;
}

const std::vector<std::string> kWorkbookArgs = {"--set", "zapis_wyniku_do_pliku_xlsx=1", "--set",
                                                "wynik_jako_posortowana_tabela_krzyzowa=1"};

std::vector<std::string> WithWorkbook(const std::string& file) {
  std::vector<std::string> args = kWorkbookArgs;
  args.push_back(file);
  return args;
}

// Empty when the workbook's archive is whole and each of its XML parts is
// well-formed; otherwise what is wrong.
std::string WorkbookDamage(const fs::path& book) {
  const testing::ReaderResult read = testing::RunReader({"zip", book.string()});
  return read.exit_code == 0 ? std::string() : read.output;
}

// A link planted at any name the workbook could be written under is never
// written through, and the workbook arrives whole.
TEST(CliWorkbook, PlantedLinksAreNotWrittenThrough) {
  ScratchDir work;
  work.Write("l.csv", WorkbookLeague(6));
  work.Write("victim.txt", "keep me\n");
  const fs::path folder = work.path() / "Tables";
  fs::create_directory(folder);
  for (const std::string& planted : {std::string("l.xlsx.part"), "l.xlsx.tmp-" + std::to_string(::getpid() + 1)}) {
    fs::create_symlink("../victim.txt", folder / planted);
  }
  const RunResult result = RunCli(work.path(), WithWorkbook("l.csv"));
  EXPECT_EQ(result.exit_code, 0) << result.out;
  EXPECT_TRUE(ReadFileBytes(work.path() / "victim.txt") == "keep me\n") << "victim.txt was written through the link";
  EXPECT_EQ(WorkbookDamage(folder / "l.xlsx"), "");
}

// Two runs writing one folder at once: the workbook is always whole, one
// run's or the other's, and neither run fails.
TEST(CliWorkbook, TwoRunsAtOnceLeaveAWholeWorkbook) {
  ScratchDir work;
  work.Write("l.csv", WorkbookLeague(40));
  fs::create_directory(work.path() / "Tables");
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    auto first = std::async(std::launch::async, [&] { return RunCli(work.path(), WithWorkbook("l.csv")); });
    const RunResult second = RunCli(work.path(), WithWorkbook("l.csv"));
    const RunResult first_result = first.get();
    for (const RunResult* result : {&first_result, &second}) {
      EXPECT_EQ(result->exit_code, 0);
      EXPECT_EQ(result->out.find("Could not"), std::string::npos) << result->out;
    }
    ASSERT_EQ(WorkbookDamage(work.path() / "Tables" / "l.xlsx"), "");
  }
  std::set<std::string> names = FileNames(work.path() / "Tables");
  EXPECT_EQ(names.count("l.xlsx"), 1u);
  for (const std::string& name : names) EXPECT_EQ(name.find(".tmp-"), std::string::npos) << name;
}

// A workbook that cannot be written fails the run as any table file does.
TEST(CliWorkbook, AWorkbookThatCannotBeWrittenExitsFour) {
  ScratchDir work;
  work.Write("l.csv", WorkbookLeague(3));
  fs::create_directories(work.path() / "Tables" / "l.xlsx");
  const RunResult result = RunCli(work.path(), WithWorkbook("l.csv"));
  EXPECT_EQ(result.exit_code, 4);
  EXPECT_NE(result.out.find("\nCould not write Tables/l.xlsx: Is a directory.\n"), std::string::npos) << result.out;
  EXPECT_TRUE(fs::is_directory(work.path() / "Tables" / "l.xlsx"));
}

// A name longer than a cell holds is cut there with an ellipsis, and a note
// below the table says so; the workbook is written and the run succeeds.
TEST(CliWorkbook, ANameLongerThanACellIsCut) {
  ScratchDir work;
  const std::string long_name(40000, 'x');
  work.Write("l.csv", long_name + ";;1-0\nShort;0-1;\n");
  const RunResult result = RunCli(work.path(), WithWorkbook("l.csv"));
  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.out.find("Could not"), std::string::npos) << result.out.substr(0, 300);
  const fs::path book = work.path() / "Tables" / "l.xlsx";
  ASSERT_EQ(WorkbookDamage(book), "");
  if (!testing::ReaderAvailable("openpyxl")) GTEST_SKIP() << "python3-openpyxl is not installed";
  const testing::ReaderResult read = testing::RunReader({"xlsx", book.string()});
  ASSERT_EQ(read.exit_code, 0) << read.output.substr(0, 300);
  const std::string cut = "\"" + std::string(32766, 'x') + "\u2026\"";
  EXPECT_NE(read.output.find(cut), std::string::npos);
  EXPECT_NE(read.output.find("cut to 32,767 characters"), std::string::npos);
}

// A league file named with a control character still makes a workbook that
// is well-formed throughout, its title included.
TEST(CliWorkbook, ControlCharactersNeverReachTheWorkbookRaw) {
  ScratchDir work;
  work.Write(
      "a\x01"
      "b.csv",
      "Ash\x02;;2-1\nBirch;0-0;\n");
  const RunResult result = RunCli(work.path(), WithWorkbook("a\x01"
                                                            "b.csv"));
  EXPECT_EQ(result.exit_code, 0) << result.out;
  const testing::ReaderResult read = testing::RunReader({"zip", (work.path() / "Tables" /
                                                                 "a\x01"
                                                                 "b.xlsx")
                                                                    .string()});
  EXPECT_EQ(read.exit_code, 0) << read.output;
  EXPECT_EQ(read.output, "title \"a\\\\x01b\"\n");
}

// One very long name among many teams: the text tables cut it, so its
// length does not pad every row of every table.
TEST(CliNames, ALongNameDoesNotWidenEveryRow) {
  ScratchDir work;
  const std::string long_name(30000, 'L');
  std::string list = "home;away;hg;ag\n" + long_name + ";Team 1;1;0\n";
  for (int team = 1; team < 100; ++team) {
    list +=
        "Team " + std::to_string(team) + ";Team " + std::to_string(team + 1) + ";" + std::to_string(team % 3) + ";1\n";
  }
  work.Write("long.csv", list);
  const RunResult result = RunCli(work.path(), {"long.csv"});
  ASSERT_EQ(result.exit_code, 0) << result.err;
  std::size_t written = 0;
  for (const std::string& name : FileNames(work.path() / "Tables")) {
    if (fs::path(name).extension() == ".txt") written += fs::file_size(work.path() / "Tables" / name);
  }
  EXPECT_LT(written, 10 * list.size());
  EXPECT_LT(result.out.size(), 10 * list.size());
  EXPECT_NE(result.out.find(" " + std::string(59, 'L') + "\u2026 "), std::string::npos);
}

// A settings file that cannot be read: named with --ini, the run is
// refused; the default one is warned of and left as it is.
TEST(CliSettings, AnUnreadableSettingsFileIsNeverIgnoredSilently) {
  std::string huge = "[Tabele]\n";
  while (huge.size() <= (std::size_t{1} << 20)) huge += "unknown_key_" + std::to_string(huge.size()) + " = 1\n";
  ScratchDir work;
  work.Write("big.ini", huge);
  work.Write("rankora.ini", huge);
  work.Write("pair.csv", "Ash;;3-0\nBirch;0-0;\n");
  const RunResult named = RunCli(work.path(), {"--ini", "big.ini", "pair.csv"});
  EXPECT_EQ(named.exit_code, 2);
  EXPECT_EQ(named.err,
            "rankora-cli: --ini: \"big.ini\" cannot be read: it is larger than 1 MB, which no settings file is\n");
  const RunResult by_default = RunCli(work.path(), {"pair.csv"});
  EXPECT_EQ(by_default.exit_code, 0);
  EXPECT_EQ(by_default.err,
            "rankora-cli: rankora.ini: the settings file could not be read (it is larger than 1 MB, which no settings "
            "file is); every setting takes its default.\n");
  EXPECT_TRUE(ReadFileBytes(work.path() / "rankora.ini") == huge);
}

// Output in an encoding without the em dash takes a hyphen; a character it
// cannot hold at all (the ellipsis of a cut name) is named once a run.
TEST(CliOutput, CharactersTheOutputEncodingLacksAreNeverSilent) {
  ScratchDir work;
  work.Write("enc.csv", std::string(70, 'A') + ";;3-0\nBirch;0-0;\n");
  const RunResult result =
      RunCli(work.path(), {"--set", "input_encoding=iso-8859-2", "--set", "same_encoding_for_output=1", "enc.csv"});
  EXPECT_EQ(result.exit_code, 0);
  const std::string note =
      "\nNote: \"\xE2\x80\xA6\" cannot be written in iso-8859-2, so the TXT and CSV files show \"?\" in its place.\n";
  ASSERT_GE(result.out.size(), note.size());
  EXPECT_EQ(result.out.substr(result.out.size() - note.size()), note);
  EXPECT_EQ(result.out.find("Note:"), result.out.rfind("Note:"));
  const std::string standard = ReadFileBytes(work.path() / "Tables" / "enc_standard.txt");
  EXPECT_NE(standard.find("W-D-L"), std::string::npos) << standard;
  EXPECT_EQ(standard.find("W?D?L"), std::string::npos);
}

// Marks that make every result unreadable are refused, naming both.
TEST(CliSettings, ContradictingMarksAreRefused) {
  struct Case {
    std::vector<std::string> args;
    const char* err;
  } cases[] = {
      {{"--set", "forfeit_mark=-"},
       "rankora-cli: the settings contradict each other: the forfeit mark \"-\" is the same as the result separator "
       "\"-\", so no result could be read\n"},
      {{"--set", "result_separator=;"},
       "rankora-cli: the settings contradict each other: the result separator \";\" is the same as the data "
       "separator \";\", so no result could be read\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.err);
    ScratchDir work;
    work.Write("pair.csv", "Ash;;3-0\nBirch;0-0;\n");
    std::vector<std::string> args = c.args;
    args.push_back("pair.csv");
    const RunResult result = RunCli(work.path(), args);
    EXPECT_EQ(result.exit_code, 2);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.out, "");
  }
}

// A converted cross-table replaces only a regular file: never a pipe or a
// device in its place.
TEST(CliConversion, OnlyARegularFileIsReplaced) {
  ScratchDir work;
  work.Write("fixtures.csv", "home;away;hg;ag\nAlpha;Bravo;1;0\n");
  ASSERT_EQ(::mkfifo((work.path() / "pipe").c_str(), 0600), 0);
  const RunResult result = RunCli(work.path(), {"--write-cross-table", "pipe", "fixtures.csv"});
  EXPECT_EQ(result.exit_code, 3);
  EXPECT_EQ(result.err, "rankora-cli: could not write \"pipe\": it is not a regular file, and only one is replaced\n");
  EXPECT_TRUE(fs::is_fifo(work.path() / "pipe"));
}

// A file named ".csv" names its tables "league", not hidden files.
TEST(CliFiles, AFileNamedCsvGivesVisibleTables) {
  ScratchDir work;
  work.Write(".csv", "Ash;;3-0\nBirch;0-0;\n");
  const RunResult result =
      RunCli(work.path(), {"--set", "zapis_wyniku_do_pliku_html=1", "--set", "zapis_wyniku_do_pliku_csv=0", ".csv"});
  EXPECT_EQ(result.exit_code, 0) << result.out;
  EXPECT_EQ(Joined(FileNames(work.path() / "Tables")),
            "league.html, league_essential.txt, league_explanation.txt, league_full.txt, league_standard.txt");
}

// Lines of a text without their line ends.
std::vector<std::string> LinesOf(const std::string& text) {
  std::vector<std::string> lines = SplitLines(text);
  for (std::string& line : lines) {
    if (!line.empty() && line.back() == '\n') line.pop_back();
  }
  return lines;
}

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// Points per game with the goal average and repeated head-to-head: Bravo and
// Charlie Utd tie on 1.333 and are split at level 0 (Bravo 3-1 and 1-1 up);
// Delta, Echo and Foxtrot tie on 1.000, Echo and Foxtrot stay level in their
// mini-table and meet again at level 1, which is applied too. Every value
// stays within the widths the layout allows for five-character quotients.
TEST(EssentialTable, PointsPerGameWithTwoHeadToHeadLevels) {
  const fs::path data = RANKORA_CLI_DATA_DIR;
  ScratchDir work;
  fs::copy_file(data / "points_per_game_two_levels.csv", work.path() / "points_per_game_two_levels.csv");
  const std::string heading = "               G  P  PpG    GR   GD GF W AW  m p  ppg  gd  m p  ppg  gd";
  const std::string bravo = " 2 Bravo       6  8 1.333 2.429 +10 17 2  0  2 4 2.000 +2";
  const std::string csv_heading =
      "position;team;games;points;points per game;goal average;goal difference;goals for;wins;away wins;"
      "h2h games 1;h2h points 1;h2h point averange 1;h2h goal difference 1;"
      "h2h games 2;h2h points 2;h2h point averange 2;h2h goal difference 2";

  const RunResult result = RunCli(
      work.path(), {"--ini", (data / "points_per_game_two_levels.ini").string(), "points_per_game_two_levels.csv"});

  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "");
  // The pane: an empty line and the league name, then the essential table
  // up to the empty line before the next table.
  const std::vector<std::string> pane = LinesOf(result.out);
  ASSERT_GE(pane.size(), 3u) << result.out;
  EXPECT_EQ(pane[0], "");
  EXPECT_EQ(pane[1], "points_per_game_two_levels");
  EXPECT_EQ(pane[2], heading);
  const std::vector<std::string> pane_table(pane.begin() + 2, std::find(pane.begin() + 2, pane.end(), ""));
  EXPECT_TRUE(HasLine(pane_table, bravo)) << result.out;

  const fs::path tables = work.path() / "Tables";
  const std::vector<std::string> txt = LinesOf(ReadFileBytes(tables / "points_per_game_two_levels_essential.txt"));
  ASSERT_FALSE(txt.empty());
  EXPECT_EQ(txt[0], heading);
  EXPECT_TRUE(HasLine(txt, bravo));
  EXPECT_EQ(txt, pane_table);
  const std::vector<std::string> csv = LinesOf(ReadFileBytes(tables / "points_per_game_two_levels_essential.csv"));
  ASSERT_FALSE(csv.empty());
  EXPECT_EQ(csv[0], csv_heading);
}

// Every real season's list of matches converts to its cross-table file.
TEST(CliConversion, SeasonListsBecomeTheirCrossTables) {
  const std::vector<fs::path> seasons = testing::SeasonFolders();
  if (seasons.empty()) GTEST_SKIP() << "no seasons folder";
  for (const fs::path& season : seasons) {
    SCOPED_TRACE(season.filename().string());
    ScratchDir work;
    const RunResult result =
        RunCli(work.path(), {"--write-cross-table", "league.csv", (season / "results.txt").string()});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.rfind("\nRead as a list of ", 0), 0u) << result.out;
    const std::string difference = FirstDifference("league.csv", ReadFileBytes(season / "league.csv"),
                                                   ReadFileBytes(work.path() / "league.csv"));
    EXPECT_TRUE(difference.empty()) << difference;
    EXPECT_EQ(Joined(FileNames(work.path())), "league.csv");
  }
}

TEST(CliConversion, OnlyAListIsConvertedAndAFailedWriteIsReported) {
  struct Case {
    const char* name;
    const char* file;
    const char* out_path;
    int exit_code;
    const char* out;
    const char* err;
  } cases[] = {
      {"a cross-table", "Alpha;;1-0\nBravo;0-1;\n", "converted.csv", 1,
       "\nThe file is read as a cross-table, so there is no list of matches to save as one.\n", ""},
      {"a folder that is not there", "home;away;hg;ag\nAlpha;Bravo;1;0\n", "absent/converted.csv", 3,
       "\nRead as a list of 1 match between 2 teams.\nTeam numbers for \"Teams moved to the bottom of the "
       "table\":\n1 Alpha\n2 Bravo\n",
       "rankora-cli: could not write \"absent/converted.csv\": No such file or directory\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir work;
    work.Write("fixtures.csv", c.file);
    const RunResult result = RunCli(work.path(), {"--write-cross-table", c.out_path, "fixtures.csv"});
    EXPECT_EQ(result.exit_code, c.exit_code);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(Joined(FileNames(work.path())), "fixtures.csv");
  }
}

// Small leagues for the calls of many: names only of letters, no two teams
// level on everything, so lots never decide an order.
std::string LeagueOfFour(int shift) {
  const std::string goals = std::to_string(shift % 5);
  return "Ash;;" + goals + "-0;2-1;3-0\nBirch;0-1;;1-0;2-" + goals + "\nCedar;0-2;1-1;;" + goals +
         "-1\nDerwen;0-3;0-1;1-2;\n";
}

constexpr const char* kBrokenAtC4 = "Ash;;1-0;2-1;1-1\nBirch;0-1;;1-0;0-0\nCedar;0-2;1-1;;2-2\nDerwen;1-0;a-1;0-0;\n";

// The text and the files of each league alone, run in a folder of its own.
struct AloneRun {
  std::string out;
  std::map<std::string, std::string> tables;  // file name: bytes
};

std::map<std::string, std::string> TablesIn(const fs::path& tables) {
  std::map<std::string, std::string> files;
  for (const std::string& name : FileNames(tables)) {
    if (fs::is_regular_file(tables / name)) files[name] = ReadFileBytes(tables / name);
  }
  return files;
}

AloneRun RunAlone(const std::string& name, const std::string& bytes) {
  ScratchDir work;
  work.Write(name, bytes);
  const RunResult result = RunCli(work.path(), {name});
  return {result.out, TablesIn(work.path() / "Tables")};
}

// Several files: each league's text in the order of the arguments, the same
// bytes a call of that league alone prints, and a summary at the end.
TEST(CliManyLeagues, EachLeagueAsAloneInTheOrderGiven) {
  const std::vector<std::pair<std::string, std::string>> leagues = {
      {"north.csv", LeagueOfFour(1)}, {"east.csv", LeagueOfFour(2)}, {"south.csv", LeagueOfFour(3)}};
  ScratchDir work;
  std::vector<std::string> args;
  std::string expected_out;
  std::map<std::string, std::string> expected_tables;
  for (const auto& [name, bytes] : leagues) {
    work.Write(name, bytes);
    args.push_back(name);
    const AloneRun alone = RunAlone(name, bytes);
    expected_out += alone.out;
    expected_tables.insert(alone.tables.begin(), alone.tables.end());
  }
  expected_out += "\n3 leagues: 3 made, 0 failed\n";

  const RunResult result = RunCli(work.path(), args);

  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "");
  const std::string difference = FirstDifference("stdout", expected_out, result.out);
  EXPECT_TRUE(difference.empty()) << difference;
  EXPECT_EQ(TablesIn(work.path() / "Tables"), expected_tables);
}

// A folder: its league files by name, not what lies in folders below it
// nor files of other kinds.
TEST(CliManyLeagues, AFolderRunsItsLeagueFilesInOrderOfName) {
  ScratchDir work;
  work.Write("fed/b_league.csv", LeagueOfFour(1));
  work.Write("fed/a_league.txt", LeagueOfFour(2));
  work.Write("fed/readme.md", "not a league");
  work.Write("fed/old/c_league.csv", LeagueOfFour(3));
  const std::string expected_out = RunAlone("a_league.txt", LeagueOfFour(2)).out +
                                   RunAlone("b_league.csv", LeagueOfFour(1)).out + "\n2 leagues: 2 made, 0 failed\n";

  const RunResult result = RunCli(work.path(), {"fed"});

  EXPECT_EQ(result.exit_code, 0);
  EXPECT_EQ(result.err, "");
  const std::string difference = FirstDifference("stdout", expected_out, result.out);
  EXPECT_TRUE(difference.empty()) << difference;
  std::set<std::string> leagues;
  for (const std::string& name : FileNames(work.path() / "Tables")) leagues.insert(name.substr(0, 8));
  EXPECT_EQ(Joined(leagues), "a_league, b_league");
}

// A league that fails stops no other: they are written whole, the status
// is the worst of them, and the summary names each failure and where.
TEST(CliManyLeagues, FailingLeaguesLeaveTheOthersWhole) {
  ScratchDir work;
  work.Write("first.csv", LeagueOfFour(1));
  work.Write("results_u17.csv", kBrokenAtC4);
  work.Write("last.csv", LeagueOfFour(4));
  work.Write("unwritten.csv", LeagueOfFour(2));
  // A folder where a table file of one league should go: that league's
  // tables are made but one file cannot be written.
  fs::create_directories(work.path() / "Tables" / "unwritten_standard.txt");
  const AloneRun first = RunAlone("first.csv", LeagueOfFour(1));
  const AloneRun last = RunAlone("last.csv", LeagueOfFour(4));

  const RunResult result = RunCli(work.path(), {"first.csv", "unwritten.csv", "results_u17.csv", "last.csv"});

  EXPECT_EQ(result.exit_code, 1) << "a reading failure is worse than a file not written";
  EXPECT_EQ(result.err, "");
  EXPECT_NE(result.out.find("Probable location of the error: cell C4\n"), std::string::npos) << result.out;
  const std::string summary =
      "\n4 leagues: 2 made, 2 failed (unwritten.csv: could not write Tables/unwritten_standard.txt: Is a "
      "directory; results_u17.csv: cell C4)\n";
  ASSERT_GE(result.out.size(), summary.size());
  EXPECT_EQ(result.out.substr(result.out.size() - summary.size()), summary);
  EXPECT_EQ(result.out.rfind(first.out, 0), 0u) << "the first league's text comes first, whole";
  EXPECT_NE(result.out.find(last.out + summary), std::string::npos) << "the last league's text ends before the summary";
  const std::map<std::string, std::string> tables = TablesIn(work.path() / "Tables");
  for (const AloneRun* alone : {&first, &last}) {
    for (const auto& [name, bytes] : alone->tables) {
      SCOPED_TRACE(name);
      ASSERT_EQ(tables.count(name), 1u);
      EXPECT_TRUE(tables.at(name) == bytes);
    }
  }
  EXPECT_EQ(tables.count("results_u17_standard.txt"), 0u);
  EXPECT_EQ(tables.count("unwritten_full.txt"), 1u);

  // Without the reading failure, the file not written sets the status.
  const RunResult without = RunCli(work.path(), {"first.csv", "unwritten.csv"});
  EXPECT_EQ(without.exit_code, 4);
}

// In Polish the summary is Polish, and still names where each league
// failed: the pane's lines it reads that from are Polish too.
TEST(CliManyLeagues, PolishSummaryNamesEachFailure) {
  ScratchDir work;
  work.Write("first.csv", LeagueOfFour(1));
  work.Write("results_u17.csv", kBrokenAtC4);
  work.Write("unwritten.csv", LeagueOfFour(2));
  fs::create_directories(work.path() / "Tables" / "unwritten_standard.txt");

  const RunResult result =
      RunCli(work.path(), {"--output-language", "pl", "first.csv", "unwritten.csv", "results_u17.csv"});

  EXPECT_EQ(result.exit_code, 1);
  const std::string summary =
      "\n3 ligi: utworzone 1, nieudane 2 (unwritten.csv: nie udało się zapisać Tables/unwritten_standard.txt: Is a "
      "directory; results_u17.csv: cell C4)\n";
  ASSERT_GE(result.out.size(), summary.size());
  EXPECT_EQ(result.out.substr(result.out.size() - summary.size()), summary);
}

// Two files of one league name would write the same tables: refused before
// anything is read or written.
TEST(CliManyLeagues, OneLeagueNameTwiceIsRefusedBeforeAnythingRuns) {
  ScratchDir work;
  work.Write("a/x.csv", LeagueOfFour(1));
  work.Write("b/x.txt", LeagueOfFour(2));
  work.Write("b/y.csv", LeagueOfFour(3));
  const RunResult result = RunCli(work.path(), {"a", "b"});
  EXPECT_EQ(result.exit_code, 2);
  EXPECT_EQ(result.out, "");
  EXPECT_EQ(result.err,
            "rankora-cli: \"a/x.csv\" and \"b/x.txt\" are both the league \"x\", whose tables would overwrite each "
            "other; rename one of them\n");
  EXPECT_EQ(Joined(FileNames(work.path())), "a, b");
}

// However many leagues run at once, the output is that of one at a time,
// byte for byte, on standard output and in every file.
TEST(CliManyLeagues, ParallelRunPrintsAndWritesAsASerialOne) {
  ScratchDir serial;
  ScratchDir parallel;
  for (int league = 0; league < 12; ++league) {
    const std::string name = "fed/league_" + std::to_string(league) + ".csv";
    // One broken league among them, to be reported in its place.
    const std::string bytes = league == 7 ? std::string(kBrokenAtC4) : LeagueOfFour(league);
    serial.Write(name, bytes);
    parallel.Write(name, bytes);
  }
  const std::vector<std::string> all_files = {"--set", "zapis_wyniku_do_pliku_html=1", "fed"};
  std::vector<std::string> one_job = {"--jobs", "1"};
  one_job.insert(one_job.end(), all_files.begin(), all_files.end());
  std::vector<std::string> four_jobs = {"--jobs=4"};
  four_jobs.insert(four_jobs.end(), all_files.begin(), all_files.end());

  const RunResult one = RunCli(serial.path(), one_job);
  const RunResult four = RunCli(parallel.path(), four_jobs);

  EXPECT_EQ(one.exit_code, 1);
  EXPECT_EQ(four.exit_code, 1);
  EXPECT_EQ(four.err, "");
  const std::string difference = FirstDifference("stdout", one.out, four.out);
  EXPECT_TRUE(difference.empty()) << difference;
  EXPECT_NE(one.out.find("\n12 leagues: 11 made, 1 failed (league_7.csv: cell C4)\n"), std::string::npos);
  const std::map<std::string, std::string> one_tables = TablesIn(serial.path() / "Tables");
  // Four tables as TXT and CSV, and the page, of each league read.
  EXPECT_EQ(one_tables.size(), 11u * 9u) << Joined(FileNames(serial.path() / "Tables"));
  EXPECT_TRUE(TablesIn(parallel.path() / "Tables") == one_tables);
}

// The examples must keep running as their README says: with their settings
// file, from any working directory.
TEST(Examples, RunAsTheyAre) {
  for (const fs::directory_entry& example : fs::directory_iterator(RANKORA_EXAMPLES_DIR)) {
    if (!example.is_directory()) continue;
    SCOPED_TRACE(example.path().filename().string());
    const CaseFiles files = ReadCase(example.path());
    ASSERT_FALSE(files.csv_name.empty());
    ScratchDir work;
    const RunResult result = RunCli(
        work.path(), {"--ini", (example.path() / "rankora.ini").string(), (example.path() / files.csv_name).string()});
    EXPECT_EQ(result.exit_code, 0);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.out.find("Error reading the file."), std::string::npos);
    EXPECT_EQ(result.out.find("Could not write"), std::string::npos);
    EXPECT_FALSE(FileNames(work.path() / "Tables").empty());
  }
}

}  // namespace
}  // namespace rankora
