#include "standings/remaining_criteria.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Each criterion keeps its own part of the key and keys are compared part by
// part, so no value can spill into the criterion above it, however large the
// statistics the file brings.

namespace rankora {

namespace {

double RawGoalAverage(std::int64_t scored, std::int64_t conceded) {
  if (conceded == 0) return scored == 0 ? 1.0 : 9999.0;
  return static_cast<double>(scored) / static_cast<double>(conceded);
}

// Scales the group's goal averages so that its best gets 9999 and its worst
// 0; the scan starts from -9999 and 9999 as its running extremes.
std::vector<int> NormalisedGoalAverages(const LeagueState& state, int start, int stop) {
  std::vector<double> raw;
  double highest = -9999.0;
  double lowest = 9999.0;
  for (int p = start; p < stop; ++p) {
    const int team = state.order[At(p)];
    raw.push_back(RawGoalAverage(state.goals_for[At(team)], state.goals_against[At(team)]));
    if (raw.back() > highest) highest = raw.back();
    if (raw.back() < lowest) lowest = raw.back();
  }
  std::vector<int> scaled(raw.size(), 0);
  if (highest == lowest) return scaled;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    scaled[i] = static_cast<int>(9999.0 * (raw[i] - lowest) / (highest - lowest));
  }
  return scaled;
}

void RaiseRanking(LeagueState& state, int start, int stop) {
  std::int64_t lowest = 9999999;
  for (int p = start; p < stop; ++p) lowest = std::min(lowest, state.ranking[At(state.order[At(p)])]);
  if (lowest >= 0) return;
  const WideInt raise = -static_cast<WideInt>(lowest);
  const WideInt top = std::numeric_limits<std::int64_t>::max();
  for (std::int64_t& value : state.ranking) value = static_cast<std::int64_t>(std::min(value + raise, top));
}

std::int64_t Lot(const LeagueState& state, int team) { return At(team) < state.lots.size() ? state.lots[At(team)] : 0; }

}  // namespace

std::vector<TieKey> RemainingCriteriaKeys(const Settings& settings, const LeagueState& state, int start, int stop) {
  std::vector<int> goal_averages;
  if (On(settings.by_goal_average)) goal_averages = NormalisedGoalAverages(state, start, stop);
  std::vector<TieKey> keys(At(stop - start));
  for (int p = start; p < stop; ++p) {
    const std::size_t t = At(state.order[At(p)]);
    TieKey& key = keys[At(p - start)];
    if (On(settings.by_goal_average)) key.Add(TieCriterion::kGoalAverage, goal_averages[At(p - start)]);
    if (On(settings.by_goal_difference)) {
      key.Add(TieCriterion::kGoalDifference, 500 + static_cast<WideInt>(state.goals_for[t]) - state.goals_against[t]);
    }
    if (On(settings.by_goals_scored)) key.Add(TieCriterion::kGoalsScored, state.goals_for[t]);
    if (On(settings.by_wins)) key.Add(TieCriterion::kWins, state.wins[t]);
    if (On(settings.by_away_wins)) key.Add(TieCriterion::kAwayWins, state.away_wins[t]);
    if (On(settings.by_ranking)) key.Add(TieCriterion::kRanking, state.ranking[t]);
    if (On(settings.by_lots)) key.Add(TieCriterion::kLot, Lot(state, static_cast<int>(t)));
  }
  return keys;
}

void ApplyRemainingCriteria(const Settings& settings, LeagueState& state, int start, int stop) {
  if (On(settings.by_ranking)) RaiseRanking(state, start, stop);
  std::vector<TieKey> keys = RemainingCriteriaKeys(settings, state, start, stop);
  SelectionOrder(state.order, keys, start, stop);
  RecordTieStep(state, TieStepKind::kRemainingCriteria, 0, start, stop, keys);
  for (int p = start + 1; p < stop; ++p) {
    if (keys[At(p - start)] == keys[At(p - start - 1)]) state.shared_positions.push_back(p);
  }
}

}  // namespace rankora
