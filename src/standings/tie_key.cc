#include "standings/tie_key.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace rankora {

bool Greater(const TieKey& a, const TieKey& b) {
  const auto size = static_cast<std::size_t>(a.size);
  for (std::size_t i = 0; i < size; ++i) {
    if (a.parts[i] != b.parts[i]) return a.parts[i] > b.parts[i];
  }
  return false;
}

namespace {

// Exchanges two keys of one step part by part: a key has room for every
// criterion but uses only a few, and the selection exchanges keys often.
void SwapKeys(TieKey& a, TieKey& b) {
  const auto used = static_cast<std::size_t>(std::max(a.size, b.size));
  std::swap_ranges(a.parts.begin(), a.parts.begin() + static_cast<std::ptrdiff_t>(used), b.parts.begin());
  std::swap_ranges(a.criteria.begin(), a.criteria.begin() + static_cast<std::ptrdiff_t>(used), b.criteria.begin());
  std::swap(a.size, b.size);
}

// Below this many positions the plain selection is as quick as any.
constexpr int kTournamentFrom = 32;

// The selection rule, kept as it is for short stretches.
void PlainSelection(TeamList& order, std::vector<TieKey>& keys, int start, int count) {
  for (int p = 0; p + 1 < count; ++p) {
    int best = p;
    for (int j = p + 1; j < count; ++j) {
      if (Greater(keys[static_cast<std::size_t>(j)], keys[static_cast<std::size_t>(best)])) best = j;
    }
    if (best != p) {
      std::swap(order[static_cast<std::size_t>(start + p)], order[static_cast<std::size_t>(start + best)]);
      SwapKeys(keys[static_cast<std::size_t>(p)], keys[static_cast<std::size_t>(best)]);
    }
  }
}

// The same rule in O(k log k) comparisons: a tournament over the positions
// still to be filled, in which every match is won by the left side unless
// the right side's key is strictly greater. Its winner is the first strictly
// greatest key, the one the plain selection finds.
class Tournament {
 public:
  Tournament(const std::vector<TieKey>& keys, int count) : keys_(keys) {
    while (leaves_ < count) leaves_ *= 2;
    nodes_.assign(2 * static_cast<std::size_t>(leaves_), kNone);
    for (int p = 0; p < count; ++p) nodes_[Leaf(p)] = p;
    for (std::size_t node = static_cast<std::size_t>(leaves_) - 1; node > 0; --node) Play(node);
  }

  int winner() const { return nodes_[1]; }

  /// Takes a position out, or replays it after its key changed.
  void Remove(int position) { Replay(position, kNone); }
  void Update(int position) { Replay(position, position); }

 private:
  static constexpr int kNone = -1;

  std::size_t Leaf(int position) const { return static_cast<std::size_t>(leaves_ + position); }

  void Play(std::size_t node) {
    const int left = nodes_[2 * node];
    const int right = nodes_[2 * node + 1];
    const bool right_wins = left == kNone || (right != kNone && Greater(keys_[static_cast<std::size_t>(right)],
                                                                        keys_[static_cast<std::size_t>(left)]));
    nodes_[node] = right_wins ? right : left;
  }

  void Replay(int position, int leaf_value) {
    std::size_t node = Leaf(position);
    nodes_[node] = leaf_value;
    for (node /= 2; node > 0; node /= 2) Play(node);
  }

  const std::vector<TieKey>& keys_;
  int leaves_ = 1;
  std::vector<int> nodes_;
};

}  // namespace

void SelectionOrder(TeamList& order, std::vector<TieKey>& keys, int start, int stop) {
  const int count = stop - start;
  if (count < kTournamentFrom) {
    PlainSelection(order, keys, start, count);
    return;
  }
  Tournament tournament(keys, count);
  for (int p = 0; p + 1 < count; ++p) {
    const int best = tournament.winner();
    tournament.Remove(p);
    if (best != p) {
      std::swap(order[static_cast<std::size_t>(start + p)], order[static_cast<std::size_t>(start + best)]);
      SwapKeys(keys[static_cast<std::size_t>(p)], keys[static_cast<std::size_t>(best)]);
      // The key that stood at p now stands at best, still in the game.
      tournament.Update(best);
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
  if (state.order_only) return;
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
  if (state.order_only) return;
  RecordTieStep(state, TieStepKind::kHeadToHead, level, start, stop, {});
  state.tie_steps.back().applied = false;
}

WideInt ThousandthsQuotient(WideInt numerator, WideInt denominator) {
  if (denominator == 0) return 0;
  // Integer division truncates toward zero, as the real quotient would be.
  return 1000 * numerator / denominator;
}

}  // namespace rankora
