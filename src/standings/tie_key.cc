#include "standings/tie_key.h"

#include <utility>

namespace rankora {

bool Greater(const TieKey& a, const TieKey& b) {
  for (std::size_t i = 0; i < a.parts.size(); ++i) {
    if (a.parts[i] != b.parts[i]) return a.parts[i] > b.parts[i];
  }
  return false;
}

void SelectionOrder(TeamList& order, std::vector<TieKey>& keys, int start, int stop) {
  const int count = stop - start;
  for (int p = 0; p + 1 < count; ++p) {
    int best = p;
    for (int j = p + 1; j < count; ++j) {
      if (Greater(keys[static_cast<std::size_t>(j)], keys[static_cast<std::size_t>(best)])) best = j;
    }
    if (best != p) {
      std::swap(order[static_cast<std::size_t>(start + p)], order[static_cast<std::size_t>(start + best)]);
      std::swap(keys[static_cast<std::size_t>(p)], keys[static_cast<std::size_t>(best)]);
    }
  }
}

int EqualRun(const std::vector<TieKey>& keys, int from) {
  int count = 1;
  const std::size_t first = static_cast<std::size_t>(from);
  while (first + static_cast<std::size_t>(count) < keys.size() &&
         keys[first + static_cast<std::size_t>(count)] == keys[first]) {
    ++count;
  }
  return count;
}

void RecordTieStep(LeagueState& state, TieStepKind kind, int level, int start, int stop,
                   const std::vector<TieKey>& keys) {
  TieStep& step = state.tie_steps.emplace_back();
  step.kind = kind;
  step.level = level;
  step.start = start;
  step.stop = stop;
  if (keys.empty()) return;
  const std::size_t size = static_cast<std::size_t>(keys.front().size);
  step.criteria.assign(keys.front().criteria.begin(), keys.front().criteria.begin() + keys.front().size);
  step.keys.reserve(keys.size() * size);
  for (const TieKey& key : keys) step.keys.insert(step.keys.end(), key.parts.begin(), key.parts.begin() + key.size);
}

void RecordSetAsideStep(LeagueState& state, int level, int start, int stop) {
  RecordTieStep(state, TieStepKind::kHeadToHead, level, start, stop, {});
  state.tie_steps.back().applied = false;
}

WideInt ThousandthsQuotient(WideInt numerator, WideInt denominator) {
  if (denominator == 0) return 0;
  // Integer division truncates toward zero, as the real quotient would be.
  return 1000 * numerator / denominator;
}

}  // namespace rankora
