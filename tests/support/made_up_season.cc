/*
 * Fills in a fixed five-team season by hand, with no reader or ordering involved, so the totals
 * and the round-by-round progress must be kept in agreement when either is edited.
 */
#include "support/made_up_season.h"

namespace rankora::testing {

LeagueState MadeUpSeason() {
  LeagueState state;
  state.n = 5;
  state.names = {"Avon Rovers", "Brook Town", "Cedar Athletic", "Dale United", "Elm Wanderers"};
  state.order = {1, 0, 2, 3, 4};
  state.points = {14, 15, 10, 7, 8};
  state.form = {"WDWDW", "WWDWD", "DLLLW", "LDLWL", "DWLDW"};
  SeasonProgress& progress = state.progress;
  progress.rounds = {1, 2, 3, 4, 5, 6, 7};
  // Saturdays from 2025-08-02 on, as days since 1970-01-01.
  for (int round = 0; round < 7; ++round) progress.round_dates.push_back(20302 + 7 * round);
  // One row per round, one column per team in the order of names; 0 marks the team that has not
  // played yet.
  progress.positions = {
      {1, 3, 2, 4, 0}, {1, 2, 3, 5, 4}, {2, 1, 3, 5, 4}, {3, 1, 2, 4, 5},
      {2, 1, 3, 5, 4}, {2, 1, 4, 3, 5}, {2, 1, 3, 4, 5},
  };
  progress.points = {
      {3, 1, 3, 1, 0},   {6, 4, 3, 1, 1},   {6, 7, 4, 1, 4},    {7, 10, 7, 4, 4},
      {10, 11, 7, 4, 7}, {11, 14, 7, 7, 7}, {14, 15, 10, 7, 8},
  };
  return state;
}

}  // namespace rankora::testing
