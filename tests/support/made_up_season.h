#pragma once

// A small made-up season with its progress filled in by hand, as the table
// run leaves it: five teams over seven rounds, one of them without a game
// in the first round, ending Brook Town, Avon Rovers, Cedar Athletic, Dale
// United, Elm Wanderers.

#include "core/league_state.h"

namespace rankora::testing {

LeagueState MadeUpSeason();

}  // namespace rankora::testing
