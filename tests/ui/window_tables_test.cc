// "Create table" in the window: what the pane shows and the files written,
// compared with the same run made directly through the engine.

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTabWidget>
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
  // Expected text comes from the engine run on the settings as they stand at the call, so call
  // this while the bad file is still the chosen one. Once another path is typed, the report would
  // be for that file.
  const QString report = ExpectedPaneText(harness.settings);
  const QString opening =
      QStringLiteral(
          "\n%1.csv\nError reading the file.\nCheck that all the data in the file is correct and that there are "
          "no unnecessary fields besides the table.\nProbable location of the error: cell %2\n")
          .arg(QString::fromStdString(harness.settings.league), QString::fromUtf8(cell));
  // QVERIFY ends the function with a bare return, so it cannot be used where a value is returned.
  // A mismatch is logged and comes back as an empty string instead, which callers must check with
  // isEmpty() before comparing the pane against it.
  if (!report.startsWith(opening)) qWarning("unexpected report: %s", qPrintable(report));
  return report.startsWith(opening) ? report : QString();
}

// Sorted by name, so a whole list can be compared at once. Folders are left out, and a missing
// Tables folder gives an empty list, so "nothing was written" compares equal to QStringList() in
// either case.
QStringList TableFiles(const WindowHarness& harness) {
  return QDir(harness.Path(QStringLiteral("Tables"))).entryList(QDir::Files, QDir::Name);
}

// The output folder as the status line names it.
QString TablesFolder(const WindowHarness& harness) {
  // cleanPath() produces forward slashes, so the conversion to native separators has to come last.
  return QDir::toNativeSeparators(QDir::cleanPath(harness.Path(QStringLiteral("Tables"))));
}

// Notes what the window shows while the run writes its first file.
class WatchingFiles final : public rankora::OutputFiles {
 public:
  // Keeps a reference, so the harness must be declared before this object and outlive its use.
  explicit WatchingFiles(const WindowHarness& harness) : harness_(harness) {}
  std::unique_ptr<rankora::OutputFile> Create(const std::string& path, std::string_view encoding,
                                              std::string& error) override {
    // Create() is called again for later files of the run. Once a status has been noted it is
    // kept, so the values belong to the first file and not the last.
    if (status_during_run.isEmpty()) {
      status_during_run = harness_.Status();
      // overrideCursor() is null when no override is set; that case is noted as the plain arrow,
      // which the test can tell from a wait cursor.
      const QCursor* cursor = QApplication::overrideCursor();
      cursor_during_run = cursor == nullptr ? Qt::ArrowCursor : cursor->shape();
    }
    // The real disk files are still made, so the run goes on to its normal end and its final
    // status can be checked too.
    return disk_.Create(path, encoding, error);
  }
  QString status_during_run;
  Qt::CursorShape cursor_during_run = Qt::ArrowCursor;

 private:
  const WindowHarness& harness_;
  rankora::DiskOutputFiles disk_;
};

class ThrowingFiles final : public rankora::OutputFiles {
 public:
  // Throws in the middle of a run, after the window has started it. The message is the text the
  // test later looks for in the pane and the status line.
  std::unique_ptr<rankora::OutputFile> Create(const std::string&, std::string_view, std::string&) override {
    throw std::runtime_error("disk unplugged");
  }
};

}  // namespace

class WindowTablesTest : public QObject {
  Q_OBJECT

 private slots:
  // Qt Test runs the private slots as tests and calls a slot ending in _data first, to fill the
  // rows for the slot of the same name. Each test builds its own WindowHarness, so no settings or
  // files pass from one to the next.
  void createTableSaysWhyNot_data();
  void createTableSaysWhyNot();
  void statusSaysWhatWasMade_data();
  void statusSaysWhatWasMade();
  void workbookFailureIsReported();
  void busyWhileCreating();
  void enterInPathInputCreatesTables();
  void badFileTwiceReportsTwice();
  void goodFileAfterBadOne();
  void paneHoldsTwoRuns();
  void noTableEnabledPrintsNothing();
  void runUsesTheBoxJustTicked();
  void runUsesBoxStoredAsTwo();
  void ctrlReturnCreatesTables();
  void engineFailureStaysInThePane();
  void stageChosenInTheListCounts();
  void outputLanguageChosenOnTheSettingsTab();
  void placeRankingFromTheTablesTab();
};

void WindowTablesTest::createTableSaysWhyNot_data() {
  QTest::addColumn<QString>("path");  // "@" stands for the working directory
  QTest::addColumn<QString>("teams");
  QTest::addColumn<QString>("status");
  QTest::newRow("no path") << ""
                           << ""
                           << "Choose the cross-table file first: type its path on the Tables tab or press “Search”.";
  // Spaces alone count as no path: the message is the one for an empty input, not "No file at".
  QTest::newRow("blank path")
      << "  "
      << ""
      << "Choose the cross-table file first: type its path on the Tables tab or press “Search”.";
  QTest::newRow("no such file") << "@/absent.csv"
                                << ""
                                << "No file at “@/absent.csv”. Check the path, or choose the file with “Search”.";
  QTest::newRow("a folder") << "@/Tables"
                            << ""
                            << "No file at “@/Tables”. Check the path, or choose the file with “Search”.";
  // The path is good in this row, so the list of teams is what stops the run. The empty item
  // between the two commas makes "1,,2" invalid.
  QTest::newRow("bad list of teams")
      << "@/four_teams.csv"
      << "1,,2"
      << "“1,,2” is no list of team numbers such as 5,18. Correct or empty it on the Settings tab, under “Teams moved "
         "to the bottom of the table”.";
}

// "Create table" that cannot run says why in the status line, on every tab,
// and makes nothing.
void WindowTablesTest::createTableSaysWhyNot() {
  QFETCH(QString, path);
  QFETCH(QString, teams);
  QFETCH(QString, status);
  WindowHarness harness;
  QVERIFY(harness.Start());
  // Needed by the row with the bad list of teams, whose path is "@/four_teams.csv". The other rows
  // name no file that is there.
  harness.CopyData(QStringLiteral("four_teams.csv"));
  // The same cleaned folder replaces "@" in the typed path and in the expected status, so the two
  // agree character for character.
  const QString dir = QDir::cleanPath(harness.Path(QString()));
  harness.SetText("-WYBOR_PLIKU_CSV-", QString(path).replace(QLatin1Char('@'), dir));
  harness.SetText("-WYKLUCZENI-", teams);
  harness.Click("-TWORZ-TABELE-");
  QCOMPARE(harness.Status(), QString(status).replace(QLatin1Char('@'), dir));
  // An empty pane and an empty folder show that the run was refused before it printed or wrote
  // anything.
  QCOMPARE(harness.PaneText(), QString());
  QCOMPARE(TableFiles(harness), QStringList());
}

void WindowTablesTest::statusSaysWhatWasMade_data() {
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<QString>("league");
  QTest::addColumn<QString>("status");  // "@" stands for the output folder
  // Without clicks the defaults hold: four tables, each as TXT and CSV, make 4 x 2 = 8 files.
  QTest::newRow("four tables, two files each") << QStringList{} << "four_teams.csv"
                                               << "four_teams: 4 tables, 8 files in @";
  // A click flips a box that starts ticked. Three of the four tables and the CSV output go off,
  // leaving 1 table x 1 format = 1 file, which also checks the singular wording.
  QTest::newRow("one table, one file") << QStringList{"-TABELA_STANDARDOWA-", "-TABELA_PELNA-", "-WYJASNIENIE_REMISOW-",
                                                        "-ZAPIS_DO_PLIKU_CSV-"}
                                       << "four_teams.csv"
                                       << "four_teams: 1 table, 1 file in @";
  // The page and the workbook are one file each for the whole run, not one per table: 8 + 2 = 10.
  QTest::newRow("page and workbook counted")
      << QStringList{"-ZAPIS_DO_PLIKU_HTML-", "-ZAPIS_DO_PLIKU_XLSX-"} << "four_teams.csv"
      << "four_teams: 4 tables, 10 files in @";
  QTest::newRow("no file") << QStringList{"-ZAPIS_DO_PLIKU_TXT-", "-ZAPIS_DO_PLIKU_CSV-"} << "four_teams.csv"
                           << "four_teams: 4 tables in the pane, no file written";
  QTest::newRow("no table ticked") << QStringList{"-TABELA_ISTOTNA-", "-TABELA_STANDARDOWA-", "-TABELA_PELNA-",
                                                    "-WYJASNIENIE_REMISOW-"}
                                   << "four_teams.csv"
                                   << "four_teams: read, but no table is ticked under “Preferred table”, so nothing "
                                      "was printed.";
  QTest::newRow("file not read")
      << QStringList{} << "result_not_a_number.csv"
      << "result_not_a_number: the file could not be read; the pane on the Tables tab says where and why.";
}

void WindowTablesTest::statusSaysWhatWasMade() {
  QFETCH(QStringList, clicks);
  QFETCH(QString, league);
  QFETCH(QString, status);
  WindowHarness harness;
  QVERIFY(harness.Start());
  // The clicks come before the run because they change which tables and formats it makes.
  for (const QString& key : clicks) harness.Click(qPrintable(key));
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(league));
  harness.Click("-TWORZ-TABELE-");
  QCOMPARE(harness.Status(), QString(status).replace(QLatin1Char('@'), TablesFolder(harness)));
  // The count is of the files there are.
  const qsizetype written = QDir(harness.Path(QStringLiteral("Tables"))).entryList(QDir::Files).size();
  // Both wordings are tested because the singular has no "s". The search text ", %1 file" fits
  // either one, and its leading comma and space stop a part of a number from matching: with 10
  // files written it looks for ", 10 file". A status that names no files must go with an empty
  // folder.
  if (status.contains(QStringLiteral(" files in ")) || status.contains(QStringLiteral(" file in "))) {
    QVERIFY2(status.contains(QStringLiteral(", %1 file").arg(written)), qPrintable(QString::number(written)));
  } else {
    QCOMPARE(written, 0);
  }
}

// A workbook that cannot be written (a folder stands in its place) is a
// failure like any other file's, on the status line and in the pane.
void WindowTablesTest::workbookFailureIsReported() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.Click("-ZAPIS_DO_PLIKU_XLSX-");
  // The folder has to be there before the run, so that the name is already taken when the workbook
  // is written. The workbook then counts as the one failure, while the 4 x 2 = 8 text files are
  // still made and counted.
  QVERIFY(QDir(harness.Path(QStringLiteral("Tables"))).mkpath(QStringLiteral("four_teams.xlsx")));
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  QCOMPARE(harness.Status(), QStringLiteral("four_teams: 4 tables, 8 files in %1; 1 file could not be written, see "
                                            "the pane")
                                 .arg(TablesFolder(harness)));
  QVERIFY2(harness.PaneText().contains(QStringLiteral("four_teams.xlsx")), qPrintable(harness.PaneText()));
}

// A run that takes a while shows it: a wait cursor and "Creating tables…".
void WindowTablesTest::busyWhileCreating() {
  WindowHarness harness;
  WatchingFiles watching(harness);
  // The harness gets a plain pointer to a local object, which therefore has to live through the
  // run.
  harness.files = &watching;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  QCOMPARE(watching.status_during_run, QStringLiteral("Creating tables…"));
  QCOMPARE(watching.cursor_during_run, Qt::WaitCursor);
  // Override cursors are stacked in Qt, so each one set needs its own restore. Null here shows
  // that the run left none behind.
  QCOMPARE(QApplication::overrideCursor(), nullptr);
  QVERIFY(harness.Status().startsWith(QStringLiteral("four_teams: 4 tables")));
}

// Enter in the path input runs the tables, once, as Ctrl+Return does.
void WindowTablesTest::enterInPathInputCreatesTables() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  // Keyboard focus needs an active window; without one QApplication::focusWidget() below could be
  // null.
  QVERIFY(harness.ShowActive());
  auto* path = harness.Find<QLineEdit>("-WYBOR_PLIKU_CSV-");
  // The page with the path input has to be in front before setFocus(), as a widget on a hidden
  // page does not get the focus at once.
  harness.Find<QTabWidget>("-TABGROUP-")->setCurrentIndex(1);
  path->setFocus();
  const QString run = ExpectedPaneText(harness.settings);
  QTest::keyClick(path, Qt::Key_Return);
  // Key_Return is the main key and Key_Enter the one on the keypad. The pane must grow by exactly
  // one run per key press; if a key set off two runs, the first comparison would already find run
  // + run.
  QCOMPARE(harness.PaneText(), run);
  QTest::keyClick(path, Qt::Key_Enter);
  QCOMPARE(harness.PaneText(), run + run);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return, Qt::ControlModifier);
  QCOMPARE(harness.PaneText(), run + run + run);
}

void WindowTablesTest::badFileTwiceReportsTwice() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("result_not_a_number.csv")));
  harness.Click("-TWORZ-TABELE-");
  harness.Click("-TWORZ-TABELE-");
  const QString report = ReadErrorReport(harness, "C1");
  QVERIFY(!report.isEmpty());
  // The pane adds to what it holds, so the same failure twice gives the report twice and does not
  // replace the first.
  QCOMPARE(harness.PaneText(), report + report);
  QCOMPARE(TableFiles(harness), QStringList());
}

void WindowTablesTest::goodFileAfterBadOne() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("result_not_a_number.csv")));
  harness.Click("-TWORZ-TABELE-");
  // Taken before the next path is typed, because the helper reads the file chosen at that moment.
  const QString report = ReadErrorReport(harness, "C1");
  QVERIFY(!report.isEmpty());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");

  const QString tables = ExpectedPaneText(harness.settings);
  QVERIFY(tables.startsWith(QStringLiteral("\nfour_teams\n")));
  QVERIFY(tables.contains(QStringLiteral("Amber Rovers")));
  QCOMPARE(harness.PaneText(), report + tables);
  // Four tables in two formats, in the name order of TableFiles(). The list is in parentheses
  // because the macro would otherwise split it at its commas.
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
  // The title line opens each table: the four default ones plus the one added by the box clicked
  // above make 5.
  QCOMPARE(run.count(QStringLiteral("\nfour_teams\n")), 5);
  QCOMPARE(harness.PaneText(), run + run);

  auto* pane = harness.Find<QPlainTextEdit>("-OKIENKO_NOTATNIKA-");
  // Without this check the next one could pass emptily: if all the text fitted in the pane, value
  // and maximum would both be 0.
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
  // Even with no table ticked, a file that cannot be read is reported. The pane then holds the
  // report alone, which also shows that the good run before it added nothing.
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
  // A copy made after the path is typed and before the click, so it differs from the later
  // settings in the ranking alone and can be run on the same file.
  Settings unticked = harness.settings;
  harness.Click("-RANKING-");
  harness.Click("-TWORZ-TABELE-");
  QCOMPARE(harness.settings.by_ranking, std::int64_t{1});
  QCOMPARE(harness.PaneText(), ExpectedPaneText(harness.settings));
  // Guards the comparison above: if ranking did not alter the output for this file, a run that
  // ignored the box would pass as well.
  QVERIFY(harness.PaneText() != ExpectedPaneText(unticked));
}

void WindowTablesTest::runUsesBoxStoredAsTwo() {
  WindowHarness harness;
  QVERIFY(harness.Start("[Kryteria]\nkryterium_rankingu = 2\n"));
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  // The expected text is made with the value 1, so a stored 2 has to print just what an ordinary
  // ticked box prints.
  Settings ticked = harness.settings;
  ticked.by_ranking = 1;
  QCOMPARE(harness.PaneText(), ExpectedPaneText(ticked));
}

void WindowTablesTest::ctrlReturnCreatesTables() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  QVERIFY(harness.ShowActive());
  // The focus is in an input other than the path, so the run comes from the shortcut and not from
  // Enter in the path input.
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
  // Only the end is compared, since the run may have printed text before the exception.
  QVERIFY2(harness.PaneText().endsWith(QStringLiteral("\nError: disk unplugged\n")), qPrintable(harness.PaneText()));
  QCOMPARE(harness.Status(),
           QStringLiteral("That failed: disk unplugged. The pane on the Tables tab has the details."));
  // A further click that still reaches the settings shows that the window keeps working after the
  // failure.
  harness.Click("-RANKING-");
  QCOMPARE(harness.settings.by_ranking, std::int64_t{1});
}

// The selector offers the stages of the file chosen, and a run counts the
// matches of the stage picked there.
void WindowTablesTest::stageChosenInTheListCounts() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  auto* stage = harness.Find<QComboBox>("-ETAP-");
  QVERIFY(!stage->isEnabled());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("cup_with_stages.csv")));
  QVERIFY(stage->isEnabled());
  // The file's two stages follow a first entry that stands for no chosen stage, so the count is 3
  // and the stages start at index 1.
  QCOMPARE(stage->count(), 3);
  QCOMPARE(stage->itemText(1), QStringLiteral("League"));
  QCOMPARE(stage->itemText(2), QStringLiteral("Finals"));
  stage->setCurrentIndex(1);
  // QComboBox emits activated() for a user's choice and not for setCurrentIndex(), so the test
  // emits it itself.
  emit stage->activated(1);
  harness.Click("-TWORZ-TABELE-");
  // The stage is kept in the window's request and not in the settings, which is why the expected
  // text below is made from both.
  QCOMPARE(harness.window().request().stage, std::string("League"));
  QVERIFY(harness.PaneText().startsWith(
      QStringLiteral("\nRead as a list of 3 matches between 4 teams.\nOnly the matches of stages that begin with "
                     "\"League\" count: 3 of the file's 4.\n")));
  QCOMPARE(harness.PaneText(), ExpectedPaneText(harness.settings, harness.window().request()));
  // Another file forgets a stage it does not have.
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  QVERIFY(!stage->isEnabled());
  QCOMPARE(stage->currentIndex(), 0);
  QVERIFY(harness.window().request().stage.empty());
}

// Polish chosen on the Settings tab: the pane shows the run as the engine
// makes it in Polish, the TXT files stay English, and the choice is saved.
void WindowTablesTest::outputLanguageChosenOnTheSettingsTab() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  const QString english_pane = harness.PaneText();
  // Read now, because the Polish run writes to the same path.
  const std::string english_txt = rankora::testing::ReadFile(harness.Path(QStringLiteral("Tables/four_teams_full.txt")));
  auto* language = harness.Find<QComboBox>("-JEZYK_WYNIKOW-");
  QVERIFY(language != nullptr);
  QCOMPARE(language->currentData().toString(), QStringLiteral("en"));
  const int polish = language->findData(QStringLiteral("pl"));
  // findData() gives -1 for a missing entry, so this also stops the test before a bad index is
  // used.
  QVERIFY(polish > 0);
  language->setCurrentIndex(polish);
  emit language->activated(polish);
  QCOMPARE(harness.settings.output_language, std::string("pl"));
  // The pane would otherwise still hold the English run, and the comparison with a single Polish
  // run would fail.
  harness.Find<QPlainTextEdit>("-OKIENKO_NOTATNIKA-")->clear();
  harness.Click("-TWORZ-TABELE-");
  const QString pane = harness.PaneText();
  QCOMPARE(pane, ExpectedPaneText(harness.settings));
  QVERIFY(pane != english_pane);
  // Equality with the engine alone would also hold if both stayed English, so Polish column heads
  // must be there and the English ones gone.
  QVERIFY2(pane.contains(QStringLiteral(" M Pkt ")), qPrintable(pane));
  QVERIFY2(pane.contains(QStringLiteral("Kolejność: punkty")), qPrintable(pane));
  QVERIFY(!pane.contains(QStringLiteral(" G  P ")));
  QCOMPARE(rankora::testing::ReadFile(harness.Path(QStringLiteral("Tables/four_teams_full.txt"))), english_txt);
  QCOMPARE(harness.CloseAndReload().output_language, std::string("pl"));
}

// The box and the two numbers beside it make the ranking across groups, in
// the pane as the engine prints it and in a file of its own.
void WindowTablesTest::placeRankingFromTheTablesTab() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("cup_with_groups.csv")));
  harness.Click("-RANKING_MIEJSCA-");
  harness.SetText("-MIEJSCE_W_RANKINGU-", QStringLiteral("2"));
  harness.SetText("-LICZBA_AWANSUJACYCH-", QStringLiteral("1"));
  harness.Click("-TWORZ-TABELE-");
  // The box is stored as 1 and the typed texts "2" and "1" as numbers. The members are 64-bit and
  // QCOMPARE wants the same type on both sides, hence std::int64_t.
  QCOMPARE(harness.settings.show_place_ranking, std::int64_t{1});
  QCOMPARE(harness.settings.ranked_place, std::int64_t{2});
  QCOMPARE(harness.settings.qualifying_count, std::int64_t{1});
  const QString pane = harness.PaneText();
  QCOMPARE(pane, ExpectedPaneText(harness.settings));
  QVERIFY(pane.contains(QStringLiteral("Place 2 across groups\n")));
  QVERIFY(pane.contains(QStringLiteral("Q: the first 1 qualify.\n")));
  // The ranked place is part of the file name, so place 2 gives "_place2". The tables of the
  // single groups are still written beside it, with the group in the name, as for group B.
  QVERIFY(TableFiles(harness).contains(QStringLiteral("cup_with_groups_place2.txt")));
  QVERIFY(TableFiles(harness).contains(QStringLiteral("cup_with_groups_B_standard.csv")));
}

// Supplies main() with a QApplication, which the widgets need. The moc output is included below
// because the Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(WindowTablesTest)
#include "window_tables_test.moc"
