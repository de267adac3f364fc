// Fuzz target: the match-list reader. The input is decoded text; its first
// byte picks the forfeit mark, a team moved to the bottom and the points for
// a win, the rest is the file. A text with a list heading must be read or
// refused with a ReadError; a list that reads must give the same league as
// its laid-out cross-table read by the cross-table reader, and where teams
// meet again at a ground, each further meeting adds one game to each side.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/league_state.h"
#include "core/settings.h"
#include "fuzz_support.h"
#include "input/cross_table_reader.h"
#include "input/match_list_heading.h"
#include "input/match_list_reader.h"

namespace {

using rankora::fuzzing::Check;

// Beyond this the cross-table of a list (its teams squared) costs more
// memory than a fuzzing run should spend on one input.
constexpr std::size_t kMaxInput = 64 * 1024;

rankora::Settings SettingsFrom(std::uint8_t choice) {
  rankora::Settings settings;
  constexpr std::string_view kMarks[] = {"*", "w", "-", ""};
  settings.forfeit_mark = std::string(kMarks[choice % 4]);
  if ((choice & 4) != 0) settings.moved_to_bottom = {2, 99};
  if ((choice & 8) != 0) settings.points_for_win = INT64_MAX;
  if ((choice & 16) != 0) settings.greek_system = 1;
  return settings;
}

bool SameLeague(const rankora::LeagueState& a, const rankora::LeagueState& b) {
  return a.n == b.n && a.names == b.names && a.points == b.points && a.games == b.games && a.goals_for == b.goals_for &&
         a.goals_against == b.goals_against && a.wins == b.wins;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0 || size > kMaxInput) return 0;
  const rankora::Settings settings = SettingsFrom(data[0]);
  const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
  const std::optional<rankora::MatchListHeading> heading = rankora::FindMatchListHeading(text);
  if (!heading) return 0;
  rankora::LeagueState from_list;
  rankora::ListCrossTable list;
  try {
    const rankora::ListedMatches listed = rankora::ReadListedMatches(settings, text, *heading);
    list = rankora::ReadMatchList(settings, rankora::RunRequest(), listed, &*heading, from_list);
  } catch (const rankora::ReadError& error) {
    Check(!error.location().empty() && !error.cause().empty(), "a refusal without its place or cause");
    return 0;
  }
  std::string cross_table;
  for (const std::string& line : list.lines) cross_table.append(line).append("\n");
  rankora::Settings layout = settings;
  layout.data_separator = ";";
  layout.result_separator = "-";
  rankora::LeagueState from_cross_table;
  try {
    rankora::ReadCrossTableText(layout, cross_table, from_cross_table);
  } catch (const rankora::ReadError&) {
    Check(false, "a list that reads lays out a cross-table that does not");
  }
  if (from_list.further_matches.empty()) {
    Check(SameLeague(from_list, from_cross_table), "a list and its cross-table give different leagues");
    return 0;
  }
  std::int64_t games = 0;
  std::int64_t cells = 0;
  for (const std::int64_t g : from_list.games) games += g;
  for (const std::int64_t g : from_cross_table.games) cells += g;
  Check(games == cells + 2 * static_cast<std::int64_t>(from_list.further_matches.size()),
        "further meetings are not counted once each");
  return 0;
}
