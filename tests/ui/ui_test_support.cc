/*
 * Runs one window in a scratch working directory and answers its dialogs from preset values. A
 * test sets the public fields first, calls Start, then drives the window by widget key and reads
 * the pane, the status line or the shared records. Helpers that look up widgets need a successful
 * Start, since the window does not exist before it. ExpectedPaneText makes the same tables without
 * a window, for comparison with the pane.
 */
#include "ui_test_support.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QTest>

#include "core/output_pane.h"
#include "run/create_tables.h"
#include "ui/status_line.h"
#include "ui/window_controls.h"

namespace rankora::testing {

QString FakeDesktop::ChooseCsvFile(QWidget*, const QString& start_path) {
  chooser_starts.append(start_path);
  return next_file;
}

bool FakeDesktop::SetUpPrinter(QWidget*, QPrinter& printer) {
  // Counted before the answer, so cancelled attempts count too.
  ++printer_setups;
  if (print_to_pdf.isEmpty()) return false;
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(print_to_pdf);
  return true;
}

QString FakeDesktop::ChooseRulesFile(QWidget*, RulesFileAction action, const QString&) {
  rules_actions.append(action);
  return next_rules_file;
}

WindowHarness::WindowHarness() : previous_dir_(QDir::currentPath()) {
  // The working directory belongs to the whole process, so harnesses alive together must go in
  // reverse order of creation to restore it.
  QDir::setCurrent(dir_.path());
  memory_path = dir_.filePath(QStringLiteral("memory/window.conf"));
}

WindowHarness::~WindowHarness() {
  // The window goes first, since it was built on the memory. The working directory is restored
  // here because dir_ removes its folder only afterwards, with the other members.
  window_.reset();
  memory_.reset();
  language_.reset();
  QDir::setCurrent(previous_dir_);
}

bool WindowHarness::Start(const char* settings_file, const WindowLinks& links) {
  if (!dir_.isValid()) return false;
  if (settings_file != nullptr) {
    // The inner scope closes the file, so its bytes are written out before LoadSettings runs.
    QFile file(Path(QStringLiteral("rankora.ini")));
    if (!file.open(QIODevice::WriteOnly)) return false;
    file.write(settings_file);
  }
  std::string error;
  if (!EnsureOutputFolder(settings, error)) return false;
  const SettingsLoadReport report = LoadSettings(settings, image);
  language_ = std::make_unique<WindowLanguage>(locale, QStringList{QStringLiteral(RANKORA_TRANSLATIONS_BUILD_DIR)});
  memory_ = std::make_unique<QSettings>(memory_path, QSettings::IniFormat);
  // The files pointer is followed here, so swapping it later does not reach this window.
  window_ = BuildWindow({settings, image, state, widths, *files, desktop, *memory_}, links);
  window_->ReportSettingsLoad(report);
  return true;
}

void WindowHarness::Click(const char* key) const {
  auto* button = Find<QAbstractButton>(key);
  // On failure QVERIFY2 returns from this method only, so the null pointer is not used but the
  // calling test goes on.
  QVERIFY2(button != nullptr, key);
  button->click();
}

void WindowHarness::SetText(const char* key, const QString& text) const {
  auto* input = Find<QLineEdit>(key);
  QVERIFY2(input != nullptr, key);
  input->setText(text);
}

QString WindowHarness::PaneText() const { return Find<QPlainTextEdit>(kPaneKey)->toPlainText(); }

QString WindowHarness::CopyData(const QString& name) const {
  const QString target = Path(name);
  QFile::copy(QStringLiteral(RANKORA_TEST_DATA_DIR "/") + name, target);
  return target;
}

Settings WindowHarness::CloseAndReload() {
  window_->close();
  // Fresh records show what reached the file, not what the harness still holds in memory.
  Settings saved;
  SettingsImage saved_image;
  LoadSettings(saved, saved_image, "rankora.ini", false);
  return saved;
}

QString WindowHarness::Status() const { return Find<StatusLine>(kStatusLineName)->message(); }

bool WindowHarness::ShowActive() const {
  window_->show();
  QApplication::setActiveWindow(window_.get());
  return QTest::qWaitForWindowActive(window_.get());
}

std::string ReadFile(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

QString ExpectedPaneText(const Settings& settings, const RunRequest& request) {
  // New tables and widths for each call keep earlier runs from shaping the expected text.
  RecordingPane pane;
  RunTables tables;
  ColumnWidths widths;
  DiscardedFiles files;
  CreateTables(settings, request, tables, widths, pane, files);
  QString text;
  for (const std::string& line : pane.lines) text += QString::fromStdString(line) + QLatin1Char('\n');
  return text;
}

}  // namespace rankora::testing
