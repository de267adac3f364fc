#pragma once

// Where a match stands in a competition, read from its round's label.
//
// Before a comma is the stage and after it the round ("League, Matchday 1",
// "Finals, Semifinals"). A label without a comma is a round when it is
// numbered and a stage otherwise ("Group A", "Round of 16"). A round is
// numbered when it is a whole number alone or one word followed by one
// ("10", "Matchday 10", "Week 12"): "Round of 16" holds a number but names a
// stage, not the sixteenth round.

#include <cstdint>
#include <string>
#include <string_view>

#include "input/listed_matches.h"

namespace rankora {

struct RoundLabel {
  std::string stage;              ///< trimmed; empty when the label names no stage
  std::int32_t round = kNoRound;  ///< the number of a numbered round
};

/// The stage and round number that `label` gives (see above). A number too
/// large for a round number makes the round unnumbered, and a label without
/// a comma then a stage.
RoundLabel ParseRoundLabel(std::string_view label);

}  // namespace rankora
