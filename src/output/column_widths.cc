#include "output/column_widths.h"

// Every width is a maximum of text lengths over the teams; lengths of whole
// numbers are counted without building their texts, since a large league
// measures thousands of values per column.

#include <algorithm>
#include <limits>

#include "core/output_language.h"
#include "output/number_text.h"

namespace rankora {

namespace {

// The narrowest quotient text, "0.000".
constexpr int kQuotientWidth = 5;
// Goal columns are never narrower than their headings "GF" and "GA".
constexpr int kGoalWidth = 2;
// The head-to-head away goals column is never narrower than "agf".
constexpr int kMiniAwayGoalsWidth = 3;

template <typename Length>
int Widest(std::size_t count, Length length) {
  int widest = 0;
  for (std::size_t t = 0; t < count; ++t) widest = std::max(widest, length(t));
  return widest;
}

int WidestName(const std::vector<std::string>& names) {
  return Widest(names.size(), [&](std::size_t t) { return DisplayWidth(ShownName(names[t])); });
}

int QuotientWidth(double smallest) {
  return std::max(kQuotientWidth, static_cast<int>(ThreeDecimals(smallest).size()));
}

// Under the Polish system points can be negative, so the smallest quotient
// (never above 0) may need a minus sign.
template <typename Quotient>
int PolishQuotientWidth(const Settings& settings, std::size_t count, Quotient quotient) {
  if (!On(settings.polish_system)) return kQuotientWidth;
  double smallest = 0.0;
  for (std::size_t t = 0; t < count; ++t) {
    double numerator = 0;
    double denominator = 0;
    quotient(t, numerator, denominator);
    if (denominator != 0) smallest = std::min(smallest, numerator / denominator);
  }
  return QuotientWidth(smallest);
}

void MeasurePointsQuotients(const Settings& settings, const LeagueState& state, ColumnWidths& widths) {
  const std::size_t count = std::min(state.points.size(), state.games.size());
  const double pz = static_cast<double>(settings.points_for_win);
  if (On(settings.rank_by_points_per_game)) {
    widths.points_per_game = PolishQuotientWidth(settings, count, [&](std::size_t t, double& q, double& d) {
      q = static_cast<double>(state.points[t]);
      d = static_cast<double>(state.games[t]);
    });
  }
  if (On(settings.rank_by_points_ratio)) {
    widths.points_ratio = PolishQuotientWidth(settings, count, [&](std::size_t t, double& q, double& d) {
      q = static_cast<double>(state.points[t]);
      d = state.games[t] == 0 ? 0.0 : pz * static_cast<double>(state.games[t]);
    });
  }
}

void MeasureGoalsAndResults(const LeagueState& s, ColumnWidths& w) {
  w.goals_for = std::max(kGoalWidth, WidestNumber(s.goals_for));
  w.goals_against = std::max(kGoalWidth, WidestNumber(s.goals_against));
  w.wins = WidestNumber(s.wins);
  w.draws = WidestNumber(s.draws);
  w.losses = WidestNumber(s.losses);
  w.home_goals_for = std::max(kGoalWidth, WidestNumber(s.home_goals_for));
  w.home_goals_against = std::max(kGoalWidth, WidestNumber(s.home_goals_against));
  w.home_wins = WidestNumber(s.home_wins);
  w.home_draws = WidestNumber(s.home_draws);
  w.home_losses = WidestNumber(s.home_losses);
  w.away_goals_for = std::max(kGoalWidth, WidestNumber(s.away_goals_for));
  w.away_goals_against = std::max(kGoalWidth, WidestNumber(s.away_goals_against));
  w.away_wins = WidestNumber(s.away_wins);
  w.away_draws = WidestNumber(s.away_draws);
  w.away_losses = WidestNumber(s.away_losses);
}

// The teams a level holds values for, in the order of its rows; every
// other team counts as 0 there, and a level that no mini-table entered holds
// none.
std::size_t HeldAt(const LeagueState& s, int level) {
  const auto p = static_cast<std::size_t>(level);
  return p < s.mini_teams.size() ? s.mini_teams[p].teams.size() : 0;
}

std::int64_t HeldValue(const std::vector<TeamValues>& rows, int level, std::size_t index) {
  const auto p = static_cast<std::size_t>(level);
  return p < rows.size() && index < rows[p].size() ? rows[p][index] : 0;
}

// The widest of the values a level holds, and of the 0 of a team it holds none for.
template <typename Length>
int WidestOfLevel(const LeagueState& s, int level, Length length) {
  const std::size_t held = HeldAt(s, level);
  const int widest = Widest(held, length);
  return held < static_cast<std::size_t>(s.n) ? std::max(widest, WholeTextLength(0)) : widest;
}

int WidestOfLevel(const LeagueState& s, const std::vector<TeamValues>& rows, int level) {
  return WidestOfLevel(s, level, [&](std::size_t i) { return WholeTextLength(HeldValue(rows, level, i)); });
}

void MeasureLevel(const LeagueState& s, int level, ColumnWidths& w) {
  const auto p = static_cast<std::size_t>(level);
  w.mini_games[p] = WidestOfLevel(s, s.mini_games, level);
  w.mini_points[p] = WidestOfLevel(s, s.mini_points, level);
  // A difference of 0 and 0 is "0", as wide as the 0 of a whole number.
  const int widest_difference = WidestOfLevel(s, level, [&](std::size_t i) {
    return static_cast<int>(
        DifferenceText(HeldValue(s.mini_goals_for, level, i), HeldValue(s.mini_goals_against, level, i), true).size());
  });
  w.mini_goal_difference[p] = std::max(kGoalWidth, widest_difference);
  w.mini_goals_for[p] = std::max(kGoalWidth, WidestOfLevel(s, s.mini_goals_for, level));
  w.mini_away_goals_for[p] = std::max(kMiniAwayGoalsWidth, WidestOfLevel(s, s.mini_away_goals_for, level));
}

// The width for the smallest mini quotient over every level used and every
// team with mini games at that level (a team a level holds nothing for has
// none there): the widest of the levels' widths, since a smaller quotient
// never takes fewer characters.
template <typename Denominator>
int MiniQuotientWidth(const Settings& settings, const LeagueState& s, int levels, Denominator denominator) {
  int widest = kQuotientWidth;
  for (int level = 0; level < levels; ++level) {
    widest = std::max(widest, PolishQuotientWidth(settings, HeldAt(s, level), [&](std::size_t i, double& q, double& d) {
                        const std::int64_t games = HeldValue(s.mini_games, level, i);
                        q = static_cast<double>(HeldValue(s.mini_points, level, i));
                        d = games == 0 ? 0.0 : denominator(static_cast<double>(games));
                      }));
  }
  return widest;
}

void MeasureHeadToHead(const Settings& settings, const LeagueState& s, ColumnWidths& w) {
  const int levels = std::max(0, s.head_to_head_levels);
  const auto entries = static_cast<std::size_t>(std::max(1, levels));
  for (auto* list :
       {&w.mini_games, &w.mini_points, &w.mini_goal_difference, &w.mini_goals_for, &w.mini_away_goals_for}) {
    list->assign(entries, 0);
  }
  for (int level = 0; level < levels; ++level) MeasureLevel(s, level, w);
  if (s.n == 0) return;
  const double pz = static_cast<double>(settings.points_for_win);
  if (On(settings.rank_by_points_per_game)) {
    w.mini_points_per_game = MiniQuotientWidth(settings, s, levels, [](double games) { return games; });
  }
  if (On(settings.rank_by_points_ratio)) {
    w.mini_points_ratio = MiniQuotientWidth(settings, s, levels, [&](double games) { return pz * games; });
  }
}

}  // namespace

std::string_view TableKindWord(TableKind kind) {
  switch (kind) {
    case TableKind::kEssential:
      return "essential";
    case TableKind::kStandard:
      return "standard";
    case TableKind::kFull:
      return "full";
    case TableKind::kCross:
      return "cross";
    case TableKind::kExplanation:
      return "explanation";
    case TableKind::kProgress:
      return "progress";
    case TableKind::kPlace:
      return "";
  }
  return "";
}

std::string_view TableTitle(TableKind kind) {
  switch (kind) {
    case TableKind::kEssential:
      return RANKORA_TR("Output", "Essential table");
    case TableKind::kStandard:
      return RANKORA_TR("Output", "Standard table");
    case TableKind::kFull:
      return RANKORA_TR("Output", "Full table");
    case TableKind::kCross:
      return RANKORA_TR("Output", "Cross-table sorted by positions");
    case TableKind::kExplanation:
      return RANKORA_TR("Output", "Explanation of ties");
    case TableKind::kProgress:
      return RANKORA_TR("Output", "Progress round by round");
    case TableKind::kPlace:
      return RANKORA_TR("Output", "Ranking across groups");
  }
  return "";
}

int WidestNumber(const TeamValues& values) {
  return Widest(values.size(), [&](std::size_t t) { return WholeTextLength(values[t]); });
}

int WidestSignedDifference(const TeamValues& a, const TeamValues& b) {
  return Widest(std::min(a.size(), b.size()),
                [&](std::size_t t) { return static_cast<int>(DifferenceText(a[t], b[t], true).size()); });
}

int WidestGoalAverage(const TeamValues& a, const TeamValues& b) {
  return Widest(std::min(a.size(), b.size()),
                [&](std::size_t t) { return static_cast<int>(GoalAverageText(a[t], b[t], false).size()); });
}

TeamValues CriterionColumnValues(const Settings& settings, const LeagueState& state, OrderCriterion id) {
  const TieCriterionRow& row = CriterionRow(id);
  TeamList teams(At(std::max(state.n, 0)));
  for (std::size_t t = 0; t < teams.size(); ++t) teams[t] = static_cast<int>(t);
  std::vector<WideInt> keys;
  if (row.values != nullptr) row.values(settings, state, teams, keys);
  keys.resize(teams.size(), 0);
  const WideInt low = std::numeric_limits<std::int64_t>::min();
  const WideInt high = std::numeric_limits<std::int64_t>::max();
  TeamValues values(keys.size());
  for (std::size_t t = 0; t < keys.size(); ++t) {
    values[t] = static_cast<std::int64_t>(std::clamp(row.fewer_is_better ? -keys[t] : keys[t], low, high));
  }
  return values;
}

namespace {

// The essential table's whole-number columns of the criteria; the quotient
// and the difference take the widths the other tables measure.
void MeasureCriterionColumns(const Settings& settings, const LeagueState& state, ColumnWidths& widths) {
  for (const OrderCriterion id : CriteriaInForce(settings)) {
    const TieCriterionRow& row = CriterionRow(id);
    if (row.column != CriterionColumn::kWhole) continue;
    const int heading = static_cast<int>(row.heading.size());
    widths.criteria[static_cast<std::size_t>(id)] =
        std::max(heading, WidestNumber(CriterionColumnValues(settings, state, id)));
  }
}

}  // namespace

void MeasureColumnWidths(const Settings& settings, const LeagueState& state, ColumnWidths& widths) {
  widths = ColumnWidths{};
  widths.name = WidestName(state.names);
  widths.games = WidestNumber(state.games);
  widths.points = WidestNumber(state.points);
  MeasurePointsQuotients(settings, state, widths);
  if (On(settings.by_goal_average)) {
    widths.goal_average = std::max(kGoalWidth, WidestGoalAverage(state.goals_for, state.goals_against));
  }
  if (On(settings.by_goal_difference)) {
    widths.goal_difference = std::max(kGoalWidth, WidestSignedDifference(state.goals_for, state.goals_against));
  }
  MeasureGoalsAndResults(state, widths);
  MeasureCriterionColumns(settings, state, widths);
  if (On(settings.head_to_head)) MeasureHeadToHead(settings, state, widths);
}

}  // namespace rankora
