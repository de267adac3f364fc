/*
 * Builds the text clause by clause: each phrase goes through Tr first and then has its values
 * filled in. RulesSentence begins with the basic rule and the point system, then splits the
 * criteria from CriteriaInForce at head-to-head, because that rule brings its own bracketed list
 * from HeadToHeadRule and MiniCriteria. The helpers return pieces without a closing full stop, and
 * RulesSentence adds it on both of its ways out. Nothing is kept here between calls.
 */
#include "output/rules_sentence.h"

#include <string_view>
#include <utility>

#include "core/front_end_rules.h"
#include "core/settings_registry.h"
#include "core/tie_criteria.h"
#include "output/number_text.h"

namespace rankora {

namespace {

// Testing the text and not an index keeps the separator away from the first part; an empty list
// gives an empty string.
std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text.append(text.empty() ? "" : ", ").append(part);
  return text;
}

// The words of the sentence that name criteria, as its note tells them.
constexpr std::string_view kCriterionNote = "rules sentence";

std::string Tr(OutputLanguage language, std::string_view text, std::string_view note = {}) {
  return std::string(Translate(language, text, note));
}

// The name of the basic rule in force; with none chosen the points decide.
std::string BasicRuleName(const Settings& s, OutputLanguage language) {
  std::string_view name = RANKORA_TR3("Output", "points", "rules sentence");
  // The first flag that is on wins: with points per game and points ratio both on, the name is
  // "points per game".
  if (On(s.rank_by_points)) {
    name = RANKORA_TR3("Output", "points", "rules sentence");
  } else if (On(s.rank_by_points_per_game)) {
    name = RANKORA_TR3("Output", "points per game", "rules sentence");
  } else if (On(s.rank_by_points_ratio)) {
    name = RANKORA_TR3("Output", "points ratio", "rules sentence");
  }
  return Tr(language, name, kCriterionNote);
}

// Only a first letter from a to z changes; an empty word, or one that starts otherwise, comes back
// as it was.
std::string Capitalised(std::string_view word) {
  std::string text(word);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// The names of the national systems, marked for the translations; the
// sentence makes them from the point systems' names.
[[maybe_unused]] constexpr std::string_view kSystemNames[] = {
    RANKORA_TR3("Output", "Albanian", "point system"), RANKORA_TR3("Output", "Bulgarian", "point system"),
    RANKORA_TR3("Output", "French", "point system"),   RANKORA_TR3("Output", "Greek", "point system"),
    RANKORA_TR3("Output", "Iraqi", "point system"),    RANKORA_TR3("Output", "Irish", "point system"),
    RANKORA_TR3("Output", "Polish", "point system"),   RANKORA_TR3("Output", "Soviet", "point system"),
};

// "3-1-0", "Albanian system", "Soviet system, no points for draws beyond 10".
std::string PointSystemText(const Settings& s, OutputLanguage language) {
  std::vector<std::string> names;
  std::int64_t usual_points_for_win = 0;
  for (const PointSystemChoice& choice : kPointSystems) {
    // Choices without a flag cannot be switched on by one, so they never add a name.
    if (!choice.flag || !On(FlagValue(s, *choice.flag))) continue;
    // The capitalised name is the text looked up, so it has to match an entry of kSystemNames
    // letter for letter, under the same note.
    names.push_back(Tr(language, Capitalised(choice.name), "point system"));
    // With several systems on, the last one's value stays here; it is compared only when exactly
    // one is on.
    usual_points_for_win = choice.points_for_win;
  }
  if (names.empty()) return WholeText(s.points_for_win) + "-1-0";
  std::string text = FillArguments(
      Tr(language, names.size() == 1 ? RANKORA_TR("Output", "%1 system") : RANKORA_TR("Output", "%1 systems")),
      {NameList(names, language)});
  // A single system implies its usual points for a win, so the number is told only where the
  // setting differs: usual 2 and set to 3 adds ", 3 points for a win". Several systems together
  // imply no one number, so it is always told.
  if (names.size() > 1 || s.points_for_win != usual_points_for_win) {
    text += FillArguments(Tr(language, RANKORA_TR("Output", ", %1 points for a win")), {WholeText(s.points_for_win)});
  }
  if (On(s.soviet_system)) {
    text +=
        FillArguments(Tr(language, RANKORA_TR("Output", ", no points for draws beyond %1")), {WholeText(s.draw_limit)});
  }
  return text;
}

// Slot 0 holds the flags for two level teams and slot 1 those for three or more. The basic rule
// always leads, so the list is never empty.
std::vector<std::string> MiniCriteria(const Settings& s, std::size_t slot, OutputLanguage language) {
  std::vector<std::string> names = {BasicRuleName(s, language)};
  if (On(s.mini_by_goal_difference[slot])) {
    names.push_back(Tr(language, RANKORA_TR3("Output", "goal difference", "rules sentence"), kCriterionNote));
  }
  if (On(s.mini_by_away_goals[slot])) {
    names.push_back(Tr(language, RANKORA_TR3("Output", "away goals", "rules sentence"), kCriterionNote));
  }
  if (On(s.mini_by_goals_scored[slot])) {
    names.push_back(Tr(language, RANKORA_TR3("Output", "goals scored", "rules sentence"), kCriterionNote));
  }
  return names;
}

// What follows "level teams": "by head-to-head among themselves (...)".
std::string HeadToHeadRule(const Settings& s, OutputLanguage language) {
  std::string text = Tr(language, RANKORA_TR("Output", "by head-to-head among themselves"));
  if (On(s.head_to_head_only_when_complete)) {
    text += Tr(language, RANKORA_TR("Output", " once all their games against each other have been played"));
  }
  const std::vector<std::string> two = MiniCriteria(s, 0, language);
  const std::vector<std::string> more = MiniCriteria(s, 1, language);
  text += " (";
  // The finished lists are compared, so equal choices for both group sizes are written once,
  // without the "two teams" wording.
  text += two == more ? Joined(two)
                      : FillArguments(Tr(language, RANKORA_TR("Output", "two teams: %1; three or more: %2")),
                                      {Joined(two), Joined(more)});
  if (On(s.repeat_head_to_head)) text += Tr(language, RANKORA_TR("Output", "; repeated on smaller groups"));
  return text + ")";
}

}  // namespace

std::string SentenceName(OrderCriterion id, OutputLanguage language) {
  const TieCriterionRow& row = CriterionRow(id);
  // A criterion without words of its own for the sentence is named by its label.
  return Tr(language, row.sentence.empty() ? row.label : row.sentence, kCriterionNote);
}

std::string RulesSentence(const Settings& s, OutputLanguage language) {
  std::string text = FillArguments(Tr(language, RANKORA_TR("Output", "Order: %1 (%2)")),
                                   {BasicRuleName(s, language), PointSystemText(s, language)});
  if (!s.moved_to_bottom.empty()) text += Tr(language, RANKORA_TR("Output", ", teams moved to the bottom last"));
  std::vector<std::string> before, after;
  bool head_to_head = false;
  // Splits the criteria around head-to-head, keeping their order: goal difference, head-to-head,
  // goals scored leaves goal difference in `before` and goals scored in `after`. Head-to-head
  // itself goes into neither list.
  for (const OrderCriterion id : CriteriaInForce(s)) {
    if (id == OrderCriterion::kHeadToHead) {
      head_to_head = true;
    } else {
      (head_to_head ? after : before).push_back(SentenceName(id, language));
    }
  }
  // Without head-to-head every criterion is in `before`, so an empty list here means that nothing
  // separates level teams.
  if (!head_to_head) {
    text += before.empty() ? Tr(language, RANKORA_TR("Output", "; level teams share their place"))
                           : FillArguments(Tr(language, RANKORA_TR("Output", "; level teams by %1")), {Joined(before)});
    return text + ".";
  }
  const std::string rule = HeadToHeadRule(s, language);
  // The rule text already starts with its own "by", so the patterns put none in front of it.
  text += before.empty() ? FillArguments(Tr(language, RANKORA_TR("Output", "; level teams %1")), {rule})
                         : FillArguments(Tr(language, RANKORA_TR("Output", "; level teams by %1, then %2")),
                                         {Joined(before), rule});
  if (!after.empty()) text += FillArguments(Tr(language, RANKORA_TR("Output", ", then %1")), {Joined(after)});
  return text + ".";
}

std::string NameList(const std::vector<std::string>& names, OutputLanguage language) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    // The last name is preceded by "and", the earlier ones by a comma; a single name gets neither,
    // and no names give an empty string.
    if (i > 0) text += i + 1 == names.size() ? Tr(language, RANKORA_TR("Output", " and ")) : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace rankora
