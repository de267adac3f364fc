/*
 * Turns the adjustments of the settings into changes of the league's points. ApplyPointAdjustments
 * takes the plain names once, then handles the adjustments in their given order: it passes over
 * those dated too late, finds the one team of that name, adds the points and records the result. A
 * name without a match goes through UnknownTeamCause, and each failure through Failure, which adds
 * the location to the cause.
 */
#include "run/point_adjustments.h"

// A name that matches no team is most often a typing slip or a missing
// accent, so the message offers the names nearest by edit distance.

#include <algorithm>

#include "core/edit_distance.h"
#include "core/printable_text.h"
#include "input/match_dates.h"

namespace rankora {

namespace {

constexpr std::size_t kMostSuggestions = 3;

std::string QuotedName(std::string_view name) { return QuotedForMessage(name, 80); }

// Two names read "A or B?", three read "A, B or C?". The list must hold at least one name, which
// UnknownTeamCause ensures by returning early when there are no teams.
std::string Suggestion(const std::vector<std::string>& names) {
  std::string text = "Did you mean ";
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " or " : ", ";
    text += QuotedName(names[i]);
  }
  return text + "?";
}

// The index counts from 0 and the message from 1, so index 1 is reported as "adjustment 2".
std::optional<AdjustmentFailure> Failure(std::size_t index, const PointAdjustment& adjustment, std::string cause) {
  return AdjustmentFailure{
      "adjustment " + std::to_string(index + 1) + " (" + QuotedForMessage(AdjustmentText(adjustment), 80) + ")",
      std::move(cause)};
}

}  // namespace

std::vector<std::string> PlainTeamNames(const Settings& settings, const LeagueState& state) {
  std::vector<std::string> names(state.names.begin(), state.names.end());
  for (const std::int64_t entry : settings.moved_to_bottom) {
    // Entries are team numbers counted from 1; one outside the league is passed over before it can
    // index the names.
    if (entry < 1 || entry > static_cast<std::int64_t>(names.size())) continue;
    std::string& name = names[static_cast<std::size_t>(entry - 1)];
    if (!name.empty() && name.back() == '*') name.pop_back();
  }
  return names;
}

std::string AdjustmentText(const PointAdjustment& adjustment) {
  std::string text = adjustment.team + "=" + std::to_string(adjustment.points);
  if (!adjustment.reason.empty()) text += ":" + adjustment.reason;
  return text;
}

std::string UnknownTeamCause(std::string_view name, const std::vector<std::string>& names) {
  std::string cause = "No team of the file is named " + QuotedName(name) + ".";
  if (names.empty()) return cause + " The file holds no teams.";
  std::vector<std::size_t> distances(names.size());
  for (std::size_t i = 0; i < names.size(); ++i) distances[i] = EditDistance(name, names[i]);
  const std::size_t nearest = *std::min_element(distances.begin(), distances.end());
  std::vector<std::string> closest;
  for (std::size_t i = 0; i < names.size() && closest.size() < kMostSuggestions; ++i) {
    // Just the names at the smallest distance are offered: distances 4, 2, 2 and 3 suggest the
    // second and third names, not the fourth.
    if (distances[i] == nearest) closest.push_back(names[i]);
  }
  return cause + " " + Suggestion(closest);
}

std::optional<AdjustmentFailure> ApplyPointAdjustments(const Settings& settings, LeagueState& state,
                                                       std::int32_t until_day) {
  // The records start afresh but the points do not, so a second call on the same state would add
  // every adjustment again.
  state.adjustments.clear();
  const std::vector<std::string> names = PlainTeamNames(settings, state);
  for (std::size_t i = 0; i < settings.adjustments.size(); ++i) {
    const PointAdjustment& adjustment = settings.adjustments[i];
    if (until_day != kNoDate) {
      const std::optional<std::int32_t> from = ParseDate(adjustment.date, DateLayout::kIso);
      // An adjustment whose date does not parse, such as one without a date, counts whatever the
      // day.
      if (from && *from > until_day) continue;
    }
    const std::string_view wanted = TrimBlanks(adjustment.team);
    const auto found = std::find(names.begin(), names.end(), wanted);
    if (found == names.end()) return Failure(i, adjustment, UnknownTeamCause(wanted, names));
    if (std::find(found + 1, names.end(), wanted) != names.end()) {
      return Failure(
          i, adjustment,
          "More than one team of the file is named " + QuotedName(wanted) + ", so the adjustment cannot tell which.");
    }
    const auto team = static_cast<int>(found - names.begin());
    std::int64_t& points = state.points[At(team)];
    std::int64_t sum = 0;
    // The sum goes to a variable of its own, so on overflow the team's points are still the old
    // ones when the message quotes them.
    if (__builtin_add_overflow(points, adjustment.points, &sum)) {
      return Failure(i, adjustment,
                     "The " + std::to_string(points) + " points of " + QuotedName(wanted) + " and the adjustment's " +
                         std::to_string(adjustment.points) + " add up to more than a 64-bit number holds.");
    }
    points = sum;
    state.adjustments.push_back({team, *found, adjustment.points, adjustment.reason, adjustment.date});
  }
  return std::nullopt;
}

}  // namespace rankora
