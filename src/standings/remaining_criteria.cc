#include "standings/remaining_criteria.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/tie_criteria.h"
#include "standings/mini_table.h"

// The order in force is walked as stretches of season criteria separated by
// head-to-head. Each stretch is one key: each criterion keeps its own part
// and keys are compared part by part, so no value can spill into the
// criterion above it, however large the statistics the file brings.

namespace rankora {

namespace {

bool IsHeadToHead(OrderCriterion id) { return id == OrderCriterion::kHeadToHead; }

// The end of the stretch of season criteria that starts at `from`.
std::size_t StretchEnd(const TieOrder& order, std::size_t from) {
  while (from < order.size() && !IsHeadToHead(order[from])) ++from;
  return from;
}

bool AnyOn(const Settings& settings, const TieOrder& order, std::size_t from, std::size_t to) {
  for (std::size_t i = from; i < to; ++i) {
    if (CriterionOn(settings, order[i])) return true;
  }
  return false;
}

// Where the criteria after head-to-head start: just past it, or at the
// beginning of an order without it.
std::size_t AfterHeadToHead(const TieOrder& order) {
  const auto found = std::find(order.begin(), order.end(), OrderCriterion::kHeadToHead);
  return found == order.end() ? 0 : static_cast<std::size_t>(found - order.begin()) + 1;
}

void RaiseRanking(LeagueState& state, int start, int stop) {
  std::int64_t lowest = 9999999;
  for (int p = start; p < stop; ++p) lowest = std::min(lowest, state.ranking[At(state.order[At(p)])]);
  if (lowest >= 0) return;
  const WideInt raise = -static_cast<WideInt>(lowest);
  const WideInt top = std::numeric_limits<std::int64_t>::max();
  for (std::int64_t& value : state.ranking) value = static_cast<std::int64_t>(std::min(value + raise, top));
}

std::vector<TieKey> StretchKeys(const Settings& settings, const LeagueState& state, const TieOrder& order,
                                std::size_t from, std::size_t to, int start, int stop) {
  const TeamList teams(state.order.begin() + start, state.order.begin() + stop);
  std::vector<TieKey> keys(teams.size());
  std::vector<WideInt> values;
  for (std::size_t i = from; i < to; ++i) {
    if (!CriterionOn(settings, order[i])) continue;
    const TieCriterionRow& row = CriterionRow(order[i]);
    row.values(settings, state, teams, values);
    for (std::size_t t = 0; t < keys.size(); ++t) keys[t].Add(row.part, values[t]);
  }
  return keys;
}

void OrderByStretch(const Settings& settings, LeagueState& state, std::size_t from, std::size_t to, int start,
                    int stop) {
  const TieOrder& order = state.tie_order;
  const bool ranking =
      std::find(order.begin() + static_cast<std::ptrdiff_t>(from), order.begin() + static_cast<std::ptrdiff_t>(to),
                OrderCriterion::kRanking) != order.begin() + static_cast<std::ptrdiff_t>(to);
  if (ranking && CriterionOn(settings, OrderCriterion::kRanking)) RaiseRanking(state, start, stop);
  std::vector<TieKey> keys = StretchKeys(settings, state, order, from, to, start, stop);
  SelectionOrder(state.order, keys, start, stop);
  RecordTieStep(state, TieStepKind::kRemainingCriteria, 0, start, stop, keys);
  const bool last = to == order.size();
  for (int p = start; p < stop - 1;) {
    const int c = EqualRun(keys, p - start);
    if (last) {
      for (int q = p + 1; q < p + c; ++q) state.shared_positions.push_back(q);
    } else if (c >= 2) {
      ResolveFrom(settings, state, to, p, p + c);
    }
    p += c;
  }
}

}  // namespace

void ResolveFrom(const Settings& settings, LeagueState& state, std::size_t index, int start, int stop) {
  const TieOrder& order = state.tie_order;
  for (; index < order.size() && IsHeadToHead(order[index]); ++index) {
    if (!CriterionOn(settings, order[index])) continue;
    if (state.tied_teams.empty()) state.tied_teams.resize(1);
    TeamList& tied = state.tied_teams[0];
    for (int q = start; q < stop; ++q) tied.push_back(state.order[At(q)]);
    OrderByMiniTable(settings, state, 0, start, stop, index + 1);
    return;
  }
  const std::size_t end = StretchEnd(order, index);
  // A stretch with nothing on decides nothing; only the last one still
  // records the group, which then shares its places.
  if (end < order.size() && !AnyOn(settings, order, index, end)) {
    ResolveFrom(settings, state, end, start, stop);
    return;
  }
  OrderByStretch(settings, state, index, end, start, stop);
}

void ApplyRemainingCriteria(const Settings& settings, LeagueState& state, int start, int stop) {
  if (state.tie_order.empty()) state.tie_order = TieOrderOf(settings);
  ResolveFrom(settings, state, AfterHeadToHead(state.tie_order), start, stop);
}

std::vector<TieKey> RemainingCriteriaKeys(const Settings& settings, const LeagueState& state, int start, int stop) {
  const TieOrder order = TieOrderOf(settings);
  const std::size_t from = AfterHeadToHead(order);
  return StretchKeys(settings, state, order, from, StretchEnd(order, from), start, stop);
}

}  // namespace rankora
