// How the window starts: every control from the loaded settings, the
// starting rules of the radio groups, the pane, and where the manual is found.

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ui/user_manual.h"
#include "ui/window_controls.h"
#include "ui_test_support.h"

using rankora::testing::WindowHarness;

namespace {

QSet<QString> CheckedRadios(const WindowHarness& harness) {
  QSet<QString> checked;
  for (const QRadioButton* radio : harness.Find<QWidget>("-TABGROUP-")->findChildren<QRadioButton*>()) {
    if (radio->isChecked()) checked.insert(radio->objectName());
  }
  return checked;
}

QSet<QString> TickedBoxes(const WindowHarness& harness) {
  QSet<QString> ticked;
  for (const QCheckBox* box : harness.Find<QWidget>("-TABGROUP-")->findChildren<QCheckBox*>()) {
    if (box->isChecked()) ticked.insert(box->objectName());
  }
  return ticked;
}

bool HasLabel(const WindowHarness& harness, const QString& text) {
  for (const QLabel* label : harness.window().findChildren<QLabel*>()) {
    if (label->text() == text) return true;
  }
  return false;
}

void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

class WindowStartTest : public QObject {
  Q_OBJECT

 private slots:
  void freshStart();
  void startingRadios_data();
  void startingRadios();
  void checkBoxesStartFromTheirOwnSettings();
  void flagStoredAsTwoCountsAsTicked();
  void paneIsMonospaceAndLargeEnough();
  void manualFoundBesideProgramOrInstalled();
};

void WindowStartTest::freshStart() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  QCOMPARE(rankora::testing::ReadFile(harness.Path("rankora.ini")),
           std::string("[System punktacji]\n[Kryteria]\n[Tabele]\n[Oznaczenia]\n"));
  QVERIFY(QDir(harness.Path("Tables")).exists());

  QCOMPARE(harness.window().windowTitle(), QStringLiteral("Rankora"));
  auto* tabs = harness.Find<QTabWidget>("-TABGROUP-");
  QVERIFY(tabs != nullptr);
  QCOMPARE(tabs->count(), 3);
  const char* tab_keys[] = {"-TAB1-", "-TAB2-", "-TAB3-"};
  const char* tab_titles[] = {"Criteria", "Tables", "Settings"};
  for (int i = 0; i < 3; ++i) {
    QCOMPARE(tabs->widget(i)->objectName(), QString::fromLatin1(tab_keys[i]));
    QCOMPARE(tabs->tabText(i), QString::fromLatin1(tab_titles[i]));
  }

  QCOMPARE(CheckedRadios(harness), (QSet<QString>{"-PUNKTACJA_3-", "-LICZBA_PUNKTOW-", "KOD-utf-8-sig"}));
  const QSet<QString> ticked = {"-MECZE_BEZPOSREDNIE-",
                                "-MECZE_BEZPOSREDNIE_TYLKO_WSZYSTKIE-",
                                "-ROZNICA_BRAMEK-",
                                "-BRAMKI_ZDOBYTE-",
                                "-ZWYCIESTWA-",
                                "-ZWYCIESTWA_WYJAZD-",
                                "-MINI_2_ROZNICA_BRAMEK-",
                                "-MINI_3_ROZNICA_BRAMEK-",
                                "-TABELA_ISTOTNA-",
                                "-TABELA_STANDARDOWA-",
                                "-TABELA_PELNA-",
                                "-ZAPIS_DO_PLIKU_TXT-",
                                "-ZAPIS_DO_PLIKU_CSV-"};
  QCOMPARE(TickedBoxes(harness), ticked);
  QCOMPARE(harness.window().findChildren<QCheckBox*>().size(), 25);

  const std::pair<const char*, const char*> inputs[] = {{"-LIMIT_REMISOW-", "10"},       {"-SEPARATOR_WYNIKU-", "-"},
                                                        {"-OZNACZENIE_WALKOWERA-", "*"}, {"-SEPARATOR_DANYCH-", ";"},
                                                        {"-WYBOR_PLIKU_CSV-", ""},       {"-WYKLUCZENI-", ""},
                                                        {"-INNY_KOD-WARTOSC-", ""}};
  for (const auto& [key, text] : inputs) {
    QVERIFY2(harness.Find<QLineEdit>(key) != nullptr, key);
    QCOMPARE(harness.Find<QLineEdit>(key)->text(), QString::fromLatin1(text));
  }
  for (const char* key : {"-TWORZ-TABELE-", "-URL_POMOC-", "-URL_STRONA-"}) {
    QVERIFY2(harness.Find<QWidget>(key) != nullptr, key);
  }
  QCOMPARE(harness.PaneText(), QString());

  QVERIFY(HasLabel(harness, QStringLiteral("author: The Rankora team")));
  QVERIFY(HasLabel(harness, QStringLiteral("contact: rankora@example.org")));
  QVERIFY(HasLabel(harness, QStringLiteral("version: " RANKORA_VERSION)));
  QVERIFY(HasLabel(harness, QStringLiteral("date: 2022-06-20")));
}

void WindowStartTest::startingRadios_data() {
  QTest::addColumn<QByteArray>("settings_file");
  QTest::addColumn<QSet<QString>>("chosen");
  QTest::addColumn<QString>("other_name");

  const QString points = QStringLiteral("-LICZBA_PUNKTOW-");
  const QString utf8 = QStringLiteral("KOD-utf-8-sig");
  QTest::newRow("Polish flag") << QByteArray("[System punktacji]\npunkty_za_zwyciestwo = 2\nsystem_polski = 1\n")
                               << QSet<QString>{"-PUNKTACJA_POLSKA-", points, utf8} << QString();
  QTest::newRow("two national flags: the later one")
      << QByteArray("[System punktacji]\nsystem_albanski = 1\nsystem_radziecki = 1\n")
      << QSet<QString>{"-PUNKTACJA_RADZIECKA-", points, utf8} << QString();
  QTest::newRow("national flag stored as 2") << QByteArray("[System punktacji]\nsystem_grecki = 2\n")
                                             << QSet<QString>{"-PUNKTACJA_GRECKA-", points, utf8} << QString();
  QTest::newRow("2 points, no flag") << QByteArray("[System punktacji]\npunkty_za_zwyciestwo = 2\n")
                                     << QSet<QString>{"-PUNKTACJA_2-", points, utf8} << QString();
  QTest::newRow("5 points, no flag") << QByteArray("[System punktacji]\npunkty_za_zwyciestwo = 5\n")
                                     << QSet<QString>{"-PUNKTACJA_2-", points, utf8} << QString();
  QTest::newRow("all basic flags 0") << QByteArray(
                                            "[Kryteria]\nliczba_punktow = 0\nsrednia_punktow = 0\niloraz_punktow = 0\n")
                                     << QSet<QString>{"-PUNKTACJA_3-", utf8} << QString();
  QTest::newRow("several basic flags: the last one")
      << QByteArray("[Kryteria]\nliczba_punktow = 1\nsrednia_punktow = 1\niloraz_punktow = 1\n")
      << QSet<QString>{"-PUNKTACJA_3-", "-ILORAZ_PUNKTOW-", utf8} << QString();
  QTest::newRow("unknown encoding") << QByteArray("[Oznaczenia]\nkodowanie_znakow = koi8-r\n")
                                    << QSet<QString>{"-PUNKTACJA_3-", points, "-INNY-KOD-"} << QStringLiteral("koi8-r");
  QTest::newRow("encoding with a radio") << QByteArray("[Oznaczenia]\nkodowanie_znakow = mac_latin2\n")
                                         << QSet<QString>{"-PUNKTACJA_3-", points, "KOD-mac_latin2"} << QString();
  QTest::newRow("encoding in capitals is another name")
      << QByteArray("[Oznaczenia]\nkodowanie_znakow = UTF-8-SIG\n")
      << QSet<QString>{"-PUNKTACJA_3-", points, "-INNY-KOD-"} << QStringLiteral("UTF-8-SIG");
}

void WindowStartTest::startingRadios() {
  QFETCH(QByteArray, settings_file);
  QFETCH(QSet<QString>, chosen);
  QFETCH(QString, other_name);
  WindowHarness harness;
  QVERIFY(harness.Start(settings_file.constData()));
  QCOMPARE(CheckedRadios(harness), chosen);
  QCOMPARE(harness.Find<QLineEdit>("-INNY_KOD-WARTOSC-")->text(), other_name);
}

void WindowStartTest::checkBoxesStartFromTheirOwnSettings() {
  WindowHarness harness;
  QVERIFY(harness.Start(
      "[Kryteria]\nkryterium_meczow_bezposrednich = 1\n"
      "kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie = 0\n"
      "kryterium_rankingu = 1\nkryterium_losowania = 0\nkryterium_bramek_zdobytych_w_minitabelce_dla_3 = 1\n"
      "[Tabele]\nwynik_jako_tabela_pelna = 0\nwynik_jako_posortowana_tabela_krzyzowa = 1\n"
      "[Oznaczenia]\npomin_1_kolumne_w_pliku_csv_z_danymi = 1\ntakie_samo_kodowanie_wynikowe = 1\n"));
  const std::pair<const char*, bool> boxes[] = {
      {"-MECZE_BEZPOSREDNIE-", true},
      {"-MECZE_BEZPOSREDNIE_TYLKO_WSZYSTKIE-", false},
      {"-RANKING-", true},
      {"-LOSOWANIE-", false},
      {"-MINI_2_BRAMKI_ZDOBYTE-", false},
      {"-MINI_3_BRAMKI_ZDOBYTE-", true},
      {"-TABELA_PELNA-", false},
      {"-POSORTOWANA_TABELA_KRZYZOWA-", true},
      {"-PIERWSZA_LINIA-", false},
      {"-PIERWSZA_KOLUMNA-", true},
      {"-WYNIKOWE_KODOWANIE-", true},
  };
  for (const auto& [key, ticked] : boxes) {
    QVERIFY2(harness.Find<QCheckBox>(key)->isChecked() == ticked, key);
  }
}

// A hand-edited 2 shows ticked, and the window makes the setting 1 at once:
// a run, or a close with no event in between, uses what the box shows.
void WindowStartTest::flagStoredAsTwoCountsAsTicked() {
  WindowHarness harness;
  QVERIFY(
      harness.Start("[Kryteria]\nkryterium_rankingu = 2\n[Tabele]\nwynik_jako_posortowana_tabela_krzyzowa = -3\n"
                    "[Oznaczenia]\nkodowanie_znakow = windows-1250\ntakie_samo_kodowanie_wynikowe = 2\n"));
  QVERIFY(harness.Find<QCheckBox>("-RANKING-")->isChecked());
  QVERIFY(harness.Find<QCheckBox>("-POSORTOWANA_TABELA_KRZYZOWA-")->isChecked());
  QVERIFY(harness.Find<QCheckBox>("-WYNIKOWE_KODOWANIE-")->isChecked());
  QCOMPARE(harness.settings.kryterium_rankingu, 1);
  QCOMPARE(harness.settings.wynik_jako_posortowana_tabela_krzyzowa, 1);
  // The ticked "also apply to output files" counts for the output encoding
  // too, before any event.
  QCOMPARE(harness.settings.kodowanie_znakow_wynikowe, std::string("windows-1250"));
  const rankora::Settings saved = harness.CloseAndReload();
  QCOMPARE(saved.kryterium_rankingu, 1);
  QCOMPARE(saved.wynik_jako_posortowana_tabela_krzyzowa, 1);
}

void WindowStartTest::paneIsMonospaceAndLargeEnough() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  auto* pane = harness.Find<QPlainTextEdit>("-OKIENKO_NOTATNIKA-");
  QVERIFY(pane != nullptr);
  const QFontInfo font(pane->font());
  QVERIFY2(font.fixedPitch(), qPrintable(font.family()));
  QCOMPARE(pane->font().pointSize(), 8);
  // The em dash of the tables must take the column of any other character.
  const QFontMetrics metrics(pane->font());
  QCOMPARE(metrics.horizontalAdvance(QChar(0x2014)), metrics.horizontalAdvance(QLatin1Char('0')));
  QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
  QVERIFY(pane->minimumWidth() > metrics.horizontalAdvance(QString(90, QLatin1Char('0'))));
  QVERIFY(pane->minimumHeight() > 22 * metrics.lineSpacing());
  QCOMPARE(pane->lineWrapMode(), QPlainTextEdit::NoWrap);
}

void WindowStartTest::manualFoundBesideProgramOrInstalled() {
  QTemporaryDir root;
  const QString program_dir = root.filePath(QStringLiteral("bin"));
  QVERIFY(QDir().mkpath(program_dir));
  QCOMPARE(rankora::FindUserManual(program_dir), QString());

  const QString installed = QDir(program_dir).filePath(QStringLiteral(RANKORA_MANUAL_FROM_PROGRAM "/manual.md"));
  WriteFile(installed, "# Manual\n");
  QCOMPARE(rankora::FindUserManual(program_dir), QFileInfo(installed).canonicalFilePath());

  // The HTML form is preferred, and a manual beside the program (a build
  // tree) before an installed one.
  const QString installed_html = QFileInfo(installed).absolutePath() + QStringLiteral("/manual.html");
  WriteFile(installed_html, "<p>Manual</p>");
  QCOMPARE(rankora::FindUserManual(program_dir), QFileInfo(installed_html).canonicalFilePath());
  const QString beside = QDir(program_dir).filePath(QStringLiteral("manual.html"));
  WriteFile(beside, "<p>Manual</p>");
  QCOMPARE(rankora::FindUserManual(program_dir), QFileInfo(beside).canonicalFilePath());
}

QTEST_MAIN(WindowStartTest)
#include "window_start_test.moc"
