#pragma once

// A file replaced whole: written under a temporary name in the folder of its
// target and renamed over the target once complete, so that the target is
// at every moment the old file or the new one, never a part of either.
// Temporary names are the target's name, ".tmp-", the writing process's id,
// "-" and a number hard to guess; a process that was killed while writing
// leaves one behind, and the next write of that target removes it.

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace rankora {

/// Finds the temporaries that earlier writes left behind, listing each
/// folder once however many files are then written into it.
class TemporarySweep {
 public:
  /// Removes the temporary files of `target` whose process is gone.
  void RemoveStaleTemporaries(const std::filesystem::path& target);

 private:
  std::map<std::string, std::vector<std::string>> temporaries_;  // folder: names that may be temporaries
};

class AtomicFile {
 public:
  AtomicFile() = default;
  AtomicFile(const AtomicFile&) = delete;
  AtomicFile& operator=(const AtomicFile&) = delete;
  /// Removes the temporary file unless it was renamed over the target.
  ~AtomicFile();

  /// Removes the temporary files that earlier writes of `target` left
  /// behind (those whose process is gone), through `sweep` when one is
  /// given, then creates a new one beside `target`, with the permissions of
  /// the regular file there if there is one. Each call here returns 0 or the
  /// errno of the failure.
  int Open(const std::string& target, TemporarySweep* sweep = nullptr);
  int Write(std::string_view bytes);
  /// Flushes the file to the disk and closes it.
  int Close();
  /// Renames the closed file over the target. A symbolic link at the
  /// target is itself replaced; the file it points to is left alone.
  int Replace();
  /// Gives the closed file the target's name only while nothing of that
  /// name exists; returns EEXIST, leaving what is there, when something does.
  int CreateTarget();

 private:
  void Discard();

  std::string target_;
  std::string temporary_;
  int fd_ = -1;
  bool done_ = false;
};

}  // namespace rankora
