/*
 * Fills the league state in two passes over the data rows, each with a cursor of its own: first
 * the ranking and base statistics of the teams, then their names and results. In the second pass
 * the position is stored in the state before a cell is examined, because the failure messages are
 * built from it. A result goes from its cell text through the parser to the shared counting
 * function, which gets the reader itself as the object to report a failed sum to. The first fault
 * throws, and the state keeps what was read until then.
 */
#include "input/checked_reading.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/team_names.h"
#include "input/match_counter.h"
#include "input/message_text.h"
#include "input/read_error.h"
#include "input/result_cell.h"

namespace rankora {

namespace {

// Used to index the list from BaseStatistics without a check, so that list must have at least this
// many entries, in the order of the file's columns.
constexpr std::size_t kBaseStatisticCount = 17;

// An optional cell: 0 where it is missing or holds no whole number.
std::int64_t OptionalInteger(std::span<const std::string_view> row, std::size_t index) {
  std::int64_t value = 0;
  if (index >= row.size() || !ParseWholeNumber(row[index], value)) return 0;
  return value;
}

void ReadBaseValues(const DataRows& rows, LeagueState& state) {
  const std::vector<TeamValues*> statistics = BaseStatistics(state);
  // The name and one result cell per team come first: with 4 teams, cell 0 is the name, 1 to 4 the
  // results, 5 the ranking and 6 to 22 the base statistics.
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
class ResultReader final : public CountFailure {
 public:
  ResultReader(const Settings& settings, const DataRows& rows, bool with_matrices, LeagueState& state)
      : settings_(settings), rows_(rows), with_matrices_(with_matrices), state_(state) {}

  void ReadRows() {
    CsvCursor cursor = rows_.Cursor();
    CsvCells cells;
    for (int team = 0; team < state_.n && rows_.StartRow(cursor); ++team) {
      cursor.ReadRestOfRecord(cells);
      // These views last only until the next ReadRestOfRecord, which clears the unquoted copies
      // some of them point into.
      const std::span<const std::string_view> row(cells.cells);
      MoveTo(team, 0);
      if (row.empty()) {
        // With the first column dropped the record held that column alone.
        Fail("Row " + RowNumber() +
             (rows_.DropsFirstColumn() ? " of the file holds nothing after its first column, which is dropped, so it "
                                         "has no team name."
                                       : " of the file is empty, but a row must begin with a team name."));
      }
      state_.names[static_cast<std::size_t>(team)] = ComposedName(row.front());
      for (int guest = 0; guest < state_.n; ++guest) {
        // A team's cell against itself is passed over unread, so it may hold anything: with 3
        // teams, the second row reads cells 1 and 3.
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
    // Tested here rather than up front, so a file with a single team, which has no result cells,
    // is read even with an empty separator.
    if (settings_.result_separator.empty()) {
      Fail("The result separator is empty, so cell " + CellNameHere() + " cannot be split into goals.");
    }
    if (index >= row.size()) {
      Fail("Row " + RowNumber() + " ends before cell " + CellNameHere() + ", which should hold the result of " +
           rows_.TeamLabel(host) + " at home against " + rows_.TeamLabel(guest) + ".");
    }
    // Kept in a member because the two failure callbacks quote the cell but are not handed its
    // text.
    cell_ = row[index];
    ResultCell result;
    GoalsFault fault;
    // The qualification is needed: the member function of the same name hides the free one.
    if (!rankora::ReadResultCell(cell_, settings_.forfeit_mark, settings_.result_separator, unmarked_, result, fault)) {
      Fail(GoalsFaultCause(fault, CellNameHere(), cell_));
    }
    if (result.forfeit && with_matrices_) state_.forfeit(host, guest) = 1;
    // A cell that does not count leaves the goals and statistics untouched, though its forfeit
    // mark has been recorded.
    if (result.counts) CountResult(host, guest, result);
  }

  void CountResult(int host, int guest, const ResultCell& result);
  [[noreturn]] void OutOfRange(const char* what, int team) const override;
  [[noreturn]] void PointsTooLarge() const override;

  const Settings& settings_;
  const DataRows& rows_;
  const bool with_matrices_;
  LeagueState& state_;
  std::string_view cell_;  // the result cell being read
  std::string unmarked_;   // a marked cell without its marks; reused from cell to cell
};

void ResultReader::CountResult(int host, int guest, const ResultCell& result) {
  // Without matrices they have no cells, so writing to them would be out of bounds; the statistics
  // are counted either way.
  if (with_matrices_) {
    state_.host_goals(host, guest) = result.host;
    state_.guest_goals(host, guest) = result.guest;
  }
  rankora::CountResult(settings_, state_, host, guest, result.host, result.guest, result.forfeit, *this);
}

void ResultReader::OutOfRange(const char* what, int team) const {
  Fail("Counting the result in cell " + CellNameHere() + " (" + QuoteForMessage(cell_) + ") takes the " + what +
       " of " + rows_.TeamLabel(team) + " out of the range of whole numbers the program can hold.");
}

void ResultReader::PointsTooLarge() const {
  Fail("Cell " + CellNameHere() + " holds " + QuoteForMessage(cell_) +
       ", and its points cannot be counted: a win is worth " + std::to_string(settings_.points_for_win) +
       " points, too many to add the point system's bonus to.");
}

}  // namespace

void ReadWithCheckedSums(const Settings& settings, const DataRows& rows, bool with_matrices, LeagueState& state) {
  // This pass assigns its values instead of adding them, so run second it would overwrite what the
  // results had contributed.
  ReadBaseValues(rows, state);
  ResultReader(settings, rows, with_matrices, state).ReadRows();
}

}  // namespace rankora
