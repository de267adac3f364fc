#pragma once

// The season round by round as two charts, written as plain SVG text: the
// teams' positions after each round (a bump chart, place 1 at the top) and
// their points. Nothing in them runs or is fetched, every name is escaped,
// and the same season always gives the same bytes.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/league_state.h"
#include "core/output_language.h"

namespace rankora {

enum class SeasonChart { kPositions, kPoints };

/// How a team's line is drawn, alike in every output.
struct SeasonLineStyle {
  std::uint32_t colour = 0;  ///< 0xRRGGBB
  int dashes = 0;            ///< 0 solid, 1 dashed, 2 dotted, 3 dash-dotted
  int width = 2;             ///< in pixels
};

/// The line of `team`, the `rank`-th in final order (counted from 0), when
/// `highlighted` (or -1) is highlighted: the highlighted team blue and
/// thick, the others grey; with none highlighted, Okabe and Ito's colours
/// in turn, dashed once they repeat.
SeasonLineStyle LineStyleOf(std::size_t rank, int team, int highlighted);

/// "Positions by round" or "Points by round".
std::string_view SeasonChartTitle(SeasonChart chart);

/// The chart of `state.progress` as a standalone SVG document, lines ended
/// by "\n". `highlighted` is the team number drawn in colour and bold with
/// every other team grey, or -1 for every team in a colour of its own.
/// `league` heads the chart after its title; it may be empty. The title and
/// the axis are in `language`. A season without rounds gives the frame of
/// the chart with no lines.
std::string SeasonChartSvg(const LeagueState& state, SeasonChart chart, int highlighted, std::string_view league,
                           OutputLanguage language = OutputLanguage::kEnglish);

/// Appends `text` as a chart's text or attribute value: escaped under the
/// rules of both HTML and XML, since the page shows the charts too, with
/// tabs and line breaks as blanks.
void AppendXmlEscaped(std::string& out, std::string_view text);

}  // namespace rankora
