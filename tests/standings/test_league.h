#pragma once

// Builds a LeagueState by hand, as the reader would leave it, from a list of
// results, so that the ordering can be tested without files.

#include <cstdint>
#include <string>
#include <vector>

#include "core/league_state.h"
#include "core/settings.h"
#include "core/table_run.h"
#include "input/match_scoring.h"
#include "standings/tie_key.h"

namespace rankora::testing {

struct Result {
  int host = 0;
  int guest = 0;
  std::int64_t host_goals = 0;
  std::int64_t guest_goals = 0;
  bool forfeit = false;
};

inline void CountResult(const Settings& settings, LeagueState& s, const Result& r) {
  const auto h = static_cast<std::size_t>(r.host);
  const auto g = static_cast<std::size_t>(r.guest);
  const std::int64_t x = r.host_goals;
  const std::int64_t y = r.guest_goals;
  s.mecze_zbramki(r.host, r.guest) = x;
  s.mecze_sbramki(r.host, r.guest) = y;
  s.walkower(r.host, r.guest) = r.forfeit ? 1 : 0;
  ++s.mecze[h];
  ++s.mecze[g];
  s.zbramki[h] += x, s.sbramki[h] += y, s.zbramki[g] += y, s.sbramki[g] += x;
  s.zbramki_dom[h] += x, s.sbramki_dom[h] += y, s.zbramki_wyjazd[g] += y, s.sbramki_wyjazd[g] += x;
  if (On(settings.system_irlandzki) || On(settings.system_albanski)) ++s.mecze_dom[h], ++s.mecze_wyjazd[g];
  if (x > y) ++s.zwyciestwa[h], ++s.zwyciestwa_dom[h], ++s.porazki[g], ++s.porazki_wyjazd[g];
  if (x == y) ++s.remisy[h], ++s.remisy_dom[h], ++s.remisy[g], ++s.remisy_wyjazd[g];
  if (x < y) ++s.porazki[h], ++s.porazki_dom[h], ++s.zwyciestwa[g], ++s.zwyciestwa_wyjazd[g];
  const MatchPoints points = PoliczPunktyMeczu(settings, x, y, r.forfeit);
  s.punkty[h] += points.host;
  s.punkty[g] += points.guest;
}

/// A league of `n` teams named "T0", "T1", ... holding `results`, with the
/// run fields prepared as the table run prepares them (no lots drawn).
inline LeagueState MakeLeague(const Settings& settings, int n, const std::vector<Result>& results) {
  LeagueState s;
  s.n = n;
  const auto size = static_cast<std::size_t>(n);
  for (int t = 0; t < n; ++t) s.nazwa.push_back("T" + std::to_string(t));
  s.mecze_zbramki.Reset(n, kNoResult);
  s.mecze_sbramki.Reset(n, kNoResult);
  s.walkower.Reset(n, 0);
  s.ranking.assign(size, 0);
  for (TeamValues* values : BaseStatistics(s)) values->assign(size, 0);
  if (On(settings.system_irlandzki) || On(settings.system_albanski)) {
    s.mecze_dom.assign(size, 0);
    s.mecze_wyjazd.assign(size, 0);
  }
  for (const Result& r : results) CountResult(settings, s, r);
  PrepareRunFields(settings, s);
  return s;
}

/// Settings with every tie-breaker off: the basic rule alone decides.
inline Settings NoTieBreakers() {
  Settings s;
  s.kryterium_meczow_bezposrednich = 0;
  s.kryterium_roznicy_bramek = 0;
  s.kryterium_bramek_zdobytych = 0;
  s.kryterium_liczby_zwyciestw = 0;
  s.kryterium_liczby_zwyciestw_na_wyjezdzie = 0;
  return s;
}

/// The parts of a key as plain numbers (every value in these tests fits).
inline std::vector<std::int64_t> Parts(const TieKey& key) {
  std::vector<std::int64_t> parts;
  for (int i = 0; i < key.size; ++i) parts.push_back(static_cast<std::int64_t>(key.parts[static_cast<std::size_t>(i)]));
  return parts;
}

/// The team names in standing order.
inline std::vector<std::string> Order(const LeagueState& s) {
  std::vector<std::string> names;
  for (const int team : s.miejsce) names.push_back(s.nazwa[static_cast<std::size_t>(team)]);
  return names;
}

}  // namespace rankora::testing
