#include "standings/standings_order.h"

#include <cstdint>

#include "core/tie_criteria.h"
#include "standings/basic_rule.h"
#include "standings/remaining_criteria.h"

namespace rankora {

namespace {

// How many times each team is named among the teams moved to the bottom.
std::vector<std::int64_t> TimesMovedDown(const Settings& settings, int n) {
  std::vector<std::int64_t> times(At(n), 0);
  for (const std::int64_t w : settings.moved_to_bottom) {
    if (w >= 1 && w <= n) ++times[static_cast<std::size_t>(w - 1)];
  }
  return times;
}

std::int64_t ValueOrZero(const TeamValues& values, std::size_t team) { return team < values.size() ? values[team] : 0; }

// A team's basic value with `times_moved` x 100 points taken off.
WideInt LoweredBasicValue(const Settings& settings, const LeagueState& state, std::size_t t, std::int64_t times_moved) {
  PointsRecord record;
  record.points = static_cast<WideInt>(state.points[t]) - 100 * static_cast<WideInt>(times_moved);
  record.games = state.games[t];
  record.games_home = ValueOrZero(state.home_games, t);
  record.games_away = ValueOrZero(state.away_games, t);
  return BasicValue(settings, record);
}

}  // namespace

std::vector<TieKey> BasicKeys(const Settings& settings, const LeagueState& state) {
  const std::vector<std::int64_t> moved = TimesMovedDown(settings, state.n);
  std::vector<TieKey> keys;
  // Made one by one: a key has room for every criterion, and the progress
  // of a season makes these keys once a round.
  keys.reserve(At(state.n));
  for (std::size_t t = 0; t < At(state.n); ++t) {
    TieKey& key = keys.emplace_back();
    // The lowering orders the moved teams among themselves; the first part
    // of the key keeps all of them below every other team.
    key.Add(TieCriterion::kNotMovedDown, moved[t] == 0 ? 1 : 0);
    key.Add(TieCriterion::kBasicValue, LoweredBasicValue(settings, state, t, moved[t]));
  }
  return keys;
}

void RecordBasicValuesAsRead(const Settings& settings, LeagueState& state, const std::vector<TieKey>& basic_keys) {
  state.basic_values_as_read.resize(At(state.n));
  for (std::size_t t = 0; t < state.basic_values_as_read.size(); ++t) {
    const bool moved = basic_keys[t].parts[0] == 0;
    state.basic_values_as_read[t] = moved ? LoweredBasicValue(settings, state, t, 0) : basic_keys[t].parts[1];
  }
}

std::vector<TieKey> OrderByBasicKey(LeagueState& state, std::vector<TieKey> basic_keys) {
  state.order.resize(At(state.n));
  for (int p = 0; p < state.n; ++p) state.order[At(p)] = p;
  SelectionOrder(state.order, basic_keys, 0, state.n);
  RecordTieStep(state, TieStepKind::kBasicRule, 0, 0, state.n, basic_keys);
  return basic_keys;
}

void ResolveTiedGroups(const Settings& settings, LeagueState& state, const std::vector<TieKey>& by_position) {
  // The same settings order every round of a season's progress.
  if (!state.order_only || state.tie_order.empty()) state.tie_order = TieOrderOf(settings);
  // The tie-breakers reorder only within a group of equal keys, so the keys
  // by position taken now stay valid for the whole walk.
  int p = 0;
  while (p < state.n - 1) {
    const int c = EqualRun(by_position, p);
    if (c >= 2) {
      // With head-to-head on, its mini-table lists the teams it takes, which
      // may be fewer when criteria come before it.
      if (!On(settings.head_to_head)) {
        if (state.tied_teams.empty()) state.tied_teams.resize(1);
        TeamList& tied = state.tied_teams[0];
        for (int q = p; q < p + c; ++q) tied.push_back(state.order[At(q)]);
      }
      ResolveFrom(settings, state, 0, p, p + c);
    }
    p += c;
  }
}

}  // namespace rankora
