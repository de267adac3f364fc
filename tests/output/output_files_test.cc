#include "output/output_files.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "support/recording_files.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using testing::FileSizeLimit;
using testing::ReadFileBytes;
using testing::ScratchDir;

std::set<std::string> Names(const std::filesystem::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.insert(entry.path().filename());
  return names;
}

// Writes the lines through DiskOutputFiles; returns the error, empty on success.
std::string WriteFile(const std::string& path, std::string_view encoding, const std::vector<std::string>& lines,
                      std::size_t batch_bytes = DiskOutputFiles::kDefaultBatchBytes) {
  DiskOutputFiles files(batch_bytes);
  std::string error;
  auto file = files.Create(path, encoding, error);
  if (!file) return "create: " + error;
  for (const std::string& line : lines) {
    if (!file->WriteLine(line, error)) return "write: " + error;
  }
  if (!file->Close(error)) return "close: " + error;
  return "";
}

TEST(DiskOutputFiles, WritesEncodedLinesEachWithALineEnd) {
  ScratchDir dir;
  struct Case {
    const char* encoding;
    std::string expected;
  } cases[] = {
      {"utf-8",
       "\xC5\x81\xC3\xB3"
       "d\xC5\xBA 3\xE2\x80\x94"
       "1\n\n"},  // no byte-order mark
      {"windows-1250",
       "\xA3\xF3"
       "d\x9F 3\x97"
       "1\n\n"},
      {"iso-8859-2",
       "\xA3\xF3"
       "d\xBC 3-1\n\n"},  // no em dash there: a hyphen stands in
      {"ascii", "??d? 3-1\n\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.encoding);
    const std::string path = (dir.path() / "out.txt").string();
    ASSERT_EQ(WriteFile(path, c.encoding, {"Łódź 3—1", ""}), "");
    EXPECT_EQ(ReadFileBytes(path), c.expected);
  }
}

TEST(DiskOutputFiles, EmptiesAnExistingFile) {
  ScratchDir dir;
  const std::string path = dir.Write("out.csv", "old content that is longer\n");
  ASSERT_EQ(WriteFile(path, "utf-8", {"new"}), "");
  EXPECT_EQ(ReadFileBytes(path), "new\n");
}

// A large file is encoded in several batches; an encoder that marks the byte
// order must still do so once, at the start.
TEST(DiskOutputFiles, ByteOrderMarkOnlyAtTheStartOfALargeFile) {
  ScratchDir dir;
  const std::string path = (dir.path() / "big.txt").string();
  const std::vector<std::string> lines(500, std::string(40, 'x'));
  ASSERT_EQ(WriteFile(path, "utf-16", lines, /*batch_bytes=*/1000), "");
  const std::string bytes = ReadFileBytes(path);
  ASSERT_EQ(bytes.size(), 2 + lines.size() * 41 * 2);
  const std::string bom = bytes.substr(0, 2);
  ASSERT_TRUE(bom == "\xFF\xFE" || bom == "\xFE\xFF");
  EXPECT_EQ(bytes.find(bom, 2), std::string::npos);
}

// UTF-8 is written as it stands, batch after batch, with no byte-order mark.
TEST(DiskOutputFiles, LargeUtf8FilesKeepTheirBytes) {
  ScratchDir dir;
  std::vector<std::string> lines;
  std::string expected;
  // "Łódź " in UTF-8.
  const std::string town =
      "\xC5\x81\xC3\xB3"
      "d\xC5\xBA ";
  for (int i = 0; i < 100000; ++i) {  // well over one batch
    lines.push_back(town + std::to_string(i));
    expected += lines.back() + "\n";
  }
  for (const char* encoding : {"utf-8", "utf-8-sig", "UTF8"}) {
    SCOPED_TRACE(encoding);
    const std::string path = (dir.path() / "big.txt").string();
    ASSERT_EQ(WriteFile(path, encoding, lines), "");
    EXPECT_EQ(ReadFileBytes(path), expected);
  }
}

TEST(DiskOutputFiles, FailuresSayWhy) {
  ScratchDir dir;
  std::filesystem::create_directory(dir.path() / "folder.txt");
  EXPECT_EQ(WriteFile((dir.path() / "folder.txt").string(), "utf-8", {"x"}), "create: Is a directory");
  EXPECT_EQ(WriteFile((dir.path() / "missing" / "a.txt").string(), "utf-8", {"x"}),
            "create: No such file or directory");
  EXPECT_EQ(WriteFile((dir.path() / "a.txt").string(), "no-such-encoding", {"x"}),
            "create: no encoding is named \"no-such-encoding\"");
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "a.txt"));
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"folder.txt"}));
}

// A full disk in the middle of a table, or before its first line, must
// leave the complete table of the run before, or no file at all, and no
// temporary file either.
TEST(DiskOutputFiles, FullDiskLeavesTheEarlierFileWhole) {
  const std::vector<std::string> short_table(100, "row");
  const std::vector<std::string> long_table(40000, std::string(60, 'x'));  // 2.4 MB: batches of 1 MiB
  struct Case {
    const char* name;
    bool earlier_file;
    const std::vector<std::string>& lines;
    rlim_t room;  // bytes any file may grow to
    const char* error;
  } cases[] = {
      {"cut in a later batch", true, long_table, 3 << 19, "write: File too large"},
      {"cut in the only batch", true, short_table, 100, "close: File too large"},
      {"nothing fits", true, short_table, 0, "close: File too large"},
      {"no earlier file", false, short_table, 100, "close: File too large"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScratchDir dir;
    const std::string earlier = "the complete table of the run before\n";
    const std::string path = (dir.path() / "lg_full.txt").string();
    if (c.earlier_file) dir.Write("lg_full.txt", earlier);
    std::string error;
    {
      FileSizeLimit limit(c.room);
      error = WriteFile(path, "utf-8", c.lines);
    }
    EXPECT_EQ(error, c.error);
    if (c.earlier_file) {
      EXPECT_TRUE(ReadFileBytes(path) == earlier) << "the earlier file changed";
      EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"lg_full.txt"}));
    } else {
      EXPECT_TRUE(Names(dir.path()).empty());
    }
  }
}

TEST(DiskOutputFiles, LinesThatAreNotUtf8AreRefused) {
  ScratchDir dir;
  // Lines that are not UTF-8 cannot be written, whether or not they need converting.
  for (const char* encoding : {"utf-8", "utf-8-sig", "windows-1250"}) {
    SCOPED_TRACE(encoding);
    EXPECT_EQ(WriteFile((dir.path() / "b.txt").string(), encoding, {"ok", "a\xC3"}),
              std::string("close: the text could not be written as ") + encoding);
  }
}

// Until it is closed the new file is not there; dropped unclosed, as a run
// that stops early drops it, it leaves the earlier one.
TEST(DiskOutputFiles, NewFileTakesThePathOnlyWhenClosed) {
  ScratchDir dir;
  const std::string path = dir.Write("lg_essential.csv", "earlier\n");
  DiskOutputFiles files;
  std::string error;
  {
    auto file = files.Create(path, "utf-8", error);
    ASSERT_TRUE(file) << error;
    ASSERT_TRUE(file->WriteLine("unfinished", error)) << error;
  }
  EXPECT_EQ(ReadFileBytes(path), "earlier\n");
  EXPECT_EQ(Names(dir.path()), (std::set<std::string>{"lg_essential.csv"}));
  auto file = files.Create(path, "utf-8", error);
  ASSERT_TRUE(file) << error;
  ASSERT_TRUE(file->WriteLine("new", error)) << error;
  EXPECT_EQ(ReadFileBytes(path), "earlier\n");
  ASSERT_TRUE(file->Close(error)) << error;
  EXPECT_EQ(ReadFileBytes(path), "new\n");
}

// A link at a table's path is replaced by the table, never written
// through; a folder of tables that is itself a link is followed.
TEST(DiskOutputFiles, LinkAtThePathIsReplacedNotFollowed) {
  namespace fs = std::filesystem;
  ScratchDir dir;
  const std::string elsewhere = dir.Write("elsewhere/kept.txt", "not a table\n");
  fs::create_directory(dir.path() / "real_tables");
  fs::create_directory_symlink(dir.path() / "real_tables", dir.path() / "Tables");
  fs::create_symlink(elsewhere, dir.path() / "Tables" / "lg_essential.txt");
  fs::create_symlink(dir.path() / "elsewhere" / "made.txt", dir.path() / "Tables" / "lg_standard.txt");
  for (const char* name : {"lg_essential.txt", "lg_standard.txt"}) {
    SCOPED_TRACE(name);
    const fs::path path = dir.path() / "Tables" / name;
    ASSERT_EQ(WriteFile(path.string(), "utf-8", {"table"}), "");
    EXPECT_FALSE(fs::is_symlink(path));
    EXPECT_EQ(ReadFileBytes(dir.path() / "real_tables" / name), "table\n");
  }
  EXPECT_EQ(ReadFileBytes(elsewhere), "not a table\n");
  EXPECT_EQ(Names(dir.path() / "elsewhere"), (std::set<std::string>{"kept.txt"}));
  EXPECT_TRUE(fs::is_symlink(dir.path() / "Tables"));
}

// A table file that was written with restricted permissions keeps them.
TEST(DiskOutputFiles, ReplacedFileKeepsItsPermissions) {
  namespace fs = std::filesystem;
  ScratchDir dir;
  const std::string path = dir.Write("lg_full.csv", "earlier\n");
  fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(WriteFile(path, "utf-8", {"new"}), "");
  EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);
}

// One set of files lists its folder once. It removes there what runs that
// are gone left of any table (a run cut short leaves temporaries of tables
// that later runs may never write again), and the earlier temporaries of each
// file it writes, but nothing of a run still going and no other file.
TEST(DiskOutputFiles, RemovesStaleTemporariesOfEveryTable) {
  ScratchDir dir;
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  ::waitpid(child, nullptr, 0);
  const std::string ended = std::to_string(child);
  const std::string running = std::to_string(::getpid());
  for (const std::string& name :
       {"lg_essential.txt.tmp-" + ended + "-1", "lg_standard.txt.tmp-" + ended + "-2",
        "lg_standard.txt.tmp-" + running + "-3", "lg_full.txt.tmp-" + ended + "-4", "lg_full.csv.tmp-" + ended + "-5",
        "lg.html.tmp-" + ended + "-6", std::string("lg.xlsx.part"), "lg.xlsx.tmp-" + running + "-9",
        "notes.doc.tmp-" + ended + "-1", std::string("lg_full.txt.tmp-4"), "lg_full.txt.tmp-" + ended}) {
    dir.Write(name, "cut table\n");
  }
  // The private folders workbooks are written in.
  std::filesystem::create_directories(dir.path() / ("lg.xlsx.tmp-" + ended + "-7") / "lg.xlsx");
  std::filesystem::create_directory(dir.path() / ("lg.xlsx.tmp-" + running + "-8"));
  std::filesystem::create_directory_symlink(dir.path() / ("lg.xlsx.tmp-" + running + "-8"),
                                            dir.path() / ("lg.csv.tmp-" + ended + "-1"));
  DiskOutputFiles files;
  for (const char* name : {"lg_essential.txt", "lg_standard.txt"}) {
    std::string error;
    auto file = files.Create((dir.path() / name).string(), "utf-8", error);
    ASSERT_TRUE(file) << error;
    ASSERT_TRUE(file->Close(error)) << error;
  }
  EXPECT_EQ(Names(dir.path()),
            (std::set<std::string>{"lg_essential.txt", "lg_standard.txt", "lg_standard.txt.tmp-" + running + "-3",
                                   "lg.xlsx.tmp-" + running + "-9", "lg.xlsx.tmp-" + running + "-8",
                                   "notes.doc.tmp-" + ended + "-1", "lg_full.txt.tmp-4", "lg_full.txt.tmp-" + ended,
                                   "lg.csv.tmp-" + ended + "-1"}));
  // A later run of the same files (a window stays open) looks again.
  dir.Write("lg_essential.txt.tmp-" + ended + "-5", "cut table\n");
  files.StartRun();
  std::string error;
  auto file = files.Create((dir.path() / "lg_essential.txt").string(), "utf-8", error);
  ASSERT_TRUE(file) << error;
  ASSERT_TRUE(file->Close(error)) << error;
  EXPECT_FALSE(std::filesystem::exists(dir.path() / ("lg_essential.txt.tmp-" + ended + "-5")));
}

// A character an encoding lacks is written as "?", and the first of a run
// is kept for its one note.
TEST(DiskOutputFiles, FirstUnwritableCharacterOfARun) {
  ScratchDir dir;
  DiskOutputFiles files;
  files.StartRun();
  for (const char* line : {"5\xE2\x80\x94"
                           "2",
                           "\xE2\x82\xAC 10", "\xE6\x9D\xB1"}) {
    std::string error;
    auto file = files.Create((dir.path() / "a.txt").string(), "iso-8859-2", error);
    ASSERT_TRUE(file) << error;
    ASSERT_TRUE(file->WriteLine(line, error)) << error;
    ASSERT_TRUE(file->Close(error)) << error;
  }
  EXPECT_EQ(files.FirstUnwritable().character, "\xE2\x82\xAC");
  EXPECT_EQ(files.FirstUnwritable().encoding, "iso-8859-2");
  EXPECT_EQ(testing::ReadFileBytes(dir.path() / "a.txt"), "?\n");
  files.StartRun();
  EXPECT_EQ(files.FirstUnwritable().character, "");
}

TEST(CountingFiles, CountsEachFileThatFailedOnce) {
  testing::RecordingFiles recording;
  recording.refuse_create = {"a.txt"};
  recording.fail_from_line = {{"b.txt", 2}};
  CountingFiles files(recording);
  std::string error;
  EXPECT_EQ(files.Create("a.txt", "utf-8", error), nullptr);
  for (const char* path : {"b.txt", "c.txt"}) {
    auto file = files.Create(path, "utf-8", error);
    ASSERT_TRUE(file);
    for (int line = 0; line < 3; ++line) file->WriteLine("line", error);
    file->Close(error);
  }
  EXPECT_EQ(files.failed(), 2u);
  EXPECT_EQ(recording.Lines("c.txt").size(), 3u);
}

}  // namespace
}  // namespace rankora
