#pragma once

// What the window asks of the desktop: a file chooser, the browser and a
// message box. The window is handed one of these, so tests can answer the
// chooser and record what would have been opened or shown.

#include <QString>
#include <QUrl>

class QWidget;

namespace rankora {

class Desktop {
 public:
  virtual ~Desktop() = default;
  /// The CSV file the user picked, starting near `start_path`; an empty text
  /// when they cancelled.
  virtual QString ChooseCsvFile(QWidget* parent, const QString& start_path) = 0;
  /// Where to save a cross-table, starting at `suggested_path`; an empty
  /// text when they cancelled.
  virtual QString ChooseCrossTableSavePath(QWidget* parent, const QString& suggested_path) = 0;
  /// Opens a web address or a local file in the system's default program.
  /// A failure is not reported.
  virtual void OpenUrl(const QUrl& url) = 0;
  virtual void ShowError(QWidget* parent, const QString& text) = 0;
};

/// The real desktop: Qt's file dialog, QDesktopServices and QMessageBox.
class SystemDesktop final : public Desktop {
 public:
  QString ChooseCsvFile(QWidget* parent, const QString& start_path) override;
  QString ChooseCrossTableSavePath(QWidget* parent, const QString& suggested_path) override;
  void OpenUrl(const QUrl& url) override;
  void ShowError(QWidget* parent, const QString& text) override;
};

}  // namespace rankora
