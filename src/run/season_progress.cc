/*
 * Replays the season round by round to record each team's position and points after every round.
 * ComputeSeasonProgress starts from an EmptyLeague with the same teams, adds one round's matches
 * at a time, applies the adjustments in force, orders the league and records it. The replayed
 * league keeps growing from round to round, while the adjustments are taken off again after each.
 * Results go to state.progress; the final table in state is left alone.
 */
#include "run/season_progress.h"

#include <algorithm>
#include <climits>
#include <optional>
#include <stdexcept>

#include "input/match_counter.h"
#include "input/match_dates.h"
#include "run/table_run.h"
#include "standings/standings.h"

namespace rankora {

namespace {

// The final reading counted every one of these matches, so no sum can fail.
class CountedBefore final : public CountFailure {
 public:
  [[noreturn]] void OutOfRange(const char*, int) const override {
    throw std::logic_error("a match counted once could not be counted again");
  }
  [[noreturn]] void PointsTooLarge() const override {
    throw std::logic_error("a match scored once could not be scored again");
  }
};

void AddMatch(const Settings& settings, const RoundMatch& match, LeagueState& league) {
  if (!match.counts) {
    league.unplayed_matches.push_back({match.host, match.guest});
    return;
  }
  // The grid has one cell for each pairing of host and guest. If team 2 hosts team 5 twice, the
  // first result fills the cell and the second joins further_matches; both are counted below.
  if (league.host_goals(match.host, match.guest) == kNoResult) {
    league.host_goals(match.host, match.guest) = match.host_goals;
    league.guest_goals(match.host, match.guest) = match.guest_goals;
    league.forfeit(match.host, match.guest) = match.forfeit ? 1 : 0;
  } else {
    league.further_matches.push_back(
        {match.host, match.guest, match.host_goals, match.guest_goals, match.forfeit});
  }
  CountResult(settings, league, match.host, match.guest, match.host_goals, match.guest_goals, match.forfeit,
              CountedBefore());
}

// The adjustments in force after a round that ended on `day`: those without
// a date, and those dated on or before it. Without dates, every one.
std::vector<const TeamAdjustment*> AdjustmentsInForce(const LeagueState& state, std::int32_t day) {
  std::vector<const TeamAdjustment*> in_force;
  for (const TeamAdjustment& adjustment : state.adjustments) {
    const std::optional<std::int32_t> from = ParseDate(adjustment.date, DateLayout::kIso);
    if (!from || day == kNoDate || *from <= day) in_force.push_back(&adjustment);
  }
  return in_force;
}

void RecordRound(const LeagueState& league, std::int32_t round, std::int32_t day, SeasonProgress& progress) {
  progress.rounds.push_back(round);
  progress.round_dates.push_back(day);
  std::vector<int>& positions = progress.positions.emplace_back(At(league.n), 0);
  for (int position = 0; position < league.n; ++position) {
    const int team = league.order[At(position)];
    // A team yet to play keeps position 0. With order {2, 0, 3, 1} and no games for team 3, the
    // positions by team number are {2, 4, 1, 0}.
    if (league.games[At(team)] > 0) positions[At(team)] = position + 1;
  }
  progress.points.push_back(league.points);
}

}  // namespace

// Takes over what identifies the teams and how they are ranked, but no results, points or
// adjustments. The grids start at kNoResult, by which AddMatch tells a free cell.
LeagueState EmptyLeague(const Settings& settings, const LeagueState& state) {
  LeagueState league;
  league.n = state.n;
  league.names = state.names;
  league.forfeit_mark = state.forfeit_mark;
  league.ranking = state.ranking;
  league.host_goals.Reset(state.n, kNoResult);
  league.guest_goals.Reset(state.n, kNoResult);
  league.forfeit.Reset(state.n, 0);
  for (TeamValues* values : BaseStatistics(league)) values->assign(At(state.n), 0);
  if (HomeAwayGames(settings)) {
    league.home_games.assign(At(state.n), 0);
    league.away_games.assign(At(state.n), 0);
  }
  return league;
}

void ComputeSeasonProgress(const Settings& settings, const std::vector<RoundMatch>& timeline, LeagueState& state) {
  state.progress = SeasonProgress();
  if (timeline.empty()) return;
  LeagueState league = EmptyLeague(settings, state);
  // The inner loop does the advancing, so matches of one round must stand together in the
  // timeline; a round split in two would be recorded twice.
  for (auto next = timeline.begin(); next != timeline.end();) {
    const std::int32_t round = next->round;
    std::int32_t day = kNoDate;
    for (; next != timeline.end() && next->round == round; ++next) {
      AddMatch(settings, *next, league);
      day = std::max(day, next->date);
    }
    // Keeps the points from matches alone. With 3 points won in each round and an adjustment of
    // -3, the rounds show 0 and then 3; without restoring them, the second would show 0 again.
    const TeamValues points = league.points;
    for (const TeamAdjustment* adjustment : AdjustmentsInForce(state, day)) {
      std::int64_t& total = league.points[At(adjustment->team)];
      // Part of a season the final sums fit in may still not; it is held at the bound.
      if (__builtin_add_overflow(total, adjustment->points, &total)) {
        // A negative adjustment can overflow only downwards and a positive one only upwards, so
        // its sign picks the bound that replaces the wrapped sum.
        total = adjustment->points < 0 ? INT64_MIN : INT64_MAX;
      }
    }
    // Only the order of each round is wanted, not what the printed tables need.
    OrderLeague(settings, league, state.lots, OrderingUse::kOrderOnly);
    // Has to come before the points are restored, since it copies them with the adjustments
    // included.
    RecordRound(league, round, day, state.progress);
    league.points = points;
  }
}

}  // namespace rankora
