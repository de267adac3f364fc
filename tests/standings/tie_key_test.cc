#include "standings/tie_key.h"

#include <gtest/gtest.h>

#include <random>
#include <utility>
#include <vector>

namespace rankora {
namespace {

// The selection rule as the standings state it: for each position in turn,
// the first strictly greatest key at or after it is exchanged into it.
void SelectionByTheRule(TeamList& order, std::vector<TieKey>& keys, int start, int stop) {
  for (int p = 0; p + 1 < stop - start; ++p) {
    int best = p;
    for (int j = p + 1; j < stop - start; ++j) {
      if (Greater(keys[static_cast<std::size_t>(j)], keys[static_cast<std::size_t>(best)])) best = j;
    }
    std::swap(order[static_cast<std::size_t>(start + p)], order[static_cast<std::size_t>(start + best)]);
    std::swap(keys[static_cast<std::size_t>(p)], keys[static_cast<std::size_t>(best)]);
  }
}

// Long stretches are ordered in fewer steps; teams with equal keys must
// still come out exactly where the rule puts them.
TEST(SelectionOrder, LongStretchesComeOutAsTheRuleOrdersThem) {
  std::mt19937 random(3);
  for (const int size : {0, 1, 2, 31, 32, 33, 100, 1000}) {
    for (const int distinct : {1, 2, 5, 1000000}) {
      SCOPED_TRACE(testing::Message() << size << " teams, " << distinct << " distinct values");
      constexpr int kStart = 3;
      TeamList order;
      for (int t = 0; t < size + 2 * kStart; ++t) order.push_back(t);
      std::vector<TieKey> keys(static_cast<std::size_t>(size));
      for (TieKey& key : keys) {
        key.Add(TieCriterion::kGoalDifference, static_cast<int>(random() % static_cast<unsigned>(distinct)));
        key.Add(TieCriterion::kGoalsScored, static_cast<int>(random() % 2));
      }
      TeamList expected_order = order;
      std::vector<TieKey> expected_keys = keys;
      SelectionByTheRule(expected_order, expected_keys, kStart, kStart + size);
      SelectionOrder(order, keys, kStart, kStart + size);
      EXPECT_EQ(order, expected_order);
      EXPECT_TRUE(keys == expected_keys);
    }
  }
}

}  // namespace
}  // namespace rankora
