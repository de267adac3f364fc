#pragma once

// Qt's own accessible tabs do not say which of them is chosen: a screen
// reader then cannot tell the user which page they are on. The window's tab
// bar gets tabs that report "selectable" and, for the chosen one,
// "selected", and announce a change of the chosen tab.

class QTabWidget;

namespace rankora {

/// Gives the tab bar of `tabs` accessible tabs that report the chosen one.
void MakeChosenTabAccessible(QTabWidget& tabs);

}  // namespace rankora
