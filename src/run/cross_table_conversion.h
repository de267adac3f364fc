#pragma once

// Saving a list of matches as the cross-table it is read as, for both front
// ends: the window's "Save as cross-table…" and rankora-cli's
// --write-cross-table.

#include <optional>
#include <string>

#include "core/output_pane.h"
#include "core/run_request.h"
#include "core/settings.h"
#include "input/league_file.h"
#include "input/match_list_reader.h"
#include "output/output_files.h"

namespace rankora {

/// Reads settings.league_file as a list of matches, keeping those `request`
/// chooses, as a table run would, and prints the same account of it. Returns nothing, without a word, when
/// the path names no existing file; after printing the error report when
/// reading fails; and after saying so when the file is a cross-table.
/// Reads `loaded` when the caller keeps the file loaded.
std::optional<ListCrossTable> ReadListToConvert(const Settings& settings, const RunRequest& request, OutputPane& pane,
                                                const LeagueFile* loaded = nullptr);

/// Writes the list's cross-table to `path`: UTF-8 without a byte-order
/// mark, each line ended as the platform ends lines. Returns false, and why
/// in `error`, when the file could not be written.
bool WriteCrossTable(const ListCrossTable& list, const std::string& path, OutputFiles& files, std::string& error);

}  // namespace rankora
