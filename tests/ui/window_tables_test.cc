// "Create table" in the window: what the pane shows and the files written,
// compared with the same run made directly through the engine.

#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <stdexcept>

#include "ui_test_support.h"

using rankora::Settings;
using rankora::testing::ExpectedPaneText;
using rankora::testing::WindowHarness;

namespace {

// The report of a failed reading, as the engine prints it for the file now
// chosen; checked to open with the report's fixed lines.
QString ReadErrorReport(const WindowHarness& harness, const char* cell) {
  const QString report = ExpectedPaneText(harness.settings);
  const QString opening =
      QStringLiteral(
          "\n%1.csv\nError reading the file.\nCheck that all the data in the file is correct and that there are "
          "no unnecessary fields besides the table.\nProbable location of the error: cell %2\n")
          .arg(QString::fromStdString(harness.settings.league), QString::fromUtf8(cell));
  if (!report.startsWith(opening)) qWarning("unexpected report: %s", qPrintable(report));
  return report.startsWith(opening) ? report : QString();
}

QStringList TableFiles(const WindowHarness& harness) {
  return QDir(harness.Path(QStringLiteral("Tables"))).entryList(QDir::Files, QDir::Name);
}

class ThrowingFiles final : public rankora::OutputFiles {
 public:
  std::unique_ptr<rankora::OutputFile> Create(const std::string&, std::string_view, std::string&) override {
    throw std::runtime_error("disk unplugged");
  }
};

}  // namespace

class WindowTablesTest : public QObject {
  Q_OBJECT

 private slots:
  void noFileDoesNothing();
  void badFileTwiceReportsTwice();
  void goodFileAfterBadOne();
  void paneHoldsTwoRuns();
  void noTableEnabledPrintsNothing();
  void runUsesTheBoxJustTicked();
  void runUsesBoxStoredAsTwo();
  void ctrlReturnCreatesTables();
  void engineFailureStaysInThePane();
};

void WindowTablesTest::noFileDoesNothing() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.Click("-TWORZ-TABELE-");
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.Path(QStringLiteral("absent.csv")));
  harness.Click("-TWORZ-TABELE-");
  QCOMPARE(harness.PaneText(), QString());
  QCOMPARE(TableFiles(harness), QStringList());
}

void WindowTablesTest::badFileTwiceReportsTwice() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("result_not_a_number.csv")));
  harness.Click("-TWORZ-TABELE-");
  harness.Click("-TWORZ-TABELE-");
  const QString report = ReadErrorReport(harness, "C1");
  QVERIFY(!report.isEmpty());
  QCOMPARE(harness.PaneText(), report + report);
  QCOMPARE(TableFiles(harness), QStringList());
}

void WindowTablesTest::goodFileAfterBadOne() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("result_not_a_number.csv")));
  harness.Click("-TWORZ-TABELE-");
  const QString report = ReadErrorReport(harness, "C1");
  QVERIFY(!report.isEmpty());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");

  const QString tables = ExpectedPaneText(harness.settings);
  QVERIFY(tables.startsWith(QStringLiteral("\nfour_teams\n")));
  QVERIFY(tables.contains(QStringLiteral("Amber Rovers")));
  QCOMPARE(harness.PaneText(), report + tables);
  QCOMPARE(TableFiles(harness),
           (QStringList{"four_teams_essential.csv", "four_teams_essential.txt", "four_teams_explanation.csv",
                        "four_teams_explanation.txt", "four_teams_full.csv", "four_teams_full.txt",
                        "four_teams_standard.csv", "four_teams_standard.txt"}));
}

void WindowTablesTest::paneHoldsTwoRuns() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.Click("-POSORTOWANA_TABELA_KRZYZOWA-");
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  harness.Click("-TWORZ-TABELE-");
  const QString run = ExpectedPaneText(harness.settings);
  QCOMPARE(run.count(QStringLiteral("\nfour_teams\n")), 5);
  QCOMPARE(harness.PaneText(), run + run);

  auto* pane = harness.Find<QPlainTextEdit>("-OKIENKO_NOTATNIKA-");
  QVERIFY(pane->verticalScrollBar()->maximum() > 0);
  QCOMPARE(pane->verticalScrollBar()->value(), pane->verticalScrollBar()->maximum());
}

void WindowTablesTest::noTableEnabledPrintsNothing() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  for (const char* key : {"-TABELA_ISTOTNA-", "-WYJASNIENIE_REMISOW-", "-TABELA_STANDARDOWA-", "-TABELA_PELNA-"}) {
    harness.Click(key);
  }
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  QCOMPARE(harness.PaneText(), QString());
  QCOMPARE(TableFiles(harness), QStringList());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("result_not_a_number.csv")));
  harness.Click("-TWORZ-TABELE-");
  const QString report = ReadErrorReport(harness, "C1");
  QVERIFY(!report.isEmpty());
  QCOMPARE(harness.PaneText(), report);
}

// "additional ranking" raises an event of its own here, so a run started
// right after ticking it already ranks with it (its column shows in the
// essential table).
void WindowTablesTest::runUsesTheBoxJustTicked() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  Settings unticked = harness.settings;
  harness.Click("-RANKING-");
  harness.Click("-TWORZ-TABELE-");
  QCOMPARE(harness.settings.by_ranking, std::int64_t{1});
  QCOMPARE(harness.PaneText(), ExpectedPaneText(harness.settings));
  QVERIFY(harness.PaneText() != ExpectedPaneText(unticked));
}

void WindowTablesTest::runUsesBoxStoredAsTwo() {
  WindowHarness harness;
  QVERIFY(harness.Start("[Kryteria]\nkryterium_rankingu = 2\n"));
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  Settings ticked = harness.settings;
  ticked.by_ranking = 1;
  QCOMPARE(harness.PaneText(), ExpectedPaneText(ticked));
}

void WindowTablesTest::ctrlReturnCreatesTables() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.window().show();
  QApplication::setActiveWindow(&harness.window());
  QVERIFY(QTest::qWaitForWindowActive(&harness.window()));
  harness.Find<QLineEdit>("-WYKLUCZENI-")->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(harness.PaneText(), ExpectedPaneText(harness.settings));
}

// Whatever the engine throws is shown in the pane; the window goes on.
void WindowTablesTest::engineFailureStaysInThePane() {
  WindowHarness harness;
  ThrowingFiles throwing;
  harness.files = &throwing;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  QVERIFY2(harness.PaneText().endsWith(QStringLiteral("\nError: disk unplugged\n")), qPrintable(harness.PaneText()));
  harness.Click("-RANKING-");
  QCOMPARE(harness.settings.by_ranking, std::int64_t{1});
}

QTEST_MAIN(WindowTablesTest)
#include "window_tables_test.moc"
