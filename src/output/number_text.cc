#include "output/number_text.h"

// Both decimal forms come from std::to_chars, which gives correctly rounded
// fixed-point text and the shortest round-trip digits; the CSV form then lays
// those digits out the way a float's repr does in the scripting languages our
// users open the CSV files with.

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>
#include <system_error>

namespace rankora {

namespace {

// Repr switches to exponent form below this and at this decimal exponent.
constexpr int kSmallestPositionalExponent = -4;
constexpr int kFirstExponentialExponent = 16;

// A double written positionally has at most 309 integer digits.
constexpr std::size_t kFixedBufferSize = 400;

std::string NonFiniteText(double value) {
  if (std::isnan(value)) return "nan";
  return value < 0 ? "-inf" : "inf";
}

std::string Positional(std::string_view digits, int exponent) {
  std::string text;
  if (exponent < 0) {
    text = "0.";
    text.append(static_cast<std::size_t>(-exponent - 1), '0');
    text.append(digits);
    return text;
  }
  const std::size_t integer_digits = static_cast<std::size_t>(exponent) + 1;
  if (digits.size() <= integer_digits) {
    text.append(digits);
    text.append(integer_digits - digits.size(), '0');
    return text + ".0";
  }
  text.append(digits.substr(0, integer_digits));
  text += '.';
  text.append(digits.substr(integer_digits));
  return text;
}

std::string Exponential(std::string_view digits, int exponent) {
  std::string text(digits.substr(0, 1));
  if (digits.size() > 1) {
    text += '.';
    text.append(digits.substr(1));
  }
  text += exponent < 0 ? "e-" : "e+";
  const int magnitude = std::abs(exponent);
  if (magnitude < 10) text += '0';
  text += std::to_string(magnitude);
  return text;
}

}  // namespace

std::string WholeText(std::int64_t value) {
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

void AppendWholeText(std::string& line, std::int64_t value) {
  // Table figures are mostly one or two digits: written without a buffer.
  if (value >= 0 && value < 100) {
    if (value >= 10) line += static_cast<char>('0' + value / 10);
    line += static_cast<char>('0' + value % 10);
    return;
  }
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  line.append(buffer, result.ptr);
}

int WholeTextLength(std::int64_t value) {
  // Scores and table figures are mostly one or two digits.
  if (value >= 0 && value < 100) return value < 10 ? 1 : 2;
  int length = value < 0 ? 2 : 1;
  // Work on the negative side: it holds the smallest value too.
  std::int64_t rest = value < 0 ? value : -value;
  while (rest <= -10) {
    rest /= 10;
    ++length;
  }
  return length;
}

std::string ThreeDecimals(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  char buffer[kFixedBufferSize];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, 3);
  return std::string(buffer, result.ptr);
}

std::string CsvDecimal(double value) {
  if (!std::isfinite(value)) return NonFiniteText(value);
  char buffer[64];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(result.ptr - buffer));

  // The shortest scientific text reads [-]d[.ddd]e(+|-)xx.
  const bool negative = text.front() == '-';
  const std::size_t e = text.find('e');
  std::string digits;
  for (const char c : text.substr(negative ? 1 : 0, e - (negative ? 1 : 0))) {
    if (c != '.') digits += c;
  }
  int exponent = 0;
  const std::string_view exponent_text = text.substr(e + (text[e + 1] == '+' ? 2 : 1));
  std::from_chars(exponent_text.data(), exponent_text.data() + exponent_text.size(), exponent);

  const bool positional = exponent >= kSmallestPositionalExponent && exponent < kFirstExponentialExponent;
  std::string decimal = negative ? "-" : "";
  decimal += positional ? Positional(digits, exponent) : Exponential(digits, exponent);
  return decimal;
}

std::string DifferenceText(std::int64_t a, std::int64_t b, bool plus) {
  // Unsigned arithmetic wraps, and the true magnitude of a difference of two
  // 64-bit values always fits in 64 unsigned bits.
  const auto ua = static_cast<std::uint64_t>(a);
  const auto ub = static_cast<std::uint64_t>(b);
  const std::uint64_t magnitude = a >= b ? ua - ub : ub - ua;
  char buffer[24];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, magnitude);
  const std::string_view sign = a < b ? "-" : (a > b && plus ? "+" : "");
  std::string text;
  text.reserve(sign.size() + static_cast<std::size_t>(result.ptr - buffer));
  text.append(sign).append(buffer, result.ptr);
  return text;
}

std::string GoalAverageText(std::int64_t scored, std::int64_t conceded, bool csv) {
  if (conceded == 0) {
    if (scored == 0) return csv ? "1" : "1.000";
    // Only base values taken on trust from the file can make scored negative.
    return scored > 0 ? "+inf" : "-inf";
  }
  return QuotientText(static_cast<double>(scored), static_cast<double>(conceded), csv);
}

std::string QuotientText(double numerator, double denominator, bool csv) {
  if (denominator == 0) return csv ? "0" : "0.000";
  const double value = numerator / denominator;
  return csv ? CsvDecimal(value) : ThreeDecimals(value);
}

}  // namespace rankora
