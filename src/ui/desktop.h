#pragma once

// What the window asks of the desktop: file choosers, the browser, a
// message box and the print dialog. The window is handed one of these, so
// tests can answer the choosers, print to a PDF file without a dialog, and
// record what would have been opened or shown.

#include <QString>
#include <QUrl>

class QPrinter;
class QWidget;

namespace rankora {

enum class RulesFileAction { kSave, kLoad };

class Desktop {
 public:
  virtual ~Desktop() = default;
  /// The CSV file the user picked, starting near `start_path`; an empty text
  /// when they cancelled.
  virtual QString ChooseCsvFile(QWidget* parent, const QString& start_path) = 0;
  /// Where to save a cross-table, starting at `suggested_path`; an empty
  /// text when they cancelled.
  virtual QString ChooseCrossTableSavePath(QWidget* parent, const QString& suggested_path) = 0;
  /// The rules file to write or to read, starting in `start_dir`; an empty
  /// text when the user cancelled.
  virtual QString ChooseRulesFile(QWidget* parent, RulesFileAction action, const QString& start_dir) = 0;
  /// Opens a web address or a local file in the system's default program.
  /// Returns false when no program could be started for it.
  virtual bool OpenUrl(const QUrl& url) = 0;
  /// Shows a message the user must acknowledge; its text can be selected
  /// and copied.
  virtual void ShowError(QWidget* parent, const QString& text) = 0;
  /// Lets the user choose the printer and its options (a PDF file among
  /// them); false when they cancelled.
  virtual bool SetUpPrinter(QWidget* parent, QPrinter& printer) = 0;
};

/// The real desktop: Qt's file dialogs, QDesktopServices, QMessageBox and
/// QPrintDialog.
class SystemDesktop final : public Desktop {
 public:
  QString ChooseCsvFile(QWidget* parent, const QString& start_path) override;
  QString ChooseCrossTableSavePath(QWidget* parent, const QString& suggested_path) override;
  QString ChooseRulesFile(QWidget* parent, RulesFileAction action, const QString& start_dir) override;
  bool OpenUrl(const QUrl& url) override;
  void ShowError(QWidget* parent, const QString& text) override;
  bool SetUpPrinter(QWidget* parent, QPrinter& printer) override;
};

}  // namespace rankora
