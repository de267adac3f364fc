#pragma once

// The points of a season a table can be made at, as the window offers
// them: after each round, or up to each match day. Both front ends choose
// one through Settings::until_round and Settings::until_date.

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings.h"

namespace rankora {

struct SeasonPoints {
  std::vector<std::int32_t> rounds;     ///< the rounds' numbers, in order
  std::vector<std::string> round_days;  ///< per round, the last day up to it ("YYYY-MM-DD"); empty without dates
  std::vector<std::string> days;        ///< every match day ("YYYY-MM-DD"), in order
  bool empty() const { return rounds.empty() && days.empty(); }
};

/// The points of the season in settings.league_file, counting the matches
/// of settings.stage: rounds as the run numbers them, and the days of the
/// matches. Empty for a cross-table, a list with neither rounds nor dates
/// and a file that cannot be read (the run says why).
SeasonPoints LeagueFileSeasonPoints(const Settings& settings);

}  // namespace rankora
