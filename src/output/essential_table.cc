#include "output/essential_table.h"

// The criteria columns follow the settings; the head-to-head columns follow
// the levels the run used. Which teams took part at which level is looked up
// in a table built once, since a large league has thousands of rows.

#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "output/number_text.h"
#include "output/standings_line.h"
#include "output/table_files.h"

namespace rankora {

namespace {

struct Shown {
  bool ppg, ratio, goal_average, difference, scored, wins, away_wins, ranking, lots;
  bool head_to_head, mini_difference, mini_away, mini_scored;
  bool home_away_games;  // Irish and Albanian ratios weigh home and away games apart
  double pz;
};

bool PairOn(const std::array<std::int64_t, 2>& pair) { return On(pair[0]) || On(pair[1]); }

Shown ShownColumns(const Settings& s) {
  Shown shown{};
  shown.ppg = On(s.srednia_punktow);
  shown.ratio = On(s.iloraz_punktow);
  shown.goal_average = On(s.kryterium_ilorazu_bramek);
  shown.difference = On(s.kryterium_roznicy_bramek);
  shown.scored = On(s.kryterium_bramek_zdobytych);
  shown.wins = On(s.kryterium_liczby_zwyciestw);
  shown.away_wins = On(s.kryterium_liczby_zwyciestw_na_wyjezdzie);
  shown.ranking = On(s.kryterium_rankingu);
  shown.lots = On(s.kryterium_losowania);
  shown.head_to_head = On(s.kryterium_meczow_bezposrednich);
  shown.mini_difference = PairOn(s.kryterium_roznicy_bramek_w_minitabelce);
  shown.mini_away = PairOn(s.kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce);
  shown.mini_scored = PairOn(s.kryterium_bramek_zdobytych_w_minitabelce);
  shown.home_away_games = HomeAwayGames(s);
  shown.pz = static_cast<double>(s.punkty_za_zwyciestwo);
  return shown;
}

std::int64_t ValueAt(const TeamValues& values, std::size_t team) { return team < values.size() ? values[team] : 0; }

int WidthAt(const std::vector<int>& widths, int level) {
  return static_cast<std::size_t>(level) < widths.size() ? widths[static_cast<std::size_t>(level)] : 0;
}

void AddHeading(TableLine& line, std::string_view heading, int width, std::string_view csv_head) {
  line.txt += ' ';
  AppendPadLeft(line.txt, heading, width);
  line.csv.Add(csv_head);
}

// A quotient's heading stands one column short of the right edge, so that
// the blank after it stands over the values' last digit.
void AddQuotientHeading(TableLine& line, std::string_view heading, int width, std::string_view csv_head) {
  AddHeading(line, heading, width - 1, csv_head);
  line.txt += ' ';
}

void AddCell(TableLine& line, std::string_view txt_text, int width, std::string_view csv_text) {
  line.txt += ' ';
  AppendPadLeft(line.txt, txt_text, width);
  line.csv.Add(csv_text);
}

void AddWholeCell(TableLine& line, std::int64_t value, int width) {
  AppendNumberCell(line.txt, value, width);
  line.csv.Add(value);
}

void AddQuotientCell(TableLine& line, double numerator, double denominator, int width) {
  AddCell(line, QuotientText(numerator, denominator, false), width, QuotientText(numerator, denominator, true));
}

void AddDifferenceCell(TableLine& line, std::int64_t scored, std::int64_t conceded, int width) {
  AddCell(line, DifferenceText(scored, conceded, true), width, DifferenceText(scored, conceded, false));
}

// The denominator of a points ratio; 0 for a team without games.
double RatioDenominator(const Shown& shown, std::int64_t games, std::int64_t home_games, std::int64_t away_games) {
  if (games == 0) return 0;
  if (!shown.home_away_games) return shown.pz * static_cast<double>(games);
  return shown.pz * static_cast<double>(home_games) + (shown.pz + 1) * static_cast<double>(away_games);
}

void AddCriteriaHeading(const Shown& shown, const ColumnWidths& w, TableLine& line) {
  if (shown.ppg) AddQuotientHeading(line, "PpG", w.ile_cyfr_srednia_punktow, "points per game");
  if (shown.ratio) AddQuotientHeading(line, "PR", w.ile_cyfr_iloraz_punktow, "points ratio");
  if (shown.goal_average) AddQuotientHeading(line, "GR", w.ile_cyfr_iloraz_bramek, "goal average");
  if (shown.difference) AddHeading(line, "GD", w.ile_cyfr_roznica_bramek, "goal difference");
  if (shown.scored) AddHeading(line, "GF", w.ile_cyfr_zbramki, "goals for");
  if (shown.wins) AddHeading(line, "W", w.ile_cyfr_zwyciestwa, "wins");
  if (shown.away_wins) AddHeading(line, "AW", w.ile_cyfr_zwyciestwa_wyjazd_do_istotnej, "away wins");
  if (shown.ranking) AddHeading(line, "R", w.ile_cyfr_ranking, "ranking");
  if (shown.lots) AddHeading(line, "D", w.ile_cyfr_losowanie, "random draw");
}

void AddCriteriaCells(const Shown& shown, const LeagueState& s, const ColumnWidths& w, std::size_t t, TableLine& line) {
  const auto points = static_cast<double>(s.punkty[t]);
  if (shown.ppg) AddQuotientCell(line, points, static_cast<double>(s.mecze[t]), w.ile_cyfr_srednia_punktow);
  if (shown.ratio) {
    const double denominator = RatioDenominator(shown, s.mecze[t], ValueAt(s.mecze_dom, t), ValueAt(s.mecze_wyjazd, t));
    AddQuotientCell(line, points, denominator, w.ile_cyfr_iloraz_punktow);
  }
  if (shown.goal_average) {
    AddCell(line, GoalAverageText(s.zbramki[t], s.sbramki[t], false), w.ile_cyfr_iloraz_bramek,
            GoalAverageText(s.zbramki[t], s.sbramki[t], true));
  }
  if (shown.difference) AddDifferenceCell(line, s.zbramki[t], s.sbramki[t], w.ile_cyfr_roznica_bramek);
  if (shown.scored) AddWholeCell(line, s.zbramki[t], w.ile_cyfr_zbramki);
  if (shown.wins) AddWholeCell(line, s.zwyciestwa[t], w.ile_cyfr_zwyciestwa);
  if (shown.away_wins) AddWholeCell(line, s.zwyciestwa_wyjazd[t], w.ile_cyfr_zwyciestwa_wyjazd_do_istotnej);
  if (shown.ranking) AddWholeCell(line, ValueAt(s.ranking, t), w.ile_cyfr_ranking);
  if (shown.lots) AddWholeCell(line, ValueAt(s.losowanie, t), w.ile_cyfr_losowanie);
}

// Which teams each head-to-head level held tied, and to which it applied its
// mini-table.
class LevelMembers {
 public:
  LevelMembers(const LeagueState& s, int levels)
      : n_(static_cast<std::size_t>(std::max(s.n, 0))), applied_any_(static_cast<std::size_t>(levels), false) {
    flags_.assign(n_ * static_cast<std::size_t>(levels), 0);
    for (int level = 0; level < levels; ++level) {
      Mark(s.lista_remisujacych_na_liscie_punktowej, level, kTied);
      Mark(s.lista_zastosowano_kryterium_meczow_bezposrednich, level, kApplied);
    }
  }
  bool Tied(int level, std::size_t team) const { return (Flags(level, team) & kTied) != 0; }
  bool Applied(int level, std::size_t team) const { return (Flags(level, team) & kApplied) != 0; }
  /// Whether the level applied its mini-table to any team, so shows more than its games.
  bool AppliedAny(int level) const { return applied_any_[static_cast<std::size_t>(level)]; }

 private:
  static constexpr std::uint8_t kTied = 1;
  static constexpr std::uint8_t kApplied = 2;

  void Mark(const std::vector<TeamList>& lists, int level, std::uint8_t flag) {
    const auto p = static_cast<std::size_t>(level);
    if (p >= lists.size()) return;
    for (const int team : lists[p]) {
      if (team < 0 || static_cast<std::size_t>(team) >= n_) continue;
      flags_[p * n_ + static_cast<std::size_t>(team)] |= flag;
      if (flag == kApplied) applied_any_[p] = true;
    }
  }
  std::uint8_t Flags(int level, std::size_t team) const { return flags_[static_cast<std::size_t>(level) * n_ + team]; }

  std::size_t n_;
  std::vector<std::uint8_t> flags_;
  std::vector<bool> applied_any_;
};

void AddLevelHeading(const Shown& shown, const ColumnWidths& w, int level, bool numbered, bool applied_any,
                     TableLine& line) {
  std::string suffix;
  if (numbered) suffix.append(" ").append(std::to_string(level + 1));
  line.txt += ' ';
  AddHeading(line, "m", WidthAt(w.ile_cyfr_mini_mecze, level), "h2h games" + suffix);
  if (!applied_any) return;
  AddHeading(line, "p", WidthAt(w.ile_cyfr_mini_punkty, level), "h2h points" + suffix);
  if (shown.ppg) AddQuotientHeading(line, "ppg", w.ile_cyfr_mini_srednia_punktow, "h2h point averange" + suffix);
  if (shown.ratio) AddQuotientHeading(line, "pr", w.ile_cyfr_mini_iloraz_punktow, "h2h point ratio" + suffix);
  if (shown.mini_difference) {
    AddHeading(line, "gd", WidthAt(w.ile_cyfr_mini_roznica_bramek, level), "h2h goal difference" + suffix);
  }
  if (shown.mini_away) {
    AddHeading(line, "agf", WidthAt(w.ile_cyfr_mini_zbramki_wyjazd, level), "h2h away goals for" + suffix);
  }
  if (shown.mini_scored) AddHeading(line, "gf", WidthAt(w.ile_cyfr_mini_zbramki, level), "h2h goals for" + suffix);
}

void AddLevelCells(const Shown& shown, const LeagueState& s, const ColumnWidths& w, int level, bool applied, int team,
                   TableLine& line) {
  const std::int64_t games = MiniValue(s.mini_mecze, level, team);
  line.txt += ' ';
  AddWholeCell(line, games, WidthAt(w.ile_cyfr_mini_mecze, level));
  if (!applied) return;
  const std::int64_t points = MiniValue(s.mini_punkty, level, team);
  const std::int64_t scored = MiniValue(s.mini_zbramki, level, team);
  AddWholeCell(line, points, WidthAt(w.ile_cyfr_mini_punkty, level));
  if (shown.ppg) {
    AddQuotientCell(line, static_cast<double>(points), static_cast<double>(games), w.ile_cyfr_mini_srednia_punktow);
  }
  if (shown.ratio) {
    const double denominator = RatioDenominator(shown, games, MiniValue(s.mini_mecze_dom, level, team),
                                                MiniValue(s.mini_mecze_wyjazd, level, team));
    AddQuotientCell(line, static_cast<double>(points), denominator, w.ile_cyfr_mini_iloraz_punktow);
  }
  if (shown.mini_difference) {
    AddDifferenceCell(line, scored, MiniValue(s.mini_sbramki, level, team),
                      WidthAt(w.ile_cyfr_mini_roznica_bramek, level));
  }
  if (shown.mini_away) {
    AddWholeCell(line, MiniValue(s.mini_zbramki_wyjazd, level, team), WidthAt(w.ile_cyfr_mini_zbramki_wyjazd, level));
  }
  if (shown.mini_scored) AddWholeCell(line, scored, WidthAt(w.ile_cyfr_mini_zbramki, level));
}

}  // namespace

void WypiszTabeleIstotna(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                         OutputPane& pane, OutputFiles& files) {
  StandingsSinks sinks(settings, TableKind::kEssential, pane, files);
  const Shown shown = ShownColumns(settings);
  const int levels = shown.head_to_head ? std::max(0, state.liczba_powtorzen_kryterium_meczow_bezposrednich) : 0;
  const LevelMembers members(state, levels);

  TableLine line;
  AppendStandingsHeading(widths, line);
  AddCriteriaHeading(shown, widths, line);
  for (int level = 0; level < levels; ++level) {
    AddLevelHeading(shown, widths, level, levels > 1, members.AppliedAny(level), line);
  }
  sinks.Write(line.txt, line.csv.text());

  const std::vector<bool> shared = SharedPlaces(state);
  for (int position = 0; position < state.n; ++position) {
    line.Clear();
    AppendStandingsStart(state, widths, position, shared[static_cast<std::size_t>(position)], line);
    const int team = state.miejsce[static_cast<std::size_t>(position)];
    AddCriteriaCells(shown, state, widths, static_cast<std::size_t>(team), line);
    for (int level = 0; level < levels; ++level) {
      const auto t = static_cast<std::size_t>(team);
      if (members.Tied(level, t)) AddLevelCells(shown, state, widths, level, members.Applied(level, t), team, line);
    }
    sinks.Write(line.txt, line.csv.text());
  }
  sinks.Close();
}

}  // namespace rankora
