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
  for (const int position : state.shared_positions) {
    if (position >= 0 && position < state.n) shared[static_cast<std::size_t>(position)] = true;
  }
  return shared;
}

void AppendStandingsHeading(const ColumnWidths& widths, TableLine& line) {
  std::string& txt = line.txt;
  AppendBlanks(txt, 3 + widths.name);
  txt += ' ';
  AppendPadLeft(txt, "G", widths.games);
  txt += ' ';
  AppendPadLeft(txt, "P", widths.points);
  for (const char* head : {"position", "team", "games", "points"}) line.csv.Add(head);
}

void AppendStandingsStart(const LeagueState& state, const ColumnWidths& widths, int position, bool shared_place,
                          TableLine& line) {
  std::string& txt = line.txt;
  CsvLine& csv = line.csv;
  const auto team = static_cast<std::size_t>(state.order[static_cast<std::size_t>(position)]);
  const std::string place = shared_place ? std::string(kSharedPlace) : WholeText(position + 1);
  AppendPadLeft(txt, place, kPlaceWidth);
  txt += ' ';
  AppendPadRight(txt, state.names[team], widths.name);
  AppendNumberCell(txt, state.games[team], widths.games);
  AppendNumberCell(txt, state.points[team], widths.points);
  csv.Add(place);
  csv.Add(state.names[team]);
  csv.Add(state.games[team]);
  csv.Add(state.points[team]);
}

void AppendNumberCell(std::string& txt, std::int64_t value, int width) {
  txt += ' ';
  AppendPadLeft(txt, WholeText(value), width);
}

}  // namespace rankora
