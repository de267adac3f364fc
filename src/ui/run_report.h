#pragma once

// What the status line says after "Create table": what was made and where,
// or why nothing was.

#include <QString>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "output/output_files.h"

namespace rankora {

/// Passes every file of a run on to `files` and counts those written whole
/// and those that failed (the printers report each failure in the pane).
class CountingFiles final : public OutputFiles {
 public:
  explicit CountingFiles(OutputFiles& files) : files_(files) {}
  std::unique_ptr<OutputFile> Create(const std::string& path, std::string_view encoding, std::string& error) override;
  std::size_t written() const { return written_; }
  std::size_t failed() const { return failed_; }

 private:
  friend class CountedFile;
  OutputFiles& files_;
  std::size_t written_ = 0;
  std::size_t failed_ = 0;
};

struct RunOutcome {
  QString league;
  bool made = false;  ///< the standings were made (the file was read)
  std::size_t tables = 0;
  std::size_t files_written = 0;
  std::size_t files_failed = 0;
  QString folder;  ///< where the files went, as the user would type it
};

/// One line for the status line, e.g. "coastal_league_2026: 4 tables, 8 files
/// in /home/ann/Tables".
QString RunStatus(const RunOutcome& outcome);

}  // namespace rankora
