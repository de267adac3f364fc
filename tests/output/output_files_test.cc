#include "output/output_files.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/test_support.h"

namespace rankora {
namespace {

using testing::ReadFileBytes;
using testing::ScratchDir;

// Writes the lines through DiskOutputFiles; returns the error, empty on success.
std::string WriteFile(const std::string& path, std::string_view encoding, const std::vector<std::string>& lines) {
  DiskOutputFiles files;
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
       "d\xBC 3?1\n\n"},  // no em dash there
      {"ascii", "??d? 3?1\n\n"},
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
  const std::vector<std::string> lines(50000, std::string(40, 'x'));
  ASSERT_EQ(WriteFile(path, "utf-16", lines), "");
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
  // Lines that are not UTF-8 cannot be written, whether or not they need converting.
  for (const char* encoding : {"utf-8", "utf-8-sig", "windows-1250"}) {
    SCOPED_TRACE(encoding);
    EXPECT_EQ(WriteFile((dir.path() / "b.txt").string(), encoding, {"ok", "a\xC3"}),
              std::string("close: the text could not be written as ") + encoding);
  }
  if (std::filesystem::exists("/dev/full")) {
    EXPECT_EQ(WriteFile("/dev/full", "utf-8", {"x"}), "close: No space left on device");
  }
}

}  // namespace
}  // namespace rankora
