#include "output/run_description.h"

#include <array>
#include <cstdint>
#include <vector>

#include "core/tie_criteria.h"
#include "output/number_text.h"

namespace rankora {

namespace {

struct NationalRule {
  std::int64_t Settings::*flag;
  std::string_view name;
};

// In the window's order.
constexpr std::array<NationalRule, 8> kNationalRules = {{
    {&Settings::albanian_system, "Albanian"},
    {&Settings::bulgarian_system, "Bulgarian"},
    {&Settings::french_system, "French"},
    {&Settings::greek_system, "Greek"},
    {&Settings::iraqi_system, "Iraqi"},
    {&Settings::irish_system, "Irish"},
    {&Settings::polish_system, "Polish"},
    {&Settings::soviet_system, "Soviet"},
}};

// "a", "a and b", "a, b and c".
std::string Listed(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

std::string PointsSentence(const Settings& s) {
  std::string text = "Points: " + WholeText(s.points_for_win) + " for a win, 1 for a draw";
  std::vector<std::string> national;
  for (const NationalRule& rule : kNationalRules) {
    if (On(s.*rule.flag)) national.emplace_back(rule.name);
  }
  if (!national.empty()) {
    text += ", with the " + Listed(national) + (national.size() == 1 ? " rules" : " rules together");
  }
  if (On(s.soviet_system)) text += " (at most " + WholeText(s.draw_limit) + " draws score)";
  return text + ".";
}

std::string BasicRuleName(const Settings& s) {
  if (On(s.rank_by_points)) return "points";
  if (On(s.rank_by_points_per_game)) return "points per game";
  if (On(s.rank_by_points_ratio)) return "points ratio";
  return "points";
}

bool PairOn(const std::array<std::int64_t, 2>& pair) { return On(pair[0]) || On(pair[1]); }

std::string HeadToHead(const Settings& s) {
  std::string text = "head-to-head";
  std::vector<std::string> mini;
  if (PairOn(s.mini_by_goal_difference)) mini.emplace_back("goal difference");
  if (PairOn(s.mini_by_away_goals)) mini.emplace_back("away goals");
  if (PairOn(s.mini_by_goals_scored)) mini.emplace_back("goals scored");
  std::vector<std::string> notes;
  if (!mini.empty()) {
    mini.insert(mini.begin(), "points");
    notes.push_back(Listed(mini));
  }
  if (On(s.head_to_head_only_when_complete))
    notes.emplace_back("only once all games between the tied teams are played");
  if (On(s.repeat_head_to_head)) notes.emplace_back("repeated for a smaller group");
  if (notes.empty()) return text;
  text += " (";
  for (std::size_t i = 0; i < notes.size(); ++i) text += (i > 0 ? "; " : "") + notes[i];
  return text + ")";
}

std::string OrderSentence(const Settings& s) {
  std::vector<std::string> criteria;
  for (const OrderCriterion id : CriteriaInForce(s)) {
    if (id == OrderCriterion::kHeadToHead) {
      criteria.push_back(HeadToHead(s));
    } else if (id == OrderCriterion::kRanking) {
      criteria.emplace_back("additional ranking");
    } else {
      criteria.emplace_back(CriterionRow(id).label);
    }
  }
  std::string text = "Ranked by " + BasicRuleName(s);
  if (!criteria.empty()) text += ", then by " + Listed(criteria);
  return text + ".";
}

}  // namespace

RunDescription DescribeRun(const Settings& settings, std::string_view made_on, std::string_view point) {
  return {LeagueTitle(settings, {}), std::string(made_on), RulesInForce(settings), std::string(point),
          TableZonesOf(settings)};
}

RunDescription DescribeRun(const Settings& settings, const LeagueState& state, std::string_view made_on) {
  return {LeagueTitle(settings, state.competition),
          std::string(made_on),
          RulesInForce(settings),
          state.point,
          ZonesWithin(TableZonesOf(settings), state.n),
          state.n};
}

std::string RulesInForce(const Settings& settings) { return PointsSentence(settings) + " " + OrderSentence(settings); }

std::string MadeLine(const RunDescription& run) {
  const std::string point = run.point.empty() ? std::string() : "The tables show the season " + run.point + ". ";
  return "Made on " + run.made_on + " with Rankora " RANKORA_VERSION ". " + point + run.rules;
}

}  // namespace rankora
