#pragma once

// Widths of the TXT columns of one run, measured once after the standings
// are made and read by every printer. Lengths count code points.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/settings.h"
#include "output/text_layout.h"

namespace rankora {

enum class TableKind { kEssential, kStandard, kFull, kCross };

/// The word that ends the output file names of a table kind.
std::string_view TableKindWord(TableKind kind);

struct ColumnWidths {
  int ile_znakow_nazwa = 0;
  int ile_cyfr_mecze = 0;
  int ile_cyfr_punkty = 0;
  int ile_cyfr_srednia_punktow = 5;
  int ile_cyfr_iloraz_punktow = 5;
  int ile_cyfr_iloraz_bramek = 2;
  int ile_cyfr_roznica_bramek = 2;
  int ile_cyfr_zbramki = 2, ile_cyfr_sbramki = 2;
  int ile_cyfr_zwyciestwa = 0, ile_cyfr_remisy = 0, ile_cyfr_porazki = 0;
  int ile_cyfr_zbramki_dom = 2, ile_cyfr_sbramki_dom = 2;
  int ile_cyfr_zwyciestwa_dom = 0, ile_cyfr_remisy_dom = 0, ile_cyfr_porazki_dom = 0;
  int ile_cyfr_zbramki_wyjazd = 2, ile_cyfr_sbramki_wyjazd = 2;
  int ile_cyfr_zwyciestwa_wyjazd = 0, ile_cyfr_remisy_wyjazd = 0, ile_cyfr_porazki_wyjazd = 0;
  int ile_cyfr_zwyciestwa_wyjazd_do_istotnej = 2;
  int ile_cyfr_ranking = 0;
  int ile_cyfr_losowanie = 0;
  // One entry per head-to-head level used (one entry, 0, when none was).
  std::vector<int> ile_cyfr_mini_mecze, ile_cyfr_mini_punkty, ile_cyfr_mini_roznica_bramek, ile_cyfr_mini_zbramki,
      ile_cyfr_mini_zbramki_wyjazd;
  int ile_cyfr_mini_srednia_punktow = 5;
  int ile_cyfr_mini_iloraz_punktow = 5;
};

/// Fills `widths` for the run just made. Widths of columns that the settings
/// leave out keep their defaults.
void PoliczSzerokosciKolumn(const Settings& settings, const LeagueState& state, ColumnWidths& widths);

/// The widest whole number of a list (0 for an empty list).
int IleZnakow(const TeamValues& values);

/// The widest a - b over the teams, written with a "+" before a positive value.
int IleZnakowRoznicyZPlusem(const TeamValues& a, const TeamValues& b);

/// The widest goal-average text over the teams (a scored, b conceded).
int IleZnakowIlorazu(const TeamValues& a, const TeamValues& b);

}  // namespace rankora
