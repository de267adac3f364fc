#include "output/rules_sentence.h"

#include <string_view>
#include <utility>

#include "core/front_end_rules.h"
#include "core/settings_registry.h"
#include "core/tie_criteria.h"
#include "output/number_text.h"

namespace rankora {

namespace {

std::string Joined(const std::vector<std::string>& parts) {
  std::string text;
  for (const std::string& part : parts) text.append(text.empty() ? "" : ", ").append(part);
  return text;
}

// The name of the basic rule in force; with none chosen the points decide.
std::string BasicRuleName(const Settings& s) {
  if (On(s.rank_by_points)) return "points";
  if (On(s.rank_by_points_per_game)) return "points per game";
  if (On(s.rank_by_points_ratio)) return "points ratio";
  return "points";
}

std::string Capitalised(std::string_view word) {
  std::string text(word);
  if (!text.empty() && text[0] >= 'a' && text[0] <= 'z') text[0] = static_cast<char>(text[0] - 'a' + 'A');
  return text;
}

// "3-1-0", "Albanian system", "Soviet system, no points for draws beyond 10".
std::string PointSystemText(const Settings& s) {
  std::vector<std::string> names;
  std::int64_t usual_points_for_win = 0;
  for (const PointSystemChoice& choice : kPointSystems) {
    if (!choice.flag || !On(FlagValue(s, *choice.flag))) continue;
    names.push_back(Capitalised(choice.name));
    usual_points_for_win = choice.points_for_win;
  }
  if (names.empty()) return WholeText(s.points_for_win) + "-1-0";
  std::string text = NameList(names) + (names.size() == 1 ? " system" : " systems");
  if (names.size() > 1 || s.points_for_win != usual_points_for_win) {
    text += ", " + WholeText(s.points_for_win) + " points for a win";
  }
  if (On(s.soviet_system)) text += ", no points for draws beyond " + WholeText(s.draw_limit);
  return text;
}

std::vector<std::string> MiniCriteria(const Settings& s, std::size_t slot) {
  std::vector<std::string> names = {BasicRuleName(s)};
  if (On(s.mini_by_goal_difference[slot])) names.emplace_back("goal difference");
  if (On(s.mini_by_away_goals[slot])) names.emplace_back("away goals");
  if (On(s.mini_by_goals_scored[slot])) names.emplace_back("goals scored");
  return names;
}

std::string HeadToHeadRule(const Settings& s) {
  std::string text = "level teams by head-to-head among themselves";
  if (On(s.head_to_head_only_when_complete)) {
    text += " once all their games against each other have been played";
  }
  const std::vector<std::string> two = MiniCriteria(s, 0);
  const std::vector<std::string> more = MiniCriteria(s, 1);
  text += " (";
  text += two == more ? Joined(two) : "two teams: " + Joined(two) + "; three or more: " + Joined(more);
  if (On(s.repeat_head_to_head)) text += "; repeated on smaller groups";
  return text + ")";
}

}  // namespace

// The rules sentence names the file's ranking with its article.
std::string SentenceName(OrderCriterion id) {
  if (id == OrderCriterion::kRanking) return "the ranking from the file";
  return std::string(CriterionRow(id).label);
}

std::string RulesSentence(const Settings& s) {
  std::string text = "Order: " + BasicRuleName(s) + " (" + PointSystemText(s) + ")";
  if (!s.moved_to_bottom.empty()) text += ", teams moved to the bottom last";
  std::vector<std::string> before, after;
  bool head_to_head = false;
  for (const OrderCriterion id : CriteriaInForce(s)) {
    if (id == OrderCriterion::kHeadToHead) {
      head_to_head = true;
    } else {
      (head_to_head ? after : before).push_back(SentenceName(id));
    }
  }
  if (!head_to_head) {
    text += before.empty() ? "; level teams share their place" : "; level teams by " + Joined(before);
    return text + ".";
  }
  constexpr std::string_view kLevelTeams = "level teams ";
  const std::string rule = HeadToHeadRule(s);
  text +=
      before.empty() ? "; " + rule : "; level teams by " + Joined(before) + ", then " + rule.substr(kLevelTeams.size());
  if (!after.empty()) text += ", then " + Joined(after);
  return text + ".";
}

std::string NameList(const std::vector<std::string>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) text += i + 1 == names.size() ? " and " : ", ";
    text += names[i];
  }
  return text;
}

}  // namespace rankora
