#pragma once

// What the HTML page and the workbook say about the run that made them: the
// league, the day, and the rules the order was made by.

#include <string>
#include <string_view>

#include "core/league_state.h"
#include "core/output_language.h"
#include "core/settings.h"
#include "core/table_zones.h"

namespace rankora {

struct RunDescription {
  std::string league;   ///< the league's title (core/table_zones.h LeagueTitle), the page's title
  std::string made_on;  ///< the day the tables were made, as YYYY-MM-DD
  std::string rules;    ///< the rules in force, in one or two sentences
  std::string point;    ///< the point of the season the tables show; empty for the whole season
  /// The zones the standings mark, cut to the places the table has; a
  /// row's zone indexes these.
  TableZones zones;
  int places = 0;                                      ///< the places of the standings; 0 when no run is described
  OutputLanguage language = OutputLanguage::kEnglish;  ///< of every text the page and the workbook add
};

/// Without a run: the title the settings give, and their zones uncut.
RunDescription DescribeRun(const Settings& settings, std::string_view made_on, std::string_view point = {});

/// For the run that filled `state`: its competition's name where the title
/// setting is blank, its point of the season, and the zones within its table.
RunDescription DescribeRun(const Settings& settings, const LeagueState& state, std::string_view made_on);

/// The point system, the basic ranking rule and the tie-breakers in force,
/// in the order they are applied, e.g. "Points: 3 for a win, 1 for a draw.
/// Ranked by points, then by head-to-head, goal difference and goals
/// scored." In the output language of the settings.
std::string RulesInForce(const Settings& settings);

/// "Made on <day> with Rankora <version>. ", the point of the season where
/// one was chosen ("The tables show the season after round 10 (...). "),
/// then the rules.
std::string MadeLine(const RunDescription& run);

}  // namespace rankora
