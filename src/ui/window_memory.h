#pragma once

// What the window remembers between starts that is no setting of a
// competition: its size and place, the tab last shown, the last cross-table
// and the recent ones. It lives where the platform keeps a program's own
// preferences (QSettings), apart from rankora.ini, whose format stays as
// it is.

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <memory>

class QSettings;

namespace rankora {

/// How many recent cross-tables the path input offers.
inline constexpr int kRecentFileCount = 8;

struct WindowMemory {
  QByteArray geometry;  ///< QWidget::saveGeometry(); empty before the first close
  int tab = -1;         ///< the tab last shown; -1 for none
  QString last_file;
  QStringList recent_files;  ///< newest first, at most kRecentFileCount
};

/// Reads what was remembered; missing or unreadable entries stay empty.
WindowMemory RecallWindow(const QSettings& store);

void RememberWindow(QSettings& store, const WindowMemory& memory);

/// `recent` with `path` moved or added to the front and the oldest beyond
/// kRecentFileCount dropped. An empty path changes nothing.
QStringList WithRecentFile(QStringList recent, const QString& path);

/// The preferences of the window program, in the platform's usual place.
std::unique_ptr<QSettings> OpenWindowMemoryStore();

}  // namespace rankora
