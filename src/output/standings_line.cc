#include "output/standings_line.h"

#include <algorithm>

#include "output/number_text.h"

namespace rankora {

namespace {

// Place numbers are right-aligned in two characters; 100 and up push the line.
constexpr int kPlaceWidth = 2;
constexpr std::string_view kSharedPlace = "  ";

}  // namespace

std::vector<bool> SharedPlaces(const LeagueState& state) {
  std::vector<bool> shared(static_cast<std::size_t>(std::max(state.n, 0)), false);
  for (const int position : state.ex_aequo) {
    if (position >= 0 && position < state.n) shared[static_cast<std::size_t>(position)] = true;
  }
  return shared;
}

void AppendStandingsHeading(const ColumnWidths& widths, TableLine& line) {
  std::string& txt = line.txt;
  AppendBlanks(txt, 3 + widths.ile_znakow_nazwa);
  txt += ' ';
  AppendPadLeft(txt, "G", widths.ile_cyfr_mecze);
  txt += ' ';
  AppendPadLeft(txt, "P", widths.ile_cyfr_punkty);
  for (const char* head : {"position", "team", "games", "points"}) line.csv.Add(head);
}

void AppendStandingsStart(const LeagueState& state, const ColumnWidths& widths, int position, bool shared_place,
                          TableLine& line) {
  std::string& txt = line.txt;
  CsvLine& csv = line.csv;
  const auto team = static_cast<std::size_t>(state.miejsce[static_cast<std::size_t>(position)]);
  const std::string place = shared_place ? std::string(kSharedPlace) : WholeText(position + 1);
  AppendPadLeft(txt, place, kPlaceWidth);
  txt += ' ';
  AppendPadRight(txt, state.nazwa[team], widths.ile_znakow_nazwa);
  AppendNumberCell(txt, state.mecze[team], widths.ile_cyfr_mecze);
  AppendNumberCell(txt, state.punkty[team], widths.ile_cyfr_punkty);
  csv.Add(place);
  csv.Add(state.nazwa[team]);
  csv.Add(state.mecze[team]);
  csv.Add(state.punkty[team]);
}

void AppendNumberCell(std::string& txt, std::int64_t value, int width) {
  txt += ' ';
  AppendPadLeft(txt, WholeText(value), width);
}

}  // namespace rankora
