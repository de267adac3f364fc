/*
 * Splits a round label into a stage and a round number. ParseRoundLabel cuts at the first comma
 * and hands the rest to NumberedRound; without a comma the whole label goes there, and becomes the
 * stage when no number comes back.
 */
#include "input/round_label.h"

#include <charconv>

#include "core/settings.h"

namespace rankora {

namespace {

constexpr std::string_view kBlanks = " \t";

bool IsWholeNumber(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// The number of a numbered round label, or kNoRound.
std::int32_t NumberedRound(std::string_view label) {
  label = TrimBlanks(label);
  std::string_view number = label;
  const std::size_t blank = label.find_first_of(kBlanks);
  if (blank != std::string_view::npos) {
    const std::string_view word = label.substr(0, blank);
    number = TrimBlanks(label.substr(blank));
    // "16 10" is two numbers, not a word and a number.
    if (IsWholeNumber(word)) return kNoRound;
  }
  // All that follows the first word must be digits: "Matchday 10" gives 10, but "Round of 16"
  // leaves "of 16" and so no round.
  if (!IsWholeNumber(number)) return kNoRound;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(number.data(), number.data() + number.size(), value);
  return error == std::errc() ? value : kNoRound;
}

}  // namespace

RoundLabel ParseRoundLabel(std::string_view label) {
  label = TrimBlanks(label);
  RoundLabel parsed;
  const std::size_t comma = label.find(',');
  if (comma != std::string_view::npos) {
    parsed.stage = std::string(TrimBlanks(label.substr(0, comma)));
    // An unnumbered round is not kept: "Finals, Semifinals" gives the stage "Finals" and kNoRound.
    parsed.round = NumberedRound(label.substr(comma + 1));
    return parsed;
  }
  parsed.round = NumberedRound(label);
  if (parsed.round == kNoRound) parsed.stage = std::string(label);
  return parsed;
}

}  // namespace rankora
