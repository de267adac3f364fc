#include "input/league_file.h"

// A list is read into its matches once, when the file is loaded; what each
// run or question then chooses of them (a stage, a group, a point of the
// season) is a layout of those matches, which costs far less than reading.

#include <algorithm>
#include <utility>

#include "input/cross_table_reader.h"
#include "input/football_json.h"
#include "input/match_dates.h"
#include "input/message_text.h"

namespace rankora {

namespace {

LeagueFile ReadMatches(const Settings& settings, CrossTableText text) {
  LeagueFile file;
  file.text = std::move(text);
  const std::string_view content = file.text.text();
  if (LooksLikeFootballJson(content)) {
    file.listed = ReadFootballJson(content);
  } else if ((file.heading = FindMatchListHeading(content))) {
    file.listed = ReadListedMatches(settings, content, *file.heading);
  }
  return file;
}

const MatchListHeading* HeadingOf(const LeagueFile& file) { return file.heading ? &*file.heading : nullptr; }

}  // namespace

LeagueFile ReadLeagueFile(const Settings& settings) { return ReadMatches(settings, LoadLeagueText(settings)); }

LeagueFile LeagueFileOfBytes(const Settings& settings, std::string bytes) {
  return ReadMatches(settings, DecodeLeagueText(settings, std::move(bytes)));
}

std::vector<std::string> LeagueFileStages(const LeagueFile& file) {
  return file.listed ? ListedStages(*file.listed) : std::vector<std::string>();
}

std::optional<ListCrossTable> LayOutLeagueFile(const Settings& settings, const RunRequest& request,
                                               const LeagueFile& file, bool timeline) {
  if (!file.listed) return std::nullopt;
  return LayOutMatchList(settings, request, *file.listed, HeadingOf(file), timeline);
}

std::optional<ListCrossTable> ReadLeague(const Settings& settings, const RunRequest& request, const LeagueFile& file,
                                         LeagueState& state) {
  state.reading_team = -1;
  state.reading_cell = -1;
  if (file.listed) return ReadMatchList(settings, request, *file.listed, HeadingOf(file), state);
  if (!request.stage.empty()) {
    throw ReadError::AtPlace("the stage chosen", "The stage " + QuoteForMessage(request.stage) +
                                                     " was chosen, but a cross-table has no stages.");
  }
  if (!request.WholeSeason()) {
    throw ReadError::AtPlace(request.until_round != 0 ? "the round chosen" : "the date chosen",
                             "A cross-table gives neither rounds nor dates, so it has no table but its last.");
  }
  ReadCrossTableText(settings, file.text.text(), state);
  return std::nullopt;
}

std::optional<ListCrossTable> LeagueFileGroups(const Settings& settings, const RunRequest& request,
                                               const LeagueFile& file) {
  if (!file.listed || file.listed->groups.empty()) return std::nullopt;
  RunRequest every_group = request;
  every_group.group.clear();
  try {
    std::optional<ListCrossTable> list = LayOutLeagueFile(settings, every_group, file, false);
    if (list && !list->groups.empty()) return list;
  } catch (const ReadError&) {
    // A stage that picks nothing, or a team in two groups: the run says so.
  }
  return std::nullopt;
}

SeasonPoints LeagueFileSeasonPoints(const Settings& settings, const RunRequest& request, const LeagueFile& file) {
  RunRequest whole_season;
  whole_season.stage = request.stage;
  std::optional<ListCrossTable> list;
  try {
    list = LayOutLeagueFile(settings, whole_season, file, true);
  } catch (const ReadError&) {
    // A stage that picks no match has no points of the season; the run says why.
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
