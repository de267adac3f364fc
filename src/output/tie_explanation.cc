#include "output/tie_explanation.h"

// A pair of neighbours is explained by walking the steps that held both its
// teams, in the order the ordering took them, to the first whose keys tell
// the two apart. Which steps hold which pair is worked out once for the whole
// table, so the work stays in proportion to what the ordering recorded.

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <optional>
#include <utility>

#include "core/tie_criteria.h"
#include "output/adjustment_notes.h"
#include "output/csv_line.h"
#include "output/number_text.h"
#include "output/rules_sentence.h"
#include "output/standings_line.h"
#include "output/table_files.h"
#include "output/text_layout.h"

namespace rankora {

namespace {

// A larger group is named by its places, so that a league of thousands of
// level teams does not list them all on every line.
constexpr int kNamedGroupLimit = 4;

// Places 1 to 99 take two characters, as in the standings.
constexpr int kPlaceWidth = 2;

enum class Rule { kPoints, kPointsPerGame, kPointsRatio };

Rule RuleInForce(const Settings& settings) {
  if (On(settings.rank_by_points)) return Rule::kPoints;
  if (On(settings.rank_by_points_per_game)) return Rule::kPointsPerGame;
  if (On(settings.rank_by_points_ratio)) return Rule::kPointsRatio;
  return Rule::kPoints;
}

std::string WideText(WideInt value) {
  if (value == 0) return "0";
  // Digit by digit from the value's own sign, so that the most negative
  // value needs no negation.
  std::string reversed;
  for (WideInt rest = value; rest != 0; rest /= 10) {
    const int digit = static_cast<int>(rest % 10);
    reversed += static_cast<char>('0' + (digit < 0 ? -digit : digit));
  }
  if (value < 0) reversed += '-';
  return std::string(reversed.rbegin(), reversed.rend());
}

// A key in thousandths (points per game, points ratio) as the quotient it
// stands for.
std::string ThousandthsText(WideInt value) { return ThreeDecimals(static_cast<double>(value) / 1000.0); }

std::string CountWord(int count) {
  static constexpr std::string_view kWords[] = {"two", "three", "four", "five", "six", "seven", "eight", "nine", "ten"};
  if (count >= 2 && count <= 10) return std::string(kWords[count - 2]);
  return WholeText(count);
}

std::string Joined(const std::vector<std::string>& parts, std::string_view separator) {
  std::string text;
  for (std::size_t i = 0; i < parts.size(); ++i) text.append(i == 0 ? "" : separator).append(parts[i]);
  return text;
}

// How a criterion is worded: its name in the CSV cell, and either a word
// before the value ("goal difference +3") or a unit after it ("3 wins").
struct Words {
  std::string_view name;
  std::string_view before;
  std::string_view after;
  std::string_view after_one;
};

Words BasicWords(Rule rule) {
  switch (rule) {
    case Rule::kPoints:
      return {"points", "", "points", "point"};
    case Rule::kPointsPerGame:
      return {"points per game", "", "points per game", "points per game"};
    case Rule::kPointsRatio:
      return {"points ratio", "points ratio", "", ""};
  }
  return {};
}

Words CriterionWords(TieCriterion criterion, Rule rule) {
  switch (criterion) {
    case TieCriterion::kNotMovedDown:
      return {"moved to the bottom", "", "", ""};
    case TieCriterion::kBasicValue:
    case TieCriterion::kMiniBasicValue:
      return BasicWords(rule);
    case TieCriterion::kMiniGoalDifference:
      return {"goal difference", "goal difference", "", ""};
    case TieCriterion::kMiniAwayGoals:
      return {"away goals", "", "away goals", "away goal"};
    case TieCriterion::kMiniGoalsScored:
      return {"goals scored", "", "goals scored", "goal scored"};
    default:
      break;
  }
  // The season's criteria are worded by their rows in the criteria table.
  const TieCriterionRow* row = CriterionOfPart(criterion);
  if (row == nullptr) return {};
  return {row->label, row->before, row->after, row->after_one};
}

// "3 wins", "goal difference +3".
std::string ValuePhrase(const Words& words, const std::string& value) {
  if (!words.before.empty()) return std::string(words.before) + " " + value;
  return value + " " + std::string(value == "1" ? words.after_one : words.after);
}

// "3 wins to 1", "goal difference +3 to -1".
std::string ComparisonPhrase(const Words& words, const std::string& above, const std::string& below) {
  return ValuePhrase(words, above) + " to " + below;
}

// What the run's records say, and the places as the standings print them.
struct Context {
  const Settings& settings;
  const LeagueState& state;
  Rule rule;
  std::vector<std::string> places;  // a shared place repeats the number of the place it shares
};

std::vector<std::string> PlaceTexts(const LeagueState& state) {
  const std::vector<bool> shared = SharedPlaces(state);
  std::vector<std::string> places(shared.size());
  for (std::size_t p = 0; p < places.size(); ++p) {
    places[p] = p > 0 && shared[p] ? places[p - 1] : WholeText(static_cast<std::int64_t>(p) + 1);
  }
  return places;
}

int TeamAt(const Context& c, int position) { return c.state.order[At(position)]; }

const std::string& NameAt(const Context& c, int position) { return c.state.names[At(TeamAt(c, position))]; }

const WideInt* KeyRow(const TieStep& step, int position) {
  return step.keys.data() + At(position - step.start) * step.criteria.size();
}

// The first part of the step's keys in which the teams at `position` and the
// one below differ, or -1.
int FirstDifference(const TieStep& step, int position) {
  const WideInt* above = KeyRow(step, position);
  const WideInt* below = KeyRow(step, position + 1);
  for (std::size_t i = 0; i < step.criteria.size(); ++i) {
    if (above[i] != below[i]) return static_cast<int>(i);
  }
  return -1;
}

struct Quotient {
  double numerator = 0;
  double denominator = 0;
};

// Points per game or points ratio of the team at `position`, from the
// season's figures or, for a head-to-head step, from that level's figures.
Quotient PointsQuotient(const Context& c, const TieStep& step, int position) {
  const LeagueState& s = c.state;
  const int team = TeamAt(c, position);
  const bool mini = step.kind == TieStepKind::kHeadToHead;
  const auto value = [&](const TeamValues& season, const std::vector<TeamValues>& levels) {
    if (mini) return MiniValue(s, levels, step.level, team);
    return At(team) < season.size() ? season[At(team)] : std::int64_t{0};
  };
  const auto points = static_cast<double>(value(s.points, s.mini_points));
  const std::int64_t games = value(s.games, s.mini_games);
  if (c.rule == Rule::kPointsPerGame) return {points, static_cast<double>(games)};
  if (games == 0) return {points, 0};
  const auto win = static_cast<double>(c.settings.points_for_win);
  if (!HomeAwayGames(c.settings)) return {points, win * static_cast<double>(games)};
  return {points, win * static_cast<double>(value(s.home_games, s.mini_home_games)) +
                      (win + 1) * static_cast<double>(value(s.away_games, s.mini_away_games))};
}

bool IsQuotient(const Context& c, TieCriterion criterion) {
  if (criterion == TieCriterion::kGoalAverage) return true;
  const bool basic = criterion == TieCriterion::kBasicValue || criterion == TieCriterion::kMiniBasicValue;
  return basic && c.rule != Rule::kPoints;
}

Quotient QuotientOf(const Context& c, const TieStep& step, TieCriterion criterion, int position) {
  if (criterion != TieCriterion::kGoalAverage) return PointsQuotient(c, step, position);
  const std::size_t team = At(TeamAt(c, position));
  return {static_cast<double>(c.state.goals_for[team]), static_cast<double>(c.state.goals_against[team])};
}

// The text of a key part: the value it stands for as the other tables print
// it, not the offset, scale or truncation the key gives it.
std::string PartText(const Context& c, const TieStep& step, int part, int position, bool csv) {
  const TieCriterion criterion = step.criteria[At(part)];
  const WideInt value = KeyRow(step, position)[part];
  const std::size_t team = At(TeamAt(c, position));
  switch (criterion) {
    case TieCriterion::kGoalAverage:
      return GoalAverageText(c.state.goals_for[team], c.state.goals_against[team], csv);
    case TieCriterion::kBasicValue:
    case TieCriterion::kMiniBasicValue: {
      if (c.rule == Rule::kPoints) return WideText(value);
      const Quotient q = PointsQuotient(c, step, position);
      return QuotientText(q.numerator, q.denominator, csv);
    }
    case TieCriterion::kMiniGoalDifference:
    case TieCriterion::kGoalDifference:
      return (!csv && value > 500 ? "+" : "") + WideText(value - 500);
    case TieCriterion::kRanking:
      // As the essential table shows it: a later group's raise moves every
      // team alike, so the comparison stays the same.
      return WholeText(c.state.ranking[team]);
    case TieCriterion::kAlphabetical:
      return c.state.names[team];
    default: {
      // A criterion where fewer is better keeps minus its value in the key.
      const TieCriterionRow* row = CriterionOfPart(criterion);
      return WideText(row != nullptr && row->fewer_is_better ? -value : value);
    }
  }
}

// Both teams' texts of the deciding part. Quotients that three decimals do
// not tell apart show in full, so that a line never reads "x to x".
std::pair<std::string, std::string> DecidingTexts(const Context& c, const TieStep& step, int part, int position,
                                                  bool csv) {
  std::pair<std::string, std::string> texts{PartText(c, step, part, position, csv),
                                            PartText(c, step, part, position + 1, csv)};
  const TieCriterion criterion = step.criteria[At(part)];
  if (texts.first != texts.second || !IsQuotient(c, criterion)) return texts;
  for (auto [text, p] : {std::pair{&texts.first, position}, std::pair{&texts.second, position + 1}}) {
    const Quotient q = QuotientOf(c, step, criterion, p);
    if (q.denominator != 0) *text = CsvDecimal(q.numerator / q.denominator);
  }
  return texts;
}

// The parts [0, count) that the two teams share: "6 points, goal difference +1".
std::vector<std::string> SharedValues(const Context& c, const TieStep& step, int position, int count) {
  std::vector<std::string> values;
  for (int i = 0; i < count; ++i) {
    const Words words = CriterionWords(step.criteria[At(i)], c.rule);
    values.push_back(ValuePhrase(words, PartText(c, step, i, position, false)));
  }
  return values;
}

// "level on 3 points, goal difference +1": the parts [0, count) the key
// holds level. A part whose printed values differ (goal averages that the
// key scales alike beside a team at +inf) is said not to have separated
// them, with both values, never called level.
std::string LevelPhrase(const Context& c, const TieStep& step, int position, int count) {
  std::vector<std::string> level;
  std::vector<std::string> unseparated;
  for (int i = 0; i < count; ++i) {
    const std::string above = PartText(c, step, i, position, false);
    const std::string below = PartText(c, step, i, position + 1, false);
    const Words words = CriterionWords(step.criteria[At(i)], c.rule);
    if (above == below) {
      level.push_back(ValuePhrase(words, above));
    } else {
      unseparated.push_back(std::string(words.name) + " did not separate them (" + above + " and " + below + ")");
    }
  }
  std::string phrase = level.empty() ? std::string() : "level on " + Joined(level, ", ");
  if (!unseparated.empty()) phrase += (phrase.empty() ? "" : "; ") + Joined(unseparated, "; ");
  return phrase;
}

// A team's basic value from the points it earned, as the standings show it.
std::string BasicTextAsRead(const Context& c, int position, bool csv) {
  if (c.rule == Rule::kPoints) return WholeText(c.state.points[At(TeamAt(c, position))]);
  const Quotient q = PointsQuotient(c, c.state.tie_steps.front(), position);
  return QuotientText(q.numerator, q.denominator, csv);
}

// What a pair was level on under the basic rule, in running text ("49
// points", "a points ratio of 0.750") and in its CSV cell.
struct Level {
  std::string txt;
  std::string csv;
};

Level MakeLevel(const Context& c, const std::string& value, std::string_view remark) {
  Level level;
  level.csv = ValuePhrase(BasicWords(c.rule), value);
  level.txt = c.rule == Rule::kPointsRatio ? "a points ratio of " + value : level.csv;
  level.txt += remark;
  level.csv += remark;
  return level;
}

// The level as the key holds it, when the printed values do not show it.
Level KeyLevel(const Context& c, WideInt key, std::string_view remark) {
  return MakeLevel(c, c.rule == Rule::kPoints ? WideText(key) : ThousandthsText(key), remark);
}

// The level of two teams the basic rule left level, as the standings show
// it. The key truncates a quotient to whole thousandths, and lowers the
// points of teams moved to the bottom; where that makes teams level whose
// printed values differ, the key's value is given and the reason with it.
Level PairLevel(const Context& c, int position) {
  const TieStep& basic = c.state.tie_steps.front();
  const WideInt* row = KeyRow(basic, position);
  if (row[0] == 0) {
    const std::vector<WideInt>& as_read = c.state.basic_values_as_read;
    if (as_read[At(TeamAt(c, position))] != as_read[At(TeamAt(c, position + 1))]) {
      return KeyLevel(c, row[1], " with 100 points off for each move to the bottom");
    }
  }
  const std::string text = BasicTextAsRead(c, position, false);
  if (c.rule == Rule::kPoints || text == BasicTextAsRead(c, position + 1, false)) return MakeLevel(c, text, "");
  return KeyLevel(c, row[1], " in whole thousandths");
}

std::string PlacesText(const TieStep& step) {
  return "places " + WholeText(step.start + 1) + " to " + WholeText(step.stop);
}

std::vector<std::string> GroupNames(const Context& c, const TieStep& step) {
  std::vector<std::string> names;
  for (int p = step.start; p < step.stop; ++p) names.push_back(NameAt(c, p));
  return names;
}

bool NamedInFull(const TieStep& step) { return step.stop - step.start <= kNamedGroupLimit; }

// "A, B and C", or "the 12 teams in places 5 to 16".
std::string GroupText(const Context& c, const TieStep& step) {
  if (NamedInFull(step)) return NameList(GroupNames(c, step));
  return "the " + CountWord(step.stop - step.start) + " teams in " + PlacesText(step);
}

std::string GroupCsv(const Context& c, const TieStep& step) {
  return NamedInFull(step) ? Joined(GroupNames(c, step), ", ") : PlacesText(step);
}

// "A, B and C (the three teams on 49 points)", or "the 12 teams still
// level, places 5 to 16".
std::string GroupInContext(const Context& c, const TieStep& step, const std::string& context) {
  const std::string teams = "the " + CountWord(step.stop - step.start) + " teams " + context;
  if (NamedInFull(step)) return NameList(GroupNames(c, step)) + " (" + teams + ")";
  return teams + ", " + PlacesText(step);
}

bool IsRepeatedHeadToHead(const TieStep& step) { return step.kind == TieStepKind::kHeadToHead && step.level > 0; }

std::string HeadToHeadName(const TieStep& step) {
  return IsRepeatedHeadToHead(step) ? "repeated head-to-head" : "head-to-head";
}

// A step the pair went through level, in running text.
std::string LevelNote(const Context& c, const TieStep& step, int position) {
  const std::string group = GroupText(c, step);
  if (!step.applied) {
    return HeadToHeadName(step) + " among " + group +
           " not used, as not all their games against each other have been played";
  }
  const int parts = static_cast<int>(step.criteria.size());
  return "level on " + HeadToHeadName(step) + " among " + group + " (" +
         Joined(SharedValues(c, step, position, parts), ", ") + ")";
}

// A pair of neighbours the basic rule left level, as far as it has been
// explained.
struct Pair {
  int position = 0;
  Level level;
  int outer_start = 0, outer_stop = 0;  // the group tied on the basic rule
  std::vector<int> level_steps;         // the head-to-head steps that left it level
};

// Head-to-head steps a pair went through level beyond this many are
// counted, not described, so that a league split one team per level does
// not give its lowest pairs a line per level.
constexpr std::size_t kDescribedLevelSteps = 3;

// The head-to-head steps the pair went through level, in running text: all
// of them, or the first and the last with a count of those between.
std::vector<std::string> LevelNotes(const Context& c, const Pair& pair) {
  const std::vector<int>& steps = pair.level_steps;
  const auto note = [&](int index) { return LevelNote(c, c.state.tie_steps[At(index)], pair.position); };
  std::vector<std::string> notes;
  if (steps.size() <= kDescribedLevelSteps) {
    for (const int index : steps) notes.push_back(note(index));
    return notes;
  }
  notes.push_back(note(steps.front()));
  notes.push_back("level on " + WholeText(static_cast<std::int64_t>(steps.size()) - 2) +
                  " further repeated head-to-heads among ever fewer teams");
  notes.push_back(note(steps.back()));
  return notes;
}

// "on 49 points" for the group tied on the basic rule, "still level" for a
// smaller one inside it.
std::string GroupContext(const Pair& pair, const TieStep& step) {
  if (step.start == pair.outer_start && step.stop == pair.outer_stop) return "on " + pair.level.txt;
  return "still level";
}

TieExplanationRow StartRow(const Context& c, const Pair& pair, TieOutcome outcome, int step) {
  TieExplanationRow row;
  row.position_above = pair.position;
  row.outcome = outcome;
  row.step = step;
  row.cells[0] = c.places[At(pair.position)];
  row.cells[1] = NameAt(c, pair.position);
  row.cells[2] = c.places[At(pair.position + 1)];
  row.cells[3] = NameAt(c, pair.position + 1);
  row.cells[4] = pair.level.csv;
  row.text = "level on " + pair.level.txt;
  for (const std::string& note : LevelNotes(c, pair)) row.text += "; " + note;
  return row;
}

TieExplanationRow SeparatedRow(const Context& c, const Pair& pair, int step_index, int part) {
  const TieStep& step = c.state.tie_steps[At(step_index)];
  const int p = pair.position;
  const TieCriterion criterion = step.criteria[At(part)];
  const Words words = CriterionWords(criterion, c.rule);
  const bool head_to_head = step.kind == TieStepKind::kHeadToHead;
  TieExplanationRow row = StartRow(c, pair, TieOutcome::kSeparated, step_index);
  row.part = part;
  row.cells[5] = (head_to_head ? HeadToHeadName(step) + " " : "") + std::string(words.name);
  std::tie(row.cells[6], row.cells[7]) = DecidingTexts(c, step, part, p, true);
  row.cells[8] = GroupCsv(c, step);

  const auto [above_text, below_text] = DecidingTexts(c, step, part, p, false);
  std::string decision = ComparisonPhrase(words, above_text, below_text);
  if (part > 0) decision = LevelPhrase(c, step, p, part) + ", then " + decision;
  const std::string where = IsRepeatedHeadToHead(step) ? "head-to-head repeated among "
                            : head_to_head             ? "head-to-head among "
                                                       : "among ";
  row.text += "; " + where + GroupInContext(c, step, GroupContext(pair, step)) + ": " + decision;
  return row;
}

TieExplanationRow SharedRow(const Context& c, const Pair& pair, int step_index) {
  TieExplanationRow row = StartRow(c, pair, TieOutcome::kSharedPlace, step_index);
  row.cells[5] = "level on every criterion in force";
  std::string values;
  if (step_index >= 0) {
    const TieStep& step = c.state.tie_steps[At(step_index)];
    row.cells[8] = GroupCsv(c, step);
    if (!step.criteria.empty()) {
      const int parts = static_cast<int>(step.criteria.size());
      values = " (" + Joined(SharedValues(c, step, pair.position, parts), ", ") + ")";
    }
  }
  row.text += "; level on every criterion in force" + values + ": they share place " + c.places[At(pair.position)];
  return row;
}

std::int64_t TimesMoved(const Context& c, int position) {
  const std::int64_t number = TeamAt(c, position) + 1;
  return std::count(c.settings.moved_to_bottom.begin(), c.settings.moved_to_bottom.end(), number);
}

std::string TimesWord(std::int64_t times) {
  if (times == 1) return "once";
  if (times == 2) return "twice";
  return WholeText(times) + " times";
}

// The last team above the teams moved to the bottom and the first of them:
// explained when the move, not the basic rule, put the second below.
std::optional<TieExplanationRow> MovedRow(const Context& c, int position) {
  const std::vector<WideInt>& as_read = c.state.basic_values_as_read;
  if (as_read.size() != At(c.state.n)) return std::nullopt;
  const WideInt above = as_read[At(TeamAt(c, position))];
  const WideInt below = as_read[At(TeamAt(c, position + 1))];
  if (below < above) return std::nullopt;
  const auto text = [&](int p, bool csv) { return BasicTextAsRead(c, p, csv); };
  Pair pair;
  pair.position = position;
  if (below == above) pair.level = MakeLevel(c, text(position, false), "");
  TieExplanationRow row = StartRow(c, pair, TieOutcome::kMovedDown, -1);
  const std::string& moved = NameAt(c, position + 1);
  row.cells[5] = "moved to the bottom";
  row.cells[6] = text(position, true);
  row.cells[7] = text(position + 1, true);
  if (below == above) {
    row.text += "; " + moved + " was moved to the bottom of the table";
    const std::int64_t times_below = TimesMoved(c, position + 1);
    const std::int64_t times_above = TimesMoved(c, position);
    if (times_above > 0)
      row.text += " " + TimesWord(times_below) + ", " + NameAt(c, position) + " " + TimesWord(times_above);
  } else {
    row.text = moved + " has " +
               ComparisonPhrase(BasicWords(c.rule), text(position + 1, false), text(position, false)) +
               " but was moved to the bottom of the table";
  }
  return row;
}

// For each pair of neighbours (the team at p and the one below), the steps
// after the basic rule that held both, in the order they were taken.
struct PairSteps {
  std::vector<std::size_t> first;  // the steps of pair p are steps[first[p], first[p + 1])
  std::vector<int> steps;
};

bool UsableStep(const LeagueState& s, const TieStep& step) {
  if (step.start < 0 || step.stop > s.n || step.stop - step.start < 2) return false;
  return step.keys.size() == At(step.stop - step.start) * step.criteria.size();
}

PairSteps StepsOfPairs(const LeagueState& s) {
  PairSteps pairs;
  const std::size_t pair_count = s.n > 1 ? At(s.n - 1) : 0;
  pairs.first.assign(pair_count + 1, 0);
  for (std::size_t i = 1; i < s.tie_steps.size(); ++i) {
    const TieStep& step = s.tie_steps[i];
    if (!UsableStep(s, step)) continue;
    for (int p = step.start; p + 1 < step.stop; ++p) ++pairs.first[At(p) + 1];
  }
  for (std::size_t p = 0; p < pair_count; ++p) pairs.first[p + 1] += pairs.first[p];
  pairs.steps.resize(pairs.first[pair_count]);
  std::vector<std::size_t> next(pairs.first.begin(), pairs.first.end() - 1);
  for (std::size_t i = 1; i < s.tie_steps.size(); ++i) {
    const TieStep& step = s.tie_steps[i];
    if (!UsableStep(s, step)) continue;
    for (int p = step.start; p + 1 < step.stop; ++p) pairs.steps[next[At(p)]++] = static_cast<int>(i);
  }
  return pairs;
}

std::optional<TieExplanationRow> ExplainPair(const Context& c, const PairSteps& pairs, int position) {
  const TieStep& basic = c.state.tie_steps.front();
  const WideInt* above = KeyRow(basic, position);
  const WideInt* below = KeyRow(basic, position + 1);
  if (above[0] != below[0]) return above[0] > below[0] ? MovedRow(c, position) : std::nullopt;
  // Two moved teams may stand apart only by how often each was moved.
  if (above[1] != below[1]) return MovedRow(c, position);
  Pair pair;
  pair.position = position;
  pair.level = PairLevel(c, position);
  int last = -1;
  for (std::size_t i = pairs.first[At(position)]; i < pairs.first[At(position) + 1]; ++i) {
    const int index = pairs.steps[i];
    const TieStep& step = c.state.tie_steps[At(index)];
    if (last < 0) pair.outer_start = step.start, pair.outer_stop = step.stop;
    last = index;
    const int part = step.applied ? FirstDifference(step, position) : -1;
    if (part >= 0) return SeparatedRow(c, pair, index, part);
    if (step.kind == TieStepKind::kHeadToHead) pair.level_steps.push_back(index);
  }
  return SharedRow(c, pair, last);
}

bool RecordedBasicStep(const LeagueState& s) {
  if (s.tie_steps.empty() || s.n < 0 || At(s.n) != s.order.size()) return false;
  const TieStep& basic = s.tie_steps.front();
  return basic.kind == TieStepKind::kBasicRule && basic.start == 0 && basic.stop == s.n && basic.criteria.size() == 2 &&
         basic.keys.size() == 2 * At(s.n);
}

}  // namespace

TieExplanation ExplainTies(const Settings& settings, const LeagueState& state) {
  TieExplanation explanation;
  explanation.rules = RulesSentence(settings);
  if (!RecordedBasicStep(state)) return explanation;
  const Context c{settings, state, RuleInForce(settings), PlaceTexts(state)};
  const PairSteps pairs = StepsOfPairs(state);
  for (int p = 0; p + 1 < state.n; ++p) {
    if (std::optional<TieExplanationRow> row = ExplainPair(c, pairs, p)) explanation.rows.push_back(std::move(*row));
  }
  return explanation;
}

std::string TieExplanationLine(const ColumnWidths& widths, const TieExplanationRow& row) {
  std::string line;
  AppendPadLeft(line, row.cells[0], kPlaceWidth);
  line += ' ';
  AppendPadRight(line, ShownName(row.cells[1]), widths.name);
  line += row.outcome == TieOutcome::kSharedPlace ? " level with " : " ahead of   ";
  AppendPadLeft(line, row.cells[2], kPlaceWidth);
  line += ' ';
  AppendPadRight(line, ShownName(row.cells[3]), widths.name);
  line += "  ";
  line += row.text;
  return line;
}

namespace {

// A value that is a number goes to the page and the workbook as one, so a
// spreadsheet can reckon with it; the text stays as the CSV file holds it.
void AddValue(TableRow& row, const std::string& text) {
  std::int64_t whole = 0;
  const bool digits = !text.empty() && text.find_first_not_of("-0123456789.") == std::string::npos &&
                      text.find('-', 1) == std::string::npos && std::isdigit(static_cast<unsigned char>(text.back()));
  if (digits && text.find('.') == std::string::npos && ParseWholeNumber(text, whole)) {
    row.AddWhole(whole);
  } else if (digits && text.find('.') == text.rfind('.') && text.front() != '.') {
    row.AddQuotient(std::strtod(text.c_str(), nullptr), text, text);
  } else {
    row.AddText(text);
  }
}

}  // namespace

void PrintTieExplanation(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                         OutputPane& pane, OutputFiles& files, TableSink& published) {
  const TieExplanation explanation = ExplainTies(settings, state);
  StandingsSinks sinks(settings, TableKind::kExplanation, pane, files, published);
  TableRow row;
  constexpr std::size_t kGroupCell = 8;
  constexpr CellKind kColumns[] = {CellKind::kWhole, CellKind::kName, CellKind::kWhole,
                                   CellKind::kName,  CellKind::kText, CellKind::kText,
                                   CellKind::kText,  CellKind::kText, CellKind::kText};
  for (std::size_t i = 0; i < kTieExplanationHeads.size(); ++i) row.AddHead(kTieExplanationHeads[i], kColumns[i]);
  // The sentence and the rows stay English in the files; the pane shows the
  // sentence in the output language.
  const OutputLanguage language = OutputLanguageOf(settings);
  const std::string rules = language == OutputLanguage::kEnglish ? explanation.rules : RulesSentence(settings, language);
  sinks.WriteHeading(rules, explanation.rules, row);
  if (explanation.rows.empty()) sinks.WriteTxt(Translate(language, kNoTiesToBreak), kNoTiesToBreak);
  for (const TieExplanationRow& explained : explanation.rows) {
    row.Clear();
    for (std::size_t i = 0; i < explained.cells.size(); ++i) {
      const std::string& cell = explained.cells[i];
      std::int64_t place = 0;
      if (kColumns[i] == CellKind::kWhole && ParseWholeNumber(cell, place)) {
        row.AddWhole(place);
      } else if (kColumns[i] == CellKind::kName || i == kGroupCell) {
        // The group names teams: guarded against formulas as their cells are.
        row.AddName(cell);
      } else {
        AddValue(row, cell);
      }
    }
    sinks.Write(TieExplanationLine(widths, explained), row);
  }
  // The values above include the adjustments; the notes say which.
  sinks.WriteAdjustmentNotes(state);
  sinks.Close();
}

}  // namespace rankora
