/*
 * Books one match result into the season totals of the league state. A counter made for a single
 * call ties the settings, the state and the failure reporter together, then adds games and goals,
 * the outcome, and the points, in that order. Points come last because the Soviet draw limit reads
 * the draw totals that the outcome step has just raised. All these sums pass through one checked
 * addition, which reports through the failure object before a total could overflow.
 */
#include "input/match_counter.h"

#include <limits>
#include <stdexcept>

#include "core/match_scoring.h"

namespace rankora {

namespace {

class Counter {
 public:
  Counter(const Settings& settings, LeagueState& state, const CountFailure& failure)
      : settings_(settings), state_(state), failure_(failure) {}

  void Count(int host, int guest, std::int64_t x, std::int64_t y, bool forfeit) {
    Add(state_.games, "games", host, 1);
    Add(state_.games, "games", guest, 1);
    Add(state_.goals_for, "goals for", host, x);
    Add(state_.goals_against, "goals against", host, y);
    Add(state_.goals_for, "goals for", guest, y);
    Add(state_.goals_against, "goals against", guest, x);
    Add(state_.home_goals_for, "home goals for", host, x);
    Add(state_.home_goals_against, "home goals against", host, y);
    Add(state_.away_goals_for, "away goals for", guest, y);
    Add(state_.away_goals_against, "away goals against", guest, x);
    if (HomeAwayGames(settings_)) {
      Add(state_.home_games, "home games", host, 1);
      Add(state_.away_games, "away games", guest, 1);
    }
    CountOutcome(host, guest, x, y);
    CountPoints(host, guest, x, y, forfeit);
  }

 private:
  void CountOutcome(int host, int guest, std::int64_t x, std::int64_t y) {
    if (x > y) {
      Add(state_.wins, "wins", host, 1);
      Add(state_.home_wins, "home wins", host, 1);
      Add(state_.losses, "losses", guest, 1);
      Add(state_.away_losses, "away losses", guest, 1);
    } else if (x == y) {
      Add(state_.draws, "draws", host, 1);
      Add(state_.home_draws, "home draws", host, 1);
      Add(state_.draws, "draws", guest, 1);
      Add(state_.away_draws, "away draws", guest, 1);
    } else {
      Add(state_.losses, "losses", host, 1);
      Add(state_.home_losses, "home losses", host, 1);
      Add(state_.wins, "wins", guest, 1);
      Add(state_.away_wins, "away wins", guest, 1);
    }
  }

  void CountPoints(int host, int guest, std::int64_t x, std::int64_t y, bool forfeit) {
    MatchPoints points;
    try {
      points = ScoreMatch(settings_, x, y, forfeit);
    } catch (const std::overflow_error&) {
      // Throws, so the points used below are always those ScoreMatch returned.
      failure_.PointsTooLarge();
    }
    Add(state_.points, "points", host, points.host);
    Add(state_.points, "points", guest, points.guest);
    // Soviet system: a draw beyond the limit, base draws included, earns nothing.
    if (On(settings_.soviet_system) && x == y) {
      for (const int team : {host, guest}) {
        // The draw being counted is already in the total: with a limit of 8, the ninth draw finds
        // 9 > 8 and loses the point again.
        if (state_.draws[static_cast<std::size_t>(team)] > settings_.draw_limit) {
          Add(state_.points, "points", team, -1);
        }
      }
    }
  }

  // Tests the room left before adding, because signed overflow is undefined and could not be
  // detected afterwards. The limit is moved by the amount instead of the total: adding 3 needs a
  // total of at most max - 3, adding -1 one of at least min + 1.
  void Add(TeamValues& field, const char* what, int team, std::int64_t amount) const {
    std::int64_t& total = field[static_cast<std::size_t>(team)];
    const bool fits = amount >= 0 ? total <= std::numeric_limits<std::int64_t>::max() - amount
                                  : total >= std::numeric_limits<std::int64_t>::min() - amount;
    if (!fits) failure_.OutOfRange(what, team);
    total += amount;
  }

  // Held by reference, so a Counter must not outlive the call that made it.
  const Settings& settings_;
  LeagueState& state_;
  const CountFailure& failure_;
};

}  // namespace

void CountResult(const Settings& settings, LeagueState& state, int host, int guest, std::int64_t x, std::int64_t y,
                 bool forfeit, const CountFailure& failure) {
  Counter(settings, state, failure).Count(host, guest, x, y, forfeit);
}

}  // namespace rankora
