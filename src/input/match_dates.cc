/*
 * Turns the dates, clock times and round labels of match lists into plain numbers, and day numbers
 * back into ISO text. A date is first judged by its shape, then split into digit runs, and last
 * checked against the calendar while it is converted to days. Text that fails a step gives an
 * empty optional, not an exception. The functions share no state, so they can be called in any
 * order.
 */
#include "input/match_dates.h"

// Civil dates are counted in days with the proleptic Gregorian calendar
// (Howard Hinnant's days_from_civil), so a date is one number that sorts.

#include <charconv>
#include <cstdio>

namespace rankora {

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

bool AllDigits(std::string_view text) {
  if (text.empty()) return false;
  for (const char c : text) {
    if (!IsDigit(c)) return false;
  }
  return true;
}

// A number too large for int would leave 0 unnoticed; callers pass only checked runs of at most
// four digits.
int Number(std::string_view digits) {
  int value = 0;
  std::from_chars(digits.data(), digits.data() + digits.size(), value);
  return value;
}

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

// The month must already be within 1 to 12, since it indexes the table.
int DaysInMonth(int year, int month) {
  static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

// Splits "a<sep>b<sep>c" into three runs of digits of the given lengths
// (a length of 0 allows 1 or 2 digits).
bool SplitDate(std::string_view text, char separator, std::string_view (&parts)[3]) {
  for (int i = 0; i < 3; ++i) {
    // The last part takes all that remains, so a third separator lands in it and fails the digit
    // test.
    const std::size_t at = i < 2 ? text.find(separator) : text.size();
    if (at == std::string_view::npos) return false;
    parts[i] = text.substr(0, at);
    if (!AllDigits(parts[i])) return false;
    text.remove_prefix(i < 2 ? at + 1 : at);
  }
  return true;
}

}  // namespace

std::optional<std::int32_t> DaysFromCivil(int year, int month, int day) {
  if (year < 1 || year > 9999 || month < 1 || month > 12 || day < 1 || day > DaysInMonth(year, month)) {
    return std::nullopt;
  }
  // Years are counted from March, which puts the leap day at the end: January and February belong
  // to the year before.
  const int y = month <= 2 ? year - 1 : year;
  const int era = y / 400;
  const int year_of_era = y - era * 400;
  const int day_of_year = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
  const int day_of_era = year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // For 1970-01-01, y is 1969, era 4, year_of_era 369 and day_of_year 306, so day_of_era is
  // 135080; 4 * 146097 + 135080 - 719468 gives 0.
  return era * 146097 + day_of_era - 719468;
}

std::string IsoDate(std::int32_t days) {
  const int z = days + 719468;
  // Division truncates towards zero, so a negative z is shifted first to round down to its era.
  const int era = (z >= 0 ? z : z - 146096) / 146097;
  const int day_of_era = z - era * 146097;
  // Takes out the leap days before dividing by 365. The last day of an era, 146096, becomes 145999
  // and gives year 399; undivided by this correction it would give 400.
  const int year_of_era = (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const int day_of_year = day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  const int mp = (5 * day_of_year + 2) / 153;
  const int day = day_of_year - (153 * mp + 2) / 5 + 1;
  // Month 0 here is March, so 10 and 11 are January and February, which the next line moves into
  // the following calendar year.
  const int month = mp < 10 ? mp + 3 : mp - 9;
  const int year = year_of_era + era * 400 + (month <= 2 ? 1 : 0);
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", year, month, day);
  return text;
}

std::optional<DateLayout> DateLayoutOf(std::string_view text) {
  std::string_view parts[3];
  if (SplitDate(text, '-', parts) && parts[0].size() == 4 && parts[1].size() == 2 && parts[2].size() == 2) {
    return DateLayout::kIso;
  }
  if (SplitDate(text, '/', parts) && parts[0].size() <= 2 && parts[1].size() <= 2 &&
      (parts[2].size() == 2 || parts[2].size() == 4)) {
    return DateLayout::kDayMonthYear;
  }
  return std::nullopt;
}

std::optional<std::int32_t> ParseDate(std::string_view text, DateLayout layout) {
  // Once the shape matches, the split below cannot fail, which is why its result is not tested.
  if (DateLayoutOf(text) != layout) return std::nullopt;
  std::string_view parts[3];
  if (layout == DateLayout::kIso) {
    SplitDate(text, '-', parts);
    return DaysFromCivil(Number(parts[0]), Number(parts[1]), Number(parts[2]));
  }
  SplitDate(text, '/', parts);
  int year = Number(parts[2]);
  if (parts[2].size() == 2) year += year < 50 ? 2000 : 1900;
  return DaysFromCivil(year, Number(parts[1]), Number(parts[0]));
}

std::optional<std::int32_t> ParseClockTime(std::string_view text) {
  text = text.substr(0, text.find(' '));
  if (text.size() == 8 && text[5] == ':' && AllDigits(text.substr(6))) text = text.substr(0, 5);
  if (text.size() < 4 || text.size() > 5) return std::nullopt;
  const std::size_t colon = text.find(':');
  // Exactly two minute digits must follow the colon, leaving one or two for the hour: "9:30" has
  // its colon at 1, 1 + 3 = 4, and gives 570.
  if (colon == std::string_view::npos || colon + 3 != text.size()) return std::nullopt;
  const std::string_view hours = text.substr(0, colon);
  const std::string_view minutes = text.substr(colon + 1);
  if (!AllDigits(hours) || !AllDigits(minutes)) return std::nullopt;
  const int h = Number(hours);
  const int m = Number(minutes);
  if (h > 23 || m > 59) return std::nullopt;
  return h * 60 + m;
}

std::optional<std::int32_t> RoundNumber(std::string_view label) {
  std::size_t start = 0;
  while (start < label.size() && !IsDigit(label[start])) ++start;
  if (start == label.size()) return std::nullopt;
  std::size_t stop = start;
  while (stop < label.size() && IsDigit(label[stop])) ++stop;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(label.data() + start, label.data() + stop, value);
  // Digits too large for 32 bits count as no round number.
  if (error != std::errc()) return std::nullopt;
  return value;
}

}  // namespace rankora
