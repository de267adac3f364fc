/*
 * Carries a WindowMemory to and from a QSettings store, one key for each field, and keeps the
 * order of the recent paths. Reading and writing share the four keys below, so a key changed here
 * no longer finds what was stored under its old name.
 */
#include "ui/window_memory.h"

#include <QSettings>

namespace rankora {

namespace {

constexpr char kGeometryKey[] = "window/geometry";
constexpr char kTabKey[] = "window/tab";
constexpr char kLastFileKey[] = "files/last";
constexpr char kRecentFilesKey[] = "files/recent";

}  // namespace

WindowMemory RecallWindow(const QSettings& store) {
  WindowMemory memory;
  memory.geometry = store.value(QLatin1String(kGeometryKey)).toByteArray();
  bool is_number = false;
  // A missing or non-numeric entry converts to 0, which would pass for a tab index; the flag turns
  // it into -1 instead.
  const int tab = store.value(QLatin1String(kTabKey)).toInt(&is_number);
  memory.tab = is_number ? tab : -1;
  memory.last_file = store.value(QLatin1String(kLastFileKey)).toString();
  QStringList recent;
  for (const QString& path : store.value(QLatin1String(kRecentFilesKey)).toStringList()) {
    // The first of two equal paths stays, so the order newest first survives the filter.
    if (!path.isEmpty() && !recent.contains(path) && recent.size() < kRecentFileCount) recent.append(path);
  }
  memory.recent_files = recent;
  return memory;
}

void RememberWindow(QSettings& store, const WindowMemory& memory) {
  store.setValue(QLatin1String(kGeometryKey), memory.geometry);
  store.setValue(QLatin1String(kTabKey), memory.tab);
  store.setValue(QLatin1String(kLastFileKey), memory.last_file);
  store.setValue(QLatin1String(kRecentFilesKey), memory.recent_files);
  store.sync();
}

QStringList WithRecentFile(QStringList recent, const QString& path) {
  if (path.isEmpty()) return recent;
  // Removed before it is prepended, so a known path moves instead of repeating: c added to a, b, c
  // gives c, a, b.
  recent.removeAll(path);
  recent.prepend(path);
  while (recent.size() > kRecentFileCount) recent.removeLast();
  return recent;
}

// Named here rather than after the application's names, so that the file is
// rankora/window.conf (on Linux under ~/.config) and cannot be mistaken for
// the rankora.ini of a working folder.
std::unique_ptr<QSettings> OpenWindowMemoryStore() {
  return std::make_unique<QSettings>(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("rankora"),
                                     QStringLiteral("window"));
}

}  // namespace rankora
