#pragma once

// The window's three tabs and their controls, in their starting state.

#include "core/settings.h"

class QTabWidget;

namespace rankora {

/// Builds the tab group with every frame and control of the window, each
/// control named by its key and showing what `settings` holds. Connects
/// nothing: the caller finds the controls by key.
QTabWidget* BuildTabs(const Settings& settings);

}  // namespace rankora
