#pragma once

// The "up to" selector of the Tables tab: every match, or the matches up to
// a round or a day of the chosen file. What it shows is the request's
// until_round or until_date, which the settings file never keeps.

#include "core/run_request.h"
#include "input/league_file.h"

class QComboBox;

namespace rankora {

/// The selector, showing "all matches" and disabled until a file is chosen.
QComboBox* NewUntilSelector();

/// Fills the selector with the rounds and days of `points`, keeping the
/// point chosen where the file still has it, and makes request.until_round
/// and until_date what it then shows. When `file_chosen` and the file gives
/// no point, its one item says so and it stays disabled, so that a run
/// counts every match. Raises no event of the selector.
void ShowSeasonPoints(QComboBox& selector, const SeasonPoints& points, bool file_chosen, RunRequest& request);

/// Takes the point of the selector's item `index` into `request`.
void ChooseSeasonPoint(const QComboBox& selector, int index, RunRequest& request);

}  // namespace rankora
