#include "standings/remaining_criteria.h"

#include <algorithm>
#include <cstdint>
#include <limits>

// Each criterion keeps its own part of the key and keys are compared part by
// part, so no value can spill into the criterion above it, however large the
// statistics the file brings.

namespace rankora {

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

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
    const int team = state.miejsce[At(p)];
    raw.push_back(RawGoalAverage(state.zbramki[At(team)], state.sbramki[At(team)]));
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
  for (int p = start; p < stop; ++p) lowest = std::min(lowest, state.ranking[At(state.miejsce[At(p)])]);
  if (lowest >= 0) return;
  const WideInt raise = -static_cast<WideInt>(lowest);
  const WideInt top = std::numeric_limits<std::int64_t>::max();
  for (std::int64_t& value : state.ranking) value = static_cast<std::int64_t>(std::min(value + raise, top));
}

std::int64_t Lot(const LeagueState& state, int team) {
  return At(team) < state.losowanie.size() ? state.losowanie[At(team)] : 0;
}

}  // namespace

std::vector<TieKey> RemainingCriteriaKeys(const Settings& settings, const LeagueState& state, int pozycja_start,
                                          int pozycja_stop) {
  std::vector<int> iloraz;
  if (On(settings.kryterium_ilorazu_bramek)) iloraz = NormalisedGoalAverages(state, pozycja_start, pozycja_stop);
  std::vector<TieKey> keys(At(pozycja_stop - pozycja_start));
  for (int p = pozycja_start; p < pozycja_stop; ++p) {
    const std::size_t t = At(state.miejsce[At(p)]);
    TieKey& key = keys[At(p - pozycja_start)];
    if (On(settings.kryterium_ilorazu_bramek)) key.Add(iloraz[At(p - pozycja_start)]);
    if (On(settings.kryterium_roznicy_bramek)) {
      key.Add(500 + static_cast<WideInt>(state.zbramki[t]) - state.sbramki[t]);
    }
    if (On(settings.kryterium_bramek_zdobytych)) key.Add(state.zbramki[t]);
    if (On(settings.kryterium_liczby_zwyciestw)) key.Add(state.zwyciestwa[t]);
    if (On(settings.kryterium_liczby_zwyciestw_na_wyjezdzie)) key.Add(state.zwyciestwa_wyjazd[t]);
    if (On(settings.kryterium_rankingu)) key.Add(state.ranking[t]);
    if (On(settings.kryterium_losowania)) key.Add(Lot(state, static_cast<int>(t)));
  }
  return keys;
}

void UzyjPozostalychKryteriow(const Settings& settings, LeagueState& state, int pozycja_start, int pozycja_stop) {
  if (On(settings.kryterium_rankingu)) RaiseRanking(state, pozycja_start, pozycja_stop);
  std::vector<TieKey> keys = RemainingCriteriaKeys(settings, state, pozycja_start, pozycja_stop);
  SelectionOrder(state.miejsce, keys, pozycja_start, pozycja_stop);
  for (int p = pozycja_start + 1; p < pozycja_stop; ++p) {
    if (keys[At(p - pozycja_start)] == keys[At(p - pozycja_start - 1)]) state.ex_aequo.push_back(p);
  }
}

}  // namespace rankora
