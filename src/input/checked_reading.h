#pragma once

// The reading with every sum checked, for a file whose numbers could take a
// statistic out of the 64-bit range: the base values of every row first
// (the Soviet draw limit counts the base draws, and they decide where a sum
// overflows), then the results row by row, each sum checked as it is made.

#include "core/league_state.h"
#include "core/settings.h"
#include "input/data_rows.h"

namespace rankora {

/// Reads the rows into `state`, which holds the reading fields for
/// rows.size() teams, zeroed (the result matrices only when `with_matrices`).
/// Throws ReadError at the first fault: a missing or unreadable cell, or a
/// sum that leaves the 64-bit range, reported at the cell that caused it.
void ReadWithCheckedSums(const Settings& settings, const DataRows& rows, bool with_matrices, LeagueState& state);

}  // namespace rankora
