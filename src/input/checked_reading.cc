#include "input/checked_reading.h"

#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "input/cross_table_reader.h"
#include "core/match_scoring.h"
#include "input/message_text.h"
#include "input/result_cell.h"

namespace rankora {

namespace {

constexpr std::size_t kBaseStatisticCount = 17;

// An optional cell: 0 where it is missing or holds no whole number.
std::int64_t OptionalInteger(std::span<const std::string_view> row, std::size_t index) {
  std::int64_t value = 0;
  if (index >= row.size() || !ParseWholeNumber(row[index], value)) return 0;
  return value;
}

void ReadBaseValues(const DataRows& rows, LeagueState& state) {
  const std::vector<TeamValues*> statistics = BaseStatistics(state);
  const std::size_t ranking_index = static_cast<std::size_t>(state.n) + 1;
  CsvCursor cursor = rows.Cursor();
  CsvCells cells;
  for (int team = 0; team < state.n && rows.StartRow(cursor); ++team) {
    cursor.ReadRestOfRecord(cells);
    const std::span<const std::string_view> row(cells.cells);
    const std::size_t t = static_cast<std::size_t>(team);
    state.ranking[t] = OptionalInteger(row, ranking_index);
    for (std::size_t i = 0; i < kBaseStatisticCount; ++i) {
      (*statistics[i])[t] = OptionalInteger(row, ranking_index + 1 + i);
    }
  }
}

// Reads the cells of the data rows into `state`, one team's row after another.
class ResultReader {
 public:
  ResultReader(const Settings& settings, const DataRows& rows, bool with_matrices, LeagueState& state)
      : settings_(settings), rows_(rows), with_matrices_(with_matrices), state_(state) {}

  void ReadRows() {
    CsvCursor cursor = rows_.Cursor();
    CsvCells cells;
    for (int team = 0; team < state_.n && rows_.StartRow(cursor); ++team) {
      cursor.ReadRestOfRecord(cells);
      const std::span<const std::string_view> row(cells.cells);
      MoveTo(team, 0);
      if (row.empty()) {
        // With the first column dropped the record held that column alone.
        Fail("Row " + RowNumber() +
             (rows_.DropsFirstColumn() ? " of the file holds nothing after its first column, which is dropped, so it "
                                         "has no team name."
                                       : " of the file is empty, but a row must begin with a team name."));
      }
      state_.names[static_cast<std::size_t>(team)] = std::string(row.front());
      for (int guest = 0; guest < state_.n; ++guest) {
        if (guest != team) ReadResultCell(row, team, guest);
      }
    }
  }

 private:
  // The position is kept as numbers; the cell's name is only spelled out for a failure.
  void MoveTo(int team, std::size_t index) {
    state_.reading_team = team;
    state_.reading_cell = static_cast<int>(index);
  }

  std::string CellNameHere() const {
    return rows_.CellName(state_.reading_team, static_cast<std::size_t>(state_.reading_cell));
  }

  std::string RowNumber() const { return std::to_string(rows_.RowNumber(state_.reading_team)); }

  [[noreturn]] void Fail(const std::string& cause) const { throw ReadError(CellNameHere(), cause); }

  void ReadResultCell(std::span<const std::string_view> row, int host, int guest) {
    const std::size_t index = 1 + static_cast<std::size_t>(guest);
    MoveTo(host, index);
    if (settings_.result_separator.empty()) {
      Fail("The result separator is empty, so cell " + CellNameHere() + " cannot be split into goals.");
    }
    if (index >= row.size()) {
      Fail("Row " + RowNumber() + " ends before cell " + CellNameHere() + ", which should hold the result of " +
           rows_.TeamLabel(host) + " at home against " + rows_.TeamLabel(guest) + ".");
    }
    cell_ = row[index];
    ResultCell result;
    GoalsFault fault;
    if (!rankora::ReadResultCell(cell_, settings_.forfeit_mark, settings_.result_separator, unmarked_, result, fault)) {
      Fail(GoalsFaultCause(fault, CellNameHere(), cell_));
    }
    if (result.forfeit && with_matrices_) state_.forfeit(host, guest) = 1;
    if (result.counts) CountResult(host, guest, result);
  }

  void CountResult(int host, int guest, const ResultCell& result);
  void CountOutcome(int host, int guest, std::int64_t x, std::int64_t y);
  void CountPoints(int host, int guest, const ResultCell& result);
  void Add(TeamValues& field, const char* what, int team, std::int64_t amount) const;

  const Settings& settings_;
  const DataRows& rows_;
  const bool with_matrices_;
  LeagueState& state_;
  std::string_view cell_;  // the result cell being read
  std::string unmarked_;   // a marked cell without its marks; reused from cell to cell
};

void ResultReader::CountResult(int host, int guest, const ResultCell& result) {
  const std::int64_t x = result.host;
  const std::int64_t y = result.guest;
  if (with_matrices_) {
    state_.host_goals(host, guest) = x;
    state_.guest_goals(host, guest) = y;
  }
  Add(state_.games, "games", host, 1);
  Add(state_.games, "games", guest, 1);
  Add(state_.goals_for, "goals for", host, x);
  Add(state_.goals_against, "goals against", host, y);
  Add(state_.goals_for, "goals for", guest, y);
  Add(state_.goals_against, "goals against", guest, x);
  Add(state_.home_goals_for, "home goals for", host, x);
  Add(state_.home_goals_against, "home goals against", host, y);
  Add(state_.away_goals_for, "away goals for", guest, y);
  Add(state_.away_goals_against, "away goals against", guest, x);
  if (HomeAwayGames(settings_)) {
    Add(state_.home_games, "home games", host, 1);
    Add(state_.away_games, "away games", guest, 1);
  }
  CountOutcome(host, guest, x, y);
  CountPoints(host, guest, result);
}

void ResultReader::CountOutcome(int host, int guest, std::int64_t x, std::int64_t y) {
  if (x > y) {
    Add(state_.wins, "wins", host, 1);
    Add(state_.home_wins, "home wins", host, 1);
    Add(state_.losses, "losses", guest, 1);
    Add(state_.away_losses, "away losses", guest, 1);
  } else if (x == y) {
    Add(state_.draws, "draws", host, 1);
    Add(state_.home_draws, "home draws", host, 1);
    Add(state_.draws, "draws", guest, 1);
    Add(state_.away_draws, "away draws", guest, 1);
  } else {
    Add(state_.losses, "losses", host, 1);
    Add(state_.home_losses, "home losses", host, 1);
    Add(state_.wins, "wins", guest, 1);
    Add(state_.away_wins, "away wins", guest, 1);
  }
}

void ResultReader::CountPoints(int host, int guest, const ResultCell& result) {
  MatchPoints points;
  try {
    points = ScoreMatch(settings_, result.host, result.guest, result.forfeit);
  } catch (const std::overflow_error&) {
    Fail("Cell " + CellNameHere() + " holds " + QuoteForMessage(cell_) +
         ", and its points cannot be counted: a win is worth " + std::to_string(settings_.points_for_win) +
         " points, too many to add the point system's bonus to.");
  }
  Add(state_.points, "points", host, points.host);
  Add(state_.points, "points", guest, points.guest);
  // Soviet system: a draw beyond the limit, base draws included, earns nothing.
  if (On(settings_.soviet_system) && result.host == result.guest) {
    for (const int team : {host, guest}) {
      if (state_.draws[static_cast<std::size_t>(team)] > settings_.draw_limit) {
        Add(state_.points, "points", team, -1);
      }
    }
  }
}

void ResultReader::Add(TeamValues& field, const char* what, int team, std::int64_t amount) const {
  std::int64_t& total = field[static_cast<std::size_t>(team)];
  const bool fits = amount >= 0 ? total <= std::numeric_limits<std::int64_t>::max() - amount
                                : total >= std::numeric_limits<std::int64_t>::min() - amount;
  if (!fits) {
    Fail("Counting the result in cell " + CellNameHere() + " (" + QuoteForMessage(cell_) + ") takes the " + what +
         " of " + rows_.TeamLabel(team) + " out of the range of whole numbers the program can hold.");
  }
  total += amount;
}

}  // namespace

void ReadWithCheckedSums(const Settings& settings, const DataRows& rows, bool with_matrices, LeagueState& state) {
  ReadBaseValues(rows, state);
  ResultReader(settings, rows, with_matrices, state).ReadRows();
}

}  // namespace rankora
