#include "ui/main_window.h"

// Every control writes its own setting through the engine the moment it
// changes, so a run always sees what the window shows and a change just
// before closing is saved. The engine derives the output encoding when one
// of its sources changes.

#include <QCheckBox>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileInfo>
#include <QKeySequence>
#include <QLineEdit>
#include <QMimeData>
#include <QPalette>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QTabWidget>
#include <QTextDocument>
#include <QTextOption>
#include <QVBoxLayout>
#include <exception>
#include <optional>
#include <string>

#include "core/front_end_rules.h"
#include "run/create_tables.h"
#include "run/cross_table_conversion.h"
#include "ui/qt_text.h"
#include "ui/window_layout.h"

namespace rankora {

namespace {

QPlainTextEdit& PaneWidget(QTabWidget& tabs) { return *tabs.findChild<QPlainTextEdit*>(QString::fromLatin1(kPaneKey)); }

// The first local file ending in ".csv" (any case) among dropped items.
QString DroppedCsvPath(const QMimeData* mime) {
  if (mime == nullptr || !mime->hasUrls()) return {};
  for (const QUrl& url : mime->urls()) {
    if (url.isLocalFile() && QFileInfo(url.toLocalFile()).suffix().compare(u"csv", Qt::CaseInsensitive) == 0) {
      return url.toLocalFile();
    }
  }
  return {};
}

constexpr int kTablesTab = 1;

}  // namespace

MainWindow::MainWindow(const WindowRecords& records, const WindowLinks& links)
    : records_(records), links_(links), tabs_(BuildTabs(records.settings)), pane_(PaneWidget(*tabs_)) {
  setWindowTitle(QStringLiteral("Rankora"));
  setAcceptDrops(true);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  // A flag stored as 2 shows ticked; make it count as ticked too, for the
  // output encoding as well.
  CountTickedFlagsAsOn(records_.settings, records_.image);
  ConnectInputs();
  ConnectButtons();
  ConnectRadios();
  ConnectCheckBoxes();
}

void MainWindow::PrintNotes(const std::vector<std::string>& lines) {
  for (const std::string& line : lines) pane_.Print(line);
  pane_.Flush();
}

template <typename T>
T* MainWindow::Control(std::string_view key) const {
  return tabs_->findChild<T*>(Text(key));
}

// No exception may leave a Qt slot: whatever the engine throws ends up in the
// pane.
template <typename Handler>
void MainWindow::HandleEvent(Handler&& handling) {
  Guarded(handling);
  pane_.Flush();
}

template <typename Step>
void MainWindow::Guarded(Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    ReportError(error.what());
  } catch (...) {
    ReportError("unknown failure");
  }
}

void MainWindow::ReportError(const char* what) {
  pane_.Print("");
  pane_.Print(std::string("Error: ") + what);
}

void MainWindow::ConnectInputs() {
  connect(Control<QLineEdit>(kCsvPathKey), &QLineEdit::textChanged, this,
          [this](const QString& text) { HandleEvent([&] { OnCsvPathChanged(text); }); });
  connect(Control<QLineEdit>(kDrawLimitKey), &QLineEdit::textChanged, this,
          [this](const QString& text) { HandleEvent([&] { OnDrawLimit(text); }); });
  for (const TextSettingInput& input : kTextSettingInputs) {
    connect(Control<QLineEdit>(input.key), &QLineEdit::textChanged, this,
            [this, &input](const QString& text) { HandleEvent([&] { OnTextSetting(input, text); }); });
  }
  connect(Control<QLineEdit>(kExcludedTeamsKey), &QLineEdit::textChanged, this,
          [this](const QString& text) { HandleEvent([&] { OnExcludedTeams(text); }); });
}

void MainWindow::ConnectButtons() {
  auto* create = Control<QPushButton>(kCreateTableKey);
  connect(create, &QPushButton::clicked, this, [this] { HandleEvent([this] { OnCreateTable(); }); });
  for (const QKeySequence& keys : {QKeySequence(Qt::CTRL | Qt::Key_Return), QKeySequence(Qt::CTRL | Qt::Key_Enter)}) {
    connect(new QShortcut(keys, this), &QShortcut::activated, create, &QPushButton::click);
  }
  connect(Control<QPushButton>(kSaveCrossTableKey), &QPushButton::clicked, this,
          [this] { HandleEvent([this] { OnSaveCrossTable(); }); });
  auto* print = Control<QPushButton>(kPrintKey);
  connect(print, &QPushButton::clicked, this, [this] { HandleEvent([this] { OnPrint(); }); });
  connect(new QShortcut(QKeySequence::Print, this), &QShortcut::activated, print, &QPushButton::click);
  connect(Control<QPushButton>(kSearchButtonName), &QPushButton::clicked, this, [this] { OnSearch(); });
  connect(Control<QPushButton>(kHelpKey), &QPushButton::clicked, this, [this] { HandleEvent([this] { OnHelp(); }); });
  connect(Control<QPushButton>(kWebsiteKey), &QPushButton::clicked, this,
          [this] { HandleEvent([this] { records_.desktop.OpenUrl(QUrl(links_.home_page)); }); });
}

// Radios raise their event on every click, also on the one already chosen:
// choosing "other" again is how a newly typed encoding name is taken.
void MainWindow::ConnectRadios() {
  for (const PointSystemRadio& radio : kPointSystemRadios) {
    connect(Control<QRadioButton>(radio.key), &QRadioButton::clicked, this,
            [this, &radio] { HandleEvent([&] { OnPointSystem(radio); }); });
  }
  for (const BasicRuleRadio& radio : kBasicRuleRadios) {
    connect(Control<QRadioButton>(radio.key), &QRadioButton::clicked, this,
            [this, &radio] { HandleEvent([&] { OnBasicRule(radio); }); });
  }
  for (const EncodingRadio& radio : kEncodingRadios) {
    const std::string key = std::string(kEncodingKeyPrefix) + std::string(radio.name);
    connect(Control<QRadioButton>(key), &QRadioButton::clicked, this,
            [this, &radio] { HandleEvent([&] { OnEncoding(radio.name); }); });
  }
  connect(Control<QRadioButton>(kOtherEncodingKey), &QRadioButton::clicked, this,
          [this] { HandleEvent([this] { OnOtherEncoding(); }); });
}

void MainWindow::ConnectCheckBoxes() {
  for (const CheckBoxControl& control : kCheckBoxes) {
    connect(Control<QCheckBox>(control.key), &QCheckBox::toggled, this, [this, &control](bool checked) {
      HandleEvent([&] { Store(control.setting, std::int64_t{checked ? 1 : 0}); });
    });
  }
}

void MainWindow::Store(SettingId id, std::int64_t value) {
  ChangeSetting(records_.settings, records_.image, id, value);
}

void MainWindow::Store(SettingId id, std::string_view value) {
  ChangeSetting(records_.settings, records_.image, id, value);
}

void MainWindow::OnCsvPathChanged(const QString& path) {
  records_.settings.league_file = path.toStdString();
  records_.settings.league = LeagueNameFromPath(records_.settings.league_file);
  MarkMissingFile();
}

void MainWindow::OnSearch() {
  auto* input = Control<QLineEdit>(kCsvPathKey);
  const QString chosen = records_.desktop.ChooseCsvFile(this, input->text());
  // Setting the text raises the input's own event, as typing would.
  if (!chosen.isEmpty()) input->setText(QDir::fromNativeSeparators(chosen));
}

// Only a run that made standings leaves tables to print; a failed one has
// rebuilt the records from a file it could not read.
void MainWindow::OnCreateTable() {
  MarkMissingFile();
  last_run_.reset();
  Control<QPushButton>(kPrintKey)->setEnabled(false);
  const std::string made_on = TodayText();
  if (!CreateTables(records_.settings, records_.state, records_.widths, pane_, records_.files, made_on)) return;
  last_run_ = PrintedRun{records_.settings, made_on};
  Control<QPushButton>(kPrintKey)->setEnabled(true);
}

// The page the run published, laid out by Qt for the printer the user
// chooses; "Print to file" gives a PDF.
void MainWindow::OnPrint() {
  if (!last_run_) return;
  QTextDocument document;
  // Headings break between words only, never inside one.
  QTextOption text_option = document.defaultTextOption();
  text_option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(text_option);
  document.setHtml(QString::fromStdString(
      TablesPage(last_run_->settings, records_.state, records_.widths, last_run_->made_on, PageStyle::kPrinted)));
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(QString::fromStdString(last_run_->settings.league));
  // The full table and a cross-table of many teams are wide.
  printer.setPageOrientation(QPageLayout::Landscape);
  if (!records_.desktop.SetUpPrinter(this, printer)) return;
  document.print(&printer);
  if (printer.printerState() == QPrinter::Error) {
    pane_.Print("");
    pane_.Print("Could not print the tables.");
  }
}

// The list is read before the save dialog opens: a file that is no list, or
// cannot be read, is reported without asking where to save it.
void MainWindow::OnSaveCrossTable() {
  MarkMissingFile();
  const std::optional<ListCrossTable> list = ReadListToConvert(records_.settings, pane_);
  if (!list) return;
  pane_.Flush();
  const QFileInfo source(Text(records_.settings.league_file));
  const QString suggested = source.dir().filePath(source.completeBaseName() + QStringLiteral("_cross-table.csv"));
  const QString chosen = records_.desktop.ChooseCrossTableSavePath(this, suggested);
  if (chosen.isEmpty()) return;
  const std::string path = QDir::fromNativeSeparators(chosen).toStdString();
  std::string error;
  if (WriteCrossTable(*list, path, records_.files, error)) {
    pane_.Print("The cross-table was saved to " + path + ".");
  } else {
    pane_.Print("The cross-table could not be saved to " + path + ": " + error + ".");
  }
}

void MainWindow::OnPointSystem(const PointSystemRadio& radio) {
  ChoosePointSystem(records_.settings, records_.image, radio.system);
}

// While the user retypes the limit the text is often no number; the last
// whole number stays in force.
void MainWindow::OnDrawLimit(const QString& text) {
  std::int64_t limit = 0;
  if (ParseWholeNumber(text.toStdString(), limit)) Store(SettingId::kDrawLimit, limit);
}

void MainWindow::OnBasicRule(const BasicRuleRadio& radio) {
  ChooseBasicRule(records_.settings, records_.image, radio.rule);
}

void MainWindow::OnTextSetting(const TextSettingInput& input, const QString& text) {
  Store(input.setting, text.toStdString());
}

void MainWindow::OnExcludedTeams(const QString& text) {
  ParseExcludedTeams(text.toStdString(), records_.settings.moved_to_bottom);
}

void MainWindow::OnHelp() {
  if (links_.manual_path.isEmpty()) {
    pane_.Print("");
    pane_.Print("The user manual was not found next to the program.");
    return;
  }
  records_.desktop.OpenUrl(QUrl::fromLocalFile(links_.manual_path));
}

void MainWindow::OnEncoding(std::string_view name) { Store(SettingId::kInputEncoding, name); }

void MainWindow::OnOtherEncoding() {
  Store(SettingId::kInputEncoding, OtherEncodingName(Control<QLineEdit>(kOtherEncodingNameKey)->text().toStdString()));
}

// "Create table" does nothing for a path that names no file; the input says
// so plainly instead of leaving the user to wonder.
void MainWindow::MarkMissingFile() {
  auto* input = Control<QLineEdit>(kCsvPathKey);
  const bool missing = !input->text().isEmpty() && !QFileInfo(input->text()).isFile();
  input->setProperty("missingFile", missing);
  QPalette palette;
  if (missing) palette.setColor(QPalette::Base, QColor(0xff, 0xd8, 0xd8));
  input->setPalette(missing ? palette : QPalette());
  input->setToolTip(missing ? QStringLiteral("No file at this path.") : QString());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  std::string error;
  bool saved = false;
  try {
    saved = SaveSettings(records_.image, error);
  } catch (const std::exception& failure) {
    error = failure.what();
  }
  if (!saved) {
    records_.desktop.ShowError(this, QStringLiteral("The settings could not be saved to %1.\n%2")
                                         .arg(Text(kSettingsFileName), QString::fromStdString(error)));
  }
  event->accept();
}

void MainWindow::dragEnterEvent(QDragEnterEvent* event) {
  if (!DroppedCsvPath(event->mimeData()).isEmpty()) event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event) {
  const QString path = DroppedCsvPath(event->mimeData());
  if (path.isEmpty()) return;
  event->acceptProposedAction();
  tabs_->setCurrentIndex(kTablesTab);
  Control<QLineEdit>(kCsvPathKey)->setText(path);
}

std::unique_ptr<MainWindow> BuildWindow(const WindowRecords& records, const WindowLinks& links) {
  return std::make_unique<MainWindow>(records, links);
}

}  // namespace rankora
