#include "standings/standings.h"

#include <utility>
#include <vector>

#include "standings/standings_order.h"
#include "standings/tie_key.h"

namespace rankora {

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
