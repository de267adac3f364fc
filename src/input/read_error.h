#pragma once

// The one error the reading of a league file raises. Every reader throws it
// and the table run catches it, so it stands apart from any one reader.

#include <stdexcept>
#include <string>

namespace rankora {

/// A failure to read the league file. Carries where it was found, the file
/// cell that was being read (its spreadsheet name) or, in a file that has no
/// cells, a place in words, and the cause in plain words: one whole
/// sentence, starting with a capital and ending with a period.
class ReadError : public std::runtime_error {
 public:
  ReadError(std::string cell_name, std::string cause);
  /// A failure at a place that is not a cell, such as "line 3, column 14".
  static ReadError AtPlace(std::string place, std::string cause);
  /// The cell's name; empty for a failure at a place.
  const std::string& cell_name() const { return cell_name_; }
  const std::string& cause() const { return cause_; }
  /// "cell B4", or the place.
  std::string location() const;

 private:
  std::string cell_name_;
  std::string place_;
  std::string cause_;
};

}  // namespace rankora
