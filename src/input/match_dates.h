#pragma once

// When a listed match was played, as match lists write it: dates in ISO form
// (2014-10-26) or as football-data writes them (26/10/14, 26/10/2014), times
// as 15:30, and rounds as labels whose first whole number is the round
// ("Matchday 10", "10").

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rankora {

enum class DateLayout : std::uint8_t {
  kIso,             ///< yyyy-mm-dd
  kDayMonthYear,    ///< dd/mm/yy or dd/mm/yyyy
};

/// Days since 1970-01-01 of a calendar date; nothing for a month or day
/// that does not exist (30 February, month 13) or a year outside 1..9999.
std::optional<std::int32_t> DaysFromCivil(int year, int month, int day);

/// The date `days` after 1970-01-01 as yyyy-mm-dd.
std::string IsoDate(std::int32_t days);

/// The layout a date is written in, judged by its shape alone; nothing when
/// it has neither shape.
std::optional<DateLayout> DateLayoutOf(std::string_view text);

/// The date in `text` read in `layout`; nothing when it is not a real date
/// written so. Two-digit years are 1950 to 2049.
std::optional<std::int32_t> ParseDate(std::string_view text, DateLayout layout);

/// Minutes after midnight of "15:30" or "15:30:00", with anything after a
/// blank (a time zone) ignored; nothing for any other text.
std::optional<std::int32_t> ParseClockTime(std::string_view text);

/// The first whole number of a round's label; nothing when it holds none.
std::optional<std::int32_t> RoundNumber(std::string_view label);

}  // namespace rankora
