#include "standings/basic_rule.h"

namespace rankora {

namespace {

WideInt MostPoints(const Settings& settings, const PointsRecord& record) {
  const WideInt win = settings.punkty_za_zwyciestwo;
  if (HomeAwayGames(settings)) return win * record.games_home + (win + 1) * record.games_away;
  return win * record.games;
}

}  // namespace

WideInt BasicValue(const Settings& settings, const PointsRecord& record) {
  if (On(settings.liczba_punktow)) return record.points;
  if (On(settings.srednia_punktow)) return ThousandthsQuotient(record.points, record.games);
  if (On(settings.iloraz_punktow)) {
    // A team without games, or whose games give no points at all, gets 0.
    if (record.games == 0) return 0;
    return ThousandthsQuotient(record.points, MostPoints(settings, record));
  }
  // No rule chosen (only a hand-edited settings file gives that): rank by points.
  return record.points;
}

}  // namespace rankora
