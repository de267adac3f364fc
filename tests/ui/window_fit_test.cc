// The window in Polish at 150 % on a 1280 x 800 screen, maximised: every
// message of the status line reads whole, and the pane takes the room the
// window has to give.

#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabWidget>
#include <QTest>
#include <functional>

#include "ui/status_line.h"
#include "ui/window_controls.h"
#include "ui_test_support.h"

using rankora::testing::WindowHarness;
using Action = std::function<void(WindowHarness&)>;
// The macro makes the std::function type known to Qt's meta-type system, through which addColumn
// and QFETCH pass a row's action. It has to stand outside the namespace below and ahead of the
// first use in addColumn.
Q_DECLARE_METATYPE(Action)

namespace {

// 1280 x 800 at 150 %, less a panel: what a maximised window has.
constexpr QSize kMaximised(853, 493);
const QLocale kPolish(QLocale::Polish, QLocale::Poland);

// What the status line shows, its lines joined as one text.
QString ShownStatus(const WindowHarness& harness) {
  // A message broken over several lines is joined with single spaces, the form simplified() gives
  // the harness's copy of it, so the two can be compared directly.
  QString shown = harness.Find<rankora::StatusLine>(rankora::kStatusLineName)->text();
  shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return shown;
}

// The locale is set before Start. The size is given with resize, not by maximising, so the result
// does not hang on the screen the test runs on.
void StartMaximisedInPolish(WindowHarness& harness, const char* settings_file = nullptr) {
  harness.locale = kPolish;
  QVERIFY(harness.Start(settings_file));
  harness.window().resize(kMaximised);
  harness.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
}

}  // namespace

class WindowFitTest : public QObject {
  Q_OBJECT

 private slots:
  void everyMessageReadsWhole_data();
  void everyMessageReadsWhole();
  void paneTakesTheRoomTheWindowGains();
};

// A row is the action that brings up a message and the text of the settings file to start with; an
// empty text means starting without one.
void WindowFitTest::everyMessageReadsWhole_data() {
  QTest::addColumn<Action>("action");
  QTest::addColumn<QString>("settings_file");
  // With an empty name the file field is cleared and nothing is copied; otherwise the field gets
  // the path of a copy. The button is pressed last, so other fields must be set before this is
  // called.
  const auto create = [](WindowHarness& harness, const QString& file) {
    harness.SetText("-WYBOR_PLIKU_CSV-", file.isEmpty() ? QString() : harness.CopyData(file));
    harness.Click("-TWORZ-TABELE-");
  };
  QTest::newRow("at the start") << Action([](WindowHarness&) {}) << QString();
  // Captured by value: the rows are run after this function has returned, when its local lambda is
  // gone.
  QTest::newRow("no file chosen") << Action([=](WindowHarness& h) { create(h, QString()); }) << QString();
  QTest::newRow("no file there") << Action([](WindowHarness& h) {
    h.SetText("-WYBOR_PLIKU_CSV-", h.Path(QStringLiteral("a_season_that_is_not_there_2025-26.csv")));
    h.Click("-TWORZ-TABELE-");
  }) << QString();
  QTest::newRow("bad list of teams") << Action([=](WindowHarness& h) {
    h.SetText("-WYKLUCZENI-", QStringLiteral("5;18;20"));
    create(h, QStringLiteral("four_teams.csv"));
  }) << QString();
  QTest::newRow("file not read") << Action([=](WindowHarness& h) {
    create(h, QStringLiteral("result_not_a_number.csv"));
  }) << QString();
  QTest::newRow("tables made")
      << Action([=](WindowHarness& h) { create(h, QStringLiteral("four_teams.csv")); })
      << QStringLiteral(
             "[Tabele]\nwynik_jako_posortowana_tabela_krzyzowa=1\nzapis_wyniku_do_pliku_html=1\n"
             "zapis_wyniku_do_pliku_xlsx=1\n");
  // The action does nothing, so the message has to come from the start itself. The text is 2^21 =
  // 2097152 characters long.
  QTest::newRow("settings file unreadable")
      << Action([](WindowHarness&) {}) << QString::fromStdString(std::string(1 << 21, '#'));
  QTest::newRow("printed") << Action([=](WindowHarness& h) {
    create(h, QStringLiteral("four_teams.csv"));
    // The dialog's answer must be in place before the click, and the tables must be made before
    // there is anything to print.
    h.desktop.print_to_pdf = h.Path(QStringLiteral("tabele_ligi_okregowej_sezon_2025-26.pdf"));
    h.Click("-DRUKUJ-");
  }) << QString();
  QTest::newRow("not a list to save") << Action([=](WindowHarness& h) {
    h.SetText("-WYBOR_PLIKU_CSV-", h.CopyData(QStringLiteral("result_not_a_number.csv")));
    h.Click("-ZAPISZ_JAKO_TABELE_KRZYZOWA-");
  }) << QString();
}

void WindowFitTest::everyMessageReadsWhole() {
  QFETCH(Action, action);
  QFETCH(QString, settings_file);
  WindowHarness harness;
  // Holds the bytes that ini.c_str() points to while the window starts.
  const std::string ini = settings_file.toStdString();
  StartMaximisedInPolish(harness, settings_file.isEmpty() ? nullptr : ini.c_str());
  action(harness);
  // Without this check an empty message would match an empty status line and the row would prove
  // nothing.
  QVERIFY(!harness.Status().isEmpty());
  QCOMPARE(ShownStatus(harness), harness.Status().simplified());
}

// A maximised window gives its height to the pane, not to the frames above
// it, and the frames need no sideways scrolling at that width.
void WindowFitTest::paneTakesTheRoomTheWindowGains() {
  WindowHarness harness;
  harness.locale = kPolish;
  QVERIFY(harness.Start());
  harness.Find<QTabWidget>("-TABGROUP-")->setCurrentIndex(1);
  const QSize normal(kMaximised.width(), 380);
  harness.window().resize(normal);
  harness.window().show();
  QVERIFY(QTest::qWaitForWindowExposed(&harness.window()));
  auto* pane = harness.Find<QPlainTextEdit>(rankora::kPaneKey);
  const int normal_height = pane->height();
  // Read back rather than taken as 380, since a window may refuse to become that low. At 380 the
  // gain is 493 - 380 = 113, and the pane must grow by at least 113 * 9 / 10 = 101 in whole
  // pixels.
  const int normal_window = harness.window().height();
  harness.window().resize(kMaximised);
  // A resize may take effect later, so the size is waited for; pending events are then handled
  // before the pane is measured.
  QTRY_COMPARE(harness.window().size(), kMaximised);
  QApplication::processEvents();
  const int gained = kMaximised.height() - normal_window;
  QVERIFY(gained > 50);
  QVERIFY2(pane->height() - normal_height >= gained * 9 / 10,
           qPrintable(QStringLiteral("window %1 -> %2, pane %3 -> %4")
                          .arg(normal_window)
                          .arg(kMaximised.height())
                          .arg(normal_height)
                          .arg(pane->height())));
  // Enough lines for a table of a whole league at a glance.
  QVERIFY2(pane->height() >= 12 * pane->fontMetrics().lineSpacing(), qPrintable(QString::number(pane->height())));
  // isVisible() is false for anything on a hidden page or in a hidden window, so the scroll bars
  // are checked while the window is shown.
  for (const QScrollArea* frames : harness.Find<QWidget>("-TAB2-")->findChildren<QScrollArea*>()) {
    QVERIFY(!frames->horizontalScrollBar()->isVisible());
  }
}

// Written out in place of QTEST_MAIN, which would create the application before the scale factor
// could be set.
int main(int argc, char* argv[]) {
  // Before the application exists, which reads it once.
  qputenv("QT_SCALE_FACTOR", "1.5");
  QApplication app(argc, argv);
  app.setAttribute(Qt::AA_Use96Dpi, true);
  WindowFitTest test;
  return QTest::qExec(&test, argc, argv);
}

#include "window_fit_test.moc"
