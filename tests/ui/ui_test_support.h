#pragma once

// What the window tests share: a desktop that answers the file chooser and
// records what the window opens or shows, and a harness that runs one window
// over its own records in a scratch working directory.

#include <QLineEdit>
#include <QList>
#include <QLocale>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>
#include <memory>
#include <string>

#include "core/league_state.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "output/column_widths.h"
#include "output/output_files.h"
#include "ui/desktop.h"
#include "ui/main_window.h"
#include "ui/window_language.h"

namespace rankora::testing {

class FakeDesktop final : public Desktop {
 public:
  QString ChooseCsvFile(QWidget*, const QString& start_path) override;
  QString ChooseCrossTableSavePath(QWidget*, const QString& suggested_path) override {
    save_suggestions.append(suggested_path);
    return next_save_path;
  }
  QString ChooseRulesFile(QWidget*, RulesFileAction action, const QString& start_dir) override;
  bool OpenUrl(const QUrl& url) override {
    opened.append(url);
    return browser;
  }
  void ShowError(QWidget*, const QString& text) override { errors.append(text); }
  /// Prints to `print_to_pdf` without a dialog; cancels when it is empty.
  bool SetUpPrinter(QWidget*, QPrinter& printer) override;

  QString next_file;  // what the chooser answers; empty means cancelled
  QStringList chooser_starts;
  QString next_save_path;  // what the save dialog answers; empty means cancelled
  QStringList save_suggestions;
  QString next_rules_file;  // what the rules chooser answers
  QList<RulesFileAction> rules_actions;
  bool browser = true;  // whether a browser opens
  QList<QUrl> opened;
  QStringList errors;
  QString print_to_pdf;
  int printer_setups = 0;
};

/// One window in a fresh temporary working directory, so that "rankora.ini"
/// and "Tables" land there, and what the window remembers goes to a scratch
/// file, never the user's. Start() writes the given settings file (when
/// there is one), loads it and builds the window, as the program does, with
/// its texts in the language of `locale`.
class WindowHarness {
 public:
  WindowHarness();
  ~WindowHarness();
  WindowHarness(const WindowHarness&) = delete;
  WindowHarness& operator=(const WindowHarness&) = delete;

  bool Start(const char* settings_file = nullptr, const WindowLinks& links = {});
  MainWindow& window() const { return *window_; }

  template <typename T>
  T* Find(const char* key) const {
    return window_->findChild<T*>(QString::fromUtf8(key));
  }
  /// Clicks the radio, check box or button of that key.
  void Click(const char* key) const;
  /// Replaces an input's text at once (one change event).
  void SetText(const char* key, const QString& text) const;
  QString PaneText() const;
  /// The file's path inside the working directory.
  QString Path(const QString& name) const { return dir_.filePath(name); }
  /// Copies a file from the tests' data folder into the working directory.
  QString CopyData(const QString& name) const;
  /// Closes the window (which saves the settings) and loads the saved file
  /// into fresh records.
  Settings CloseAndReload();
  /// The full message of the status line.
  QString Status() const;
  /// Shows the window and makes it the active one, as keys need; false when
  /// it does not become active.
  bool ShowActive() const;

  Settings settings;
  SettingsImage image;
  RunTables state;
  ColumnWidths widths;
  DiskOutputFiles disk_files;
  OutputFiles* files = &disk_files;  // a test may swap it before Start()
  FakeDesktop desktop;
  /// What the window remembers; a test may point it at another harness's
  /// file before Start(), as a second start of the program.
  QString memory_path;
  QLocale locale = QLocale::c();

 private:
  QTemporaryDir dir_;
  QString previous_dir_;
  std::unique_ptr<WindowLanguage> language_;
  std::unique_ptr<QSettings> memory_;
  std::unique_ptr<MainWindow> window_;
};

/// The bytes of a file as text; empty when it cannot be read.
std::string ReadFile(const QString& path);

/// The lines a direct CreateTables call prints, each followed by "\n": what
/// the pane must show for one run with these settings. Writes no file.
QString ExpectedPaneText(const Settings& settings, const RunRequest& request = {});

}  // namespace rankora::testing
