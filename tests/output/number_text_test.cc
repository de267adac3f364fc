/*
 * Pins the exact text of numbers in the tables and the CSV files: rounded decimals, shortest
 * round-trip decimals, signed differences, whole numbers and quotients. The tests call the
 * formatting functions directly and share no state. Where a function takes a flag for the CSV
 * form, both forms are checked on the same input, since they differ in more than precision.
 */
#include "output/number_text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

namespace rankora {
namespace {

// A tie goes to the even last digit: 0.0625 lies midway between 0.062 and 0.063 and gives 0.062,
// while 0.1875 gives 0.188. Rounding every half up would fail on the first.
TEST(NumberText, ThreeDecimalsRoundCorrectlyWithTiesToEven) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {2.0 / 3.0, "0.667"},   {1.0 / 16.0, "0.062"},  // exactly 0.0625: the tie goes to the even digit
      {3.0 / 16.0, "0.188"},                          // exactly 0.1875
      {-1.0 / 3.0, "-0.333"}, {0.0, "0.000"},        {8.0 / 6.0, "1.333"},
      {17.0 / 7.0, "2.429"},  {11.0, "11.000"},      {1.0005, "1.000"},  // the double lies just below 1.0005
      {-15.0, "-15.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(ThreeDecimals(c.value), c.expected);
  }
}

// Plain notation holds from 0.0001 up to below 1e16, and a whole value keeps ".0". Outside that
// range an exponent of at least two digits is used, as in 1e-05.
TEST(NumberText, CsvDecimalIsShortestRoundTripInReprLayout) {
  struct Case {
    double value;
    const char* expected;
  } cases[] = {
      {1.5, "1.5"},
      {2.0, "2.0"},
      {1.75, "1.75"},
      {2.0 / 3.0, "0.6666666666666666"},
      {5.0 / 3.0, "1.6666666666666667"},
      {-1.0 / 3.0, "-0.3333333333333333"},
      {0.0, "0.0"},
      {0.8, "0.8"},
      {0.0001, "0.0001"},
      {0.00001, "1e-05"},
      {0.000015, "1.5e-05"},
      {-0.000015, "-1.5e-05"},
      {1e15, "1000000000000000.0"},
      {1e16, "1e+16"},
      {1.5e16, "1.5e+16"},
      {123456.25, "123456.25"},
      {1e-100, "1e-100"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(CsvDecimal(c.value), c.expected);
  }
}

// The widest gap, kMax minus kMin, is 2^64 - 1 and fits no int64_t, so a plain signed subtraction
// would overflow. The flag puts "+" before positive differences only; 0 stays bare.
TEST(NumberText, DifferenceIsExactAcrossTheWholeRange) {
  constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
  constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();
  EXPECT_EQ(DifferenceText(17, 7, true), "+10");
  EXPECT_EQ(DifferenceText(17, 7, false), "10");
  EXPECT_EQ(DifferenceText(5, 5, true), "0");
  EXPECT_EQ(DifferenceText(3, 18, true), "-15");
  EXPECT_EQ(DifferenceText(kMax, kMin, true), "+18446744073709551615");
  EXPECT_EQ(DifferenceText(kMin, kMax, false), "-18446744073709551615");
}

// The values sit where the length changes (9 and 10, 99 and 100) and at both ends of the range;
// the minimum cannot be negated in 64 bits. The length counts the minus sign, so -999 has 4.
TEST(NumberText, WholeTextAndItsLength) {
  for (const std::int64_t value :
       {std::int64_t{0}, std::int64_t{7}, std::int64_t{-7}, std::int64_t{9}, std::int64_t{10}, std::int64_t{-1},
        std::int64_t{99}, std::int64_t{100}, std::int64_t{-999}, std::int64_t{1000000},
        std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()}) {
    SCOPED_TRACE(value);
    EXPECT_EQ(WholeText(value), std::to_string(value));
    EXPECT_EQ(WholeTextLength(value), static_cast<int>(std::to_string(value).size()));
    std::string appended = "x";
    AppendWholeText(appended, value);
    EXPECT_EQ(appended, "x" + std::to_string(value));
  }
}

// No goals either way counts as 1, and goals scored with none conceded as "+inf" in both forms.
// The CSV form of the first is "1" without a decimal part, unlike the computed "0.0" of 0:1.
TEST(NumberText, GoalAverageCases) {
  EXPECT_EQ(GoalAverageText(0, 0, false), "1.000");
  EXPECT_EQ(GoalAverageText(0, 0, true), "1");
  EXPECT_EQ(GoalAverageText(1, 0, false), "+inf");
  EXPECT_EQ(GoalAverageText(1, 0, true), "+inf");
  EXPECT_EQ(GoalAverageText(0, 1, false), "0.000");
  EXPECT_EQ(GoalAverageText(0, 1, true), "0.0");
  EXPECT_EQ(GoalAverageText(17, 7, false), "2.429");
  EXPECT_EQ(GoalAverageText(17, 7, true), "2.4285714285714284");
}

// A zero denominator gives zero whatever the numerator, and its CSV form is "0", not "0.0".
TEST(NumberText, ZeroDenominatorShowsLikeNoGames) {
  EXPECT_EQ(QuotientText(4, 0, false), "0.000");
  EXPECT_EQ(QuotientText(4, 0, true), "0");
  EXPECT_EQ(QuotientText(4, 5, false), "0.800");
  EXPECT_EQ(QuotientText(4, 5, true), "0.8");
}

}  // namespace
}  // namespace rankora
