#pragma once

// The season round by round as two charts, written as plain SVG text: the
// teams' positions after each round (a bump chart, place 1 at the top) and
// their points. Nothing in them runs or is fetched, every name is escaped,
// and the same season always gives the same bytes.

#include <string>
#include <string_view>

#include "core/league_state.h"

namespace rankora {

enum class SeasonChart { kPositions, kPoints };

/// "Positions by round" or "Points by round".
std::string_view SeasonChartTitle(SeasonChart chart);

/// The chart of `state.progress` as a standalone SVG document, lines ended
/// by "\n". `highlighted` is the team number drawn in colour and bold with
/// every other team grey, or -1 for every team in a colour of its own.
/// `league` heads the chart after its title; it may be empty. A season
/// without rounds gives the frame of the chart with no lines.
std::string SeasonChartSvg(const LeagueState& state, SeasonChart chart, int highlighted, std::string_view league);

/// Appends `text` as XML text or attribute value: &, <, >, " and ' as
/// references, tabs and line breaks as blanks, and every character that
/// XML 1.0 or HTML do not allow (other controls, noncharacters, broken
/// UTF-8) as U+FFFD.
void AppendXmlEscaped(std::string& out, std::string_view text);

}  // namespace rankora
