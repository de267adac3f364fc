#pragma once

// Named sets of settings for real competitions. A preset is shorthand, not a
// mode: choosing one sets the point system, the basic rule, the order of the
// tie-breakers, their switches and the head-to-head settings, which are then
// saved as usual. Each row says which season it was checked for, where its
// rule is written down, and what it cannot express.

#include <array>
#include <string_view>

#include "core/front_end_rules.h"
#include "core/settings.h"
#include "core/settings_file.h"

namespace rankora {

struct RulePreset {
  std::string_view name;         ///< as rankora-cli --rules takes it
  std::string_view description;  ///< one line: the competition and its order after points
  std::string_view season;       ///< the season the rule was checked for
  std::string_view source;       ///< the regulation, by title and article
  std::string_view cannot;       ///< what the preset cannot express; empty when nothing
  PointSystem point_system;
  BasicRule basic_rule;
  std::string_view order;  ///< the tie-breakers in force, in order
  bool only_when_complete;
  bool repeat_head_to_head;
  /// Mini-table criteria, element 0 for two teams and 1 for three or more.
  std::array<bool, 2> mini_goal_difference, mini_away_goals, mini_goals_scored;
  /// The competition's zones in the season checked, only where the places
  /// they mark stand from season to season (for a national league its
  /// relegation; its European places hang on the country's coefficient and
  /// the cup winners); empty for none.
  std::string_view zones = {};
};

extern const std::array<RulePreset, 13> kRulePresets;

/// The preset of that name, or nullptr.
const RulePreset* FindRulePreset(std::string_view name);

/// Sets everything the preset governs, and for a tournament whose
/// regulations rank one place across its groups, that ranking's order. Every older criterion is switched on
/// when listed and off when not, except lots, which stays off: where a
/// regulation draws lots the league draws them, and the table shows the
/// place shared. The preset's zones replace the settings' where it has
/// some; a preset without leaves the user's own.
void ApplyRulePreset(Settings& settings, SettingsImage& image, const RulePreset& preset);

/// Whether every setting the preset governs holds the preset's value.
bool PresetIsInForce(const Settings& settings, const RulePreset& preset);

/// The first preset whose settings are all in force, or nullptr ("custom").
/// Two presets may hold the same settings.
const RulePreset* PresetInForce(const Settings& settings);

}  // namespace rankora
