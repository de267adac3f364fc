#include "output/column_widths.h"

// Every width is a maximum of text lengths over the teams; lengths of whole
// numbers are counted without building their texts, since a large league
// measures thousands of values per column.

#include <algorithm>

#include "output/number_text.h"

namespace rankora {

namespace {

// The narrowest quotient text, "0.000".
constexpr int kQuotientWidth = 5;
// Goal columns are never narrower than their headings "GF" and "GA".
constexpr int kGoalWidth = 2;
// The head-to-head away goals column is never narrower than "agf".
constexpr int kMiniAwayGoalsWidth = 3;

template <typename Length>
int Widest(std::size_t count, Length length) {
  int widest = 0;
  for (std::size_t t = 0; t < count; ++t) widest = std::max(widest, length(t));
  return widest;
}

int WidestName(const std::vector<std::string>& names) {
  return Widest(names.size(), [&](std::size_t t) { return CodePoints(names[t]); });
}

int QuotientWidth(double smallest) {
  return std::max(kQuotientWidth, static_cast<int>(ThreeDecimals(smallest).size()));
}

// Under the Polish system points can be negative, so the smallest quotient
// (never above 0) may need a minus sign.
template <typename Quotient>
int PolishQuotientWidth(const Settings& settings, std::size_t count, Quotient quotient) {
  if (!On(settings.system_polski)) return kQuotientWidth;
  double smallest = 0.0;
  for (std::size_t t = 0; t < count; ++t) {
    double numerator = 0;
    double denominator = 0;
    quotient(t, numerator, denominator);
    if (denominator != 0) smallest = std::min(smallest, numerator / denominator);
  }
  return QuotientWidth(smallest);
}

void MeasurePointsQuotients(const Settings& settings, const LeagueState& state, ColumnWidths& widths) {
  const std::size_t count = std::min(state.punkty.size(), state.mecze.size());
  const double pz = static_cast<double>(settings.punkty_za_zwyciestwo);
  if (On(settings.srednia_punktow)) {
    widths.ile_cyfr_srednia_punktow = PolishQuotientWidth(settings, count, [&](std::size_t t, double& q, double& d) {
      q = static_cast<double>(state.punkty[t]);
      d = static_cast<double>(state.mecze[t]);
    });
  }
  if (On(settings.iloraz_punktow)) {
    widths.ile_cyfr_iloraz_punktow = PolishQuotientWidth(settings, count, [&](std::size_t t, double& q, double& d) {
      q = static_cast<double>(state.punkty[t]);
      d = state.mecze[t] == 0 ? 0.0 : pz * static_cast<double>(state.mecze[t]);
    });
  }
}

void MeasureGoalsAndResults(const LeagueState& s, ColumnWidths& w) {
  w.ile_cyfr_zbramki = std::max(kGoalWidth, IleZnakow(s.zbramki));
  w.ile_cyfr_sbramki = std::max(kGoalWidth, IleZnakow(s.sbramki));
  w.ile_cyfr_zwyciestwa = IleZnakow(s.zwyciestwa);
  w.ile_cyfr_remisy = IleZnakow(s.remisy);
  w.ile_cyfr_porazki = IleZnakow(s.porazki);
  w.ile_cyfr_zbramki_dom = std::max(kGoalWidth, IleZnakow(s.zbramki_dom));
  w.ile_cyfr_sbramki_dom = std::max(kGoalWidth, IleZnakow(s.sbramki_dom));
  w.ile_cyfr_zwyciestwa_dom = IleZnakow(s.zwyciestwa_dom);
  w.ile_cyfr_remisy_dom = IleZnakow(s.remisy_dom);
  w.ile_cyfr_porazki_dom = IleZnakow(s.porazki_dom);
  w.ile_cyfr_zbramki_wyjazd = std::max(kGoalWidth, IleZnakow(s.zbramki_wyjazd));
  w.ile_cyfr_sbramki_wyjazd = std::max(kGoalWidth, IleZnakow(s.sbramki_wyjazd));
  w.ile_cyfr_zwyciestwa_wyjazd = IleZnakow(s.zwyciestwa_wyjazd);
  w.ile_cyfr_remisy_wyjazd = IleZnakow(s.remisy_wyjazd);
  w.ile_cyfr_porazki_wyjazd = IleZnakow(s.porazki_wyjazd);
  w.ile_cyfr_zwyciestwa_wyjazd_do_istotnej = std::max(kGoalWidth, w.ile_cyfr_zwyciestwa_wyjazd);
}

// A level that no mini-table entered has no rows; its values count as zeros.
int WidestOfLevel(const std::vector<TeamValues>& rows, int level, int n) {
  return Widest(static_cast<std::size_t>(n),
                [&](std::size_t t) { return WholeTextLength(MiniValue(rows, level, static_cast<int>(t))); });
}

void MeasureLevel(const LeagueState& s, int level, ColumnWidths& w) {
  const auto p = static_cast<std::size_t>(level);
  w.ile_cyfr_mini_mecze[p] = WidestOfLevel(s.mini_mecze, level, s.n);
  w.ile_cyfr_mini_punkty[p] = WidestOfLevel(s.mini_punkty, level, s.n);
  const int widest_difference = Widest(static_cast<std::size_t>(s.n), [&](std::size_t t) {
    const int team = static_cast<int>(t);
    return static_cast<int>(
        DifferenceText(MiniValue(s.mini_zbramki, level, team), MiniValue(s.mini_sbramki, level, team), true).size());
  });
  w.ile_cyfr_mini_roznica_bramek[p] = std::max(kGoalWidth, widest_difference);
  w.ile_cyfr_mini_zbramki[p] = std::max(kGoalWidth, WidestOfLevel(s.mini_zbramki, level, s.n));
  w.ile_cyfr_mini_zbramki_wyjazd[p] = std::max(kMiniAwayGoalsWidth, WidestOfLevel(s.mini_zbramki_wyjazd, level, s.n));
}

// The smallest mini quotient over every level used and every team with mini
// games at that level, each pair flattened into one index.
template <typename Denominator>
int MiniQuotientWidth(const Settings& settings, const LeagueState& s, int levels, Denominator denominator) {
  const auto n = static_cast<std::size_t>(s.n);
  return PolishQuotientWidth(settings, n * static_cast<std::size_t>(levels), [&](std::size_t i, double& q, double& d) {
    const int level = static_cast<int>(i / n);
    const int team = static_cast<int>(i % n);
    const std::int64_t games = MiniValue(s.mini_mecze, level, team);
    q = static_cast<double>(MiniValue(s.mini_punkty, level, team));
    d = games == 0 ? 0.0 : denominator(static_cast<double>(games));
  });
}

void MeasureHeadToHead(const Settings& settings, const LeagueState& s, ColumnWidths& w) {
  const int levels = std::max(0, s.liczba_powtorzen_kryterium_meczow_bezposrednich);
  const auto entries = static_cast<std::size_t>(std::max(1, levels));
  for (auto* list : {&w.ile_cyfr_mini_mecze, &w.ile_cyfr_mini_punkty, &w.ile_cyfr_mini_roznica_bramek,
                     &w.ile_cyfr_mini_zbramki, &w.ile_cyfr_mini_zbramki_wyjazd}) {
    list->assign(entries, 0);
  }
  for (int level = 0; level < levels; ++level) MeasureLevel(s, level, w);
  if (s.n == 0) return;
  const double pz = static_cast<double>(settings.punkty_za_zwyciestwo);
  if (On(settings.srednia_punktow)) {
    w.ile_cyfr_mini_srednia_punktow = MiniQuotientWidth(settings, s, levels, [](double games) { return games; });
  }
  if (On(settings.iloraz_punktow)) {
    w.ile_cyfr_mini_iloraz_punktow = MiniQuotientWidth(settings, s, levels, [&](double games) { return pz * games; });
  }
}

}  // namespace

std::string_view TableKindWord(TableKind kind) {
  switch (kind) {
    case TableKind::kEssential:
      return "essential";
    case TableKind::kStandard:
      return "standard";
    case TableKind::kFull:
      return "full";
    case TableKind::kCross:
      return "cross";
  }
  return "";
}

int IleZnakow(const TeamValues& values) {
  return Widest(values.size(), [&](std::size_t t) { return WholeTextLength(values[t]); });
}

int IleZnakowRoznicyZPlusem(const TeamValues& a, const TeamValues& b) {
  return Widest(std::min(a.size(), b.size()),
                [&](std::size_t t) { return static_cast<int>(DifferenceText(a[t], b[t], true).size()); });
}

int IleZnakowIlorazu(const TeamValues& a, const TeamValues& b) {
  return Widest(std::min(a.size(), b.size()),
                [&](std::size_t t) { return static_cast<int>(GoalAverageText(a[t], b[t], false).size()); });
}

void PoliczSzerokosciKolumn(const Settings& settings, const LeagueState& state, ColumnWidths& widths) {
  widths = ColumnWidths{};
  widths.ile_znakow_nazwa = WidestName(state.nazwa);
  widths.ile_cyfr_mecze = IleZnakow(state.mecze);
  widths.ile_cyfr_punkty = IleZnakow(state.punkty);
  MeasurePointsQuotients(settings, state, widths);
  if (On(settings.kryterium_ilorazu_bramek)) {
    widths.ile_cyfr_iloraz_bramek = std::max(kGoalWidth, IleZnakowIlorazu(state.zbramki, state.sbramki));
  }
  if (On(settings.kryterium_roznicy_bramek)) {
    widths.ile_cyfr_roznica_bramek = std::max(kGoalWidth, IleZnakowRoznicyZPlusem(state.zbramki, state.sbramki));
  }
  MeasureGoalsAndResults(state, widths);
  if (On(settings.kryterium_rankingu)) widths.ile_cyfr_ranking = IleZnakow(state.ranking);
  if (On(settings.kryterium_losowania)) widths.ile_cyfr_losowanie = IleZnakow(state.losowanie);
  if (On(settings.kryterium_meczow_bezposrednich)) MeasureHeadToHead(settings, state, widths);
}

}  // namespace rankora
