#pragma once

// A file replaced whole: written under a temporary name in the folder of its
// target and renamed over the target once complete, so that the target is
// at every moment the old file or the new one, never a part of either.
// Temporary names are the target's name, ".tmp-", the writing process's id,
// "-" and a number hard to guess; a process that was killed while writing
// leaves one behind, and the next write into that folder removes it.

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
  /// Removes the temporary files of `target` whose process is gone. The
  /// first call for a folder also removes there those of every table file
  /// (.txt, .csv, .html, .xlsx, and the workbook's ".xlsx.part" of earlier
  /// versions) whose process is gone, and the private folders of
  /// NamedAtomicFile.
  void RemoveStaleTemporaries(const std::filesystem::path& target);

 private:
  struct Candidate {
    std::string name;
    bool folder;  ///< a NamedAtomicFile's folder, not a file
  };
  std::map<std::string, std::vector<Candidate>> temporaries_;  // folder: what may be temporaries of later targets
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
  /// How far a closed file is written before it takes the target's place.
  enum class Durability {
    /// On the disk: the file survives a power cut or a crash of the system
    /// that comes right after. For what cannot be made again.
    kOnDisk,
    /// Handed to the system, which writes it when it will. A killed run or
    /// a full disk still never leaves a part of a file at the target, and
    /// the usual file systems keep a file renamed over another whole across
    /// a crash too; for files that a run makes again, such as tables, which
    /// waiting on the disk would make several times slower to write.
    kHandedToSystem,
  };

  /// Closes the file, first writing it to the disk for kOnDisk.
  int Close(Durability durability = Durability::kOnDisk);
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

/// A file replaced whole that a library writes by its name. The name lies
/// inside a new folder, made beside the target under a temporary name and
/// open to its owner alone, so no other run writes there and no link can be
/// planted at it; Replace renames the file over the target.
class NamedAtomicFile {
 public:
  NamedAtomicFile() = default;
  NamedAtomicFile(const NamedAtomicFile&) = delete;
  NamedAtomicFile& operator=(const NamedAtomicFile&) = delete;
  /// Removes the folder and what is in it unless the file took the
  /// target's place.
  ~NamedAtomicFile();

  /// Removes stale temporaries as AtomicFile::Open does and makes the
  /// folder. Returns 0 or the errno of the failure.
  int Open(const std::string& target, TemporarySweep* sweep = nullptr);
  /// Where the library writes the file.
  const std::string& path() const { return path_; }
  /// Renames the file written at path() over the target, with the
  /// permissions of the regular file there if there is one; returns 0 or the
  /// errno of the failure (EINVAL when what is at path() is no regular file).
  int Replace();

 private:
  void Discard();

  std::string target_;
  std::string folder_;
  std::string path_;
};

}  // namespace rankora
