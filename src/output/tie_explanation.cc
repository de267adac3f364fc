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
// Other languages word the value by patterns: one with a count ("%n"), whose
// unit takes the form the number needs, for whole values, and one with "%1"
// for the rest.
struct Words {
  std::string_view name;
  std::string_view before;
  std::string_view after;
  std::string_view after_one;
  std::string_view count = {};
  std::string_view value = {};
};

// The names of the criteria are those of the rules sentence, with its note.
constexpr std::string_view kNameNote = "rules sentence";

// The name of a move to the bottom, which no criterion's row gives.
constexpr std::string_view kMovedName = RANKORA_TR3("Output", "moved to the bottom", "rules sentence");

Words BasicWords(Rule rule) {
  switch (rule) {
    case Rule::kPoints:
      return {"points", "", "points", "point", RANKORA_TR_N("Output", "%n points")};
    case Rule::kPointsPerGame:
      return {"points per game", "", "points per game",
              "points per game", "", RANKORA_TR("Output", "%1 points per game")};
    case Rule::kPointsRatio:
      return {"points ratio", "points ratio", "", "", "", RANKORA_TR("Output", "points ratio %1")};
  }
  return {};
}

Words CriterionWords(TieCriterion criterion, Rule rule) {
  switch (criterion) {
    case TieCriterion::kNotMovedDown:
      return {kMovedName, "", "", ""};
    case TieCriterion::kBasicValue:
    case TieCriterion::kMiniBasicValue:
      return BasicWords(rule);
    case TieCriterion::kMiniGoalDifference:
      return {"goal difference", "goal difference", "", "", "", RANKORA_TR("Output", "goal difference %1")};
    case TieCriterion::kMiniAwayGoals:
      return {"away goals", "", "away goals", "away goal", RANKORA_TR_N("Output", "%n away goals")};
    case TieCriterion::kMiniGoalsScored:
      return {"goals scored", "", "goals scored", "goal scored", RANKORA_TR_N("Output", "%n goals scored")};
    default:
      break;
  }
  // The season's criteria are worded by their rows in the criteria table.
  const TieCriterionRow* row = CriterionOfPart(criterion);
  if (row == nullptr) return {};
  return {row->label, row->before, row->after, row->after_one, row->count, row->value};
}

// "3 wins", "goal difference +3".
std::string ValuePhrase(OutputLanguage language, const Words& words, const std::string& value) {
  if (language != OutputLanguage::kEnglish) {
    std::int64_t whole = 0;
    if (!words.count.empty() && ParseWholeNumber(value, whole)) return TranslateCount(language, words.count, whole);
    if (!words.value.empty()) return FillArguments(Translate(language, words.value), {value});
  }
  if (!words.before.empty()) return std::string(words.before) + " " + value;
  return value + " " + std::string(value == "1" ? words.after_one : words.after);
}

// "3 wins to 1", "goal difference +3 to -1".
std::string ComparisonPhrase(OutputLanguage language, const Words& words, const std::string& above,
                             const std::string& below) {
  return FillArguments(Translate(language, RANKORA_TR("Output", "%1 to %2")),
                       {ValuePhrase(language, words, above), below});
}

// The criterion's name, as the "decided by" cell holds it.
std::string NameOf(OutputLanguage language, const Words& words) {
  return std::string(Translate(language, words.name, kNameNote));
}

// What the run's records say, and the places as the standings print them.
struct Context {
  const Settings& settings;
  const LeagueState& state;
  Rule rule;
  std::vector<std::string> places;  // a shared place repeats the number of the place it shares
  OutputLanguage language;
};

std::string Tr(const Context& c, std::string_view text) { return std::string(Translate(c.language, text)); }

std::string Fill(const Context& c, std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  return FillArguments(Translate(c.language, pattern), arguments);
}

// A pattern with a count of teams or steps ("%n") and arguments: English
// writes the count as `english_count` (a word for a few teams); other
// languages take the form of the pattern that the count needs.
std::string FillCounted(const Context& c, std::string_view pattern, std::int64_t count, std::string_view english_count,
                        std::initializer_list<std::string_view> arguments) {
  std::string counted;
  if (c.language == OutputLanguage::kEnglish) {
    const std::size_t at = pattern.find("%n");
    counted = std::string(pattern);
    if (at != std::string_view::npos) counted.replace(at, 2, english_count);
  } else {
    counted = TranslateCount(c.language, pattern, count);
  }
  return FillArguments(counted, arguments);
}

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
    values.push_back(ValuePhrase(c.language, words, PartText(c, step, i, position, false)));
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
      level.push_back(ValuePhrase(c.language, words, above));
    } else {
      unseparated.push_back(Fill(c, RANKORA_TR("Output", "%1 did not separate them (%2 and %3)"),
                                 {NameOf(c.language, words), above, below}));
    }
  }
  std::string phrase =
      level.empty() ? std::string() : Fill(c, RANKORA_TR("Output", "level on %1"), {Joined(level, ", ")});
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
  level.csv = ValuePhrase(c.language, BasicWords(c.rule), value);
  level.txt = c.rule == Rule::kPointsRatio ? Fill(c, RANKORA_TR("Output", "a points ratio of %1"), {value}) : level.csv;
  if (!remark.empty()) {
    level.txt += Tr(c, remark);
    level.csv += Tr(c, remark);
  }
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
      return KeyLevel(c, row[1], RANKORA_TR("Output", " with 100 points off for each move to the bottom"));
    }
  }
  const std::string text = BasicTextAsRead(c, position, false);
  if (c.rule == Rule::kPoints || text == BasicTextAsRead(c, position + 1, false)) return MakeLevel(c, text, "");
  return KeyLevel(c, row[1], RANKORA_TR("Output", " in whole thousandths"));
}

std::string PlacesText(const Context& c, const TieStep& step) {
  return Fill(c, RANKORA_TR("Output", "places %1 to %2"), {WholeText(step.start + 1), WholeText(step.stop)});
}

std::vector<std::string> GroupNames(const Context& c, const TieStep& step) {
  std::vector<std::string> names;
  for (int p = step.start; p < step.stop; ++p) names.push_back(NameAt(c, p));
  return names;
}

bool NamedInFull(const TieStep& step) { return step.stop - step.start <= kNamedGroupLimit; }

int TeamCount(const TieStep& step) { return step.stop - step.start; }

// "A, B and C", or "the 12 teams in places 5 to 16".
std::string GroupText(const Context& c, const TieStep& step) {
  if (NamedInFull(step)) return NameList(GroupNames(c, step), c.language);
  return FillCounted(c, RANKORA_TR_N("Output", "the %n teams in places %1 to %2"), TeamCount(step),
                     CountWord(TeamCount(step)), {WholeText(step.start + 1), WholeText(step.stop)});
}

std::string GroupCsv(const Context& c, const TieStep& step) {
  return NamedInFull(step) ? Joined(GroupNames(c, step), ", ") : PlacesText(c, step);
}

// "A, B and C (the three teams on 49 points)", or "the 12 teams still
// level, places 5 to 16": on the level of the group tied on the basic rule,
// `level` empty for a smaller one inside it.
std::string GroupInContext(const Context& c, const TieStep& step, const std::string& level) {
  const int count = TeamCount(step);
  const std::string word = CountWord(count);
  if (NamedInFull(step)) {
    const std::string names = NameList(GroupNames(c, step), c.language);
    if (level.empty())
      return FillCounted(c, RANKORA_TR_N("Output", "%1 (the %n teams still level)"), count, word, {names});
    return FillCounted(c, RANKORA_TR_N("Output", "%1 (the %n teams on %2)"), count, word, {names, level});
  }
  const std::string first = WholeText(step.start + 1);
  const std::string last = WholeText(step.stop);
  if (level.empty()) {
    return FillCounted(c, RANKORA_TR_N("Output", "the %n teams still level, places %1 to %2"), count, word,
                       {first, last});
  }
  return FillCounted(c, RANKORA_TR_N("Output", "the %n teams on %1, places %2 to %3"), count, word,
                     {level, first, last});
}

bool IsRepeatedHeadToHead(const TieStep& step) { return step.kind == TieStepKind::kHeadToHead && step.level > 0; }

// A step the pair went through level, in running text.
std::string LevelNote(const Context& c, const TieStep& step, int position) {
  const std::string group = GroupText(c, step);
  const bool repeated = IsRepeatedHeadToHead(step);
  if (!step.applied) {
    return Fill(c,
                repeated ? RANKORA_TR("Output",
                                      "repeated head-to-head among %1 not used, as not all their games against "
                                      "each other have been played")
                         : RANKORA_TR("Output",
                                      "head-to-head among %1 not used, as not all their games against each other "
                                      "have been played"),
                {group});
  }
  const int parts = static_cast<int>(step.criteria.size());
  return Fill(c,
              repeated ? RANKORA_TR("Output", "level on repeated head-to-head among %1 (%2)")
                       : RANKORA_TR("Output", "level on head-to-head among %1 (%2)"),
              {group, Joined(SharedValues(c, step, position, parts), ", ")});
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
  const auto between = static_cast<std::int64_t>(steps.size()) - 2;
  notes.push_back(
      FillCounted(c, RANKORA_TR_N("Output", "level on %n further repeated head-to-heads among ever fewer teams"),
                  between, WholeText(between), {}));
  notes.push_back(note(steps.back()));
  return notes;
}

// The level of the group tied on the basic rule ("49 points"); empty for a
// smaller one inside it, which is still level.
std::string GroupLevel(const Pair& pair, const TieStep& step) {
  if (step.start == pair.outer_start && step.stop == pair.outer_stop) return pair.level.txt;
  return {};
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
  row.text = Fill(c, RANKORA_TR("Output", "level on %1"), {pair.level.txt});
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
  const bool repeated = IsRepeatedHeadToHead(step);
  const std::string name = NameOf(c.language, words);
  row.cells[5] = repeated       ? Fill(c, RANKORA_TR("Output", "repeated head-to-head %1"), {name})
                 : head_to_head ? Fill(c, RANKORA_TR("Output", "head-to-head %1"), {name})
                                : name;
  std::tie(row.cells[6], row.cells[7]) = DecidingTexts(c, step, part, p, true);
  row.cells[8] = GroupCsv(c, step);

  const auto [above_text, below_text] = DecidingTexts(c, step, part, p, false);
  std::string decision = ComparisonPhrase(c.language, words, above_text, below_text);
  if (part > 0) decision = Fill(c, RANKORA_TR("Output", "%1, then %2"), {LevelPhrase(c, step, p, part), decision});
  const std::string_view where = repeated       ? RANKORA_TR("Output", "; head-to-head repeated among %1: %2")
                                 : head_to_head ? RANKORA_TR("Output", "; head-to-head among %1: %2")
                                                : RANKORA_TR("Output", "; among %1: %2");
  row.text += Fill(c, where, {GroupInContext(c, step, GroupLevel(pair, step)), decision});
  return row;
}

TieExplanationRow SharedRow(const Context& c, const Pair& pair, int step_index) {
  TieExplanationRow row = StartRow(c, pair, TieOutcome::kSharedPlace, step_index);
  row.cells[5] = Tr(c, RANKORA_TR("Output", "level on every criterion in force"));
  std::string values;
  if (step_index >= 0) {
    const TieStep& step = c.state.tie_steps[At(step_index)];
    row.cells[8] = GroupCsv(c, step);
    if (!step.criteria.empty()) {
      const int parts = static_cast<int>(step.criteria.size());
      values = Joined(SharedValues(c, step, pair.position, parts), ", ");
    }
  }
  const std::string& place = c.places[At(pair.position)];
  row.text += values.empty()
                  ? Fill(c, RANKORA_TR("Output", "; level on every criterion in force: they share place %1"), {place})
                  : Fill(c, RANKORA_TR("Output", "; level on every criterion in force (%1): they share place %2"),
                         {values, place});
  return row;
}

std::int64_t TimesMoved(const Context& c, int position) {
  const std::int64_t number = TeamAt(c, position) + 1;
  return std::count(c.settings.moved_to_bottom.begin(), c.settings.moved_to_bottom.end(), number);
}

std::string TimesWord(const Context& c, std::int64_t times) {
  if (times == 1) return Tr(c, RANKORA_TR("Output", "once"));
  if (times == 2) return Tr(c, RANKORA_TR("Output", "twice"));
  return FillCounted(c, RANKORA_TR_N("Output", "%n times"), times, WholeText(times), {});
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
  row.cells[5] = Translate(c.language, kMovedName, kNameNote);
  row.cells[6] = text(position, true);
  row.cells[7] = text(position + 1, true);
  if (below == above) {
    const std::int64_t times_below = TimesMoved(c, position + 1);
    const std::int64_t times_above = TimesMoved(c, position);
    row.text += times_above > 0
                    ? Fill(c, RANKORA_TR("Output", "; %1 was moved to the bottom of the table %2, %3 %4"),
                           {moved, TimesWord(c, times_below), NameAt(c, position), TimesWord(c, times_above)})
                    : Fill(c, RANKORA_TR("Output", "; %1 was moved to the bottom of the table"), {moved});
  } else {
    row.text = Fill(
        c, RANKORA_TR("Output", "%1 has %2 but was moved to the bottom of the table"),
        {moved, ComparisonPhrase(c.language, BasicWords(c.rule), text(position + 1, false), text(position, false))});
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

TieExplanation ExplainTies(const Settings& settings, const LeagueState& state, OutputLanguage language) {
  TieExplanation explanation;
  explanation.rules = RulesSentence(settings, language);
  if (!RecordedBasicStep(state)) return explanation;
  const Context c{settings, state, RuleInForce(settings), PlaceTexts(state), language};
  const PairSteps pairs = StepsOfPairs(state);
  for (int p = 0; p + 1 < state.n; ++p) {
    if (std::optional<TieExplanationRow> row = ExplainPair(c, pairs, p)) explanation.rows.push_back(std::move(*row));
  }
  return explanation;
}

std::string TieStepValueText(const Settings& settings, const LeagueState& state, const TieStep& step, int part,
                             int position) {
  const Context c{settings, state, RuleInForce(settings), {}, OutputLanguage::kEnglish};
  return PartText(c, step, part, position, true);
}

std::string TieExplanationLine(const ColumnWidths& widths, const TieExplanationRow& row, OutputLanguage language) {
  // Both words take the width of the longer, so the second team's column
  // stays put.
  const std::string_view level = Translate(language, RANKORA_TR("Output", "level with"));
  const std::string_view ahead = Translate(language, RANKORA_TR("Output", "ahead of"));
  const int width = std::max(DisplayWidth(level), DisplayWidth(ahead));
  std::string line;
  AppendPadLeft(line, row.cells[0], kPlaceWidth);
  line += ' ';
  AppendPadRight(line, ShownName(row.cells[1]), widths.name);
  line += ' ';
  AppendPadRight(line, row.outcome == TieOutcome::kSharedPlace ? level : ahead, width);
  line += ' ';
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

namespace {

constexpr std::size_t kGroupCell = 8;
constexpr CellKind kColumns[] = {CellKind::kWhole, CellKind::kName, CellKind::kWhole, CellKind::kName, CellKind::kText,
                                 CellKind::kText,  CellKind::kText, CellKind::kText,  CellKind::kText};

void AddCells(const TieExplanationRow& explained, TableRow& row) {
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
}

}  // namespace

void PrintTieExplanation(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                         OutputPane& pane, OutputFiles& files, TableSink& published) {
  // The files keep the English explanation; the pane, the page and the
  // workbook read it in the output language.
  const OutputLanguage language = OutputLanguageOf(settings);
  const TieExplanation explanation = ExplainTies(settings, state);
  const bool english = language == OutputLanguage::kEnglish;
  const TieExplanation translated = english ? TieExplanation() : ExplainTies(settings, state, language);
  const TieExplanation& shown = english ? explanation : translated;
  StandingsSinks sinks(settings, TableKind::kExplanation, pane, files, published);
  TableRow row;
  for (std::size_t i = 0; i < kTieExplanationHeads.size(); ++i) row.AddHead(kTieExplanationHeads[i], kColumns[i]);
  sinks.WriteHeading(shown.rules, explanation.rules, row);
  if (explanation.rows.empty()) sinks.WriteTxt(Translate(language, kNoTiesToBreak), kNoTiesToBreak);
  TableRow shown_row;
  for (std::size_t i = 0; i < explanation.rows.size(); ++i) {
    const TieExplanationRow& explained = explanation.rows[i];
    AddCells(explained, row);
    if (english || i >= shown.rows.size()) {
      sinks.Write(TieExplanationLine(widths, explained), row);
      continue;
    }
    AddCells(shown.rows[i], shown_row);
    sinks.Write(TieExplanationLine(widths, shown.rows[i], language), TieExplanationLine(widths, explained), row,
                shown_row);
  }
  // The values above include the adjustments; the notes say which.
  sinks.WriteAdjustmentNotes(state);
  sinks.Close();
}

}  // namespace rankora
