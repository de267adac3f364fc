#include "run/season_points.h"

// The list is laid out as a run with the progress table lays it out, so the
// rounds offered are the rounds `--until-round` counts, a postponed match
// in the round it belongs to.

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <system_error>

#include "input/cross_table_text.h"
#include "input/match_dates.h"
#include "input/match_list_reader.h"

namespace rankora {

namespace {

std::optional<ListCrossTable> WholeSeasonList(const Settings& settings) {
  std::error_code ignored;
  if (settings.league_file.empty() || !std::filesystem::is_regular_file(settings.league_file, ignored)) return {};
  Settings whole_season = settings;
  whole_season.until_round = 0;
  whole_season.until_date.clear();
  whole_season.show_progress_table = 1;
  const CrossTableText league_text = LoadLeagueText(whole_season);
  return LayOutMatchListFile(whole_season, league_text.text());
}

}  // namespace

SeasonPoints LeagueFileSeasonPoints(const Settings& settings) {
  std::optional<ListCrossTable> list;
  try {
    list = WholeSeasonList(settings);
  } catch (const std::exception&) {
    return {};
  }
  SeasonPoints points;
  if (!list) return points;
  std::vector<std::int32_t> days;
  std::int32_t last_day = kNoDate;
  // The timeline is in round order; a round's day is the last of every
  // match up to it, as the table after that round says.
  for (const RoundMatch& match : list->timeline) {
    if (points.rounds.empty() || points.rounds.back() != match.round) {
      if (!points.rounds.empty()) points.round_days.push_back(last_day == kNoDate ? "" : IsoDate(last_day));
      points.rounds.push_back(match.round);
    }
    if (match.date != kNoDate) {
      days.push_back(match.date);
      last_day = std::max(last_day, match.date);
    }
  }
  if (!points.rounds.empty()) points.round_days.push_back(last_day == kNoDate ? "" : IsoDate(last_day));
  if (last_day == kNoDate) points.round_days.clear();
  std::sort(days.begin(), days.end());
  days.erase(std::unique(days.begin(), days.end()), days.end());
  for (const std::int32_t day : days) points.days.push_back(IsoDate(day));
  return points;
}

}  // namespace rankora
