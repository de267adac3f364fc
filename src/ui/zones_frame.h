#pragma once

// The frame on the Tables tab that says how the league is published: its
// title, and the zones of its final places in a small table of rows (first
// place, last place, label) with "Add" and "Remove". The title goes to the
// settings as it is typed; the zones go there whenever the table holds a
// readable list, and otherwise stay as they were while the status line
// says what is wrong.

#include <QString>

#include "core/settings.h"
#include "core/settings_file.h"

class QGroupBox;
class QWidget;

namespace rankora {

inline constexpr char kLeagueTitleKey[] = "-TYTUL_LIGI-";
inline constexpr char kZonesKey[] = "-STREFY-";
inline constexpr char kAddZoneKey[] = "-STREFA_DODAJ-";
inline constexpr char kRemoveZoneKey[] = "-STREFA_USUN-";

/// Builds the frame with its controls named by the keys above; connects
/// nothing.
QGroupBox* TitleAndZonesFrame();

/// Shows the settings' title and zones without raising the controls' events.
void ShowTitleAndZones(const QWidget& tabs, const Settings& settings);

/// Stores the zones the table lists, rows left wholly empty skipped.
/// Returns what it did, or why it stored nothing, for the status line.
QString StoreListedZones(const QWidget& tabs, Settings& settings, SettingsImage& image);

/// Adds an empty row under the others and starts editing its first cell.
void AddZoneRow(const QWidget& tabs);

/// Removes the rows chosen in the table and stores what is left; returns
/// what it did, or why it did nothing.
QString RemoveChosenZones(const QWidget& tabs, Settings& settings, SettingsImage& image);

}  // namespace rankora
