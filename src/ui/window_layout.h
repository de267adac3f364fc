#pragma once

// The window's four tabs and their controls, in their starting state.

#include "core/settings.h"

class QString;
class QTabWidget;
class QWidget;

namespace rankora {

/// Builds the tab group with every frame and control of the window, each
/// control named by its key and showing what `settings` holds. Connects
/// nothing: the caller finds the controls by key.
/// `contact` is the address shown under "Information"; empty for none.
QTabWidget* BuildTabs(const Settings& settings, const QString& contact);

/// Makes every control under `tabs` that stands for a stored setting show
/// what `settings` holds, without raising the controls' own events.
void ShowSettings(const QWidget& tabs, const Settings& settings);

}  // namespace rankora
