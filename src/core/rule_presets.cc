/*
 * Holds a table of rule sets for real competitions and turns a row of it into ordinary settings.
 * Applying a row hands every change both the settings and their image, and does not store the
 * row's name. Which preset is in force is therefore worked out backwards: each row in turn is
 * applied to a copy of the settings, and the copy is compared with the original. An integer
 * setting newly written by the apply step joins that comparison by itself, and the order of the
 * rows decides between presets that compare equal.
 */
#include "core/rule_presets.h"

#include <algorithm>
#include <utility>

#include "core/output_language.h"
#include "core/settings_registry.h"
#include "core/tie_criteria.h"

namespace rankora {

namespace {

using PS = PointSystem;
using BR = BasicRule;
// A row ends its flags with three of these pairs, for goal difference, away goals and goals scored
// in that order. They share one type, so the compiler does not notice two that are swapped.
constexpr std::array<bool, 2> kBoth = {true, true};
constexpr std::array<bool, 2> kNone = {false, false};
// Tells the two sizes of tie apart: in the ekstraklasa row it makes away goals count in a
// mini-table of two teams but not in one of three or more.
constexpr std::array<bool, 2> kTwoOnly = {true, false};

// The switches a preset sets from its order; lots are never switched on.
constexpr std::array<std::pair<OrderCriterion, SettingId>, 7> kListedSwitches = {{
    {OrderCriterion::kHeadToHead, SettingId::kHeadToHead},
    {OrderCriterion::kGoalAverage, SettingId::kByGoalAverage},
    {OrderCriterion::kGoalDifference, SettingId::kByGoalDifference},
    {OrderCriterion::kGoalsScored, SettingId::kByGoalsScored},
    {OrderCriterion::kWins, SettingId::kByWins},
    {OrderCriterion::kAwayWins, SettingId::kByAwayWins},
    {OrderCriterion::kRanking, SettingId::kByRanking},
}};

// The presets of tournaments whose regulations rank one place across their
// groups (the best third-placed teams), with that ranking's order after
// points; the league presets leave the stored order alone.
constexpr std::array<std::pair<std::string_view, std::string_view>, 2> kAcrossGroupsOrders = {{
    {"uefa-euro-2024", "goal-difference,goals-scored,wins,ranking,lots"},
    {"fifa-world-cup-2026", "goal-difference,goals-scored,wins,ranking,lots"},
}};

}  // namespace

// The descriptions are the window's texts too, marked for its translations.
// clang-format off
const std::array<RulePreset, 13> kRulePresets = {{
    {"premier-league", RANKORA_TR("Window", "Premier League: goal difference, goals scored"), "2023/24",
     "Premier League Handbook 2023/24, Section C (Clubs: Finance, Ownership and Table), Rule C.17",
     "the head-to-head and play-off that decide only a title, relegation or European place are left out",
     PS::k310, BR::kPoints, "goal-difference,goals-scored", true, false, kBoth, kNone, kNone, "18-20:Relegation"},
    {"bundesliga",
     RANKORA_TR("Window", "Bundesliga: goal difference, goals scored, head-to-head, away goals"), "2023/24",
     "DFL Spielordnung (SpOL), \xC2\xA7 5 (Punktgleichheit)",
     "the play-off of the last resort is left out; three or more teams meet in one mini-table",
     PS::k310, BR::kPoints, "goal-difference,goals-scored,head-to-head,away-goals", true, false, kBoth, kBoth, kNone,
     "16:Relegation play-off,17-18:Relegation"},
    {"la-liga",
     RANKORA_TR("Window", "La Liga: head-to-head once all its games are played, goal difference, goals scored"),
     "2023/24",
     "RFEF Reglamento General, art\xC3\xAD" "culo 201",
     "the fair-play points that follow need data no results file holds",
     PS::k310, BR::kPoints, "head-to-head,goal-difference,goals-scored", true, false, kBoth, kNone, kNone,
     "18-20:Relegation"},
    {"serie-a", RANKORA_TR("Window", "Serie A: head-to-head, goal difference, goals scored"), "2023/24",
     "FIGC Norme Organizzative Interne (NOIF), art. 51, comma 6",
     "the play-offs for the title and relegation are left out; lots are listed but stay off",
     PS::k310, BR::kPoints, "head-to-head,goal-difference,goals-scored,lots", true, false, kBoth, kNone, kNone,
     "18-20:Relegation"},
    {"ligue-1",
     RANKORA_TR("Window", "Ligue 1: goal difference, head-to-head, goals scored, wins, away wins"), "2025/26",
     "LFP R\xC3\xA8glement des comp\xC3\xA9titions 2025/26, Ligue 1, article 510",
     "the fair-play ranking needs data no results file holds and is left out; lots are listed but stay off",
     PS::k310, BR::kPoints, "goal-difference,head-to-head,goals-scored,wins,away-wins,lots", false, false, kBoth,
     kNone, kNone, "16:Relegation play-off,17-18:Relegation"},
    {"eredivisie",
     RANKORA_TR("Window", "Eredivisie: fewest points lost, goal difference, goals scored, head-to-head, name"),
     "2025/26",
     "KNVB Competitiereglement Betaald Voetbal 2025/26, artikel 9",
     "the deciding match for a title, European place or relegation is left out; the name stands for it",
     PS::k310, BR::kPoints, "fewest-points-lost,goal-difference,goals-scored,head-to-head,alphabetical", false, false,
     kBoth, kNone, kBoth},
    {"ekstraklasa",
     RANKORA_TR("Window", "Ekstraklasa: head-to-head (points, goal difference, goals), goal difference, goals, wins"),
     "2023/24",
     "Regulamin Rozgrywek o Mistrzostwo Ekstraklasy, \xC2\xA7 14",
     "the fair-play ranking needs data no results file holds; lots are listed but stay off",
     PS::k310, BR::kPoints, "head-to-head,goal-difference,goals-scored,wins,away-wins,lots", true, false, kBoth,
     kTwoOnly, kBoth, "16-18:Relegation"},
    {"primeira-liga",
     RANKORA_TR("Window", "Primeira Liga: head-to-head, goal difference, goals scored, wins"), "2021/22",
     "Liga Portugal, Regulamento das Competi\xC3\xA7\xC3\xB5" "es, artigo 12.\xC2\xBA",
     "the fair-play criterion needs data no results file holds",
     PS::k310, BR::kPoints, "head-to-head,goal-difference,goals-scored,wins", true, false, kBoth, kNone, kNone},
    {"primeira-liga-2018",
     RANKORA_TR("Window", "Primeira Liga to 2018/19: head-to-head with away goals, goal difference, goals, wins"),
     "2018/19", "Liga Portugal, Regulamento das Competi\xC3\xA7\xC3\xB5" "es 2018/19, artigo 12.\xC2\xBA",
     "the fair-play criterion needs data no results file holds",
     PS::k310, BR::kPoints, "head-to-head,goal-difference,goals-scored,wins", true, false, kBoth, kBoth, kNone},
    {"super-lig", RANKORA_TR("Window", "Süper Lig: head-to-head, goal difference, goals scored"), "2020/21",
     "TFF S\xC3\xBCper Lig Stat\xC3\xBCs\xC3\xBC, madde 11",
     "the play-off for a title or relegation is left out",
     PS::k310, BR::kPoints, "head-to-head,goal-difference,goals-scored", true, false, kBoth, kNone, kNone},
    {"uefa-euro-2024",
     RANKORA_TR("Window", "UEFA EURO 2024 groups: head-to-head, repeated, goal difference, goals, wins, ranking"),
     "2024", "Regulations of the UEFA European Football Championship 2022-24, Article 20.01",
     "the penalties of two level teams meeting last and the disciplinary points need data no results file holds; "
     "the qualifiers' ranking is the file's ranking",
     PS::k310, BR::kPoints, "head-to-head,goal-difference,goals-scored,wins,ranking", false, true, kBoth, kNone,
     kBoth, "1-2:Round of 16,3:Round of 16 if among the four best third-placed teams"},
    {"fifa-world-cup-2026",
     RANKORA_TR("Window", "FIFA World Cup 2026 groups: head-to-head, goal difference, goals scored, ranking"),
     "2026", "Regulations FIFA World Cup 26, Article 13",
     "the fair-play points need data no results file holds; the FIFA ranking is the file's ranking",
     PS::k310, BR::kPoints, "head-to-head,goal-difference,goals-scored,ranking", false, true, kBoth, kNone, kBoth,
     "1-2:Round of 32,3:Round of 32 if among the eight best third-placed teams"},
    {"uefa-champions-league-2024",
     RANKORA_TR("Window",
                "UEFA Champions League league phase: goal difference, goals, away goals, wins, away wins, opponents"),
     "2024/25", "Regulations of the UEFA Champions League 2024/25, Article 18.01",
     "the disciplinary points need data no results file holds; the club coefficient is the file's ranking",
     PS::k310, BR::kPoints,
     "goal-difference,goals-scored,away-goals,wins,away-wins,opponents-points,opponents-goal-difference,"
     "opponents-goals-scored,ranking",
     false, false, kBoth, kNone, kNone, "1-8:Round of 16,9-24:Knockout phase play-offs,25-36:Eliminated"},
}};
// clang-format on

const RulePreset* FindRulePreset(std::string_view name) {
  for (const RulePreset& preset : kRulePresets) {
    // The comparison is exact, capitals included, so "Serie-A" finds nothing. The pointer leads
    // into the constant table, and the caller does not own it.
    if (preset.name == name) return &preset;
  }
  return nullptr;
}

// Works on whatever the settings already hold, so the switches are written off as well as on;
// otherwise a tie-breaker left from an earlier choice would stay on. The zones and the order
// across groups are the exceptions, written only for presets that have them.
void ApplyRulePreset(Settings& settings, SettingsImage& image, const RulePreset& preset) {
  // Writes exactly 1 or 0, since On() takes no value but 1 for on.
  const auto flag = [&](SettingId id, bool on) { ChangeSetting(settings, image, id, std::int64_t{on ? 1 : 0}); };
  ChoosePointSystem(settings, image, preset.point_system);
  ChooseBasicRule(settings, image, preset.basic_rule);
  ChangeSetting(settings, image, SettingId::kTieOrder, preset.order);
  // The names are parsed into criteria so that each switch can be looked up by value. The message
  // about an unreadable order goes nowhere, so an order added to the table must be one that
  // ParseTieOrder accepts.
  TieOrder order;
  std::string ignored;
  ParseTieOrder(preset.order, order, ignored);
  for (const auto& [criterion, id] : kListedSwitches) {
    // For premier-league this turns goal difference and goals scored on and the other five off. A
    // listed criterion without an entry in kListedSwitches, such as fewest-points-lost, sets no
    // switch here and stands only in the tie order stored above.
    flag(id, std::find(order.begin(), order.end(), criterion) != order.end());
  }
  // Needed although no preset turns lots on, because the user may have done so before. It also
  // holds for serie-a, whose order lists lots: a listed criterion whose flag is off is skipped.
  flag(SettingId::kByLots, false);
  // The order bound here is the text for the ranking across groups and hides the parsed tie order
  // of the same name. The names must match those in kRulePresets letter for letter; a preset that
  // matches neither entry leaves the stored order as it was, without a message.
  for (const auto& [name, order] : kAcrossGroupsOrders) {
    if (name == preset.name) ChangeSetting(settings, image, SettingId::kAcrossGroupsOrder, order);
  }
  flag(SettingId::kHeadToHeadOnlyWhenComplete, preset.only_when_complete);
  flag(SettingId::kRepeatHeadToHead, preset.repeat_head_to_head);
  // Index 0 belongs to the settings for two teams and index 1 to those for three or more. Crossing
  // them would make ekstraklasa count away goals in ties of three and not in ties of two.
  flag(SettingId::kMiniByGoalDifferenceFor2, preset.mini_goal_difference[0]);
  flag(SettingId::kMiniByGoalDifferenceFor3, preset.mini_goal_difference[1]);
  flag(SettingId::kMiniByAwayGoalsFor2, preset.mini_away_goals[0]);
  flag(SettingId::kMiniByAwayGoalsFor3, preset.mini_away_goals[1]);
  flag(SettingId::kMiniByGoalsScoredFor2, preset.mini_goals_scored[0]);
  flag(SettingId::kMiniByGoalsScoredFor3, preset.mini_goals_scored[1]);
  // Empty means that the preset has no zones to offer, not that the table should have none: after
  // ligue-1 and then super-lig, the zones of ligue-1 still stand.
  if (!preset.zones.empty()) ChangeSetting(settings, image, SettingId::kTableZones, preset.zones);
}

bool PresetIsInForce(const Settings& settings, const RulePreset& preset) {
  // The preset goes into a copy with an image of its own, so the caller's settings stay as they
  // are. A setting the preset does not touch is equal in the copy from the start and cannot spoil
  // the match.
  Settings chosen = settings;
  SettingsImage image;
  ApplyRulePreset(chosen, image, preset);
  // The tie order is the one text setting compared, next to the integer settings below; zones of
  // the user's own do not stop a preset from being in force.
  bool same = TieOrderOf(chosen) == TieOrderOf(settings);
  for (const SettingKey& key : kSettingKeys) {
    if (key.integer != nullptr) same = same && *IntegerField(chosen, key) == *IntegerField(settings, key);
  }
  return same;
}

const RulePreset* PresetInForce(const Settings& settings) {
  for (const RulePreset& preset : kRulePresets) {
    // The first match wins. The rows la-liga and super-lig differ in zones but agree in point
    // system, basic rule, tie order and switches, so la-liga, the earlier one, is returned after
    // either is applied.
    if (PresetIsInForce(settings, preset)) return &preset;
  }
  return nullptr;
}

}  // namespace rankora
