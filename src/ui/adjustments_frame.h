#pragma once

// The frame on the Settings tab where point adjustments are entered: a row
// of inputs (team, points, reason, date) with "Add", the adjustments in a
// small table, and "Remove" for the rows chosen there. Every change goes to
// the settings and the settings file's image at once.

#include <QString>
#include <string>
#include <vector>

#include "core/settings.h"
#include "core/settings_file.h"

class QGroupBox;
class QWidget;

namespace rankora {

inline constexpr char kAdjustmentsKey[] = "-KOREKTY-";
inline constexpr char kAdjustmentTeamKey[] = "-KOREKTA_DRUZYNA-";
inline constexpr char kAdjustmentTeamTextKey[] = "-KOREKTA_DRUZYNA_TEKST-";  ///< the drop-down's own input
inline constexpr char kAdjustmentPointsKey[] = "-KOREKTA_PUNKTY-";
inline constexpr char kAdjustmentReasonKey[] = "-KOREKTA_POWOD-";
inline constexpr char kAdjustmentDateKey[] = "-KOREKTA_DATA-";
inline constexpr char kAddAdjustmentKey[] = "-KOREKTA_DODAJ-";
inline constexpr char kRemoveAdjustmentKey[] = "-KOREKTA_USUN-";

/// Builds the frame with its controls named by the keys above; connects
/// nothing.
QGroupBox* AdjustmentsFrame();

/// Makes the table under `tabs` list `adjustments`.
void ShowAdjustments(const QWidget& tabs, const std::vector<PointAdjustment>& adjustments);

/// Offers `names` in the team drop-down, keeping what is typed there.
void OfferTeamNames(const QWidget& tabs, const std::vector<std::string>& names);

/// Adds the adjustment the inputs hold to the settings, the image and the
/// table, and empties the inputs. Returns what it did, or why it did nothing
/// (the inputs then stay), for the status line.
QString AddEnteredAdjustment(const QWidget& tabs, Settings& settings, SettingsImage& image);

/// Removes the adjustments of the rows chosen in the table; returns what it
/// did, or why it did nothing.
QString RemoveChosenAdjustments(const QWidget& tabs, Settings& settings, SettingsImage& image);

}  // namespace rankora
