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
