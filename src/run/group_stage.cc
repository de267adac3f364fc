#include "run/group_stage.h"

// Each group is run as the ordinary table run runs a league, on the file as
// loaded once, with the group chosen: the layout keeps the group's matches
// alone, so every rule in force (presets, points, dates, stages) applies to
// it as to any league. The ranking across groups is then a league of its
// own, whose teams never met: ordering it is the basic rule followed by the
// criteria of the competition, and the tie explanation reads it as it
// reads any table.

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <utility>

#include "core/settings_registry.h"
#include "core/tie_criteria.h"
#include "input/match_counter.h"
#include "output/table_files.h"
#include "run/season_progress.h"
#include "run/table_run.h"
#include "standings/standings.h"

namespace rankora {

namespace {

// Every match counted here was counted once in its group already.
class CountedInGroup final : public CountFailure {
 public:
  [[noreturn]] void OutOfRange(const char*, int) const override {
    throw std::logic_error("a match counted in its group could not be counted again");
  }
  [[noreturn]] void PointsTooLarge() const override {
    throw std::logic_error("a match scored in its group could not be scored again");
  }
};

// An adjustment goes to the group of its team; one that names no team of
// any group goes to the first, whose run reports it as a name it lacks.
std::vector<PointAdjustment> GroupAdjustments(const Settings& settings, const ListCrossTable& grouped,
                                              std::size_t group) {
  std::vector<PointAdjustment> kept;
  for (const PointAdjustment& adjustment : settings.adjustments) {
    const std::string_view team = TrimBlanks(adjustment.team);
    const auto holds = [team](const std::vector<std::string>& teams) {
      return std::find(teams.begin(), teams.end(), team) != teams.end();
    };
    const bool own = holds(grouped.group_teams[group]);
    const bool anywhere = std::any_of(grouped.group_teams.begin(), grouped.group_teams.end(), holds);
    if (own || (group == 0 && !anywhere)) kept.push_back(adjustment);
  }
  return kept;
}

// The place of each team of `league`, by team number.
std::vector<int> PlacesOf(const LeagueState& league) {
  std::vector<int> places(At(league.n), 0);
  for (int position = 0; position < league.n; ++position) places[At(league.order[At(position)])] = position;
  return places;
}

// The team's totals from its games against the teams placed 1 to `top` of
// its group alone, with its point adjustments; every total of `ranked` at
// index `at` is replaced.
void CountAgainstTop(const Settings& settings, const LeagueState& league, int team, std::int64_t top,
                     LeagueState& ranked, int at) {
  LeagueState counted = EmptyLeague(settings, league);
  const std::vector<int> places = PlacesOf(league);
  const auto counts = [&](int opponent) { return opponent != team && places[At(opponent)] < top; };
  const auto add = [&](int host, int guest, std::int64_t x, std::int64_t y, bool forfeit) {
    CountResult(settings, counted, host, guest, x, y, forfeit, CountedInGroup());
  };
  for (int opponent = 0; opponent < league.n; ++opponent) {
    if (!counts(opponent)) continue;
    for (const auto& [host, guest] : {std::pair{team, opponent}, std::pair{opponent, team}}) {
      if (league.host_goals(host, guest) == kNoResult) continue;
      add(host, guest, league.host_goals(host, guest), league.guest_goals(host, guest),
          league.forfeit(host, guest) != 0);
    }
  }
  for (const FurtherMatch& match : league.further_matches) {
    if ((match.host == team && counts(match.guest)) || (match.guest == team && counts(match.host))) {
      add(match.host, match.guest, match.host_goals, match.guest_goals, match.forfeit);
    }
  }
  for (const TeamAdjustment& adjustment : league.adjustments) {
    if (adjustment.team == team) counted.points[At(team)] += adjustment.points;
  }
  std::vector<TeamValues*> to = BaseStatistics(ranked);
  const std::vector<const TeamValues*> from = BaseStatistics(std::as_const(counted));
  for (std::size_t i = 0; i < to.size(); ++i) (*to[i])[At(at)] = (*from[i])[At(team)];
  if (!ranked.home_games.empty()) {
    ranked.home_games[At(at)] = counted.home_games[At(team)];
    ranked.away_games[At(at)] = counted.away_games[At(team)];
  }
}

void CopyTotals(const LeagueState& league, int team, LeagueState& ranked, int at) {
  std::vector<TeamValues*> to = BaseStatistics(ranked);
  const std::vector<const TeamValues*> from = BaseStatistics(league);
  for (std::size_t i = 0; i < to.size(); ++i) (*to[i])[At(at)] = (*from[i])[At(team)];
  if (!ranked.home_games.empty()) {
    ranked.home_games[At(at)] = league.home_games[At(team)];
    ranked.away_games[At(at)] = league.away_games[At(team)];
  }
}

}  // namespace

Settings GroupSettings(const Settings& settings, const std::string& group) {
  Settings own = settings;
  own.league = settings.league + "_" + FileNamePart(group);
  return own;
}

RunRequest GroupRequest(const RunRequest& request, const std::string& group) {
  RunRequest own = request;
  own.group = group;
  return own;
}

std::optional<RunFailure> RunGroupStage(const Settings& settings, const RunRequest& request, const LeagueFile& file,
                                        const ListCrossTable& grouped, LeagueState& state, Tournament& tournament,
                                        std::vector<GroupReport>& reports, std::mt19937_64& random) {
  state = LeagueState();
  state.names = grouped.teams;
  state.stages = grouped.stages;
  tournament = Tournament();
  tournament.groups = grouped.groups;
  tournament.group_leagues.resize(grouped.groups.size());
  reports.clear();
  for (std::size_t group = 0; group < grouped.groups.size(); ++group) {
    Settings own = GroupSettings(settings, grouped.groups[group]);
    own.adjustments = GroupAdjustments(settings, grouped, group);
    // Team numbers name the teams of one league; a group's are not the file's.
    own.moved_to_bottom.clear();
    RecordingPane report;
    std::optional<RunFailure> failure = RunTableOn(own, GroupRequest(request, grouped.groups[group]), file,
                                                   tournament.group_leagues[group], report, random);
    reports.push_back(std::move(report.lines));
    if (failure) return failure;
  }
  RankPlaceAcrossGroups(settings, tournament, random);
  return std::nullopt;
}

Settings PlaceRankingSettings(const Settings& settings) {
  Settings ranking = settings;
  ranking.league = settings.league + "_place" + std::to_string(settings.ranked_place);
  TieOrder order;
  std::string ignored;
  if (!ParseTieOrder(settings.across_groups_order, order, ignored)) {
    ParseTieOrder(Setting(SettingId::kAcrossGroupsOrder).default_text, order, ignored);
  }
  std::erase(order, OrderCriterion::kHeadToHead);
  ranking.tie_order = TieOrderText(order);
  for (const TieCriterionRow& row : kTieCriteria) {
    if (!row.on_flag) continue;
    const bool listed = std::find(order.begin(), order.end(), row.id) != order.end();
    *IntegerField(ranking, Setting(*row.on_flag)) = listed ? 1 : 0;
  }
  ranking.head_to_head = 0;
  ranking.moved_to_bottom.clear();
  ranking.adjustments.clear();
  ranking.show_progress_table = 0;
  return ranking;
}

void RankPlaceAcrossGroups(const Settings& settings, Tournament& state, std::mt19937_64& random) {
  state.place_ranking.reset();
  state.place_team_groups.clear();
  if (!On(settings.show_place_ranking) || settings.ranked_place < 1) return;
  const Settings ranking_settings = PlaceRankingSettings(settings);
  struct Entry {
    std::size_t group;
    int team;
  };
  std::vector<Entry> entries;
  for (std::size_t group = 0; group < state.group_leagues.size(); ++group) {
    const LeagueState& league = state.group_leagues[group];
    if (settings.ranked_place > league.n) continue;
    entries.push_back({group, league.order[At(static_cast<int>(settings.ranked_place) - 1)]});
  }
  LeagueState ranked;
  ranked.n = static_cast<int>(entries.size());
  ranked.host_goals.Reset(ranked.n, kNoResult);
  ranked.guest_goals.Reset(ranked.n, kNoResult);
  ranked.forfeit.Reset(ranked.n, 0);
  ranked.ranking.assign(At(ranked.n), 0);
  for (TeamValues* values : BaseStatistics(ranked)) values->assign(At(ranked.n), 0);
  if (HomeAwayGames(settings)) {
    ranked.home_games.assign(At(ranked.n), 0);
    ranked.away_games.assign(At(ranked.n), 0);
  }
  for (int at = 0; at < ranked.n; ++at) {
    const Entry& entry = entries[At(at)];
    const LeagueState& league = state.group_leagues[entry.group];
    ranked.names.push_back(league.names[At(entry.team)]);
    ranked.ranking[At(at)] = league.ranking.empty() ? 0 : league.ranking[At(entry.team)];
    if (settings.count_only_top > 0) {
      CountAgainstTop(settings, league, entry.team, settings.count_only_top, ranked, at);
    } else {
      CopyTotals(league, entry.team, ranked, at);
    }
    state.place_team_groups.push_back(state.groups[entry.group]);
  }
  OrderLeague(ranking_settings, ranked, random);
  state.place_ranking = std::move(ranked);
}

}  // namespace rankora
