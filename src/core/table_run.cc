#include "core/table_run.h"

#include <exception>
#include <filesystem>
#include <string>
#include <system_error>

#include "input/cell_name.h"
#include "input/cross_table_reader.h"
#include "standings/standings.h"

namespace rankora {

namespace {

std::size_t At(int index) { return static_cast<std::size_t>(index); }

bool IsExistingFile(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// The cell being read when a failure other than a reading fault stopped the
// reader, counted in the file as it stands; A1 before the first cell.
std::string CellBeingRead(const Settings& settings, const LeagueState& state) {
  if (state.reading_team < 0 || state.reading_cell < 0) return CellName(0, 1);
  const std::uint64_t column =
      static_cast<std::uint64_t>(state.reading_cell) + (On(settings.skip_first_column) ? 1 : 0);
  const std::uint64_t row = static_cast<std::uint64_t>(state.reading_team) + 1 + (On(settings.skip_first_row) ? 1 : 0);
  return CellName(column, row);
}

void PrintReadError(const Settings& settings, OutputPane& pane, const std::string& cell_name,
                    const std::string& cause) {
  pane.Print("");
  pane.Print(settings.league + ".csv");
  pane.Print("Error reading the file.");
  pane.Print(
      "Check that all the data in the file is correct and that there are no unnecessary fields besides the table.");
  pane.Print("Probable location of the error: cell " + cell_name);
  pane.Print(cause);
}

// Reads the file; on failure prints the report and returns false.
bool ReadLeague(const Settings& settings, LeagueState& state, OutputPane& pane) {
  state.read_failed = 0;
  try {
    ReadCrossTable(settings, state);
    return true;
  } catch (const ReadError& error) {
    PrintReadError(settings, pane, error.cell_name(), error.cause());
  } catch (const std::exception& error) {
    PrintReadError(settings, pane, CellBeingRead(settings, state),
                   std::string("The file could not be read: ") + error.what() + ".");
  }
  state.read_failed = 1;
  return false;
}

// Head-to-head levels: one per possible smaller tied group with repetition,
// else just the first.
int HeadToHeadLevels(const Settings& settings, int n) {
  if (!On(settings.repeat_head_to_head)) return 1;
  return n <= 1 ? 0 : n - 1;
}

}  // namespace

// Levels are only listed here; a level's mini rows are allocated when a
// mini-table of that level starts, for the teams of its group.
void PrepareRunFields(const Settings& settings, LeagueState& state) {
  const std::size_t n = At(state.n);
  const std::size_t levels = At(HeadToHeadLevels(settings, state.n));
  state.original_points.assign(n, 0);
  state.tied_teams.assign(levels, {});
  state.head_to_head_applied.assign(levels, {});
  const bool head_to_head = On(settings.head_to_head);
  const bool home_away = HomeAwayGames(settings);
  state.mini_teams.assign(head_to_head ? levels : 0, {});
  for (auto* rows : {&state.mini_games, &state.mini_points, &state.mini_goals_for, &state.mini_goals_against,
                     &state.mini_away_goals_for}) {
    rows->assign(head_to_head ? levels : 0, {});
  }
  for (auto* rows : {&state.mini_home_games, &state.mini_away_games}) {
    rows->assign(head_to_head && home_away ? levels : 0, {});
  }
  state.order.assign(n, 0);
  state.shared_positions.clear();
  state.head_to_head_levels = 0;
  state.lots.clear();
}

bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane, std::mt19937_64& random) {
  if (!IsExistingFile(settings.league_file)) return false;
  if (!ReadLeague(settings, state, pane)) return false;
  PrepareRunFields(settings, state);
  if (On(settings.by_lots)) {
    state.lots.assign(At(state.n), 0);
    DrawLots(state, random);
  }
  OrderStandings(settings, state);
  return true;
}

bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane) {
  // Seeded afresh for every run, so that a tie the lots decide is drawn anew.
  std::random_device device;
  std::seed_seq seed{device(), device(), device(), device(), device(), device(), device(), device()};
  std::mt19937_64 random(seed);
  return RunTable(settings, state, pane, random);
}

}  // namespace rankora
