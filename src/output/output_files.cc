#include "output/output_files.h"

// Lines are gathered as UTF-8 and encoded a batch at a time, always at a line
// end; a file in UTF-8 takes the batch as it stands, once it is checked.
// Encoding batch by batch must give the bytes that encoding the whole file
// at once would, so a byte-order mark that the encoder puts in front of
// every text it is given (UTF-16 and UTF-32 do) is kept only on the first
// batch. A file is written under a temporary name and renamed over the
// table's path only when it is complete, so a full disk or a killed run
// never leaves a cut table where a whole one stood.

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "core/atomic_file.h"
#include "core/error_text.h"
#include "core/text_encoding.h"

namespace rankora {

namespace {

#ifdef _WIN32
constexpr std::string_view kLineEnd = "\r\n";
#else
constexpr std::string_view kLineEnd = "\n";
#endif


// The bytes the encoder puts in front of every text: one line end encoded
// alone, twice as long as its share in two line ends encoded together.
bool EncoderPrefix(std::string_view encoding, std::string& prefix, std::string& error) {
  std::string one;
  std::string two;
  if (!EncodeText(kLineEnd, encoding, one, error)) return false;
  if (!EncodeText(std::string(kLineEnd) + std::string(kLineEnd), encoding, two, error)) return false;
  const std::size_t prefix_size = 2 * one.size() > two.size() ? 2 * one.size() - two.size() : 0;
  prefix = one.substr(0, prefix_size);
  return true;
}

// Closed without Close (the run stopped early), the file is dropped and
// the table's earlier file stays.
constexpr std::string_view kEmDash = "\xE2\x80\x94";

bool HoldsEmDash(std::string_view encoding) {
  std::string bytes, cause, unwritable;
  return EncodeText(kEmDash, encoding, bytes, cause, unwritable) && unwritable.empty();
}

void ReplaceEmDashes(std::string& text) {
  for (std::size_t at = text.find(kEmDash); at != std::string::npos; at = text.find(kEmDash, at + 1)) {
    text.replace(at, kEmDash.size(), "-");
  }
}

class DiskOutputFile : public OutputFile {
 public:
  DiskOutputFile(std::unique_ptr<AtomicFile> file, std::string encoding, std::string prefix, std::size_t batch_bytes,
                 UnwritableCharacter& unwritable)
      : file_(std::move(file)),
        encoding_(std::move(encoding)),
        prefix_(std::move(prefix)),
        batch_bytes_(batch_bytes),
        utf8_(IsUtf8Encoding(encoding_)),
        hyphens_(!utf8_ && !HoldsEmDash(encoding_)),
        unwritable_(unwritable) {}

  bool WriteLine(std::string_view line, std::string& error) override {
    pending_.append(line);
    pending_.append(kLineEnd);
    return pending_.size() < batch_bytes_ || Flush(error);
  }

  bool Close(std::string& error) override {
    if (!file_) return true;
    const bool written = !failed_ && Flush(error);
    const std::unique_ptr<AtomicFile> file = std::move(file_);
    if (!written) return Failed(error, "the file could not be written");
    // Tables are made again by the next run; the rename alone keeps a
    // whole file at the path.
    if (const int failure = file->Close(AtomicFile::Durability::kHandedToSystem); failure != 0) {
      return Failed(error, ErrorText(failure));
    }
    if (const int failure = file->Replace(); failure != 0) return Failed(error, ErrorText(failure));
    return true;
  }

 private:
  bool Failed(std::string& error, std::string_view why) {
    if (error.empty()) error = why;
    failed_ = true;
    return false;
  }

  bool Flush(std::string& error) {
    if (pending_.empty()) return true;
    std::string encoded;
    std::string_view out = pending_;
    if (utf8_) {
      if (FindInvalidUtf8(pending_) != std::string_view::npos) {
        return Failed(error, "the text could not be written as " + encoding_);
      }
    } else {
      // The dash of "5—2—3" has an ASCII stand-in that reads the same.
      if (hyphens_) ReplaceEmDashes(pending_);
      std::string unwritable;
      if (!EncodeText(pending_, encoding_, encoded, error, unwritable)) {
        return Failed(error, "the text could not be encoded");
      }
      if (!unwritable.empty() && unwritable_.character.empty()) unwritable_ = {unwritable, encoding_};
      out = encoded;
      if (!first_batch_ && out.substr(0, prefix_.size()) == prefix_) out.remove_prefix(prefix_.size());
    }
    first_batch_ = false;
    const int failure = file_->Write(out);
    pending_.clear();
    if (failure != 0) return Failed(error, ErrorText(failure));
    return true;
  }

  std::unique_ptr<AtomicFile> file_;
  std::string encoding_;
  std::string prefix_;
  std::size_t batch_bytes_;
  std::string pending_;
  bool utf8_;
  bool hyphens_;  // the encoding lacks the em dash
  UnwritableCharacter& unwritable_;
  bool first_batch_ = true;
  bool failed_ = false;  // a write failed: the file must not replace the old one
};

// Counts its file once: as failed at its first failure, with why, or as
// written when it closes whole.
class CountedFile : public OutputFile {
 public:
  CountedFile(std::unique_ptr<OutputFile> file, std::string path, FileTally& tally)
      : file_(std::move(file)), path_(std::move(path)), tally_(tally) {}

  bool WriteLine(std::string_view line, std::string& error) override {
    return Counted(file_->WriteLine(line, error), error);
  }
  bool Close(std::string& error) override {
    const bool closed = Counted(file_->Close(error), error);
    if (closed && !counted_) tally_.written.push_back(path_);
    counted_ = true;
    return closed;
  }

 private:
  bool Counted(bool succeeded, const std::string& error) {
    if (!succeeded && !counted_) {
      tally_.failed.push_back({path_, error});
      counted_ = true;
    }
    return succeeded;
  }

  std::unique_ptr<OutputFile> file_;
  std::string path_;
  FileTally& tally_;
  bool counted_ = false;
};

class CountedNamedFile : public NamedOutputFile {
 public:
  CountedNamedFile(std::unique_ptr<NamedOutputFile> file, std::string target, FileTally& tally)
      : file_(std::move(file)), target_(std::move(target)), tally_(tally) {}

  const std::string& path() const override { return file_->path(); }
  bool Close(std::string& error) override {
    const bool closed = file_->Close(error);
    Count(closed, error);
    return closed;
  }
  void Drop(std::string_view why) override {
    file_->Drop(why);
    Count(false, why);
  }

 private:
  void Count(bool written, std::string_view why) {
    if (counted_) return;
    if (written) {
      tally_.written.push_back(target_);
    } else {
      tally_.failed.push_back({target_, std::string(why)});
    }
    counted_ = true;
  }

  std::unique_ptr<NamedOutputFile> file_;
  std::string target_;
  FileTally& tally_;
  bool counted_ = false;
};

class NamedDiskFile : public NamedOutputFile {
 public:
  explicit NamedDiskFile(std::unique_ptr<NamedAtomicFile> file) : file_(std::move(file)), path_(file_->path()) {}

  const std::string& path() const override { return path_; }
  bool Close(std::string& error) override {
    if (!file_) return true;
    const std::unique_ptr<NamedAtomicFile> file = std::move(file_);
    if (const int failure = file->Replace(); failure != 0) {
      error = ErrorText(failure);
      return false;
    }
    return true;
  }
  void Drop(std::string_view) override { file_.reset(); }

 private:
  std::unique_ptr<NamedAtomicFile> file_;
  std::string path_;
};

// A folder at the path would only refuse the rename at the end.
bool FolderInTheWay(const std::string& path, std::string& error) {
  struct stat existing {};
  if (::lstat(path.c_str(), &existing) == 0 && S_ISDIR(existing.st_mode)) {
    error = ErrorText(EISDIR);
    return true;
  }
  return false;
}

}  // namespace

std::unique_ptr<NamedOutputFile> CreateNamedDiskFile(const std::string& path, TemporarySweep* sweep,
                                                     std::string& error) {
  if (FolderInTheWay(path, error)) return nullptr;
  auto file = std::make_unique<NamedAtomicFile>();
  if (const int failure = file->Open(path, sweep); failure != 0) {
    error = ErrorText(failure);
    return nullptr;
  }
  return std::make_unique<NamedDiskFile>(std::move(file));
}

std::unique_ptr<NamedOutputFile> CountingFiles::CreateNamed(const std::string& path, std::string& error) {
  std::unique_ptr<NamedOutputFile> file = files_.CreateNamed(path, error);
  if (!file) {
    tally_.failed.push_back({path, error});
    return nullptr;
  }
  return std::make_unique<CountedNamedFile>(std::move(file), path, tally_);
}

std::unique_ptr<NamedOutputFile> DiskOutputFiles::CreateNamed(const std::string& path, std::string& error) {
  return CreateNamedDiskFile(path, &sweep_, error);
}

std::unique_ptr<OutputFile> CountingFiles::Create(const std::string& path, std::string_view encoding,
                                                  std::string& error) {
  std::unique_ptr<OutputFile> file = files_.Create(path, encoding, error);
  if (!file) {
    tally_.failed.push_back({path, error});
    return nullptr;
  }
  return std::make_unique<CountedFile>(std::move(file), path, tally_);
}

std::unique_ptr<OutputFile> DiskOutputFiles::Create(const std::string& path, std::string_view encoding,
                                                    std::string& error) {
  std::string prefix;
  if (!EncoderPrefix(encoding, prefix, error)) return nullptr;
  if (FolderInTheWay(path, error)) return nullptr;
  auto file = std::make_unique<AtomicFile>();
  if (const int failure = file->Open(path, &sweep_); failure != 0) {
    error = ErrorText(failure);
    return nullptr;
  }
  return std::make_unique<DiskOutputFile>(std::move(file), std::string(encoding), std::move(prefix), batch_bytes_,
                                          unwritable_);
}

namespace {

class DiscardedFile final : public OutputFile {
 public:
  bool WriteLine(std::string_view, std::string&) override { return true; }
  bool Close(std::string&) override { return true; }
};

}  // namespace

std::unique_ptr<OutputFile> DiscardedFiles::Create(const std::string&, std::string_view, std::string&) {
  return std::make_unique<DiscardedFile>();
}

}  // namespace rankora
