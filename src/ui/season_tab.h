#pragma once

// The Season tab: the last run's charts of positions and of points by
// round, drawn by the engine as SVG and scaled to the tab with their shape
// kept, one team drawn in colour as the highlight drop-down chooses; or,
// where there are none, why.

#include <QByteArray>
#include <QSvgRenderer>
#include <QWidget>
#include <string>

#include "core/league_state.h"
#include "core/settings.h"

class QPainter;
class QPrinter;

namespace rankora {

/// An SVG chart drawn as large as its widget allows without changing its
/// shape. It takes the keyboard focus, so that its name and description
/// are read out in turn with the other controls.
class SvgChart final : public QWidget {
 public:
  SvgChart();
  /// Shows `svg`; an empty one shows nothing.
  void SetSvg(const QByteArray& svg);
  const QByteArray& svg() const { return svg_; }
  /// Draws the chart centred in `bounds`, as large as fits.
  void Render(QPainter& painter, const QRectF& bounds);
  /// The chart's own size, in its units; empty when it shows nothing.
  QSizeF ChartSize() const;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QByteArray svg_;
  QSvgRenderer renderer_;
};

/// Why the tab shows no chart.
enum class SeasonGap {
  kNoRun,        ///< no run has made tables yet, or the last one failed
  kProgressOff,  ///< the progress table, which the charts are drawn from, was off
  kNoRounds,     ///< the file gives no rounds or dates (a cross-table among them)
};

/// The tab, saying that no run has made tables yet.
QWidget* SeasonTab();

/// Empties the tab under `tabs` and says why, and what to do.
void ShowSeasonGap(const QWidget& tabs, SeasonGap gap);

/// Fills the highlight drop-down with the teams of `state` in final order,
/// keeping the team chosen where the league still has it, and draws both
/// charts. `state` must hold the progress of a run.
void ShowSeason(const QWidget& tabs, const Settings& settings, const LeagueState& state);

/// Draws both charts again with the team the drop-down chooses.
void DrawSeasonCharts(const QWidget& tabs, const Settings& settings, const LeagueState& state);

/// Whether the tab shows charts.
bool HasSeasonCharts(const QWidget& tabs);

/// Prints both charts, one to a page, as large as each page allows.
void PrintSeasonCharts(const QWidget& tabs, QPrinter& printer);

}  // namespace rankora
