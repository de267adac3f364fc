#pragma once

// A stand-in for the disk that keeps what the printers write, and one journal
// of pane lines, file lines and file events in the order they happened.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/output_pane.h"
#include "output/output_files.h"

namespace rankora::testing {

struct Journal {
  std::vector<std::string> events;
};

/// A pane that keeps its lines and also notes them in a journal.
class JournalPane : public RecordingPane {
 public:
  explicit JournalPane(Journal& journal) : journal_(journal) {}
  void Print(std::string_view line) override {
    RecordingPane::Print(line);
    journal_.events.push_back("pane: " + std::string(line));
  }

 private:
  Journal& journal_;
};

struct RecordedFile {
  std::string encoding;
  std::vector<std::string> lines;
  bool closed = false;
};

class RecordingFiles : public OutputFiles {
 public:
  explicit RecordingFiles(Journal* journal = nullptr) : journal_(journal) {}

  std::unique_ptr<OutputFile> Create(const std::string& path, std::string_view encoding, std::string& error) override;

  /// The lines written to `path`; empty when it was never created.
  std::vector<std::string> Lines(const std::string& path) const {
    const auto found = files.find(path);
    return found == files.end() ? std::vector<std::string>{} : found->second.lines;
  }

  std::map<std::string, RecordedFile> files;
  std::vector<std::string> events;            // "create <path>" and "close <path>"
  std::set<std::string> refuse_create;        // these paths fail to be created
  std::map<std::string, int> fail_from_line;  // these fail to write from that line (1-based) on

 private:
  friend class RecordingFile;
  void Note(const std::string& event) {
    events.push_back(event);
    if (journal_) journal_->events.push_back(event);
  }
  Journal* journal_;
};

class RecordingFile : public OutputFile {
 public:
  RecordingFile(RecordingFiles& owner, std::string path) : owner_(owner), path_(std::move(path)) {}
  bool WriteLine(std::string_view line, std::string& error) override {
    ++written_;
    const auto failing = owner_.fail_from_line.find(path_);
    if (failing != owner_.fail_from_line.end() && written_ >= failing->second) {
      error = "No space left on device";
      return false;
    }
    owner_.files[path_].lines.emplace_back(line);
    if (owner_.journal_) owner_.journal_->events.push_back("write " + path_ + ": " + std::string(line));
    return true;
  }
  bool Close(std::string&) override {
    owner_.files[path_].closed = true;
    owner_.Note("close " + path_);
    return true;
  }

 private:
  RecordingFiles& owner_;
  std::string path_;
  int written_ = 0;
};

inline std::unique_ptr<OutputFile> RecordingFiles::Create(const std::string& path, std::string_view encoding,
                                                          std::string& error) {
  Note("create " + path);
  if (refuse_create.count(path) != 0) {
    error = "Permission denied";
    return nullptr;
  }
  files[path] = RecordedFile{std::string(encoding), {}, false};
  return std::make_unique<RecordingFile>(*this, path);
}

/// Splits text written with "\n" after every line into its lines.
inline std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) {
      lines.emplace_back(text.substr(start));
      break;
    }
    lines.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

}  // namespace rankora::testing
