#include "input/cross_table_reader.h"

// The whole file is decoded and cut into records before any cell is read;
// a row is split into cells when a pass reaches it, into a reused buffer, so
// the cells of the whole file are never held at once. Two passes follow: the
// base values of every row first (the Soviet draw limit counts the base
// draws), then the results row by row. Every sum is checked, since
// base values from the file can sit anywhere in the 64-bit range.

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "input/cell_name.h"
#include "input/cross_table_text.h"
#include "input/csv_splitter.h"
#include "input/message_text.h"

namespace rankora {

namespace {

constexpr std::size_t kBaseStatisticCount = 17;


// The data rows among the file's records, after the dropped heading row and
// rank column. A row is split only when it is read.
class DataRows {
 public:
  DataRows(std::vector<CsvRecord> records, const std::string& separator, std::size_t first_record,
           std::size_t first_cell)
      : records_(std::move(records)), separator_(separator), first_record_(first_record), first_cell_(first_cell) {}

  int size() const { return static_cast<int>(records_.size() - first_record_); }

  std::size_t CellCount(int team) const {
    const std::size_t count = Record(team).cell_count;
    return count > first_cell_ ? count - first_cell_ : 0;
  }

  // The cells of a team's row, in `buffer`, which the next call may reuse.
  std::span<const std::string_view> Row(int team, CsvCells& buffer) const {
    SplitCsvRecord(Record(team).text, separator_, buffer);
    return std::span<const std::string_view>(buffer.cells).subspan(std::min(first_cell_, buffer.cells.size()));
  }

  // The spreadsheet name of a cell given by team number and data index.
  std::string CellName(int team, std::size_t index) const {
    return rankora::CellName(index + first_cell_, RowNumber(team));
  }

  bool DropsFirstColumn() const { return first_cell_ > 0; }

  // The 1-based number of a team's record in the file.
  std::uint64_t RowNumber(int team) const { return static_cast<std::uint64_t>(team) + first_record_ + 1; }

  // "team 3 ("Chelsea")", numbered from 1 as the user counts.
  std::string TeamLabel(int team) const {
    std::string label = "team " + std::to_string(team + 1);
    CsvCells buffer;
    const std::span<const std::string_view> row = Row(team, buffer);
    if (!row.empty()) label += " (" + QuoteForMessage(row.front()) + ")";
    return label;
  }

 private:
  const CsvRecord& Record(int team) const { return records_[first_record_ + static_cast<std::size_t>(team)]; }

  std::vector<CsvRecord> records_;
  const std::string& separator_;
  std::size_t first_record_;
  std::size_t first_cell_;
};

// The heading row and the rank column that the settings drop stand before
// the data in the file.
std::size_t DroppedRows(const Settings& settings, bool has_records) {
  return On(settings.skip_first_row) && has_records ? 1 : 0;
}

std::size_t DroppedColumns(const Settings& settings) { return On(settings.skip_first_column) ? 1 : 0; }

DataRows FindDataRows(const Settings& settings, std::string_view text) {
  const std::string& separator = settings.data_separator;
  std::vector<CsvRecord> records = FindCsvRecords(text, separator);
  const std::size_t first_record = DroppedRows(settings, !records.empty());
  if (records.size() - first_record > static_cast<std::size_t>(std::numeric_limits<int>::max())) {
    throw ReadError("A1", "The file holds more rows than there can be teams.");
  }
  if (DroppedColumns(settings) == 0) return DataRows(std::move(records), separator, first_record, 0);
  for (std::size_t record = first_record; record < records.size(); ++record) {
    if (records[record].cell_count == 0) {
      throw ReadError(CellName(1, record + 1), "Row " + std::to_string(record + 1) +
                                                   " of the file is empty, so it has no first column to drop.");
    }
  }
  return DataRows(std::move(records), separator, first_record, DroppedColumns(settings));
}

// Whether every row is long enough for all its result cells. A file that is
// not fails before its reading ends, so its n x n matrices are never needed:
// leaving them out keeps a file of many empty lines from asking for
// gigabytes, and keeps the memory of a reading in proportion to the file.
bool RowsHoldEveryResult(const DataRows& rows) {
  const int n = rows.size();
  for (int team = 0; team < n; ++team) {
    // The last row may end before its own diagonal cell.
    const std::size_t needed = static_cast<std::size_t>(n) + (team == n - 1 ? 0 : 1);
    if (rows.CellCount(team) < needed) return false;
  }
  return true;
}

void ClearReadingFields(LeagueState& state) {
  state.n = 0;
  state.names.clear();
  state.host_goals.Reset(0, kNoResult);
  state.guest_goals.Reset(0, kNoResult);
  state.forfeit.Reset(0, 0);
  state.forfeit_mark.clear();
  state.ranking.clear();
  for (TeamValues* values : BaseStatistics(state)) values->clear();
  state.home_games.clear();
  state.away_games.clear();
  state.reading_team = -1;
  state.reading_cell = -1;
}

void AllocateReadingFields(const Settings& settings, int n, bool with_matrices, LeagueState& state) {
  const int side = with_matrices ? n : 0;
  state.n = n;
  state.names.assign(static_cast<std::size_t>(n), std::string());
  state.host_goals.Reset(side, kNoResult);
  state.guest_goals.Reset(side, kNoResult);
  state.forfeit.Reset(side, 0);
  state.forfeit_mark = settings.forfeit_mark;
  state.ranking.assign(static_cast<std::size_t>(n), 0);
  for (TeamValues* values : BaseStatistics(state)) values->assign(static_cast<std::size_t>(n), 0);
  if (HomeAwayGames(settings)) {
    state.home_games.assign(static_cast<std::size_t>(n), 0);
    state.away_games.assign(static_cast<std::size_t>(n), 0);
  }
}

// An optional cell: 0 where it is missing or holds no whole number.
std::int64_t OptionalInteger(std::span<const std::string_view> row, std::size_t index) {
  std::int64_t value = 0;
  if (index >= row.size() || !ParseWholeNumber(row[index], value)) return 0;
  return value;
}

void ReadBaseValues(const DataRows& rows, LeagueState& state) {
  const std::vector<TeamValues*> statistics = BaseStatistics(state);
  const std::size_t ranking_index = static_cast<std::size_t>(state.n) + 1;
  CsvCells buffer;
  for (int team = 0; team < state.n; ++team) {
    const std::span<const std::string_view> row = rows.Row(team, buffer);
    const std::size_t t = static_cast<std::size_t>(team);
    state.ranking[t] = OptionalInteger(row, ranking_index);
    for (std::size_t i = 0; i < kBaseStatisticCount; ++i) {
      (*statistics[i])[t] = OptionalInteger(row, ranking_index + 1 + i);
    }
  }
}

struct Result {
  bool forfeit = false;  // the cell carried the forfeit mark
  bool counts = false;   // the cell holds a result
  std::int64_t host = 0;
  std::int64_t guest = 0;
};

// Reads the cells of the data rows into `state`, one team's row after another.
class ResultReader {
 public:
  ResultReader(const Settings& settings, const DataRows& rows, bool with_matrices, LeagueState& state)
      : settings_(settings), rows_(rows), with_matrices_(with_matrices), state_(state) {}

  void ReadRows() {
    for (int team = 0; team < state_.n; ++team) {
      const std::span<const std::string_view> row = rows_.Row(team, buffer_);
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
    const Result result = ParseResult();
    if (result.forfeit && with_matrices_) state_.forfeit(host, guest) = 1;
    if (result.counts) CountResult(host, guest, result);
  }

  Result ParseResult() {
    Result result;
    std::string_view text = cell_;
    const std::string& mark = settings_.forfeit_mark;
    if (!mark.empty() && text.find(mark) != std::string_view::npos) {
      result.forfeit = true;
      text = WithoutMark(text, mark);
    }
    const std::string& separator = settings_.result_separator;
    const std::size_t at = text.find(separator);
    if (at == std::string_view::npos || text.find(separator, at + separator.size()) != std::string_view::npos) {
      return result;  // not exactly two parts: no result
    }
    result.host = Goals(text.substr(0, at), "host's");
    result.guest = Goals(text.substr(at + separator.size()), "guest's");
    result.counts = true;
    return result;
  }

  std::string_view WithoutMark(std::string_view text, std::string_view mark) {
    unmarked_.clear();
    for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark)) {
      unmarked_.append(text.substr(0, at));
      text.remove_prefix(at + mark.size());
    }
    unmarked_.append(text);
    return unmarked_;
  }

  std::int64_t Goals(std::string_view part, const char* side) const {
    std::int64_t goals = 0;
    if (ParseWholeNumber(part, goals) && goals != kNoResult) return goals;
    FailOnGoals(TrimBlanks(part), side);
  }

  [[noreturn]] void FailOnGoals(std::string_view number, const char* side) const {
    const std::string opening =
        "Cell " + CellNameHere() + " holds " + QuoteForMessage(cell_) + ", and the " + side + " goals";
    if (number.empty()) Fail(opening + " are missing.");
    std::int64_t goals = 0;
    if (ParseWholeNumber(number, goals)) {
      Fail(opening + " are " + std::to_string(goals) + ", a value that stands for a missing result.");
    }
    const std::string_view digits = number.substr(number.front() == '+' || number.front() == '-' ? 1 : 0);
    const bool only_digits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    Fail(opening + " " + QuoteForMessage(number) +
         (only_digits ? " are too large a number." : " are not a whole number."));
  }

  void CountResult(int host, int guest, const Result& result);
  void CountOutcome(int host, int guest, std::int64_t x, std::int64_t y);
  void CountPoints(int host, int guest, const Result& result);
  void Add(TeamValues& field, const char* what, int team, std::int64_t amount) const;

  const Settings& settings_;
  const DataRows& rows_;
  const bool with_matrices_;
  LeagueState& state_;
  std::string_view cell_;  // the result cell being read
  std::string unmarked_;   // a marked cell without its marks; reused from cell to cell
  CsvCells buffer_;        // the row being read
};

void ResultReader::CountResult(int host, int guest, const Result& result) {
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

void ResultReader::CountPoints(int host, int guest, const Result& result) {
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

void MarkTeamsMovedToBottom(const Settings& settings, const DataRows& rows, LeagueState& state) {
  for (const std::int64_t entry : settings.moved_to_bottom) {
    if (entry < 1 || entry > state.n) {
      state.reading_team = state.n;
      state.reading_cell = 0;
      const std::string teams = state.n == 0   ? "the file holds no teams"
                                : state.n == 1 ? "the file holds only team 1"
                                               : "the teams of the file are numbered 1 to " + std::to_string(state.n);
      throw ReadError(rows.CellName(state.n, 0),
                      "Team " + std::to_string(entry) + " is to be moved to the bottom, but " + teams + ".");
    }
    state.names[static_cast<std::size_t>(entry - 1)] += "*";
  }
}

}  // namespace

std::string CellBeingRead(const Settings& settings, const LeagueState& state) {
  if (state.reading_team < 0 || state.reading_cell < 0) return CellName(0, 1);
  return CellName(static_cast<std::uint64_t>(state.reading_cell) + DroppedColumns(settings),
                  static_cast<std::uint64_t>(state.reading_team) + DroppedRows(settings, true) + 1);
}

namespace {

void ReadDecodedText(const Settings& settings, std::string_view text, LeagueState& state) {
  const DataRows rows = FindDataRows(settings, text);
  const bool with_matrices = RowsHoldEveryResult(rows);
  AllocateReadingFields(settings, rows.size(), with_matrices, state);
  ReadBaseValues(rows, state);
  ResultReader(settings, rows, with_matrices, state).ReadRows();
  MarkTeamsMovedToBottom(settings, rows, state);
}

}  // namespace

void ReadCrossTable(const Settings& settings, LeagueState& state) {
  ClearReadingFields(state);
  const std::string text = LoadCrossTableText(settings);
  ReadDecodedText(settings, text, state);
}

// The hook for text that is already decoded: the table run, which has looked
// at the text to tell a cross-table from a list of matches, and the list
// reader, which hands over the cross-table it laid out.
void ReadCrossTableText(const Settings& settings, std::string_view text, LeagueState& state) {
  ClearReadingFields(state);
  CheckCellSeparator(settings);
  ReadDecodedText(settings, text, state);
}

}  // namespace rankora
