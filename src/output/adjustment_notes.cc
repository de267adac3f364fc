/*
 * Turns the run's point adjustments into note lines and a flag per team, reading the same list for
 * both and leaving the state unchanged.
 */
#include "output/adjustment_notes.h"

#include <algorithm>

#include "output/number_text.h"

namespace rankora {

std::string AdjustmentNote(std::string_view team, std::int64_t points, std::string_view reason,
                           OutputLanguage language) {
  std::string note(team);
  note += ": ";
  // A bonus carries its sign, so that it does not read as the team's total.
  if (points > 0) note += '+';
  note += TranslateCount(language, RANKORA_TR_N("Output", "%n points"), points);
  if (!reason.empty()) note.append(" (").append(reason).append(")");
  return note;
}

std::vector<std::string> AdjustmentNotes(const LeagueState& state, OutputLanguage language) {
  std::vector<std::string> notes;
  notes.reserve(state.adjustments.size());
  for (const TeamAdjustment& adjustment : state.adjustments) {
    notes.push_back(AdjustmentNote(adjustment.name, adjustment.points, adjustment.reason, language));
  }
  return notes;
}

std::vector<bool> AdjustedTeams(const LeagueState& state) {
  // A negative n converted to an unsigned size would ask for a huge vector, so it counts as 0.
  std::vector<bool> adjusted(static_cast<std::size_t>(std::max(state.n, 0)), false);
  for (const TeamAdjustment& adjustment : state.adjustments) {
    // With n = 4, a team number of -1 or 4 marks nothing here, though AdjustmentNotes still lists
    // its note.
    if (adjustment.team >= 0 && adjustment.team < state.n) adjusted[At(adjustment.team)] = true;
  }
  return adjusted;
}

}  // namespace rankora
