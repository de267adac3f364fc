#pragma once

// The point of the season the tables show, kept as its parts so that each
// output can word it in its own language.

#include <cstdint>
#include <string>

#include "core/output_language.h"

namespace rankora {

struct SeasonPoint {
  std::int64_t round = 0;  ///< the tables are after this round; 0 when they are up to a day, or for the whole season
  std::string day;         ///< YYYY-MM-DD: the round's last day (empty when the file gives no dates), or the day chosen
  bool empty() const { return round == 0 && day.empty(); }
};

/// "after round 10 (2014-10-26)", "after round 10" or "up to 2014-10-26" in
/// `language`; empty for the whole season.
std::string SeasonPointText(const SeasonPoint& point, OutputLanguage language = OutputLanguage::kEnglish);

}  // namespace rankora
