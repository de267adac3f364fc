/*
 * Drives ProgressLine with made-up times instead of a real clock, so the one-second wait is tested
 * without sleeping. Update writes to the stream, and Clear wipes the line and tells whether there
 * was one to wipe.
 */
#include "cli/progress_line.h"

#include <gtest/gtest.h>

#include <sstream>

namespace rankora {
namespace {

using Clock = ProgressLine::Clock;

TEST(ProgressLine, WaitsASecondThenWritesOverItselfAndIsWipedAtTheEnd) {
  std::ostringstream out;
  const Clock::time_point start{};
  ProgressLine progress(out, /*shown=*/true, start);
  progress.Update(1, 30, start + std::chrono::milliseconds(999));
  EXPECT_EQ(out.str(), "");
  EXPECT_FALSE(progress.Clear());

  progress.Update(2, 30, start + std::chrono::seconds(1));
  // An unchanged count writes nothing, so the output below holds two texts and not three.
  progress.Update(2, 30, start + std::chrono::seconds(2));
  progress.Update(10, 30, start + std::chrono::seconds(3));
  EXPECT_EQ(out.str(), "\rrankora-cli: 2 of 30 leagues done\rrankora-cli: 10 of 30 leagues done");
  out.str("");
  EXPECT_TRUE(progress.Clear());
  // 34 is the length of "rankora-cli: 10 of 30 leagues done"; fewer blanks would leave its tail on
  // screen.
  EXPECT_EQ(out.str(), "\r" + std::string(34, ' ') + "\r");

  // Wiped to let a league's text through, it comes back with the same count.
  out.str("");
  progress.Update(10, 30, start + std::chrono::seconds(4));
  EXPECT_EQ(out.str(), "\rrankora-cli: 10 of 30 leagues done");
}

TEST(ProgressLine, NeverWritesWhenNotShown) {
  std::ostringstream out;
  const Clock::time_point start{};
  ProgressLine progress(out, /*shown=*/false, start);
  // Five seconds is well past the wait, so only the flag keeps the line silent.
  progress.Update(3, 30, start + std::chrono::seconds(5));
  EXPECT_FALSE(progress.Clear());
  EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace rankora
