#pragma once

// The main window. Its controls keep Settings (and the settings file's
// image) in step as they change, "Create table" runs the tables into the
// pane, the status line says what each action did, and closing the window
// saves the settings file and what the window remembers.

#include <QString>
#include <QStringList>
#include <QWidget>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/run_request.h"
#include "core/settings.h"
#include "core/settings_file.h"
#include "output/column_widths.h"
#include "output/output_files.h"
#include "run/create_tables.h"
#include "run/kept_league_file.h"
#include "ui/desktop.h"
#include "ui/text_pane.h"
#include "ui/window_controls.h"

class QAbstractButton;
class QLineEdit;
class QMenu;
class QRadioButton;
class QSettings;
class QTabWidget;

namespace rankora {

class StatusLine;

/// The records the window works on, owned by the program's top level.
struct WindowRecords {
  Settings& settings;
  SettingsImage& image;
  RunTables& state;  ///< the last run's league, or tournament
  ColumnWidths& widths;
  OutputFiles& files;
  Desktop& desktop;
  QSettings& memory;  ///< what the window remembers between starts; never rankora.ini
};

/// Where "help" and "website" lead, and whom to write to.
struct WindowLinks {
  QString manual_path;  // empty when no manual was found
  QString home_page;    // empty for none: the "website" button is hidden
  QString contact;      // empty for none: the window names no address
};

class MainWindow final : public QWidget {
 public:
  /// What the next run is asked for, as the selectors show it.
  const RunRequest& request() const { return request_; }

  /// Builds every control from `records.settings` and takes the tab, the
  /// last file and the recent files from `records.memory`. A check box
  /// whose stored flag is neither 0 nor 1 shows ticked, and its setting
  /// becomes 1 at once, so what the window shows is what a table run uses.
  MainWindow(const WindowRecords& records, const WindowLinks& links);

  /// Prints into the pane what the load of the settings could not read; a
  /// settings file that could not be read at all is also a warning on the
  /// status line.
  void ReportSettingsLoad(const SettingsLoadReport& report);

  /// Gives the window its remembered size and place, or else its natural
  /// size as far as the screen allows. Call before the window is shown.
  void RestoreGeometryOrFit();

  /// Chooses `path` as the cross-table, as the file chooser does, and shows
  /// the tab "Tables".
  void OpenFile(const QString& path);

 protected:
  void closeEvent(QCloseEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  template <typename T>
  T* Control(std::string_view key) const;
  template <typename Handler>
  void HandleEvent(Handler&& own_handling);
  void ReportError(const char* what);
  void ShowStatus(const QString& message);

  void ConnectInputs();
  void ConnectButtons();
  template <typename Handler>
  void ConnectChoice(QRadioButton* radio, Handler handler);
  void ConnectRadios();
  void ConnectCheckBoxes();
  void ConnectRulesOrder();
  void Recall();

  void Store(SettingId id, std::int64_t value);
  void Store(SettingId id, std::string_view value);

  /// Says on the status line that `path` is chosen, or that no file is there.
  void ShowFileChosen(const QString& path);
  void OnCsvPathChanged(const QString& path);
  void OnStage(int index);
  /// Fills the stage selector with the stages of the chosen file, keeping
  /// the stage chosen where the file still has it.
  void ShowStages(const std::vector<std::string>& stages);
  /// Fills the "up to" selector with the points of the chosen file's season.
  void FillUntilSelector();
  /// Shows the last run's charts on the Season tab, or why there are none.
  void ShowSeasonOfRun();
  void OnPrintCharts();
  void OnSearch();
  void OnCreateTable();
  void OnSaveCrossTable();
  void OnPrint();
  bool ReadyToRun();
  void RunTables();
  void OnPointSystem(const PointSystemRadio& radio);
  void OnDrawLimit(const QString& text);
  void OnBasicRule(const BasicRuleRadio& radio);
  void OnTextSetting(const TextSettingInput& input, const QString& text);
  void OnNumberSetting(const NumberInput& input, const QString& text);
  void OnExcludedTeams(const QString& text);
  void OnHelp();
  void OnWebsite();
  void OnEncoding(std::string_view name);
  void OnOtherEncoding();
  void OnSaveRules();
  void OnLoadRules();
  void OnRulePreset();
  void FillRecentFiles(QMenu& menu);
  void AddRecentFile(const QString& path);
  bool MarkMissingFile();
  QString RulesFolder() const;

  /// What the last successful run printed its tables under: the settings
  /// then in force and its day. The standings stay in the records until the
  /// next run, so a later change of a box does not change what is printed.
  struct PrintedRun {
    Settings settings;
    RunRequest request;
    std::string made_on;
  };

  WindowRecords records_;
  WindowLinks links_;
  std::optional<PrintedRun> last_run_;
  /// What the next run is asked for: the stage and the point of the season
  /// the selectors show.
  RunRequest request_;
  /// The chosen file, loaded when it is chosen and kept while it stays the same.
  KeptLeagueFile league_file_;
  QTabWidget* tabs_;
  TextPane pane_;
  StatusLine* status_;
  QStringList recent_files_;
  QString rules_folder_;
};

/// Builds the window from the loaded settings; the caller shows it.
std::unique_ptr<MainWindow> BuildWindow(const WindowRecords& records, const WindowLinks& links);

}  // namespace rankora
