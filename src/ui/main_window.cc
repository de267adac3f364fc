/*
 * Joins the tabs' controls to the settings, the table run, the printer and the desktop, and keeps
 * what lasts between those steps: the chosen stage and season point, the league file, the last
 * successful run and the recent files. The constructor connects the controls before it recalls the
 * previous session, so a recalled path takes the same route as a typed one. A path change refills
 * the selectors; a run rebuilds the league records, and later printing and chart drawing use the
 * settings copied at that run. Closing the window saves the settings and the window's memory.
 */
#include "ui/main_window.h"

// Every control writes its own setting through the engine the moment it
// changes, so a run always sees what the window shows and a change just
// before closing is saved. The engine derives the output encoding when one
// of its sources changes. Whatever an action does not do, the status line
// says why and what to do instead.

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSignalBlocker>
#include <QStatusBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QToolButton>
#include <QVBoxLayout>
#include <exception>
#include <optional>
#include <string>

#include "core/front_end_rules.h"
#include "core/table_zones.h"
#include "run/create_tables.h"
#include "run/cross_table_conversion.h"
#include "run/point_adjustments.h"
#include "run/table_run.h"
#include "ui/adjustments_frame.h"
#include "ui/page_printing.h"
#include "ui/qt_text.h"
#include "ui/rules_file.h"
#include "ui/rules_order_frame.h"
#include "ui/run_report.h"
#include "ui/season_tab.h"
#include "ui/status_line.h"
#include "ui/until_selector.h"
#include "ui/window_layout.h"
#include "ui/window_memory.h"
#include "ui/zones_frame.h"

namespace rankora {

namespace {

// An index into the tab widget, so it has to agree with the order in which BuildTabs adds the
// tabs.
constexpr int kTablesTab = 1;
// Room left around the window for its title bar and borders, which are not
// known before it is shown, when it is fitted to a small screen.
constexpr int kFrameAllowanceWidth = 16;
constexpr int kFrameAllowanceHeight = 48;
// Names of dynamic properties kept on the widgets themselves: the first holds a radio's state from
// just before a click, the second an input's accessible description from before it was ever
// marked.
constexpr char kChosenAtPress[] = "rankoraChosenAtPress";
constexpr char kNormalDescription[] = "rankoraNormalDescription";

// Used in the constructor's initialiser list, so the tabs must already contain the pane under its
// key when this runs; the result is dereferenced without a test.
QPlainTextEdit& PaneWidgetOf(QTabWidget& tabs) {
  return *tabs.findChild<QPlainTextEdit*>(QString::fromLatin1(kPaneKey));
}

// The first local file ending in ".csv" (any case) among dropped items.
QString DroppedCsvPath(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasUrls()) return {};
  for (const QUrl& url : mime->urls()) {
    // suffix() is only what follows the last dot: "liga.2024.CSV" is taken, "liga.csv.txt" is
    // passed over and the search goes on with the next item.
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix().compare(u"csv", Qt::CaseInsensitive) == 0) {
      return url.toLocalFile();
    }
  }
  return {};
}

// Light red with the reason as tooltip, also read out by screen readers, to
// which the colour says nothing.
void MarkInput(QLineEdit& input, const char* property, bool bad, const QString& reason) {
  // Saved once, at the first call. A later call may find the reason of an earlier mark in the
  // description, and saving that would lose the normal text for good.
  if (!input.property(kNormalDescription).isValid()) {
    input.setProperty(kNormalDescription, input.accessibleDescription());
  }
  // The mark is also kept as a property, so other code can ask for it later: ReadyToRun reads
  // "badList" this way.
  input.setProperty(property, bad);
  QPalette palette;
  if (bad) palette.setColor(QPalette::Base, QColor(0xff, 0xd8, 0xd8));
  // A default palette removes the input's own colours, so it follows the application's palette
  // again instead of keeping a copy of it.
  input.setPalette(bad ? palette : QPalette());
  input.setToolTip(bad ? reason : QString());
  input.setAccessibleDescription(bad ? reason : input.property(kNormalDescription).toString());
}

bool IsBlank(const QString& text) { return text.trimmed().isEmpty(); }

// A relative folder is resolved against the current directory, so the status line names the real
// place: "tables" with the program working in "/home/u/Rankora" gives "/home/u/Rankora/tables". An
// absolute folder stays where it is.
QString OutputFolderShown(const Settings& settings) {
  return QDir::toNativeSeparators(QDir::cleanPath(QDir::current().absoluteFilePath(Text(settings.output_folder))));
}

// There is no default label, so a compiler that warns about unhandled enumerators points here when
// a new problem is added. kNone leaves the switch and gives an empty text; the detail is used for
// kBadNumber alone.
QString RulesProblemText(const RulesReading& reading) {
  switch (reading.problem) {
    case RulesProblem::kNone:
      break;
    case RulesProblem::kNoFile:
      return WindowTr::tr("There is no such file.");
    case RulesProblem::kUnreadable:
      return WindowTr::tr("It could not be read.");
    case RulesProblem::kTooLarge:
      return WindowTr::tr("It is far too large to be a rules file.");
    case RulesProblem::kNotText:
      return WindowTr::tr("It is not a text file.");
    case RulesProblem::kNoSetting:
      return WindowTr::tr("It holds no setting of Rankora, so it is no rules file.");
    case RulesProblem::kBadNumber:
      return WindowTr::tr("This line needs a whole number: %1").arg(Text(reading.detail));
  }
  return {};
}

// The wait cursor for the length of a run.
class BusyCursor {
 public:
  // Qt keeps override cursors on a stack, so each one set must be restored exactly once. The
  // destructor does that also when a run ends in an exception; a copy would restore one cursor too
  // many, hence no copying.
  BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
  ~BusyCursor() { QApplication::restoreOverrideCursor(); }
  BusyCursor(const BusyCursor&) = delete;
  BusyCursor& operator=(const BusyCursor&) = delete;
};

}  // namespace

// The tabs are built from the settings first, because the pane is then looked up inside them.
// Everything after that in the body relies on the controls being there under their keys.
MainWindow::MainWindow(const WindowRecords& records, const WindowLinks& links)
    : records_(records),
      links_(links),
      tabs_(BuildTabs(records.settings, links.contact)),
      pane_(PaneWidgetOf(*tabs_)),
      status_(new StatusLine),
      rules_folder_(QDir::currentPath()) {
  setWindowTitle(QStringLiteral("Rankora"));
  setAcceptDrops(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  auto* status_bar = new QStatusBar;
  status_->setObjectName(QString::fromLatin1(kStatusLineName));
  status_bar->addWidget(status_, 1);
  status_bar->setSizeGripEnabled(false);
  layout->addWidget(status_bar);
  // A flag stored as 2 shows ticked; make it count as ticked too, for the
  // output encoding as well.
  CountTickedFlagsAsOn(records_.settings, records_.image);
  ShowPresetInForce(*tabs_, records_.settings);
  // All connections are made before Recall at the end: it sets the path input's text and counts on
  // the connected handler to load that file and fill the stage and season selectors.
  ConnectInputs();
  ConnectButtons();
  ConnectRadios();
  ConnectCheckBoxes();
  ConnectRulesOrder();
  if (links_.home_page.isEmpty()) Control<QPushButton>(kWebsiteKey)->hide();
  // Only a greeting: when a file is remembered, Recall replaces it with a message about that file.
  ShowStatus(WindowTr::tr("Choose a cross-table file on the Tables tab, then press “Create table”."));
  Recall();
}

// Every line of the report goes to the pane, but the status line is touched only for a file that
// could not be read, so otherwise it keeps its message about the chosen file.
void MainWindow::ReportSettingsLoad(const SettingsLoadReport& report) {
  for (const std::string& line : DescribeLoadReport(report, kSettingsFileName)) pane_.Print(line);
  pane_.Flush();
  if (report.failure.empty()) return;
  ShowStatus(WindowTr::tr("Warning: %1 could not be read, so every setting is at its default and the file is left "
                          "as it is. The pane says why.")
                 .arg(Text(kSettingsFileName)));
}

template <typename T>
T* MainWindow::Control(std::string_view key) const {
  // Gives null when no child has both this name and the type T. Callers use the result without a
  // test, so a key and its widget type must match what BuildTabs made; changing a control's class
  // means changing its lookups too.
  return tabs_->findChild<T*>(Text(key));
}

// No exception may leave a Qt slot: whatever the engine throws ends up in the
// pane and the status line.
template <typename Handler>
void MainWindow::HandleEvent(Handler&& handling) {
  // The handler runs to its end before this returns, which is why slots may pass lambdas that
  // capture their own arguments by reference. The flush stands after the handlers of exceptions,
  // so the pane also shows what was printed before a throw.
  try {
    handling();
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError("unknown failure");
  }
  pane_.Flush();
}

void MainWindow::ReportError(const char* what) {
  pane_.Print("");
  pane_.Print(std::string("Error: ") + what);
  ShowStatus(WindowTr::tr("That failed: %1. The pane on the Tables tab has the details.").arg(QString::fromUtf8(what)));
}

void MainWindow::ShowStatus(const QString& message) { status_->Show(message); }

// The choice of signal matters. textChanged is raised by setText as well as by typing, so a
// recalled, dropped or searched path passes through OnCsvPathChanged. activated is raised only by
// the user's choice, so refilling a selector from code does not start its handler.
void MainWindow::ConnectInputs() {
  auto* path = Control<QLineEdit>(kCsvPathKey);
  connect(path, &QLineEdit::textChanged, this,
          [this](const QString& text) { HandleEvent([&] { OnCsvPathChanged(text); }); });
  connect(path, &QLineEdit::returnPressed, this, [this] { HandleEvent([this] { OnCreateTable(); }); });
  connect(Control<QComboBox>(kStageKey), &QComboBox::activated, this,
          [this](int index) { HandleEvent([&] { OnStage(index); }); });
  connect(Control<QComboBox>(kUntilKey), &QComboBox::activated, this, [this](int index) {
    HandleEvent([&] { ChooseSeasonPoint(*Control<QComboBox>(kUntilKey), index, request_); });
  });
  // The charts are redrawn with the settings of the last run, not the present ones, because the
  // league records still describe that run. Before a run, or after a failed one, there is nothing
  // to redraw.
  connect(Control<QComboBox>(kHighlightKey), &QComboBox::activated, this, [this] {
    HandleEvent([this] {
      if (last_run_) DrawSeasonCharts(*tabs_, last_run_->settings, records_.state.league);
    });
  });
  connect(Control<QLineEdit>(kDrawLimitKey), &QLineEdit::textChanged, this,
          [this](const QString& text) { HandleEvent([&] { OnDrawLimit(text); }); });
  // The slot keeps a reference to the table's entry rather than to a copy made by the loop, so
  // these tables must live as long as the window. The same holds for the loops over radios and
  // check boxes.
  for (const NumberInput& input : kPlaceRankingInputs) {
    connect(Control<QLineEdit>(input.key), &QLineEdit::textChanged, this,
            [this, &input](const QString& text) { HandleEvent([&] { OnNumberSetting(input, text); }); });
  }
  for (const TextSettingInput& input : kTextSettingInputs) {
    connect(Control<QLineEdit>(input.key), &QLineEdit::textChanged, this,
            [this, &input](const QString& text) { HandleEvent([&] { OnTextSetting(input, text); }); });
  }
  connect(Control<QLineEdit>(kExcludedTeamsKey), &QLineEdit::textChanged, this,
          [this](const QString& text) { HandleEvent([&] { OnExcludedTeams(text); }); });
  connect(Control<QLineEdit>(kLeagueTitleKey), &QLineEdit::textChanged, this,
          [this](const QString& text) { HandleEvent([&] { Store(SettingId::kLeagueTitle, text.toStdString()); }); });
  connect(Control<QTableWidget>(kZonesKey), &QTableWidget::itemChanged, this, [this] {
    HandleEvent([this] {
      const QString done = StoreListedZones(*tabs_, records_.settings, records_.image);
      if (!done.isEmpty()) ShowStatus(done);
    });
  });
}

void MainWindow::ConnectButtons() {
  auto* create = Control<QPushButton>(kCreateTableKey);
  connect(create, &QPushButton::clicked, this, [this] { HandleEvent([this] { OnCreateTable(); }); });
  // Return on the main keys and Enter on the number pad are different keys to Qt, so each needs a
  // shortcut. Both click the button and thus share its path through HandleEvent.
  for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, create, &QPushButton::click);
  }
  connect(Control<QPushButton>(kSaveCrossTableKey), &QPushButton::clicked, this,
          [this] { HandleEvent([this] { OnSaveCrossTable(); }); });
  // The shortcut below clicks this button or the charts' button rather than calling the print
  // handlers. A click on a disabled button does nothing, so the Print key is ignored while there
  // are no tables to print.
  auto* print = Control<QPushButton>(kPrintKey);
  connect(print, &QPushButton::clicked, this, [this] { HandleEvent([this] { OnPrint(); }); });
  auto* print_charts = Control<QPushButton>(kPrintChartsName);
  connect(print_charts, &QPushButton::clicked, this, [this] { HandleEvent([this] { OnPrintCharts(); }); });
  // The tab in view says what to print.
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, this, [this, print, print_charts] {
    (tabs_->currentWidget()->objectName() == QLatin1String(kSeasonTabKey) ? print_charts : print)->click();
  });
  connect(Control<QPushButton>(kSearchButtonName), &QPushButton::clicked, this, [this] { OnSearch(); });
  connect(Control<QPushButton>(kHelpKey), &QPushButton::clicked, this, [this] { HandleEvent([this] { OnHelp(); }); });
  connect(Control<QPushButton>(kWebsiteKey), &QPushButton::clicked, this,
          [this] { HandleEvent([this] { OnWebsite(); }); });
  connect(Control<QPushButton>(kSaveRulesName), &QPushButton::clicked, this,
          [this] { HandleEvent([this] { OnSaveRules(); }); });
  connect(Control<QPushButton>(kLoadRulesName), &QPushButton::clicked, this,
          [this] { HandleEvent([this] { OnLoadRules(); }); });
  connect(Control<QPushButton>(kAddAdjustmentKey), &QPushButton::clicked, this, [this] {
    HandleEvent([this] { ShowStatus(AddEnteredAdjustment(*tabs_, records_.settings, records_.image)); });
  });
  connect(Control<QPushButton>(kRemoveAdjustmentKey), &QPushButton::clicked, this, [this] {
    HandleEvent([this] { ShowStatus(RemoveChosenAdjustments(*tabs_, records_.settings, records_.image)); });
  });
  connect(Control<QPushButton>(kAddZoneKey), &QPushButton::clicked, this,
          [this] { HandleEvent([this] { AddZoneRow(*tabs_); }); });
  connect(Control<QPushButton>(kRemoveZoneKey), &QPushButton::clicked, this, [this] {
    HandleEvent([this] { ShowStatus(RemoveChosenZones(*tabs_, records_.settings, records_.image)); });
  });
  // The menu is rebuilt each time it is about to open, so code that changes recent_files_ has no
  // menu to update.
  QMenu* recent = Control<QToolButton>(kRecentFilesName)->menu();
  connect(recent, &QMenu::aboutToShow, this, [this, recent] { FillRecentFiles(*recent); });
}

// A radio reaches the settings however it becomes chosen: a click, a key, a
// program's setChecked, or an accessibility action, which toggles it without
// any click. A click on the radio already chosen is handled too: choosing
// "other" again is how a newly typed encoding name is taken.
template <typename Handler>
void MainWindow::ConnectChoice(QRadioButton* radio, Handler handler) {
  // Moving the choice from one radio to another raises this signal on both, once with false and
  // once with true. Only the newly chosen one may act, or the old value would be stored again.
  connect(radio, &QRadioButton::toggled, this, [this, handler](bool chosen) {
    if (chosen) HandleEvent(handler);
  });
  // Pressing comes before the state changes. If the radio was not yet chosen, false is recorded,
  // toggled runs the handler and clicked skips it. If it was chosen already, toggled stays silent
  // and clicked runs the handler, so each click is handled once.
  connect(radio, &QRadioButton::pressed, radio, [radio] { radio->setProperty(kChosenAtPress, radio->isChecked()); });
  connect(radio, &QRadioButton::clicked, this, [this, radio, handler] {
    if (radio->property(kChosenAtPress).toBool()) HandleEvent(handler);
  });
}

void MainWindow::ConnectRadios() {
  for (const PointSystemRadio& radio : kPointSystemRadios) {
    ConnectChoice(Control<QRadioButton>(radio.key), [this, &radio] { OnPointSystem(radio); });
  }
  for (const BasicRuleRadio& radio : kBasicRuleRadios) {
    ConnectChoice(Control<QRadioButton>(radio.key), [this, &radio] { OnBasicRule(radio); });
  }
  for (const EncodingRadio& radio : kEncodingRadios) {
    // The key is put together from the prefix and the encoding's name, so the layout must name its
    // radios by the same rule for this lookup to find them.
    const std::string key = std::string(kEncodingKeyPrefix) + std::string(radio.name);
    ConnectChoice(Control<QRadioButton>(key), [this, &radio] { OnEncoding(radio.name); });
  }
  ConnectChoice(Control<QRadioButton>(kOtherEncodingKey), [this] { OnOtherEncoding(); });
  auto* language = Control<QComboBox>(kOutputLanguageKey);
  connect(language, &QComboBox::activated, this, [this, language](int index) {
    // The item's data is stored, not its visible label.
    HandleEvent([&] { Store(SettingId::kOutputLanguage, language->itemData(index).toString().toStdString()); });
  });
}

void MainWindow::ConnectCheckBoxes() {
  for (const CheckBoxControl& control : kCheckBoxes) {
    connect(Control<QCheckBox>(control.key), &QCheckBox::toggled, this, [this, &control](bool checked) {
      HandleEvent([&] { Store(control.setting, std::int64_t{checked ? 1 : 0}); });
    });
  }
}

void MainWindow::ConnectRulesOrder() {
  connect(Control<QComboBox>(kRulePresetKey), &QComboBox::activated, this,
          [this] { HandleEvent([this] { OnRulePreset(); }); });
  // The step is the direction in the list: -1 towards the top, 1 towards the bottom. "step = step"
  // gives the lambda a copy of its own, which outlives the loop and works where a structured
  // binding cannot be captured directly.
  for (const auto& [key, step] : {std::pair{kCriterionUpKey, -1}, {kCriterionDownKey, 1}}) {
    connect(Control<QPushButton>(key), &QPushButton::clicked, this, [this, step = step] {
      HandleEvent([&] {
        ShowStatus(MoveChosenCriterion(*tabs_, step, records_.settings, records_.image));
        ShowPresetInForce(*tabs_, records_.settings);
      });
    });
  }
  // Queued: the drop is still moving items when the model reports the move.
  connect(
      Control<QListWidget>(kTieOrderKey)->model(), &QAbstractItemModel::rowsMoved, this,
      [this] {
        HandleEvent([this] {
          ShowStatus(StoreListedOrder(*tabs_, records_.settings, records_.image));
          ShowPresetInForce(*tabs_, records_.settings);
        });
      },
      Qt::QueuedConnection);
}

void MainWindow::Recall() {
  const WindowMemory memory = RecallWindow(records_.memory);
  recent_files_ = memory.recent_files;
  // The stored index may come from a window with other tabs. With four tabs, 0 to 3 are taken; -1
  // or 4 leaves the tab that is already in front.
  if (memory.tab >= 0 && memory.tab < tabs_->count()) tabs_->setCurrentIndex(memory.tab);
  // Raises the input's own event, as typing would.
  if (memory.last_file.isEmpty()) return;
  Control<QLineEdit>(kCsvPathKey)->setText(memory.last_file);
  ShowFileChosen(memory.last_file);
}

void MainWindow::RestoreGeometryOrFit() {
  const QByteArray geometry = RecallWindow(records_.memory).geometry;
  // A remembered geometry wins if Qt accepts it; the fitting below is for a first start or for
  // data that Qt rejects.
  if (!geometry.isEmpty() && restoreGeometry(geometry)) return;
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QSize room = screen->availableGeometry().size() - QSize(kFrameAllowanceWidth, kFrameAllowanceHeight);
  // The order decides on small screens. With 1366 by 768 available, the room is 1350 by 720, so a
  // hint of 1400 by 700 becomes 1350 by 700. The minimum is applied last and therefore wins over
  // the room, since a window below it could not show its controls.
  resize(sizeHint().boundedTo(room).expandedTo(minimumSizeHint()));
}

// The list of recent files takes a file once it has been read.
void MainWindow::OpenFile(const QString& path) {
  tabs_->setCurrentIndex(kTablesTab);
  Control<QLineEdit>(kCsvPathKey)->setText(path);
  // Called on its own, not from the text's handler: setting a path that is already in the input
  // raises no event, yet the user who opened it again still gets an answer.
  ShowFileChosen(path);
}

void MainWindow::ShowFileChosen(const QString& path) {
  if (MarkMissingFile()) {
    ShowStatus(WindowTr::tr("No file at “%1”. Check the path, or choose the file with “Search”.").arg(path));
    return;
  }
  ShowStatus(WindowTr::tr("%1 is chosen: press “Create table”.").arg(QFileInfo(path).fileName()));
}

// Any change may make the settings a preset's or no longer one, and a
// tick may switch a listed criterion on or off.
void MainWindow::Store(SettingId id, std::int64_t value) {
  ChangeSetting(records_.settings, records_.image, id, value);
  ShowTieOrder(*tabs_, records_.settings);
}

void MainWindow::Store(SettingId id, std::string_view value) {
  ChangeSetting(records_.settings, records_.image, id, value);
  ShowPresetInForce(*tabs_, records_.settings);
}

// The message is held back until the controls show the preset's settings, so that whatever the
// refresh reports cannot replace it.
void MainWindow::OnRulePreset() {
  const QString done = ApplyChosenPreset(*tabs_, records_.settings, records_.image);
  ShowSettings(*tabs_, records_.settings);
  ShowStatus(done);
}

// Runs at every keystroke, so most paths it sees may be unfinished. The order counts: the league
// file goes into the settings first because Get looks there, and the stages come before the season
// selector because ShowStages may clear the stage that FillUntilSelector asks for. Without a
// readable file both selectors get empty lists.
void MainWindow::OnCsvPathChanged(const QString& path) {
  records_.settings.league_file = path.toStdString();
  records_.settings.league = LeagueNameFromPath(records_.settings.league_file);
  MarkMissingFile();
  const LeagueFile* file = league_file_.Get(records_.settings);
  ShowStages(file != nullptr ? LeagueFileStages(*file) : std::vector<std::string>());
  FillUntilSelector();
}

// A stage has rounds and days of its own.
void MainWindow::OnStage(int index) {
  request_.stage = Control<QComboBox>(kStageKey)->itemData(index).toString().toStdString();
  FillUntilSelector();
}

void MainWindow::FillUntilSelector() {
  // Passed on separately from the points, so the selector can tell "no file there" from "a file,
  // but nothing to choose in it".
  const bool file_chosen = QFileInfo(Text(records_.settings.league_file)).isFile();
  const LeagueFile* file = league_file_.Get(records_.settings);
  const SeasonPoints points =
      file != nullptr ? LeagueFileSeasonPoints(records_.settings, request_, *file) : SeasonPoints();
  ShowSeasonPoints(*Control<QComboBox>(kUntilKey), points, file_chosen, request_);
}

// Refills the selector while keeping the user's stage if the new list still has it. The entry at
// index 0 is never removed and stands for no particular stage.
void MainWindow::ShowStages(const std::vector<std::string>& stages) {
  auto* selector = Control<QComboBox>(kStageKey);
  const QSignalBlocker quiet(selector);
  while (selector->count() > 1) selector->removeItem(1);
  int chosen = 0;
  for (const std::string& stage : stages) {
    selector->addItem(Text(stage), Text(stage));
    // The entry just added is the last one. With stages A and B and B requested, adding B makes
    // the count 3, so chosen is 2.
    if (stage == request_.stage) chosen = selector->count() - 1;
  }
  selector->setCurrentIndex(chosen);
  selector->setEnabled(!stages.empty());
  // Entry 0 has no stage behind it, so the index is shifted by one: chosen 2 is stages[1]. A stage
  // that the new list lacks leaves chosen at 0 and is cleared from the request, or the next run
  // would ask for a stage the file does not have.
  request_.stage = chosen == 0 ? std::string() : stages[static_cast<std::size_t>(chosen - 1)];
}

void MainWindow::OnSearch() {
  auto* input = Control<QLineEdit>(kCsvPathKey);
  const QString chosen = records_.desktop.ChooseCsvFile(this, input->text());
  // Setting the text raises the input's own event, as typing would.
  if (!chosen.isEmpty()) OpenFile(QDir::fromNativeSeparators(chosen));
}

// Only a run that made standings leaves tables to print; a failed one has
// rebuilt the records from a file it could not read.
void MainWindow::OnCreateTable() {
  if (ReadyToRun()) RunTables();
}

// Says why a run cannot start, in place of starting it.
bool MainWindow::ReadyToRun() {
  const QString path = Control<QLineEdit>(kCsvPathKey)->text();
  // Tested before MarkMissingFile, which does not count an empty input as missing and would let it
  // through. Blanks alone are treated as no path as well.
  if (IsBlank(path)) {
    ShowStatus(WindowTr::tr("Choose the cross-table file first: type its path on the Tables tab or press “Search”."));
    return false;
  }
  if (MarkMissingFile()) {
    ShowStatus(WindowTr::tr("No file at “%1”. Check the path, or choose the file with “Search”.").arg(path));
    return false;
  }
  const auto* teams = Control<QLineEdit>(kExcludedTeamsKey);
  // Set by MarkInput when OnExcludedTeams could not read the list. An input nobody has changed has
  // no such property, which converts to false and lets the run start.
  if (teams->property("badList").toBool()) {
    ShowStatus(WindowTr::tr("“%1” is no list of team numbers such as 5,18. Correct or empty it on the Settings tab, "
                            "under “Teams moved to the bottom of the table”.")
                   .arg(teams->text()));
    return false;
  }
  return true;
}

void MainWindow::RunTables() {
  ShowStatus(WindowTr::tr("Creating tables…"));
  // The run blocks the event loop, so an ordinary update would be drawn only after it, when the
  // message is out of date. repaint() draws at once.
  status_->repaint();
  const BusyCursor busy;
  // Cleared before the records are rebuilt. If the run fails or throws, neither printing nor the
  // highlight selector can then combine the old run's settings with the new records; the print
  // button is disabled for the same reason.
  last_run_.reset();
  Control<QPushButton>(kPrintKey)->setEnabled(false);
  // Taken once and kept with the run, so a page printed after midnight carries the same date as
  // the tables made before it.
  const std::string made_on = TodayText();
  // The file may have changed since it was chosen: a stale one is loaded again.
  const RunReport report = CreateTables(records_.settings, request_, records_.state, records_.widths, pane_,
                                        records_.files, made_on, league_file_.Get(records_.settings));
  RunOutcome outcome;
  outcome.made = report.made;
  outcome.league = Text(records_.settings.league);
  outcome.tables = report.tables;
  outcome.files_written = report.files.written.size();
  outcome.files_failed = report.files.failed.size();
  outcome.folder = OutputFolderShown(records_.settings);
  if (report.read) AddRecentFile(Control<QLineEdit>(kCsvPathKey)->text());
  ShowStatus(RunStatus(outcome));
  // A run that read the file offers its names, also when an adjustment
  // named no team of it: that is when the names are wanted most.
  if (report.read) OfferTeamNames(*tabs_, PlainTeamNames(records_.settings, records_.state.league));
  // The print button and last_run_ were already reset above, so a run without tables only has to
  // clear the Season tab.
  if (!outcome.made) {
    ShowSeasonGap(*tabs_, SeasonGap::kNoRun);
    return;
  }
  ShowStages(records_.state.league.stages);
  // The settings and the request are copies: what the user changes after the run does not alter
  // what is printed or drawn from it.
  last_run_ = PrintedRun{records_.settings, request_, made_on};
  Control<QPushButton>(kPrintKey)->setEnabled(true);
  ShowSeasonOfRun();
}

void MainWindow::ShowSeasonOfRun() {
  // Needs last_run_ to be set. The switch is tested before the rounds, so a progress table that is
  // turned off is given as the reason even when there are no rounds either.
  if (!On(last_run_->settings.show_progress_table)) {
    ShowSeasonGap(*tabs_, SeasonGap::kProgressOff);
  } else if (records_.state.league.progress.rounds.empty()) {
    ShowSeasonGap(*tabs_, SeasonGap::kNoRounds);
  } else {
    ShowSeason(*tabs_, last_run_->settings, records_.state.league);
  }
}

// Both charts as the Season tab shows them, highlight included, one to a
// landscape page.
void MainWindow::OnPrintCharts() {
  if (!last_run_ || !HasSeasonCharts(*tabs_)) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(Text(last_run_->settings.league));
  // Set before the dialog opens, so landscape is the proposal and the user can still change it
  // there.
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!records_.desktop.SetUpPrinter(this, printer)) return;
  PrintSeasonCharts(*tabs_, printer);
  if (printer.printerState() == QPrinter::Error) ShowStatus(WindowTr::tr("The charts could not be printed."));
}

// The page the run published, laid out by Qt for the printer the user
// chooses; "Print to file" gives a PDF.
void MainWindow::OnPrint() {
  if (!last_run_) return;
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(LeagueTitle(last_run_->settings, records_.state.league.competition)));
  // The full table and a cross-table of many teams are wide.
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!records_.desktop.SetUpPrinter(this, printer)) return;
  // The page is made afresh in the printed style, from the kept settings and the present records.
  // The two belong together because RunTables resets last_run_ before it rebuilds the records.
  const int pages =
      PrintTablesPage(QString::fromStdString(TablesPage(last_run_->settings, last_run_->request, records_.state,
                                                        records_.widths, last_run_->made_on, PageStyle::kPrinted)),
                      printer);
  // The error state is looked at first: the page count is worth reporting only when printing went
  // through.
  if (printer.printerState() == QPrinter::Error) {
    pane_.Print("");
    pane_.Print("Could not print the tables.");
    ShowStatus(WindowTr::tr("The tables could not be printed."));
  } else if (printer.outputFormat() == QPrinter::PdfFormat) {
    // tr() fills in %n and leaves %1 for arg(): with 3 pages the text is "Printed 3 page(s) to %1"
    // before the path is put in, unless a translation words it otherwise.
    ShowStatus(WindowTr::tr("Printed %n page(s) to %1", nullptr, pages)
                   .arg(QDir::toNativeSeparators(QFileInfo(printer.outputFileName()).absoluteFilePath())));
  } else {
    ShowStatus(WindowTr::tr("Sent %n page(s) to the printer %1", nullptr, pages).arg(printer.printerName()));
  }
}

// The list is read before the save dialog opens: a file that is no list, or
// cannot be read, is reported without asking where to save it.
void MainWindow::OnSaveCrossTable() {
  // Only for the mark on the input; the result is not needed, since reading the list below decides
  // whether to go on.
  MarkMissingFile();
  const std::optional<ListCrossTable> list =
      ReadListToConvert(records_.settings, request_, pane_, league_file_.Get(records_.settings));
  if (!list) {
    ShowStatus(WindowTr::tr("No cross-table was saved: the pane on the Tables tab says why."));
    return;
  }
  pane_.Flush();
  // The file has been read by now, so it counts as recent even when the user cancels the save
  // dialog.
  AddRecentFile(Control<QLineEdit>(kCsvPathKey)->text());
  const QFileInfo source(Text(records_.settings.league_file));
  // completeBaseName() drops only the last suffix: "round.1.csv" suggests
  // "round.1_cross-table.csv" in the same folder.
  const QString suggested = source.dir().filePath(source.completeBaseName() + QStringLiteral("_cross-table.csv"));
  const QString chosen = records_.desktop.ChooseCrossTableSavePath(this, suggested);
  if (chosen.isEmpty()) return;
  const std::string path = QDir::fromNativeSeparators(chosen).toStdString();
  const QString shown = QDir::toNativeSeparators(QFileInfo(chosen).absoluteFilePath());
  std::string error;
  if (WriteCrossTable(*list, path, records_.files, error)) {
    pane_.Print("The cross-table was saved to " + path + ".");
    ShowStatus(WindowTr::tr("Cross-table saved to %1").arg(shown));
  } else {
    pane_.Print("The cross-table could not be saved to " + path + ": " + error + ".");
    ShowStatus(WindowTr::tr("The cross-table could not be saved to %1; the pane says why.").arg(shown));
  }
}

void MainWindow::OnPointSystem(const PointSystemRadio& radio) {
  ChoosePointSystem(records_.settings, records_.image, radio.system);
  ShowPresetInForce(*tabs_, records_.settings);
}

// While the user retypes the limit the text is often no number; the last
// whole number stays in force.
void MainWindow::OnDrawLimit(const QString& text) {
  std::int64_t limit = 0;
  if (ParseWholeNumber(text.toStdString(), limit)) Store(SettingId::kDrawLimit, limit);
}

void MainWindow::OnBasicRule(const BasicRuleRadio& radio) {
  ChooseBasicRule(records_.settings, records_.image, radio.rule);
  ShowPresetInForce(*tabs_, records_.settings);
}

// As with the draw limit, the last whole number typed stays in force.
void MainWindow::OnNumberSetting(const NumberInput& input, const QString& text) {
  std::int64_t value = 0;
  if (ParseWholeNumber(text.toStdString(), value)) Store(input.setting, value);
}

void MainWindow::OnTextSetting(const TextSettingInput& input, const QString& text) {
  Store(input.setting, text.toStdString());
}

// A bad list moves no team; the input shows it at once, and "Create table"
// waits until it is put right rather than make tables the user did not ask
// for.
void MainWindow::OnExcludedTeams(const QString& text) {
  const bool read = ParseExcludedTeams(text.toStdString(), records_.settings.moved_to_bottom);
  // A blank input is never marked, whatever the parser returned for it: leaving the list empty is
  // a valid choice.
  MarkInput(*Control<QLineEdit>(kExcludedTeamsKey), "badList", !read && !IsBlank(text),
            WindowTr::tr("Not a list of team numbers: write the row numbers separated by commas, such as 5,18."));
}

void MainWindow::OnHelp() {
  if (links_.manual_path.isEmpty()) {
    // The hint at "website" is given only with a home page, because the constructor hides that
    // button without one.
    ShowStatus(links_.home_page.isEmpty()
                   ? WindowTr::tr("The user manual was not found beside the program.")
                   : WindowTr::tr("The user manual was not found beside the program; “website” leads to it online."));
    return;
  }
  if (records_.desktop.OpenUrl(QUrl::fromLocalFile(links_.manual_path))) return;
  const QString path = QDir::toNativeSeparators(links_.manual_path);
  // Set before the message box, which blocks until it is closed; the path then remains readable in
  // the status line afterwards.
  ShowStatus(WindowTr::tr("No browser could be started for the manual; it is at %1").arg(path));
  records_.desktop.ShowError(
      this, WindowTr::tr("No browser could be started to show the user manual.\nOpen this file in a browser:\n\n%1")
                .arg(path));
}

void MainWindow::OnWebsite() {
  if (records_.desktop.OpenUrl(QUrl(links_.home_page))) return;
  ShowStatus(WindowTr::tr("No browser could be started; the website is at %1").arg(links_.home_page));
  records_.desktop.ShowError(
      this, WindowTr::tr("No browser could be started to show the website.\nCopy this address into a browser:\n\n%1")
                .arg(links_.home_page));
}

void MainWindow::OnEncoding(std::string_view name) { Store(SettingId::kInputEncoding, name); }

void MainWindow::OnOtherEncoding() {
  Store(SettingId::kInputEncoding, OtherEncodingName(Control<QLineEdit>(kOtherEncodingNameKey)->text().toStdString()));
}

void MainWindow::OnSaveRules() {
  const QString path = records_.desktop.ChooseRulesFile(this, RulesFileAction::kSave, RulesFolder());
  if (path.isEmpty()) return;
  // Remembered before writing, so the next chooser opens in this folder even if the file could not
  // be saved.
  rules_folder_ = QFileInfo(path).absolutePath();
  std::string error;
  if (!WriteRulesFile(records_.settings, QDir::toNativeSeparators(path).toStdString(), error)) {
    ShowStatus(WindowTr::tr("The rules were not saved."));
    records_.desktop.ShowError(
        this, WindowTr::tr("The rules could not be saved to %1.\n%2").arg(path, QString::fromStdString(error)));
    return;
  }
  ShowStatus(WindowTr::tr("Rules saved to %1").arg(QDir::toNativeSeparators(path)));
}

// A file that is no rules file changes nothing: the settings are read apart
// and taken over only when the whole file is good.
void MainWindow::OnLoadRules() {
  const QString path = records_.desktop.ChooseRulesFile(this, RulesFileAction::kLoad, RulesFolder());
  if (path.isEmpty()) return;
  rules_folder_ = QFileInfo(path).absolutePath();
  Settings rules;
  const RulesReading reading = ReadRulesFile(QDir::toNativeSeparators(path).toStdString(), rules);
  if (reading.problem != RulesProblem::kNone) {
    ShowStatus(WindowTr::tr("The rules were not loaded; nothing was changed."));
    records_.desktop.ShowError(this, WindowTr::tr("%1 was not loaded as rules, and nothing was changed.\n%2")
                                         .arg(QDir::toNativeSeparators(path), RulesProblemText(reading)));
    return;
  }
  ApplyRules(rules, records_.settings, records_.image);
  // The same step as in the constructor: a flag loaded as 2 must count as ticked before the
  // controls and the preset are shown from the settings.
  CountTickedFlagsAsOn(records_.settings, records_.image);
  ShowPresetInForce(*tabs_, records_.settings);
  ShowSettings(*tabs_, records_.settings);
  ShowStatus(WindowTr::tr("Rules loaded from %1").arg(QDir::toNativeSeparators(path)));
}

QString MainWindow::RulesFolder() const { return rules_folder_; }

void MainWindow::FillRecentFiles(QMenu& menu) {
  menu.clear();
  for (const QString& path : recent_files_) {
    QString label = QDir::toNativeSeparators(path);
    // A single "&" in a menu label marks the next letter as its shortcut and disappears: "A&B.csv"
    // would read "AB.csv". Only the label is changed, not the path that is opened.
    label.replace(QLatin1Char('&'), QStringLiteral("&&"));
    // The path is captured by value because recent_files_ may be replaced or cleared while the
    // action still exists.
    connect(menu.addAction(label), &QAction::triggered, this, [this, path] { OpenFile(path); });
  }
  if (recent_files_.isEmpty()) {
    menu.addAction(WindowTr::tr("No recent files"))->setEnabled(false);
    return;
  }
  menu.addSeparator();
  connect(menu.addAction(WindowTr::tr("Clear this list")), &QAction::triggered, this,
          [this] { recent_files_.clear(); });
}

void MainWindow::AddRecentFile(const QString& path) {
  // Stored as an absolute path, so the entry still leads to the file when a later session works in
  // another folder.
  if (QFileInfo(path).isFile()) recent_files_ = WithRecentFile(recent_files_, QFileInfo(path).absoluteFilePath());
}

// True when the input names a path where no file is; the input then says so
// plainly instead of leaving the user to wonder.
bool MainWindow::MarkMissingFile() {
  auto* input = Control<QLineEdit>(kCsvPathKey);
  // An empty input is not marked, as nothing has been named yet. isFile() is false for a folder
  // too, so the path of a folder counts as missing.
  const bool missing = !input->text().isEmpty() && !QFileInfo(input->text()).isFile();
  MarkInput(*input, "missingFile", missing, WindowTr::tr("No file at this path."));
  return missing;
}

// This does not pass through HandleEvent, so it catches the engine's exceptions itself; after a
// throw, saved is still false and the failure is shown like any other. The window closes in either
// case, and its memory is written even when the settings were not.
void MainWindow::closeEvent(QCloseEvent* event) {
  std::string error;
  bool saved = false;
  try {
    saved = SaveSettings(records_.image, error);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  if (!saved) {
    records_.desktop.ShowError(this, WindowTr::tr("The settings could not be saved to %1.\n%2")
                                         .arg(Text(kSettingsFileName), QString::fromStdString(error)));
  }
  RememberWindow(records_.memory,
                 {saveGeometry(), tabs_->currentIndex(), Control<QLineEdit>(kCsvPathKey)->text(), recent_files_});
  event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  // Qt delivers the drop only if the drag was accepted here. dropEvent picks the path by the same
  // function, so both agree on which drags are welcome.
  if (!DroppedCsvPath(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedCsvPath(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  OpenFile(path);
}

// The window goes on using the objects in the records until it closes: closeEvent still needs the
// settings image, the desktop and the memory store. The caller must keep them alive for longer
// than the window.
std::unique_ptr<MainWindow> BuildWindow(const WindowRecords& records, const WindowLinks& links) {
  return std::make_unique<MainWindow>(records, links);
}

}  // namespace rankora
