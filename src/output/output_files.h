#pragma once

// The seam between the printers and the disk: the program writes real files,
// tests record what would have been written.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/atomic_file.h"

namespace rankora {

/// One output file being written. Lines are UTF-8 without their line end;
/// the file encodes them and adds the line end.
class OutputFile {
 public:
  virtual ~OutputFile() = default;
  /// Returns false and says why when the line could not be written.
  virtual bool WriteLine(std::string_view line, std::string& error) = 0;
  /// Returns false and says why when the file could not be completed.
  /// Only a file closed without any failure takes the place of what stood at
  /// its path; one destroyed unclosed leaves that as it was.
  virtual bool Close(std::string& error) = 0;
};

/// An output file that a library writes itself, knowing only its name (the
/// workbook).
class NamedOutputFile {
 public:
  virtual ~NamedOutputFile() = default;
  /// Where the library writes: a new path no one else writes to.
  virtual const std::string& path() const = 0;
  /// Puts the file written at path() in the place of its target. Returns
  /// false and says why when it could not.
  virtual bool Close(std::string& error) = 0;
  /// The file could not be made, for the reason `why`: what stood at the
  /// target stays, and the file counts as failed.
  virtual void Drop(std::string_view why) = 0;
};

/// A NamedOutputFile on disk, for `path`: its stale temporaries are removed
/// through `sweep` when one is given. Null, and why, when it cannot be
/// started.
std::unique_ptr<NamedOutputFile> CreateNamedDiskFile(const std::string& path, TemporarySweep* sweep,
                                                     std::string& error);

/// The first character a run's files could not hold in their encoding.
struct UnwritableCharacter {
  std::string character;  ///< in UTF-8; empty when every character was written
  std::string encoding;
};

class OutputFiles {
 public:
  virtual ~OutputFiles() = default;
  /// A run begins: what was learnt of the folders before is looked at again.
  virtual void StartRun() {}
  /// Starts the file at `path`, to be written in `encoding`, replacing what
  /// stands there once it is closed. Returns null and says why in `error`
  /// when it cannot.
  virtual std::unique_ptr<OutputFile> Create(const std::string& path, std::string_view encoding,
                                             std::string& error) = 0;
  /// Starts the file at `path` that a library writes by name. Returns null
  /// and says why in `error` when it cannot. On disk, unless overridden.
  virtual std::unique_ptr<NamedOutputFile> CreateNamed(const std::string& path, std::string& error) {
    return CreateNamedDiskFile(path, nullptr, error);
  }
  /// The first character since StartRun that a file had to write as "?".
  virtual UnwritableCharacter FirstUnwritable() const { return {}; }
};

/// Files that take every line and keep none: for a run whose tables are
/// wanted only in the pane, and for measuring a run without the disk.
class DiscardedFiles final : public OutputFiles {
 public:
  std::unique_ptr<OutputFile> Create(const std::string& path, std::string_view encoding, std::string& error) override;
};

/// Real files on disk. An encoding without the em dash gets an ASCII hyphen
/// in its place. Each is written under a temporary name in its folder
/// and renamed over its path when closed, so the path holds the complete
/// earlier file, or the complete new one; a symbolic link at the path is
/// replaced, not written through. Lines are encoded and written
/// `batch_bytes` of text at a time: large enough to make few writes, small
/// enough that a huge cross-table is never held twice over in memory.
/// Each folder is looked through once a run for temporaries left by killed
/// runs.
class DiskOutputFiles : public OutputFiles {
 public:
  static constexpr std::size_t kDefaultBatchBytes = std::size_t{1} << 20;
  explicit DiskOutputFiles(std::size_t batch_bytes = kDefaultBatchBytes) : batch_bytes_(batch_bytes) {}
  void StartRun() override {
    sweep_ = TemporarySweep();
    unwritable_ = {};
  }
  std::unique_ptr<OutputFile> Create(const std::string& path, std::string_view encoding, std::string& error) override;
  std::unique_ptr<NamedOutputFile> CreateNamed(const std::string& path, std::string& error) override;
  UnwritableCharacter FirstUnwritable() const override { return unwritable_; }

 private:
  std::size_t batch_bytes_;
  TemporarySweep sweep_;
  UnwritableCharacter unwritable_;
};

/// A file that could not be written whole, and why.
struct FileFailure {
  std::string path;
  std::string why;
  bool operator==(const FileFailure&) const = default;
};

/// The files of a run: those written whole and those that failed, each in
/// the order it ended.
struct FileTally {
  std::vector<std::string> written;
  std::vector<FileFailure> failed;
};

/// Passes every file on to `files` and tallies those written whole and
/// those that failed (each once, whether it could not be created, written
/// or closed); the printers report each failure in the pane.
class CountingFiles final : public OutputFiles {
 public:
  explicit CountingFiles(OutputFiles& files) : files_(files) {}
  void StartRun() override { files_.StartRun(); }
  std::unique_ptr<OutputFile> Create(const std::string& path, std::string_view encoding, std::string& error) override;
  std::unique_ptr<NamedOutputFile> CreateNamed(const std::string& path, std::string& error) override;
  UnwritableCharacter FirstUnwritable() const override { return files_.FirstUnwritable(); }
  std::size_t written() const { return tally_.written.size(); }
  std::size_t failed() const { return tally_.failed.size(); }
  const FileTally& tally() const { return tally_; }

 private:
  OutputFiles& files_;
  FileTally tally_;
};

}  // namespace rankora
