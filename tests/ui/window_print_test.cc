// "Print…" and Ctrl+P: the tables of the last run, through the desktop's
// print dialog, here answered with a PDF file and read back as text.

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "ui_test_support.h"

using rankora::testing::WindowHarness;

namespace {

// The text of a PDF file as pdftotext (poppler-utils) reads it; empty when
// the tool is missing.
QString PdfText(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return {};
  QProcess process;
  process.start(tool, {QStringLiteral("-layout"), path, QStringLiteral("-")});
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// The same as one line of words, in the order the PDF draws them, so that a
// heading wrapped inside its cell reads as it was written.
QString PdfWords(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return {};
  QProcess process;
  process.start(tool, {QStringLiteral("-raw"), path, QStringLiteral("-")});
  if (!process.waitForFinished(30000)) return {};
  // The PDF's fonts join "ff" and the like into one ligature character.
  return QString::fromUtf8(process.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
}

// The cells of the first row of a CSV table the run wrote: its column heads.
QStringList CsvHeads(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  QString line = QString::fromUtf8(file.readLine()).trimmed();
  if (line.startsWith(QChar(0xFEFF))) line.remove(0, 1);
  QStringList heads;
  for (QString cell : line.split(QLatin1Char(';'))) {
    if (cell.startsWith(QLatin1Char('"')))
      cell = cell.mid(1, cell.size() - 2).replace(QStringLiteral("\"\""), QStringLiteral("\""));
    if (!cell.isEmpty()) heads << cell;
  }
  return heads;
}

// A league of twenty teams with long one-word names, which no column can
// break: as wide as cross-tables get.
QString WriteWideLeague(const QString& path) {
  QStringList teams;
  for (int t = 0; t < 20; ++t) teams << QStringLiteral("Sportverein%1").arg(QChar(u'A' + t));
  QString text = QStringLiteral("home;away;hg;ag\n");
  for (int home = 0; home < 20; ++home) {
    for (int away = 0; away < 20; ++away) {
      if (home != away)
        text += QStringLiteral("%1;%2;%3;%4\n")
                    .arg(teams[home], teams[away])
                    .arg((home * 7 + away) % 4)
                    .arg((away * 3 + home) % 3);
    }
  }
  QFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return {};
  file.write(text.toUtf8());
  return path;
}

bool IsPdf(const QString& path) {
  QFile file(path);
  return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-" && file.size() > 1000;
}

void StartWithTables(WindowHarness& harness) {
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
}

}  // namespace

class WindowPrintTest : public QObject {
  Q_OBJECT

 private slots:
  void printsTheLastRunsTablesToPdf();
  void printsTheRunNotTheBoxesTickedSince();
  void nothingToPrintBeforeTablesOrAfterAFailedRun();
  void cancelledDialogPrintsNothing();
  void ctrlPPrints();
  void everyColumnAndHeadingOfAWideLeagueIsPrinted_data();
  void everyColumnAndHeadingOfAWideLeagueIsPrinted();
};

void WindowPrintTest::printsTheLastRunsTablesToPdf() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  StartWithTables(harness);
  const QString pane = harness.PaneText();
  harness.desktop.print_to_pdf = harness.Path(QStringLiteral("tables.pdf"));
  harness.Click("-DRUKUJ-");
  QCOMPARE(harness.desktop.printer_setups, 1);
  QVERIFY(IsPdf(harness.desktop.print_to_pdf));
  QCOMPARE(harness.PaneText(), pane);  // printing adds nothing to the pane
  const QString text = PdfText(harness.desktop.print_to_pdf);
  if (text.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
  for (const char* expected : {"four_teams", "Essential table", "Standard table", "Full table", "Amber Rovers",
                               "Birch Town", "Cobalt United", "Dune Athletic", "goals against"}) {
    QVERIFY2(text.contains(QString::fromUtf8(expected)), expected);
  }
  // The cross-table was not enabled for that run.
  QVERIFY(!text.contains(QStringLiteral("Cross-table")));
}

// What was printed in the pane is what goes to paper, whatever boxes were
// ticked after the run.
void WindowPrintTest::printsTheRunNotTheBoxesTickedSince() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  StartWithTables(harness);
  harness.Click("-TABELA_PELNA-");
  harness.Click("-POSORTOWANA_TABELA_KRZYZOWA-");
  harness.desktop.print_to_pdf = harness.Path(QStringLiteral("tables.pdf"));
  harness.Click("-DRUKUJ-");
  const QString text = PdfText(harness.desktop.print_to_pdf);
  if (text.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
  QVERIFY(text.contains(QStringLiteral("Full table")));
  QVERIFY(!text.contains(QStringLiteral("Cross-table")));
}

void WindowPrintTest::nothingToPrintBeforeTablesOrAfterAFailedRun() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  auto* print = harness.Find<QPushButton>("-DRUKUJ-");
  QVERIFY(print != nullptr);
  QCOMPARE(print->text(), QStringLiteral("Print\u2026"));
  QVERIFY(!print->isEnabled());
  StartWithTables(harness);
  QVERIFY(print->isEnabled());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("result_not_a_number.csv")));
  harness.Click("-TWORZ-TABELE-");
  QVERIFY(!print->isEnabled());
  harness.desktop.print_to_pdf = harness.Path(QStringLiteral("tables.pdf"));
  print->click();
  QCOMPARE(harness.desktop.printer_setups, 0);
  QVERIFY(!QFile::exists(harness.desktop.print_to_pdf));
}

void WindowPrintTest::cancelledDialogPrintsNothing() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  StartWithTables(harness);
  const QString pane = harness.PaneText();
  harness.Click("-DRUKUJ-");
  QCOMPARE(harness.desktop.printer_setups, 1);
  QCOMPARE(harness.PaneText(), pane);
}

void WindowPrintTest::ctrlPPrints() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  StartWithTables(harness);
  harness.desktop.print_to_pdf = harness.Path(QStringLiteral("tables.pdf"));
  QVERIFY(harness.ShowActive());
  harness.Find<QLineEdit>("-WYKLUCZENI-")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(harness.desktop.printer_setups, 1);
  QVERIFY(IsPdf(harness.desktop.print_to_pdf));
}

void WindowPrintTest::everyColumnAndHeadingOfAWideLeagueIsPrinted_data() {
  QTest::addColumn<QString>("league");
  QTest::newRow("made up, names that cannot break") << QString();
  QTest::newRow("Serie A 2017/18") << QStringLiteral(RANKORA_SEASONS_DIR "/italy-seriea-2017-18/results.txt");
}

// Every table on: the full table and the cross-table of twenty teams are
// wider than the paper. Every column head and every team must be printed,
// no heading may end a page, and the status line names the PDF.
void WindowPrintTest::everyColumnAndHeadingOfAWideLeagueIsPrinted() {
  QFETCH(QString, league);
  WindowHarness harness;
  QVERIFY(harness.Start("[Tabele]\nwynik_jako_posortowana_tabela_krzyzowa = 1\nwynik_jako_postep_sezonu = 1\n"));
  if (league.isEmpty()) {
    league = WriteWideLeague(harness.Path(QStringLiteral("wide_league.csv")));
  } else if (!QFile::exists(league)) {
    QSKIP("the shared seasons folder is absent");
  }
  harness.SetText("-WYBOR_PLIKU_CSV-", league);
  harness.Click("-TWORZ-TABELE-");
  const QString pdf = harness.Path(QStringLiteral("tables.pdf"));
  harness.desktop.print_to_pdf = pdf;
  harness.Click("-DRUKUJ-");
  QVERIFY(IsPdf(pdf));
  QVERIFY2(harness.Status().startsWith(QStringLiteral("Printed ")) &&
               harness.Status().endsWith(QStringLiteral(" to ") + QDir::toNativeSeparators(pdf)),
           qPrintable(harness.Status()));
  const QString words = PdfWords(pdf);
  if (words.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");

  const QString base = QFileInfo(league).completeBaseName();
  QStringList expected;
  for (const char* kind : {"full", "cross", "standard", "essential"}) {
    const QStringList heads = CsvHeads(harness.Path(QStringLiteral("Tables/%1_%2.csv").arg(base, QLatin1String(kind))));
    QVERIFY2(!heads.isEmpty(), kind);
    expected << heads;
  }
  QVERIFY(expected.size() > 40);
  for (const QString& head : expected) QVERIFY2(words.contains(head.simplified()), qPrintable(head));

  const QStringList headings = {QStringLiteral("Essential table"), QStringLiteral("Standard table"),
                                QStringLiteral("Full table"), QStringLiteral("Explanation of ties"),
                                QStringLiteral("Cross-table sorted by positions")};
  for (const QString& heading : headings) QVERIFY2(words.contains(heading), qPrintable(heading));
  const QStringList pages = PdfText(pdf).split(QLatin1Char('\f'), Qt::SkipEmptyParts);
  QVERIFY(pages.size() > 1);
  for (int p = 0; p < pages.size(); ++p) {
    QStringList lines = pages[p].split(QLatin1Char('\n'));
    lines.removeIf([](const QString& line) { return line.trimmed().isEmpty(); });
    if (lines.isEmpty()) continue;
    // Every page ends with its number.
    QCOMPARE(lines.takeLast().trimmed(), QString::number(p + 1));
    if (lines.isEmpty()) continue;
    for (const QString& heading : headings) {
      QVERIFY2(!lines.last().trimmed().startsWith(heading),
               qPrintable(QStringLiteral("page %1 ends with %2").arg(p + 1).arg(heading)));
    }
  }
}

QTEST_MAIN(WindowPrintTest)
#include "window_print_test.moc"
