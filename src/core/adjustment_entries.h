#pragma once

// The point adjustments as the settings file stores them: a section of
// numbered entries, every field of entry N under its own key ("druzyna_1",
// "punkty_1", "powod_1", "data_1"). Each key holds one text, so a name may
// hold "=", ":", ";" or quotes as it is. A value that starts with a double
// quote or has blanks at its ends is written in double quotes, with a quote
// inside doubled, since the file drops blanks at the ends of a value. The
// values are taken as they stand: "%" means nothing here.

#include <string>
#include <vector>

#include "core/settings.h"
#include "core/settings_file.h"

namespace rankora {

/// Reads the entries of the adjustment section in the order of their
/// numbers. An entry without a team or without a whole number of points is
/// left out, and a date that is no day YYYY-MM-DD is dropped; each such
/// value is added to `unreadable` with a reason that says what happened.
std::vector<PointAdjustment> ReadAdjustmentEntries(const SettingsImage::Section& section,
                                                   std::vector<UnreadableSetting>& unreadable);

/// Replaces the adjustment entries of `section` by `adjustments`, numbered
/// from 1; keys of the section that are no adjustment field stay. An empty
/// reason or date is not written.
void WriteAdjustmentEntries(const std::vector<PointAdjustment>& adjustments, SettingsImage::Section& section);

/// Whether `key` names a field of an adjustment entry ("punkty_3").
bool IsAdjustmentKey(std::string_view key);

}  // namespace rankora
