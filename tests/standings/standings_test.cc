#include "standings/standings.h"

#include <algorithm>
#include <cstdint>
#include <random>
#include <set>
#include <vector>

#include <gtest/gtest.h>

#include "standings/mini_table.h"
#include "standings/remaining_criteria.h"
#include "standings/standings_order.h"
#include "support/league_builder.h"

namespace rankora {
namespace {

TEST(Lots, RangeGrowsWithTheDigitsOfTheLeague) {
  const std::pair<int, std::int64_t> cases[] = {{0, 99},    {1, 99},    {9, 99},      {99, 99},
                                                {100, 999}, {999, 999}, {1000, 9999}, {12345, 99999}};
  for (const auto& [n, range] : cases) EXPECT_EQ(LotRange(n), range) << n;
}

TEST(Lots, EveryTeamDrawsADistinctLotWithinTheRange) {
  for (const int n : {1, 9, 99, 100, 999, 1000}) {
    SCOPED_TRACE(n);
    std::mt19937_64 random(static_cast<std::uint64_t>(n));
    LeagueState s;
    s.n = n;
    s.lots.assign(static_cast<std::size_t>(n), 0);
    DrawLots(s, random);
    ASSERT_EQ(s.lots.size(), static_cast<std::size_t>(n));
    const std::set<std::int64_t> distinct(s.lots.begin(), s.lots.end());
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(n));
    EXPECT_GE(*distinct.begin(), 0);
    EXPECT_LE(*distinct.rbegin(), LotRange(n));
  }
}

TEST(Lots, LotsCoverTheWholeRange) {
  // A league of 99 teams leaves a single number undrawn; over many draws
  // every number of 0..99 must turn up, the ends included.
  std::mt19937_64 random(7);
  std::vector<int> seen(100, 0);
  for (int draw = 0; draw < 200; ++draw) {
    LeagueState s;
    s.n = 99;
    s.lots.assign(99, 0);
    DrawLots(s, random);
    for (const std::int64_t lot : s.lots) ++seen[static_cast<std::size_t>(lot)];
  }
  for (std::size_t lot = 0; lot < seen.size(); ++lot) EXPECT_GT(seen[lot], 150) << lot;
}

TEST(Lots, EmptyLeagueDrawsNothing) {
  std::mt19937_64 random(1);
  LeagueState s;
  DrawLots(s, random);
  EXPECT_TRUE(s.lots.empty());
}

}  // namespace
}  // namespace rankora

namespace rankora {
namespace {

using testing::GeneratedLeague;
using testing::MakeLeague;
using testing::RandomLeague;
using testing::Result;

bool Contains(const std::vector<int>& list, int team) {
  return std::find(list.begin(), list.end(), team) != list.end();
}

// Two teams sharing a place are level on every criterion that could tell
// them apart: the basic key, every head-to-head level both took part in, and
// the remaining criteria. (The goal average is scaled within the whole group
// that reached it, so a pair on its own cannot check it.)
void ExpectLevel(const Settings& settings, const LeagueState& s, const std::vector<TieKey>& basic, int position) {
  const int above = s.order[static_cast<std::size_t>(position - 1)];
  const int team = s.order[static_cast<std::size_t>(position)];
  EXPECT_TRUE(basic[static_cast<std::size_t>(above)] == basic[static_cast<std::size_t>(team)]);
  for (int level = 0; level < s.head_to_head_levels; ++level) {
    const std::vector<int>& applied = s.head_to_head_applied[static_cast<std::size_t>(level)];
    if (!Contains(applied, above) || !Contains(applied, team)) continue;
    EXPECT_TRUE(MiniTableKey(settings, s, level, above, 0) == MiniTableKey(settings, s, level, team, 0) ||
                MiniTableKey(settings, s, level, above, 1) == MiniTableKey(settings, s, level, team, 1))
        << "level " << level;
  }
  const std::vector<TieKey> keys = RemainingCriteriaKeys(settings, s, position - 1, position + 1);
  const std::size_t first = On(settings.by_goal_average) ? 1 : 0;
  for (std::size_t i = first; i < keys[0].parts.size(); ++i) EXPECT_TRUE(keys[0].parts[i] == keys[1].parts[i]) << i;
}

void ExpectSoundStandings(const Settings& settings, const LeagueState& s, const TeamValues& points_read) {
  const std::size_t n = static_cast<std::size_t>(s.n);
  std::vector<int> sorted = s.order;
  std::sort(sorted.begin(), sorted.end());
  for (std::size_t p = 0; p < n; ++p) ASSERT_EQ(sorted[p], static_cast<int>(p));
  EXPECT_EQ(s.points, points_read);

  const std::vector<TieKey> basic = BasicKeys(settings, s);
  for (std::size_t p = 1; p < n; ++p) {
    EXPECT_FALSE(Greater(basic[static_cast<std::size_t>(s.order[p])], basic[static_cast<std::size_t>(s.order[p - 1])]))
        << "position " << p;
  }
  std::vector<bool> moved(n, false);
  for (const std::int64_t w : settings.moved_to_bottom) moved[static_cast<std::size_t>(w - 1)] = true;
  for (std::size_t p = 1; p < n; ++p) {
    EXPECT_FALSE(moved[static_cast<std::size_t>(s.order[p - 1])] && !moved[static_cast<std::size_t>(s.order[p])]);
  }

  std::set<int> shared(s.shared_positions.begin(), s.shared_positions.end());
  EXPECT_EQ(shared.size(), s.shared_positions.size());
  for (const int p : s.shared_positions) {
    ASSERT_TRUE(p >= 1 && p < s.n) << p;
    SCOPED_TRACE(p);
    ExpectLevel(settings, s, basic, p);
  }
}

// The level records agree with one another: the tied list of level 0 holds
// exactly the teams sharing a basic key, a team tied at a deeper level was
// ordered by a mini-table one level up, and no list names a team twice.
void ExpectConsistentLevels(const Settings& settings, const LeagueState& s) {
  const std::vector<TieKey> basic = BasicKeys(settings, s);
  std::set<int> sharing;
  for (int a = 0; a < s.n; ++a) {
    for (int b = 0; b < s.n; ++b) {
      if (a != b && basic[static_cast<std::size_t>(a)] == basic[static_cast<std::size_t>(b)]) sharing.insert(a);
    }
  }
  if (!s.tied_teams.empty()) {
    const std::vector<int>& tied = s.tied_teams[0];
    EXPECT_EQ(std::set<int>(tied.begin(), tied.end()), sharing);
  } else {
    EXPECT_TRUE(sharing.empty());
  }
  for (std::size_t level = 0; level < s.tied_teams.size(); ++level) {
    for (const auto* list : {&s.tied_teams[level], &s.head_to_head_applied[level]}) {
      EXPECT_EQ(std::set<int>(list->begin(), list->end()).size(), list->size()) << "level " << level;
    }
    if (level == 0) continue;
    for (const int team : s.tied_teams[level]) {
      EXPECT_TRUE(Contains(s.head_to_head_applied[level - 1], team)) << team;
    }
  }
  if (!On(settings.head_to_head) || sharing.empty()) {
    EXPECT_EQ(s.head_to_head_levels, 0);
  } else {
    EXPECT_GE(s.head_to_head_levels, 1);
  }
}

TEST(Standings, GeneratedLeaguesComeOutSound) {
  for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
    SCOPED_TRACE(seed);
    GeneratedLeague g = RandomLeague(seed, 12);
    const TeamValues points_read = g.state.points;
    OrderStandings(g.settings, g.state);
    ExpectSoundStandings(g.settings, g.state, points_read);
    ExpectConsistentLevels(g.settings, g.state);
    if (::testing::Test::HasFailure()) break;
  }
}

TEST(Standings, LargeLevelLeagueWithRepetitionIsOrdered) {
  // Every team on the same points: the mini-tables of their results split
  // the league level by level, the rest goes to the remaining criteria.
  Settings settings;
  settings.repeat_head_to_head = 1;
  const int n = 500;
  std::mt19937_64 random(11);
  std::vector<Result> results;
  for (int h = 0; h < n; ++h) {
    for (int v = 0; v < n; ++v) {
      if (h != v)
        results.push_back({h, v, static_cast<std::int64_t>(random() % 3), static_cast<std::int64_t>(random() % 3)});
    }
  }
  LeagueState s = MakeLeague(settings, n, results);
  s.points.assign(static_cast<std::size_t>(n), 0);
  const TeamValues points_read = s.points;
  OrderStandings(settings, s);
  EXPECT_GE(s.head_to_head_levels, 2);
  ExpectSoundStandings(settings, s, points_read);
  ExpectConsistentLevels(settings, s);
}

}  // namespace
}  // namespace rankora
