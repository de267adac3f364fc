#pragma once

// Widths of the TXT columns of one run, measured once after the standings
// are made and read by every printer. Lengths count code points.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/settings.h"
#include "core/tie_criteria.h"
#include "output/text_layout.h"

namespace rankora {

/// kPlace is the ranking of one place across the groups of a tournament.
enum class TableKind { kEssential, kStandard, kFull, kCross, kExplanation, kProgress, kPlace };

/// The word that ends the output file names of a table kind; empty for the
/// ranking across groups, whose files are named after its place alone.
std::string_view TableKindWord(TableKind kind);

/// The heading a table kind has on the HTML page and in the workbook.
std::string_view TableTitle(TableKind kind);

/// Widths in characters of the TXT columns, each the widest text of its
/// column over the league (never narrower than the minimum it starts at).
struct ColumnWidths {
  int name = 0;             ///< team names
  int games = 0;            ///< G
  int points = 0;           ///< P
  int points_per_game = 5;  ///< PpG, three decimals
  int points_ratio = 5;     ///< PR, three decimals
  int goal_average = 2;     ///< GR
  int goal_difference = 2;  ///< GD, with its sign
  int goals_for = 2, goals_against = 2;
  int wins = 0, draws = 0, losses = 0;
  int home_goals_for = 2, home_goals_against = 2;
  int home_wins = 0, home_draws = 0, home_losses = 0;
  int away_goals_for = 2, away_goals_against = 2;
  int away_wins = 0, away_draws = 0, away_losses = 0;
  /// The essential table's whole-number columns of the criteria, by
  /// OrderCriterion; measured only for the criteria in force, never narrower
  /// than the heading.
  std::array<int, kCriteriaCount> criteria{};
  /// Head-to-head columns: one entry per level used (one entry, 0, when none was).
  std::vector<int> mini_games, mini_points, mini_goal_difference, mini_goals_for, mini_away_goals_for;
  int mini_points_per_game = 5;  ///< ppg over every level
  int mini_points_ratio = 5;     ///< pr over every level
};

/// Fills `widths` for the run just made. Widths of columns that the settings
/// leave out keep their defaults.
void MeasureColumnWidths(const Settings& settings, const LeagueState& state, ColumnWidths& widths);

/// The whole numbers a criterion's essential column shows, by team number:
/// its value, not minus it where fewer is better.
TeamValues CriterionColumnValues(const Settings& settings, const LeagueState& state, OrderCriterion id);

/// The widest whole number of a list (0 for an empty list).
int WidestNumber(const TeamValues& values);

/// The widest a - b over the teams, written with a "+" before a positive value.
int WidestSignedDifference(const TeamValues& a, const TeamValues& b);

/// The widest goal-average text over the teams (a scored, b conceded).
int WidestGoalAverage(const TeamValues& a, const TeamValues& b);

}  // namespace rankora
