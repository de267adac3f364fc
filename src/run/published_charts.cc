/*
 * Finds the team to highlight and publishes the season's charts. Each chart is drawn once as SVG
 * text, which goes to its own file and, when there is one, to the HTML page; the workbook is given
 * the league state and the team's number instead. FindHighlightedTeam serves both the check that
 * may stop the run and the later lookup in PublishSeasonCharts.
 */
#include "run/published_charts.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/printable_text.h"
#include "core/table_zones.h"
#include "output/season_charts.h"
#include "output/table_files.h"
#include "run/point_adjustments.h"
#include "run/table_run.h"

namespace rankora {

namespace {

constexpr SeasonChart kCharts[] = {SeasonChart::kPositions, SeasonChart::kPoints};

std::string ChartPath(const Settings& settings, SeasonChart chart) {
  return RunFilePath(settings, chart == SeasonChart::kPositions ? "_positions.svg" : "_points.svg");
}

// Hands the text to the sink line by line without the newlines: "a\nb" is written as "a", then
// "b". After a last line with no newline the whole rest is removed, which ends the loop.
void WriteChartFile(const Settings& settings, SeasonChart chart, std::string_view svg, OutputPane& pane,
                    OutputFiles& files) {
  FileSink file(pane);
  file.Open(files, ChartPath(settings, chart), "utf-8");
  while (!svg.empty()) {
    const std::size_t end = svg.find('\n');
    file.Write(svg.substr(0, end));
    svg.remove_prefix(end == std::string_view::npos ? svg.size() : end + 1);
  }
  file.Close();
}

}  // namespace

std::optional<RunFailure> FindHighlightedTeam(const Settings& settings, std::string_view highlight,
                                              const LeagueState& state, OutputPane& pane, int& team) {
  // Set before any return, so an empty name and both failures leave -1, which stands for no team.
  team = -1;
  const std::string_view wanted = TrimBlanks(highlight);
  if (wanted.empty()) return std::nullopt;
  const std::vector<std::string> names = PlainTeamNames(settings, state);
  const auto found = std::find(names.begin(), names.end(), wanted);
  const std::string location = "the team to highlight (" + QuotedForMessage(wanted, 80) + ")";
  if (found == names.end()) return ReportFailure(settings, pane, {location, UnknownTeamCause(wanted, names)});
  // Searches on from the first match, since a name borne by two teams would otherwise silently
  // highlight the earlier one.
  if (std::find(found + 1, names.end(), wanted) != names.end()) {
    return ReportFailure(settings, pane,
                         {location, "More than one team of the file is named " + QuotedForMessage(wanted, 80) +
                                        ", so the charts cannot tell which to highlight."});
  }
  team = static_cast<int>(found - names.begin());
  return std::nullopt;
}

void PublishSeasonCharts(const Settings& settings, std::string_view highlight, const LeagueState& state,
                         OutputPane& pane, OutputFiles& files, HtmlPage* page, Workbook* workbook) {
  if (!On(settings.show_progress_table) || state.progress.rounds.empty()) return;
  // This second lookup just needs the team's number, so whatever it would report goes to a silent
  // pane and its result is not looked at.
  SilentPane silent;
  int highlighted = -1;
  // The run has already stopped on a name no team has.
  FindHighlightedTeam(settings, highlight, state, silent, highlighted);
  for (const SeasonChart chart : kCharts) {
    // A chart is read by people, the page's and its file alike: both in the
    // output language.
    const std::string svg =
        SeasonChartSvg(state, chart, highlighted, LeagueTitle(settings, state.competition), OutputLanguageOf(settings));
    WriteChartFile(settings, chart, svg, pane, files);
    if (page != nullptr) page->AddFigure(SeasonChartTitle(chart), svg);
  }
  if (workbook != nullptr) workbook->AddSeasonCharts(state, highlighted);
}

}  // namespace rankora
