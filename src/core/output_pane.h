#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace rankora {

/// The window's text pane seen as a sink of lines. Printing a text appends it
/// and a line break; printing an empty text appends an empty line. Lines are
/// UTF-8.
class OutputPane {
 public:
  virtual ~OutputPane() = default;
  virtual void Print(std::string_view line) = 0;
};

/// A pane that keeps nothing, for a run whose lines are not wanted.
class SilentPane final : public OutputPane {
 public:
  void Print(std::string_view) override {}
};

/// A pane that keeps its lines, for tests and for callers that want them.
class RecordingPane : public OutputPane {
 public:
  void Print(std::string_view line) override { lines.emplace_back(line); }
  std::vector<std::string> lines;
};

}  // namespace rankora
