#pragma once

// The points one match earns under the active point system. The reader
// scores every result with it and the head-to-head mini-tables score the
// matches inside a tied group.

#include <cstdint>

#include "core/settings.h"

namespace rankora {

struct MatchPoints {
  std::int64_t host = 0;
  std::int64_t guest = 0;
};

/// Points of host and guest for one match: W (points_for_win) for the
/// winner, 0 for the loser, 1 each for a draw, plus the adjustment of every
/// national flag that is on (several flags add up). Either side may come out
/// negative. The Soviet draw limit is not part of it. Throws
/// std::overflow_error when W is so large that the winner's points do not fit
/// in 64 bits; a reading that succeeded has scored every match of the file,
/// so scoring those matches again never throws.
MatchPoints ScoreMatch(const Settings& settings, std::int64_t host_goals, std::int64_t guest_goals, bool forfeit);

}  // namespace rankora
