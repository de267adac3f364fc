#pragma once

// Rules that turn what the user chose or typed into settings, shared by the
// window and rankora-cli so that both read input the same way.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "core/settings_file.h"
#include "core/settings_registry.h"

namespace rankora {

enum class PointSystem { k310, k210, kAlbanian, kBulgarian, kFrench, kGreek, kIraqi, kIrish, kPolish, kSoviet };

struct PointSystemChoice {
  PointSystem system;
  std::string_view name;  ///< as rankora-cli's --point-system takes it
  std::int64_t points_for_win;
  std::optional<SettingId> flag;  ///< the national flag it sets, none for 3-1-0 and 2-1-0
};

/// In the window's order, which is also the order of the starting rule.
inline constexpr std::array<PointSystemChoice, 10> kPointSystems = {{
    {PointSystem::k310, "3-1-0", 3, std::nullopt},
    {PointSystem::k210, "2-1-0", 2, std::nullopt},
    {PointSystem::kAlbanian, "albanian", 2, SettingId::kAlbanianSystem},
    {PointSystem::kBulgarian, "bulgarian", 2, SettingId::kBulgarianSystem},
    {PointSystem::kFrench, "french", 2, SettingId::kFrenchSystem},
    {PointSystem::kGreek, "greek", 3, SettingId::kGreekSystem},
    {PointSystem::kIraqi, "iraqi", 3, SettingId::kIraqiSystem},
    {PointSystem::kIrish, "irish", 3, SettingId::kIrishSystem},
    {PointSystem::kPolish, "polish", 2, SettingId::kPolishSystem},
    {PointSystem::kSoviet, "soviet", 2, SettingId::kSovietSystem},
}};

/// Sets the points for a win of `system` and its national flag alone.
void ChoosePointSystem(Settings& settings, SettingsImage& image, PointSystem system);

/// The point system a radio group shows for these settings: the last
/// national system whose flag is non-zero; without one, 3-1-0 when a win is
/// worth 3 and 2-1-0 otherwise.
PointSystem ShownPointSystem(const Settings& settings);

enum class BasicRule { kPoints, kPointsPerGame, kPointsRatio };

struct BasicRuleChoice {
  BasicRule rule;
  std::string_view name;  ///< as rankora-cli's --basic-rule takes it
  SettingId flag;
};

inline constexpr std::array<BasicRuleChoice, 3> kBasicRules = {{
    {BasicRule::kPoints, "points", SettingId::kRankByPoints},
    {BasicRule::kPointsPerGame, "per-game", SettingId::kRankByPointsPerGame},
    {BasicRule::kPointsRatio, "ratio", SettingId::kRankByPointsRatio},
}};

/// Sets the flag of `rule` and clears the other two.
void ChooseBasicRule(Settings& settings, SettingsImage& image, BasicRule rule);

/// The basic rule a radio group shows: the last of the three whose flag is
/// non-zero, none when all are 0.
std::optional<BasicRule> ShownBasicRule(const Settings& settings);

/// The encoding name typed beside "other", as it is stored: every blank
/// becomes a dash, as encoding names are written.
std::string OtherEncodingName(std::string_view typed);

/// A check box shows ticked for any non-zero flag, so such a flag is stored
/// as 1 and counts as on, as the window's box does; the output encoding is
/// derived again. rankora-cli calls this so that it makes the same tables
/// from a settings file as the window.
void CountTickedFlagsAsOn(Settings& settings, SettingsImage& image);

/// The league name of a league file's path: the part after its last "/" (the
/// whole text when there is none) without a final ".txt" or ".json" and with
/// every ".csv" removed (case-sensitive); kFallbackLeagueName when nothing
/// is left.
std::string LeagueNameFromPath(std::string_view path);

/// Why the marks of `settings` contradict each other, so that no result
/// could be read: the forfeit mark equal to the result separator, or either
/// of them equal to or holding the data separator. Empty when they do not.
std::string ContradictingMarks(const Settings& settings);

/// The league name of a file whose name gives none (".csv").
inline constexpr char kFallbackLeagueName[] = "league";

/// The league file as a report names it: the league name with ".csv" for a
/// CSV file (or none chosen), else the file's own name.
std::string LeagueFileLabel(const Settings& settings);

/// Reads a list of teams moved to the bottom, such as "5,18": blanks are
/// removed, the text is split at "," and each piece must be a whole number.
/// Returns false, leaving `teams` empty, when any piece is not (an empty
/// piece included, so an empty text too).
bool ParseExcludedTeams(std::string_view text, std::vector<std::int64_t>& teams);

}  // namespace rankora
