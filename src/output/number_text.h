#pragma once

// The text forms of numbers in the tables and their CSV files.

#include <cstdint>
#include <string>

namespace rankora {

/// Plain decimal, "-" before a negative value, no "+" and no grouping.
std::string WholeText(std::int64_t value);

/// Appends WholeText(value) to a line being built.
void AppendWholeText(std::string& line, std::int64_t value);

/// Number of characters of WholeText(value), without building it.
int WholeTextLength(std::int64_t value);

/// Fixed point with exactly three decimals, rounded correctly from the exact
/// binary value, an exact tie going to the even digit (2/3 gives 0.667,
/// 1/16 gives 0.062).
std::string ThreeDecimals(double value);

/// The shortest decimal that reads back to the same double: positional with
/// at least one decimal (1.5, 2.0) for magnitudes from 0.0001 below 1e16,
/// otherwise mantissa, "e", sign and at least two exponent digits (1e-05,
/// 1.5e-05, 1e+16).
std::string CsvDecimal(double value);

/// The difference a - b, exact for every pair of values, with a "+" before a
/// positive difference when `plus` is set.
std::string DifferenceText(std::int64_t a, std::int64_t b, bool plus);

/// The goal average of a team: 1.000 when it has neither scored nor
/// conceded, "+inf" when it has scored without conceding, else scored /
/// conceded in three decimals. With `csv` the forms are 1, "+inf" and the
/// CSV decimal.
std::string GoalAverageText(std::int64_t scored, std::int64_t conceded, bool csv);

/// A quotient cell: three decimals in the TXT form, the CSV decimal in the
/// CSV form; a zero denominator shows as a team without games does (0.000
/// and a bare 0).
std::string QuotientText(double numerator, double denominator, bool csv);

}  // namespace rankora
