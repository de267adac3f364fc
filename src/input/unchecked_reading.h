#pragma once

// The reading of the data rows in one pass, with the sums of the results
// made without checks where the file's numbers prove that none can leave
// 64 bits.

#include "core/league_state.h"
#include "core/settings.h"
#include "input/data_rows.h"

namespace rankora {

/// Reads every data row once. With `store`, `state` holds the reading
/// fields for rows.size() teams, zeroed, and receives what is read; without
/// it nothing per team is kept, for a file too short to hold its results.
/// Returns true when the reading is complete. Throws ReadError at a fault
/// that stands whatever the sums before it. Returns false when only the
/// checked reading can tell what the file holds: numbers near the 64-bit
/// limit, or a fault after results that such numbers could overflow first;
/// `state` then holds what was read so far.
bool ReadWithUncheckedSums(const Settings& settings, const DataRows& rows, bool store, LeagueState& state);

}  // namespace rankora
