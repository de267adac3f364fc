#pragma once

// "rankora-cli: 40 of 300 leagues done" on standard error while a long call
// of many leagues runs, written over itself, and wiped at the end. Only on
// a terminal: in a log it would be noise.

#include <chrono>
#include <cstddef>
#include <ostream>

namespace rankora {

class ProgressLine {
 public:
  using Clock = std::chrono::steady_clock;
  /// A call shorter than this ends before anyone waits for a word.
  static constexpr std::chrono::milliseconds kQuietStart{1000};

  /// Writes to `out` when `shown`; a line that is never shown writes nothing.
  ProgressLine(std::ostream& out, bool shown, Clock::time_point start);
  ProgressLine(const ProgressLine&) = delete;
  ProgressLine& operator=(const ProgressLine&) = delete;

  bool shown() const { return shown_; }
  /// `done` of `total` leagues are done at `now`; written once kQuietStart
  /// has passed since the start and the count has changed.
  void Update(std::size_t done, std::size_t total, Clock::time_point now);
  /// Wipes the line, if written, so that other text can take its place;
  /// the next Update writes it again. Returns whether there was one.
  bool Clear();

 private:
  std::ostream& out_;
  bool shown_;
  Clock::time_point start_;
  std::size_t written_length_ = 0;  // of the line on the terminal now; 0 for none
  std::size_t written_done_ = static_cast<std::size_t>(-1);
};

}  // namespace rankora
