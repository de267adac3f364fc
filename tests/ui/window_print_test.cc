// "Print…" and Ctrl+P: the tables of the last run, through the desktop's
// print dialog, here answered with a PDF file and read back as text.

#include <QApplication>
#include <QFile>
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

QTEST_MAIN(WindowPrintTest)
#include "window_print_test.moc"
