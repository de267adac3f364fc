#include "output/tables_json.h"

// The document is made from the run's records, not from the printed tables,
// so that it does not depend on which tables are printed or in which
// language. Every value is taken from the functions the printers use
// (quotients from their texts, the explanation from ExplainTies), so the
// document and the tables never disagree. The places, names and marks of
// a table's teams are worked out once, in Table, rather than row by row.

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "core/front_end_rules.h"
#include "core/output_language.h"
#include "core/table_zones.h"
#include "core/tie_criteria.h"
#include "output/adjustment_notes.h"
#include "output/column_widths.h"
#include "output/essential_table.h"
#include "output/number_text.h"
#include "output/standings_line.h"
#include "output/table_files.h"
#include "output/tie_explanation.h"

namespace rankora {

namespace {

using json = nlohmann::ordered_json;

// One ordered table and what its rows need, worked out once.
struct Table {
  const Settings& settings;
  const LeagueState& state;
  std::vector<bool> shared;    // by position
  std::vector<int> moves;      // by team: how often it was moved to the bottom
  std::vector<bool> adjusted;  // by team
  std::vector<int> zone_of;    // by position; -1 outside every zone
  bool form = false;           // whether the teams have a form
};

int TeamAt(const LeagueState& state, int position) { return state.order[At(position)]; }

// The name as the league file gives it: without the "*" a move appends.
std::string NameAsRead(const Table& table, int team) {
  const std::string& name = table.state.names[At(team)];
  const std::size_t marks = std::min<std::size_t>(At(table.moves[At(team)]), name.size());
  return name.substr(0, name.size() - marks);
}

std::vector<int> MovesOf(const Settings& settings, const LeagueState& state) {
  std::vector<int> moves(At(std::max(state.n, 0)), 0);
  for (const std::int64_t entry : settings.moved_to_bottom) {
    if (entry >= 1 && entry <= state.n) ++moves[static_cast<std::size_t>(entry - 1)];
  }
  return moves;
}

Table MakeTable(const Settings& settings, const LeagueState& state) {
  Table table{settings,
              state,
              SharedPlaces(state),
              MovesOf(settings, state),
              AdjustedTeams(state),
              ZoneOfEachPlace(TableZonesOf(settings), state.n)};
  table.form = std::any_of(state.form.begin(), state.form.end(), [](const std::string& form) { return !form.empty(); });
  return table;
}

// The place a table shows, or the one a shared place repeats.
std::vector<int> Places(const Table& table) {
  std::vector<int> places(table.shared.size());
  for (std::size_t p = 0; p < places.size(); ++p) {
    places[p] = p > 0 && table.shared[p] ? places[p - 1] : static_cast<int>(p) + 1;
  }
  return places;
}

// A number as the tables write it ("1.667", "+inf", "-3", "12"): a JSON
// number, null for an infinite one, and the text itself where it is no
// number (a name).
json NumberOf(const std::string& text) {
  if (text.empty()) return nullptr;
  if (text == "+inf" || text == "-inf") return nullptr;
  const char* begin = text.data() + (text.front() == '+' ? 1 : 0);
  const char* end = text.data() + text.size();
  std::int64_t whole = 0;
  if (const auto [rest, error] = std::from_chars(begin, end, whole); error == std::errc() && rest == end) return whole;
  char* stop = nullptr;
  const double value = std::strtod(begin, &stop);
  if (stop == end && begin != end) return value;
  return text;
}

// "2026-03-14" for days since 1970-01-01.
std::string IsoDay(std::int32_t days) {
  const std::chrono::year_month_day day{std::chrono::sys_days{std::chrono::days{days}}};
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(day.year()), static_cast<unsigned>(day.month()),
                static_cast<unsigned>(day.day()));
  return text;
}

json TextOrNull(const std::string& text) { return text.empty() ? json(nullptr) : json(text); }

// The basic rule as rankora-cli's --basic-rule names it: the first flag
// that is on decides, and with none on the points do.
std::string BasicRuleName(const Settings& settings) {
  for (const BasicRuleChoice& rule : kBasicRules) {
    if (On(FlagValue(settings, rule.flag))) return std::string(rule.name);
  }
  return std::string(kBasicRules.front().name);
}

json RulesJson(const Settings& settings) {
  json systems = json::array();
  for (const PointSystemChoice& choice : kPointSystems) {
    if (choice.flag && On(FlagValue(settings, *choice.flag))) systems.push_back(choice.name);
  }
  json criteria = json::array();
  for (const OrderCriterion id : CriteriaInForce(settings)) criteria.push_back(CriterionRow(id).name);
  return {{"point_system",
           {{"points_for_win", settings.points_for_win},
            {"national_systems", systems},
            {"draw_limit", On(settings.soviet_system) ? json(settings.draw_limit) : json(nullptr)}}},
          {"basic_rule", BasicRuleName(settings)},
          {"criteria", criteria}};
}

json ZonesJson(const Settings& settings) {
  json zones = json::array();
  for (const TableZone& zone : TableZonesOf(settings)) {
    zones.push_back({{"from", zone.first}, {"to", zone.last}, {"label", zone.label}});
  }
  return zones;
}

json SeasonPointJson(const SeasonPoint& point) {
  if (point.empty()) return nullptr;
  return {{"round", point.round > 0 ? json(point.round) : json(nullptr)}, {"date", TextOrNull(point.day)}};
}

json ResultsJson(std::int64_t scored, std::int64_t conceded, std::int64_t wins, std::int64_t draws,
                 std::int64_t losses) {
  return {{"goals_for", scored}, {"goals_against", conceded}, {"wins", wins}, {"draws", draws}, {"losses", losses}};
}

double RatioDenominator(const Settings& settings, const LeagueState& s, std::size_t team) {
  const bool home_away = HomeAwayGames(settings) && team < s.home_games.size() && team < s.away_games.size();
  return MostPointsOfGames(static_cast<double>(settings.points_for_win), home_away, s.games[team],
                           home_away ? s.home_games[team] : 0, home_away ? s.away_games[team] : 0);
}

// The columns of the criteria in force that the essential table shows.
struct CriterionColumns {
  std::vector<OrderCriterion> ids;
  std::vector<TeamValues> values;  // of the whole-number ones; empty for the others
};

CriterionColumns ColumnsOf(const Table& table) {
  CriterionColumns columns;
  for (const OrderCriterion id : CriteriaInForce(table.settings)) {
    const CriterionColumn column = CriterionRow(id).column;
    if (column == CriterionColumn::kNone) continue;
    columns.ids.push_back(id);
    columns.values.push_back(column == CriterionColumn::kWhole ? CriterionColumnValues(table.settings, table.state, id)
                                                               : TeamValues{});
  }
  return columns;
}

json CriteriaJson(const Table& table, const CriterionColumns& columns, std::size_t team) {
  const LeagueState& s = table.state;
  json criteria = json::object();
  for (std::size_t i = 0; i < columns.ids.size(); ++i) {
    const TieCriterionRow& row = CriterionRow(columns.ids[i]);
    switch (row.column) {
      case CriterionColumn::kGoalAverage:
        criteria[row.name] = NumberOf(GoalAverageText(s.goals_for[team], s.goals_against[team], false));
        break;
      case CriterionColumn::kDifference:
        criteria[row.name] = NumberOf(DifferenceText(s.goals_for[team], s.goals_against[team], true));
        break;
      default:
        criteria[row.name] = team < columns.values[i].size() ? columns.values[i][team] : 0;
    }
  }
  return criteria;
}

json RowJson(const Table& table, const CriterionColumns& columns, const std::vector<int>& places, int position) {
  const LeagueState& s = table.state;
  const int number = TeamAt(s, position);
  const std::size_t t = At(number);
  const auto points = static_cast<double>(s.points[t]);
  json row = {
      {"place", places[At(position)]},
      {"shared_place", static_cast<bool>(table.shared[At(position)])},
      {"team", NameAsRead(table, number)},
      {"moves_to_bottom", table.moves[t]},
      {"adjusted", static_cast<bool>(table.adjusted[t])},
      {"games", s.games[t]},
      {"points", s.points[t]},
      {"goals_for", s.goals_for[t]},
      {"goals_against", s.goals_against[t]},
      {"goal_difference", NumberOf(DifferenceText(s.goals_for[t], s.goals_against[t], true))},
      {"wins", s.wins[t]},
      {"draws", s.draws[t]},
      {"losses", s.losses[t]},
      {"home",
       ResultsJson(s.home_goals_for[t], s.home_goals_against[t], s.home_wins[t], s.home_draws[t], s.home_losses[t])},
      {"away",
       ResultsJson(s.away_goals_for[t], s.away_goals_against[t], s.away_wins[t], s.away_draws[t], s.away_losses[t])},
      {"points_per_game", NumberOf(QuotientText(points, static_cast<double>(s.games[t]), false))},
      {"points_ratio", NumberOf(QuotientText(points, RatioDenominator(table.settings, s, t), false))},
      {"goal_average", NumberOf(GoalAverageText(s.goals_for[t], s.goals_against[t], false))},
      {"criteria", CriteriaJson(table, columns, t)},
  };
  const int zone = At(position) < table.zone_of.size() ? table.zone_of[At(position)] : -1;
  row["zone"] = zone >= 0 ? json(zone) : json(nullptr);
  row["form"] = table.form && t < s.form.size() ? json(s.form[t]) : json(nullptr);
  return row;
}

// The stable name of what a part of an ordering key stands for: the
// criterion's stored name, or for the basic rule and the mini-table's
// parts a name after the same pattern.
std::string PartName(const Settings& settings, TieCriterion part) {
  if (const TieCriterionRow* row = CriterionOfPart(part)) return std::string(row->name);
  const std::string basic = BasicRuleName(settings);
  switch (part) {
    case TieCriterion::kNotMovedDown:
      return "moved-to-bottom";
    case TieCriterion::kBasicValue:
      return basic;
    case TieCriterion::kMiniBasicValue:
      return "head-to-head-" + basic;
    case TieCriterion::kMiniGoalDifference:
      return "head-to-head-goal-difference";
    case TieCriterion::kMiniAwayGoals:
      return "head-to-head-away-goals";
    case TieCriterion::kMiniGoalsScored:
      return "head-to-head-goals-scored";
    default:
      return "unknown";
  }
}

std::string_view StepKindName(TieStepKind kind) {
  switch (kind) {
    case TieStepKind::kHeadToHead:
      return "head_to_head";
    case TieStepKind::kRemainingCriteria:
      return "remaining_criteria";
    case TieStepKind::kBasicRule:
      break;
  }
  return "basic_rule";
}

json StepJson(const Table& table, const TieStep& step) {
  json criteria = json::array();
  for (const TieCriterion part : step.criteria) criteria.push_back(PartName(table.settings, part));
  json teams = json::array();
  for (int position = step.start; position < step.stop; ++position) {
    json values = json::array();
    if (step.applied) {
      for (std::size_t part = 0; part < step.criteria.size(); ++part) {
        values.push_back(
            NumberOf(TieStepValueText(table.settings, table.state, step, static_cast<int>(part), position)));
      }
    }
    teams.push_back({{"team", NameAsRead(table, TeamAt(table.state, position))}, {"values", values}});
  }
  return {{"kind", StepKindName(step.kind)}, {"level", step.level},  {"from", step.start + 1}, {"to", step.stop},
          {"applied", step.applied},         {"criteria", criteria}, {"teams", teams}};
}

std::string_view OutcomeName(TieOutcome outcome) {
  switch (outcome) {
    case TieOutcome::kSharedPlace:
      return "shared_place";
    case TieOutcome::kMovedDown:
      return "moved_to_bottom";
    case TieOutcome::kSeparated:
      break;
  }
  return "separated";
}

// Every step but the basic rule's, which spans the table and whose values
// the rows hold; each pair names its deciding step by its index among them.
json ExplanationJson(const Table& table, const std::vector<int>& places) {
  const std::vector<TieStep>& steps = table.state.tie_steps;
  std::vector<int> index_of(steps.size(), -1);
  json steps_json = json::array();
  for (std::size_t i = 0; i < steps.size(); ++i) {
    if (steps[i].kind == TieStepKind::kBasicRule) continue;
    index_of[i] = static_cast<int>(steps_json.size());
    steps_json.push_back(StepJson(table, steps[i]));
  }
  json pairs = json::array();
  for (const TieExplanationRow& row : ExplainTies(table.settings, table.state).rows) {
    const int above = row.position_above;
    const auto team = [&](int position) {
      return json{{"place", places[At(position)]}, {"team", NameAsRead(table, TeamAt(table.state, position))}};
    };
    const bool stepped = row.step >= 0 && At(row.step) < steps.size();
    const int step = stepped ? index_of[At(row.step)] : -1;
    json criterion = nullptr;
    if (row.outcome == TieOutcome::kMovedDown) criterion = "moved-to-bottom";
    if (row.outcome == TieOutcome::kSeparated && stepped && row.part >= 0) {
      criterion = PartName(table.settings, steps[At(row.step)].criteria[At(row.part)]);
    }
    pairs.push_back({{"above", team(above)},
                     {"below", team(above + 1)},
                     {"outcome", OutcomeName(row.outcome)},
                     {"criterion", criterion},
                     {"value_above", NumberOf(row.cells[6])},
                     {"value_below", NumberOf(row.cells[7])},
                     {"step", step >= 0 ? json(step) : json(nullptr)}});
  }
  return {{"pairs", pairs}, {"steps", steps_json}};
}

json AdjustmentsJson(const LeagueState& state) {
  json adjustments = json::array();
  for (const TeamAdjustment& adjustment : state.adjustments) {
    adjustments.push_back({{"team", adjustment.name},
                           {"points", adjustment.points},
                           {"reason", TextOrNull(adjustment.reason)},
                           {"date", TextOrNull(adjustment.date)}});
  }
  return adjustments;
}

// The progress table, when the run made it: the teams in their final
// order, a place of null before a team's first game.
json ProgressJson(const Table& table) {
  const SeasonProgress& progress = table.state.progress;
  if (!On(table.settings.show_progress_table) || progress.rounds.empty()) return nullptr;
  json rounds = json::array();
  for (std::size_t r = 0; r < progress.rounds.size(); ++r) {
    const bool dated = r < progress.round_dates.size() && progress.round_dates[r] != kNoDate;
    rounds.push_back({{"round", progress.rounds[r]}, {"date", dated ? json(IsoDay(progress.round_dates[r])) : json()}});
  }
  json teams = json::array();
  for (int position = 0; position < table.state.n; ++position) {
    const int team = TeamAt(table.state, position);
    json places = json::array();
    json points = json::array();
    for (std::size_t r = 0; r < progress.rounds.size(); ++r) {
      const int place = At(team) < progress.positions[r].size() ? progress.positions[r][At(team)] : 0;
      places.push_back(place > 0 ? json(place) : json(nullptr));
      points.push_back(At(team) < progress.points[r].size() ? progress.points[r][At(team)] : 0);
    }
    teams.push_back({{"team", NameAsRead(table, team)}, {"places", places}, {"points", points}});
  }
  return {{"rounds", rounds}, {"teams", teams}};
}

// The cross-table by positions, as the printed one: row i is the host
// placed i + 1, column j the guest placed j + 1. A cell is the result at
// that ground, host's goals first, or null; the forfeit marks and the
// meetings the cells cannot hold (a pair met again at one ground) stand
// beside it, by positions too.
json CrossTableJson(const Table& table) {
  const LeagueState& state = table.state;
  if (!On(table.settings.show_cross_table)) return nullptr;
  std::vector<int> position_of(At(state.n), 0);
  for (int position = 0; position < state.n; ++position) position_of[At(TeamAt(state, position))] = position;
  json results = json::array();
  json forfeits = json::array();
  const bool marks = state.forfeit.size() == state.n;
  for (int row = 0; row < state.n; ++row) {
    const int host = TeamAt(state, row);
    json cells = json::array();
    for (int column = 0; column < state.n; ++column) {
      const int guest = TeamAt(state, column);
      const std::int64_t goals = state.host_goals(host, guest);
      cells.push_back(goals == kNoResult ? json(nullptr) : json::array({goals, state.guest_goals(host, guest)}));
      if (marks && state.forfeit(host, guest) != 0) forfeits.push_back({row, column});
    }
    results.push_back(std::move(cells));
  }
  json further = json::array();
  for (const FurtherMatch& match : state.further_matches) {
    further.push_back({{"host", position_of[At(match.host)]},
                       {"guest", position_of[At(match.guest)]},
                       {"goals", {match.host_goals, match.guest_goals}},
                       {"forfeit", match.forfeit}});
  }
  return {{"results", results}, {"forfeits", forfeits}, {"further_matches", further}};
}

json TableJson(const Settings& settings, const LeagueState& state) {
  const Table table = MakeTable(settings, state);
  const CriterionColumns columns = ColumnsOf(table);
  const std::vector<int> places = Places(table);
  json rows = json::array();
  for (int position = 0; position < state.n; ++position) rows.push_back(RowJson(table, columns, places, position));
  return {{"rows", rows},
          {"adjustments", AdjustmentsJson(state)},
          {"tie_explanation", ExplanationJson(table, places)},
          {"progress", ProgressJson(table)},
          {"cross_table", CrossTableJson(table)}};
}

json PlaceRankingJson(const FinishedRun& run) {
  if (run.tournament == nullptr || !run.tournament->place_ranking || run.place_ranking_settings == nullptr) {
    return nullptr;
  }
  const Tournament& state = *run.tournament;
  const Settings& settings = *run.place_ranking_settings;
  const LeagueState& ranking = *state.place_ranking;
  json table = TableJson(settings, ranking);
  for (json& row : table["rows"]) row["zone"] = nullptr;  // the ranking marks no zones
  table["cross_table"] = nullptr;  // its teams never met
  for (int position = 0; position < ranking.n; ++position) {
    json& row = table["rows"][At(position)];
    const std::size_t team = At(TeamAt(ranking, position));
    row["group"] = team < state.place_team_groups.size() ? state.place_team_groups[team] : std::string();
    row["qualifies"] = position < settings.qualifying_count;
  }
  return {{"place", settings.ranked_place},
          {"qualifying", settings.qualifying_count},
          {"count_only_top", settings.count_only_top},
          {"rules", RulesJson(settings)},
          {"table", table}};
}

json GroupsJson(const FinishedRun& run) {
  if (run.tournament == nullptr || run.tournament->empty()) return nullptr;
  const Tournament& state = *run.tournament;
  // A group's teams are numbered within it: moves name the file's teams.
  Settings own = run.settings;
  own.moved_to_bottom.clear();
  json groups = json::array();
  for (std::size_t group = 0; group < state.groups.size() && group < state.group_leagues.size(); ++group) {
    groups.push_back({{"name", state.groups[group]}, {"table", TableJson(own, state.group_leagues[group])}});
  }
  return groups;
}

json Document(const FinishedRun& run) {
  const Settings& settings = run.settings;
  const LeagueState& state = run.state;
  const bool grouped = run.tournament != nullptr && !run.tournament->empty();
  const SeasonPoint& point = grouped && !run.tournament->group_leagues.empty() && state.point.empty()
                                 ? run.tournament->group_leagues.front().point
                                 : state.point;
  return {{"format", kTablesJsonFormat},
          {"version", kTablesJsonVersion},
          {"league", settings.league},
          {"title", LeagueTitle(settings, state.competition)},
          {"season_point", SeasonPointJson(point)},
          {"rules", RulesJson(settings)},
          {"zones", ZonesJson(settings)},
          {"table", grouped ? json(nullptr) : TableJson(settings, state)},
          {"groups", GroupsJson(run)},
          {"place_ranking", grouped ? PlaceRankingJson(run) : json(nullptr)}};
}

}  // namespace

std::string TablesJsonLine(const FinishedRun& run) {
  // Names are UTF-8 as read; a byte that is not is replaced, never refused.
  return Document(run).dump(-1, ' ', false, json::error_handler_t::replace);
}

void WriteTablesJson(const FinishedRun& run, OutputFiles& files, OutputPane& pane) {
  FileSink file(pane, OutputLanguageOf(run.settings));
  file.Open(files, RunFilePath(run.settings, ".json"), "utf-8");
  file.Write(TablesJsonLine(run));
  file.Close();
}

}  // namespace rankora
