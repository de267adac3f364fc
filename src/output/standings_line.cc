/*
 * Builds the start that standings rows have in common (place, name, games, points), each time in
 * two forms: padded text in `line.txt` and typed cells in `line.row`. Heading and rows must agree
 * in widths and in the order of cells, since callers append further columns to both. Of the flags
 * computed here, the shared ones go by place and the moved ones by team.
 */
#include "output/standings_line.h"

#include <algorithm>

#include "core/output_language.h"
#include "output/number_text.h"

namespace rankora {

namespace {

// Place numbers are right-aligned in two characters; 100 and up push the line.
constexpr int kPlaceWidth = 2;
constexpr std::string_view kSharedPlace = "  ";

}  // namespace

std::vector<bool> SharedPlaces(const LeagueState& state) {
  // A negative `n` would turn into a huge size in the cast, so it counts as 0.
  std::vector<bool> shared(static_cast<std::size_t>(std::max(state.n, 0)), false);
  for (const int position : state.shared_positions) {
    if (position >= 0 && position < state.n) shared[static_cast<std::size_t>(position)] = true;
  }
  return shared;
}

std::vector<bool> MovedTeams(const Settings& settings, const LeagueState& state) {
  std::vector<bool> moved(static_cast<std::size_t>(std::max(state.n, 0)), false);
  for (const std::int64_t entry : settings.moved_to_bottom) {
    // Entries are team numbers from 1: entry 3 sets `moved[2]`, while 0 or `n + 1` is passed over.
    if (entry >= 1 && entry <= state.n) moved[static_cast<std::size_t>(entry - 1)] = true;
  }
  return moved;
}

void AppendStandingsHeading(const ColumnWidths& widths, TableLine& line) {
  std::string& txt = line.txt;
  // The 3 covers the two characters of the place and the blank after it.
  AppendBlanks(txt, 3 + widths.name);
  txt += ' ';
  AppendPadLeft(txt, "G", widths.games);
  txt += ' ';
  AppendPadLeft(txt, "P", widths.points);
  line.row.AddHead(RANKORA_TR("Output", "position"), CellKind::kWhole);
  line.row.AddHead(RANKORA_TR("Output", "team"), CellKind::kName);
  line.row.AddHead(RANKORA_TR("Output", "games"), CellKind::kWhole);
  line.row.AddHead(RANKORA_TR("Output", "points"), CellKind::kWhole);
}

void AppendStandingsStart(const LeagueState& state, const ColumnWidths& widths, int position, bool shared_place,
                          TableLine& line) {
  std::string& txt = line.txt;
  TableRow& row = line.row;
  // `position` counts from 0 and must lie within `state.order`; position 0 prints as place 1.
  const auto team = static_cast<std::size_t>(state.order[static_cast<std::size_t>(position)]);
  const std::string place = shared_place ? std::string(kSharedPlace) : WholeText(position + 1);
  AppendPadLeft(txt, place, kPlaceWidth);
  txt += ' ';
  AppendPadRight(txt, ShownName(state.names[team]), widths.name);
  AppendNumberCell(txt, state.games[team], widths.games);
  AppendNumberCell(txt, state.points[team], widths.points);
  if (shared_place) {
    row.AddBlank(kSharedPlace);
  } else {
    row.AddWhole(position + 1);
  }
  row.AddName(state.names[team]);
  row.AddWhole(state.games[team]);
  row.AddWhole(state.points[team]);
}

void AppendNumberCell(std::string& txt, std::int64_t value, int width) {
  txt += ' ';
  AppendPadLeft(txt, WholeText(value), width);
}

}  // namespace rankora
