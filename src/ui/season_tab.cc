/*
 * Builds the Season tab and moves it between two states: a note saying why there are no charts, or
 * both charts with a team drop-down and a print button. ShowSeasonGap sets the first; ShowSeason
 * sets the second, filling the drop-down before DrawSeasonCharts draws with the team chosen there.
 * ChartPair shares its area between the two SvgCharts, and each SvgChart fits its drawing into its
 * share; printing uses the same Render with the page as bounds. Controls and charts are found by
 * object name, so the names set here must match those looked up.
 */
#include "ui/season_tab.h"

// The engine draws each chart once as SVG, for the files and the page as
// for this tab, so the window shows exactly what the run publishes. The
// two charts stand side by side or one above the other, whichever shows
// them larger in the room the tab has.

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPrinter>
#include <QPushButton>
#include <QResizeEvent>
#include <QStyleOptionFocusRect>
#include <QStylePainter>
#include <QVBoxLayout>
#include <algorithm>
#include <array>
#include <vector>

#include "core/output_language.h"
#include "core/table_zones.h"
#include "output/season_charts.h"
#include "run/point_adjustments.h"
#include "ui/find_control.h"
#include "ui/qt_text.h"
#include "ui/window_controls.h"

namespace rankora {

namespace {

constexpr int kChartGap = 8;
// Room the charts ask for before a run has drawn any.
constexpr int kHintWidth = 900;
constexpr int kHintHeight = 360;

struct ChartPlace {
  const char* name;
  SeasonChart chart;
};

// Loops over this table draw, empty and print the charts, so its order is also the order of the
// printed pages.
constexpr std::array<ChartPlace, 2> kChartPlaces = {{
    {kPositionsChartName, SeasonChart::kPositions},
    {kPointsChartName, SeasonChart::kPoints},
}};

// A chart's size, or a square for one not drawn yet, so that the room is
// shared out all the same.
QSizeF Shape(const SvgChart& chart) {
  // The result is never empty, which PlaceCharts needs: it divides by these sides.
  const QSizeF size = chart.ChartSize();
  return size.isEmpty() ? QSizeF(1, 1) : size;
}

// Holds the two charts and places them each time it is resized.
class ChartPair final : public QWidget {
 public:
  ChartPair(SvgChart* first, SvgChart* second) : charts_{first, second} {
    for (SvgChart* chart : charts_) chart->setParent(this);
  }
  QSize sizeHint() const override { return {kHintWidth, kHintHeight}; }
  QSize minimumSizeHint() const override { return {kHintWidth / 4, kHintHeight / 4}; }
  // Both charts are drawn at one scale, so their texts are of one size:
  // each gets the share of the room its own size asks for, along the side
  // where they stand together.
  void PlaceCharts() {
    const QSizeF first = Shape(*charts_[0]);
    const QSizeF second = Shape(*charts_[1]);
    // Clamped at 0, so a widget narrower than the gap gives no negative scale or size. Adding 0.0
    // makes the int a double, as std::max needs both arguments of one type.
    const double free_width = std::max(0.0, width() - kChartGap + 0.0);
    const double free_height = std::max(0.0, height() - kChartGap + 0.0);
    // The scale an arrangement allows is the smaller of what the width and the height allow. With
    // 908 by 360 pixels and two charts of 600 by 400, beside gives min(900 / 1200, 360 / 400) =
    // 0.75 and above gives min(908 / 600, 352 / 800) = 0.44, so they stand side by side.
    const double scale_beside =
        std::min(free_width / (first.width() + second.width()), height() / std::max(first.height(), second.height()));
    const double scale_above =
        std::min(width() / std::max(first.width(), second.width()), free_height / (first.height() + second.height()));
    if (scale_beside >= scale_above) {
      // In the same example 900 * 600 / 1200 gives the first chart 450 pixels; the second starts
      // at 458 and gets the remaining 450. Subtracting the first share, instead of rounding a
      // second one, loses no pixel between them.
      const int split = static_cast<int>(free_width * first.width() / (first.width() + second.width()));
      charts_[0]->setGeometry(0, 0, split, height());
      charts_[1]->setGeometry(split + kChartGap, 0, static_cast<int>(free_width) - split, height());
    } else {
      const int split = static_cast<int>(free_height * first.height() / (first.height() + second.height()));
      charts_[0]->setGeometry(0, 0, width(), split);
      charts_[1]->setGeometry(0, split + kChartGap, width(), static_cast<int>(free_height) - split);
    }
  }

 protected:
  void resizeEvent(QResizeEvent* event) override {
    QWidget::resizeEvent(event);
    PlaceCharts();
  }

 private:
  std::array<SvgChart*, 2> charts_;
};

// Our own widgets have no meta-object of their own to be found by.
SvgChart& ChartOf(const QWidget& tabs, const char* name) { return dynamic_cast<SvgChart&>(Find<QWidget>(tabs, name)); }

QString GapText(SeasonGap gap) {
  switch (gap) {
    case SeasonGap::kNoRun:
      break;
    case SeasonGap::kProgressOff:
      return WindowTr::tr(
          "No charts: the last tables were made without “progress round by round”. Tick it on the "
          "Tables tab and press “Create table” again.");
    case SeasonGap::kNoRounds:
      return WindowTr::tr(
          "No charts: the file gives neither rounds nor dates, so the season has no rounds to "
          "draw. A list of matches with a round or a date column has them.");
  }
  return WindowTr::tr(
      "The season's charts show here once “Create table” has made the tables of a list of matches "
      "with rounds or dates, with “progress round by round” ticked on the Tables tab.");
}

SvgChart* NewChart(const char* name, const QString& title, const QString& description) {
  auto* chart = new SvgChart;
  chart->setObjectName(QString::fromLatin1(name));
  chart->setAccessibleName(title);
  chart->setAccessibleDescription(description);
  return chart;
}

QHBoxLayout* HighlightRow() {
  auto* row = new QHBoxLayout;
  auto* label = new QLabel(WindowTr::tr("&Highlight"));
  label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  auto* highlight = new QComboBox;
  highlight->setObjectName(QString::fromLatin1(kHighlightKey));
  highlight->setAccessibleName(WindowTr::tr("highlighted team"));
  highlight->setAccessibleDescription(WindowTr::tr("The team drawn in colour in both charts, the others grey."));
  highlight->setSizeAdjustPolicy(QComboBox::AdjustToContents);
  label->setBuddy(highlight);
  auto* print = new QPushButton(WindowTr::tr("&Print charts…"));
  print->setObjectName(QString::fromLatin1(kPrintChartsName));
  print->setToolTip(WindowTr::tr("Print both charts, one to a page (Ctrl+P)"));
  row->addWidget(label);
  row->addWidget(highlight);
  row->addStretch(1);
  row->addWidget(print);
  return row;
}

// The drop-down's first item draws every team in a colour of its own.
void ShowNoTeams(QComboBox& highlight) {
  highlight.clear();
  // The other rows carry a team's index as data; -1 is no team's index, so it highlights none.
  highlight.addItem(WindowTr::tr("none"), -1);
}

}  // namespace

SvgChart::SvgChart() {
  // Tab reaches the chart, but a click does not give it the focus.
  setFocusPolicy(Qt::TabFocus);
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
}

void SvgChart::SetSvg(const QByteArray& svg) {
  svg_ = svg;
  if (svg.isEmpty()) {
    // A drawing with nothing in it replaces the old one in the renderer, as empty bytes are no SVG
    // to load.
    renderer_.load(QByteArray("<svg xmlns=\"http://www.w3.org/2000/svg\"/>"));
  } else {
    renderer_.load(svg);
  }
  update();
}

QSizeF SvgChart::ChartSize() const { return svg_.isEmpty() ? QSizeF() : renderer_.viewBoxF().size(); }

void SvgChart::Render(QPainter& painter, const QRectF& bounds) {
  const QSizeF size = ChartSize();
  if (size.isEmpty()) return;
  // The largest size of the chart's shape that fits. A 900 by 600 chart in bounds of 600 by 600
  // becomes 600 by 400, and its corner then lies 100 below the top.
  const QSizeF shown = size.scaled(bounds.size(), Qt::KeepAspectRatio);
  const QPointF corner(bounds.x() + (bounds.width() - shown.width()) / 2,
                       bounds.y() + (bounds.height() - shown.height()) / 2);
  renderer_.render(&painter, QRectF(corner, shown));
}

void SvgChart::paintEvent(QPaintEvent*) {
  QStylePainter painter(this);
  painter.setRenderHint(QPainter::Antialiasing);
  Render(painter, rect());
  if (!hasFocus()) return;
  QStyleOptionFocusRect focus;
  focus.initFrom(this);
  painter.drawPrimitive(QStyle::PE_FrameFocusRect, focus);
}

QWidget* SeasonTab() {
  auto* page = new QWidget;
  page->setObjectName(QString::fromLatin1(kSeasonTabKey));
  auto* column = new QVBoxLayout(page);
  column->addLayout(HighlightRow());
  auto* note = new QLabel;
  note->setObjectName(QString::fromLatin1(kSeasonNoteName));
  note->setWordWrap(true);
  note->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  note->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  column->addWidget(note);
  auto* pair = new ChartPair(
      NewChart(kPositionsChartName, WindowTr::tr("Positions by round"),
               WindowTr::tr("Each team's place after every round, place 1 at the top, its name at both ends.")),
      NewChart(kPointsChartName, WindowTr::tr("Points by round"),
               WindowTr::tr("Each team's points after every round, its name at the end of its line.")));
  column->addWidget(pair, 1);
  // Comes last: it finds the note, charts and controls under the page, where the layouts and
  // ChartPair have put them by now.
  ShowSeasonGap(*page, SeasonGap::kNoRun);
  return page;
}

void ShowSeasonGap(const QWidget& tabs, SeasonGap gap) {
  for (const ChartPlace& place : kChartPlaces) ChartOf(tabs, place.name).SetSvg({});
  auto& note = Find<QLabel>(tabs, kSeasonNoteName);
  note.setText(GapText(gap));
  note.setVisible(true);
  auto& highlight = Find<QComboBox>(tabs, kHighlightKey);
  ShowNoTeams(highlight);
  highlight.setEnabled(false);
  Find<QPushButton>(tabs, kPrintChartsName).setEnabled(false);
}

void ShowSeason(const QWidget& tabs, const Settings& settings, const LeagueState& state) {
  auto& highlight = Find<QComboBox>(tabs, kHighlightKey);
  // Remembered by name, since an index may belong to another team in the next league. Row 0 is
  // “none” and counts as no choice. Read before ShowNoTeams clears the rows.
  const QString chosen = highlight.currentIndex() > 0 ? highlight.currentText() : QString();
  ShowNoTeams(highlight);
  const std::vector<std::string> names = PlainTeamNames(settings, state);
  // `order` holds team indexes in final order; each one finds the team's name and is kept as the
  // row's data for DrawSeasonCharts.
  for (const int team : state.order) {
    highlight.addItem(Text(names[static_cast<std::size_t>(team)]), team);
    if (highlight.itemText(highlight.count() - 1) == chosen) highlight.setCurrentIndex(highlight.count() - 1);
  }
  highlight.setEnabled(true);
  Find<QLabel>(tabs, kSeasonNoteName).setVisible(false);
  Find<QPushButton>(tabs, kPrintChartsName).setEnabled(true);
  // Must follow the filling of the drop-down, because the team to highlight is read from it.
  DrawSeasonCharts(tabs, settings, state);
}

void DrawSeasonCharts(const QWidget& tabs, const Settings& settings, const LeagueState& state) {
  const int team = Find<QComboBox>(tabs, kHighlightKey).currentData().toInt();
  for (const ChartPlace& place : kChartPlaces) {
    const std::string svg = SeasonChartSvg(state, place.chart, team, LeagueTitle(settings, state.competition),
                                           OutputLanguageOf(settings));
    ChartOf(tabs, place.name).SetSvg(QByteArray::fromStdString(svg));
  }
  // The charts' shapes may have changed with the league.
  dynamic_cast<ChartPair&>(*ChartOf(tabs, kPositionsChartName).parentWidget()).PlaceCharts();
}

// One chart is enough to ask: ShowSeasonGap empties both and DrawSeasonCharts sets both.
bool HasSeasonCharts(const QWidget& tabs) { return !ChartOf(tabs, kPositionsChartName).svg().isEmpty(); }

void PrintSeasonCharts(const QWidget& tabs, QPrinter& printer) {
  // Printing starts with the painter and ends when it goes out of scope, so both pages belong to
  // one job.
  QPainter painter(&printer);
  bool first = true;
  for (const ChartPlace& place : kChartPlaces) {
    // Skipped for the first chart, as a new print job already starts on a page; otherwise a blank
    // one would come first.
    if (!first) printer.newPage();
    first = false;
    ChartOf(tabs, place.name).Render(painter, painter.viewport());
  }
}

}  // namespace rankora
