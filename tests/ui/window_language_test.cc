// The window in Polish: every text of its own translated, every label
// fitting, plural forms as Polish has them. The tables themselves are file
// formats and stay as they are.

#include <QAbstractButton>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include "ui/qt_text.h"
#include "ui/rules_order_frame.h"
#include "ui/run_report.h"
#include "ui/window_controls.h"
#include "ui/window_language.h"
#include "ui_test_support.h"

using rankora::testing::ExpectedPaneText;
using rankora::testing::WindowHarness;

namespace {

const QLocale kPolish(QLocale::Polish, QLocale::Poland);

// Every text the window shows or gives to assistive technology, in the
// order its widgets were made, so that two windows can be compared text by
// text.
QStringList WindowTexts(const WindowHarness& harness) {
  QStringList texts;
  auto* tabs = harness.Find<QTabWidget>("-TABGROUP-");
  for (int t = 0; t < tabs->count(); ++t) texts << tabs->tabText(t);
  for (const QWidget* widget : harness.window().findChildren<QWidget*>()) {
    if (const auto* label = qobject_cast<const QLabel*>(widget)) texts << label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(widget)) texts << button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(widget)) texts << frame->title();
    // An item's own tooltip: the competition rules describe each preset there.
    if (const auto* choice = qobject_cast<const QComboBox*>(widget)) {
      for (int i = 0; i < choice->count(); ++i) texts << choice->itemData(i, Qt::ToolTipRole).toString();
    }
    texts << widget->toolTip() << widget->accessibleName() << widget->accessibleDescription();
  }
  return texts;
}

// Texts that read the same in every language: numbers, encoding names, the
// program's name.
bool SameInEveryLanguage(const QString& text) {
  static const QRegularExpression neutral(
      QStringLiteral("^([-0-9 ]*|Rankora|Unicode \\(UTF-8\\)|Windows-125[0-9]|Mac OS CE|ISO-8859-[12]|ASCII)$"));
  return neutral.match(text).hasMatch();
}

bool NeedsSideways(const QTabWidget& tabs) {
  for (int t = 0; t < tabs.count(); ++t) {
    const auto* page = qobject_cast<const QScrollArea*>(tabs.widget(t));
    if (page != nullptr && page->widget()->minimumSizeHint().width() > page->viewport()->width()) return true;
  }
  return false;
}

}  // namespace

class WindowLanguageTest : public QObject {
  Q_OBJECT

 private slots:
  void everyTextOfTheWindowInPolish();
  void labelsFitAndNothingScrollsSideways_data();
  void labelsFitAndNothingScrollsSideways();
  void pluralFormsInPolish_data();
  void pluralFormsInPolish();
  void tablesStayAsTheyAre();
  void presetChosenInPolishIsDescribedInPolish();
  void languageFollowsTheLocale_data();
  void languageFollowsTheLocale();
};

void WindowLanguageTest::everyTextOfTheWindowInPolish() {
  WindowHarness english;
  QVERIFY(english.Start());
  WindowHarness polish;
  polish.locale = kPolish;
  QVERIFY(polish.Start());
  const QStringList english_texts = WindowTexts(english);
  const QStringList polish_texts = WindowTexts(polish);
  QCOMPARE(polish_texts.size(), english_texts.size());
  for (qsizetype i = 0; i < english_texts.size(); ++i) {
    const QString& text = english_texts[i];
    if (text.isEmpty() || SameInEveryLanguage(text)) continue;
    QVERIFY2(polish_texts[i] != text, qPrintable(QStringLiteral("untranslated: ") + text));
  }
  QCOMPARE(rankora::WithoutMnemonic(polish.Find<QAbstractButton>(rankora::kCreateTableKey)->text()),
           QStringLiteral("Utwórz tabelę"));
}

void WindowLanguageTest::labelsFitAndNothingScrollsSideways_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QSize>("size");
  // As the program starts: its natural size, as far as the screen allows.
  QTest::newRow("English, as started") << QLocale::c() << QSize();
  QTest::newRow("Polish, as started") << kPolish << QSize();
  // 1280 x 800 at 150 %, less a panel and the title bar.
  QTest::newRow("English, small screen") << QLocale::c() << QSize(853, 453);
  QTest::newRow("Polish, small screen") << kPolish << QSize(853, 453);
}

// No label is cut off in either language, and the narrowest screen the
// window must fit needs no sideways scrolling.
void WindowLanguageTest::labelsFitAndNothingScrollsSideways() {
  QFETCH(QLocale, locale);
  QFETCH(QSize, size);
  WindowHarness harness;
  harness.locale = locale;
  QVERIFY(harness.Start());
  if (size.isValid()) {
    harness.window().resize(size);
  } else {
    harness.window().RestoreGeometryOrFit();
  }
  harness.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
  auto& tabs = *harness.Find<QTabWidget>("-TABGROUP-");
  for (int t = 0; t < tabs.count(); ++t) {
    tabs.setCurrentIndex(t);
    for (const QLabel* label : tabs.widget(t)->findChildren<QLabel*>()) {
      const QString text = rankora::WithoutMnemonic(label->text());
      // A note of several lines is as high as its lines.
      if (label->wordWrap()) {
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(text));
        continue;
      }
      QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(text) <= label->contentsRect().width(), qPrintable(text));
    }
    for (const QAbstractButton* button : tabs.widget(t)->findChildren<QAbstractButton*>()) {
      QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    }
  }
  QVERIFY(!NeedsSideways(tabs));
}

void WindowLanguageTest::pluralFormsInPolish_data() {
  QTest::addColumn<int>("tables");
  QTest::addColumn<int>("files");
  QTest::addColumn<QString>("status");
  QTest::newRow("1 and 1") << 1 << 1 << "liga: 1 tabela, 1 plik w folderze /t";
  QTest::newRow("2 and 4") << 2 << 4 << "liga: 2 tabele, 4 pliki w folderze /t";
  QTest::newRow("4 and 8") << 4 << 8 << "liga: 4 tabele, 8 plików w folderze /t";
  QTest::newRow("3 and 12") << 3 << 12 << "liga: 3 tabele, 12 plików w folderze /t";
  QTest::newRow("4 and 22") << 4 << 22 << "liga: 4 tabele, 22 pliki w folderze /t";
  QTest::newRow("no file") << 3 << 0 << "liga: 3 tabele w polu wyników, bez zapisu do plików";
}

void WindowLanguageTest::pluralFormsInPolish() {
  QFETCH(int, tables);
  QFETCH(int, files);
  QFETCH(QString, status);
  WindowHarness harness;
  harness.locale = kPolish;
  QVERIFY(harness.Start());
  rankora::RunOutcome outcome;
  outcome.league = QStringLiteral("liga");
  outcome.made = true;
  outcome.tables = static_cast<std::size_t>(tables);
  outcome.files_written = static_cast<std::size_t>(files);
  outcome.folder = QStringLiteral("/t");
  QCOMPARE(rankora::RunStatus(outcome), status);
}

// The tables, the CSV heads and the reading report are file formats: in a
// Polish window they come out byte for byte as the engine makes them.
void WindowLanguageTest::tablesStayAsTheyAre() {
  WindowHarness harness;
  harness.locale = kPolish;
  QVERIFY(harness.Start());
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("four_teams.csv")));
  harness.Click("-TWORZ-TABELE-");
  QCOMPARE(harness.PaneText(), ExpectedPaneText(harness.settings));
  QVERIFY(harness.Status().startsWith(QStringLiteral("four_teams: 4 tabele, 8 plików w folderze ")));
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QStringLiteral("result_not_a_number.csv")));
  harness.Click("-TWORZ-TABELE-");
  QVERIFY(harness.PaneText().contains(QStringLiteral("Error reading the file.")));
}

// The status line says which rules are now in force with the preset's
// description, which comes from the engine in English.
void WindowLanguageTest::presetChosenInPolishIsDescribedInPolish() {
  WindowHarness harness;
  harness.locale = kPolish;
  QVERIFY(harness.Start());
  auto* presets = harness.Find<QComboBox>(rankora::kRulePresetKey);
  const int index = presets->findData(QStringLiteral("ekstraklasa"));
  QVERIFY(index > 0);
  presets->setCurrentIndex(index);
  emit presets->activated(index);
  const QString description = QStringLiteral(
      "Ekstraklasa: mecze bezpośrednie (punkty, różnica bramek, bramki), różnica bramek, bramki zdobyte, zwycięstwa");
  QCOMPARE(presets->itemData(index, Qt::ToolTipRole).toString(), description);
  QCOMPARE(harness.Status(), QStringLiteral("Obowiązują zasady ekstraklasa: ") + description);
}

void WindowLanguageTest::languageFollowsTheLocale_data() {
  QTest::addColumn<QLocale>("locale");
  QTest::addColumn<QString>("layout");  // where the translations lie: "build", "installed" or "none"
  QTest::addColumn<QString>("language");
  QTest::newRow("Polish, build tree") << kPolish << "build"
                                      << "pl";
  QTest::newRow("Polish, installed") << kPolish << "installed"
                                     << "pl";
  QTest::newRow("German: English") << QLocale(QLocale::German, QLocale::Germany) << "installed"
                                   << "en";
  QTest::newRow("C locale: English") << QLocale::c() << "build"
                                     << "en";
  QTest::newRow("no translations") << kPolish << "none"
                                   << "";
}

// The program finds its translations beside itself in a build tree and from
// its own folder in an installation, and falls back to English.
void WindowLanguageTest::languageFollowsTheLocale() {
  QFETCH(QLocale, locale);
  QFETCH(QString, layout);
  QFETCH(QString, language);
  QTemporaryDir root;
  const QString program_dir = root.filePath(QStringLiteral("bin"));
  QVERIFY(QDir().mkpath(program_dir));
  const QStringList folders = rankora::TranslationFolders(program_dir);
  QCOMPARE(folders.size(), 2);
  if (layout != QLatin1String("none")) {
    const QString target = layout == QLatin1String("build") ? folders[0] : folders[1];
    QVERIFY(QDir().mkpath(target));
    for (const char* file : {"rankora_pl.qm", "rankora_en.qm"}) {
      QVERIFY(QFile::copy(QStringLiteral(RANKORA_TRANSLATIONS_BUILD_DIR "/") + QString::fromLatin1(file),
                          target + QLatin1Char('/') + QString::fromLatin1(file)));
    }
  }
  const rankora::WindowLanguage installed(locale, folders);
  QCOMPARE(installed.language(), language);
}

QTEST_MAIN(WindowLanguageTest)
#include "window_language_test.moc"
