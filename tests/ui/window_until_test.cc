// The "up to" selector of the Tables tab: filled from the file chosen, its
// choice counts in the next run and is never stored, and a file without
// rounds or dates says so in its place.

#include <QComboBox>
#include <QTest>
#include <cstdint>

#include "ui_test_support.h"

using rankora::testing::ExpectedPaneText;
using rankora::testing::WindowHarness;

namespace {

constexpr char kUntil[] = "-STAN_NA-";

QStringList Items(const QComboBox& selector) {
  QStringList items;
  for (int i = 0; i < selector.count(); ++i) items << selector.itemText(i);
  return items;
}

// Picks the item as a user does, by its text.
void Choose(QComboBox& selector, const QString& text) {
  const int index = selector.findText(text);
  QVERIFY2(index >= 0, qPrintable(text));
  selector.setCurrentIndex(index);
  emit selector.activated(index);
}

}  // namespace

class WindowUntilTest : public QObject {
  Q_OBJECT

 private slots:
  void offersTheRoundsAndDaysOfTheFile();
  void choiceCountsInTheRun_data();
  void choiceCountsInTheRun();
  void fileWithoutRoundsSaysSo_data();
  void fileWithoutRoundsSaysSo();
  void stageHasPointsOfItsOwn();
};

// A round's day is the last of its matches and the earlier rounds', so the
// postponed match of round 2 moves it to 2026-08-29.
void WindowUntilTest::offersTheRoundsAndDaysOfTheFile() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  auto* until = harness.Find<QComboBox>(kUntil);
  QVERIFY(!until->isEnabled());
  QCOMPARE(Items(*until), QStringList{QStringLiteral("all matches")});
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("season_with_rounds.csv")));
  QVERIFY(until->isEnabled());
  QCOMPARE(Items(*until), (QStringList{"all matches", "after round 1 (2026-08-08)", "after round 2 (2026-08-29)",
                                       "after round 3 (2026-08-29)", "up to 2026-08-08", "up to 2026-08-15",
                                       "up to 2026-08-22", "up to 2026-08-29"}));
  QCOMPARE(until->currentIndex(), 0);
  QCOMPARE(until->accessibleName(), QStringLiteral("up to"));
}

void WindowUntilTest::choiceCountsInTheRun_data() {
  QTest::addColumn<QString>("item");
  QTest::addColumn<qlonglong>("round");
  QTest::addColumn<QString>("date");
  QTest::addColumn<QString>("point");  // as the pane says it
  QTest::newRow("a round") << "after round 2 (2026-08-29)" << 2LL << ""
                           << "after round 2 (2026-08-29)";
  QTest::newRow("a day") << "up to 2026-08-15" << 0LL << "2026-08-15"
                         << "up to 2026-08-15";
}

// The run counts the matches up to the point chosen, as rankora-cli does
// with --until-round or --until-date; the point survives another file that
// has it, and the settings file never holds it.
void WindowUntilTest::choiceCountsInTheRun() {
  QFETCH(QString, item);
  QFETCH(qlonglong, round);
  QFETCH(QString, date);
  QFETCH(QString, point);
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("season_with_rounds.csv")));
  auto* until = harness.Find<QComboBox>(kUntil);
  Choose(*until, item);
  QCOMPARE(harness.window().request().until_round, static_cast<std::int64_t>(round));
  QCOMPARE(QString::fromStdString(harness.window().request().until_date), date);
  harness.Click("-TWORZ-TABELE-");
  const QString pane = harness.PaneText();
  QVERIFY2(pane.contains(QLatin1Char('\n') + point + QLatin1Char('\n')), qPrintable(pane));
  QCOMPARE(pane, ExpectedPaneText(harness.settings, harness.window().request()));
  // A whole-season run gives other tables.
  QVERIFY(ExpectedPaneText(harness.settings) != pane);

  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.Path(QStringLiteral("season_with_rounds.csv")));
  QCOMPARE(until->currentText(), QStringLiteral("all matches"));
  Choose(*until, item);
  harness.CloseAndReload();
  QVERIFY(!QString::fromStdString(rankora::testing::ReadFile(harness.Path(QStringLiteral("rankora.ini"))))
               .contains(QStringLiteral("2026-08")));
}

void WindowUntilTest::fileWithoutRoundsSaysSo_data() {
  QTest::addColumn<QString>("file");
  QTest::newRow("cross-table") << "four_teams.csv";
  QTest::newRow("list without rounds or dates") << "harbour_fixtures.csv";
}

// Chosen after a season with rounds, such a file takes the point chosen
// away, and the run counts every match.
void WindowUntilTest::fileWithoutRoundsSaysSo() {
  QFETCH(QString, file);
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("season_with_rounds.csv")));
  auto* until = harness.Find<QComboBox>(kUntil);
  Choose(*until, QStringLiteral("after round 1 (2026-08-08)"));
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(file));
  QVERIFY(!until->isEnabled());
  QCOMPARE(Items(*until), QStringList{QStringLiteral("all matches: the file gives no rounds or dates")});
  QCOMPARE(until->toolTip(), QStringLiteral("The file gives no rounds or dates, so the tables count every match."));
  QCOMPARE(until->accessibleDescription(), until->toolTip());
  QVERIFY(harness.window().request().WholeSeason());
  harness.Click("-TWORZ-TABELE-");
  QVERIFY(!harness.PaneText().contains(QStringLiteral("Error")));
  QCOMPARE(harness.PaneText(), ExpectedPaneText(harness.settings));
}

// The rounds and days offered are those of the stage chosen: the file's
// rounds follow its dates, and the finals are months after the league.
void WindowUntilTest::stageHasPointsOfItsOwn() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("cup_with_stages.csv")));
  auto* until = harness.Find<QComboBox>(kUntil);
  QCOMPARE(Items(*until),
           (QStringList{"all matches", "after round 1 (2026-09-01)", "after round 2 (2026-09-08)",
                        "after round 3 (2027-05-01)", "up to 2026-09-01", "up to 2026-09-08", "up to 2027-05-01"}));
  Choose(*until, QStringLiteral("up to 2026-09-08"));
  auto* stage = harness.Find<QComboBox>("-ETAP-");
  const int league = stage->findText(QStringLiteral("League"));
  stage->setCurrentIndex(league);
  emit stage->activated(league);
  QCOMPARE(Items(*until), (QStringList{"all matches", "after round 1 (2026-09-01)", "after round 2 (2026-09-08)",
                                       "up to 2026-09-01", "up to 2026-09-08"}));
  QCOMPARE(until->currentText(), QStringLiteral("up to 2026-09-08"));
  QCOMPARE(harness.window().request().until_date, std::string("2026-09-08"));
}

QTEST_MAIN(WindowUntilTest)
#include "window_until_test.moc"
