#pragma once

// What one press of "Create table" does, shared by the window and
// rankora-cli: the table run, the column widths, then every enabled table.

#include <cstddef>

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "output/column_widths.h"
#include "output/output_files.h"

namespace rankora {

/// Runs the tables. Returns true when the standings were made (whether or
/// not any table is enabled), false when there was no file or reading failed.
bool CreateTables(const Settings& settings, LeagueState& state, ColumnWidths& widths, OutputPane& pane,
                  OutputFiles& files);

/// How many tables a run that makes the standings prints with `settings`.
std::size_t EnabledTableCount(const Settings& settings);

/// Creates the output folder, with missing parents, when nothing of that name
/// exists. Returns false (and why) when it could not.
bool EnsureOutputFolder(const Settings& settings, std::string& error);

}  // namespace rankora
