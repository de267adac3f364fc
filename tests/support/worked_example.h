#pragma once

// The four-team league every printer is checked against, and its tables,
// stated once. The file lists the teams in another order than the table, so
// every printer must go through `order`: table order Alpha, Bravo, Charlie
// Utd, Delta; Alpha's home win over Delta a forfeit; Delta against Charlie
// Utd without a result; Bravo and Charlie Utd level on 8 points and split by
// their mini-table at level 0.

#include <filesystem>
#include <string>
#include <vector>

#include "core/league_state.h"

namespace rankora::testing {

// Team numbers of the worked-example league, in file order.
inline constexpr int kCharlie = 0, kAlpha = 1, kDelta = 2, kBravo = 3;

/// The league's cross-table file.
std::filesystem::path WorkedExampleFile();

/// The league as a table run under the default settings leaves it.
LeagueState WorkedExampleLeague();

using Lines = std::vector<std::string>;

/// Its tables under the default settings, as the pane and the TXT files show
/// them and as the CSV files hold them.
extern const Lines kWorkedEssentialTxt, kWorkedEssentialCsv;
extern const Lines kWorkedExplanationTxt, kWorkedExplanationCsv;
extern const Lines kWorkedStandardTxt, kWorkedStandardCsv;
extern const Lines kWorkedFullTxt, kWorkedFullCsv;
extern const Lines kWorkedCrossTxt, kWorkedCrossCsv;

}  // namespace rankora::testing
