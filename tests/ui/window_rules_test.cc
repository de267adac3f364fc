// "Save rules as…" and "Load rules…": a competition's settings kept in a
// file of their own, in the settings file's format.

#include <QAbstractButton>
#include <QDir>
#include <QFile>
#include <QMap>
#include <QTabWidget>
#include <QTest>

#include "core/settings_registry.h"
#include "ui/rules_file.h"
#include "ui/window_controls.h"
#include "ui_test_support.h"

using rankora::Settings;
using rankora::testing::WindowHarness;

namespace {

// Every stored setting as text, by its key.
QMap<QString, QString> StoredSettings(const Settings& settings) {
  QMap<QString, QString> values;
  for (const rankora::SettingKey& key : rankora::kSettingKeys) {
    const QString name = QString::fromUtf8(key.key.data(), static_cast<qsizetype>(key.key.size()));
    // IntegerField gives null for a key that holds no number, and only then is TextField asked.
    // Its result is dereferenced at once, so each entry of kSettingKeys has to be an integer or a
    // text setting.
    if (const std::int64_t* number = rankora::IntegerField(settings, key)) {
      values[name] = QString::number(*number);
    } else {
      values[name] = QString::fromStdString(*rankora::TextField(settings, key));
    }
  }
  return values;
}

// What every control of the window that stands for a stored setting shows,
// by its key.
QMap<QString, QString> ShownControls(const WindowHarness& harness) {
  QMap<QString, QString> shown;
  // The search is recursive, so controls on tabs not shown at the moment count too. Widgets that
  // share an object name share one entry, and the last one visited wins.
  const QWidget* tabs = harness.Find<QWidget>("-TABGROUP-");
  for (const QAbstractButton* button : tabs->findChildren<QAbstractButton*>()) {
    if (button->isCheckable()) shown[button->objectName()] = button->isChecked() ? "on" : "off";
  }
  for (const QLineEdit* input : tabs->findChildren<QLineEdit*>()) shown[input->objectName()] = input->text();
  // These two keys belong to the window, not to the rules: a load leaves them alone, so two
  // windows with the same rules may differ here.
  shown.remove(QString::fromLatin1(rankora::kCsvPathKey));
  shown.remove(QString::fromLatin1(rankora::kExcludedTeamsKey));
  return shown;
}

// A competition far from the defaults: a change in every kind of control.
constexpr char kOwnRules[] =
    "[System punktacji]\npunkty_za_zwyciestwo = 3\nsystem_grecki = 1\nlimit_remisow = 7\n"
    "[Kryteria]\nliczba_punktow = 0\nsrednia_punktow = 1\nkryterium_losowania = 1\nkryterium_rankingu = 1\n"
    "kryterium_roznicy_bramek = 0\n"
    "[Tabele]\nwynik_jako_posortowana_tabela_krzyzowa = 1\nzapis_wyniku_do_pliku_csv = 0\n"
    "[Oznaczenia]\nseparator_wyniku = :\nseparator_danych_w_pliku_csv_z_danymi = ,\nkodowanie_znakow = koi8-r\n"
    "pomin_1_linie_w_pliku_csv_z_danymi = 1\ntakie_samo_kodowanie_wynikowe = 1\n";

// The keys whose values differ, each with both values, to show a mismatch.
QStringList Differences(const QMap<QString, QString>& actual, const QMap<QString, QString>& expected) {
  // Two passes are needed: the first finds changed and missing keys, the second extra ones. With
  // actual {a: 1, c: 3} and expected {a: 2, b: 5} the list is "a: 1 instead of 2", "b: (none)
  // instead of 5", "c: unexpected".
  QStringList differences;
  for (auto it = expected.begin(); it != expected.end(); ++it) {
    if (actual.value(it.key(), QStringLiteral("(none)")) != it.value()) {
      differences << it.key() + ": " + actual.value(it.key(), QStringLiteral("(none)")) + " instead of " + it.value();
    }
  }
  for (auto it = actual.begin(); it != actual.end(); ++it) {
    if (!expected.contains(it.key())) differences << it.key() + ": unexpected";
  }
  return differences;
}

// A failed QVERIFY2 returns from this helper only, so the calling test is marked as failed but
// runs on to its next check.
void ExpectSame(const QMap<QString, QString>& actual, const QMap<QString, QString>& expected) {
  const QStringList differences = Differences(actual, expected);
  QVERIFY2(differences.isEmpty(), qPrintable(differences.join(QStringLiteral("; "))));
}

// Opened without the Text flag, so NUL bytes and line ends reach the disk as given. The destructor
// closes the file, so its contents are written out before the caller clicks anything.
void WriteBytes(const QString& path, const QByteArray& bytes) {
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

}  // namespace

// Each test starts its own harness, so none relies on one before it. The slot ending in _data is
// no test: QTest calls it for the rows, then runs brokenRulesFileChangesNothing once for each.
class WindowRulesTest : public QObject {
  Q_OBJECT

 private slots:
  void savedRulesLoadIntoAnotherWindow();
  void loadedRulesReachTheSettingsFile();
  void brokenRulesFileChangesNothing_data();
  void brokenRulesFileChangesNothing();
  void cancelledChooserDoesNothing();
};

// The secretary saves the rules in one place and loads them in another: every
// setting and every control then stands as in the first window.
void WindowRulesTest::savedRulesLoadIntoAnotherWindow() {
  WindowHarness source;
  QVERIFY(source.Start(kOwnRules));
  const QString rules = source.Path(QStringLiteral("league_rules.ini"));
  // The chooser's answer has to be in place before the click that asks for it.
  source.desktop.next_rules_file = rules;
  source.Click(rankora::kSaveRulesName);
  QCOMPARE(source.desktop.errors, QStringList());
  QCOMPARE(source.Status(), QStringLiteral("Rules saved to ") + QDir::toNativeSeparators(rules));
  Settings read;
  // Reading the file back directly checks the saving on its own, before a second window's loading
  // comes into it.
  QCOMPARE(rankora::ReadRulesFile(rules.toStdString(), read).problem, rankora::RulesProblem::kNone);
  QCOMPARE(StoredSettings(read), StoredSettings(source.settings));

  WindowHarness target;
  QVERIFY(target.Start());
  // Typed in before the load, so that the last check can tell a value that was kept from one the
  // load cleared.
  target.SetText("-WYKLUCZENI-", QStringLiteral("2"));
  target.desktop.next_rules_file = rules;
  target.Click(rankora::kLoadRulesName);
  QCOMPARE(target.desktop.rules_actions, QList<rankora::RulesFileAction>{rankora::RulesFileAction::kLoad});
  QCOMPARE(target.desktop.errors, QStringList());
  QCOMPARE(target.Status(), QStringLiteral("Rules loaded from ") + QDir::toNativeSeparators(rules));
  ExpectSame(StoredSettings(target.settings), StoredSettings(source.settings));
  // Two windows that both stood at the defaults would pass the comparison above; a value taken
  // from kOwnRules shows that the rules really arrived.
  QCOMPARE(target.settings.output_encoding, std::string("koi8-r"));
  ExpectSame(ShownControls(target), ShownControls(source));
  // What is no rule of the competition stays.
  QCOMPARE(target.settings.moved_to_bottom, std::vector<std::int64_t>{2});
}

void WindowRulesTest::loadedRulesReachTheSettingsFile() {
  WindowHarness source;
  QVERIFY(source.Start(kOwnRules));
  const QString rules = source.Path(QStringLiteral("rules.ini"));
  source.desktop.next_rules_file = rules;
  source.Click(rankora::kSaveRulesName);

  WindowHarness target;
  QVERIFY(target.Start());
  target.desktop.next_rules_file = rules;
  target.Click(rankora::kLoadRulesName);
  // The settings read again after closing are compared, not those in memory, so a load that never
  // reached the disk would fail here.
  QCOMPARE(StoredSettings(target.CloseAndReload()), StoredSettings(source.settings));
}

void WindowRulesTest::brokenRulesFileChangesNothing_data() {
  QTest::addColumn<QByteArray>("contents");  // "missing" and "folder" make none
  QTest::addColumn<QString>("reason");
  QTest::newRow("no such file") << QByteArray("missing") << "There is no such file.";
  QTest::newRow("a folder") << QByteArray("folder") << "There is no such file.";
  QTest::newRow("empty") << QByteArray() << "It holds no setting of Rankora, so it is no rules file.";
  QTest::newRow("a cross-table") << QByteArray("Amber Rovers;;2-1\nBirch Town;0-2;\n")
                                 << "It holds no setting of Rankora, so it is no rules file.";
  // The key and its value are good, but kOwnRules has system_grecki under [System punktacji]. A
  // key counts only in its own section.
  QTest::newRow("keys outside their section")
      << QByteArray("[Tabele]\nsystem_grecki = 1\n") << "It holds no setting of Rankora, so it is no rules file.";
  // The NUL is added as a QByteArray of length 1 because a QByteArray made from a plain literal
  // stops at the first NUL. The good setting before it does not save the file.
  QTest::newRow("not text") << QByteArray("[Kryteria]\nkryterium_losowania = 1\n") + QByteArray(1, '\0')
                            << "It is not a text file.";
  QTest::newRow("a number that is none") << QByteArray(
                                                "[Kryteria]\nkryterium_losowania = 1\nkryterium_rankingu = yes\n")
                                         << "This line needs a whole number: kryterium_rankingu = yes";
  // 2 << 20 is 2,097,152 filler bytes, 2,097,163 with the heading. The file holds no setting
  // either, so the expected message also fixes that size is the reason given first.
  QTest::newRow("far too large") << QByteArray("[Kryteria]\n") + QByteArray(2 << 20, '#')
                                 << "It is far too large to be a rules file.";
}

// A file that is no rules file is reported, and the window, its settings and
// the settings file stay exactly as they were; no file is created.
void WindowRulesTest::brokenRulesFileChangesNothing() {
  QFETCH(QByteArray, contents);
  QFETCH(QString, reason);
  WindowHarness harness;
  QVERIFY(harness.Start(kOwnRules));
  const QString path = harness.Path(QStringLiteral("chosen.ini"));
  if (contents == "folder") {
    QVERIFY(QDir().mkdir(path));
  } else if (contents != "missing") {
    WriteBytes(path, contents);
  }
  // Both snapshots are taken before the click, from a window started with kOwnRules, so a load
  // that fell back to the defaults would show as a difference.
  const QMap<QString, QString> settings = StoredSettings(harness.settings);
  const QMap<QString, QString> controls = ShownControls(harness);
  harness.desktop.next_rules_file = path;
  harness.Click(rankora::kLoadRulesName);
  QCOMPARE(harness.desktop.errors, QStringList{QDir::toNativeSeparators(path) +
                                               " was not loaded as rules, and nothing was changed.\n" + reason});
  QCOMPARE(harness.Status(), QStringLiteral("The rules were not loaded; nothing was changed."));
  ExpectSame(StoredSettings(harness.settings), settings);
  ExpectSame(ShownControls(harness), controls);
  // For "missing" the path must still not exist after the attempt; in the other rows the file or
  // folder must still be there.
  QCOMPARE(QFileInfo::exists(path), contents != "missing");
  QCOMPARE(StoredSettings(harness.CloseAndReload()), settings);
}

void WindowRulesTest::cancelledChooserDoesNothing() {
  WindowHarness harness;
  QVERIFY(harness.Start(kOwnRules));
  const QMap<QString, QString> settings = StoredSettings(harness.settings);
  const QString status = harness.Status();
  harness.Click(rankora::kLoadRulesName);
  harness.Click(rankora::kSaveRulesName);
  // Both requests are logged although no answer was set, which shows that the choosers were opened
  // and cancelled rather than the buttons doing nothing.
  QCOMPARE(harness.desktop.rules_actions,
           (QList<rankora::RulesFileAction>{rankora::RulesFileAction::kLoad, rankora::RulesFileAction::kSave}));
  QCOMPARE(StoredSettings(harness.settings), settings);
  QCOMPARE(harness.Status(), status);
  QCOMPARE(QDir(harness.Path(QString())).entryList(QDir::Files), QStringList{"rankora.ini"});
}

QTEST_MAIN(WindowRulesTest)
#include "window_rules_test.moc"
