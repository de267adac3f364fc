#include "standings/standings.h"

#include <utility>
#include <vector>

#include "standings/standings_order.h"
#include "standings/tie_key.h"

namespace rankora {

namespace {

// Head-to-head levels: one per possible smaller tied group with repetition,
// else just the first.
int HeadToHeadLevels(const Settings& settings, int n) {
  if (!On(settings.repeat_head_to_head)) return 1;
  return n <= 1 ? 0 : n - 1;
}

}  // namespace

// Levels are only listed here; a level's mini rows are allocated when a
// mini-table of that level starts, for the teams of its group.
void PrepareRunFields(const Settings& settings, LeagueState& state) {
  const std::size_t n = At(state.n);
  const std::size_t levels = At(HeadToHeadLevels(settings, state.n));
  state.original_points.assign(n, 0);
  state.tied_teams.assign(levels, {});
  state.head_to_head_applied.assign(levels, {});
  const bool head_to_head = On(settings.head_to_head);
  const bool home_away = HomeAwayGames(settings);
  state.mini_teams.assign(head_to_head ? levels : 0, {});
  for (auto* rows : {&state.mini_games, &state.mini_points, &state.mini_goals_for, &state.mini_goals_against,
                     &state.mini_away_goals_for}) {
    rows->assign(head_to_head ? levels : 0, {});
  }
  for (auto* rows : {&state.mini_home_games, &state.mini_away_games}) {
    rows->assign(head_to_head && home_away ? levels : 0, {});
  }
  state.order.assign(n, 0);
  state.shared_positions.clear();
  state.head_to_head_levels = 0;
  state.lots.clear();
}

void OrderLeague(const Settings& settings, LeagueState& state, std::mt19937_64& random) {
  PrepareRunFields(settings, state);
  state.order_only = false;
  if (On(settings.by_lots)) DrawLots(state, random);
  OrderStandings(settings, state);
}

void OrderLeague(const Settings& settings, LeagueState& state, const TeamValues& lots, OrderingUse use) {
  PrepareRunFields(settings, state);
  state.order_only = use == OrderingUse::kOrderOnly;
  state.lots = lots;
  OrderStandings(settings, state);
}

std::int64_t LotRange(int n) {
  std::int64_t range = 9;
  for (int rest = n / 10; rest > 0; rest /= 10) range = range * 10 + 9;
  return range < 99 ? 99 : range;
}

void DrawLots(LeagueState& state, std::mt19937_64& random) {
  const std::int64_t highest_lot = LotRange(state.n);
  std::uniform_int_distribution<std::int64_t> draw(0, highest_lot);
  // The range always holds more numbers than there are teams, so redrawing
  // a taken number ends; marking taken numbers makes each check constant.
  std::vector<bool> taken(static_cast<std::size_t>(highest_lot) + 1, false);
  state.lots.assign(static_cast<std::size_t>(state.n), 0);
  for (std::int64_t& lot : state.lots) {
    std::int64_t number = draw(random);
    while (taken[static_cast<std::size_t>(number)]) number = draw(random);
    taken[static_cast<std::size_t>(number)] = true;
    lot = number;
  }
}

void OrderStandings(const Settings& settings, LeagueState& state) {
  // The moved teams' points are never lowered in `points` itself: the basic
  // keys carry the lowering, so the true points stay in place throughout.
  state.original_points.resize(static_cast<std::size_t>(state.n), 0);
  for (const std::int64_t w : settings.moved_to_bottom) {
    if (w >= 1 && w <= state.n) {
      state.original_points[static_cast<std::size_t>(w - 1)] = state.points[static_cast<std::size_t>(w - 1)];
    }
  }
  std::vector<TieKey> basic_keys = BasicKeys(settings, state);
  state.tie_steps.clear();
  // Only the printed explanation reads them; an ordering for the order alone skips them.
  if (!state.order_only) RecordBasicValuesAsRead(settings, state, basic_keys);
  ResolveTiedGroups(settings, state, OrderByBasicKey(state, std::move(basic_keys)));
}

}  // namespace rankora
