#pragma once

// The data of one table run: what the cross-table file holds, what its
// results add up to, and the records the ordering fills. Plain data; every
// run rebuilds it from scratch.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace rankora {

/// Goal value that stands for "no result" in the result matrices.
inline constexpr std::int64_t kNoResult = -999;

/// A square matrix indexed [host][guest], stored flat so that a league of
/// thousands of teams is one allocation.
template <typename T>
class SquareMatrix {
 public:
  SquareMatrix() = default;
  void Reset(int n, T value) {
    n_ = n;
    cells_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), value);
  }
  int size() const { return n_; }
  T& operator()(int host, int guest) { return cells_[Index(host, guest)]; }
  const T& operator()(int host, int guest) const { return cells_[Index(host, guest)]; }

 private:
  std::size_t Index(int host, int guest) const {
    return static_cast<std::size_t>(host) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(guest);
  }
  int n_ = 0;
  std::vector<T> cells_;
};

using TeamValues = std::vector<std::int64_t>;
using TeamList = std::vector<int>;

struct LeagueState {
  // Reading fields, rebuilt by the reader for every run.
  int n = 0;
  std::vector<std::string> nazwa;
  SquareMatrix<std::int64_t> mecze_zbramki;
  SquareMatrix<std::int64_t> mecze_sbramki;
  // Within one run every mark equals the forfeit mark the file was read
  // with, so a cell only needs to say whether it carried it.
  SquareMatrix<std::uint8_t> walkower;
  std::string walkower_znak;  // the mark in force when the file was read
  TeamValues ranking;

  TeamValues mecze, punkty, zbramki, sbramki, zwyciestwa, remisy, porazki;
  TeamValues zbramki_dom, sbramki_dom, zwyciestwa_dom, remisy_dom, porazki_dom;
  TeamValues zbramki_wyjazd, sbramki_wyjazd, zwyciestwa_wyjazd, remisy_wyjazd, porazki_wyjazd;
  TeamValues mecze_dom, mecze_wyjazd;  // Irish and Albanian systems only

  int wiersz = -1;   // reading position: team number of the row being read
  int kolumna = -1;  // and the cell's index within that data row

  // Run fields, rebuilt by the table run after a successful reading.
  TeamValues punkty_oryginal;
  std::vector<TeamList> lista_remisujacych_na_liscie_punktowej;          // per level
  std::vector<TeamList> lista_zastosowano_kryterium_meczow_bezposrednich;  // per level
  // Per level, per team. A level's rows stay empty until a mini-table of that
  // level is entered (EnsureMiniLevel), so repetition on a large league does
  // not allocate n x n values per record.
  std::vector<TeamValues> mini_mecze, mini_punkty, mini_zbramki, mini_sbramki, mini_zbramki_wyjazd;
  std::vector<TeamValues> mini_mecze_dom, mini_mecze_wyjazd;  // Irish and Albanian systems only
  TeamList miejsce;
  std::vector<int> ex_aequo;
  int liczba_powtorzen_kryterium_meczow_bezposrednich = 0;
  TeamValues losowanie;

  int blad_pliku = 0;  // 1 after a failed reading, 0 after a successful one
};

/// The 17 per-team statistics in the order of the file's base columns.
inline std::vector<TeamValues*> BaseStatistics(LeagueState& s) {
  return {&s.mecze,          &s.punkty,         &s.zbramki,           &s.sbramki,        &s.zwyciestwa,
          &s.remisy,         &s.porazki,        &s.zbramki_dom,       &s.sbramki_dom,    &s.zwyciestwa_dom,
          &s.remisy_dom,     &s.porazki_dom,    &s.zbramki_wyjazd,    &s.sbramki_wyjazd, &s.zwyciestwa_wyjazd,
          &s.remisy_wyjazd,  &s.porazki_wyjazd};
}

/// Allocates the mini records of `level` (n zeros each) unless already there.
/// The home/away rows are allocated only when `home_away` is set.
inline void EnsureMiniLevel(LeagueState& s, int level, bool home_away) {
  auto ensure = [&](std::vector<TeamValues>& rows) {
    if (rows.size() <= static_cast<std::size_t>(level)) rows.resize(static_cast<std::size_t>(level) + 1);
    if (rows[static_cast<std::size_t>(level)].empty()) rows[static_cast<std::size_t>(level)].assign(s.n, 0);
  };
  ensure(s.mini_mecze);
  ensure(s.mini_punkty);
  ensure(s.mini_zbramki);
  ensure(s.mini_sbramki);
  ensure(s.mini_zbramki_wyjazd);
  if (home_away) {
    ensure(s.mini_mecze_dom);
    ensure(s.mini_mecze_wyjazd);
  }
}

/// A mini value of a level, 0 where the level was never entered.
inline std::int64_t MiniValue(const std::vector<TeamValues>& rows, int level, int team) {
  if (level < 0 || static_cast<std::size_t>(level) >= rows.size()) return 0;
  const TeamValues& row = rows[static_cast<std::size_t>(level)];
  return row.empty() ? 0 : row[static_cast<std::size_t>(team)];
}

}  // namespace rankora
