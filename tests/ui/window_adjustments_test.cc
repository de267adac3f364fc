// Points adjustments on the Settings tab: entered, removed, kept in the
// settings file, and shown under the tables of the next run.

#include <QComboBox>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "ui/rules_file.h"
#include "ui_test_support.h"

using rankora::PointAdjustment;
using rankora::testing::ExpectedPaneText;
using rankora::testing::WindowHarness;
using Adjustments = std::vector<PointAdjustment>;

namespace {

// The tests reach the widgets through these names by way of the harness's Find, SetText and Click,
// so a control renamed in the window fails here at run time, not at compile time.
constexpr char kTeam[] = "-KOREKTA_DRUZYNA-";
constexpr char kPoints[] = "-KOREKTA_PUNKTY-";
constexpr char kReason[] = "-KOREKTA_POWOD-";
constexpr char kDate[] = "-KOREKTA_DATA-";
constexpr char kAdd[] = "-KOREKTA_DODAJ-";
constexpr char kRemove[] = "-KOREKTA_USUN-";
constexpr char kTable[] = "-KOREKTY-";

// Writes the reason and the date even when they are left out, so that nothing from an earlier
// entry gets into this one. setEditText changes the typed text without choosing a list item, which
// lets a test enter a team the list does not hold.
void Enter(const WindowHarness& harness, const QString& team, const QString& points, const QString& reason = {},
           const QString& date = {}) {
  harness.Find<QComboBox>(kTeam)->setEditText(team);
  harness.SetText(kPoints, points);
  harness.SetText(kReason, reason);
  harness.SetText(kDate, date);
  harness.Click(kAdd);
}

// The row must exist and have an item in every column: QTableWidget::item returns null for a cell
// without one.
QStringList Row(const WindowHarness& harness, int row) {
  QStringList cells;
  const auto* table = harness.Find<QTableWidget>(kTable);
  for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
  return cells;
}

// Reads the items of the list, not the text being edited, and in list order, so a comparison
// checks the order of the names too.
QStringList Offered(const WindowHarness& harness) {
  QStringList names;
  const auto* team = harness.Find<QComboBox>(kTeam);
  for (int i = 0; i < team->count(); ++i) names << team->itemText(i);
  return names;
}

}  // namespace

class WindowAdjustmentsTest : public QObject {
  Q_OBJECT

 private slots:
  void enteredAdjustmentIsNotedUnderTheTables();
  void badEntrySaysWhyAndAddsNothing_data();
  void badEntrySaysWhyAndAddsNothing();
  void unknownTeamNamesTheClosestAndOffersTheNames();
  void chosenRowsAreRemoved();
  void rulesFileCarriesTheAdjustments();
};

// Runs the same file twice, without and then with the deduction. The pane keeps the first run's
// text, so what follows it is the output of the second run alone.
void WindowAdjustmentsTest::enteredAdjustmentIsNotedUnderTheTables() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  const QString first_run = harness.PaneText();
  QCOMPARE(Offered(harness), QStringList({"Amber Rovers", "Birch Town", "Cobalt United", "Dune Athletic"}));

  // Index 2 is Cobalt United in the list just compared. This is the way in by choosing from the
  // list; Enter covers typing.
  harness.Find<QComboBox>(kTeam)->setCurrentIndex(2);
  harness.SetText(kPoints, QStringLiteral("-3"));
  harness.SetText(kReason, QStringLiteral("unpaid wages"));
  harness.SetText(kDate, QStringLiteral("2025-03-01"));
  harness.Click(kAdd);
  QCOMPARE(Row(harness, 0), QStringList({"Cobalt United", "-3", "unpaid wages", "2025-03-01"}));
  QCOMPARE(harness.settings.adjustments, Adjustments({{"Cobalt United", -3, "unpaid wages", "2025-03-01"}}));
  // A taken entry empties the points input, while a refused one leaves it as typed.
  QVERIFY(harness.Find<QLineEdit>(kPoints)->text().isEmpty());

  harness.Click("-TWORZ-TABELE-");
  // Must hold before the cut below: mid() drops as many characters as the first run had, whatever
  // they are.
  QVERIFY(harness.PaneText().startsWith(first_run));
  const QString pane = harness.PaneText().mid(first_run.size());
  // The deduction puts Birch Town (8 points) above Cobalt United (10 - 3).
  QVERIFY2(pane.contains(QStringLiteral(" 3 Cobalt United 6  7!  8: 6 2—4—0\n")), qPrintable(pane));
  // The note is the last line of the run. It gives team, points and reason; the date is stored but
  // not shown here.
  QVERIFY2(pane.endsWith(QStringLiteral("\nCobalt United: -3 points (unpaid wages)\n")), qPrintable(pane));
  QCOMPARE(pane, ExpectedPaneText(harness.settings));

  QCOMPARE(harness.CloseAndReload().adjustments, harness.settings.adjustments);
}

// Each row has one thing wrong and the rest acceptable, so the status can only come from that one
// input.
void WindowAdjustmentsTest::badEntrySaysWhyAndAddsNothing_data() {
  QTest::addColumn<QString>("team");
  QTest::addColumn<QString>("points");
  QTest::addColumn<QString>("date");
  QTest::addColumn<QString>("status");
  // A single blank counts as no team.
  QTest::newRow("no team") << " "
                           << "-3"
                           << ""
                           << "Choose or type the team of the adjustment first.";
  QTest::newRow("no number") << "Birch Town"
                             << "three"
                             << ""
                             << "“three” is no whole number of points; write a deduction as e.g. -3.";
  QTest::newRow("no points") << "Birch Town"
                             << ""
                             << ""
                             << "“” is no whole number of points; write a deduction as e.g. -3.";
  // The text has the right shape, but February has no 30th: the check has to know the calendar,
  // not just the pattern.
  QTest::newRow("no day") << "Birch Town"
                          << "1"
                          << "2025-02-30"
                          << "“2025-02-30” is no date: write it as YYYY-MM-DD, or leave it empty.";
}

void WindowAdjustmentsTest::badEntrySaysWhyAndAddsNothing() {
  QFETCH(QString, team);
  QFETCH(QString, points);
  QFETCH(QString, date);
  QFETCH(QString, status);
  WindowHarness harness;
  QVERIFY(harness.Start());
  Enter(harness, team, points, QStringLiteral("why"), date);
  QCOMPARE(harness.Status(), status);
  QVERIFY(harness.settings.adjustments.empty());
  QCOMPARE(harness.Find<QTableWidget>(kTable)->rowCount(), 0);
  // What was typed stays, to be put right.
  QCOMPARE(harness.Find<QLineEdit>(kPoints)->text(), points);
}

// Typed before any run, the name is checked by the run, which offers the
// file's names afterwards even though it made no tables.
void WindowAdjustmentsTest::unknownTeamNamesTheClosestAndOffersTheNames() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  // Entered while no file is chosen, so the name is taken as it stands although no team is called
  // that.
  Enter(harness, QStringLiteral("Cobalt Utd"), QStringLiteral("2"));
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  const QString pane = harness.PaneText();
  // The message counts adjustments from 1 and quotes the entry as team=points.
  QVERIFY2(pane.endsWith(QStringLiteral("Probable location of the error: adjustment 1 (\"Cobalt Utd=2\")\n"
                                        "No team of the file is named \"Cobalt Utd\". Did you mean \"Cobalt "
                                        "United\"?\n")),
           qPrintable(pane));
  QCOMPARE(pane, ExpectedPaneText(harness.settings));
  QCOMPARE(Offered(harness), QStringList({"Amber Rovers", "Birch Town", "Cobalt United", "Dune Athletic"}));
}

void WindowAdjustmentsTest::chosenRowsAreRemoved() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  Enter(harness, QStringLiteral("Amber Rovers"), QStringLiteral("1"));
  Enter(harness, QStringLiteral("Birch Town"), QStringLiteral("-2"), QStringLiteral("fielded an ineligible player"));
  // A plus sign is accepted: the count of three below includes this entry.
  Enter(harness, QStringLiteral("Dune Athletic"), QStringLiteral("+3"));
  // No row is selected at this point, so the click must explain itself and remove nothing. Adding
  // entries must therefore not leave a row selected.
  harness.Click(kRemove);
  QCOMPARE(harness.Status(), QStringLiteral("Choose the adjustments to remove in the table first."));
  QCOMPARE(harness.settings.adjustments.size(), std::size_t{3});

  auto* table = harness.Find<QTableWidget>(kTable);
  table->selectRow(0);
  // selectRow replaces the selection, so row 2 is added through the selection model; the Rows flag
  // widens the one cell to its whole row. Rows 0 and 2 are not neighbours: once row 0 is gone,
  // Dune Athletic sits at 1, and a removal still using index 2 would miss it.
  table->selectionModel()->select(table->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  harness.Click(kRemove);
  QCOMPARE(harness.settings.adjustments, Adjustments({{"Birch Town", -2, "fielded an ineligible player", ""}}));
  QCOMPARE(table->rowCount(), 1);
  QCOMPARE(Row(harness, 0), QStringList({"Birch Town", "-2", "fielded an ineligible player", ""}));
  QCOMPARE(harness.CloseAndReload().adjustments, harness.settings.adjustments);
}

// A rules file is the whole set of rules: loading one replaces the
// adjustments in force, and the window's table shows its own.
void WindowAdjustmentsTest::rulesFileCarriesTheAdjustments() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  rankora::Settings written;
  // Semicolon, quotes and outer blanks are what an ini file loses most easily; they must come back
  // unchanged.
  written.adjustments = {{"Amber Rovers", -6, "two points; \"per\" match", "2025-01-01"}, {"  Dune  ", 1, "", ""}};
  std::string error;
  const QString path = harness.Path(QStringLiteral("cup.ini"));
  QVERIFY2(rankora::WriteRulesFile(written, path.toStdString(), error), error.c_str());
  // An adjustment already in force, which the load must drop: two rows are expected afterwards,
  // not three.
  Enter(harness, QStringLiteral("Birch Town"), QStringLiteral("4"));

  // The path the file chooser will answer with, so it has to be set before the click.
  harness.desktop.next_rules_file = path;
  harness.Click("load-rules");
  QCOMPARE(harness.settings.adjustments, written.adjustments);
  QCOMPARE(harness.Find<QTableWidget>(kTable)->rowCount(), 2);
  QCOMPARE(Row(harness, 0), QStringList({"Amber Rovers", "-6", "two points; \"per\" match", "2025-01-01"}));
  // Loaded adjustments also become the window's own settings, saved when it closes.
  QCOMPARE(harness.CloseAndReload().adjustments, written.adjustments);
}

// Supplies main() with an application object and runs the private slots. The class is defined in a
// .cc file, so the moc output has to be included below it.
QTEST_MAIN(WindowAdjustmentsTest)
#include "window_adjustments_test.moc"
