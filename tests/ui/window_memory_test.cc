// What the window remembers from one start to the next, kept apart from
// rankora.ini, and the files it is given from outside.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "ui/window_controls.h"
#include "ui/window_memory.h"
#include "ui_test_support.h"

using rankora::testing::ReadFile;
using rankora::testing::WindowHarness;

namespace {

// The texts of the recent-files menu as the user opens it.
QStringList RecentMenu(const WindowHarness& harness) {
  // Emitting aboutToShow runs what the window has connected to it without a popup that would wait
  // for the user. Separators are left out, so expected lists hold texts alone.
  QMenu* menu = harness.Find<QToolButton>(rankora::kRecentFilesName)->menu();
  emit menu->aboutToShow();
  QStringList texts;
  for (const QAction* action : menu->actions()) {
    if (!action->isSeparator()) texts << action->text();
  }
  return texts;
}

// Finds an entry by its exact text, or returns null. The action belongs to the menu, so it is
// looked up just before use and not kept.
QAction* RecentAction(const WindowHarness& harness, const QString& text) {
  QMenu* menu = harness.Find<QToolButton>(rankora::kRecentFilesName)->menu();
  emit menu->aboutToShow();
  for (QAction* action : menu->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

}  // namespace

// Two harnesses given the same memory_path stand for two starts of the program; a test with one
// harness leaves the path as the harness sets it.
class WindowMemoryTest : public QObject {
  Q_OBJECT

 private slots:
  void rememberedBetweenStarts();
  void recentFilesNewestFirst_data();
  void recentFilesNewestFirst();
  void recentFileOpensFromTheMenu();
  void unreadableFileIsNotRestored();
  void fileFromOutsideIsChosen();
  void firstStartRemembersNothing();
};

// Size, tab and last file come back at the next start; none of it goes into
// rankora.ini, whose format stays as it is.
void WindowMemoryTest::rememberedBetweenStarts() {
  // Declared outside the inner block, so the memory and the league file outlast the first harness
  // and are still there for the second.
  QTemporaryDir shared;
  const QString memory = shared.filePath(QStringLiteral("window.conf"));
  const QString league = shared.filePath(QStringLiteral("four_teams.csv"));
  QVERIFY(QFile::copy(QStringLiteral(RANKORA_TEST_DATA_DIR "/four_teams.csv"), league));
  {
    WindowHarness first;
    first.memory_path = memory;
    QVERIFY(first.Start());
    // Comes before the resize, so that 700 x 480 is the last size set and the one to be
    // remembered.
    first.window().RestoreGeometryOrFit();
    first.window().resize(700, 480);
    first.window().show();
    QVERIFY(QTest::qWaitForWindowExposed(&first.window()));
    first.SetText("-WYBOR_PLIKU_CSV-", league);
    first.Click("-TWORZ-TABELE-");
    // Set after the run, so this is the page open at closing. Index 2 differs from the 0 of a
    // first start, so finding it again shows that it was remembered.
    first.Find<QTabWidget>("-TABGROUP-")->setCurrentIndex(2);
    // Closed before rankora.ini is read, so that anything written on closing is searched too.
    first.window().close();
    const std::string ini = ReadFile(first.Path(QStringLiteral("rankora.ini")));
    for (const char* remembered : {"geometry", "recent", "four_teams", "window", "files"}) {
      QVERIFY2(ini.find(remembered) == std::string::npos, remembered);
    }
  }
  WindowHarness second;
  second.memory_path = memory;
  QVERIFY(second.Start());
  // No size is set by hand in the second window: the 700 x 480 checked below has to come from the
  // memory.
  second.window().RestoreGeometryOrFit();
  second.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&second.window()));
  QCOMPARE(second.window().size(), QSize(700, 480));
  QCOMPARE(second.Find<QTabWidget>("-TABGROUP-")->currentIndex(), 2);
  QCOMPARE(second.Find<QLineEdit>("-WYBOR_PLIKU_CSV-")->text(), league);
  QCOMPARE(second.settings.league, std::string("four_teams"));
  QCOMPARE(RecentMenu(second).first(), league);
}

// The rows fix the order and the limit of eight. Adding /b.csv to a, b, c takes out its old entry
// and puts it in front: b, a, c. A ninth path pushes out the last one, /8, and an empty path
// leaves the list as it was.
void WindowMemoryTest::recentFilesNewestFirst_data() {
  QTest::addColumn<QStringList>("before");
  QTest::addColumn<QString>("added");
  QTest::addColumn<QStringList>("after");
  QTest::newRow("first") << QStringList{} << "/a.csv" << QStringList{"/a.csv"};
  QTest::newRow("newest first") << QStringList{"/a.csv"} << "/b.csv" << QStringList{"/b.csv", "/a.csv"};
  QTest::newRow("again moves to the front")
      << QStringList{"/a.csv", "/b.csv", "/c.csv"} << "/b.csv" << QStringList{"/b.csv", "/a.csv", "/c.csv"};
  QTest::newRow("the ninth drops the oldest") << QStringList{"/1", "/2", "/3", "/4", "/5", "/6", "/7", "/8"} << "/9"
                                              << QStringList{"/9", "/1", "/2", "/3", "/4", "/5", "/6", "/7"};
  QTest::newRow("empty path") << QStringList{"/a.csv"} << "" << QStringList{"/a.csv"};
}

void WindowMemoryTest::recentFilesNewestFirst() {
  QFETCH(QStringList, before);
  QFETCH(QString, added);
  QFETCH(QStringList, after);
  QCOMPARE(rankora::WithRecentFile(before, added), after);
}

// A file goes to the top of the menu once it has been read: one only
// chosen, or one that could not be read, does not. Choosing a file from the
// menu chooses it again.
void WindowMemoryTest::recentFileOpensFromTheMenu() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  // An empty list shows this one entry as a placeholder, without the entry that clears the list.
  QCOMPARE(RecentMenu(harness), QStringList{"No recent files"});
  const QString first = harness.CopyData(QStringLiteral("four_teams.csv"));
  const QString second = harness.CopyData(QStringLiteral("cup_with_stages.csv"));
  const QString unreadable = harness.CopyData(QStringLiteral("result_not_a_number.csv"));
  // The answer to the file dialog has to be set before the button that asks for it is clicked.
  harness.desktop.next_file = first;
  harness.Click(rankora::kSearchButtonName);
  QCOMPARE(RecentMenu(harness), QStringList{"No recent files"});
  harness.SetText("-WYBOR_PLIKU_CSV-", unreadable);
  harness.Click("-TWORZ-TABELE-");
  QCOMPARE(RecentMenu(harness), QStringList{"No recent files"});
  // Read in this order, so the second file ends on top of the first.
  for (const QString& read : {first, second}) {
    harness.SetText("-WYBOR_PLIKU_CSV-", read);
    harness.Click("-TWORZ-TABELE-");
  }
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.Path(QStringLiteral("typed_but_absent.csv")));
  harness.Click("-TWORZ-TABELE-");
  // The inner parentheses keep the commas in the braces from being taken as further arguments of
  // the macro.
  QCOMPARE(RecentMenu(harness), (QStringList{second, first, "Clear this list"}));

  QAction* action = RecentAction(harness, first);
  QVERIFY(action != nullptr);
  // Leaves the page with index 1, so the check below shows that the menu entry itself switches to
  // it.
  harness.Find<QTabWidget>("-TABGROUP-")->setCurrentIndex(0);
  action->trigger();
  QCOMPARE(harness.Find<QLineEdit>("-WYBOR_PLIKU_CSV-")->text(), first);
  QCOMPARE(harness.Find<QTabWidget>("-TABGROUP-")->currentIndex(), 1);
  // The choice alone does not reorder the list; this run reads the file and moves it ahead of the
  // second.
  harness.Click("-TWORZ-TABELE-");
  QCOMPARE(RecentMenu(harness), (QStringList{first, second, "Clear this list"}));

  RecentAction(harness, QStringLiteral("Clear this list"))->trigger();
  QCOMPARE(RecentMenu(harness), QStringList{"No recent files"});
}

// An unreadable file is not remembered for the next start either.
void WindowMemoryTest::unreadableFileIsNotRestored() {
  QTemporaryDir shared;
  const QString memory = shared.filePath(QStringLiteral("window.conf"));
  {
    WindowHarness first;
    first.memory_path = memory;
    QVERIFY(first.Start());
    first.SetText("-WYBOR_PLIKU_CSV-", first.CopyData(QStringLiteral("result_not_a_number.csv")));
    first.Click("-TWORZ-TABELE-");
    // Closing the first window and leaving the block ends that start before the second one reads
    // the same memory file.
    first.window().close();
  }
  WindowHarness second;
  second.memory_path = memory;
  QVERIFY(second.Start());
  QCOMPARE(RecentMenu(second), QStringList{"No recent files"});
}

// `rankora FILE`: the window starts with that file chosen, on the tab that
// makes its tables.
void WindowMemoryTest::fileFromOutsideIsChosen() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  const QString league = harness.CopyData(QStringLiteral("four_teams.csv"));
  harness.window().OpenFile(league);
  QCOMPARE(harness.Find<QLineEdit>("-WYBOR_PLIKU_CSV-")->text(), league);
  // The settings take the path at once, before any run; the tables and the place in the recent
  // files come with the click further down.
  QCOMPARE(harness.settings.league_file, league.toStdString());
  QCOMPARE(harness.Find<QTabWidget>("-TABGROUP-")->currentIndex(), 1);
  QCOMPARE(harness.Status(), QStringLiteral("four_teams.csv is chosen: press “Create table”."));
  harness.Click("-TWORZ-TABELE-");
  QVERIFY(harness.PaneText().startsWith(QStringLiteral("\nfour_teams\n")));
  QCOMPARE(RecentMenu(harness).first(), league);
}

// The baseline for the tests of memory: page 0, an empty field and no league file, so other values
// found at a later start must have been stored.
void WindowMemoryTest::firstStartRemembersNothing() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  QCOMPARE(harness.Find<QTabWidget>("-TABGROUP-")->currentIndex(), 0);
  QCOMPARE(harness.Find<QLineEdit>("-WYBOR_PLIKU_CSV-")->text(), QString());
  QCOMPARE(harness.settings.league_file, std::string());
}

// Creates the application and runs the private slots, each _data slot feeding the test of the same
// name. The include after it brings in the meta-object code, which a Q_OBJECT class declared in a
// .cc file needs.
QTEST_MAIN(WindowMemoryTest)
#include "window_memory_test.moc"
