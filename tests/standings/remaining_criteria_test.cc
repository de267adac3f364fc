#include "standings/remaining_criteria.h"

#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "test_league.h"

namespace rankora {
namespace {

using testing::MakeLeague;
using testing::NoTieBreakers;
using testing::Order;
using testing::Parts;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// A league of `goals.size()` teams without results, standing in file order,
// with the given season goals.
LeagueState GoalsLeague(const Settings& settings, const std::vector<std::pair<std::int64_t, std::int64_t>>& goals) {
  LeagueState s = MakeLeague(settings, static_cast<int>(goals.size()), {});
  for (std::size_t t = 0; t < goals.size(); ++t) {
    s.zbramki[t] = goals[t].first;
    s.sbramki[t] = goals[t].second;
    s.miejsce[t] = static_cast<int>(t);
  }
  return s;
}

TEST(RemainingCriteria, GoalAverageIsScaledBetweenTheGroupsWorstAndBest) {
  struct Case {
    const char* name;
    std::vector<std::pair<std::int64_t, std::int64_t>> goals;
    std::vector<std::int64_t> scaled;
  };
  const Case cases[] = {
      {"best and worst", {{30, 10}, {20, 20}}, {9999, 0}},
      {"half way is truncated", {{45, 30}, {40, 20}, {30, 30}}, {4999, 9999, 0}},
      {"nothing conceded counts 9999", {{30, 10}, {20, 20}, {15, 0}}, {2, 0, 9999}},
      {"0:0 and 5:5 are both 1", {{0, 0}, {5, 5}}, {0, 0}},
  };
  Settings settings = NoTieBreakers();
  settings.kryterium_ilorazu_bramek = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const LeagueState s = GoalsLeague(settings, c.goals);
    const std::vector<TieKey> keys = RemainingCriteriaKeys(settings, s, 0, s.n);
    for (std::size_t i = 0; i < keys.size(); ++i) EXPECT_EQ(Parts(keys[i]), std::vector<std::int64_t>{c.scaled[i]});
  }
}

TEST(RemainingCriteria, GoalsScoredDecideAtEqualDifference) {
  Settings settings = NoTieBreakers();
  settings.kryterium_roznicy_bramek = 1;
  settings.kryterium_bramek_zdobytych = 1;
  LeagueState s = GoalsLeague(settings, {{35, 25}, {40, 30}});
  const std::vector<TieKey> keys = RemainingCriteriaKeys(settings, s, 0, 2);
  EXPECT_EQ(Parts(keys[0]), (std::vector<std::int64_t>{510, 35}));
  EXPECT_EQ(Parts(keys[1]), (std::vector<std::int64_t>{510, 40}));

  UzyjPozostalychKryteriow(settings, s, 0, 2);
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T1", "T0"}));
  EXPECT_TRUE(s.ex_aequo.empty());
}

TEST(RemainingCriteria, EqualKeysComeOutInSelectionOrderAndSharePlace) {
  Settings settings = NoTieBreakers();
  settings.kryterium_liczby_zwyciestw = 1;
  LeagueState s = MakeLeague(settings, 3, {});
  s.zwyciestwa = {5, 5, 7};
  s.miejsce = {0, 1, 2};
  UzyjPozostalychKryteriow(settings, s, 0, 3);
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T2", "T1", "T0"}));
  EXPECT_EQ(s.ex_aequo, std::vector<int>{2});
}

TEST(RemainingCriteria, WithoutCriteriaTheGroupKeepsItsOrderAndSharesOnePlace) {
  const Settings settings = NoTieBreakers();
  LeagueState s = GoalsLeague(settings, {{1, 9}, {9, 1}, {5, 5}, {0, 0}, {3, 2}});
  s.miejsce = {4, 0, 1, 2, 3};
  UzyjPozostalychKryteriow(settings, s, 1, 5);
  EXPECT_EQ(s.miejsce, (std::vector<int>{4, 0, 1, 2, 3}));
  EXPECT_EQ(s.ex_aequo, (std::vector<int>{2, 3, 4}));
}

TEST(RemainingCriteria, NegativeRankingRaisesTheWholeLeagueForTheRun) {
  Settings settings = NoTieBreakers();
  settings.kryterium_rankingu = 1;
  LeagueState s = MakeLeague(settings, 5, {});
  s.ranking = {-3, 4, 10, -1, 5};
  s.miejsce = {0, 1, 2, 3, 4};
  UzyjPozostalychKryteriow(settings, s, 0, 2);
  EXPECT_EQ(s.ranking, (std::vector<std::int64_t>{0, 7, 13, 2, 8}));
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T1", "T0", "T2", "T3", "T4"}));

  // The next group starts from the raised values and is no longer negative.
  UzyjPozostalychKryteriow(settings, s, 3, 5);
  EXPECT_EQ(s.ranking, (std::vector<std::int64_t>{0, 7, 13, 2, 8}));
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T1", "T0", "T2", "T4", "T3"}));
}

TEST(RemainingCriteria, RankingRaiseStopsAtTheEndOfTheRange) {
  Settings settings = NoTieBreakers();
  settings.kryterium_rankingu = 1;
  LeagueState s = MakeLeague(settings, 3, {});
  s.ranking = {kMin, kMax, 0};
  s.miejsce = {0, 1, 2};
  UzyjPozostalychKryteriow(settings, s, 0, 3);
  EXPECT_EQ(s.ranking, (std::vector<std::int64_t>{0, kMax, kMax}));
  EXPECT_EQ(s.miejsce.front(), 1);
  EXPECT_EQ(s.miejsce.back(), 0);
}

TEST(RemainingCriteria, DistinctLotsLeaveNoSharedPlace) {
  Settings settings;
  settings.kryterium_losowania = 1;
  LeagueState s = MakeLeague(settings, 4, {});
  s.losowanie = {17, 3, 99, 40};
  s.miejsce = {0, 1, 2, 3};
  UzyjPozostalychKryteriow(settings, s, 0, 4);
  EXPECT_EQ(Order(s), (std::vector<std::string>{"T2", "T3", "T0", "T1"}));
  EXPECT_TRUE(s.ex_aequo.empty());
}

// Values beyond the decimal room a packed key would give them: the higher
// criterion must still decide, and the lowest must still separate.
TEST(RemainingCriteria, LargeValuesNeverOutweighAHigherCriterion) {
  struct Case {
    const char* name;
    void (*enable)(Settings&);
    void (*fill)(LeagueState&);  // team 0 is placed first, team 1 must end first
  };
  const Case cases[] = {
      {"goal difference far beyond 500 under goal average",
       [](Settings& c) { c.kryterium_ilorazu_bramek = 1, c.kryterium_roznicy_bramek = 1; },
       [](LeagueState& s) {
         s.zbramki = {30'000'000, 20}, s.sbramki = {20'000'000, 10};
       }},
      {"a goal difference below -500",
       [](Settings& c) { c.kryterium_roznicy_bramek = 1, c.kryterium_bramek_zdobytych = 1; },
       [](LeagueState& s) {
         s.zbramki = {5000, 0}, s.sbramki = {5601, 600};
       }},
      {"1000 goals or more", [](Settings& c) { c.kryterium_roznicy_bramek = 1, c.kryterium_bramek_zdobytych = 1; },
       [](LeagueState& s) {
         s.zbramki = {1600, 500}, s.sbramki = {1601, 500};
       }},
      {"100 wins or more", [](Settings& c) { c.kryterium_bramek_zdobytych = 1, c.kryterium_liczby_zwyciestw = 1; },
       [](LeagueState& s) {
         s.zbramki = {39, 40}, s.zwyciestwa = {120, 0};
       }},
      {"100 away wins or more",
       [](Settings& c) { c.kryterium_liczby_zwyciestw = 1, c.kryterium_liczby_zwyciestw_na_wyjezdzie = 1; },
       [](LeagueState& s) {
         s.zwyciestwa = {29, 30}, s.zwyciestwa_wyjazd = {150, 0};
       }},
      {"a lot of 100 or more in a large league",
       [](Settings& c) { c.kryterium_liczby_zwyciestw = 1, c.kryterium_losowania = 1; },
       [](LeagueState& s) {
         s.zwyciestwa = {4, 5}, s.losowanie = {150, 0};
       }},
      {"the lot still separates beyond 2^53",
       [](Settings& c) { c.kryterium_bramek_zdobytych = 1, c.kryterium_losowania = 1; },
       [](LeagueState& s) {
         s.zbramki = {100'000'000'000'000'000, 100'000'000'000'000'000}, s.losowanie = {1, 2};
       }},
      {"extreme goal counts", [](Settings& c) { c.kryterium_roznicy_bramek = 1, c.kryterium_bramek_zdobytych = 1; },
       [](LeagueState& s) {
         s.zbramki = {kMin, kMax}, s.sbramki = {kMax, kMin};
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings = NoTieBreakers();
    c.enable(settings);
    LeagueState s = MakeLeague(settings, 2, {});
    s.losowanie.assign(2, 0);
    c.fill(s);
    s.miejsce = {0, 1};
    UzyjPozostalychKryteriow(settings, s, 0, 2);
    EXPECT_EQ(Order(s), (std::vector<std::string>{"T1", "T0"}));
    EXPECT_TRUE(s.ex_aequo.empty());
  }
}

}  // namespace
}  // namespace rankora
