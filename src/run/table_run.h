#pragma once

#include <random>

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/settings.h"

namespace rankora {

/// One "Create table" run up to the standings. Returns false without a word
/// when settings.league_file names no existing regular file, and false after
/// printing the error report when reading fails; true when the standings in
/// `state` are ready. Lots, when on, come from a freshly seeded engine.
bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane);

/// The same with the lots drawn from `random` (tests fix its seed).
bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane, std::mt19937_64& random);

/// Rebuilds the run fields of `state` for the league just read: the level
/// lists (n - 1 levels with repetition, none for n <= 1; else one) left
/// empty, the mini records of every level left unallocated until a
/// mini-table of that level starts, `order` zeros, no shared places, no
/// lots yet.
void PrepareRunFields(const Settings& settings, LeagueState& state);

}  // namespace rankora
