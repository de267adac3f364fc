#pragma once

// What the window asks of the desktop: a file chooser, the browser, a
// message box and the print dialog. The window is handed one of these, so
// tests can answer the chooser, print to a PDF file without a dialog, and
// record what would have been opened or shown.

#include <QString>
#include <QUrl>

class QPrinter;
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
  /// Lets the user choose the printer and its options (a PDF file among
  /// them); false when they cancelled.
  virtual bool SetUpPrinter(QWidget* parent, QPrinter& printer) = 0;
};

/// The real desktop: Qt's file dialog, QDesktopServices, QMessageBox and
/// QPrintDialog.
class SystemDesktop final : public Desktop {
 public:
  QString ChooseCsvFile(QWidget* parent, const QString& start_path) override;
  QString ChooseCrossTableSavePath(QWidget* parent, const QString& suggested_path) override;
  void OpenUrl(const QUrl& url) override;
  void ShowError(QWidget* parent, const QString& text) override;
  bool SetUpPrinter(QWidget* parent, QPrinter& printer) override;
};

}  // namespace rankora
