#include "input/unchecked_reading.h"

// One pass reads the data rows in order, each cell once: the name, the
// results into the matrices, the base values. A plain result such as "2-1"
// is read in place; any other goes through the general rules. Results are
// counted without checks, into sums per team and ground, which join the
// base values at the end, once the magnitudes seen (goals, points of a
// match, base values) prove that no sum made in the file's reading order
// can leave 64 bits: every partial sum then stays below the bound too.

#include <algorithm>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/match_scoring.h"
#include "core/team_names.h"
#include "input/read_error.h"
#include "input/result_cell.h"

namespace rankora {

namespace {

constexpr std::size_t kBaseStatisticCount = 17;

// Sums that stay below this cannot reach the 64-bit limit; the estimate
// that is held against it is made in floating point, so it keeps a margin.
constexpr double kSafeSum = 4.0e18;

// Matches with fewer goals a side are scored once per reading, from a table.
constexpr int kTableGoals = 16;

std::uint64_t Magnitude(std::int64_t value) {
  return value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
}

// The points of every match of up to kTableGoals - 1 goals a side, scored
// once; other matches are scored as they come.
class PointsTable {
 public:
  explicit PointsTable(const Settings& settings) : settings_(settings) {
    for (int forfeit = 0; forfeit < 2; ++forfeit) {
      for (int x = 0; x < kTableGoals; ++x) {
        for (int y = 0; y < kTableGoals; ++y) {
          Entry& entry = entries_[forfeit][x][y];
          entry.scored = Score(x, y, forfeit == 1, entry.points);
        }
      }
    }
  }

  /// The points of a match of up to kTableGoals - 1 goals a side that is no
  /// forfeit, or null when it cannot be scored: W is too large for the bonus.
  const MatchPoints* Played(std::int64_t x, std::int64_t y) const {
    const Entry& entry = entries_[0][x][y];
    return entry.scored ? &entry.points : nullptr;
  }

  /// False when the points cannot be counted: W is too large for the bonus.
  bool Points(std::int64_t x, std::int64_t y, bool forfeit, MatchPoints& points) const {
    if (x >= 0 && y >= 0 && x < kTableGoals && y < kTableGoals) {
      const Entry& entry = entries_[forfeit ? 1 : 0][x][y];
      points = entry.points;
      return entry.scored;
    }
    return Score(x, y, forfeit, points);
  }

 private:
  struct Entry {
    MatchPoints points;
    bool scored = false;
  };

  bool Score(std::int64_t x, std::int64_t y, bool forfeit, MatchPoints& points) const {
    try {
      points = ScoreMatch(settings_, x, y, forfeit);
      return true;
    } catch (const std::overflow_error&) {
      return false;
    }
  }

  const Settings& settings_;
  Entry entries_[2][kTableGoals][kTableGoals];
};

// A team's results at one ground, summed without checks: unsigned sums
// wrap instead of overflowing, and they are used only once the magnitudes
// prove that no true sum left 64 bits.
struct GroundSums {
  std::uint64_t goals_for = 0;
  std::uint64_t goals_against = 0;
  std::uint64_t outcomes[3] = {0, 0, 0};  // wins, draws, losses
  std::uint64_t games() const { return outcomes[0] + outcomes[1] + outcomes[2]; }
};

struct TeamSums {
  GroundSums home;
  GroundSums away;
  std::uint64_t points = 0;
};

void AddTo(std::int64_t& field, std::uint64_t amount) {
  field = static_cast<std::int64_t>(static_cast<std::uint64_t>(field) + amount);
}

// The draws that earn nothing under the Soviet system: of the draws counted
// from base + 1 to base + results, those beyond the limit.
std::uint64_t SovietPenalty(std::int64_t base_draws, std::uint64_t result_draws, std::int64_t limit) {
  if (limit <= base_draws) return result_draws;
  const std::uint64_t room = static_cast<std::uint64_t>(limit) - static_cast<std::uint64_t>(base_draws);
  return result_draws > room ? result_draws - room : 0;
}

enum class PassEnd {
  kRead,    // every row read
  kFault,   // stopped at a fault of a cell
  kUnsure,  // stopped where only the checked reading can tell what follows
};

// The one pass over the data rows. With `store` it fills the reading fields
// of the state, allocated beforehand; without it only finds where the file
// fails and how large its numbers are.
class UncheckedPass {
 public:
  UncheckedPass(const Settings& settings, const DataRows& rows, bool store, LeagueState& state)
      : settings_(settings),
        rows_(rows),
        n_(rows.size()),
        store_(store),
        state_(state),
        points_(settings),
        plain_results_(PlainResultsApply(settings)) {
    if (store_) sums_.resize(static_cast<std::size_t>(n_));
    if (store_) statistics_ = BaseStatistics(state_);
  }

  PassEnd Read() {
    CsvCursor cursor = rows_.Cursor();
    for (int team = 0; team < n_; ++team) {
      rows_.StartRow(cursor);
      if (!ReadRow(team, cursor)) return end_;
    }
    return PassEnd::kRead;
  }

  /// Whether results were counted before the pass ended.
  bool CountedAny() const { return counted_; }

  /// Whether no sum can leave 64 bits, given the magnitude of the base values.
  bool SumsFit(std::uint64_t base_magnitude) const {
    const double per_match =
        std::max({static_cast<double>(goal_magnitude_), static_cast<double>(point_magnitude_), 1.0});
    // Each team has at most 2 (n - 1) results, and a Soviet draw may take one point more.
    const double results = 2.0 * std::max(0, n_ - 1);
    return static_cast<double>(base_magnitude) + results * (per_match + 1) < kSafeSum;
  }

  std::uint64_t base_magnitude() const { return base_magnitude_; }

  [[noreturn]] void ThrowFault() const { throw ReadError(rows_.CellName(fault_team_, fault_index_), fault_cause_); }

  /// Adds the sums to the base values, once SumsFit holds.
  void Finish() const;

 private:
  bool ReadRow(int team, CsvCursor& cursor);
  bool ReadResultCells(int team, CsvCursor& cursor, TeamSums& host);
  bool ReadMarkedCell(int team, int guest, CsvCursor& cursor, TeamSums& host);
  void ReadBaseValues(int team, CsvCursor& cursor);
  bool Count(int host_team, int guest, std::int64_t x, std::int64_t y, bool forfeit, TeamSums& host);

  bool Stop(int team, std::size_t index, std::string cause) {
    state_.reading_team = team;
    state_.reading_cell = static_cast<int>(index);
    fault_team_ = team;
    fault_index_ = index;
    fault_cause_ = std::move(cause);
    end_ = PassEnd::kFault;
    return false;
  }

  std::string MissingCellCause(int host, int guest) const {
    const std::size_t index = 1 + static_cast<std::size_t>(guest);
    return "Row " + std::to_string(rows_.RowNumber(host)) + " ends before cell " + rows_.CellName(host, index) +
           ", which should hold the result of " + rows_.TeamLabel(host) + " at home against " + rows_.TeamLabel(guest) +
           ".";
  }

  const Settings& settings_;
  const DataRows& rows_;
  const int n_;
  const bool store_;
  LeagueState& state_;
  const PointsTable points_;
  const bool plain_results_;
  std::vector<TeamSums> sums_;           // per team, with `store`
  std::vector<TeamValues*> statistics_;  // the base statistics, with `store`
  std::uint64_t goal_magnitude_ = 0;     // at least the largest goals counted
  std::uint64_t point_magnitude_ = 0;    // at least the largest points of a match counted
  std::uint64_t base_magnitude_ = 0;     // at least the largest base statistic read
  bool counted_ = false;
  PassEnd end_ = PassEnd::kRead;
  int fault_team_ = 0;
  std::size_t fault_index_ = 0;
  std::string fault_cause_;
  std::string copy_;      // a quoted cell that is no slice of the text
  std::string unmarked_;  // a marked cell without its marks
};

bool UncheckedPass::ReadRow(int team, CsvCursor& cursor) {
  if (!cursor.HasCell()) {
    // With the first column dropped the record held that column alone.
    return Stop(team, 0,
                "Row " + std::to_string(rows_.RowNumber(team)) +
                    (rows_.DropsFirstColumn()
                         ? " of the file holds nothing after its first column, which is dropped, so it has no team "
                           "name."
                         : " of the file is empty, but a row must begin with a team name."));
  }
  const std::string_view name = cursor.NextCell(copy_);
  if (store_) state_.names[static_cast<std::size_t>(team)] = ComposedName(name);
  if (n_ >= 2 && settings_.result_separator.empty()) {
    const std::size_t first = team == 0 ? 2 : 1;
    return Stop(
        team, first,
        "The result separator is empty, so cell " + rows_.CellName(team, first) + " cannot be split into goals.");
  }
  TeamSums host;
  if (!ReadResultCells(team, cursor, host)) return false;
  if (store_) {
    TeamSums& sums = sums_[static_cast<std::size_t>(team)];
    sums.home = host.home;
    sums.points += host.points;
  }
  ReadBaseValues(team, cursor);
  return true;
}

bool UncheckedPass::ReadResultCells(int team, CsvCursor& cursor, TeamSums& host) {
  const char result_separator = settings_.result_separator.empty() ? '\0' : settings_.result_separator.front();
  const char cell_separator = settings_.data_separator.front();
  std::int64_t* const host_goals = store_ ? &state_.host_goals(team, 0) : nullptr;
  std::int64_t* const guest_goals = store_ ? &state_.guest_goals(team, 0) : nullptr;
  for (int guest = 0; guest < n_; ++guest) {
    if (guest == team) {
      // The diagonal is never examined; the last row may end before it.
      if (cursor.HasCell()) cursor.SkipCell();
      continue;
    }
    if (!cursor.HasCell()) return Stop(team, 1 + static_cast<std::size_t>(guest), MissingCellCause(team, guest));
    std::int64_t x = 0;
    std::int64_t y = 0;
    std::size_t length = 0;
    if (!plain_results_ || !ReadPlainResult(cursor.Rest(), result_separator, cell_separator, x, y, length)) {
      if (!ReadMarkedCell(team, guest, cursor, host)) return false;
      continue;
    }
    cursor.SkipPlainCell(length);
    const MatchPoints* points = store_ && x < kTableGoals && y < kTableGoals ? points_.Played(x, y) : nullptr;
    if (points == nullptr) {
      if (!Count(team, guest, x, y, false, host)) return false;
      continue;
    }
    // The common case, counted here: a played match of few goals.
    const auto g = static_cast<std::size_t>(guest);
    host_goals[g] = x;
    guest_goals[g] = y;
    const auto ux = static_cast<std::uint64_t>(x);
    const auto uy = static_cast<std::uint64_t>(y);
    const int outcome = (x <= y) + (x < y);  // the host's: win, draw, loss
    host.home.goals_for += ux;
    host.home.goals_against += uy;
    ++host.home.outcomes[outcome];
    host.points += static_cast<std::uint64_t>(points->host);
    TeamSums& away = sums_[g];
    away.away.goals_for += uy;
    away.away.goals_against += ux;
    ++away.away.outcomes[2 - outcome];
    away.points += static_cast<std::uint64_t>(points->guest);
    goal_magnitude_ |= ux | uy;
    point_magnitude_ |= Magnitude(points->host) | Magnitude(points->guest);
    counted_ = true;
  }
  return true;
}

// Any result cell, read by the general rules.
bool UncheckedPass::ReadMarkedCell(int team, int guest, CsvCursor& cursor, TeamSums& host) {
  const std::string_view cell = cursor.NextCell(copy_);
  ResultCell result;
  GoalsFault fault;
  if (!ReadResultCell(cell, settings_.forfeit_mark, settings_.result_separator, unmarked_, result, fault)) {
    const std::size_t index = 1 + static_cast<std::size_t>(guest);
    return Stop(team, index, GoalsFaultCause(fault, rows_.CellName(team, index), cell));
  }
  if (result.forfeit && store_) state_.forfeit(team, guest) = 1;
  return !result.counts || Count(team, guest, result.host, result.guest, result.forfeit, host);
}

bool UncheckedPass::Count(int host_team, int guest, std::int64_t x, std::int64_t y, bool forfeit, TeamSums& host) {
  MatchPoints points;
  if (!points_.Points(x, y, forfeit, points)) {
    end_ = PassEnd::kUnsure;
    return false;
  }
  counted_ = true;
  goal_magnitude_ |= Magnitude(x) | Magnitude(y);
  point_magnitude_ |= Magnitude(points.host) | Magnitude(points.guest);
  if (!store_) return true;
  state_.host_goals(host_team, guest) = x;
  state_.guest_goals(host_team, guest) = y;
  const int outcome = (x <= y) + (x < y);  // the host's: win, draw, loss
  host.home.goals_for += static_cast<std::uint64_t>(x);
  host.home.goals_against += static_cast<std::uint64_t>(y);
  ++host.home.outcomes[outcome];
  host.points += static_cast<std::uint64_t>(points.host);
  TeamSums& away = sums_[static_cast<std::size_t>(guest)];
  away.away.goals_for += static_cast<std::uint64_t>(y);
  away.away.goals_against += static_cast<std::uint64_t>(x);
  ++away.away.outcomes[2 - outcome];
  away.points += static_cast<std::uint64_t>(points.guest);
  return true;
}

// The cells after the results: the ranking, then the 17 base statistics;
// each counts 0 where it is missing or holds no whole number.
void UncheckedPass::ReadBaseValues(int team, CsvCursor& cursor) {
  const std::size_t t = static_cast<std::size_t>(team);
  std::int64_t value = 0;
  if (!cursor.HasCell()) return;
  if (ParseWholeNumber(cursor.NextCell(copy_), value) && store_) state_.ranking[t] = value;
  for (std::size_t i = 0; i < kBaseStatisticCount && cursor.HasCell(); ++i) {
    if (!ParseWholeNumber(cursor.NextCell(copy_), value)) continue;
    base_magnitude_ |= Magnitude(value);
    if (store_) (*statistics_[i])[t] = value;
  }
}

void UncheckedPass::Finish() const {
  const bool home_away = HomeAwayGames(settings_);
  const bool soviet = On(settings_.soviet_system);
  for (std::size_t t = 0; t < sums_.size(); ++t) {
    const TeamSums& sums = sums_[t];
    const GroundSums& home = sums.home;
    const GroundSums& away = sums.away;
    std::uint64_t points = sums.points;
    if (soviet) points -= SovietPenalty(state_.draws[t], home.outcomes[1] + away.outcomes[1], settings_.draw_limit);
    AddTo(state_.games[t], home.games() + away.games());
    AddTo(state_.points[t], points);
    AddTo(state_.goals_for[t], home.goals_for + away.goals_for);
    AddTo(state_.goals_against[t], home.goals_against + away.goals_against);
    AddTo(state_.wins[t], home.outcomes[0] + away.outcomes[0]);
    AddTo(state_.draws[t], home.outcomes[1] + away.outcomes[1]);
    AddTo(state_.losses[t], home.outcomes[2] + away.outcomes[2]);
    AddTo(state_.home_goals_for[t], home.goals_for);
    AddTo(state_.home_goals_against[t], home.goals_against);
    AddTo(state_.home_wins[t], home.outcomes[0]);
    AddTo(state_.home_draws[t], home.outcomes[1]);
    AddTo(state_.home_losses[t], home.outcomes[2]);
    AddTo(state_.away_goals_for[t], away.goals_for);
    AddTo(state_.away_goals_against[t], away.goals_against);
    AddTo(state_.away_wins[t], away.outcomes[0]);
    AddTo(state_.away_draws[t], away.outcomes[1]);
    AddTo(state_.away_losses[t], away.outcomes[2]);
    if (home_away) {
      state_.home_games[t] = static_cast<std::int64_t>(home.games());
      state_.away_games[t] = static_cast<std::int64_t>(away.games());
    }
  }
  // Where the reading ended: the last result cell of the last row.
  if (n_ > 0) {
    state_.reading_team = n_ - 1;
    state_.reading_cell = n_ >= 2 ? n_ - 1 : 0;
  }
}

// The largest base statistic of every row, for a pass that stopped early.
std::uint64_t BaseMagnitudeOfEveryRow(const DataRows& rows) {
  const int n = rows.size();
  std::uint64_t magnitude = 0;
  CsvCursor cursor = rows.Cursor();
  std::string copy;
  std::int64_t value = 0;
  while (rows.StartRow(cursor)) {
    // The name, the n result cells and the ranking come first.
    for (int cell = 0; cell < n + 2 && cursor.HasCell(); ++cell) cursor.SkipCell();
    for (std::size_t i = 0; i < kBaseStatisticCount && cursor.HasCell(); ++i) {
      if (ParseWholeNumber(cursor.NextCell(copy), value)) magnitude |= Magnitude(value);
    }
  }
  return magnitude;
}

}  // namespace

bool ReadWithUncheckedSums(const Settings& settings, const DataRows& rows, bool store, LeagueState& state) {
  UncheckedPass pass(settings, rows, store, state);
  switch (pass.Read()) {
    case PassEnd::kRead:
      if (!store || !pass.SumsFit(pass.base_magnitude())) return false;
      pass.Finish();
      return true;
    case PassEnd::kFault:
      // A fault before any result stands; after results, only when no sum
      // before it, over the base values of every row, can have overflowed.
      if (!pass.CountedAny() || pass.SumsFit(BaseMagnitudeOfEveryRow(rows))) pass.ThrowFault();
      return false;
    case PassEnd::kUnsure:
      return false;
  }
  return false;
}

}  // namespace rankora
