// The Season tab: after a run with the progress table, both charts as the
// engine draws them, a team highlighted from the drop-down, printed with
// Ctrl+P; otherwise a note that says why there are none.

#include <QComboBox>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTabWidget>
#include <QTest>

#include "core/output_language.h"
#include "core/table_zones.h"
#include "output/season_charts.h"
#include "ui/season_tab.h"
#include "ui_test_support.h"

using rankora::SeasonChart;
using rankora::SvgChart;
using rankora::testing::WindowHarness;

namespace {

constexpr char kProgressOn[] = "[Tabele]\nwynik_jako_postep_sezonu = 1\n";

SvgChart& Chart(const WindowHarness& harness, const char* name) {
  return dynamic_cast<SvgChart&>(*harness.Find<QWidget>(name));
}

QString PositionsSvg(const WindowHarness& harness) {
  return QString::fromUtf8(Chart(harness, rankora::kPositionsChartName).svg());
}

// The chart the engine draws of the last run with `team` highlighted.
QString EngineSvg(const WindowHarness& harness, SeasonChart chart, int team) {
  return QString::fromStdString(SeasonChartSvg(harness.state.league, chart, team,
                                               rankora::LeagueTitle(harness.settings, harness.state.league.competition),
                                               rankora::OutputLanguageOf(harness.settings)));
}

QStringList Items(const QComboBox& box) {
  QStringList items;
  for (int i = 0; i < box.count(); ++i) items << box.itemText(i);
  return items;
}

void RunSeason(WindowHarness& harness, const char* file = "season_with_rounds.csv") {
  harness.SetText("-WYBOR_PLIKU_CSV-", harness.CopyData(QString::fromLatin1(file)));
  harness.Click("-TWORZ-TABELE-");
}

void ChooseTeam(QComboBox& highlight, const QString& name) {
  const int index = highlight.findText(name);
  QVERIFY2(index >= 0, qPrintable(name));
  highlight.setCurrentIndex(index);
  emit highlight.activated(index);
}

QString PdfText(const QString& path) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
  if (tool.isEmpty()) return {};
  QProcess process;
  process.start(tool, {path, QStringLiteral("-")});
  if (!process.waitForFinished(30000)) return {};
  return QString::fromUtf8(process.readAllStandardOutput());
}

// Page `page` of a PDF file as pdftoppm (poppler-utils) draws it; a null
// image when the tool is missing.
QImage PdfPage(const QString& path, int page) {
  const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
  if (tool.isEmpty()) return {};
  const QString number = QString::number(page);
  const QString root = path + QStringLiteral("-page") + number;
  QProcess process;
  process.start(tool, {QStringLiteral("-r"), QStringLiteral("30"), QStringLiteral("-png"), QStringLiteral("-singlefile"),
                       QStringLiteral("-f"), number, QStringLiteral("-l"), number, path, root});
  if (!process.waitForFinished(30000)) return {};
  return QImage(root + QStringLiteral(".png"));
}

// The pixels of about that colour.
int PixelsOf(const QImage& image, const QColor& colour) {
  int count = 0;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      const QColor pixel = image.pixelColor(x, y);
      if (qAbs(pixel.red() - colour.red()) + qAbs(pixel.green() - colour.green()) +
              qAbs(pixel.blue() - colour.blue()) < 30) {
        ++count;
      }
    }
  }
  return count;
}

int PdfPages(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return 0;
  // Each page object, not the page tree ("/Pages").
  return static_cast<int>(
      QString::fromLatin1(file.readAll()).count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}

}  // namespace

class WindowSeasonTest : public QObject {
  Q_OBJECT

 private slots:
  void chartsOfTheRunAfterARun();
  void highlightRedrawsBothCharts();
  void emptyTabSaysWhy_data();
  void emptyTabSaysWhy();
  void failedRunEmptiesTheTab();
  void ctrlPOnTheSeasonTabPrintsTheCharts();
  void chartsGrowWithTheWindow();
  void chartsTakeTheTitleAndTheOutputLanguage();
};

void WindowSeasonTest::chartsOfTheRunAfterARun() {
  WindowHarness harness;
  QVERIFY(harness.Start(kProgressOn));
  RunSeason(harness);
  QCOMPARE(PositionsSvg(harness), EngineSvg(harness, SeasonChart::kPositions, -1));
  QCOMPARE(QString::fromUtf8(Chart(harness, rankora::kPointsChartName).svg()),
           EngineSvg(harness, SeasonChart::kPoints, -1));
  QVERIFY(PositionsSvg(harness).contains(QStringLiteral("Kettle Hill")));
  QVERIFY(harness.Find<QLabel>(rankora::kSeasonNoteName)->isHidden());
  auto* highlight = harness.Find<QComboBox>(rankora::kHighlightKey);
  QVERIFY(highlight->isEnabled());
  // "none", then the teams in final order.
  QCOMPARE(Items(*highlight).size(), 5);
  QCOMPARE(highlight->itemText(0), QStringLiteral("none"));
  for (int i = 0; i < 4; ++i) {
    const int team = harness.state.league.order[static_cast<std::size_t>(i)];
    QCOMPARE(highlight->itemText(i + 1),
             QString::fromStdString(harness.state.league.names[static_cast<std::size_t>(team)]));
  }
  QVERIFY(harness.Find<QPushButton>(rankora::kPrintChartsName)->isEnabled());
  QCOMPARE(Chart(harness, rankora::kPositionsChartName).accessibleName(), QStringLiteral("Positions by round"));
  QCOMPARE(Chart(harness, rankora::kPointsChartName).focusPolicy(), Qt::TabFocus);
}

// The team chosen is drawn as the engine draws a highlight, in both charts,
// and stays chosen through the next run; "none" gives the colours back.
void WindowSeasonTest::highlightRedrawsBothCharts() {
  WindowHarness harness;
  QVERIFY(harness.Start(kProgressOn));
  RunSeason(harness);
  const QString plain = PositionsSvg(harness);
  auto* highlight = harness.Find<QComboBox>(rankora::kHighlightKey);
  ChooseTeam(*highlight, QStringLiteral("Brook Vale"));
  const int brook = highlight->currentData().toInt();
  QCOMPARE(QString::fromStdString(harness.state.league.names[static_cast<std::size_t>(brook)]),
           QStringLiteral("Brook Vale"));
  QVERIFY(PositionsSvg(harness) != plain);
  QCOMPARE(PositionsSvg(harness), EngineSvg(harness, SeasonChart::kPositions, brook));
  QCOMPARE(QString::fromUtf8(Chart(harness, rankora::kPointsChartName).svg()),
           EngineSvg(harness, SeasonChart::kPoints, brook));
  harness.Click("-TWORZ-TABELE-");
  QCOMPARE(highlight->currentText(), QStringLiteral("Brook Vale"));
  QCOMPARE(PositionsSvg(harness), EngineSvg(harness, SeasonChart::kPositions, brook));
  ChooseTeam(*highlight, QStringLiteral("none"));
  QCOMPARE(PositionsSvg(harness), plain);
}

void WindowSeasonTest::emptyTabSaysWhy_data() {
  QTest::addColumn<QString>("settings");
  QTest::addColumn<QString>("file");  // empty: no run
  QTest::addColumn<QString>("note");
  QTest::newRow("no run yet") << kProgressOn << ""
                              << "The season's charts show here once “Create table” has made the tables of a list "
                                 "of matches with rounds or dates, with “progress round by round” ticked on the "
                                 "Tables tab.";
  QTest::newRow("progress off") << ""
                                << "season_with_rounds.csv"
                                << "No charts: the last tables were made without “progress round by round”. Tick it "
                                   "on the Tables tab and press “Create table” again.";
  const QString no_rounds = QStringLiteral(
      "No charts: the file gives neither rounds nor dates, so the season has no rounds to draw. A list of matches "
      "with a round or a date column has them.");
  QTest::newRow("cross-table") << kProgressOn << "four_teams.csv" << no_rounds;
  QTest::newRow("list without rounds or dates") << kProgressOn << "harbour_fixtures.csv" << no_rounds;
}

void WindowSeasonTest::emptyTabSaysWhy() {
  QFETCH(QString, settings);
  QFETCH(QString, file);
  QFETCH(QString, note);
  WindowHarness harness;
  const QByteArray settings_file = settings.toUtf8();
  QVERIFY(harness.Start(settings_file.isEmpty() ? nullptr : settings_file.constData()));
  if (!file.isEmpty()) RunSeason(harness, qPrintable(file));
  QVERIFY(harness.PaneText().isEmpty() == file.isEmpty());
  QVERIFY(!harness.PaneText().contains(QStringLiteral("Error")));
  QCOMPARE(harness.Find<QLabel>(rankora::kSeasonNoteName)->text(), note);
  QVERIFY(!harness.Find<QLabel>(rankora::kSeasonNoteName)->isHidden());
  QVERIFY(PositionsSvg(harness).isEmpty());
  QVERIFY(!harness.Find<QComboBox>(rankora::kHighlightKey)->isEnabled());
  QCOMPARE(Items(*harness.Find<QComboBox>(rankora::kHighlightKey)), QStringList{QStringLiteral("none")});
  QVERIFY(!harness.Find<QPushButton>(rankora::kPrintChartsName)->isEnabled());
}

// A run that fails leaves no league to draw: the charts of the run before
// go, and the tab says none was made.
void WindowSeasonTest::failedRunEmptiesTheTab() {
  WindowHarness harness;
  QVERIFY(harness.Start(kProgressOn));
  RunSeason(harness);
  QVERIFY(!PositionsSvg(harness).isEmpty());
  RunSeason(harness, "result_not_a_number.csv");
  QVERIFY(harness.PaneText().contains(QStringLiteral("Error reading the file.")));
  QVERIFY(PositionsSvg(harness).isEmpty());
  QVERIFY(harness.Find<QLabel>(rankora::kSeasonNoteName)->text().startsWith(QStringLiteral("The season's charts")));
}

// On the Season tab, Ctrl+P prints both charts, one to a landscape page,
// with the team highlighted; on the Tables tab it still prints the tables.
void WindowSeasonTest::ctrlPOnTheSeasonTabPrintsTheCharts() {
  WindowHarness harness;
  QVERIFY(harness.Start(kProgressOn));
  RunSeason(harness);
  ChooseTeam(*harness.Find<QComboBox>(rankora::kHighlightKey), QStringLiteral("Kettle Hill"));
  auto* tabs = harness.Find<QTabWidget>("-TABGROUP-");
  tabs->setCurrentWidget(harness.Find<QWidget>(rankora::kSeasonTabKey));
  QVERIFY(harness.ShowActive());
  harness.desktop.print_to_pdf = harness.Path(QStringLiteral("charts.pdf"));
  QTest::keyClick(&harness.window(), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(harness.desktop.printer_setups, 1);
  QFile pdf(harness.desktop.print_to_pdf);
  QVERIFY(pdf.open(QIODevice::ReadOnly));
  QVERIFY(pdf.read(5) == "%PDF-");
  pdf.close();
  QCOMPARE(PdfPages(harness.desktop.print_to_pdf), 2);
  // The charts' text is drawn as outlines, so it is the drawing that is
  // looked at: on both pages the team highlighted in blue, and none of the
  // colours the others have without a highlight.
  for (int page : {1, 2}) {
    const QImage image = PdfPage(harness.desktop.print_to_pdf, page);
    if (image.isNull()) QSKIP("pdftoppm (poppler-utils) is not installed");
    QVERIFY(image.width() > image.height());  // landscape
    QVERIFY2(PixelsOf(image, QColor(0x00, 0x72, 0xB2)) > 20, qPrintable(QString::number(page)));
    QCOMPARE(PixelsOf(image, QColor(0xD5, 0x5E, 0x00)), 0);
  }

  tabs->setCurrentIndex(1);
  harness.desktop.print_to_pdf = harness.Path(QStringLiteral("tables.pdf"));
  QTest::keyClick(&harness.window(), Qt::Key_P, Qt::ControlModifier);
  QCOMPARE(harness.desktop.printer_setups, 2);
  QVERIFY(PdfText(harness.desktop.print_to_pdf).contains(QStringLiteral("Standard table")));
}

// The charts take the room the tab has, keeping their shape.
void WindowSeasonTest::chartsGrowWithTheWindow() {
  WindowHarness harness;
  QVERIFY(harness.Start(kProgressOn));
  RunSeason(harness);
  harness.Find<QTabWidget>("-TABGROUP-")->setCurrentWidget(harness.Find<QWidget>(rankora::kSeasonTabKey));
  harness.window().resize(900, 600);
  QVERIFY(harness.ShowActive());
  const SvgChart& chart = Chart(harness, rankora::kPositionsChartName);
  const QSize small = chart.size();
  harness.window().resize(1600, 1100);
  QTRY_VERIFY(chart.width() > small.width() && chart.height() > small.height());
  QVERIFY(chart.ChartSize().isValid());
}


// The tab's charts are the published ones: headed by the league's title, in
// the language of the output.
void WindowSeasonTest::chartsTakeTheTitleAndTheOutputLanguage() {
  WindowHarness harness;
  QVERIFY(harness.Start("[Tabele]\nwynik_jako_postep_sezonu = 1\ntytul_ligi = Lakeside Cup 2026\njezyk_wynikow = pl\n"));
  RunSeason(harness);
  const QString svg = PositionsSvg(harness);
  QVERIFY2(svg.contains(QStringLiteral("Lakeside Cup 2026 \u2014 Miejsca po kolejkach")), qPrintable(svg.left(800)));
  QVERIFY(svg.contains(QStringLiteral(">Kolejka</text>")));
  QVERIFY(!svg.contains(QStringLiteral("season_with_rounds")));
  QCOMPARE(svg, EngineSvg(harness, SeasonChart::kPositions, -1));
}

QTEST_MAIN(WindowSeasonTest)
#include "window_season_test.moc"
