#pragma once

// The data of one table run: what the cross-table file holds, what its
// results add up to, and the records the ordering fills. Plain data; every
// run rebuilds it from scratch.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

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

using TeamValues = std::vector<std::int64_t>;
using TeamList = std::vector<int>;

/// The teams one head-to-head level holds values for.
struct MiniTeams {
  TeamList teams;            // in the order their groups were entered
  std::vector<int> by_team;  // indices into `teams`, in ascending team order
};

struct LeagueState {
  // Reading fields, rebuilt by the reader for every run.
  int n = 0;
  std::vector<std::string> names;
  SquareMatrix<std::int64_t> host_goals;
  SquareMatrix<std::int64_t> guest_goals;
  // Within one run every mark equals the forfeit mark the file was read
  // with, so a cell only needs to say whether it carried it.
  SquareMatrix<std::uint8_t> forfeit;
  std::string forfeit_mark;  // the mark in force when the file was read
  TeamValues ranking;

  TeamValues games, points, goals_for, goals_against, wins, draws, losses;
  TeamValues home_goals_for, home_goals_against, home_wins, home_draws, home_losses;
  TeamValues away_goals_for, away_goals_against, away_wins, away_draws, away_losses;
  TeamValues home_games, away_games;  // Irish and Albanian systems only

  int reading_team = -1;  // reading position: team number of the row being read
  int reading_cell = -1;  // and the cell's index within that data row

  // Run fields, rebuilt by the table run after a successful reading.
  TeamValues original_points;
  std::vector<TeamList> tied_teams;            // per level
  std::vector<TeamList> head_to_head_applied;  // per level
  // Per level, only for the teams of that level's mini-tables: each row
  // holds a team's value at the team's index in mini_teams[level].teams, in
  // the order the level's groups were entered. A level stays empty until a
  // mini-table of that level is entered (EnterMiniGroup), so repetition on a
  // large league allocates no more than its tied groups hold.
  std::vector<MiniTeams> mini_teams;
  std::vector<TeamValues> mini_games, mini_points, mini_goals_for, mini_goals_against, mini_away_goals_for;
  std::vector<TeamValues> mini_home_games, mini_away_games;  // Irish and Albanian systems only
  TeamList order;
  std::vector<int> shared_positions;
  int head_to_head_levels = 0;
  TeamValues lots;

  int read_failed = 0;  // 1 after a failed reading, 0 after a successful one
};

/// The 17 per-team statistics in the order of the file's base columns.
inline std::vector<TeamValues*> BaseStatistics(LeagueState& s) {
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
