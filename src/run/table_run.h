#pragma once

#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/output_language.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "input/cross_table_text.h"
#include "input/match_list_reader.h"

namespace rankora {

/// One "Create table" run up to the standings. A file whose first row is
/// the heading of a list of matches is read as that list, and the pane then
/// says so and lists the teams with their numbers; any other file is read
/// as a cross-table. Returns false without a word
/// when settings.league_file names no existing regular file, and false after
/// printing the error report when reading fails; true when the standings in
/// `state` are ready. Lots, when on, come from a freshly seeded engine.
bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane);

/// The same with the lots drawn from `random` (tests fix its seed).
bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane, std::mt19937_64& random);

/// The same with the league file's text as the caller loaded it, so that a
/// caller that looked into the file first does not read it again.
bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane, const CrossTableText& text);

/// The stages of the league file settings.league_file names, in file order:
/// empty for a cross-table, a list without stages, or a file that cannot
/// be read (the run says why).
std::vector<std::string> LeagueFileStages(const Settings& settings);

/// Which way a list of matches was read, and the numbers its teams got, in
/// `language`.
void PrintListSummary(const ListCrossTable& list, OutputPane& pane, OutputLanguage language = OutputLanguage::kEnglish);

/// How the line of a failed reading's report that says where begins.
inline constexpr std::string_view kErrorLocationLead = RANKORA_TR("Output", "Probable location of the error: ");

/// The report of a failed reading: five lines (an empty one, the file, two
/// fixed lines, where: "cell B4" or a place in words) and the cause.
void PrintReadError(const Settings& settings, OutputPane& pane, const std::string& location, const std::string& cause);

/// Rebuilds the run fields of `state` for the league just read: the level
/// lists (n - 1 levels with repetition, none for n <= 1; else one) left
/// empty, the mini records of every level left unallocated until a
/// mini-table of that level starts, `order` zeros, no shared places, no
/// lots yet.
void PrepareRunFields(const Settings& settings, LeagueState& state);

}  // namespace rankora
