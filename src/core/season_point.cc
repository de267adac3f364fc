/*
 * Words a point of the season from the parts that are set: round 0 leaves the day alone, an empty
 * day the round alone, and neither gives an empty text.
 */
#include "core/season_point.h"

namespace rankora {

std::string SeasonPointText(const SeasonPoint& point, OutputLanguage language) {
  if (point.empty()) return {};
  const std::string round = std::to_string(point.round);
  if (point.round == 0) return FillArguments(Translate(language, RANKORA_TR("Output", "up to %1")), {point.day});
  if (point.day.empty()) return FillArguments(Translate(language, RANKORA_TR("Output", "after round %1")), {round});
  return FillArguments(Translate(language, RANKORA_TR("Output", "after round %1 (%2)")), {round, point.day});
}

}  // namespace rankora
