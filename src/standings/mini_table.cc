#include "standings/mini_table.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "input/match_scoring.h"
#include "standings/basic_rule.h"
#include "standings/remaining_criteria.h"

namespace rankora {

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

// One team's figures in a mini-table, summed exactly: goal counts come from
// the file unchecked, and only the stored totals are bounded.
struct MiniSums {
  WideInt games = 0, points = 0, scored = 0, conceded = 0, scored_away = 0, games_home = 0, games_away = 0;
};

void CountMiniMatch(const Settings& settings, const LeagueState& state, int host, int guest, MiniSums& h, MiniSums& g) {
  const std::int64_t x = state.mecze_zbramki(host, guest);
  const std::int64_t y = state.mecze_sbramki(host, guest);
  ++h.games, ++g.games;
  h.scored += x, h.conceded += y;
  g.scored += y, g.conceded += x;
  ++h.games_home, ++g.games_away;
  g.scored_away += y;
  const MatchPoints points = PoliczPunktyMeczu(settings, x, y, state.walkower(host, guest) != 0);
  h.points += points.host;
  g.points += points.guest;
}

std::int64_t Bounded(WideInt value) {
  const WideInt low = std::numeric_limits<std::int64_t>::min();
  const WideInt high = std::numeric_limits<std::int64_t>::max();
  return static_cast<std::int64_t>(std::clamp(value, low, high));
}

void StoreMiniSums(const Settings& settings, LeagueState& state, int level, int team, const MiniSums& sums) {
  const std::size_t l = At(level);
  const std::size_t t = At(team);
  state.mini_mecze[l][t] = Bounded(sums.games);
  state.mini_punkty[l][t] = Bounded(sums.points);
  state.mini_zbramki[l][t] = Bounded(sums.scored);
  state.mini_sbramki[l][t] = Bounded(sums.conceded);
  state.mini_zbramki_wyjazd[l][t] = Bounded(sums.scored_away);
  if (HomeAwayGames(settings)) {
    state.mini_mecze_dom[l][t] = Bounded(sums.games_home);
    state.mini_mecze_wyjazd[l][t] = Bounded(sums.games_away);
  }
}

// Every result between two teams of the group counts once, both legs of a
// pair included; results against teams outside it never count.
void GatherMiniMatches(const Settings& settings, LeagueState& state, int level, int start, int stop) {
  std::vector<MiniSums> sums(At(stop - start));
  for (int i = start; i < stop; ++i) {
    const int host = state.miejsce[At(i)];
    for (int j = start; j < stop; ++j) {
      const int guest = state.miejsce[At(j)];
      if (j != i && state.mecze_zbramki(host, guest) != kNoResult) {
        CountMiniMatch(settings, state, host, guest, sums[At(i - start)], sums[At(j - start)]);
      }
    }
  }
  EnsureMiniLevel(state, level, HomeAwayGames(settings));
  for (int p = start; p < stop; ++p) StoreMiniSums(settings, state, level, state.miejsce[At(p)], sums[At(p - start)]);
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
