#include "core/match_scoring.h"

// The adjustments are small whole numbers worked out apart from W, so only
// the final W + bonus can leave the 64-bit range, and that one sum is checked.

#include <limits>
#include <stdexcept>
#include <string>

namespace rankora {

namespace {

// Bonus points on top of the base: for the winner and the loser of a decided
// match, or for host and guest of a draw.
struct Bonus {
  int first = 0;
  int second = 0;
};

// The winner's goals minus the loser's, exact for any pair of 64-bit scores.
std::uint64_t Margin(std::int64_t winner_goals, std::int64_t loser_goals) {
  return static_cast<std::uint64_t>(winner_goals) - static_cast<std::uint64_t>(loser_goals);
}

Bonus DecidedBonus(const Settings& s, std::int64_t winner_goals, std::int64_t loser_goals, bool guest_won,
                   bool forfeit) {
  const std::uint64_t margin = Margin(winner_goals, loser_goals);
  Bonus bonus;
  if (On(s.polish_system) && !forfeit && margin >= 3) {
    ++bonus.first;
    --bonus.second;
  }
  if (On(s.iraqi_system) && margin >= 3) ++bonus.first;
  if (On(s.greek_system) && !forfeit) ++bonus.second;
  if (On(s.irish_system) && guest_won) ++bonus.first;
  if (On(s.albanian_system) && guest_won) ++bonus.first;
  if (On(s.french_system)) {
    if (winner_goals >= 3) ++bonus.first;
    if (loser_goals >= 3) ++bonus.second;
  }
  return bonus;
}

Bonus DrawBonus(const Settings& s, std::int64_t goals) {
  Bonus bonus;
  const int each = (On(s.greek_system) ? 1 : 0) - (On(s.bulgarian_system) && goals == 0 ? 1 : 0) +
                   (On(s.french_system) && goals >= 3 ? 1 : 0);
  bonus.first = each;
  bonus.second = each + (On(s.irish_system) ? 1 : 0);
  return bonus;
}

std::int64_t WinnerPoints(std::int64_t win, int bonus) {
  if (bonus > 0 && win > std::numeric_limits<std::int64_t>::max() - bonus) {
    throw std::overflow_error("A win is worth " + std::to_string(win) +
                              " points, and with the bonus of the point system the winner's points are too large "
                              "to hold.");
  }
  return win + bonus;
}

}  // namespace

MatchPoints ScoreMatch(const Settings& settings, std::int64_t host_goals, std::int64_t guest_goals, bool forfeit) {
  if (host_goals == guest_goals) {
    const Bonus bonus = DrawBonus(settings, host_goals);
    return {1 + bonus.first, 1 + bonus.second};
  }
  const bool guest_won = guest_goals > host_goals;
  const std::int64_t winner_goals = guest_won ? guest_goals : host_goals;
  const std::int64_t loser_goals = guest_won ? host_goals : guest_goals;
  const Bonus bonus = DecidedBonus(settings, winner_goals, loser_goals, guest_won, forfeit);
  const std::int64_t winner = WinnerPoints(settings.points_for_win, bonus.first);
  const std::int64_t loser = bonus.second;
  return guest_won ? MatchPoints{loser, winner} : MatchPoints{winner, loser};
}

}  // namespace rankora
