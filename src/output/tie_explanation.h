#pragma once

// The explanation of ties: the rules in force in one sentence, then, for
// every two neighbours in the table that the basic rule left level, the first
// criterion that told them apart, both teams' values and the group it was
// measured in. It reads only what the ordering recorded, so it explains the
// order that was made rather than one worked out again.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/output_language.h"
#include "core/output_pane.h"
#include "core/settings.h"
#include "output/column_widths.h"
#include "output/output_files.h"
#include "output/table_data.h"

namespace rankora {

/// The CSV heads, in the order of TieExplanationRow::cells.
inline constexpr std::array<std::string_view, 9> kTieExplanationHeads = {
    RANKORA_TR("Output", "position above"), RANKORA_TR("Output", "team above"),  RANKORA_TR("Output", "position below"),
    RANKORA_TR("Output", "team below"),     RANKORA_TR("Output", "level on"),    RANKORA_TR("Output", "decided by"),
    RANKORA_TR("Output", "value above"),    RANKORA_TR("Output", "value below"), RANKORA_TR("Output", "group")};

/// The line printed instead of the rows when no tie was broken.
inline constexpr std::string_view kNoTiesToBreak = RANKORA_TR("Output", "No ties to break.");

enum class TieOutcome : std::uint8_t {
  kSeparated,    ///< a criterion told the two teams apart
  kSharedPlace,  ///< level on every criterion in force
  kMovedDown,    ///< the team below was moved to the bottom
};

/// One explained pair of neighbours.
struct TieExplanationRow {
  int position_above = 0;  ///< 0-based; the team below stands one position lower
  TieOutcome outcome = TieOutcome::kSeparated;
  int step = -1;  ///< the index in tie_steps of the step that decided; -1 for a move to the bottom
  int part = -1;  ///< the deciding part of that step's keys; -1 unless separated
  std::array<std::string, kTieExplanationHeads.size()> cells;  ///< the CSV cells, as the heads name them
  std::string text;  ///< the TXT words after the two teams: what they were level on, what decided, where
};

struct TieExplanation {
  std::string rules;                    ///< the rules in force, in one sentence
  std::vector<TieExplanationRow> rows;  ///< from the top of the table down; empty when no tie was broken
};

/// Explains the run's ties from its recorded tie steps, in `language`; no
/// rows when the run recorded none. The rows are the same in every language:
/// only their words differ.
TieExplanation ExplainTies(const Settings& settings, const LeagueState& state,
                           OutputLanguage language = OutputLanguage::kEnglish);

/// The value part `part` of `step`'s keys stands for, for the team at
/// `position`, as the explanation's CSV cells give it: not the offset,
/// scale or truncation of the key ("+inf" for a goal average without goals
/// conceded, the name for the alphabetical part).
std::string TieStepValueText(const Settings& settings, const LeagueState& state, const TieStep& step, int part,
                             int position);

/// The TXT line of a row: both places and teams in fixed-pitch columns, then
/// the row's text; the words between the teams in `language`.
std::string TieExplanationLine(const ColumnWidths& widths, const TieExplanationRow& row,
                               OutputLanguage language = OutputLanguage::kEnglish);

/// Prints the explanation to the pane and, as switched on, to the TXT and
/// CSV files of the kind "explanation": the sentence, then a line per row,
/// or kNoTiesToBreak. The CSV file holds the heads and the rows. The files
/// are English; the pane and the published table follow the output language.
void PrintTieExplanation(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                         OutputPane& pane, OutputFiles& files, TableSink& published);

}  // namespace rankora
