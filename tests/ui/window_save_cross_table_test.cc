// "Save as cross-table…": a list of matches saved as its cross-table file
// through the desktop's save dialog, which the tests answer.

#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "ui_test_support.h"

using rankora::testing::ReadFile;
using rankora::testing::WindowHarness;

namespace {

// The pane's text after harbour_fixtures.csv is read. Outcomes that say more, such as a save or a
// failed write, append their line to it, so its final line break matters.
const QString kSummary = QStringLiteral(
    "\nRead as a list of 4 matches between 3 teams.\nTeam numbers for \"Teams moved to the bottom of the table\":\n"
    "1 Ashby\n2 Brook Vale\n3 Harbour Town\n");

}  // namespace

// The first test covers the button's place, the second a save that succeeds, and the table-driven
// one the cases that must leave no new file behind.
class WindowSaveCrossTableTest : public QObject {
  Q_OBJECT

 private slots:
  void buttonStandsBesideCreateTable();
  void savesTheListAsItsCrossTable();
  void nothingIsSavedOtherwise_data();
  void nothingIsSavedOtherwise();
};

void WindowSaveCrossTableTest::buttonStandsBesideCreateTable() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
  // isVisible() is true only if the window is shown and the button's tab is the current one, so
  // both steps come before the checks.
  harness.Find<QTabWidget>("-TABGROUP-")->setCurrentIndex(1);
  const auto* create = harness.Find<QPushButton>("-TWORZ-TABELE-");
  const auto* save = harness.Find<QPushButton>("-ZAPISZ_JAKO_TABELE_KRZYZOWA-");
  QVERIFY(save != nullptr);
  QCOMPARE(save->text(), QStringLiteral("Save as cross-table\u2026"));
  QVERIFY(save->isVisible());
  // geometry() is relative to the parent, so the two comparisons below mean something only once
  // both buttons are known to share one.
  QCOMPARE(save->parentWidget(), create->parentWidget());
  QCOMPARE(save->geometry().center().y(), create->geometry().center().y());
  QVERIFY(save->geometry().left() > create->geometry().right());
}

void WindowSaveCrossTableTest::savesTheListAsItsCrossTable() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  const QString list = harness.CopyData(QStringLiteral("harbour_fixtures.csv"));
  harness.SetText("-WYBOR_PLIKU_CSV-", list);
  const QString saved = harness.Path(QStringLiteral("saved.csv"));
  // The answer differs from the name suggested below, so the test shows that the file goes where
  // the dialog says and not to the suggestion.
  harness.desktop.next_save_path = saved;
  harness.Click("-ZAPISZ_JAKO_TABELE_KRZYZOWA-");

  QCOMPARE(harness.desktop.save_suggestions,
           QStringList{harness.Path(QStringLiteral("harbour_fixtures_cross-table.csv"))});
  // Each row is a team and then one cell per team in the same order. Harbour Town's 2-1 therefore
  // stands in Ashby's column, and the cells where a team meets itself stay empty.
  QCOMPARE(ReadFile(saved), std::string("Ashby;;;0-0\nBrook Vale;1-3*;;\nHarbour Town;2-1;;\n"));
  QCOMPARE(harness.PaneText(), kSummary + QStringLiteral("The cross-table was saved to %1.\n").arg(saved));
  // Saving makes no tables.
  QCOMPARE(QDir(harness.Path(QStringLiteral("Tables"))).entryList(QDir::Files), QStringList());
}

void WindowSaveCrossTableTest::nothingIsSavedOtherwise_data() {
  QTest::addColumn<QString>("fixture");
  QTest::addColumn<QString>("answer");  // the save dialog's answer, in the working directory; empty cancels
  QTest::addColumn<bool>("asked");
  QTest::addColumn<QString>("pane");

  // An answer is given even though no dialog is expected: if one were opened by mistake, saved.csv
  // would appear and the file list would differ.
  QTest::newRow("a cross-table") << QStringLiteral("four_teams.csv") << QStringLiteral("saved.csv") << false
                                 << QStringLiteral(
                                        "\nThe file is read as a cross-table, so there is no list of matches to save "
                                        "as one.\n");
  QTest::newRow("a list whose teams meet twice at one ground")
      << QStringLiteral("match_listed_twice.csv") << QStringLiteral("saved.csv") << false
      << QStringLiteral(
             "\nRead as a list of 3 matches between 2 teams.\nTeam numbers for \"Teams moved to the bottom of the "
             "table\":\n1 Ashby\n2 Harbour Town\n\nThe list cannot be saved as a cross-table. Line 4 repeats the match "
             "of line 2, \"Harbour Town\" at home against \"Ashby\", but a cross-table holds one match for each pair "
             "of teams at each ground.\n");
  QTest::newRow("the dialog cancelled") << QStringLiteral("harbour_fixtures.csv") << QString() << true << kSummary;
  // The %1 stays in the row because the harness, and with it the full path, does not exist until
  // the test itself runs.
  QTest::newRow("a folder that is not there")
      << QStringLiteral("harbour_fixtures.csv") << QStringLiteral("absent/saved.csv") << true
      << kSummary + QStringLiteral("The cross-table could not be saved to %1: No such file or directory.\n");
}

void WindowSaveCrossTableTest::nothingIsSavedOtherwise() {
  QFETCH(QString, fixture);
  QFETCH(QString, answer);
  QFETCH(bool, asked);
  QFETCH(QString, pane);
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(fixture));
  // A cancelled dialog has to stay an empty string: Path() of an empty name gives the working
  // directory, which would count as an answer.
  const QString target = answer.isEmpty() ? QString() : harness.Path(answer);
  harness.desktop.next_save_path = target;
  // Listed after CopyData, so the copied fixture is in both lists and only a file made by the
  // click can tell them apart.
  const QStringList before = QDir(harness.Path(QString())).entryList(QDir::Files);
  harness.Click("-ZAPISZ_JAKO_TABELE_KRZYZOWA-");

  QCOMPARE(harness.desktop.save_suggestions.size(), asked ? 1 : 0);
  // arg() is called only for a text with a %1, since Qt prints a warning when there is no place to
  // fill.
  QCOMPARE(harness.PaneText(), pane.contains(QStringLiteral("%1")) ? pane.arg(target) : pane);
  QCOMPARE(QDir(harness.Path(QString())).entryList(QDir::Files), before);
}

QTEST_MAIN(WindowSaveCrossTableTest)
#include "window_save_cross_table_test.moc"
