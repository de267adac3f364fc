// How the window starts: every control from the loaded settings, the
// starting rules of the radio groups, the pane, and where the manual is found.

#include <QAccessible>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QSet>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <string>
#include <vector>

#include "ui/qt_text.h"
#include "ui/user_manual.h"
#include "ui/window_controls.h"
#include "ui_test_support.h"

using rankora::MainWindow;
using rankora::testing::WindowHarness;

namespace {

// Gathers the checked radios of all groups on all tabs into one set of object names. Comparing the
// set with an expected one therefore catches a radio that is checked by mistake as well as one
// that is missing, and a group with nothing checked simply adds no name.
QSet<QString> CheckedRadios(const WindowHarness& harness) {
  QSet<QString> checked;
  for (const QRadioButton* radio : harness.Find<QWidget>("-TABGROUP-")->findChildren<QRadioButton*>()) {
    if (radio->isChecked()) checked.insert(radio->objectName());
  }
  return checked;
}

// Works as CheckedRadios does, but on check boxes. A box on a tab that is not open counts too,
// since findChildren searches the object tree and not the screen.
QSet<QString> TickedBoxes(const WindowHarness& harness) {
  QSet<QString> ticked;
  for (const QCheckBox* box : harness.Find<QWidget>("-TABGROUP-")->findChildren<QCheckBox*>()) {
    if (box->isChecked()) ticked.insert(box->objectName());
  }
  return ticked;
}

// Compares the whole text as stored, so a label that carries an "&" for its mnemonic matches only
// if `text` has it too. The search covers the whole window, not just the tabs.
bool HasLabel(const WindowHarness& harness, const QString& text) {
  for (const QLabel* label : harness.window().findChildren<QLabel*>()) {
    if (label->text() == text) return true;
  }
  return false;
}

// Creates the folders first, because QFile does not make missing ones. The file is flushed and
// closed when `file` goes out of scope, so a caller can look for it as soon as this returns. A
// failed QVERIFY here records the failure but leaves only this helper; the calling test goes on.
void WriteFile(const QString& path, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(path).absolutePath());
  QFile file(path);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write(bytes);
}

// A control as the user meets it: its kind, key and text.
QString Describe(const QWidget& widget) {
  const QString key = widget.objectName();
  // A label is described by its text alone, without its object name. Widgets of no kind tested
  // here give an empty string, which FrameRows takes as a sign to leave them out.
  if (const auto* label = qobject_cast<const QLabel*>(&widget)) {
    return "label '" + rankora::WithoutMnemonic(label->text()) + "'";
  }
  if (const auto* input = qobject_cast<const QLineEdit*>(&widget)) return "input " + input->objectName();
  if (const auto* list = qobject_cast<const QComboBox*>(&widget)) return "list " + list->objectName();
  if (const auto* items = qobject_cast<const QListWidget*>(&widget)) return "items " + items->objectName();
  const auto* button = qobject_cast<const QAbstractButton*>(&widget);
  if (button == nullptr) return {};
  // Radios and check boxes are both QAbstractButtons, so the narrower casts come first and "button
  // " is what remains. A ticked or unticked box reads the same, for example "check -RANKING-
  // 'additional ranking'".
  const char* kind = qobject_cast<const QRadioButton*>(button) ? "radio "
                     : qobject_cast<const QCheckBox*>(button)  ? "check "
                                                               : "button ";
  return kind + key + " '" + rankora::WithoutMnemonic(button->text()) + "'";
}

// Gives positions in the coordinates of one common ancestor, so that widgets nested at different
// depths can be compared. `ancestor` must really be a parent, near or far, of `widget`, as mapTo
// requires.
QRect RectIn(const QWidget& widget, const QWidget& ancestor) {
  return QRect(widget.mapTo(&ancestor, QPoint(0, 0)), widget.size());
}

// The frame's controls as they stand on screen: rows from top to bottom,
// each row from left to right, its controls joined by " | ".
QStringList FrameRows(const QGroupBox& frame) {
  // The rectangle, in the frame's coordinates, travels with the text, so sorting by position keeps
  // the two together.
  struct Placed {
    QRect rect;
    QString text;
  };
  std::vector<Placed> controls;
  // findChildren returns widgets in the order of the object tree, which need not be the order on
  // screen. That is why everything below goes by geometry, and why the frame has to be laid out
  // before this is called.
  for (const QWidget* widget : frame.findChildren<QWidget*>()) {
    // A table's corner button stays hidden without a row header.
    if (!widget->isVisibleTo(&frame)) continue;
    if (const QString text = Describe(*widget); !text.isEmpty()) controls.push_back({RectIn(*widget, frame), text});
  }
  // Sorts by vertical middle rather than by top edge, because a label and a taller input in one
  // row share a middle but not a top.
  std::sort(controls.begin(), controls.end(),
            [](const Placed& a, const Placed& b) { return a.rect.center().y() < b.rect.center().y(); });
  std::vector<std::vector<Placed>> rows;
  for (const Placed& control : controls) {
    // A control starts a new row when its middle lies below the bottom of the row's first control,
    // the one with the highest middle. If that first control spans 10 to 30, a control with its
    // middle at 24 joins it and one with its middle at 45 opens a new row.
    if (rows.empty() || control.rect.center().y() > rows.back().front().rect.bottom()) rows.emplace_back();
    rows.back().push_back(control);
  }
  QStringList lines;
  for (std::vector<Placed>& row : rows) {
    // Sorting from left to right has to wait until the rows are complete: the grouping above
    // relies on the front of a row being its highest middle, and this sort changes which control
    // is in front.
    std::sort(row.begin(), row.end(), [](const Placed& a, const Placed& b) { return a.rect.x() < b.rect.x(); });
    QStringList texts;
    for (const Placed& control : row) texts << control.text;
    lines << texts.join(" | ");
  }
  return lines;
}

// The frames of a tab, top to bottom and then left to right.
std::vector<const QGroupBox*> Frames(const QWidget& tab) {
  // The pointers belong to the window, so the result may be used only while the harness that owns
  // the window lives.
  std::vector<const QGroupBox*> frames;
  for (const QGroupBox* frame : tab.findChildren<QGroupBox*>()) frames.push_back(frame);
  // Left to right counts only for frames whose tops are on exactly the same pixel; a difference of
  // one pixel already decides by height.
  std::sort(frames.begin(), frames.end(), [&](const QGroupBox* a, const QGroupBox* b) {
    const QRect ra = RectIn(*a, tab), rb = RectIn(*b, tab);
    return ra.y() != rb.y() ? ra.y() < rb.y() : ra.x() < rb.x();
  });
  return frames;
}

// Measures in zeros of the widget's own font, so the sizes asked for in characters hold whatever
// font or style the test runs with. Zero characters give a width of 0.
int CharsWidth(const QWidget& widget, int chars) {
  return QFontMetrics(widget.font()).horizontalAdvance(QString(chars, QLatin1Char('0')));
}

// The width in which an input shows its text.
int TextWidth(const QLineEdit& input) {
  // QLineEdit's own way of filling this option is protected, so the frame width and rectangle are
  // set by hand here. The style needs them to say where the contents begin and end.
  QStyleOptionFrame option;
  option.initFrom(&input);
  option.rect = input.rect();
  option.lineWidth = input.style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &option, &input);
  const QMargins margins = input.textMargins();
  constexpr int kLineEditInnerMargins = 4;  // QLineEdit keeps 2 pixels on either side of its text
  // Starts from the style's contents rectangle and takes off what the input itself reserves. With
  // contents 50 pixels wide and no text margins, 50 - 4 leaves 46 for the text.
  return input.style()->subElementRect(QStyle::SE_LineEditContents, &option, &input).width() - margins.left() -
         margins.right() - kLineEditInnerMargins;
}

// Shows the tab that holds `widget`, so that it is laid out.
void ShowTabOf(QTabWidget& tabs, const QWidget& widget) {
  // A widget sits on at most one page, so one match decides the tab. If no page holds the widget,
  // the current tab stays as it is.
  for (int t = 0; t < tabs.count(); ++t) {
    if (tabs.widget(t)->isAncestorOf(&widget)) tabs.setCurrentIndex(t);
  }
}

// Every accessible object under `root`, hidden tabs included.
void CollectAccessible(QAccessibleInterface* root, QList<QAccessibleInterface*>& all) {
  // An interface may return null for a child, and the recursion ends there without adding it. Each
  // object is appended before its children, so the list runs depth first from the root.
  if (root == nullptr) return;
  all.append(root);
  for (int i = 0; i < root->childCount(); ++i) CollectAccessible(root->child(i), all);
}

QString Describe(QAccessibleInterface* accessible) {
  // Not every interface stands for a QObject; parts of a widget may have none, so the name is left
  // empty then. The text serves only to tell which object failed.
  const QObject* object = accessible->object();
  return QStringLiteral("role %1, object '%2'")
      .arg(static_cast<int>(accessible->role()))
      .arg(object == nullptr ? QString() : object->objectName());
}

// The letter after a single "&", lower case; none when there is none.
QChar Mnemonic(const QString& text) {
  // The bound i + 1 keeps the look at the next character inside the text, so an "&" at the very
  // end counts for nothing.
  for (qsizetype i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != QLatin1Char('&')) continue;
    // "&&" is how Qt writes a plain ampersand, so both characters are passed over. In "A && &B"
    // the pair at positions 2 and 3 is skipped and the "&" at position 5 gives "b". Lower case
    // lets letters from different controls be compared.
    if (text[i + 1] == QLatin1Char('&')) {
      ++i;
      continue;
    }
    return text[i + 1].toLower();
  }
  return {};
}

// Scrolls whatever holds `widget` so that all of it shows where it can, and
// says whether all of it is then in view in its tab. (Scrolling to the
// keyboard focus brings only an input's text cursor into view, which may
// leave a few pixels of the input's frame outside.)
bool ScrolledIntoView(QTabWidget& tabs, QWidget& widget) {
  ShowTabOf(tabs, widget);
  QCoreApplication::processEvents();  // lays the tab out
  QWidget* page = tabs.currentWidget();
  // Climbs from the innermost parent outwards and stops after the page itself, which is included
  // because it may be the scroll area. Inner areas are scrolled first, then those around them.
  for (QWidget* up = widget.parentWidget(); up != nullptr && up != page->parentWidget(); up = up->parentWidget()) {
    if (auto* scroll = qobject_cast<QScrollArea*>(up)) {
      // Uses coordinates of the scrolled content, which do not change as the area scrolls, and
      // asks for the middle with a margin of half the size plus one. A control 40 pixels wide gets
      // 21 on either side of its middle, enough to cover both edges.
      const QRect in_content(widget.mapTo(scroll->widget(), QPoint(0, 0)), widget.size());
      scroll->ensureVisible(in_content.center().x(), in_content.center().y(), in_content.width() / 2 + 1,
                            in_content.height() / 2 + 1);
      // The place within the viewport has to be measured again after scrolling. A control larger
      // than the viewport, or one beyond the scrolling range, fails here.
      const QRect shown(widget.mapTo(scroll->viewport(), QPoint(0, 0)), widget.size());
      if (!scroll->viewport()->rect().contains(shown)) return false;
    }
  }
  // Being visible in every scroll area is not enough: the areas, or a control outside them, may
  // still be cut off by the page's own edge.
  return page->rect().contains(QRect(widget.mapTo(page, QPoint(0, 0)), widget.size()));
}

// What framesRowsAndLabels expects of one group box: its title, and its rows in exactly the form
// that FrameRows produces, down to the " | " between controls.
struct ExpectedFrame {
  const char* title;
  QStringList rows;
};

// Every frame of the window with its controls, tab by tab, in order.
std::vector<std::vector<ExpectedFrame>> ExpectedTabs() {
  QStringList tiebreakers, preferred;
  // Only the first entry spells out std::pair; it fixes the type of the list and the others follow
  // it. Each entry becomes a row of its own, so these boxes are expected one below another in this
  // order.
  for (const auto& [key, label] : {std::pair{"-MECZE_BEZPOSREDNIE-", "head-to-head"},
                                   {"-MECZE_BEZPOSREDNIE_TYLKO_WSZYSTKIE-", "... after all games have been played"},
                                   {"-POWTARZAJ_MECZE_BEZPOSREDNIE-", "... repeat for a smaller subset"},
                                   {"-ILORAZ_BRAMEK-", "goal average"},
                                   {"-ROZNICA_BRAMEK-", "goal difference"},
                                   {"-BRAMKI_ZDOBYTE-", "goals scored"},
                                   {"-ZWYCIESTWA-", "wins"},
                                   {"-ZWYCIESTWA_WYJAZD-", "away wins"},
                                   {"-RANKING-", "additional ranking"},
                                   {"-LOSOWANIE-", "drawing lots"}}) {
    tiebreakers << QStringLiteral("check %1 '%2'").arg(key, label);
  }
  for (const auto& [key, label] : {std::pair{"-TABELA_ISTOTNA-", "essential table"},
                                   {"-TABELA_STANDARDOWA-", "standard table"},
                                   {"-TABELA_PELNA-", "full table"},
                                   {"-POSORTOWANA_TABELA_KRZYZOWA-", "cross-table sorted by positions"},
                                   {"-WYJASNIENIE_REMISOW-", "explanation of ties"},
                                   {"-POSTEP_SEZONU-", "progress round by round"}}) {
    preferred << QStringLiteral("check %1 '%2'").arg(key, label);
  }
  // The two mini-table frames differ only in the digit within the keys: mini("2") gives, among
  // others, "check -MINI_2_BRAMKI_WYJAZD- 'away goals'".
  const auto mini = [](const char* n) {
    return QStringList{QStringLiteral("check -MINI_%1_ROZNICA_BRAMEK- 'goal difference'").arg(n),
                       QStringLiteral("check -MINI_%1_BRAMKI_WYJAZD- 'away goals'").arg(n),
                       QStringLiteral("check -MINI_%1_BRAMKI_ZDOBYTE- 'goals scored'").arg(n)};
  };
  // The outer list is the tabs in order, the next the frames as Frames sorts them, and the
  // innermost the rows from top to bottom. An empty entry still has to stand for a tab without
  // frames, because the number of tabs is compared. The version comes from the build, but the date
  // is written out here and again in freshStart, so both change together.
  return {
      {{"Competition rules", {"label 'preset' | list -ZASADY_ROZGRYWEK-"}},
       {"Point system",
        {"radio -PUNKTACJA_3- '3-1-0' | radio -PUNKTACJA_2- '2-1-0'",
         "radio -PUNKTACJA_ALBANSKA- 'Albanian' | radio -PUNKTACJA_BULGARSKA- 'Bulgarian' | "
         "radio -PUNKTACJA_FRANCUSKA- 'French' | radio -PUNKTACJA_GRECKA- 'Greek'",
         "radio -PUNKTACJA_IRACKA- 'Iraqi' | radio -PUNKTACJA_IRLANDZKA- 'Irish' | radio -PUNKTACJA_POLSKA- 'Polish' | "
         "radio -PUNKTACJA_RADZIECKA- 'Soviet with limit' | input -LIMIT_REMISOW-"}},
       {"Basic ranking rule",
        {"radio -LICZBA_PUNKTOW- 'points' | radio -SREDNIA_PUNKTOW- 'points per game' | "
         "radio -ILORAZ_PUNKTOW- 'points ratio'"}},
       {"Tiebreakers", tiebreakers},
       {"Order of the tie-breakers",
        // The list is taller than the buttons beside it, so its middle comes below theirs.
        {"button -KRYTERIUM_W_GORE- 'Move up'", "button -KRYTERIUM_W_DOL- 'Move down'", "items -KOLEJNOSC_KRYTERIOW-"}},
       {"Mini-table for 2 teams", mini("2")},
       {"Mini-table for 3+ teams", mini("3")}},
      {{"Cross-table",
        {"label 'choose file' | input -WYBOR_PLIKU_CSV- | button recent-files '' | button search-csv 'Search'",
         "label 'stage' | list -ETAP-", "label 'up to' | list -STAN_NA-"}},
       {"Preferred table", preferred},
       {"Groups of a tournament",
        {"check -RANKING_MIEJSCA- 'rank one place of every group'",
         "label 'place' | input -MIEJSCE_W_RANKINGU- | label 'qualifying' | input -LICZBA_AWANSUJACYCH-"}},
       {"Export the result to the Tables subfolder",
        {"check -ZAPIS_DO_PLIKU_TXT- 'as *.txt file'", "check -ZAPIS_DO_PLIKU_CSV- 'as *.csv file'",
         "check -ZAPIS_DO_PLIKU_HTML- 'as *.html file'", "check -ZAPIS_DO_PLIKU_XLSX- 'as *.xlsx file'",
         "check -ZAPIS_DO_PLIKU_JSON- 'as *.json file'"}},
       {"League title and zones",
        {"label 'league title' | input -TYTUL_LIGI-",
         "button -STREFA_DODAJ- 'Add zone' | button -STREFA_USUN- 'Remove zones'"}}},
      {{"Teams moved to the bottom of the table", {"label '(e.g. 5,18)' | input -WYKLUCZENI-"}},
       {"Points adjustments",
        {"list -KOREKTA_DRUZYNA- | input -KOREKTA_DRUZYNA_TEKST- | input -KOREKTA_PUNKTY- | "
         "input -KOREKTA_POWOD- | input -KOREKTA_DATA- | button -KOREKTA_DODAJ- 'Add'",
         "button -KOREKTA_USUN- 'Remove'"}},
       {"Cross-table file",
        {"label 'result separator' | input -SEPARATOR_WYNIKU-",
         "label 'forfeit indication' | input -OZNACZENIE_WALKOWERA-",
         "label 'data separator in a CSV file' | input -SEPARATOR_DANYCH-",
         "check -PIERWSZA_LINIA- 'headings in the top row (e.g. names, abbreviations, numbers)'",
         "check -PIERWSZA_KOLUMNA- 'ranks in the first column, team names in the second column'",
         "label 'Character encoding '",
         "label 'popular' | radio KOD-utf-8-sig 'Unicode (UTF-8)' | radio KOD-windows-1250 'Windows-1250' | "
         "radio KOD-mac_latin2 'Mac OS CE' | radio KOD-iso-8859-2 'ISO-8859-2'",
         "radio KOD-windows-1251 'Windows-1251' | radio KOD-windows-1252 'Windows-1252' | "
         "radio KOD-windows-1257 'Windows-1257' | radio KOD-iso-8859-1 'ISO-8859-1'",
         "radio KOD-ascii 'ASCII' | radio -INNY-KOD- 'other' | input -INNY_KOD-WARTOSC-",
         "check -WYNIKOWE_KODOWANIE- 'also apply to output files'"}},
       {"Output", {"label 'language of the pane, page, print and workbook' | list -JEZYK_WYNIKOW-"}},
       {"Information",
        {"label 'author: The Rankora team'", "label 'version: " RANKORA_VERSION "'", "label 'date: 2026-12-15'",
         "button -URL_POMOC- 'help'"}}},
      // The Season tab's charts need no frame.
      {},
  };
}

}  // namespace

// QTest runs every private slot as a test of its own, and a slot ending in _data supplies the rows
// for the one it is named after. Tests that need a window build their own WindowHarness, so none
// depends on what another did or on the order they run in.
class WindowStartTest : public QObject {
  Q_OBJECT

 private slots:
  void freshStart();
  void startingRadios_data();
  void startingRadios();
  void checkBoxesStartFromTheirOwnSettings();
  void flagStoredAsTwoCountsAsTicked();
  void unreadableValuesNamedInThePane();
  void unreadableSettingsFileIsAWarningAndKept();
  void contactAndWebsiteOnlyWhenTheBuildNamesThem();
  void framesRowsAndLabels();
  void sizesInCharacters();
  void labelsRightJustifiedNothingClipped();
  void paneIsMonospaceAndLargeEnough();
  void manualFoundBesideProgramOrInstalled();
  void everyControlHasANameOfItsOwn();
  void chosenTabIsKnownToAssistiveTechnology();
  void mainControlsHaveMnemonics();
  void fitsSmallScreens_data();
  void fitsSmallScreens();
  void startsAtNaturalSizeWhereTheScreenAllows();
};

// Pins the defaults: what a user sees who has never changed a setting. A change of any default, or
// a new check box, shows up here first.
void WindowStartTest::freshStart() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  // After the start the file holds four section headings and no keys, so the values checked below
  // cannot have come from it.
  QCOMPARE(rankora::testing::ReadFile(harness.Path("rankora.ini")),
           std::string("[System punktacji]\n[Kryteria]\n[Tabele]\n[Oznaczenia]\n"));
  QVERIFY(QDir(harness.Path("Tables")).exists());

  QCOMPARE(harness.window().windowTitle(), QStringLiteral("Rankora"));
  auto* tabs = harness.Find<QTabWidget>("-TABGROUP-");
  QVERIFY(tabs != nullptr);
  QCOMPARE(tabs->count(), 4);
  const char* tab_keys[] = {"-TAB1-", "-TAB2-", "-TAB3-", "-TAB4-"};
  const char* tab_titles[] = {"Criteria", "Tables", "Settings", "Season"};
  // Checks key and title together, which fixes the order of the tabs. The title is compared
  // without its "&", so moving a mnemonic to another letter does not break this test.
  for (int i = 0; i < 4; ++i) {
    QCOMPARE(tabs->widget(i)->objectName(), QString::fromLatin1(tab_keys[i]));
    QCOMPARE(rankora::WithoutMnemonic(tabs->tabText(i)), QString::fromLatin1(tab_titles[i]));
  }

  // One name for each of the three radio groups: points for a win, basic ranking rule and
  // character encoding.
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
                                "-ZAPIS_DO_PLIKU_CSV-",
                                "-WYJASNIENIE_REMISOW-"};
  // The sets must be equal, so a box that starts ticked without being listed fails as well.
  QCOMPARE(TickedBoxes(harness), ticked);
  // Agrees with ExpectedTabs: 10 tie-breakers, 6 in the mini-tables, 6 preferred tables, 1 for
  // groups, 5 for export and 3 for the cross-table file make 31. A new check box changes this
  // number and that list.
  QCOMPARE(harness.window().findChildren<QCheckBox*>().size(), 31);

  const std::pair<const char*, const char*> inputs[] = {
      {"-LIMIT_REMISOW-", "10"},   {"-SEPARATOR_WYNIKU-", "-"},   {"-OZNACZENIE_WALKOWERA-", "*"},
      {"-SEPARATOR_DANYCH-", ";"}, {"-WYBOR_PLIKU_CSV-", ""},     {"-WYKLUCZENI-", ""},
      {"-INNY_KOD-WARTOSC-", ""},  {"-MIEJSCE_W_RANKINGU-", "3"}, {"-LICZBA_AWANSUJACYCH-", "0"}};
  for (const auto& [key, text] : inputs) {
    // Looks at the pointer before the text is read, and names the key if the input is missing.
    QVERIFY2(harness.Find<QLineEdit>(key) != nullptr, key);
    QCOMPARE(harness.Find<QLineEdit>(key)->text(), QString::fromLatin1(text));
  }
  // Asks only that the buttons exist. The website button is there even in a build that names no
  // web site; it is merely hidden, as contactAndWebsiteOnlyWhenTheBuildNamesThem shows.
  for (const char* key : {"-TWORZ-TABELE-", "-URL_POMOC-", "-URL_STRONA-"}) {
    QVERIFY2(harness.Find<QWidget>(key) != nullptr, key);
  }
  // A start without complaints leaves the pane empty; unreadable values would be reported in it.
  QCOMPARE(harness.PaneText(), QString());

  QVERIFY(HasLabel(harness, QStringLiteral("author: The Rankora team")));
  QVERIFY(HasLabel(harness, QStringLiteral("version: " RANKORA_VERSION)));
  QVERIFY(HasLabel(harness, QStringLiteral("date: 2026-12-15")));
}

// Each row gives the text of a settings file, the exact set of radios that must be checked and the
// text of the input beside "other". Groups that a row does not touch must show their defaults,
// which is why the same names recur in the sets.
void WindowStartTest::startingRadios_data() {
  QTest::addColumn<QByteArray>("settings_file");
  QTest::addColumn<QSet<QString>>("chosen");
  QTest::addColumn<QString>("other_name");

  const QString points = QStringLiteral("-LICZBA_PUNKTOW-");
  const QString utf8 = QStringLiteral("KOD-utf-8-sig");
  // The flag outranks the number of points: 2 points for a win alone would choose -PUNKTACJA_2-,
  // as a row below shows.
  QTest::newRow("Polish flag") << QByteArray("[System punktacji]\npunkty_za_zwyciestwo = 2\nsystem_polski = 1\n")
                               << QSet<QString>{"-PUNKTACJA_POLSKA-", points, utf8} << QString();
  QTest::newRow("two national flags: the later one")
      << QByteArray("[System punktacji]\nsystem_albanski = 1\nsystem_radziecki = 1\n")
      << QSet<QString>{"-PUNKTACJA_RADZIECKA-", points, utf8} << QString();
  // Any doubt about flags other than 0 and 1 is settled here for radios: 2 counts as set, as it
  // does for check boxes in flagStoredAsTwoCountsAsTicked.
  QTest::newRow("national flag stored as 2") << QByteArray("[System punktacji]\nsystem_grecki = 2\n")
                                             << QSet<QString>{"-PUNKTACJA_GRECKA-", points, utf8} << QString();
  QTest::newRow("2 points, no flag") << QByteArray("[System punktacji]\npunkty_za_zwyciestwo = 2\n")
                                     << QSet<QString>{"-PUNKTACJA_2-", points, utf8} << QString();
  // 5 points have no radio of their own, and the choice falls on -PUNKTACJA_2-, not on the default
  // -PUNKTACJA_3-.
  QTest::newRow("5 points, no flag") << QByteArray("[System punktacji]\npunkty_za_zwyciestwo = 5\n")
                                     << QSet<QString>{"-PUNKTACJA_2-", points, utf8} << QString();
  // With all three flags 0 the group starts with nothing checked, so the set has two names instead
  // of three. The window does not put the default back.
  QTest::newRow("all basic flags 0") << QByteArray(
                                            "[Kryteria]\nliczba_punktow = 0\nsrednia_punktow = 0\niloraz_punktow = 0\n")
                                     << QSet<QString>{"-PUNKTACJA_3-", utf8} << QString();
  QTest::newRow("several basic flags: the last one")
      << QByteArray("[Kryteria]\nliczba_punktow = 1\nsrednia_punktow = 1\niloraz_punktow = 1\n")
      << QSet<QString>{"-PUNKTACJA_3-", "-ILORAZ_PUNKTOW-", utf8} << QString();
  // An encoding without a radio checks "other" and puts its name into the input. For an encoding
  // that has a radio the input stays empty, as the next row expects.
  QTest::newRow("unknown encoding") << QByteArray("[Oznaczenia]\nkodowanie_znakow = koi8-r\n")
                                    << QSet<QString>{"-PUNKTACJA_3-", points, "-INNY-KOD-"} << QStringLiteral("koi8-r");
  QTest::newRow("encoding with a radio") << QByteArray("[Oznaczenia]\nkodowanie_znakow = mac_latin2\n")
                                         << QSet<QString>{"-PUNKTACJA_3-", points, "KOD-mac_latin2"} << QString();
  // Names are matched by exact case, so "UTF-8-SIG" does not reach the radio KOD-utf-8-sig, and it
  // is kept in capitals in the input.
  QTest::newRow("encoding in capitals is another name")
      << QByteArray("[Oznaczenia]\nkodowanie_znakow = UTF-8-SIG\n")
      << QSet<QString>{"-PUNKTACJA_3-", points, "-INNY-KOD-"} << QStringLiteral("UTF-8-SIG");
}

void WindowStartTest::startingRadios() {
  QFETCH(QByteArray, settings_file);
  QFETCH(QSet<QString>, chosen);
  QFETCH(QString, other_name);
  // A new harness for every row, so the settings of one row cannot reach the next.
  WindowHarness harness;
  QVERIFY(harness.Start(settings_file.constData()));
  QCOMPARE(CheckedRadios(harness), chosen);
  QCOMPARE(harness.Find<QLineEdit>("-INNY_KOD-WARTOSC-")->text(), other_name);
}

void WindowStartTest::checkBoxesStartFromTheirOwnSettings() {
  WindowHarness harness;
  // Seven of these nine settings are the opposite of the defaults that freshStart pins, so a box
  // that ignored its setting would be caught. The other two, for -MECZE_BEZPOSREDNIE- and
  // -LOSOWANIE-, repeat the default.
  QVERIFY(harness.Start(
      "[Kryteria]\nkryterium_meczow_bezposrednich = 1\n"
      "kryterium_meczow_bezposrednich_tylko_gdy_rozegrano_wszystkie = 0\n"
      "kryterium_rankingu = 1\nkryterium_losowania = 0\nkryterium_bramek_zdobytych_w_minitabelce_dla_3 = 1\n"
      "[Tabele]\nwynik_jako_tabela_pelna = 0\nwynik_jako_posortowana_tabela_krzyzowa = 1\n"
      "[Oznaczenia]\npomin_1_kolumne_w_pliku_csv_z_danymi = 1\ntakie_samo_kodowanie_wynikowe = 1\n"));
  // -MINI_2_BRAMKI_ZDOBYTE- and -PIERWSZA_LINIA- have no setting in the file above, while their
  // neighbours -MINI_3_BRAMKI_ZDOBYTE- and -PIERWSZA_KOLUMNA- are set to 1. They must stay
  // unticked, which shows that each box reads its own key.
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
  // The values are 2, -3 and 2: a negative number counts as ticked too, since only 0 means off.
  QVERIFY(
      harness.Start("[Kryteria]\nkryterium_rankingu = 2\n[Tabele]\nwynik_jako_posortowana_tabela_krzyzowa = -3\n"
                    "[Oznaczenia]\nkodowanie_znakow = windows-1250\ntakie_samo_kodowanie_wynikowe = 2\n"));
  QVERIFY(harness.Find<QCheckBox>("-RANKING-")->isChecked());
  QVERIFY(harness.Find<QCheckBox>("-POSORTOWANA_TABELA_KRZYZOWA-")->isChecked());
  QVERIFY(harness.Find<QCheckBox>("-WYNIKOWE_KODOWANIE-")->isChecked());
  // Read straight after the start, with no click or other event between, so the change to 1 must
  // have been made while the window was set up.
  QCOMPARE(harness.settings.by_ranking, 1);
  QCOMPARE(harness.settings.show_cross_table, 1);
  // The ticked "also apply to output files" counts for the output encoding
  // too, before any event.
  QCOMPARE(harness.settings.output_encoding, std::string("windows-1250"));
  // The values in memory could be right while the file still held 2 and -3, so they are checked
  // once more as read back after closing.
  const rankora::Settings saved = harness.CloseAndReload();
  QCOMPARE(saved.by_ranking, 1);
  QCOMPARE(saved.show_cross_table, 1);
}

// Ten levels of references, each naming the one below eight times, would
// be 8^10 characters: the window starts at once with the default and says why.
void WindowStartTest::unreadableValuesNamedInThePane() {
  // Builds k1 as eight references to k0, k2 as eight to k1 and so on up to k9; the tenth level is
  // written as separator_wyniku itself. Lengths grow by a factor of 8: k5 would be 32768
  // characters, still under the limit of 65536, and k6 would be 262144. That is why the expected
  // message names k6.
  std::string ini = "[Oznaczenia]\nk0 = x\n";
  for (int level = 1; level <= 10; ++level) {
    ini += level == 10 ? "separator_wyniku = " : "k" + std::to_string(level) + " = ";
    for (int i = 0; i < 8; ++i) ini += "%(k" + std::to_string(level - 1) + ")s";
    ini += "\n";
  }
  // This line comes last in the file, yet its message is expected first in the pane: the messages
  // do not follow the order of the lines in the file.
  ini += "[System punktacji]\nlimit_remisow = ten\n";
  WindowHarness harness;
  QVERIFY(harness.Start(ini.c_str()));
  // Both inputs show the defaults, so an unreadable value neither stops the window nor appears in
  // the input.
  QCOMPARE(harness.Find<QLineEdit>("-SEPARATOR_WYNIKU-")->text(), QStringLiteral("-"));
  QCOMPARE(harness.Find<QLineEdit>("-LIMIT_REMISOW-")->text(), QStringLiteral("10"));
  // Compares the whole pane, so a further message, or one of these given twice, would fail. The
  // long value is quoted as written, with its references not expanded.
  QCOMPARE(harness.PaneText(),
           QStringLiteral("rankora.ini: [System punktacji] limit_remisow = \"ten\" cannot be read: it is not a whole "
                          "number within the range of 64 bits; its default \"10\" is used.\n"
                          "rankora.ini: [Oznaczenia] separator_wyniku = "
                          "\"%(k9)s%(k9)s%(k9)s%(k9)s%(k9)s%(k9)s%(k9)s%(k9)s\" cannot be read: the value of \"k6\" "
                          "would be longer than 65536 bytes; its default \"-\" is used.\n"));
}

// A rankora.ini that cannot be read (here: far too large) is not the user's
// to lose: the status line warns at once, and closing the window leaves the
// file as it was.
void WindowStartTest::unreadableSettingsFileIsAWarningAndKept() {
  // 1 << 21 makes a line of 2097152 characters, which takes the file past what is accepted. The
  // setting in front of it is well formed, but the file is refused as a whole and not read in
  // part.
  const std::string ini = "[System punktacji]\nlimit_remisow = 5\n" + std::string(1 << 21, '#') + "\n";
  WindowHarness harness;
  QVERIFY(harness.Start(ini.c_str()));
  QCOMPARE(harness.Status(), QStringLiteral("Warning: rankora.ini could not be read, so every setting is at its "
                                            "default and the file is left as it is. The pane says why."));
  // Only the beginning of the message is fixed here. If it differs, the first 200 characters are
  // printed, which keeps the report short whatever the pane holds.
  QVERIFY2(harness.PaneText().startsWith(QStringLiteral("rankora.ini: the settings file could not be read")),
           qPrintable(harness.PaneText().left(200)));
  // Settings are saved when the window closes, so this is the moment at which the file could be
  // overwritten. It is compared byte for byte afterwards.
  harness.window().close();
  QVERIFY(rankora::testing::ReadFile(harness.Path(QStringLiteral("rankora.ini"))) == ini);
}

// The address to write to and the web site are the build's to name; a build
// that names neither shows neither.
void WindowStartTest::contactAndWebsiteOnlyWhenTheBuildNamesThem() {
  // The first case leaves both fields empty and the second fills both. The test expects the button
  // and the contact line to follow from these fields alone.
  const struct {
    QString home_page;
    QString contact;
  } cases[] = {{}, {QStringLiteral("https://league.test/"), QStringLiteral("secretary@league.test")}};
  for (const auto& c : cases) {
    WindowHarness harness;
    QVERIFY(harness.Start(nullptr, {QString(), c.home_page, c.contact}));
    harness.window().show();
    auto* website = harness.Find<QPushButton>("-URL_STRONA-");
    QVERIFY(website != nullptr);
    // isHidden tells whether the button itself was hidden. isVisible would not do, because it is
    // also false for a button on a tab that is not open.
    QCOMPARE(website->isHidden(), c.home_page.isEmpty());
    // The label is looked for by how it starts, so that a line with an empty address would be
    // found too and counted as shown.
    bool contact_shown = false;
    for (const QLabel* label : harness.window().findChildren<QLabel*>()) {
      if (label->text().startsWith(QStringLiteral("contact:"))) {
        QCOMPARE(label->text(), QStringLiteral("contact: ") + c.contact);
        contact_shown = true;
      }
    }
    QCOMPARE(contact_shown, !c.contact.isEmpty());
  }
}

// Read off the screen, so that the order is the one the user sees.
void WindowStartTest::framesRowsAndLabels() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  // The rows are worked out from positions, so the window gets its natural size, and the test
  // waits until it is on screen before anything is measured.
  harness.window().resize(harness.window().sizeHint());
  harness.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
  auto* tabs = harness.Find<QTabWidget>("-TABGROUP-");
  const std::vector<std::vector<ExpectedFrame>> expected = ExpectedTabs();
  // Also guards the loop below, which uses the tab number as an index into `expected`.
  QCOMPARE(tabs->count(), static_cast<int>(expected.size()));
  for (int t = 0; t < tabs->count(); ++t) {
    // A page has no dependable positions until it has been shown, so every tab is opened before
    // its frames are read.
    tabs->setCurrentIndex(t);
    const std::vector<const QGroupBox*> frames = Frames(*tabs->widget(t));
    QStringList titles, expected_titles;
    for (const QGroupBox* frame : frames) titles << frame->title();
    for (const ExpectedFrame& frame : expected[static_cast<std::size_t>(t)]) expected_titles << frame.title;
    // Equal lists mean equal numbers of frames, so the index f below stays within the expected
    // ones. Comparing titles first also gives a clearer report than rows that do not match.
    QCOMPARE(titles, expected_titles);
    for (std::size_t f = 0; f < frames.size(); ++f)
      QCOMPARE(FrameRows(*frames[f]), expected[static_cast<std::size_t>(t)][f].rows);
  }

  // Below the frames of "Tables": the button, centred, then the pane.
  tabs->setCurrentIndex(1);
  const QWidget& tab = *tabs->widget(1);
  const QRect button = RectIn(*harness.Find<QPushButton>("-TWORZ-TABELE-"), tab);
  const QRect pane = RectIn(*harness.Find<QPlainTextEdit>("-OKIENKO_NOTATNIKA-"), tab);
  QCOMPARE(rankora::WithoutMnemonic(harness.Find<QPushButton>("-TWORZ-TABELE-")->text()),
           QStringLiteral("Create table"));
  // The last of the sorted frames is the one whose top is lowest, so the button has to lie below
  // that frame's bottom edge.
  QVERIFY(button.top() > RectIn(*Frames(tab).back(), tab).bottom());
  QVERIFY(pane.top() > button.bottom());
  // One pixel is allowed because the middle of an even width is rounded: two centred widgets, one
  // of even and one of odd width, can differ by that much.
  QVERIFY(qAbs(button.center().x() - pane.center().x()) <= 1);
}

// At the window's natural size, the controls given a size in characters
// have it.
void WindowStartTest::sizesInCharacters() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.window().resize(harness.window().sizeHint());
  harness.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
  auto& tabs = *harness.Find<QTabWidget>("-TABGROUP-");
  const std::pair<const char*, int> inputs[] = {
      {"-LIMIT_REMISOW-", 2},        {"-WYBOR_PLIKU_CSV-", 60}, {"-WYKLUCZENI-", 10},      {"-SEPARATOR_WYNIKU-", 4},
      {"-OZNACZENIE_WALKOWERA-", 4}, {"-SEPARATOR_DANYCH-", 4}, {"-INNY_KOD-WARTOSC-", 16}};
  for (const auto& [key, chars] : inputs) {
    const auto& input = *harness.Find<QLineEdit>(key);
    ShowTabOf(tabs, input);
    // Together with the check below this sets a range: where a zero is 8 pixels wide, an input for
    // 2 characters must have from 16 to 23 pixels for its text.
    QVERIFY2(TextWidth(input) >= CharsWidth(input, chars), key);
    // The path takes what room its row leaves; the others keep their size.
    if (QString::fromLatin1(key) != QLatin1String(rankora::kCsvPathKey)) {
      QVERIFY2(TextWidth(input) < CharsWidth(input, chars + 1), key);
    }
  }
  // A radio's size is that of its text; a longer text widens it.
  for (const QRadioButton* radio : tabs.findChildren<QRadioButton*>()) {
    const QString key = radio->objectName();
    // The least number of characters a radio must have room for. The Soviet one has to be tested
    // before the general -PUNKTACJA prefix, which it matches too. The last value, 12, serves the
    // basic ranking rules and the encodings, and 0 asks nothing more than room for the indicator.
    const int chars = key == "-INNY-KOD-"              ? 0
                      : key == "-PUNKTACJA_RADZIECKA-" ? 11
                      : key.startsWith("-PUNKTACJA")   ? 10
                                                       : 12;
    ShowTabOf(tabs, *radio);
    const QStyle& style = *radio->style();
    // What is left of the radio's width for its text, once the round indicator and the gap after
    // it are taken off.
    const int text_width = radio->width() - style.pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) -
                           style.pixelMetric(QStyle::PM_RadioButtonLabelSpacing);
    QVERIFY2(text_width >= CharsWidth(*radio, chars), qPrintable(key));
  }
  // Labels that lead a row have a fixed width, not their text's; the rows of
  // encodings below "popular" start where it ends.
  int row_labels = 0;
  for (const QLabel* label : tabs.findChildren<QLabel*>()) {
    const QString text = rankora::WithoutMnemonic(label->text());
    // Zero marks a label that does not lead a row and is passed over.
    const int chars = text == "choose file" ? 15 : text == "popular" ? 12 : 0;
    if (chars == 0) continue;
    ShowTabOf(tabs, *label);
    QCOMPARE(label->width(), CharsWidth(*label, chars));
    ++row_labels;
  }
  // Labels are found by their text, so without this count a changed text would skip its check
  // unnoticed.
  QCOMPARE(row_labels, 2);
  // The two radios below begin the second and third rows of encodings. Their left edges must match
  // that of the first radio after "popular", though no label stands in front of them.
  const auto* popular_radio = harness.Find<QWidget>("KOD-utf-8-sig");
  for (const char* key : {"KOD-windows-1251", "KOD-ascii"}) {
    QCOMPARE(harness.Find<QWidget>(key)->x(), popular_radio->x());
  }
}

void WindowStartTest::labelsRightJustifiedNothingClipped() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
  auto& tabs = *harness.Find<QTabWidget>("-TABGROUP-");
  for (int t = 0; t < tabs.count(); ++t) {
    tabs.setCurrentIndex(t);
    for (const QLabel* label : tabs.widget(t)->findChildren<QLabel*>()) {
      // A note of several lines reads from the left, and is as high as its lines.
      if (label->wordWrap()) {
        QVERIFY2(label->heightForWidth(label->width()) <= label->height(), qPrintable(label->text()));
        continue;
      }
      // Right alignment puts the text next to the control that follows the label.
      QVERIFY2(label->alignment() & Qt::AlignRight, qPrintable(label->text()));
      // The "&" of a mnemonic is not shown.
      const QString shown = rankora::WithoutMnemonic(label->text());
      QVERIFY2(QFontMetrics(label->font()).horizontalAdvance(shown) <= label->contentsRect().width(),
               qPrintable(shown));
    }
    for (const QAbstractButton* button : tabs.widget(t)->findChildren<QAbstractButton*>()) {
      // The size hint is the width the style needs for the whole button, its text included;
      // anything narrower would cut the text off.
      QVERIFY2(button->width() >= button->sizeHint().width(), qPrintable(button->text()));
    }
  }
}

void WindowStartTest::paneIsMonospaceAndLargeEnough() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  auto* pane = harness.Find<QPlainTextEdit>("-OKIENKO_NOTATNIKA-");
  QVERIFY(pane != nullptr);
  // QFontInfo describes the font that was really found, while pane->font() is the one asked for. A
  // missing family may be replaced by a proportional one, and only the former would tell.
  const QFontInfo font(pane->font());
  QVERIFY2(font.fixedPitch(), qPrintable(font.family()));
  QCOMPARE(pane->font().pointSize(), 8);
  // The em dash of the tables must take the column of any other character.
  const QFontMetrics metrics(pane->font());
  QCOMPARE(metrics.horizontalAdvance(QChar(0x2014)), metrics.horizontalAdvance(QLatin1Char('0')));
  // A narrow and a wide letter must advance equally, which tests the metrics themselves and not
  // only what the font says about itself.
  QCOMPARE(metrics.horizontalAdvance(QLatin1Char('i')), metrics.horizontalAdvance(QLatin1Char('W')));
  // It asks for 90 x 22 characters and makes do with a few lines where the
  // screen is small.
  QVERIFY(pane->sizeHint().width() > metrics.horizontalAdvance(QString(90, QLatin1Char('0'))));
  // Strictly more than 22 lines, since the frame and margins need room on top of the text.
  QVERIFY(pane->sizeHint().height() > 22 * metrics.lineSpacing());
  // The smallest height must hold more than 6 lines but stay under 11, so that the pane remains
  // readable without forcing the window beyond a small screen.
  QVERIFY(pane->minimumSizeHint().height() > 6 * metrics.lineSpacing());
  QVERIFY(pane->minimumSizeHint().height() < 11 * metrics.lineSpacing());
  // Without wrapping, a wide table keeps its columns in line and the pane scrolls sideways
  // instead.
  QCOMPARE(pane->lineWrapMode(), QPlainTextEdit::NoWrap);
}

void WindowStartTest::manualFoundBesideProgramOrInstalled() {
  QTemporaryDir root;
  const QString program_dir = root.filePath(QStringLiteral("bin"));
  QVERIFY(QDir().mkpath(program_dir));
  // With no manual anywhere the answer is an empty string. From here on files are only added and
  // none is removed, so each later step shows that the newest file outranks those before it; the
  // order of the steps matters.
  QCOMPARE(rankora::FindUserManual(program_dir), QString());

  // The build supplies the way from the program's folder to the installed manual as a relative
  // path.
  const QString installed = QDir(program_dir).filePath(QStringLiteral(RANKORA_MANUAL_FROM_PROGRAM "/manual.md"));
  WriteFile(installed, "# Manual\n");
  // The canonical path has no ".." and no symbolic links, so the comparison holds even where the
  // temporary folder is reached through a link. It is empty for a file that does not exist, so it
  // may be asked for only after the file is written.
  QCOMPARE(rankora::FindUserManual(program_dir), QFileInfo(installed).canonicalFilePath());

  // The HTML form is preferred, and a manual beside the program (a build
  // tree) before an installed one.
  const QString installed_html = QFileInfo(installed).absolutePath() + QStringLiteral("/manual.html");
  WriteFile(installed_html, "<p>Manual</p>");
  QCOMPARE(rankora::FindUserManual(program_dir), QFileInfo(installed_html).canonicalFilePath());
  const QString beside = QDir(program_dir).filePath(QStringLiteral("manual.html"));
  WriteFile(beside, "<p>Manual</p>");
  // All three files exist by now, so the order is settled: the HTML file beside the program, then
  // the installed HTML file, then the installed manual.md.
  QCOMPARE(rankora::FindUserManual(program_dir), QFileInfo(beside).canonicalFilePath());
}

// A screen reader names each control by its own label or name, never by the
// frame around it, and meets no empty label.
void WindowStartTest::everyControlHasANameOfItsOwn() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
  QList<QAccessibleInterface*> all;
  // Walks the same tree of objects that a screen reader is given, including the pages of tabs that
  // are not open.
  CollectAccessible(QAccessible::queryAccessibleInterface(&harness.window()), all);
  // The roles a user works with or has read out. Frames, scroll areas and other containers are not
  // held to having a name.
  const QSet<QAccessible::Role> named = {
      QAccessible::EditableText, QAccessible::RadioButton, QAccessible::CheckBox,
      QAccessible::PushButton,   QAccessible::ButtonMenu,  QAccessible::ButtonDropDown,
      QAccessible::PageTab,      QAccessible::PageTabList, QAccessible::StaticText};
  int edits = 0;
  for (QAccessibleInterface* accessible : all) {
    if (!named.contains(accessible->role())) continue;
    const QString name = accessible->text(QAccessible::Name);
    QVERIFY2(!name.trimmed().isEmpty(), qPrintable(Describe(accessible)));
    if (accessible->role() != QAccessible::EditableText) continue;
    ++edits;
    const auto* widget = qobject_cast<const QWidget*>(accessible->object());
    QVERIFY(widget != nullptr);
    // Qt can fall back on the title of an enclosing group box for a control without a name.
    // Several controls in one frame would then sound alike, so the name must differ from the title
    // of every frame around the input.
    for (const QWidget* up = widget->parentWidget(); up != nullptr; up = up->parentWidget()) {
      if (const auto* frame = qobject_cast<const QGroupBox*>(up)) {
        QVERIFY2(name != frame->title(), qPrintable(Describe(accessible)));
      }
    }
  }
  // The count shows that no input is missing from the accessible tree, where the loop could not
  // have checked it. A new input has to be added to this number.
  QCOMPARE(edits, 15);  // fourteen inputs (four of them for points adjustments, one for the title) and the pane
  QAccessibleInterface* pane = QAccessible::queryAccessibleInterface(harness.Find<QWidget>("-OKIENKO_NOTATNIKA-"));
  QVERIFY(!pane->text(QAccessible::Name).isEmpty());
  QVERIFY(!pane->text(QAccessible::Description).isEmpty());
  // The name repeats the text of the label beside the input, so what is heard agrees with what is
  // seen.
  QCOMPARE(harness.Find<QLineEdit>("-SEPARATOR_WYNIKU-")->accessibleName(), QStringLiteral("result separator"));
}

void WindowStartTest::chosenTabIsKnownToAssistiveTechnology() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  harness.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
  auto* tabs = harness.Find<QTabWidget>("-TABGROUP-");
  QAccessibleInterface* bar = QAccessible::queryAccessibleInterface(tabs->findChild<QTabBar*>());
  QVERIFY(bar != nullptr);
  const QStringList titles = {"Criteria", "Tables", "Settings", "Season"};
  // The bar has no children besides the four tabs, so a child's number is also the number of its
  // tab.
  QCOMPARE(bar->childCount(), 4);
  // Opens all four tabs out of order and ends on tab 1, so that the press on tab 2 below has
  // something to change.
  for (int chosen : {0, 2, 3, 1}) {
    tabs->setCurrentIndex(chosen);
    QCOMPARE(bar->text(QAccessible::Name), titles[chosen]);
    for (int i = 0; i < 4; ++i) {
      QAccessibleInterface* tab = bar->child(i);
      QCOMPARE(tab->role(), QAccessible::PageTab);
      QCOMPARE(tab->text(QAccessible::Name), titles[i]);
      QVERIFY(tab->state().selectable);
      // The cast is needed because the state's fields are single bits, to which QCOMPARE cannot
      // bind a reference.
      QCOMPARE(bool(tab->state().selected), i == chosen);
      // Checks the way back as well, from a tab to its bar and to its own number: a screen reader
      // moves through the tree in both directions.
      QCOMPARE(tab->parent(), bar);
      QCOMPARE(bar->indexOfChild(tab), i);
    }
    QCOMPARE(tabs->widget(chosen)->accessibleName(), titles[chosen]);
  }
  // Uses the action that assistive technology would use, without mouse or keyboard.
  bar->child(2)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
  QCOMPARE(tabs->currentIndex(), 2);
}

// The tabs and the main buttons answer Alt and a letter, each letter once
// among what one tab shows.
void WindowStartTest::mainControlsHaveMnemonics() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  auto* tabs = harness.Find<QTabWidget>("-TABGROUP-");
  // The letters of the tabs themselves. The tab bar is on screen whichever tab is open, so these
  // count against the letters of every page.
  QString shared;
  for (int t = 0; t < tabs->count(); ++t) shared += Mnemonic(tabs->tabText(t));
  QCOMPARE(shared.size(), 4);
  // These buttons must have a letter. Other buttons may have one, and it then counts in the search
  // for duplicates below.
  const QStringList needed = {"-TWORZ-TABELE-", "search-csv", "-URL_POMOC-", "-URL_STRONA-",
                              "save-rules",     "load-rules", "print-charts"};
  for (int t = 0; t < tabs->count(); ++t) {
    QString letters = shared;
    for (const QAbstractButton* button : tabs->widget(t)->findChildren<QAbstractButton*>()) {
      const QChar letter = Mnemonic(button->text());
      if (needed.contains(button->objectName())) QVERIFY2(!letter.isNull(), qPrintable(button->objectName()));
      if (!letter.isNull()) letters += letter;
    }
    for (const QLabel* label : tabs->widget(t)->findChildren<QLabel*>()) {
      if (const QChar letter = Mnemonic(label->text()); !letter.isNull()) {
        // A label cannot take the focus, so Alt and its letter work only if a buddy is set to
        // receive it.
        QVERIFY2(label->buddy() != nullptr, qPrintable(label->text()));
        letters += letter;
      }
    }
    // Qt does not act at once on a letter that two controls share but moves between them, so every
    // letter must occur exactly once among the tabs and this page. Mnemonic returns lower case, so
    // "S" and "s" count as the same.
    for (const QChar letter : letters) QVERIFY2(letters.count(letter) == 1, qPrintable(letters));
  }
  // Shortcuts reach only an active window, so the key press has to wait for that.
  QVERIFY(harness.ShowActive());
  QTest::keyClick(&harness.window(), Qt::Key_S, Qt::AltModifier);
  QCOMPARE(tabs->currentIndex(), 2);
}

void WindowStartTest::fitsSmallScreens_data() {
  QTest::addColumn<QSize>("screen");
  QTest::addColumn<double>("scale");
  QTest::newRow("1366 x 768 at 100 %") << QSize(1366, 768) << 1.0;
  QTest::newRow("1280 x 800 at 150 %") << QSize(1280, 800) << 1.5;
}

// Sizes are in the window's own pixels: at 150 % a screen of 1280 x 800
// holds 853 x 533 of them, less a panel and the title bar.
void WindowStartTest::fitsSmallScreens() {
  QFETCH(QSize, screen);
  QFETCH(double, scale);
  constexpr int kPanelAndTitleBar = 80;
  // The scaled rows come to 1366 x 688 for the first screen and, as 533 - 80 is 453, to 853 x 453
  // for the second.
  const QSize room(static_cast<int>(screen.width() / scale),
                   static_cast<int>(screen.height() / scale) - kPanelAndTitleBar);
  WindowHarness harness;
  QVERIFY(harness.Start());
  MainWindow& window = harness.window();
  window.resize(room);
  window.show();
  QVERIFY(QTest::qWaitForWindowExposed(&window));
  // Qt enlarges a window that is asked to be smaller than its minimum. An unchanged size therefore
  // proves that the contents do not force it beyond the screen.
  QCOMPARE(window.size(), room);
  // Every control can be reached, whole, by scrolling its tab.
  auto& tabs = *harness.Find<QTabWidget>("-TABGROUP-");
  for (int t = 0; t < tabs.count(); ++t) {
    for (QWidget* control : tabs.widget(t)->findChildren<QWidget*>()) {
      if (!qobject_cast<QAbstractButton*>(control) && !qobject_cast<QLineEdit*>(control) &&
          !qobject_cast<QLabel*>(control)) {
        continue;
      }
      // The website button of a build that names no web site.
      if (control->isHidden()) continue;
      QVERIFY2(ScrolledIntoView(tabs, *control), qPrintable(control->objectName()));
    }
  }
  // The pane takes what room is left below the controls, at least a few lines.
  auto* pane = harness.Find<QPlainTextEdit>("-OKIENKO_NOTATNIKA-");
  // The loop above leaves the last tab open, so the pane's tab has to be shown again before its
  // height is read.
  ShowTabOf(tabs, *pane);
  QVERIFY(pane->height() >= pane->minimumSizeHint().height());
  // The status line is measured against the window itself: it must be in view as it stands,
  // without any scrolling.
  const QWidget* status = harness.Find<QWidget>(rankora::kStatusLineName);
  QVERIFY(status->isVisible());
  QVERIFY(window.rect().contains(QRect(status->mapTo(&window, QPoint(0, 0)), status->size())));
}

void WindowStartTest::startsAtNaturalSizeWhereTheScreenAllows() {
  WindowHarness harness;
  QVERIFY(harness.Start());
  MainWindow& window = harness.window();
  // Called directly, without showing the window, so the size it chooses is read before a window
  // manager can change it.
  window.RestoreGeometryOrFit();
  const QSize available = QGuiApplication::primaryScreen()->availableGeometry().size();
  const QSize natural = window.sizeHint();
  QVERIFY(window.width() <= available.width() && window.height() <= available.height());
  // The natural size is demanded exactly only where more than 100 pixels are to spare; nearer the
  // edge the window may give up some room. On a screen with 1000 pixels available, a natural width
  // of 850 must be kept, while for 950 or 1200 the check below accepts anything from 900 up to
  // 1000.
  if (natural.width() < available.width() - 100) QCOMPARE(window.width(), natural.width());
  if (natural.height() < available.height() - 100) QCOMPARE(window.height(), natural.height());
  QVERIFY(window.width() >= natural.width() || window.width() >= available.width() - 100);
  QVERIFY(window.height() >= natural.height() || window.height() >= available.height() - 100);
}

QTEST_MAIN(WindowStartTest)
#include "window_start_test.moc"
