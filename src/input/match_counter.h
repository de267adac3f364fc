#pragma once

// Counting one result into the season totals, every sum checked: the reader
// counts a cross-table's cells with it, and the list reader the meetings of
// a pair beyond the one its cross-table cell holds.

#include <cstdint>

#include "core/league_state.h"
#include "core/settings.h"

namespace rankora {

/// What a counter reports when a sum cannot be made; each call throws.
class CountFailure {
 public:
  /// Adding to `what` ("goals for", "points") of `team` leaves the 64-bit range.
  [[noreturn]] virtual void OutOfRange(const char* what, int team) const = 0;
  /// The winner's points under the point system cannot be held.
  [[noreturn]] virtual void PointsTooLarge() const = 0;

 protected:
  ~CountFailure() = default;
};

/// Adds the result x-y of `host` at home against `guest` to the totals of
/// `state` (games, goals, outcomes, points with the Soviet draw limit, and
/// the home and away games of the Irish and Albanian systems). The result
/// matrices are not touched. On a fault `failure` throws, the totals then
/// holding the sums made before it.
void CountResult(const Settings& settings, LeagueState& state, int host, int guest, std::int64_t x, std::int64_t y,
                 bool forfeit, const CountFailure& failure);

}  // namespace rankora
