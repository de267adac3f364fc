/*
 * Checks how ParseRoundLabel splits a label into a stage name and a round number. Without a comma,
 * a number alone or after a word gives a round with an empty stage, and other labels stay whole as
 * the stage; with a comma, the text before the first one is the stage and what follows can only
 * add a round.
 */
#include "input/round_label.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace rankora {
namespace {

TEST(RoundLabel, TellsStagesFromNumberedRounds) {
  struct Case {
    std::string_view label;
    std::string stage;
    std::int32_t round;
  };
  // After a first comma, "Round 2, Leg 1" gives no round, though "Round 2" on its own would.
  const Case kCases[] = {
      {"Matchday 10", "", 10},
      {"10", "", 10},
      {"Round 3", "", 3},
      {"  Week   12 ", "", 12},
      {"Matchday 007", "", 7},
      {"Group A", "Group A", kNoRound},
      {"Round of 16", "Round of 16", kNoRound},  // holds a number, names a stage
      {"Final", "Final", kNoRound},
      {"Matchday 1 replay", "Matchday 1 replay", kNoRound},
      {"16 10", "16 10", kNoRound},
      {"Matchday 99999999999", "Matchday 99999999999", kNoRound},  // beyond a round number
      {"Matchday -1", "Matchday -1", kNoRound},
      {"League, Matchday 1", "League", 1},
      {"Finals, Semifinals", "Finals", kNoRound},
      {"Finals, Round of 16", "Finals", kNoRound},
      {" Playoffs ,  Matchday 2 ", "Playoffs", 2},
      {"Qualifying, Round 2, Leg 1", "Qualifying", kNoRound},
      {", Matchday 4", "", 4},
      {"", "", kNoRound},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.label);
    const RoundLabel parsed = ParseRoundLabel(c.label);
    EXPECT_EQ(parsed.stage, c.stage);
    EXPECT_EQ(parsed.round, c.round);
  }
}

}  // namespace
}  // namespace rankora
