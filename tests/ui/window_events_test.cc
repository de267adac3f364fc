// How the window's controls change the settings, and what closing it saves.

#include <QAccessible>
#include <QCheckBox>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QMimeData>
#include <QRadioButton>
#include <QTabWidget>
#include <QTest>
#include <cstdint>
#include <vector>

#include "ui/window_controls.h"
#include "ui_test_support.h"

using rankora::Settings;
using rankora::testing::ExpectedPaneText;
using rankora::testing::WindowHarness;
using Values = std::vector<std::int64_t>;

// Lets a QVariant hold the type, which addColumn and QFETCH of Values need. The macro has to stand
// at global scope, hence its place before the unnamed namespace.
Q_DECLARE_METATYPE(Values)

namespace {

// points_for_win and the eight national flags, in their stored order.
Values PointSystem(const Settings& s) {
  // The expected lists in the tests go by position: 0 is the points for a win, 1 Polish, 2
  // Albanian, 3 Bulgarian, 4 French, 5 Greek, 6 Iraqi, 7 Irish, 8 Soviet. Values{3, 0, 0, 0, 0, 1,
  // 0, 0, 0} is thus three points with the Greek flag.
  return {s.points_for_win, s.polish_system, s.albanian_system, s.bulgarian_system, s.french_system,
          s.greek_system,   s.iraqi_system,  s.irish_system,    s.soviet_system};
}

// What assistive technology does to choose a radio or tick a box: its
// "Toggle" action, which changes the button without clicking it.
void ToggleThroughAccessibility(QWidget* button) {
  QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(button);
  // A failed QVERIFY returns from this helper only; the calling test is marked as failed but goes
  // on.
  QVERIFY(accessible != nullptr && accessible->actionInterface() != nullptr);
  const QString toggle = QAccessibleActionInterface::toggleAction();
  QVERIFY2(accessible->actionInterface()->actionNames().contains(toggle), qPrintable(button->objectName()));
  accessible->actionInterface()->doAction(toggle);
}

// A stored setting as text, whatever its kind.
QString StoredValue(const Settings& settings, const QString& key) {
  // The key is the name used in the settings file, not the name of the struct's field.
  const rankora::SettingKey* stored = rankora::FindSettingKey(key.toStdString());
  // A text that equals no expected value, so a misspelt key fails with a readable difference
  // instead of a null pointer.
  if (stored == nullptr) return QStringLiteral("no such key");
  // IntegerField gives null for a setting that is no number, which leads on to the text. The text
  // pointer is then used unchecked, so a key must be one of these two kinds.
  if (const std::int64_t* number = rankora::IntegerField(settings, *stored)) return QString::number(*number);
  return QString::fromStdString(*rankora::TextField(settings, *stored));
}

// Plays both halves of a drag: entering the window, then dropping. sendEvent returns after the
// event is handled, so the mime data on the stack lives long enough for both.
void DropOn(QWidget& window, const QUrl& url) {
  QMimeData mime;
  mime.setUrls({url});
  QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &enter);
  // Qt delivers no drop where the drag was refused, so a refused file ends here and the window
  // sees no drop event.
  if (!enter.isAccepted()) return;
  QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(&window, &drop);
}

}  // namespace

// Qt Test runs the private slots in order, and a slot ending in _data supplies the rows for its
// namesake. Each test starts its own harness, so no setting passes from one to the next. Most
// check the settings right after a control changes and then what a close has saved.
class WindowEventsTest : public QObject {
  Q_OBJECT

 private slots:
  void choiceThroughAccessibilityReachesTheRun_data();
  void choiceThroughAccessibilityReachesTheRun();
  void radioSetByProgramReachesSettings();
  void otherChosenAgainByKeyboardTakesTheNewName();
  void badTeamListMarked_data();
  void badTeamListMarked();
  void pointSystemRadio_data();
  void pointSystemRadio();
  void basicRuleRadio();
  void drawLimitTypedDigitByDigit();
  void excludedTeams_data();
  void excludedTeams();
  void otherEncodingTakenWhenItsRadioIsChosen();
  void outputEncodingFollowsTheCheckBox();
  void separatorsStoredAsTyped();
  void checkBoxReachesSettingsAtOnce_data();
  void checkBoxReachesSettingsAtOnce();
  void closeSavesEveryChange();
  void failedSaveIsReported();
  void filePathGivesLeagueName();
  void fileChooserFillsTheInput();
  void droppedCsvFileFillsTheInput();
  void missingFileIsMarked();
  void helpAndWebsiteOpenTheirAddresses();
  void noBrowserShowsTheAddressToCopy();
};

// A row has to choose something that is not in force at the start and that alters the tables of
// its league, or the last checks of the test fail. The encoding rows therefore use the file with
// Polish names.
void WindowEventsTest::choiceThroughAccessibilityReachesTheRun_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("typed_other_name");
  QTest::addColumn<QString>("league");
  QTest::addColumn<QString>("setting");
  QTest::addColumn<QString>("value");
  const QString four = QStringLiteral("four_teams.csv");
  const QString polish = QStringLiteral("polish_names_windows_1250.csv");
  QTest::newRow("Greek") << "-PUNKTACJA_GRECKA-"
                         << "" << four << "system_grecki"
                         << "1";
  QTest::newRow("2-1-0") << "-PUNKTACJA_2-"
                         << "" << four << "punkty_za_zwyciestwo"
                         << "2";
  QTest::newRow("Soviet") << "-PUNKTACJA_RADZIECKA-"
                          << "" << four << "system_radziecki"
                          << "1";
  QTest::newRow("points per game") << "-SREDNIA_PUNKTOW-"
                                   << "" << four << "srednia_punktow"
                                   << "1";
  QTest::newRow("points ratio") << "-ILORAZ_PUNKTOW-"
                                << "" << four << "iloraz_punktow"
                                << "1";
  QTest::newRow("Windows-1250") << "KOD-windows-1250"
                                << "" << polish << "kodowanie_znakow"
                                << "windows-1250";
  // The one row that types a name for the other encoding; the blank in it is stored as a hyphen.
  QTest::newRow("other") << "-INNY-KOD-"
                         << "windows 1250" << polish << "kodowanie_znakow"
                         << "windows-1250";
  QTest::newRow("check box") << "-POSORTOWANA_TABELA_KRZYZOWA-"
                             << "" << four << "wynik_jako_posortowana_tabela_krzyzowa"
                             << "1";
}

// A screen reader chooses through the accessibility interface; the next
// "Create table" must use that choice, as it would a click.
void WindowEventsTest::choiceThroughAccessibilityReachesTheRun() {
  QFETCH(QString, key);
  QFETCH(QString, typed_other_name);
  QFETCH(QString, league);
  QFETCH(QString, setting);
  QFETCH(QString, value);
  WindowHarness harness;
  QVERIFY(harness.Start());
  // Qt keeps its accessibility support idle until something asks for it; this switches it on as a
  // screen reader would.
  QAccessible::setActive(true);
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(league));
  harness.SetText("-INNY_KOD-WARTOSC-", typed_other_name);
  // Copied after the path and the typed name are in, so that the toggle is the sole difference
  // between the two expected texts.
  const Settings before = harness.settings;
  auto* button = harness.Find<QAbstractButton>(qPrintable(key));
  ToggleThroughAccessibility(button);
  QVERIFY(button->isChecked());
  // Checked before the run, which shows that the toggle itself changed the setting and not the
  // click on "Create table".
  QCOMPARE(StoredValue(harness.settings, setting), value);
  harness.Click("-TWORZ-TABELE-");
  const QString run = ExpectedPaneText(harness.settings);
  QCOMPARE(harness.PaneText(), run);
  // Without this a row whose choice makes no difference would pass even if the run ignored the
  // choice.
  QVERIFY2(run != ExpectedPaneText(before), "the choice must change the tables");
  QCOMPARE(StoredValue(harness.CloseAndReload(), setting), value);
}

// setChecked changes the state and emits toggled, but not clicked. Settings that listened to
// clicks alone would miss both changes here.
void WindowEventsTest::radioSetByProgramReachesSettings() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.Find<QRadioButton>("-PUNKTACJA_POLSKA-")->setChecked(true);
  // The extra parentheses keep the commas within the braces from splitting the macro's arguments.
  QCOMPARE(PointSystem(harness.settings), (Values{2, 1, 0, 0, 0, 0, 0, 0, 0}));
  harness.Find<QRadioButton>("-ILORAZ_PUNKTOW-")->setChecked(true);
  QCOMPARE(harness.settings.rank_by_points_ratio, std::int64_t{1});
  // Choosing one basic rule also has to clear the one in force before.
  QCOMPARE(harness.settings.rank_by_points, std::int64_t{0});
}

// Space on the radio already chosen is a click without a change of state:
// it takes the name typed since.
void WindowEventsTest::otherChosenAgainByKeyboardTakesTheNewName() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  // The window is really shown and its third tab brought forward before the radio gets key
  // presses.
  harness.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
  harness.Find<QTabWidget>("-TABGROUP-")->setCurrentIndex(2);
  harness.SetText("-INNY_KOD-WARTOSC-", QStringLiteral("koi8 r"));
  auto* other = harness.Find<QRadioButton>("-INNY-KOD-");
  // The first press changes the state of the radio and takes the name typed so far, with its blank
  // turned into a hyphen.
  QTest::keyClick(other, Qt::Key_Space);
  QCOMPARE(harness.settings.input_encoding, std::string("koi8-r"));
  harness.SetText("-INNY_KOD-WARTOSC-", QStringLiteral("koi8 u"));
  // Typing alone leaves the encoding as it was, even while this radio is chosen.
  QCOMPARE(harness.settings.input_encoding, std::string("koi8-r"));
  // The radio stays checked, so toggled is not emitted and the click is the only sign of the
  // choice. With radioSetByProgramReachesSettings this means the window must react to both
  // signals.
  QTest::keyClick(other, Qt::Key_Space);
  QVERIFY(other->isChecked());
  QCOMPARE(harness.settings.input_encoding, std::string("koi8-u"));
}

// No list at all, empty or blank, is a valid entry. What gets marked is a missing number between
// or after commas, or a character that belongs to no list.
void WindowEventsTest::badTeamListMarked_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<bool>("marked");
  QTest::newRow("list") << "5,18" << false;
  QTest::newRow("blanks") << " 5 , 18 " << false;
  QTest::newRow("empty") << "" << false;
  QTest::newRow("only blanks") << "   " << false;
  QTest::newRow("doubled comma") << "1,,2" << true;
  QTest::newRow("trailing comma") << "5," << true;
  QTest::newRow("semicolon") << "5;18" << true;
  QTest::newRow("letter") << "5,a" << true;
}

// The list rankora-cli refuses shows at once in the input, light red with
// the reason as its tooltip and description.
void WindowEventsTest::badTeamListMarked() {
  QFETCH(QString, typed);
  QFETCH(bool, marked);
  WindowHarness harness;
  QVERIFY(harness.Start());
  auto* input = harness.Find<QLineEdit>("-WYKLUCZENI-");
  // The input may have a description of its own, so the reason is recognised by a change from it,
  // not by its being non-empty.
  const QString description = input->accessibleDescription();
  const QColor normal = input->palette().color(QPalette::Base);
  harness.SetText("-WYKLUCZENI-", typed);
  QCOMPARE(input->property("badList").toBool(), marked);
  // Comparing the difference with the flag serves both kinds of row: a good list must keep the
  // normal colour, a bad one must not.
  QCOMPARE(input->palette().color(QPalette::Base) != normal, marked);
  QCOMPARE(input->toolTip().isEmpty(), !marked);
  QCOMPARE(input->accessibleDescription() != description, marked);
  // Put right, it is plain again.
  harness.SetText("-WYKLUCZENI-", QStringLiteral("5"));
  // The mark has to go completely, with the first colour and description back, whichever row was
  // typed before.
  QVERIFY(!input->property("badList").toBool());
  QCOMPARE(input->palette().color(QPalette::Base), normal);
  QCOMPARE(input->accessibleDescription(), description);
}

// The first two rows are plain systems that set the points for a win and no flag; each of the
// other rows expects exactly one flag.
void WindowEventsTest::pointSystemRadio_data() {
  QTest::addColumn<QStringList>("clicks");
  QTest::addColumn<Values>("stored");
  QTest::newRow("3-1-0") << QStringList{"-PUNKTACJA_3-"} << Values{3, 0, 0, 0, 0, 0, 0, 0, 0};
  QTest::newRow("2-1-0") << QStringList{"-PUNKTACJA_2-"} << Values{2, 0, 0, 0, 0, 0, 0, 0, 0};
  QTest::newRow("Polish") << QStringList{"-PUNKTACJA_POLSKA-"} << Values{2, 1, 0, 0, 0, 0, 0, 0, 0};
  QTest::newRow("Albanian") << QStringList{"-PUNKTACJA_ALBANSKA-"} << Values{2, 0, 1, 0, 0, 0, 0, 0, 0};
  QTest::newRow("Bulgarian") << QStringList{"-PUNKTACJA_BULGARSKA-"} << Values{2, 0, 0, 1, 0, 0, 0, 0, 0};
  QTest::newRow("French") << QStringList{"-PUNKTACJA_FRANCUSKA-"} << Values{2, 0, 0, 0, 1, 0, 0, 0, 0};
  QTest::newRow("Greek") << QStringList{"-PUNKTACJA_GRECKA-"} << Values{3, 0, 0, 0, 0, 1, 0, 0, 0};
  QTest::newRow("Iraqi") << QStringList{"-PUNKTACJA_IRACKA-"} << Values{3, 0, 0, 0, 0, 0, 1, 0, 0};
  QTest::newRow("Irish") << QStringList{"-PUNKTACJA_IRLANDZKA-"} << Values{3, 0, 0, 0, 0, 0, 0, 1, 0};
  QTest::newRow("Soviet") << QStringList{"-PUNKTACJA_RADZIECKA-"} << Values{2, 0, 0, 0, 0, 0, 0, 0, 1};
  // Two choices in a row: Polish gives two points and its flag, then Greek has to raise the points
  // to three and clear that flag.
  QTest::newRow("Greek after Polish") << QStringList{"-PUNKTACJA_POLSKA-", "-PUNKTACJA_GRECKA-"}
                                      << Values{3, 0, 0, 0, 0, 1, 0, 0, 0};
}

// The start holds flags a hand-edited file can give (two systems at once, a
// 2), so every choice must clear what it does not set.
void WindowEventsTest::pointSystemRadio() {
  QFETCH(QStringList, clicks);
  QFETCH(Values, stored);
  WindowHarness harness;
  // In the order of PointSystem the start is {7, 1, 0, 0, 1, 0, 1, 0, 2}. The single click of the
  // 3-1-0 row must turn it into a 3 followed by eight zeros.
  QVERIFY(
      harness.Start("[System punktacji]\npunkty_za_zwyciestwo = 7\nsystem_polski = 1\nsystem_iracki = 1\n"
                    "system_radziecki = 2\nsystem_francuski = 1\n"));
  for (const QString& key : clicks) harness.Click(qPrintable(key));
  QCOMPARE(PointSystem(harness.settings), stored);
  // The reload shows that the cleared flags are also written as cleared, and that nothing of the
  // file's old text survives.
  QCOMPARE(PointSystem(harness.CloseAndReload()), stored);
}

void WindowEventsTest::basicRuleRadio() {
  WindowHarness harness;
  // All three rules are set, one of them to 2. The first click must bring {1, 2, 1} to {0, 1, 0}:
  // the chosen rule becomes 1 and does not keep its 2.
  QVERIFY(harness.Start("[Kryteria]\nliczba_punktow = 1\nsrednia_punktow = 2\niloraz_punktow = 1\n"));
  harness.Click("-SREDNIA_PUNKTOW-");
  QCOMPARE((Values{harness.settings.rank_by_points, harness.settings.rank_by_points_per_game,
                   harness.settings.rank_by_points_ratio}),
           (Values{0, 1, 0}));
  // The second choice is checked in the saved settings only, so it covers the change and the save
  // together.
  harness.Click("-ILORAZ_PUNKTOW-");
  const Settings saved = harness.CloseAndReload();
  QCOMPARE((Values{saved.rank_by_points, saved.rank_by_points_per_game, saved.rank_by_points_ratio}),
           (Values{0, 0, 1}));
}

// While a number is retyped the input passes through texts that are no
// number; the last whole number stays in force.
void WindowEventsTest::drawLimitTypedDigitByDigit() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  auto* input = harness.Find<QLineEdit>("-LIMIT_REMISOW-");
  // Selecting everything first lets one Backspace empty the input, and the limit of 10 from the
  // start must survive that.
  input->selectAll();
  QTest::keyClick(input, Qt::Key_Backspace);
  QCOMPARE(input->text(), QString());
  QCOMPARE(harness.settings.draw_limit, std::int64_t{10});
  QTest::keyClick(input, Qt::Key_1);
  QCOMPARE(harness.settings.draw_limit, std::int64_t{1});
  // The digits 1 and 4 pass through 1 to 14, each taken as soon as it is typed, and the next
  // Backspace leads back to 1.
  QTest::keyClick(input, Qt::Key_4);
  QCOMPARE(harness.settings.draw_limit, std::int64_t{14});
  QTest::keyClick(input, Qt::Key_Backspace);
  QCOMPARE(harness.settings.draw_limit, std::int64_t{1});
  // The input is empty once more, but now the last whole number is 1, so 1 stays and not the 10
  // from the start.
  QTest::keyClick(input, Qt::Key_Backspace);
  QCOMPARE(harness.settings.draw_limit, std::int64_t{1});
  QTest::keyClicks(input, "x");
  QCOMPARE(harness.settings.draw_limit, std::int64_t{1});
  // The close saves the number in force, not what the input happens to show.
  QCOMPARE(harness.CloseAndReload().draw_limit, std::int64_t{1});
}

// A list with one bad place counts as no list: "5,,18" gives nothing, not 5 and 18. A good one is
// kept as typed, with its order, its repeats and even a negative number.
void WindowEventsTest::excludedTeams_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<Values>("teams");
  QTest::newRow("list") << "5,18" << Values{5, 18};
  QTest::newRow("blanks around numbers and commas") << " 5 ,  18 " << Values{5, 18};
  QTest::newRow("order kept, repeats kept") << "18,5,18" << Values{18, 5, 18};
  QTest::newRow("signed numbers") << "+3,-1" << Values{3, -1};
  QTest::newRow("doubled comma") << "5,,18" << Values{};
  QTest::newRow("trailing comma") << "5,18," << Values{};
  QTest::newRow("semicolon") << "5;18" << Values{};
  QTest::newRow("letter") << "5,a" << Values{};
  QTest::newRow("empty") << "" << Values{};
}

void WindowEventsTest::excludedTeams() {
  QFETCH(QString, typed);
  QFETCH(Values, teams);
  WindowHarness harness;
  QVERIFY(harness.Start());
  // A good list first, so that a bad one is seen to empty it.
  harness.SetText("-WYKLUCZENI-", QStringLiteral("2"));
  // Proves that the list was filled, so an empty result below comes from the bad text and not from
  // an input that does nothing.
  QCOMPARE(harness.settings.moved_to_bottom, Values{2});
  harness.SetText("-WYKLUCZENI-", typed);
  QCOMPARE(harness.settings.moved_to_bottom, teams);
  harness.window().close();
  // Reads the file itself and not the reloaded settings, since the question is whether the key was
  // written at all.
  const std::string saved = rankora::testing::ReadFile(harness.Path(QStringLiteral("rankora.ini")));
  // The section must be there, or the missing key in the next check could simply mean that nothing
  // was saved. The list of teams lasts as long as the window and is left out of the file.
  QVERIFY(saved.find("[Oznaczenia]") != std::string::npos);
  QVERIFY(saved.find("wykluczeni") == std::string::npos);
}

void WindowEventsTest::otherEncodingTakenWhenItsRadioIsChosen() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  // The name is typed while another radio is chosen, so the encoding from the start stays in force
  // until the click below.
  harness.SetText("-INNY_KOD-WARTOSC-", QStringLiteral("windows 1250"));
  QCOMPARE(harness.settings.input_encoding, std::string("utf-8-sig"));
  harness.Click("-INNY-KOD-");
  QCOMPARE(harness.settings.input_encoding, std::string("windows-1250"));

  // Typing while "other" is chosen changes nothing until it is chosen again.
  harness.SetText("-INNY_KOD-WARTOSC-", QStringLiteral(" koi8 r "));
  QCOMPARE(harness.settings.input_encoding, std::string("windows-1250"));
  harness.Click("-INNY-KOD-");
  // Every blank becomes a hyphen, the outer ones too: " koi8 r " is stored as "-koi8-r-", with
  // nothing trimmed.
  QCOMPARE(harness.settings.input_encoding, std::string("-koi8-r-"));

  harness.SetText("-INNY_KOD-WARTOSC-", QStringLiteral(" "));
  harness.Click("-INNY-KOD-");
  // By the same rule a single blank is stored as a single hyphen, while an empty name, tried next,
  // stays empty.
  QCOMPARE(harness.settings.input_encoding, std::string("-"));
  harness.SetText("-INNY_KOD-WARTOSC-", QString());
  harness.Click("-INNY-KOD-");
  QCOMPARE(harness.settings.input_encoding, std::string());

  // Ends on a usable name, so that the reload has a real encoding to bring back.
  harness.SetText("-INNY_KOD-WARTOSC-", QStringLiteral("windows 1250"));
  harness.Click("-INNY-KOD-");
  QCOMPARE(harness.CloseAndReload().input_encoding, std::string("windows-1250"));
}

void WindowEventsTest::outputEncodingFollowsTheCheckBox() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.Click("KOD-windows-1250");
  // With the box off, the output stays at utf-8 whatever the input encoding is.
  QCOMPARE(harness.settings.output_encoding, std::string("utf-8"));
  harness.Click("-WYNIKOWE_KODOWANIE-");
  // Ticking the box takes over the input encoding already chosen, without another click on its
  // radio.
  QCOMPARE(harness.settings.output_encoding, std::string("windows-1250"));
  harness.Click("KOD-utf-8-sig");
  // The one encoding here that is not copied as it is: input in utf-8-sig gives output in utf-8.
  QCOMPARE(harness.settings.output_encoding, std::string("utf-8"));
  harness.Click("KOD-iso-8859-2");
  QCOMPARE(harness.settings.output_encoding, std::string("iso-8859-2"));
  harness.SetText("-INNY_KOD-WARTOSC-", QStringLiteral("koi8-r"));
  harness.Click("-INNY-KOD-");
  QCOMPARE(harness.settings.output_encoding, std::string("koi8-r"));
  // Switching the box off must return the output to utf-8 and not leave it at the last encoding
  // followed.
  harness.Click("-WYNIKOWE_KODOWANIE-");
  QCOMPARE(harness.settings.output_encoding, std::string("utf-8"));
}

void WindowEventsTest::separatorsStoredAsTyped() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  // The blanks around the colon belong to the separator and must not be trimmed.
  harness.SetText("-SEPARATOR_WYNIKU-", QStringLiteral(" : "));
  harness.SetText("-OZNACZENIE_WALKOWERA-", QString());
  harness.SetText("-SEPARATOR_DANYCH-", QStringLiteral(","));
  QCOMPARE(harness.settings.result_separator, std::string(" : "));
  QCOMPARE(harness.settings.forfeit_mark, std::string());
  QCOMPARE(harness.settings.data_separator, std::string(","));
  const Settings saved = harness.CloseAndReload();
  // An empty mark is a value of its own: it has to come back empty and not as the "*" that a fresh
  // start has.
  QCOMPARE(saved.forfeit_mark, std::string());
  QCOMPARE(saved.data_separator, std::string(","));
}

void WindowEventsTest::checkBoxReachesSettingsAtOnce_data() {
  QTest::addColumn<QString>("key");
  QTest::addColumn<QString>("setting");
  // Each pair holds the object name of a box and its key in the settings file. A new check box is
  // covered once it has a pair here.
  const std::pair<const char*, const char*> boxes[] = {
      {"-MECZE_BEZPOSREDNIE-", "kryterium_meczow_bezposrednich"},
      {"-MECZE_BEZPOSREDNIE_TYLKO_WSZYSTKIE-", "kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie"},
      {"-POWTARZAJ_MECZE_BEZPOSREDNIE-", "powtarzaj_kryterium_meczow_bezposrednich"},
      {"-ILORAZ_BRAMEK-", "kryterium_ilorazu_bramek"},
      {"-ROZNICA_BRAMEK-", "kryterium_roznicy_bramek"},
      {"-BRAMKI_ZDOBYTE-", "kryterium_bramek_zdobytych"},
      {"-ZWYCIESTWA-", "kryterium_liczby_zwyciestw"},
      {"-ZWYCIESTWA_WYJAZD-", "kryterium_liczby_zwyciestw_na_wyjezdzie"},
      {"-RANKING-", "kryterium_rankingu"},
      {"-LOSOWANIE-", "kryterium_losowania"},
      {"-MINI_2_ROZNICA_BRAMEK-", "kryterium_roznicy_bramek_w_minitabelce_dla_2"},
      {"-MINI_2_BRAMKI_WYJAZD-", "kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_2"},
      {"-MINI_2_BRAMKI_ZDOBYTE-", "kryterium_bramek_zdobytych_w_minitabelce_dla_2"},
      {"-MINI_3_ROZNICA_BRAMEK-", "kryterium_roznicy_bramek_w_minitabelce_dla_3"},
      {"-MINI_3_BRAMKI_WYJAZD-", "kryterium_bramek_zdobytych_na_wyjezdzie_w_minitabelce_dla_3"},
      {"-MINI_3_BRAMKI_ZDOBYTE-", "kryterium_bramek_zdobytych_w_minitabelce_dla_3"},
      {"-TABELA_ISTOTNA-", "wynik_jako_tabela_istotna"},
      {"-TABELA_STANDARDOWA-", "wynik_jako_tabela_standardowa"},
      {"-TABELA_PELNA-", "wynik_jako_tabela_pelna"},
      {"-POSORTOWANA_TABELA_KRZYZOWA-", "wynik_jako_posortowana_tabela_krzyzowa"},
      {"-ZAPIS_DO_PLIKU_TXT-", "zapis_wyniku_do_pliku_txt"},
      {"-ZAPIS_DO_PLIKU_CSV-", "zapis_wyniku_do_pliku_csv"},
      {"-WYJASNIENIE_REMISOW-", "wynik_jako_wyjasnienie_remisow"},
      {"-ZAPIS_DO_PLIKU_HTML-", "zapis_wyniku_do_pliku_html"},
      {"-ZAPIS_DO_PLIKU_XLSX-", "zapis_wyniku_do_pliku_xlsx"},
      {"-ZAPIS_DO_PLIKU_JSON-", "zapis_wyniku_do_pliku_json"},
      {"-PIERWSZA_LINIA-", "pomin_1_linie_w_pliku_csv_z_danymi"},
      {"-PIERWSZA_KOLUMNA-", "pomin_1_kolumne_w_pliku_csv_z_danymi"},
      {"-WYNIKOWE_KODOWANIE-", "takie_samo_kodowanie_wynikowe"},
  };
  // The row bears the name of the box, so a failure says at once which one did not reach its
  // setting.
  for (const auto& [key, setting] : boxes) QTest::newRow(key) << key << setting;
}

// Each box is the last thing touched before the close: nothing else follows
// to carry its state into the settings.
void WindowEventsTest::checkBoxReachesSettingsAtOnce() {
  QFETCH(QString, key);
  QFETCH(QString, setting);
  WindowHarness harness;
  QVERIFY(harness.Start());
  const rankora::SettingKey* stored = rankora::FindSettingKey(setting.toStdString());
  // Ends the test here for an unknown key, since the pointer is used unchecked from the next line
  // on.
  QVERIFY(stored != nullptr);
  const std::int64_t before = *rankora::IntegerField(harness.settings, *stored);
  harness.Click(qPrintable(key));
  // One click has to flip the setting whichever way it starts: 0 becomes 1 and 1 becomes 0. This
  // also demands that the field holds nothing but these two values.
  QCOMPARE(*rankora::IntegerField(harness.settings, *stored), 1 - before);
  const Settings saved = harness.CloseAndReload();
  QCOMPARE(*rankora::IntegerField(saved, *stored), 1 - before);
}

// Changes controls of several kinds in one session and closes once, so a setting that overwrites
// or hides another in the file would show.
void WindowEventsTest::closeSavesEveryChange() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.Click("-PUNKTACJA_IRLANDZKA-");
  harness.SetText("-LIMIT_REMISOW-", QStringLiteral("7"));
  harness.Click("-ILORAZ_PUNKTOW-");
  harness.Click("-POWTARZAJ_MECZE_BEZPOSREDNIE-");
  harness.Click("-TABELA_ISTOTNA-");
  harness.SetText("-SEPARATOR_WYNIKU-", QStringLiteral(":"));
  harness.Click("-PIERWSZA_LINIA-");
  harness.Click("KOD-windows-1257");
  // Changing the tab midway must not lose what was set before it, nor keep the later clicks from
  // counting.
  harness.Find<QTabWidget>("-TABGROUP-")->setCurrentIndex(2);
  harness.Click("-RANKING-");
  harness.Click("-MINI_3_BRAMKI_ZDOBYTE-");

  const Settings saved = harness.CloseAndReload();
  QCOMPARE(PointSystem(saved), (Values{3, 0, 0, 0, 0, 0, 0, 1, 0}));
  QCOMPARE(saved.draw_limit, std::int64_t{7});
  QCOMPARE((Values{saved.rank_by_points, saved.rank_by_points_per_game, saved.rank_by_points_ratio}),
           (Values{0, 0, 1}));
  QCOMPARE(saved.repeat_head_to_head, std::int64_t{1});
  // This table is shown at the start, so the click switches it off; for the other check boxes used
  // here a click means 1.
  QCOMPARE(saved.show_essential_table, std::int64_t{0});
  QCOMPARE(saved.result_separator, std::string(":"));
  QCOMPARE(saved.skip_first_row, std::int64_t{1});
  QCOMPARE(saved.input_encoding, std::string("windows-1257"));
  QCOMPARE(saved.by_ranking, std::int64_t{1});
  // Index 1 belongs to the box with MINI_3 in its name, clicked above.
  QCOMPARE(saved.mini_by_goals_scored[1], std::int64_t{1});
  // Everything else as it was.
  QCOMPARE(saved.by_goal_difference, std::int64_t{1});
  QCOMPARE(saved.forfeit_mark, std::string("*"));
  // The save has to pass in silence; a failed one adds a message to this list.
  QCOMPARE(harness.desktop.errors, QStringList());
}

void WindowEventsTest::failedSaveIsReported() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  // A folder where the settings file should go cannot be replaced by a file.
  QVERIFY(QFile::remove(harness.Path(QStringLiteral("rankora.ini"))));
  QVERIFY(QDir().mkdir(harness.Path(QStringLiteral("rankora.ini"))));
  // The save happens while the window closes, so its failure is reported at once and exactly one
  // message is expected.
  harness.window().close();
  QCOMPARE(harness.desktop.errors.size(), 1);
  // Only the opening is compared; whatever the message says after it is left free.
  QVERIFY2(harness.desktop.errors[0].startsWith(QStringLiteral("The settings could not be saved to rankora.ini.")),
           qPrintable(harness.desktop.errors[0]));
}

void WindowEventsTest::filePathGivesLeagueName() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  // The league is the file name with ".csv" taken out wherever it occurs: "liga.csv.csv" gives
  // "liga" and "my.csvleague.csv" gives "myleague". The match heeds case, so "LIGA.CSV" stays
  // whole.
  const std::pair<const char*, const char*> cases[] = {
      {"/data/2022/liga.csv", "liga"}, {"/data/liga.csv.csv", "liga"}, {"/data/my.csvleague.csv", "myleague"},
      {"/data/LIGA.CSV", "LIGA.CSV"},  {"liga.csv", "liga"},
  };
  for (const auto& [path, league] : cases) {
    // One window serves all the cases, so each path must replace the name got from the one before.
    // The name comes from the text alone; no file is created for it.
    harness.SetText("-WYBOR_PLIKU_CSV-", QString::fromUtf8(path));
    QCOMPARE(harness.settings.league_file, std::string(path));
    QCOMPARE(harness.settings.league, std::string(league));
  }
}

void WindowEventsTest::fileChooserFillsTheInput() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  const QString chosen = harness.CopyData(QStringLiteral("four_teams.csv"));
  // What the file chooser will answer, so it has to be set before the button is clicked.
  harness.desktop.next_file = chosen;
  harness.Click(rankora::kSearchButtonName);
  QCOMPARE(harness.Find<QLineEdit>("-WYBOR_PLIKU_CSV-")->text(), chosen);
  QCOMPARE(harness.settings.league_file, chosen.toStdString());
  QCOMPARE(harness.settings.league, std::string("four_teams"));

  // Cancelling leaves the path as it was; the chooser starts from it.
  harness.desktop.next_file.clear();
  // With no file set the chooser answers as if cancelled.
  harness.Click(rankora::kSearchButtonName);
  QCOMPARE(harness.Find<QLineEdit>("-WYBOR_PLIKU_CSV-")->text(), chosen);
  // The starting points, one for each time the chooser was opened: nothing the first time, the
  // path in the input the second.
  QCOMPARE(harness.desktop.chooser_starts, (QStringList{QString(), chosen}));
}

void WindowEventsTest::droppedCsvFileFillsTheInput() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  const QString league = harness.CopyData(QStringLiteral("four_teams.csv"));
  // A name ending in capitals must be accepted as well when dropped, although the league name
  // treats ".CSV" differently from ".csv".
  const QString renamed = harness.Path(QStringLiteral("LEAGUE.CSV"));
  QVERIFY(QFile::copy(league, renamed));
  // Creates an empty file: the temporary QFile is closed again at the end of the statement.
  QFile(harness.Path(QStringLiteral("notes.txt"))).open(QIODevice::WriteOnly);

  DropOn(harness.window(), QUrl::fromLocalFile(harness.Path(QStringLiteral("notes.txt"))));
  // A file of another kind changes nothing, neither the path nor the tab.
  QCOMPARE(harness.Find<QLineEdit>("-WYBOR_PLIKU_CSV-")->text(), QString());
  QCOMPARE(harness.Find<QTabWidget>("-TABGROUP-")->currentIndex(), 0);

  DropOn(harness.window(), QUrl::fromLocalFile(league));
  QCOMPARE(harness.Find<QLineEdit>("-WYBOR_PLIKU_CSV-")->text(), league);
  QCOMPARE(harness.settings.league, std::string("four_teams"));
  // An accepted file also brings the second tab to the front. The refused one above left the first
  // in place, so the move comes from this drop.
  QCOMPARE(harness.Find<QTabWidget>("-TABGROUP-")->currentIndex(), 1);

  DropOn(harness.window(), QUrl::fromLocalFile(renamed));
  QCOMPARE(harness.settings.league_file, renamed.toStdString());
  // No input takes a dropped file as text.
  for (const QLineEdit* input : harness.window().findChildren<QLineEdit*>()) {
    // A QLineEdit accepts drops by default and would then take the event before the window does,
    // inserting the address as text.
    QVERIFY2(!input->acceptDrops(), qPrintable(input->objectName()));
  }
}

void WindowEventsTest::missingFileIsMarked() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  auto* input = harness.Find<QLineEdit>("-WYBOR_PLIKU_CSV-");
  const QString league = harness.CopyData(QStringLiteral("four_teams.csv"));
  struct Case {
    QString path;
    bool missing;
  };
  // The order matters: the existing file follows a missing one, so the mark has to be removed, and
  // the folder then has to bring it back. The empty path at the end must clear it again, as no
  // choice is no error.
  const Case cases[] = {{harness.Path(QStringLiteral("nothing.csv")), true},
                        {league, false},
                        {harness.Path(QStringLiteral("Tables")), true},  // a folder is no file
                        {QString(), false}};
  for (const Case& c : cases) {
    input->setText(c.path);
    // Written with QVERIFY2 so that a failure names the path of the case.
    QVERIFY2(input->property("missingFile").toBool() == c.missing, qPrintable(c.path));
    QCOMPARE(input->toolTip().isEmpty(), !c.missing);
  }

  // A file removed after it was chosen is marked when "Create table" finds
  // it gone; nothing else happens.
  input->setText(league);
  // Removed after the path was entered, when the input is unmarked. The text does not change
  // again, so the mark can only come from the click.
  QVERIFY(QFile::remove(league));
  harness.Click("-TWORZ-TABELE-");
  QVERIFY(input->property("missingFile").toBool());
  // An empty pane shows that the click started no run: not even an error text was written.
  QCOMPARE(harness.PaneText(), QString());
}

void WindowEventsTest::helpAndWebsiteOpenTheirAddresses() {
  const QString home = QStringLiteral("https://rankora.example.org/en/");
  {
    // The harness ends with its block, so the second window starts with no trace of the first
    // one's opened addresses.
    WindowHarness harness;
    const QString manual = harness.Path(QStringLiteral("manual.html"));
    QFile(manual).open(QIODevice::WriteOnly);
    // No settings text is given here; the list supplies the path of the manual first and then the
    // address of the website.
    QVERIFY(harness.Start(nullptr, {manual, home, QString()}));
    harness.Click("-URL_POMOC-");
    harness.Click("-URL_STRONA-");
    // The list is in the order of the clicks. The manual is a local path and must be opened as a
    // file address, the website as it is given.
    QCOMPARE(harness.desktop.opened, (QList<QUrl>{QUrl::fromLocalFile(manual), QUrl(home)}));
    QCOMPARE(harness.desktop.errors, QStringList());
    QCOMPARE(harness.PaneText(), QString());
  }
  {
    WindowHarness harness;
    // An empty path means that there is no manual. The button must then open nothing and point to
    // the website in the status line.
    QVERIFY(harness.Start(nullptr, {QString(), home, QString()}));
    harness.Click("-URL_POMOC-");
    QCOMPARE(harness.desktop.opened, QList<QUrl>());
    QCOMPARE(harness.Status(),
             QStringLiteral("The user manual was not found beside the program; “website” leads to it online."));
  }
}

// Without a browser the user still learns where to go: the path or the
// address, to copy, in a message and in the status line.
void WindowEventsTest::noBrowserShowsTheAddressToCopy() {
  const QString home = QStringLiteral("https://rankora.example.org/en/");
  WindowHarness harness;
  const QString manual = harness.Path(QStringLiteral("manual.html"));
  QFile(manual).open(QIODevice::WriteOnly);
  // Makes each attempt to open an address fail. It is set before the start, so it holds for the
  // whole session.
  harness.desktop.browser = false;
  QVERIFY(harness.Start(nullptr, {manual, home, QString()}));
  harness.Click("-URL_POMOC-");
  QCOMPARE(harness.desktop.errors.size(), 1);
  // The path stands alone at the end, after an empty line, so it can be copied without the words
  // around it. It is shown with the separators of the platform.
  QVERIFY2(harness.desktop.errors[0].endsWith(QStringLiteral("\n\n") + QDir::toNativeSeparators(manual)),
           qPrintable(harness.desktop.errors[0]));
  QVERIFY2(harness.Status().endsWith(QDir::toNativeSeparators(manual)), qPrintable(harness.Status()));
  harness.Click("-URL_STRONA-");
  // The second failure gets a message of its own, so the first must not silence it.
  QCOMPARE(harness.desktop.errors.size(), 2);
  // The web address must come through unchanged; unlike the manual's path it gets no native
  // separators.
  QVERIFY2(harness.desktop.errors[1].endsWith(QStringLiteral("\n\n") + home), qPrintable(harness.desktop.errors[1]));
  QVERIFY2(harness.Status().endsWith(home), qPrintable(harness.Status()));
}

// Qt Test's own main(): it creates the application the widgets need before running the tests. The
// include below brings in the moc output for the class in this .cc file.
QTEST_MAIN(WindowEventsTest)
#include "window_events_test.moc"
