/*
 * Gives level teams the numbers that separate them and turns a written list of criterion names
 * into the order in which they are tried. Each value function fills `keys` in step with `teams`,
 * so that `keys[i]` belongs to `teams[i]`, and the table kTieCriteria binds such a function to its
 * id, name, switch and wording. CriterionRow reads that table by id, so rows have to stand in the
 * order of their ids. Settings text goes through ParseTieOrder, TieOrderOf falls back to the
 * default when that fails, and CriteriaInForce then takes out what the settings switch off. The
 * functions keep no state between calls.
 */
#include "core/tie_criteria.h"

// Each value function works on one tied group at a time and is called once
// per criterion and group, never per comparison, so the ordering compares
// plain numbers. Values that depend on the group (the scaled goal average,
// the place of a name) are computed for that group alone.

#include <algorithm>
#include <limits>

#include "core/name_collation.h"

namespace rankora {

namespace {

// A team beyond the end of `values` counts as 0. With an empty list each team gets 0, and the
// criterion separates nobody.
std::int64_t ValueOrZero(const TeamValues& values, int team) { return At(team) < values.size() ? values[At(team)] : 0; }

// Overwrites whatever `keys` held, so a vector used for an earlier group can be passed again.
// `value` receives the team number, not the position in the group.
template <typename Value>
void EachTeam(const TeamList& teams, std::vector<WideInt>& keys, Value value) {
  keys.resize(teams.size());
  for (std::size_t i = 0; i < teams.size(); ++i) keys[i] = value(teams[i]);
}

// Without goals conceded there is no quotient: 0:0 counts as 1.0, just like 2:2, and any goals
// scored give 9999.0, so 1:0 and 5:0 are equal here. Otherwise the division is done in doubles,
// 3:2 giving 1.5.
double RawGoalAverage(std::int64_t scored, std::int64_t conceded) {
  if (conceded == 0) return scored == 0 ? 1.0 : 9999.0;
  return static_cast<double>(scored) / static_cast<double>(conceded);
}

// The group's best goal average gets 9999 and its worst 0; the scan starts
// from -9999 and 9999 as its running extremes.
void GoalAverageValues(const Settings&, const LeagueState& s, const TeamList& teams, std::vector<WideInt>& keys) {
  std::vector<double> raw;
  double highest = -9999.0;
  double lowest = 9999.0;
  for (const int team : teams) {
    raw.push_back(RawGoalAverage(s.goals_for[At(team)], s.goals_against[At(team)]));
    highest = std::max(highest, raw.back());
    lowest = std::min(lowest, raw.back());
  }
  // The zeros are the result when all averages are equal. Without the return below, the scaling
  // would then divide zero by zero.
  keys.assign(teams.size(), 0);
  if (highest == lowest) return;
  for (std::size_t i = 0; i < raw.size(); ++i) {
    // The cast cuts off the fraction. Averages of 2.0, 1.5 and 1.0 become 9999, 4999 (from 4999.5)
    // and 0. The spread of the group sets the scale, so keys from different groups cannot be
    // compared with each other.
    keys[i] = static_cast<int>(9999.0 * (raw[i] - lowest) / (highest - lowest));
  }
}

void GoalDifferenceValues(const Settings&, const LeagueState& s, const TeamList& teams, std::vector<WideInt>& keys) {
  // The same 500 is added for each team and so leaves the order alone: 40 goals for and 45 against
  // give 495. The cast comes before the subtraction so that the difference is formed in the wide
  // type.
  EachTeam(teams, keys, [&](int t) { return 500 + static_cast<WideInt>(s.goals_for[At(t)]) - s.goals_against[At(t)]; });
}

// Goals, wins and away wins are read by team number without ValueOrZero, so these lists need an
// entry for each team in the group.
void GoalsScoredValues(const Settings&, const LeagueState& s, const TeamList& teams, std::vector<WideInt>& keys) {
  EachTeam(teams, keys, [&](int t) { return WideInt{s.goals_for[At(t)]}; });
}

void WinsValues(const Settings&, const LeagueState& s, const TeamList& teams, std::vector<WideInt>& keys) {
  EachTeam(teams, keys, [&](int t) { return WideInt{s.wins[At(t)]}; });
}

void AwayWinsValues(const Settings&, const LeagueState& s, const TeamList& teams, std::vector<WideInt>& keys) {
  EachTeam(teams, keys, [&](int t) { return WideInt{s.away_wins[At(t)]}; });
}

// Goes through ValueOrZero because the list may be shorter than the number of teams; a team
// without an entry is treated as ranked 0. Lots and away goals are read in the same way.
void RankingValues(const Settings&, const LeagueState& s, const TeamList& teams, std::vector<WideInt>& keys) {
  EachTeam(teams, keys, [&](int t) { return WideInt{ValueOrZero(s.ranking, t)}; });
}

void LotValues(const Settings&, const LeagueState& s, const TeamList& teams, std::vector<WideInt>& keys) {
  EachTeam(teams, keys, [&](int t) { return WideInt{ValueOrZero(s.lots, t)}; });
}

void AwayGoalsValues(const Settings&, const LeagueState& s, const TeamList& teams, std::vector<WideInt>& keys) {
  EachTeam(teams, keys, [&](int t) { return WideInt{ValueOrZero(s.away_goals_for, t)}; });
}

// The sum of `value` over every opponent of each team, once per game played
// against it: the cells of both grounds and every further meeting.
template <typename Value>
void OpponentSums(const LeagueState& s, const TeamList& teams, std::vector<WideInt>& keys, Value value) {
  keys.assign(teams.size(), 0);
  // Maps a team number to its position in the group, -1 for a team outside it. With five teams and
  // the group {4, 1} it holds -1, 1, -1, -1, 0. The further matches below need it because they
  // name teams by number.
  std::vector<int> index(At(std::max(s.n, 0)), -1);
  for (std::size_t i = 0; i < teams.size(); ++i) index[At(teams[i])] = static_cast<int>(i);
  for (std::size_t i = 0; i < teams.size(); ++i) {
    const int team = teams[i];
    for (int other = 0; other < s.n; ++other) {
      if (other == team) continue;
      // Each comparison adds 1 for a cell that holds a result, so `games` is 0, 1 or 2. An
      // opponent with 30 points met on both grounds adds 60.
      const int games = (s.host_goals(team, other) != kNoResult) + (s.host_goals(other, team) != kNoResult);
      if (games > 0) keys[i] += games * value(other);
    }
  }
  // Each entry counts as one more meeting. When both sides are in the group, each is credited with
  // the other's value; a match between two teams outside it adds nothing. Host and guest must be
  // below `s.n`, the length of `index`.
  for (const FurtherMatch& match : s.further_matches) {
    if (index[At(match.host)] >= 0) keys[At(index[At(match.host)])] += value(match.guest);
    if (index[At(match.guest)] >= 0) keys[At(index[At(match.guest)])] += value(match.host);
  }
}

// Takes each opponent's points as they stand in the state, without leaving out what it won against
// the team being valued.
void OpponentsPointsValues(const Settings&, const LeagueState& s, const TeamList& teams, std::vector<WideInt>& keys) {
  OpponentSums(s, teams, keys, [&](int o) { return WideInt{s.points[At(o)]}; });
}

// Leaves out the 500 that GoalDifferenceValues adds. Here it would be added once per game, and a
// team with more games would gain from it.
void OpponentsGoalDifferenceValues(const Settings&, const LeagueState& s, const TeamList& teams,
                                   std::vector<WideInt>& keys) {
  OpponentSums(s, teams, keys,
               [&](int o) { return static_cast<WideInt>(s.goals_for[At(o)]) - s.goals_against[At(o)]; });
}

void OpponentsGoalsScoredValues(const Settings&, const LeagueState& s, const TeamList& teams,
                                std::vector<WideInt>& keys) {
  OpponentSums(s, teams, keys, [&](int o) { return WideInt{s.goals_for[At(o)]}; });
}

void PointsLostValues(const Settings& settings, const LeagueState& s, const TeamList& teams,
                      std::vector<WideInt>& keys) {
  EachTeam(teams, keys, [&](int t) {
    // This is the number of points lost with its sign turned, so the fewest lost gives the largest
    // key. With 3 points for a win, 24 points from 10 games give 24 - 30 = -6.
    return static_cast<WideInt>(s.points[At(t)]) - static_cast<WideInt>(settings.points_for_win) * s.games[At(t)];
  });
}

// The first name in collation order gets the largest key; equal names
// (only identical bytes are) share it.
void AlphabeticalValues(const Settings&, const LeagueState& s, const TeamList& teams, std::vector<WideInt>& keys) {
  // Copied in the order of `teams`, so the positions CollationOrder returns serve as indexes into
  // both `names` and `keys`.
  std::vector<std::string> names;
  names.reserve(teams.size());
  for (const int team : teams) names.push_back(s.names[At(team)]);
  const std::vector<std::size_t> sorted = CollationOrder(names);
  keys.assign(teams.size(), 0);
  WideInt place = 0;
  for (std::size_t i = 0; i < sorted.size(); ++i) {
    // The place moves on only when the name changes, and then to the number of names before it.
    // For B, A, A the sorted positions are 1, 2, 0 and the keys become -2, 0, 0. Comparing
    // neighbours is enough only while identical names stand side by side in `sorted`.
    if (i > 0 && names[sorted[i]] != names[sorted[i - 1]]) place = static_cast<WideInt>(i);
    keys[sorted[i]] = -place;
  }
}

using C = OrderCriterion;
using P = TieCriterion;
using K = CriterionColumn;
using Id = SettingId;

}  // namespace

// Each row: the name, switch, key part, fewer is better, final and value
// function; the label, the rules sentence's own name, the run description's
// words; the value worded before or after it and, for other languages, as a
// count or a value; the essential table's column, heading and CSV head; the
// window's label; and the meaning --help and the manual give.
// clang-format off
const std::array<TieCriterionRow, 14> kTieCriteria = {{
    {C::kHeadToHead, "head-to-head", Id::kHeadToHead, P::kMiniBasicValue, false, false, nullptr,
     RANKORA_TR3("Output", "head-to-head", "rules sentence"), "", RANKORA_TR3("Output", "head-to-head", "ranked by"),
     "", "", "", "", "",
     K::kNone, "", "", RANKORA_TR("Window", "head-to-head"),
     "the mini-table of the level teams' games among themselves"},
    {C::kGoalAverage, "goal-average", Id::kByGoalAverage, P::kGoalAverage, false, false, GoalAverageValues,
     RANKORA_TR3("Output", "goal average", "rules sentence"), "", RANKORA_TR3("Output", "goal average", "ranked by"),
     "goal average", "", "", "", RANKORA_TR("Output", "goal average %1"),
     K::kGoalAverage, "GR", RANKORA_TR("Output", "goal average"), RANKORA_TR("Window", "goal average"),
     "goals scored divided by goals conceded"},
    {C::kGoalDifference, "goal-difference", Id::kByGoalDifference, P::kGoalDifference, false, false,
     GoalDifferenceValues,
     RANKORA_TR3("Output", "goal difference", "rules sentence"), "",
     RANKORA_TR3("Output", "goal difference", "ranked by"),
     "goal difference", "", "", "", RANKORA_TR("Output", "goal difference %1"),
     K::kDifference, "GD", RANKORA_TR("Output", "goal difference"), RANKORA_TR("Window", "goal difference"),
     "goals scored less goals conceded"},
    {C::kGoalsScored, "goals-scored", Id::kByGoalsScored, P::kGoalsScored, false, false, GoalsScoredValues,
     RANKORA_TR3("Output", "goals scored", "rules sentence"), "", RANKORA_TR3("Output", "goals scored", "ranked by"),
     "", "goals scored", "goal scored", RANKORA_TR_N("Output", "%n goals scored"), "",
     K::kWhole, "GF", RANKORA_TR("Output", "goals for"), RANKORA_TR("Window", "goals scored"),
     "goals scored"},
    {C::kWins, "wins", Id::kByWins, P::kWins, false, false, WinsValues,
     RANKORA_TR3("Output", "wins", "rules sentence"), "", RANKORA_TR3("Output", "wins", "ranked by"),
     "", "wins", "win", RANKORA_TR_N("Output", "%n wins"), "",
     K::kWhole, "W", RANKORA_TR("Output", "wins"), RANKORA_TR("Window", "wins"),
     "games won"},
    {C::kAwayWins, "away-wins", Id::kByAwayWins, P::kAwayWins, false, false, AwayWinsValues,
     RANKORA_TR3("Output", "away wins", "rules sentence"), "", RANKORA_TR3("Output", "away wins", "ranked by"),
     "", "away wins", "away win", RANKORA_TR_N("Output", "%n away wins"), "",
     K::kWhole, "AW", RANKORA_TR("Output", "away wins"), RANKORA_TR("Window", "away wins"),
     "games won as guest"},
    {C::kRanking, "ranking", Id::kByRanking, P::kRanking, false, false, RankingValues,
     RANKORA_TR3("Output", "ranking from the file", "rules sentence"),
     RANKORA_TR3("Output", "the ranking from the file", "rules sentence"),
     RANKORA_TR3("Output", "additional ranking", "ranked by"),
     "ranking from the file", "", "", "", RANKORA_TR("Output", "ranking from the file %1"),
     K::kWhole, "R", RANKORA_TR("Output", "ranking"), RANKORA_TR("Window", "additional ranking"),
     "the additional ranking given in the file, higher first"},
    {C::kLots, "lots", Id::kByLots, P::kLot, false, true, LotValues,
     RANKORA_TR3("Output", "drawing lots", "rules sentence"), "", RANKORA_TR3("Output", "drawing lots", "ranked by"),
     "lots drawn", "", "", "", RANKORA_TR("Output", "lots drawn %1"),
     K::kWhole, "D", RANKORA_TR("Output", "random draw"), RANKORA_TR("Window", "drawing lots"),
     "lots drawn afresh for every run"},
    {C::kAwayGoals, "away-goals", std::nullopt, P::kAwayGoals, false, false, AwayGoalsValues,
     RANKORA_TR3("Output", "away goals", "rules sentence"), "", RANKORA_TR3("Output", "away goals", "ranked by"),
     "", "away goals", "away goal", RANKORA_TR_N("Output", "%n away goals"), "",
     K::kWhole, "AG", RANKORA_TR("Output", "away goals for"), RANKORA_TR("Window", "away goals"),
     "goals scored as guest over the season"},
    {C::kOpponentsPoints, "opponents-points", std::nullopt, P::kOpponentsPoints, false, false,
     OpponentsPointsValues,
     RANKORA_TR3("Output", "opponents' points", "rules sentence"), "",
     RANKORA_TR3("Output", "opponents' points", "ranked by"),
     "opponents' points", "", "", "", RANKORA_TR("Output", "opponents' points %1"),
     K::kWhole, "OP", RANKORA_TR("Output", "opponents points"), RANKORA_TR("Window", "opponents' points"),
     "the points of every opponent, counted once per game played against it"},
    {C::kOpponentsGoalDifference, "opponents-goal-difference", std::nullopt, P::kOpponentsGoalDifference, false,
     false, OpponentsGoalDifferenceValues,
     RANKORA_TR3("Output", "opponents' goal difference", "rules sentence"), "",
     RANKORA_TR3("Output", "opponents' goal difference", "ranked by"),
     "opponents' goal difference", "", "", "", RANKORA_TR("Output", "opponents' goal difference %1"),
     K::kWhole, "OGD", RANKORA_TR("Output", "opponents goal difference"),
     RANKORA_TR("Window", "opponents' goal difference"),
     "the goal difference of every opponent, counted once per game played against it"},
    {C::kOpponentsGoalsScored, "opponents-goals-scored", std::nullopt, P::kOpponentsGoalsScored, false, false,
     OpponentsGoalsScoredValues,
     RANKORA_TR3("Output", "opponents' goals scored", "rules sentence"), "",
     RANKORA_TR3("Output", "opponents' goals scored", "ranked by"),
     "opponents' goals scored", "", "", "", RANKORA_TR("Output", "opponents' goals scored %1"),
     K::kWhole, "OGF", RANKORA_TR("Output", "opponents goals for"), RANKORA_TR("Window", "opponents' goals scored"),
     "the goals scored by every opponent, counted once per game played against it"},
    {C::kFewestPointsLost, "fewest-points-lost", std::nullopt, P::kFewestPointsLost, true, false, PointsLostValues,
     RANKORA_TR3("Output", "fewest points lost", "rules sentence"), "",
     RANKORA_TR3("Output", "fewest points lost", "ranked by"),
     "", "points lost", "point lost", RANKORA_TR_N("Output", "%n points lost"), "",
     K::kWhole, "PL", RANKORA_TR("Output", "points lost"), RANKORA_TR("Window", "fewest points lost"),
     "the points a win is worth times the games played, less the points; fewer first"},
    {C::kAlphabetical, "alphabetical", std::nullopt, P::kAlphabetical, false, true, AlphabeticalValues,
     RANKORA_TR3("Output", "alphabetical order", "rules sentence"), "",
     RANKORA_TR3("Output", "alphabetical order", "ranked by"),
     "name", "", "", "", RANKORA_TR("Output", "name %1"),
     K::kNone, "", "", RANKORA_TR("Window", "alphabetical order"),
     "the team names in ICU root collation, as the teams of a list of matches are ordered"},
}};
// clang-format on

namespace {

// Guards the rule CriterionRow depends on: a row's index equals the numeric value of its id. A new
// criterion therefore needs its row at the matching place in the table, not just anywhere.
constexpr bool RowsStandAtTheirIds() {
  for (std::size_t i = 0; i < kCriteriaCount; ++i) {
    if (static_cast<std::size_t>(kTieCriteria[i].id) != i) return false;
  }
  return true;
}

}  // namespace

// The id is used directly as an index with no search, so it must be one that has a row.
const TieCriterionRow& CriterionRow(OrderCriterion id) { return kTieCriteria[static_cast<std::size_t>(id)]; }

// The names come from the same rows ParseTieOrder compares against, so a criterion added to the
// table appears in the help under the spelling that is accepted.
std::string CriteriaHelpText() {
  std::string text = "\nTie-breakers, as --order and the settings name them:\n";
  for (const TieCriterionRow& row : kTieCriteria) {
    text.append("  ").append(row.name).append("\n      ").append(row.meaning);
    text.append(row.final ? "; nothing may follow it\n" : "\n");
  }
  return text;
}

// Finds the row that computes a given key part. Callers must be ready for null, which is also the
// answer for the part of head-to-head.
const TieCriterionRow* CriterionOfPart(TieCriterion part) {
  for (const TieCriterionRow& row : kTieCriteria) {
    // Head-to-head has no value function in its row, so it is passed over even when its part
    // matches.
    if (row.values != nullptr && row.part == part) return &row;
  }
  return nullptr;
}

// On success `order` holds the ids in the order written and `reason` is left as it was; on failure
// `order` is empty. "wins, lots" is accepted, while "lots,wins" is refused because lots is final.
// Names must match exactly apart from blanks around them, so "Wins" is not found.
bool ParseTieOrder(std::string_view text, TieOrder& order, std::string& reason) {
  // Both `seen` and the check of the rows run to kCriteriaCount, so the table must have exactly
  // that many rows.
  static_assert(kTieCriteria.size() == kCriteriaCount);
  order.clear();
  if (!RowsStandAtTheirIds()) return false;
  std::array<bool, kCriteriaCount> seen{};
  text = TrimBlanks(text);
  // An empty list is an order of no tie-breakers: level teams share places.
  if (text.empty()) return true;
  for (std::size_t from = 0;;) {
    const std::size_t comma = text.find(',', from);
    // Without a further comma the rest of the text is the name. After a trailing comma, as in
    // "wins,", `from` equals the length of the text, which substr allows; the name is then empty
    // and is refused below.
    const std::string_view name = TrimBlanks(text.substr(from, comma == std::string_view::npos ? comma : comma - from));
    const auto row = std::find_if(kTieCriteria.begin(), kTieCriteria.end(),
                                  [&](const TieCriterionRow& r) { return r.name == name; });
    // The order of these tests matters. An empty name is caught before it could be reported as
    // unknown, and `row` is read only once it is known not to be the end. "lots,lots" is reported
    // as named twice, since that test comes before the one for a final criterion.
    if (name.empty()) {
      reason = "a criterion name is missing between two commas";
    } else if (row == kTieCriteria.end()) {
      reason = "\"" + std::string(name) + "\" is not a criterion";
    } else if (seen[static_cast<std::size_t>(row->id)]) {
      reason = "\"" + std::string(name) + "\" is named twice";
    } else if (!order.empty() && CriterionRow(order.back()).final) {
      reason = "nothing can follow \"" + std::string(CriterionRow(order.back()).name) + "\"";
    } else {
      seen[static_cast<std::size_t>(row->id)] = true;
      order.push_back(row->id);
      if (comma == std::string_view::npos) return true;
      from = comma + 1;
      continue;
    }
    // Drops the names accepted before the bad one, so a caller never sees half an order.
    order.clear();
    return false;
  }
}

// The reverse of ParseTieOrder, in a uniform spelling: an order read from "wins , lots" comes back
// as "wins,lots". An empty order gives an empty text, which parses as an empty order again.
std::string TieOrderText(const TieOrder& order) {
  std::string text;
  for (const OrderCriterion id : order) text.append(text.empty() ? "" : ",").append(CriterionRow(id).name);
  return text;
}

// Falls back to the default only when the text cannot be parsed, and the reason is then dropped.
// An empty setting parses successfully and stays an order without tie-breakers.
TieOrder TieOrderOf(const Settings& settings) {
  TieOrder order;
  std::string reason;
  if (ParseTieOrder(settings.tie_order, order, reason)) return order;
  ParseTieOrder(kDefaultTieOrder, order, reason);
  return order;
}

bool CriterionOn(const Settings& settings, OrderCriterion id) {
  const TieCriterionRow& row = CriterionRow(id);
  // A row without a switch, such as away goals, counts as on. That test has to come first, because
  // the flag is dereferenced only when there is one.
  return !row.on_flag || On(FlagValue(settings, *row.on_flag));
}

// Switches can only remove criteria, never add one the order does not name. The rest keep their
// sequence: "goal-difference,goals-scored,wins" with goals scored switched off leaves goal
// difference, then wins.
TieOrder CriteriaInForce(const Settings& settings) {
  TieOrder order = TieOrderOf(settings);
  std::erase_if(order, [&](OrderCriterion id) { return !CriterionOn(settings, id); });
  return order;
}

}  // namespace rankora
