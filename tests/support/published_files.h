#pragma once

// Reads the HTML page and the workbook back with real readers (html5lib and
// openpyxl, from Debian's python3-html5lib and python3-openpyxl) through
// support/published_files.py, whose header says what each command checks.

#include <string>
#include <vector>

namespace rankora::testing {

struct ReaderResult {
  int exit_code = -1;  ///< 0 when every check passed; 2 when a reader is missing
  std::string output;  ///< what the script printed, errors included
};

/// Runs the script with `arguments`.
ReaderResult RunReader(const std::vector<std::string>& arguments);

/// Whether the readers' Python has `module` ("html5lib", "openpyxl"); tests
/// that need it skip without it.
bool ReaderAvailable(const std::string& module);

}  // namespace rankora::testing
