/*
 * Prints the table in three steps: it works out which columns the settings call for, writes a
 * heading, then writes one row for each place in order. The helpers append to one shared
 * TableLine, padded text in txt and typed cells in row, so both must be extended together. Heading
 * and cell functions test the same Shown flags in the same order; a column added to one needs its
 * twin at the same spot in the other, or values stand under the wrong heading.
 */
#include "output/essential_table.h"
#include "core/output_language.h"

// The criteria columns follow the settings; the head-to-head columns follow
// the levels the run used. Which teams took part at which level is looked up
// in a table built once, since a large league has thousands of rows.

#include <algorithm>
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "core/tie_criteria.h"
#include "output/column_widths.h"
#include "output/number_text.h"
#include "output/standings_line.h"
#include "output/table_files.h"

namespace rankora {

namespace {

// A column of a criterion in force, with the values of a whole-number one.
struct CriterionShown {
  OrderCriterion id;
  // Filled for kWhole criteria and left empty for goal average and difference, whose cells are
  // worked out from the goals in LeagueState when the row is written.
  TeamValues values;
};

struct Shown {
  bool ppg, ratio;
  std::vector<CriterionShown> criteria;  // in the order in force
  bool head_to_head, mini_difference, mini_away, mini_scored;
  bool home_away_games;  // Irish and Albanian ratios weigh home and away games apart
  double pz;
};

// The setting holds two switches but has one column in the table, so either of them being on is
// enough to show it.
bool PairOn(const std::array<std::int64_t, 2>& pair) { return On(pair[0]) || On(pair[1]); }

Shown ShownColumns(const Settings& s, const LeagueState& state) {
  Shown shown{};
  shown.ppg = On(s.rank_by_points_per_game);
  shown.ratio = On(s.rank_by_points_ratio);
  for (const OrderCriterion id : CriteriaInForce(s)) {
    const CriterionColumn column = CriterionRow(id).column;
    // Criteria without a column are dropped here, so the kNone cases further down just complete
    // their switches.
    if (column == CriterionColumn::kNone) continue;
    shown.criteria.push_back(
        {id, column == CriterionColumn::kWhole ? CriterionColumnValues(s, state, id) : TeamValues{}});
  }
  shown.head_to_head = On(s.head_to_head);
  shown.mini_difference = PairOn(s.mini_by_goal_difference);
  shown.mini_away = PairOn(s.mini_by_away_goals);
  shown.mini_scored = PairOn(s.mini_by_goals_scored);
  shown.home_away_games = HomeAwayGames(s);
  shown.pz = static_cast<double>(s.points_for_win);
  return shown;
}

// Gives 0 for a team past the end of the list, so an empty or short list prints zeros instead of
// being read out of bounds.
std::int64_t ValueAt(const TeamValues& values, std::size_t team) { return team < values.size() ? values[team] : 0; }

int WidthAt(const std::vector<int>& widths, int level) {
  return static_cast<std::size_t>(level) < widths.size() ? widths[static_cast<std::size_t>(level)] : 0;
}

void AddHeading(TableLine& line, std::string_view heading, int width, std::string_view csv_head,
                CellKind column = CellKind::kWhole) {
  line.txt += ' ';
  AppendPadLeft(line.txt, heading, width);
  line.row.AddHead(csv_head, column);
}

// A quotient's heading stands one column short of the right edge, so that
// the blank after it stands over the values' last digit.
void AddQuotientHeading(TableLine& line, std::string_view heading, int width, std::string_view csv_head) {
  // The width given up here comes back as the trailing blank, which keeps heading and cells
  // equally long. With width 6, the heading takes 1 + 5 + 1 characters and a cell 1 + 6, both 7.
  AddHeading(line, heading, width - 1, csv_head, CellKind::kQuotient);
  line.txt += ' ';
}

void AddQuotientCell(TableLine& line, double value, std::string_view csv_text, std::string_view txt_text, int width) {
  line.txt += ' ';
  AppendPadLeft(line.txt, txt_text, width);
  line.row.AddQuotient(value, csv_text, txt_text);
}

void AddWholeCell(TableLine& line, std::int64_t value, int width) {
  AppendNumberCell(line.txt, value, width);
  line.row.AddWhole(value);
}

// A zero denominator shows as a team without games does: 0.
void AddQuotientCell(TableLine& line, double numerator, double denominator, int width) {
  // The denominator is tested before dividing, because 0 / 0 would put a NaN into the row's
  // numeric value. The flag passed to QuotientText is true for the CSV text and false for the TXT
  // text.
  AddQuotientCell(line, denominator == 0 ? 0 : numerator / denominator, QuotientText(numerator, denominator, true),
                  QuotientText(numerator, denominator, false), width);
}

void AddGoalAverageCell(TableLine& line, std::int64_t scored, std::int64_t conceded, int width) {
  constexpr double kInfinity = std::numeric_limits<double>::infinity();
  // With no goals conceded there is nothing to divide by, so the sign of the scored goals decides:
  // 3:0 gives plus infinity, 0:0 gives 1 and a negative score gives minus infinity. Otherwise it
  // is a plain quotient, as 6:4 gives 1.5.
  const double value = conceded != 0 ? static_cast<double>(scored) / static_cast<double>(conceded)
                       : scored == 0 ? 1
                       : scored > 0  ? kInfinity
                                     : -kInfinity;
  AddQuotientCell(line, value, GoalAverageText(scored, conceded, true), GoalAverageText(scored, conceded, false),
                  width);
}

void AddDifferenceCell(TableLine& line, std::int64_t scored, std::int64_t conceded, int width) {
  line.txt += ' ';
  AppendPadLeft(line.txt, DifferenceText(scored, conceded, true), width);
  line.row.AddDifference(scored, conceded);
}

double RatioDenominator(const Shown& shown, std::int64_t games, std::int64_t home_games, std::int64_t away_games) {
  return MostPointsOfGames(shown.pz, shown.home_away_games, games, home_games, away_games);
}

// The quotient and the difference share their widths with the other
// tables; a whole number's column is measured for itself.
int CriterionWidth(const ColumnWidths& w, OrderCriterion id) {
  switch (CriterionRow(id).column) {
    case CriterionColumn::kGoalAverage:
      return w.goal_average;
    case CriterionColumn::kDifference:
      return w.goal_difference;
    case CriterionColumn::kWhole:
    case CriterionColumn::kNone:
      break;
  }
  // Reached by whole-number criteria. The enum value is the index, so w.criteria needs an entry
  // for each such criterion.
  return w.criteria[static_cast<std::size_t>(id)];
}

void AddCriteriaHeading(const Shown& shown, const ColumnWidths& w, TableLine& line) {
  if (shown.ppg) AddQuotientHeading(line, "PpG", w.points_per_game, RANKORA_TR("Output", "points per game"));
  if (shown.ratio) AddQuotientHeading(line, "PR", w.points_ratio, RANKORA_TR("Output", "points ratio"));
  for (const CriterionShown& criterion : shown.criteria) {
    const TieCriterionRow& row = CriterionRow(criterion.id);
    const int width = CriterionWidth(w, criterion.id);
    // A goal average is a quotient, so its heading takes the shifted form and the kQuotient kind;
    // differences and whole numbers are set flush right.
    if (row.column == CriterionColumn::kGoalAverage) {
      AddQuotientHeading(line, row.heading, width, row.csv_head);
    } else {
      AddHeading(line, row.heading, width, row.csv_head);
    }
  }
}

void AddCriteriaCells(const Shown& shown, const LeagueState& s, const ColumnWidths& w, std::size_t t, TableLine& line) {
  // Points, games and goals are indexed directly and must hold an entry for every team in the
  // order. The home and away games go through ValueAt, so those lists may be shorter.
  const auto points = static_cast<double>(s.points[t]);
  if (shown.ppg) AddQuotientCell(line, points, static_cast<double>(s.games[t]), w.points_per_game);
  if (shown.ratio) {
    const double denominator = RatioDenominator(shown, s.games[t], ValueAt(s.home_games, t), ValueAt(s.away_games, t));
    AddQuotientCell(line, points, denominator, w.points_ratio);
  }
  for (const CriterionShown& criterion : shown.criteria) {
    const int width = CriterionWidth(w, criterion.id);
    switch (CriterionRow(criterion.id).column) {
      case CriterionColumn::kGoalAverage:
        AddGoalAverageCell(line, s.goals_for[t], s.goals_against[t], width);
        break;
      case CriterionColumn::kDifference:
        AddDifferenceCell(line, s.goals_for[t], s.goals_against[t], width);
        break;
      case CriterionColumn::kWhole:
        AddWholeCell(line, ValueAt(criterion.values, t), width);
        break;
      case CriterionColumn::kNone:
        break;
    }
  }
}

// Which teams each head-to-head level held tied, and to which it applied its
// mini-table.
class LevelMembers {
 public:
  // Needs levels to be zero or more, since a negative count would turn into a huge size;
  // PrintEssentialTable clamps it first. A negative team count is taken as 0 here.
  LevelMembers(const LeagueState& s, int levels)
      : n_(static_cast<std::size_t>(std::max(s.n, 0))), applied_any_(static_cast<std::size_t>(levels), false) {
    flags_.assign(n_ * static_cast<std::size_t>(levels), 0);
    for (int level = 0; level < levels; ++level) {
      Mark(s.tied_teams, level, kTied);
      Mark(s.head_to_head_applied, level, kApplied);
    }
  }
  bool Tied(int level, std::size_t team) const { return (Flags(level, team) & kTied) != 0; }
  bool Applied(int level, std::size_t team) const { return (Flags(level, team) & kApplied) != 0; }
  /// Whether the level applied its mini-table to any team, so shows more than its games.
  bool AppliedAny(int level) const { return applied_any_[static_cast<std::size_t>(level)]; }

 private:
  // The flags are separate bits, so one byte holds both: a team that was tied and had the
  // mini-table applied reads 3.
  static constexpr std::uint8_t kTied = 1;
  static constexpr std::uint8_t kApplied = 2;

  void Mark(const std::vector<TeamList>& lists, int level, std::uint8_t flag) {
    const auto p = static_cast<std::size_t>(level);
    // A level may have no list of its own, and its flags then stay 0.
    if (p >= lists.size()) return;
    for (const int team : lists[p]) {
      if (team < 0 || static_cast<std::size_t>(team) >= n_) continue;
      flags_[p * n_ + static_cast<std::size_t>(team)] |= flag;
      if (flag == kApplied) applied_any_[p] = true;
    }
  }
  // Flags are stored level after level, n_ teams each: with 20 teams, team 5 at level 1 is at 1 *
  // 20 + 5 = 25. Neither index is checked.
  std::uint8_t Flags(int level, std::size_t team) const { return flags_[static_cast<std::size_t>(level) * n_ + team]; }

  std::size_t n_;
  std::vector<std::uint8_t> flags_;
  std::vector<bool> applied_any_;
};

void AddLevelHeading(const Shown& shown, const ColumnWidths& w, int level, bool numbered, bool applied_any,
                     TableLine& line) {
  std::string suffix;
  // Levels count from 0 in the code and from 1 in the CSV heads, so level 0 reads "h2h games 1". A
  // single level gets no number.
  if (numbered) suffix.append(" ").append(std::to_string(level + 1));
  // This extra blank sets the level's block apart from the columns before it; AddLevelCells adds
  // the same one.
  line.txt += ' ';
  AddHeading(line, "m", WidthAt(w.mini_games, level), RANKORA_TR("Output", "h2h games") + suffix);
  // When no team had the mini-table applied, AddLevelCells stops after the games for every team,
  // so further headings would have no values under them.
  if (!applied_any) return;
  AddHeading(line, "p", WidthAt(w.mini_points, level), RANKORA_TR("Output", "h2h points") + suffix);
  // "h2h point averange" is spelt so in the files others read; it must not be mended.
  if (shown.ppg)
    AddQuotientHeading(line, "ppg", w.mini_points_per_game, RANKORA_TR("Output", "h2h point averange") + suffix);
  if (shown.ratio)
    AddQuotientHeading(line, "pr", w.mini_points_ratio, RANKORA_TR("Output", "h2h point ratio") + suffix);
  if (shown.mini_difference) {
    AddHeading(line, "gd", WidthAt(w.mini_goal_difference, level),
               RANKORA_TR("Output", "h2h goal difference") + suffix);
  }
  if (shown.mini_away) {
    AddHeading(line, "agf", WidthAt(w.mini_away_goals_for, level), RANKORA_TR("Output", "h2h away goals for") + suffix);
  }
  if (shown.mini_scored)
    AddHeading(line, "gf", WidthAt(w.mini_goals_for, level), RANKORA_TR("Output", "h2h goals for") + suffix);
}

void AddLevelCells(const Shown& shown, const LeagueState& s, const ColumnWidths& w, int level, bool applied, int team,
                   TableLine& line) {
  // The team's place in the level's rows is looked up once for all its values.
  const int index = MiniIndex(s, level, team);
  const auto value = [&](const std::vector<TeamValues>& rows) { return MiniValueAt(rows, level, index); };
  const std::int64_t games = value(s.mini_games);
  line.txt += ' ';
  AddWholeCell(line, games, WidthAt(w.mini_games, level));
  if (!applied) return;
  const std::int64_t points = value(s.mini_points);
  const std::int64_t scored = value(s.mini_goals_for);
  AddWholeCell(line, points, WidthAt(w.mini_points, level));
  if (shown.ppg) {
    // The quotient widths are single values shared by all levels, while the whole-number and
    // difference widths are looked up by level.
    AddQuotientCell(line, static_cast<double>(points), static_cast<double>(games), w.mini_points_per_game);
  }
  if (shown.ratio) {
    // Within the mini-table the ratio is limited by the games played there, so the mini home and
    // away counts are passed, not the season's.
    const double denominator = RatioDenominator(shown, games, value(s.mini_home_games), value(s.mini_away_games));
    AddQuotientCell(line, static_cast<double>(points), denominator, w.mini_points_ratio);
  }
  if (shown.mini_difference) {
    AddDifferenceCell(line, scored, value(s.mini_goals_against), WidthAt(w.mini_goal_difference, level));
  }
  if (shown.mini_away) {
    AddWholeCell(line, value(s.mini_away_goals_for), WidthAt(w.mini_away_goals_for, level));
  }
  if (shown.mini_scored) AddWholeCell(line, scored, WidthAt(w.mini_goals_for, level));
}

}  // namespace

double MostPointsOfGames(double points_for_win, bool home_away, std::int64_t games, std::int64_t home_games,
                         std::int64_t away_games) {
  if (games == 0) return 0;
  if (!home_away) return points_for_win * static_cast<double>(games);
  // For 3 points a win, 10 home and 10 away games give 3 * 10 + 4 * 10 = 70, where the plain rule
  // gives 3 * 20 = 60.
  return points_for_win * static_cast<double>(home_games) + (points_for_win + 1) * static_cast<double>(away_games);
}

void PrintEssentialTable(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                         OutputPane& pane, OutputFiles& files, TableSink& published) {
  StandingsSinks sinks(settings, TableKind::kEssential, pane, files, published);
  const Shown shown = ShownColumns(settings, state);
  // With head-to-head off the count is 0, so the level loops do not run and no such columns
  // appear.
  const int levels = shown.head_to_head ? std::max(0, state.head_to_head_levels) : 0;
  // Built before the heading, because AppliedAny decides which columns each level gets.
  const LevelMembers members(state, levels);

  TableLine line;
  AppendStandingsHeading(widths, line);
  AddCriteriaHeading(shown, widths, line);
  for (int level = 0; level < levels; ++level) {
    AddLevelHeading(shown, widths, level, levels > 1, members.AppliedAny(level), line);
  }
  sinks.WriteHeading(line.txt, line.row);

  // This list is indexed by position in the table, the next one by team number; swapping the
  // indexes would mark the wrong rows.
  const std::vector<bool> shared = SharedPlaces(state);
  const std::vector<bool> moved = MovedTeams(settings, state);
  for (int position = 0; position < state.n; ++position) {
    // One TableLine is reused for the heading and all rows, so what it held must be dropped before
    // the next row starts.
    line.Clear();
    AppendStandingsStart(state, widths, position, shared[static_cast<std::size_t>(position)], line);
    const int team = state.order[static_cast<std::size_t>(position)];
    line.row.set_moved(moved[static_cast<std::size_t>(team)]);
    AddCriteriaCells(shown, state, widths, static_cast<std::size_t>(team), line);
    for (int level = 0; level < levels; ++level) {
      const auto t = static_cast<std::size_t>(team);
      if (members.Tied(level, t)) AddLevelCells(shown, state, widths, level, members.Applied(level, t), team, line);
    }
    sinks.Write(line.txt, line.row);
  }
  sinks.Close();
}

}  // namespace rankora
