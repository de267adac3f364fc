#include "standings/mini_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "input/match_scoring.h"
#include "standings/basic_rule.h"
#include "standings/remaining_criteria.h"

namespace rankora {

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// Goal counts come from the file unchecked; a sum beyond the 64-bit range
// stops at its end instead of wrapping around.
void AddSaturating(std::int64_t& total, std::int64_t value) {
  if (__builtin_add_overflow(total, value, &total)) {
    total = value > 0 ? std::numeric_limits<std::int64_t>::max() : std::numeric_limits<std::int64_t>::min();
  }
}

void CountMiniMatch(const Settings& settings, LeagueState& state, int level, int host, int guest) {
  const std::size_t l = At(level);
  const std::int64_t x = state.mecze_zbramki(host, guest);
  const std::int64_t y = state.mecze_sbramki(host, guest);
  AddSaturating(state.mini_mecze[l][At(host)], 1);
  AddSaturating(state.mini_mecze[l][At(guest)], 1);
  AddSaturating(state.mini_zbramki[l][At(host)], x);
  AddSaturating(state.mini_sbramki[l][At(host)], y);
  AddSaturating(state.mini_zbramki[l][At(guest)], y);
  AddSaturating(state.mini_sbramki[l][At(guest)], x);
  if (HomeAwaySystem(settings)) {
    AddSaturating(state.mini_mecze_dom[l][At(host)], 1);
    AddSaturating(state.mini_mecze_wyjazd[l][At(guest)], 1);
  }
  AddSaturating(state.mini_zbramki_wyjazd[l][At(guest)], y);
  const MatchPoints points = PoliczPunktyMeczu(settings, x, y, state.walkower(host, guest) != 0);
  AddSaturating(state.mini_punkty[l][At(host)], points.host);
  AddSaturating(state.mini_punkty[l][At(guest)], points.guest);
}

// Every result between two teams of the group counts once, both legs of a
// pair included; results against teams outside it never count.
void GatherMiniMatches(const Settings& settings, LeagueState& state, int level, int start, int stop) {
  EnsureMiniLevel(state, level, HomeAwaySystem(settings));
  for (int i = start; i < stop; ++i) {
    const int host = state.miejsce[At(i)];
    for (int j = start; j < stop; ++j) {
      const int guest = state.miejsce[At(j)];
      if (j != i && state.mecze_zbramki(host, guest) != kNoResult) CountMiniMatch(settings, state, level, host, guest);
    }
  }
}

// Whether every pair of the group has met at both grounds.
bool AllMiniMatchesPlayed(const LeagueState& state, int level, int start, int stop) {
  WideInt games = 0;
  for (int p = start; p < stop; ++p) games += state.mini_mecze[At(level)][At(state.miejsce[At(p)])];
  const WideInt k = stop - start;
  return games == 2 * k * (k - 1);
}

void EnsureLevels(std::vector<TeamList>& lists, int level) {
  if (lists.size() <= At(level)) lists.resize(At(level) + 1);
}

// Hands on every stretch of the group that the keys leave level.
void WalkMiniGroups(const Settings& settings, LeagueState& state, int level, int start, int stop,
                    const std::vector<TieKey>& keys) {
  const int k = stop - start;
  int p = start;
  while (p < stop - 1) {
    const int c = EqualRun(keys, p - start);
    if (c >= 2) {
      if (On(settings.powtarzaj_kryterium_meczow_bezposrednich) && c < k) {
        // Recompute on the smaller group: a team leaving the tie changes the
        // others' results among themselves.
        EnsureLevels(state.lista_remisujacych_na_liscie_punktowej, level + 1);
        TeamList& tied = state.lista_remisujacych_na_liscie_punktowej[At(level + 1)];
        for (int q = p; q < p + c; ++q) tied.push_back(state.miejsce[At(q)]);
        ZrobMiniTabelke(settings, state, level + 1, p, p + c);
      } else {
        UzyjPozostalychKryteriow(settings, state, p, p + c);
      }
    }
    p += c;
  }
}

}  // namespace

TieKey MiniTableKey(const Settings& settings, const LeagueState& state, int iteracja, int team, int slot) {
  PointsRecord record;
  record.points = MiniValue(state.mini_punkty, iteracja, team);
  record.games = MiniValue(state.mini_mecze, iteracja, team);
  record.games_home = MiniValue(state.mini_mecze_dom, iteracja, team);
  record.games_away = MiniValue(state.mini_mecze_wyjazd, iteracja, team);
  const WideInt scored = MiniValue(state.mini_zbramki, iteracja, team);
  const WideInt conceded = MiniValue(state.mini_sbramki, iteracja, team);
  const std::size_t s = At(slot);
  TieKey key;
  key.Add(BasicValue(settings, record));
  if (On(settings.kryterium_roznicy_bramek_w_minitabelce[s])) key.Add(500 + scored - conceded);
  if (On(settings.kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce[s])) {
    key.Add(MiniValue(state.mini_zbramki_wyjazd, iteracja, team));
  }
  if (On(settings.kryterium_bramek_zdobytych_w_minitabelce[s])) key.Add(scored);
  return key;
}

void ZrobMiniTabelke(const Settings& settings, LeagueState& state, int iteracja, int pozycja_start, int pozycja_stop) {
  state.liczba_powtorzen_kryterium_meczow_bezposrednich =
      std::max(state.liczba_powtorzen_kryterium_meczow_bezposrednich, iteracja + 1);
  const int k = pozycja_stop - pozycja_start;
  const int ponad_dwa = k == 2 ? 0 : 1;
  GatherMiniMatches(settings, state, iteracja, pozycja_start, pozycja_stop);
  const bool applied = !On(settings.kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie) ||
                       AllMiniMatchesPlayed(state, iteracja, pozycja_start, pozycja_stop);
  // A mini-table that is not applied leaves every key equal, so the walk
  // hands the whole group on at once.
  std::vector<TieKey> keys(At(k));
  if (applied) {
    EnsureLevels(state.lista_zastosowano_kryterium_meczow_bezposrednich, iteracja);
    for (int p = pozycja_start; p < pozycja_stop; ++p) {
      const int team = state.miejsce[At(p)];
      state.lista_zastosowano_kryterium_meczow_bezposrednich[At(iteracja)].push_back(team);
      keys[At(p - pozycja_start)] = MiniTableKey(settings, state, iteracja, team, ponad_dwa);
    }
    SelectionOrder(state.miejsce, keys, pozycja_start, pozycja_stop);
  }
  WalkMiniGroups(settings, state, iteracja, pozycja_start, pozycja_stop, keys);
}

}  // namespace rankora
