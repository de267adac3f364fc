#pragma once

// The data of one table run: what the cross-table file holds, what its
// results add up to, and the records the ordering fills. Plain data; every
// run rebuilds it from scratch.

#include <climits>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/season_point.h"

namespace rankora {

/// Goal value that stands for "no result" in the result matrices.
inline constexpr std::int64_t kNoResult = -999;

/// A square matrix indexed [host][guest], stored flat so that a league of
/// thousands of teams is one allocation.
template <typename T>
class SquareMatrix {
 public:
  SquareMatrix() = default;
  void Reset(int n, T value) {
    n_ = n;
    cells_.assign(static_cast<std::size_t>(n) * static_cast<std::size_t>(n), value);
  }
  int size() const { return n_; }
  T& operator()(int host, int guest) { return cells_[Index(host, guest)]; }
  const T& operator()(int host, int guest) const { return cells_[Index(host, guest)]; }

 private:
  std::size_t Index(int host, int guest) const {
    return static_cast<std::size_t>(host) * static_cast<std::size_t>(n_) + static_cast<std::size_t>(guest);
  }
  int n_ = 0;
  std::vector<T> cells_;
};

/// A whole number wide enough that sums, differences and quotients of 64-bit
/// statistics stay exact: the ordering keys are made of them.
__extension__ typedef __int128 WideInt;

/// A team number or position as an index into the per-team sequences.
inline std::size_t At(int index) { return static_cast<std::size_t>(index); }

using TeamValues = std::vector<std::int64_t>;
using TeamList = std::vector<int>;

/// What one part of an ordering key stands for.
enum class TieCriterion : std::uint8_t {
  kNotMovedDown,        ///< 1 for a team not moved to the bottom, 0 for one moved there
  kBasicValue,          ///< points, or 1000 x points per game or points ratio truncated; 100 points off per move
  kMiniBasicValue,      ///< the same, from the group's head-to-head games
  kMiniGoalDifference,  ///< 500 + goal difference in the head-to-head games
  kMiniAwayGoals,       ///< goals scored as guest in the head-to-head games
  kMiniGoalsScored,     ///< goals scored in the head-to-head games
  kGoalAverage,         ///< the season's goal average scaled within the group: its best 9999, its worst 0
  kGoalDifference,      ///< 500 + the season's goal difference
  kGoalsScored,
  kWins,
  kAwayWins,
  kRanking,  ///< the file's ranking as raised for the group
  kLot,
  kAwayGoals,                ///< goals scored as guest over the season
  kOpponentsPoints,          ///< the points of every opponent, once per game played against it
  kOpponentsGoalDifference,  ///< the same for the opponents' goal differences
  kOpponentsGoalsScored,     ///< the same for the opponents' goals scored
  kFewestPointsLost,         ///< minus (points for a win x games - points): fewer lost ranks higher
  kAlphabetical,             ///< minus the name's place in ICU root collation within the group
};

/// A tie-breaker as the order of the settings names it (core/tie_criteria.h).
enum class OrderCriterion : std::uint8_t {
  kHeadToHead,
  kGoalAverage,
  kGoalDifference,
  kGoalsScored,
  kWins,
  kAwayWins,
  kRanking,
  kLots,
  kAwayGoals,
  kOpponentsPoints,
  kOpponentsGoalDifference,
  kOpponentsGoalsScored,
  kFewestPointsLost,
  kAlphabetical,
};

enum class TieStepKind : std::uint8_t { kBasicRule, kHeadToHead, kRemainingCriteria };

/// One stretch of the standings that one step of the ordering put in order,
/// with the key it ordered each team by. Deeper steps reorder only teams whose
/// keys here are equal, so the keys stay true of the final positions.
struct TieStep {
  TieStepKind kind = TieStepKind::kBasicRule;
  int level = 0;                       ///< the head-to-head level; 0 for the other kinds
  int start = 0, stop = 0;             ///< positions [start, stop); the basic rule's step spans the table
  bool applied = true;                 ///< false for a mini-table the completeness rule set aside (no keys then)
  std::vector<TieCriterion> criteria;  ///< what each part of a key stands for, the first weighing most
  std::vector<WideInt> keys;           ///< criteria.size() parts per position, from `start` on
};

/// A played meeting of two teams that their cross-table cell at that ground
/// does not hold: the result matrices keep the first result of each pair at
/// each ground, and a season where teams meet more often keeps the others
/// here.
struct FurtherMatch {
  int host = 0;
  int guest = 0;
  std::int64_t host_goals = 0;
  std::int64_t guest_goals = 0;
  bool forfeit = false;
};

/// "No date": days since 1970-01-01 can never be this low.
inline constexpr std::int32_t kNoDate = INT32_MIN;

/// Where each team stood as the season went: after each round, counted
/// with every criterion in force on the matches up to that round.
struct SeasonProgress {
  std::vector<std::int32_t> rounds;        ///< the rounds' numbers, in order
  std::vector<std::int32_t> round_dates;   ///< each round's last date (days since 1970-01-01); kNoDate without dates
  std::vector<std::vector<int>> positions;  ///< [round index][team] 1-based place; 0 before the team's first game
  std::vector<TeamValues> points;           ///< [round index][team] points, adjustments in force included
};

/// A listed match of two teams that has no result yet.
struct UnplayedMatch {
  int host = 0;
  int guest = 0;
};

/// The teams one head-to-head level holds values for.
struct MiniTeams {
  TeamList teams;            // in the order their groups were entered
  std::vector<int> by_team;  // indices into `teams`, in ascending team order
};

/// A point adjustment resolved to its team.
struct TeamAdjustment {
  int team = 0;             ///< team number
  std::string name;         ///< the team's name without the "*" of moves
  std::int64_t points = 0;  ///< already added to the team's points
  std::string reason;       ///< may be empty
  std::string date;         ///< "YYYY-MM-DD" or empty
};

/// Per-team sequences are indexed by team number: the 0-based index of the
/// team's data row (a dropped heading row not counted). Positions are the
/// 0-based places in the table.
struct LeagueState {
  // Reading fields, rebuilt by the reader for every run.
  int n = 0;                               ///< number of teams: data rows of the file
  std::vector<std::string> names;          ///< as in the file; "*" appended once per move to the bottom
  SquareMatrix<std::int64_t> host_goals;   ///< [host][guest] goals of the host; kNoResult where none
  SquareMatrix<std::int64_t> guest_goals;  ///< [host][guest] goals of the guest; kNoResult where none
  /// [host][guest] 1 when the cell carried the forfeit mark (with or without
  /// a result), else 0. Every mark equals the one read with, so a byte does.
  SquareMatrix<std::uint8_t> forfeit;
  std::string forfeit_mark;  ///< the mark in force when the file was read
  TeamValues ranking;        ///< the file's ranking column; 0 where missing or not a number
  /// The season's matches that the matrices cannot hold: results of a pair
  /// at a ground after its first, in date order (file order where the file
  /// has no dates). Empty for a cross-table file.
  std::vector<FurtherMatch> further_matches;
  /// Listed matches without a result, in the same order; empty for a cross-table file.
  std::vector<UnplayedMatch> unplayed_matches;
  /// Each team's last five results, oldest first, as "W", "D" and "L";
  /// empty for a cross-table file, whose matches have no order.
  std::vector<std::string> form;
  /// The standings round by round; empty unless the progress table is
  /// wanted and the list has rounds or dates.
  SeasonProgress progress;
  /// The competition's name as the league file gives it (a JSON match file
  /// may); empty when it gives none.
  std::string competition;
  /// The point of the season the tables show, such as after round 10
  /// (2014-10-26); empty when every match counts.
  SeasonPoint point;
  /// The last day the tables count, when a point of the season was chosen
  /// and the file gives dates; kNoDate otherwise.
  std::int32_t point_day = kNoDate;
  /// Every stage of a list of matches (a group where a match has no stage),
  /// whether or not its matches were chosen; empty for a cross-table file.
  std::vector<std::string> stages;

  // Season totals: the file's base values plus every result counted.
  TeamValues games;          ///< games played
  TeamValues points;         ///< points as scored; never lowered for a move to the bottom
  TeamValues goals_for;      ///< goals scored
  TeamValues goals_against;  ///< goals conceded
  TeamValues wins, draws, losses;
  TeamValues home_goals_for, home_goals_against, home_wins, home_draws, home_losses;  ///< as host
  TeamValues away_goals_for, away_goals_against, away_wins, away_draws, away_losses;  ///< as guest
  TeamValues home_games, away_games;  ///< Irish and Albanian systems only; empty otherwise

  int reading_team = -1;  ///< team number of the row being read; -1 before the first cell
  int reading_cell = -1;  ///< data index of the cell being read in that row; -1 before the first cell

  // Run fields, rebuilt by the table run after a successful reading.
  /// The settings' point adjustments in their order, each already counted
  /// in `points`; empty when there are none.
  std::vector<TeamAdjustment> adjustments;
  TeamValues original_points;  ///< points of the teams moved to the bottom; 0 for the others
  /// Per head-to-head level: the teams tied when the level was entered, and
  /// the teams its mini-table was applied to (empty when it was not).
  std::vector<TeamList> tied_teams;
  std::vector<TeamList> head_to_head_applied;
  /// Mini-table records per level, only for the teams of that level's
  /// mini-tables: each row holds a team's value at the team's index in
  /// mini_teams[level].teams, in the order the level's groups were entered. A
  /// level stays empty until a mini-table of that level is entered
  /// (EnterMiniGroup), so repetition on a large league allocates no more than
  /// its tied groups hold. Read them with MiniValue.
  std::vector<MiniTeams> mini_teams;
  std::vector<TeamValues> mini_games, mini_points, mini_goals_for, mini_goals_against, mini_away_goals_for;
  std::vector<TeamValues> mini_home_games, mini_away_games;  ///< Irish and Albanian systems only
  std::vector<OrderCriterion> tie_order;                     ///< the tie-breakers the run walked, in order
  TeamList order;                                            ///< order[position] is the team standing there
  std::vector<int> shared_positions;                         ///< positions level with the one above on every criterion
  int head_to_head_levels = 0;                               ///< levels entered by any mini-table; 0 when none
  /// Set where only `order` is wanted (the standings after each round):
  /// the ordering then keeps no tie steps and passes over the mini-table of
  /// a group that played no match among itself, which cannot move a team.
  bool order_only = false;
  TeamValues lots;                                           ///< each team's lot, distinct; empty unless lots decide
  /// Every step of the ordering in the order taken: the basic rule first,
  /// then each tied group's head-to-head levels and remaining criteria, a
  /// group's outer step before its inner ones.
  std::vector<TieStep> tie_steps;
  /// Each team's basic value from the points it earned: the basic key's
  /// value, except for a team moved to the bottom.
  std::vector<WideInt> basic_values_as_read;

};

/// The 17 per-team statistics in the order of the file's base columns.
inline std::vector<TeamValues*> BaseStatistics(LeagueState& s) {
  return {&s.games,      &s.points,      &s.goals_for,      &s.goals_against,      &s.wins,
          &s.draws,      &s.losses,      &s.home_goals_for, &s.home_goals_against, &s.home_wins,
          &s.home_draws, &s.home_losses, &s.away_goals_for, &s.away_goals_against, &s.away_wins,
          &s.away_draws, &s.away_losses};
}

inline std::vector<const TeamValues*> BaseStatistics(const LeagueState& s) {
  return {&s.games,      &s.points,      &s.goals_for,      &s.goals_against,      &s.wins,
          &s.draws,      &s.losses,      &s.home_goals_for, &s.home_goals_against, &s.home_wins,
          &s.home_draws, &s.home_losses, &s.away_goals_for, &s.away_goals_against, &s.away_wins,
          &s.away_draws, &s.away_losses};
}

/// The index of `team` in the rows of `level`, or -1 where the level holds
/// no values for it.
int MiniIndex(const LeagueState& s, int level, int team);

/// Gives the teams of `group` places in the rows of `level`, each value 0,
/// unless they have them already. The home/away rows get them only with
/// `home_away`.
void EnterMiniGroup(LeagueState& s, int level, const TeamList& group, bool home_away);

/// The value at `index` (from MiniIndex) in a level's row, 0 for index -1.
inline std::int64_t MiniValueAt(const std::vector<TeamValues>& rows, int level, int index) {
  const auto p = static_cast<std::size_t>(level);
  if (index < 0 || level < 0 || p >= rows.size() || static_cast<std::size_t>(index) >= rows[p].size()) return 0;
  return rows[p][static_cast<std::size_t>(index)];
}

/// A mini value of a level, 0 where the level holds none for the team.
std::int64_t MiniValue(const LeagueState& s, const std::vector<TeamValues>& rows, int level, int team);

}  // namespace rankora
