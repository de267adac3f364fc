#pragma once

// Small helpers shared by the tests: a scratch folder that cleans up after
// itself, whole-file reads and writes, and a stand-in for a full disk.

#include <signal.h>
#include <sys/resource.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace rankora::testing {

/// A fresh empty folder under the system's temporary folder, removed with
/// everything in it when the object goes.
class ScratchDir {
 public:
  ScratchDir();
  ~ScratchDir();
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }
  /// Writes `bytes` to `name` inside the folder and returns its full path.
  std::string Write(std::string_view name, std::string_view bytes) const;

 private:
  std::filesystem::path path_;
};

/// While it lives, every write past `bytes` into a file fails with "File too
/// large", as a full disk would make it fail.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes);
  ~FileSizeLimit();
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_limit_{};
  sighandler_t old_handler_;
};

/// The bytes of a file; empty when it cannot be read.
std::string ReadFileBytes(const std::filesystem::path& path);

/// The folder of real seasons, or empty when it is absent. Inline, so that
/// it sees the folder the calling test executable was built with.
inline std::filesystem::path SeasonsDir() {
#ifdef RANKORA_SEASONS_DIR
  const std::filesystem::path dir(RANKORA_SEASONS_DIR);
  std::error_code ignored;
  if (std::filesystem::is_directory(dir, ignored)) return dir;
#endif
  return {};
}

/// The folders of the real seasons, by name; none when the seasons folder is
/// absent.
inline std::vector<std::filesystem::path> SeasonFolders() {
  std::vector<std::filesystem::path> folders;
  const std::filesystem::path dir = SeasonsDir();
  if (dir.empty()) return folders;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    if (entry.is_directory()) folders.push_back(entry.path());
  }
  std::sort(folders.begin(), folders.end());
  return folders;
}

/// The folder of real JSON match files, or empty when it is absent. Inline
/// for the same reason as SeasonsDir.
inline std::filesystem::path OpenDataDir() {
#ifdef RANKORA_OPEN_DATA_DIR
  const std::filesystem::path dir(RANKORA_OPEN_DATA_DIR);
  std::error_code ignored;
  if (std::filesystem::is_directory(dir, ignored)) return dir;
#endif
  return {};
}

/// The data folder next to the calling test's sources.
inline std::filesystem::path TestDataDir() {
#ifdef RANKORA_TEST_DATA_DIR
  return std::filesystem::path(RANKORA_TEST_DATA_DIR);
#else
  return {};
#endif
}

}  // namespace rankora::testing
