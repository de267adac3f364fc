/*
 * Keeps one terminal line current by returning to its start and writing over it, with
 * written_length_ remembering how much Clear has to blank out.
 */
#include "cli/progress_line.h"

#include <string>

namespace rankora {

ProgressLine::ProgressLine(std::ostream& out, bool shown, Clock::time_point start)
    : out_(out), shown_(shown), start_(start) {}

void ProgressLine::Update(std::size_t done, std::size_t total, Clock::time_point now) {
  if (!shown_ || now - start_ < kQuietStart) return;
  // Clear sets the length to 0, so an unchanged count is written again after a wipe.
  if (written_length_ > 0 && done == written_done_) return;
  const std::string line = "rankora-cli: " + std::to_string(done) + " of " + std::to_string(total) + " leagues done";
  // Written over the last one: it never grows shorter, since counts only rise.
  out_ << '\r' << line << std::flush;
  written_length_ = line.size();
  written_done_ = done;
}

bool ProgressLine::Clear() {
  if (written_length_ == 0) return false;
  // The second '\r' leaves the cursor at the start for the next text.
  out_ << '\r' << std::string(written_length_, ' ') << '\r' << std::flush;
  written_length_ = 0;
  return true;
}

}  // namespace rankora
