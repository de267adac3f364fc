// The league title and the zones on the Tables tab: edited in the window,
// kept in the settings and rules files, and shown by the next run.

#include <QItemSelectionModel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTest>

#include "ui/rules_file.h"
#include "ui_test_support.h"

using rankora::testing::ExpectedPaneText;
using rankora::testing::WindowHarness;

namespace {

// These strings must match the names the harness finds the widgets by; kTitle and kZones are also
// looked up as a QLineEdit and a QTableWidget, so a widget of another type would not do.
constexpr char kTitle[] = "-TYTUL_LIGI-";
constexpr char kZones[] = "-STREFY-";
constexpr char kAddZone[] = "-STREFA_DODAJ-";
constexpr char kRemoveZones[] = "-STREFA_USUN-";

// Types a zone into a new row cell by cell, as committed edits arrive.
void EnterZone(const WindowHarness& harness, const QString& first, const QString& last, const QString& label) {
  harness.Click(kAddZone);
  auto* table = harness.Find<QTableWidget>(kZones);
  // The click comes first because it adds the row that is filled here, and the new row is taken to
  // be the last one.
  const int row = table->rowCount() - 1;
  // Each setText is an edit of its own, so the window sees the row half filled before the label
  // arrives. The status read afterwards therefore belongs to the finished row.
  table->item(row, 0)->setText(first);
  table->item(row, 1)->setText(last);
  table->item(row, 2)->setText(label);
}

// Reads the cells as the table shows them, which after a refused edit differs from what the
// settings hold. Each cell of the row needs an item, since item() gives null for a cell without
// one.
QStringList Row(const WindowHarness& harness, int row) {
  QStringList cells;
  const auto* table = harness.Find<QTableWidget>(kZones);
  for (int column = 0; column < table->columnCount(); ++column) cells << table->item(row, column)->text();
  return cells;
}

}  // namespace

// Each test starts a window of its own, edits through its widgets and compares the settings the
// harness holds. Most then close and reload, to see that the values were stored and not just held
// in memory.
class WindowZonesTest : public QObject {
  Q_OBJECT

 private slots:
  void editedZonesReachTheSettingsAndTheTables();
  // QTest calls the slot ending in _data first, then runs the test of the same name once for each
  // row it added.
  void unreadableZonesSayWhyAndChangeNothing_data();
  void unreadableZonesSayWhyAndChangeNothing();
  void chosenZonesAreRemoved();
  void titleNamesTheLeagueInThePane();
  void rulesFileCarriesTitleAndZones();
};

void WindowZonesTest::editedZonesReachTheSettingsAndTheTables() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  EnterZone(harness, QStringLiteral("4"), QString(), QStringLiteral("Relegation"));
  // An empty second cell makes a zone of one place, written "4" and not "4-4".
  QCOMPARE(harness.settings.table_zones, std::string("4:Relegation"));
  // Until its label is typed the new row is no zone, and the last good list stays.
  EnterZone(harness, QStringLiteral("1"), QStringLiteral("2"), QString());
  QCOMPARE(harness.Status(), QStringLiteral("The zones were not changed: \"1-2:\" has an empty label."));
  QCOMPARE(harness.settings.table_zones, std::string("4:Relegation"));
  harness.Find<QTableWidget>(kZones)->item(1, 2)->setText(QStringLiteral("Promotion"));
  // The list is ordered by place and not by row: 1-2 was typed in the second row but comes before
  // 4.
  QCOMPARE(harness.settings.table_zones, std::string("1-2:Promotion,4:Relegation"));
  QCOMPARE(harness.Status(),
           QStringLiteral("Zones: 1-2:Promotion,4:Relegation; they show from the next “Create table”."));

  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  const QString pane = harness.PaneText();
  // Checked apart from the whole pane below, because that comparison would also hold if both texts
  // left the zones out.
  QVERIFY2(pane.contains(QStringLiteral("Places 1-2: Promotion\nPlace 4: Relegation\n")), qPrintable(pane));
  QCOMPARE(pane, ExpectedPaneText(harness.settings));

  QCOMPARE(harness.CloseAndReload().table_zones, std::string("1-2:Promotion,4:Relegation"));
}

void WindowZonesTest::unreadableZonesSayWhyAndChangeNothing_data() {
  QTest::addColumn<QString>("first");
  QTest::addColumn<QString>("last");
  QTest::addColumn<QString>("label");
  QTest::addColumn<QString>("status");
  // Places 3 and 4 are in both zones; the message names the first one shared.
  QTest::newRow("overlap") << "3"
                           << "5"
                           << "Play-offs"
                           << "The zones were not changed: \"1-4:Europe\" and \"3-5:Play-offs\" both hold place 3.";
  // Places 7 to 9 lie clear of 1-4, so the reversed order is the only thing to report.
  QTest::newRow("backwards") << "9"
                             << "7"
                             << "Relegation"
                             << "The zones were not changed: \"9-7:Relegation\" starts at place 9, after its end at "
                                "place 7.";
  QTest::newRow("no number") << "ten"
                             << ""
                             << "Relegation"
                             << "The zones were not changed: \"ten:Relegation\" does not start with a place or two "
                                "places such as 1-4 (places from 1 to 1000000).";
  // This message quotes the label alone. Joined into the list, the zone would read "8:Cup, league"
  // and split in two at its comma.
  QTest::newRow("comma") << "8"
                         << ""
                         << "Cup, league"
                         << "The zones were not changed. The label “Cup, league” holds a comma, which separates the "
                            "zones; leave it out.";
}

void WindowZonesTest::unreadableZonesSayWhyAndChangeNothing() {
  QFETCH(QString, first);
  QFETCH(QString, last);
  QFETCH(QString, label);
  QFETCH(QString, status);
  WindowHarness harness;
  QVERIFY(harness.Start());
  // A good zone goes in first, so there is a stored list that a refused edit could spoil, and one
  // for the overlap row to collide with.
  EnterZone(harness, QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("Europe"));
  EnterZone(harness, first, last, label);
  QCOMPARE(harness.Status(), status);
  QCOMPARE(harness.settings.table_zones, std::string("1-4:Europe"));
  // What was typed stays, to be put right.
  QCOMPARE(Row(harness, 1), QStringList({first, last, label}));
}

void WindowZonesTest::chosenZonesAreRemoved() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  EnterZone(harness, QStringLiteral("1"), QString(), QStringLiteral("Champions"));
  EnterZone(harness, QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("Play-offs"));
  EnterZone(harness, QStringLiteral("6"), QStringLiteral("8"), QStringLiteral("Relegation"));
  // The row just added is the one chosen; with none chosen, nothing goes.
  auto* table = harness.Find<QTableWidget>(kZones);
  table->clearSelection();
  harness.Click(kRemoveZones);
  QCOMPARE(harness.Status(), QStringLiteral("Choose the zones to remove in the table first."));
  QCOMPARE(harness.settings.table_zones, std::string("1:Champions,2-3:Play-offs,6-8:Relegation"));
  table->selectRow(0);
  // Select without a clearing flag adds row 2 to row 0. The chosen rows are not adjacent, so
  // removing row 0 moves the other from index 2 to 1, and the removal has to allow for that to
  // leave just 2-3.
  table->selectionModel()->select(table->model()->index(2, 0), QItemSelectionModel::Select | QItemSelectionModel::Rows);
  harness.Click(kRemoveZones);
  QCOMPARE(harness.settings.table_zones, std::string("2-3:Play-offs"));
  QCOMPARE(table->rowCount(), 1);
  table->selectRow(0);
  harness.Click(kRemoveZones);
  // With the last zone gone the setting is an empty string, and the reload below must not bring an
  // old list back.
  QCOMPARE(harness.settings.table_zones, std::string());
  QCOMPARE(harness.CloseAndReload().table_zones, std::string());
}

// The title heads the tables; the files keep the file's name.
void WindowZonesTest::titleNamesTheLeagueInThePane() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText(kTitle, QStringLiteral("Birch Cup 2025/26"));
  QCOMPARE(harness.settings.league_title, std::string("Birch Cup 2025/26"));
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  const QString pane = harness.PaneText();
  // The line breaks on both sides require the title to stand alone on its line, not merely to
  // occur somewhere.
  QVERIFY2(pane.contains(QStringLiteral("\nBirch Cup 2025/26\n")), qPrintable(pane));
  QVERIFY2(!pane.contains(QStringLiteral("\nfour_teams\n")), qPrintable(pane));
  QCOMPARE(pane, ExpectedPaneText(harness.settings));
  // The name comes from four_teams.csv. The title could not serve as it is, since the slash in
  // "2025/26" would separate folders.
  QVERIFY(QFileInfo::exists(harness.Path(QStringLiteral("Tables/four_teams_standard.txt"))));
  QCOMPARE(harness.CloseAndReload().league_title, std::string("Birch Cup 2025/26"));
}

void WindowZonesTest::rulesFileCarriesTitleAndZones() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  // These settings are separate from the window's and go only into the rules file, so the window
  // can get their values only by loading it.
  rankora::Settings written;
  written.league_title = "Harbour League";
  written.table_zones = "1:Champions,18-20:Relegation";
  std::string error;
  const QString path = harness.Path(QStringLiteral("harbour.ini"));
  QVERIFY2(rankora::WriteRulesFile(written, path.toStdString(), error), error.c_str());
  // Gives the load something to replace: were the file's zones added to this one, the table would
  // have three rows and not two.
  EnterZone(harness, QStringLiteral("2"), QString(), QStringLiteral("Europe"));

  // Set before the click, which loads the file at this path.
  harness.desktop.next_rules_file = path;
  harness.Click("load-rules");
  QCOMPARE(harness.settings.league_title, written.league_title);
  QCOMPARE(harness.settings.table_zones, written.table_zones);
  QCOMPARE(harness.Find<QLineEdit>(kTitle)->text(), QStringLiteral("Harbour League"));
  QCOMPARE(harness.Find<QTableWidget>(kZones)->rowCount(), 2);
  // The range "18-20" is split back into the first two cells, the reverse of what typing a zone
  // does.
  QCOMPARE(Row(harness, 1), QStringList({"18", "20", "Relegation"}));
  const rankora::Settings reloaded = harness.CloseAndReload();
  QCOMPARE(reloaded.league_title, written.league_title);
  QCOMPARE(reloaded.table_zones, written.table_zones);
}

// Supplies the main function that runs the slots. The moc file is included after it because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowZonesTest)
#include "window_zones_test.moc"
