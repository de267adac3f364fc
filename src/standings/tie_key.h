#pragma once

// The key that orders teams inside the standings: a short row of whole
// numbers compared criterion by criterion, the first weighing most. Values are
// 128-bit so that differences and quotients of 64-bit statistics stay exact.

#include <array>
#include <cstdint>
#include <vector>

#include "core/league_state.h"

namespace rankora {

/// Enough parts for the longest key: every criterion but head-to-head.
inline constexpr int kMaxKeyParts = 13;

struct TieKey {
  std::array<WideInt, kMaxKeyParts> parts{};
  std::array<TieCriterion, kMaxKeyParts> criteria{};  ///< what each part stands for
  int size = 0;

  void Add(TieCriterion criterion, WideInt value) {
    criteria[static_cast<std::size_t>(size)] = criterion;
    parts[static_cast<std::size_t>(size++)] = value;
  }
};

/// Keys of one step have the same parts, so only those are compared.
inline bool operator==(const TieKey& a, const TieKey& b) {
  for (int i = 0; i < a.size; ++i) {
    if (a.parts[static_cast<std::size_t>(i)] != b.parts[static_cast<std::size_t>(i)]) return false;
  }
  return a.size == b.size;
}

/// True when `a` ranks strictly above `b`: the first differing part decides.
bool Greater(const TieKey& a, const TieKey& b);

/// Puts the positions [start, stop) of `order` into descending order of
/// their keys. `keys` holds one key per position of the stretch (keys[0]
/// belongs to `start`) and is reordered along with the teams. For each
/// position in turn, the first strictly greatest key at or after it is
/// exchanged into it, so teams with equal keys need not keep their order.
void SelectionOrder(TeamList& order, std::vector<TieKey>& keys, int start, int stop);

/// The number of positions from `from` on (within `keys`) whose key equals
/// keys[from]; after SelectionOrder they are next to each other.
int EqualRun(const std::vector<TieKey>& keys, int from);

/// Appends the step that ordered positions [start, stop) by `keys` (one
/// per position, as SelectionOrder leaves them) to the run's tie steps.
void RecordTieStep(LeagueState& state, TieStepKind kind, int level, int start, int stop,
                   const std::vector<TieKey>& keys);

/// Appends a head-to-head step whose mini-table the completeness rule set aside.
void RecordSetAsideStep(LeagueState& state, int level, int start, int stop);

/// 1000 * numerator / denominator, truncated toward zero; 0 when the
/// denominator is 0.
WideInt ThousandthsQuotient(WideInt numerator, WideInt denominator);

}  // namespace rankora
