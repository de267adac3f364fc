#pragma once

// The basic ranking rule (points, points per game or points ratio), shared by
// the whole table and the head-to-head mini-tables.

#include "core/settings.h"
#include "standings/tie_key.h"

namespace rankora {

/// What a team's basic value is computed from.
struct PointsRecord {
  WideInt points = 0;
  WideInt games = 0;
  WideInt games_home = 0;  // read only under the Irish or the Albanian system
  WideInt games_away = 0;
};

/// The basic value under the first basic-rule flag that is on: the points,
/// 1000 * points per game, or 1000 * points over the most points the games
/// could give, each truncated toward zero and 0 without a denominator. With
/// no basic-rule flag on, the points decide.
WideInt BasicValue(const Settings& settings, const PointsRecord& record);

}  // namespace rankora
