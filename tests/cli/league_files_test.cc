/*
 * Builds small folder trees in a scratch folder and runs ListLeagueFiles on them, which turns
 * command-line arguments into the list of league files to run. A folder argument is replaced by
 * the league files found in it, while any other argument passes through as written. The call fills
 * a LeagueFiles and returns true, or returns false and leaves one sentence in the error string.
 * The expected paths are built from the scratch folder, since its place differs from run to run.
 */
#include "cli/league_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/test_support.h"

namespace rankora {
namespace {

namespace fs = std::filesystem;
using testing::ScratchDir;

// Paths are made relative to the base and joined by single blanks, so that one string comparison
// checks both which files were listed and their order.
std::string Listed(const LeagueFiles& files, const fs::path& base) {
  std::string text;
  for (const std::string& path : files.paths) {
    text += (text.empty() ? "" : " ") + fs::path(path).lexically_relative(base).string();
  }
  return text;
}

// Only league files directly inside, in byte order of their names, so that
// every system runs and prints them in the same order.
TEST(ListLeagueFiles, AFolderGivesItsLeagueFilesSortedWithoutRecursing) {
  ScratchDir work;
  // Of these names, "notes.md" and "a.csv.bak" fail by their ending and "sub/d.csv" by lying a
  // level deeper. "C.json" comes first because an upper-case C (0x43) sorts before a lower-case a
  // (0x61).
  for (const char* name : {"b.csv", "a.txt", "C.json", "notes.md", "a.csv.bak", "sub/d.csv"}) {
    fs::create_directories((work.path() / name).parent_path());
    work.Write(name, "Ash;;1-0\nBirch;0-1;\n");
  }
  // A folder whose own name ends in .csv must not be taken for a league file.
  fs::create_directory(work.path() / "folder.csv");
  LeagueFiles files;
  std::string error;
  ASSERT_TRUE(ListLeagueFiles({work.path().string()}, files, error)) << error;
  EXPECT_TRUE(files.many);
  EXPECT_EQ(Listed(files, work.path()), "C.json a.txt b.csv");
}

TEST(ListLeagueFiles, FilesAndFoldersKeepTheOrderOfTheArguments) {
  ScratchDir work;
  work.Write("z.csv", "");
  work.Write("fed/y.csv", "");
  work.Write("fed/x.csv", "");
  const std::string z = (work.path() / "z.csv").string();
  LeagueFiles files;
  std::string error;
  ASSERT_TRUE(ListLeagueFiles({z, (work.path() / "fed").string(), "missing.csv"}, files, error)) << error;
  EXPECT_TRUE(files.many);
  ASSERT_EQ(files.paths.size(), 4u);
  EXPECT_EQ(files.paths[0], z);
  EXPECT_EQ(files.paths[1], (work.path() / "fed" / "x.csv").string());
  EXPECT_EQ(files.paths[2], (work.path() / "fed" / "y.csv").string());
  // Whether a file is one is for the caller to say, with its usual words.
  EXPECT_EQ(files.paths[3], "missing.csv");

  // The same LeagueFiles is passed again, so the call must set its flag anew: one plain file turns
  // it back to false.
  ASSERT_TRUE(ListLeagueFiles({z}, files, error));
  EXPECT_FALSE(files.many);
}

TEST(ListLeagueFiles, RefusesWhatWouldRunNoLeagueOrTheSameTwice) {
  ScratchDir work;
  work.Write("a/x.csv", "");
  work.Write("b/x.txt", "");
  work.Write("b/y.json", "");
  work.Write("c/y.json", "");
  fs::create_directory(work.path() / "empty");
  const fs::path base = work.path();
  // Two files clash when their names match once folder and ending are dropped, so "a/x.csv" and
  // "b/x.txt" are both "x". The message names the files in the order of the arguments.
  struct Case {
    const char* name;
    std::vector<std::string> args;
    std::string error;
  } cases[] = {
      {"one name from two folders",
       {(base / "a").string(), (base / "b").string()},
       "\"" + (base / "a" / "x.csv").string() + "\" and \"" + (base / "b" / "x.txt").string() +
           "\" are both the league \"x\", whose tables would overwrite each other; rename one of them"},
      {"a file and a folder holding its namesake",
       {(base / "b").string(), (base / "c" / "y.json").string()},
       "\"" + (base / "b" / "y.json").string() + "\" and \"" + (base / "c" / "y.json").string() +
           "\" are both the league \"y\", whose tables would overwrite each other; rename one of them"},
      {"an empty folder",
       {(base / "a").string(), (base / "empty").string()},
       "the folder \"" + (base / "empty").string() + "\" holds no league file (.csv, .txt or .json)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LeagueFiles files;
    std::string error;
    EXPECT_FALSE(ListLeagueFiles(c.args, files, error));
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
}  // namespace rankora
