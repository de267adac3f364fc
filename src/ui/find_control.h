#pragma once

// Every control the window's code touches has an object name; the parts of
// the window find theirs by it under the tabs they were built into.

#include <QWidget>
#include <string_view>

#include "ui/qt_text.h"

namespace rankora {

/// The control of type T named `key` under `tabs`. The control must exist:
/// the window builds every one it names before anything looks it up.
template <typename T>
T& Find(const QWidget& tabs, std::string_view key) {
  return *tabs.findChild<T*>(Text(key));
}

}  // namespace rankora
