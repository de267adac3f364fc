/*
 * Checks ScoreMatch, which turns a score, a forfeit mark and the settings into points for host and
 * guest. Under builds the settings of one point system, and each Case pairs such settings with a
 * score and the points due, which Check compares. The tables go through the systems one at a time,
 * then with several flags on together, and last with numbers at the ends of the 64-bit range.
 */
#include "core/match_scoring.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <stdexcept>

namespace rankora {
namespace {

enum System { k310, k210, kPolish, kAlbanian, kBulgarian, kFrench, kGreek, kIraqi, kIrish, kSoviet };

// The settings the window's radio for a system leaves behind.
Settings Under(System system) {
  Settings s;
  // Two points a win is the starting value; the systems that give three raise it in their own
  // branch.
  s.points_for_win = 2;
  switch (system) {
    case k310:
      s.points_for_win = 3;
      break;
    case k210:
      break;
    case kPolish:
      s.polish_system = 1;
      break;
    case kAlbanian:
      s.albanian_system = 1;
      break;
    case kBulgarian:
      s.bulgarian_system = 1;
      break;
    case kFrench:
      s.french_system = 1;
      break;
    case kGreek:
      s.greek_system = 1;
      s.points_for_win = 3;
      break;
    case kIraqi:
      s.iraqi_system = 1;
      s.points_for_win = 3;
      break;
    case kIrish:
      s.irish_system = 1;
      s.points_for_win = 3;
      break;
    case kSoviet:
      s.soviet_system = 1;
      break;
  }
  return s;
}

// The x goals are the host's and the y goals the guest's, and the points follow in the same order.
struct Case {
  const char* name;
  Settings settings;
  std::int64_t x, y;
  bool forfeit;
  std::int64_t host, guest;
};

// The trace puts the name of the case into a failure message, since all cases fail at the same two
// lines.
void Check(const Case& c) {
  SCOPED_TRACE(c.name);
  const MatchPoints points = ScoreMatch(c.settings, c.x, c.y, c.forfeit);
  EXPECT_EQ(points.host, c.host);
  EXPECT_EQ(points.guest, c.guest);
}

// Many rows come in pairs that differ only in the forfeit mark, because some bonuses need a played
// match. A Polish 3:0 gives 2 + 1 and 0 - 1 when played but 2 and 0 by forfeit, and a Greek loser
// gets 1 point only when the match was played. The Iraqi, Albanian and Irish bonuses are paid
// either way.
TEST(MatchScoring, EveryPointSystemWithAndWithoutForfeit) {
  // Other rows sit on both sides of a limit. French 2:2 gives 1 each, but 3:3 gives 2 each, and a
  // 3:4 loser still gets 1 for three goals. Iraqi 2:0 gives 3, and 3:0 gives 4.
  const Case cases[] = {
      {"3-1-0 host wins", Under(k310), 2, 0, false, 3, 0},
      {"3-1-0 draw", Under(k310), 1, 1, false, 1, 1},
      {"3-1-0 guest wins by forfeit", Under(k310), 0, 3, true, 0, 3},
      {"2-1-0 host wins", Under(k210), 5, 0, false, 2, 0},
      {"2-1-0 draw", Under(k210), 0, 0, false, 1, 1},
      {"2-1-0 guest wins", Under(k210), 0, 1, false, 0, 2},
      {"Polish narrow win", Under(kPolish), 2, 0, false, 2, 0},
      {"Polish 3:0 played", Under(kPolish), 3, 0, false, 3, -1},
      {"Polish 3:0 by forfeit", Under(kPolish), 3, 0, true, 2, 0},
      {"Polish guest by 3 played", Under(kPolish), 1, 4, false, -1, 3},
      {"Polish guest by 3 forfeit", Under(kPolish), 0, 3, true, 0, 2},
      {"Polish draw", Under(kPolish), 4, 4, false, 1, 1},
      {"Albanian 2:0", Under(kAlbanian), 2, 0, false, 2, 0},
      {"Albanian 0:2", Under(kAlbanian), 0, 2, false, 0, 3},
      {"Albanian 0:2 forfeit", Under(kAlbanian), 0, 2, true, 0, 3},
      {"Albanian draw", Under(kAlbanian), 1, 1, false, 1, 1},
      {"Bulgarian 0:0", Under(kBulgarian), 0, 0, false, 0, 0},
      {"Bulgarian 1:1", Under(kBulgarian), 1, 1, false, 1, 1},
      {"Bulgarian 0:0 forfeit", Under(kBulgarian), 0, 0, true, 0, 0},
      {"Bulgarian win", Under(kBulgarian), 1, 0, false, 2, 0},
      {"French 3:3", Under(kFrench), 3, 3, false, 2, 2},
      {"French 4:1", Under(kFrench), 4, 1, false, 3, 0},
      {"French 3:4", Under(kFrench), 3, 4, false, 1, 3},
      {"French 2:2", Under(kFrench), 2, 2, false, 1, 1},
      {"French 3:0 forfeit", Under(kFrench), 3, 0, true, 3, 0},
      {"Greek 2:0 played", Under(kGreek), 2, 0, false, 3, 1},
      {"Greek 2:0 forfeit", Under(kGreek), 2, 0, true, 3, 0},
      {"Greek 0:1 played", Under(kGreek), 0, 1, false, 1, 3},
      {"Greek 0:1 forfeit", Under(kGreek), 0, 1, true, 0, 3},
      {"Greek draw", Under(kGreek), 1, 1, false, 2, 2},
      {"Greek draw by forfeit", Under(kGreek), 0, 0, true, 2, 2},
      {"Iraqi 2:0", Under(kIraqi), 2, 0, false, 3, 0},
      {"Iraqi 3:0", Under(kIraqi), 3, 0, false, 4, 0},
      {"Iraqi 3:0 forfeit", Under(kIraqi), 3, 0, true, 4, 0},
      {"Iraqi 1:4", Under(kIraqi), 1, 4, false, 0, 4},
      {"Iraqi draw", Under(kIraqi), 2, 2, false, 1, 1},
      {"Irish 2:0", Under(kIrish), 2, 0, false, 3, 0},
      {"Irish 1:1", Under(kIrish), 1, 1, false, 1, 2},
      {"Irish 0:2", Under(kIrish), 0, 2, false, 0, 4},
      {"Irish 0:2 forfeit", Under(kIrish), 0, 2, true, 0, 4},
      {"Soviet win", Under(kSoviet), 2, 0, false, 2, 0},
      {"Soviet draw has no limit here", Under(kSoviet), 1, 1, false, 1, 1},
      {"Soviet guest wins", Under(kSoviet), 0, 1, false, 0, 2},
  };
  for (const Case& c : cases) Check(c);
}

// Each flag adds its own part to the common base. Polish and French at 4:1 give the host 2 + 1 for
// the margin + 1 for the goals = 4, and the guest -1; by forfeit the Polish part drops out,
// leaving 3 and 0. With three flags at 0:5 the guest gets 3 + 1 + 1 + 1 = 6.
TEST(MatchScoring, SeveralFlagsAddTheirAdjustments) {
  Settings polish_french = Under(kPolish);
  polish_french.french_system = 1;
  Settings greek_irish = Under(kGreek);
  greek_irish.irish_system = 1;
  Settings three_flags = Under(k310);
  three_flags.polish_system = 1;
  three_flags.iraqi_system = 1;
  three_flags.albanian_system = 1;
  // At 0:0 the Bulgarian rule takes away the point for the draw and the Greek rule adds one, so
  // each side ends with 1.
  Settings greek_bulgarian = Under(kGreek);
  greek_bulgarian.bulgarian_system = 1;
  Settings flag_of_two = Under(kPolish);
  flag_of_two.polish_system = 2;  // only 1 counts as on
  const Case cases[] = {
      {"Polish and French 4:1", polish_french, 4, 1, false, 4, -1},
      {"Polish and French 4:1 forfeit", polish_french, 4, 1, true, 3, 0},
      {"Greek and Irish draw", greek_irish, 2, 2, false, 2, 3},
      {"Greek and Irish guest win", greek_irish, 0, 1, false, 1, 4},
      {"Polish, Iraqi, Albanian 0:5", three_flags, 0, 5, false, -1, 6},
      {"Greek and Bulgarian 0:0", greek_bulgarian, 0, 0, false, 1, 1},
      {"a flag of 2 is off", flag_of_two, 3, 0, false, 2, 0},
  };
  for (const Case& c : cases) Check(c);
}

TEST(MatchScoring, ExtremeScoresAndPointsStayDefined) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  // The margin of these scores does not fit in 64 signed bits.
  Check({"margin beyond the range", Under(kIraqi), kMax, kMin, false, 4, 0});
  // The margin counts, not the sign of the goals: -1 is four more than -5, so the guest gets the
  // Polish bonus.
  Check({"negative goals", Under(kPolish), -5, -1, false, -1, 3});
  // These settings are changed step by step, so the checks below depend on their order.
  Settings huge = Under(k310);
  huge.points_for_win = kMax;
  Check({"largest W without bonus", huge, 1, 0, false, kMax, 0});
  huge.polish_system = 1;
  // A margin of three adds 1 to the largest value, which must throw instead of wrapping round to a
  // negative number.
  EXPECT_THROW(ScoreMatch(huge, 3, 0, false), std::overflow_error);
  // At 2:0 the bonus is not due, so nothing is added and the same settings do not throw.
  Check({"bonus not due", huge, 2, 0, false, kMax, 0});
  // At the other end the bonus fits: the smallest value plus 1 is still in range.
  huge.points_for_win = kMin;
  Check({"smallest W", huge, 0, 3, false, -1, kMin + 1});
}

}  // namespace
}  // namespace rankora
