// Takes the screenshots of the README and the manual: one PNG per tab of a
// window that has made the tables of the example league in
// examples/coastal_league, and the Season tab with the charts of the season
// in examples/season_by_round, one team highlighted. Not a test. Run it on a real X server with the
// screen to show, in the language and at the scale to show, e.g.
//   LANG=pl_PL.UTF-8 QT_SCALE_FACTOR=1.5 xvfb-run -s "-screen 0 1280x800x24"
//   ui_screenshots docs/screenshots/pl-150
// (one command line).
// The window takes the size the program would take on that screen. The
// build target rankora_screenshots makes all four sets. The program also
// prints the pane's text, for the manual's examples.
// Given a PDF file after the folder, it also prints the tables into it as
// "Print…" does.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <algorithm>
#include <cstdio>

#include "ui_test_support.h"

namespace {

QByteArray ExampleFile(const char* name, const char* folder = "coastal_league") {
  QFile file(QStringLiteral(RANKORA_EXAMPLES_DIR "/") + QString::fromLatin1(folder) + QLatin1Char('/') +
             QString::fromLatin1(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool Save(QWidget& window, const QDir& output, const char* name) {
  QTest::qWait(200);
  const QString path = output.filePath(QString::fromLatin1(name));
  if (window.grab().save(path)) return true;
  std::fprintf(stderr, "could not write %s\n", qPrintable(path));
  return false;
}

// The season listed match by match, with the progress table on and one
// team followed through it.
bool SaveSeasonTab(rankora::testing::WindowHarness& harness, const QDir& output) {
  const QByteArray season = ExampleFile("season_by_round.csv", "season_by_round");
  QFile copy(harness.Path(QStringLiteral("season_by_round.csv")));
  if (season.isEmpty() || !copy.open(QIODevice::WriteOnly) || copy.write(season) != season.size()) return false;
  copy.close();
  harness.SetText("-WYBOR_PLIKU_CSV-", QStringLiteral("season_by_round.csv"));
  if (!harness.Find<QCheckBox>("-POSTEP_SEZONU-")->isChecked()) harness.Click("-POSTEP_SEZONU-");
  harness.Click("-TWORZ-TABELE-");
  auto* highlight = harness.Find<QComboBox>(rankora::kHighlightKey);
  const int team = highlight->findText(QStringLiteral("Harbour City"));
  if (team < 0) return false;
  highlight->setCurrentIndex(team);
  emit highlight->activated(team);
  auto* tabs = harness.Find<QTabWidget>("-TABGROUP-");
  tabs->setCurrentWidget(harness.Find<QWidget>(rankora::kSeasonTabKey));
  return Save(harness.window(), output, "season.png");
}

}  // namespace

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: ui_screenshots OUTPUT_FOLDER [PDF_FILE]\n");
    return 2;
  }
  const QDir output(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
  if (!QDir().mkpath(output.path())) return 1;
  const QString pdf = argc == 3 ? QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2])) : QString();
  rankora::testing::WindowHarness harness;
  harness.locale = QLocale::system();
  const QByteArray rules = ExampleFile("rankora.ini");
  const QByteArray league = ExampleFile("coastal_league_2026.csv");
  if (rules.isEmpty() || league.isEmpty() || !harness.Start(rules.constData())) return 1;
  // By its name alone (the harness works in the file's folder), so that the
  // picture shows no temporary path.
  QFile copy(harness.Path(QStringLiteral("coastal_league_2026.csv")));
  if (!copy.open(QIODevice::WriteOnly) || copy.write(league) != league.size()) return 1;
  copy.close();
  harness.SetText("-WYBOR_PLIKU_CSV-", QStringLiteral("coastal_league_2026.csv"));
  harness.Click("-TWORZ-TABELE-");

  auto& window = harness.window();
  window.RestoreGeometryOrFit();
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  // The pane shows the explanation of ties, just after the essential table,
  // rather than the end of the cross-table.
  auto* pane = harness.Find<QPlainTextEdit>("-OKIENKO_NOTATNIKA-");
  const QTextBlock explanation = pane->document()->find(QStringLiteral("Order: ")).block();
  if (explanation.isValid()) pane->verticalScrollBar()->setValue(std::max(0, explanation.blockNumber() - 3));
  auto* tabs = harness.Find<QTabWidget>("-TABGROUP-");
  const char* names[] = {"criteria", "tables", "settings"};
  for (int i = 0; i < 3; ++i) {
    tabs->setCurrentIndex(i);
    QTest::qWait(200);
    const QString path = output.filePath(QStringLiteral("%1.png").arg(QString::fromLatin1(names[i])));
    if (!window.grab().save(path)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      return 1;
    }
  }
  // The order of the tie-breakers sits low on the Criteria tab; this one
  // shows it whatever the screen.
  tabs->setCurrentIndex(0);
  auto* order = harness.Find<QWidget>("-KOLEJNOSC_KRYTERIOW-");
  if (auto* page = qobject_cast<QScrollArea*>(tabs->currentWidget()); page != nullptr && order != nullptr) {
    page->ensureWidgetVisible(order->parentWidget());
  }
  QTest::qWait(200);
  if (const QString path = output.filePath(QStringLiteral("criteria_order.png")); !window.grab().save(path)) {
    std::fprintf(stderr, "could not write %s\n", qPrintable(path));
    return 1;
  }
  if (!pdf.isEmpty()) {
    harness.desktop.print_to_pdf = pdf;
    harness.Click("-DRUKUJ-");
  }
  std::fputs(qPrintable(harness.PaneText()), stdout);
  return SaveSeasonTab(harness, output) ? 0 : 1;
}
