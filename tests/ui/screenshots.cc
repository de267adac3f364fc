// Takes the screenshots of the README and the manual: one PNG per tab of a
// window that has made the tables of the example league. Not a test; run it
// on a real X server, e.g.
//   xvfb-run -s "-screen 0 1280x1024x24" ui_screenshots docs/screenshots [tables.pdf]
// It also prints the pane's text, for the manual's examples, and, given a
// PDF file, prints the tables into it as "Print…" does.

#include <QApplication>
#include <QDir>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <QTest>
#include <cstdio>

#include "ui_test_support.h"

int main(int argc, char* argv[]) {
  QApplication app(argc, argv);
  if (argc != 2 && argc != 3) {
    std::fprintf(stderr, "usage: ui_screenshots OUTPUT_FOLDER [PDF_FILE]\n");
    return 2;
  }
  const QDir output(QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[1])));
  const QString pdf = argc == 3 ? QDir::current().absoluteFilePath(QString::fromLocal8Bit(argv[2])) : QString();
  rankora::testing::WindowHarness harness;
  if (!harness.Start()) return 1;
  harness.Click("-POSORTOWANA_TABELA_KRZYZOWA-");
  // By its name alone (the harness works in the file's folder), so that the
  // picture shows no temporary path.
  harness.CopyData(QStringLiteral("coastal_league_2026.csv"));
  harness.SetText("-WYBOR_PLIKU_CSV-", QStringLiteral("coastal_league_2026.csv"));
  harness.Click("-TWORZ-TABELE-");

  auto& window = harness.window();
  window.show();
  if (!QTest::qWaitForWindowExposed(&window)) return 1;
  auto* tabs = harness.Find<QTabWidget>("-TABGROUP-");
  const char* names[] = {"criteria", "tables", "settings"};
  for (int i = 0; i < tabs->count(); ++i) {
    tabs->setCurrentIndex(i);
    QTest::qWait(200);
    const QString path = output.filePath(QStringLiteral("%1.png").arg(QString::fromLatin1(names[i])));
    if (!window.grab().save(path)) {
      std::fprintf(stderr, "could not write %s\n", qPrintable(path));
      return 1;
    }
  }
  if (!pdf.isEmpty()) {
    harness.desktop.print_to_pdf = pdf;
    harness.Click("-DRUKUJ-");
  }
  std::fputs(qPrintable(harness.PaneText()), stdout);
  return 0;
}
