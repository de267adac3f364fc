#include "standings/basic_rule.h"

namespace rankora {

namespace {

WideInt MostPoints(const Settings& settings, const PointsRecord& record) {
  const WideInt win = settings.points_for_win;
  if (HomeAwayGames(settings)) return win * record.games_home + (win + 1) * record.games_away;
  return win * record.games;
}

}  // namespace

WideInt BasicValue(const Settings& settings, const PointsRecord& record) {
  if (On(settings.rank_by_points)) return record.points;
  if (On(settings.rank_by_points_per_game)) return ThousandthsQuotient(record.points, record.games);
  if (On(settings.rank_by_points_ratio)) {
    // A team without games, or whose games give no points at all, gets 0.
    if (record.games == 0) return 0;
    return ThousandthsQuotient(record.points, MostPoints(settings, record));
  }
  // No rule chosen (only a hand-edited settings file gives that): rank by points.
  return record.points;
}

}  // namespace rankora
