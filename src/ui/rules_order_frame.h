#pragma once

// The Criteria tab's competition rules: a drop-down of the rule presets,
// which sets every control they govern, and the order of the tie-breakers as
// a list that is reordered by dragging or with "Move up" and "Move down".
// Every change goes to the settings and the settings file's image at once.

#include <QString>

#include "core/settings.h"
#include "core/settings_file.h"

class QGroupBox;
class QWidget;

namespace rankora {

/// Its first item is "custom"; the others carry a preset's name as data.
inline constexpr char kRulePresetKey[] = "-ZASADY_ROZGRYWEK-";
/// Each item carries its criterion (OrderCriterion) as data.
inline constexpr char kTieOrderKey[] = "-KOLEJNOSC_KRYTERIOW-";
inline constexpr char kCriterionUpKey[] = "-KRYTERIUM_W_GORE-";
inline constexpr char kCriterionDownKey[] = "-KRYTERIUM_W_DOL-";

/// The frame with the preset drop-down; connects nothing.
QGroupBox* RulePresetFrame();

/// The frame with the order list and its two buttons; connects nothing.
QGroupBox* TieOrderFrame();

/// Makes the list show the order in force and the drop-down the preset in
/// force, without raising the controls' own events.
void ShowTieOrder(const QWidget& tabs, const Settings& settings);

/// Makes the drop-down show the preset whose settings are all in force, or
/// "custom"; the preset it shows stays while its settings are in force.
void ShowPresetInForce(const QWidget& tabs, const Settings& settings);

/// Applies the preset chosen in the drop-down; "custom" changes nothing.
/// Returns what it did, for the status line. The caller shows the settings.
QString ApplyChosenPreset(const QWidget& tabs, Settings& settings, SettingsImage& image);

/// Moves the chosen criterion one place up (`step` -1) or down (+1), keeps
/// it chosen and stores the order. Refuses a move that would put a criterion
/// after one that leaves no tie. Returns what it did, or why it did nothing.
QString MoveChosenCriterion(const QWidget& tabs, int step, Settings& settings, SettingsImage& image);

/// Stores the order the list shows after a drag, first putting a criterion
/// that leaves no tie back at the end. Returns what it did.
QString StoreListedOrder(const QWidget& tabs, Settings& settings, SettingsImage& image);

}  // namespace rankora
