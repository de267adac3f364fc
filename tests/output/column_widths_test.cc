#include "output/column_widths.h"

#include <gtest/gtest.h>

#include "league_builder.h"

namespace rankora {
namespace {

using testing::AddLevel;
using testing::AddResult;
using testing::MiniRecord;
using testing::NewLeague;
using testing::SetMini;

TEST(ColumnWidths, WorkedExampleLeague) {
  Settings settings;
  settings.kryterium_ilorazu_bramek = 1;
  const LeagueState state = testing::WorkedExampleLeague();
  ColumnWidths w;
  PoliczSzerokosciKolumn(settings, state, w);
  EXPECT_EQ(w.ile_znakow_nazwa, 11);
  EXPECT_EQ(w.ile_cyfr_mecze, 1);
  EXPECT_EQ(w.ile_cyfr_punkty, 2);
  EXPECT_EQ(w.ile_cyfr_roznica_bramek, 3);
  EXPECT_EQ(w.ile_cyfr_iloraz_bramek, 5);
  EXPECT_EQ(w.ile_cyfr_zbramki, 2);
  EXPECT_EQ(w.ile_cyfr_sbramki, 2);
  EXPECT_EQ(w.ile_cyfr_zwyciestwa, 1);
  EXPECT_EQ(w.ile_cyfr_zbramki_dom, 2);
  EXPECT_EQ(w.ile_cyfr_sbramki_wyjazd, 2);
  EXPECT_EQ(w.ile_cyfr_zwyciestwa_wyjazd, 1);
  EXPECT_EQ(w.ile_cyfr_zwyciestwa_wyjazd_do_istotnej, 2);
  EXPECT_EQ(w.ile_cyfr_mini_mecze, std::vector<int>{1});
  EXPECT_EQ(w.ile_cyfr_mini_punkty, std::vector<int>{1});
  EXPECT_EQ(w.ile_cyfr_mini_roznica_bramek, std::vector<int>{2});
  EXPECT_EQ(w.ile_cyfr_mini_zbramki, std::vector<int>{2});
  EXPECT_EQ(w.ile_cyfr_mini_zbramki_wyjazd, std::vector<int>{3});
}

TEST(ColumnWidths, PolishNegativeAverageWidensQuotients) {
  LeagueState state = NewLeague({"Minus", "Zero games", "Plus"});
  state.mecze = {3, 0, 3};
  state.punkty = {-1, -5, 6};
  struct Case {
    std::int64_t polish;
    int expected;
  } cases[] = {{1, 6}, {0, 5}, {2, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.polish);
    Settings settings;
    settings.system_polski = c.polish;
    settings.srednia_punktow = 1;
    settings.iloraz_punktow = 1;
    ColumnWidths w;
    PoliczSzerokosciKolumn(settings, state, w);
    EXPECT_EQ(w.ile_cyfr_srednia_punktow, c.expected);  // -1/3 is -0.333
    EXPECT_EQ(w.ile_cyfr_iloraz_punktow, c.expected);   // -1/9 is -0.111
  }
}

TEST(ColumnWidths, PolishRatioWithNoPointsForAWinDoesNotFail) {
  LeagueState state = NewLeague({"A", "B"});
  state.mecze = {2, 2};
  state.punkty = {-1, 0};
  Settings settings;
  settings.system_polski = 1;
  settings.iloraz_punktow = 1;
  settings.punkty_za_zwyciestwo = 0;
  ColumnWidths w;
  PoliczSzerokosciKolumn(settings, state, w);
  EXPECT_EQ(w.ile_cyfr_iloraz_punktow, 5);
}

TEST(ColumnWidths, GoalAverageWidth) {
  struct Case {
    const char* name;
    std::vector<std::int64_t> scored, conceded;
    int expected;
  } cases[] = {
      {"nobody scored", {0, 0}, {0, 0}, 5},         // 1.000
      {"one 1-0 win", {1, 0, 0}, {0, 1, 0}, 5},     // +inf, 0.000, 1.000
      {"scored without conceding", {3}, {0}, 4},    // +inf
      {"a hundred to one", {100, 1}, {1, 100}, 7},  // 100.000
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(std::max(2, IleZnakowIlorazu(c.scored, c.conceded)), c.expected);
  }
}

TEST(ColumnWidths, EmptyLeagueKeepsOnlyTheMinimums) {
  Settings settings;
  settings.kryterium_ilorazu_bramek = 1;
  settings.srednia_punktow = 1;
  settings.system_polski = 1;
  LeagueState state = NewLeague({});
  ColumnWidths w;
  PoliczSzerokosciKolumn(settings, state, w);
  EXPECT_EQ(w.ile_znakow_nazwa, 0);
  EXPECT_EQ(w.ile_cyfr_mecze, 0);
  EXPECT_EQ(w.ile_cyfr_punkty, 0);
  EXPECT_EQ(w.ile_cyfr_srednia_punktow, 5);
  EXPECT_EQ(w.ile_cyfr_iloraz_bramek, 2);
  EXPECT_EQ(w.ile_cyfr_roznica_bramek, 2);
  EXPECT_EQ(w.ile_cyfr_zbramki, 2);
  EXPECT_EQ(w.ile_cyfr_zwyciestwa, 0);
  EXPECT_EQ(w.ile_cyfr_zwyciestwa_wyjazd_do_istotnej, 2);
  EXPECT_EQ(w.ile_cyfr_mini_mecze, std::vector<int>{0});
  EXPECT_EQ(w.ile_cyfr_mini_roznica_bramek, std::vector<int>{0});
}

TEST(ColumnWidths, HeadToHeadWithoutTiesHasOneZeroEntry) {
  Settings settings;
  LeagueState state = NewLeague({"A", "B"});
  AddResult(state, 0, 1, 1, 0);
  ColumnWidths w;
  PoliczSzerokosciKolumn(settings, state, w);
  for (const auto* list : {&w.ile_cyfr_mini_mecze, &w.ile_cyfr_mini_punkty, &w.ile_cyfr_mini_roznica_bramek,
                           &w.ile_cyfr_mini_zbramki, &w.ile_cyfr_mini_zbramki_wyjazd}) {
    EXPECT_EQ(*list, std::vector<int>{0});
  }
}

TEST(ColumnWidths, EveryLevelMeasuresAllTeamsOfItsRow) {
  Settings settings;
  settings.srednia_punktow = 1;
  settings.iloraz_punktow = 1;
  settings.system_polski = 1;
  LeagueState state = NewLeague({"A", "B", "C", "D"});
  AddLevel(state, {0, 1, 2}, {0, 1, 2});
  AddLevel(state, {1, 2}, {1, 2});
  SetMini(state, 0, 0, MiniRecord{.games = 10, .points = 12, .scored = 104, .conceded = 3, .away_scored = 1234});
  SetMini(state, 1, 1, MiniRecord{.games = 3, .points = -1, .scored = 0, .conceded = 12});
  ColumnWidths w;
  PoliczSzerokosciKolumn(settings, state, w);
  EXPECT_EQ(w.ile_cyfr_mini_mecze, (std::vector<int>{2, 1}));
  EXPECT_EQ(w.ile_cyfr_mini_punkty, (std::vector<int>{2, 2}));
  EXPECT_EQ(w.ile_cyfr_mini_roznica_bramek, (std::vector<int>{4, 3}));
  EXPECT_EQ(w.ile_cyfr_mini_zbramki, (std::vector<int>{3, 2}));
  EXPECT_EQ(w.ile_cyfr_mini_zbramki_wyjazd, (std::vector<int>{4, 3}));
  EXPECT_EQ(w.ile_cyfr_mini_srednia_punktow, 6);  // -1/3 at level 1
  EXPECT_EQ(w.ile_cyfr_mini_iloraz_punktow, 6);   // -1/9 at level 1
}

}  // namespace
}  // namespace rankora
