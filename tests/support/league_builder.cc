/*
 * Turns lists of results into league states by writing them as a cross-table, reading that file
 * back and, for MakeLeague, preparing the run fields. RandomLeague builds on this path with
 * settings, results and points drawn from one seeded generator, so the order of the draws decides
 * which league a seed stands for. The remaining helpers unpack keys and standings for comparison
 * or write head-to-head records into a state by hand.
 */
#include "support/league_builder.h"

#include "core/front_end_rules.h"
#include "core/settings_registry.h"
#include "input/cross_table_reader.h"
#include "run/table_run.h"
#include "standings/standings.h"
#include "support/test_support.h"

namespace rankora::testing {

// Rows are hosts and columns guests, and a pairing without a result stays an empty cell. For T0
// beating T1 2:1 the text is "T0;;2:1" and then "T1;;". If a pairing is listed twice, the later
// result replaces the earlier one.
std::string CrossTableText(const std::vector<std::string>& names, const std::vector<Result>& results) {
  const std::size_t n = names.size();
  std::vector<std::string> cells(n * n);
  for (const Result& r : results) {
    cells[At(r.host) * n + At(r.guest)] =
        std::to_string(r.host_goals) + ":" + std::to_string(r.guest_goals) + (r.forfeit ? "*" : "");
  }
  std::string text;
  for (std::size_t host = 0; host < n; ++host) {
    text += names[host];
    for (std::size_t guest = 0; guest < n; ++guest) text += ";" + cells[host * n + guest];
    text += "\n";
  }
  return text;
}

LeagueState ReadLeague(const Settings& settings, const std::vector<std::string>& names,
                       const std::vector<Result>& results) {
  const Settings layout;
  Settings reading = settings;
  reading.data_separator = layout.data_separator;
  // A colon keeps negative goals apart from the separator.
  reading.result_separator = ":";
  reading.forfeit_mark = layout.forfeit_mark;
  reading.input_encoding = layout.input_encoding;
  reading.skip_first_row = 0;
  reading.skip_first_column = 0;
  // Cleared only in the copy; the caller's settings still name the moved teams when the league is
  // ordered.
  reading.moved_to_bottom.clear();
  // league_file holds what dir.Write returns, so dir stays in scope until the reader is done.
  const ScratchDir dir;
  reading.league_file = dir.Write("league.csv", CrossTableText(names, results));
  LeagueState state;
  ReadCrossTable(reading, state);
  return state;
}

LeagueState MakeLeague(const Settings& settings, int n, const std::vector<Result>& results) {
  std::vector<std::string> names;
  for (int t = 0; t < n; ++t) names.push_back("T" + std::to_string(t));
  LeagueState s = ReadLeague(settings, names, results);
  PrepareRunFields(settings, s);
  return s;
}

// PrepareRunFields is not called here; only original_points and the order are filled in, and
// levels come from AddLevel.
LeagueState NewLeague(const std::vector<std::string>& names, const std::vector<Result>& results) {
  LeagueState s = ReadLeague(Settings(), names, results);
  s.original_points.assign(At(s.n), 0);
  for (int t = 0; t < s.n; ++t) s.order.push_back(t);
  return s;
}

namespace {

std::int64_t Flag(std::mt19937_64& random) { return static_cast<std::int64_t>(random() % 2); }

// The draw limit is drawn for every system, so each choice uses up the same two numbers of the
// generator.
void RandomPointSystem(std::mt19937_64& random, Settings& s) {
  const PointSystemChoice& choice = kPointSystems[random() % kPointSystems.size()];
  s.points_for_win = choice.points_for_win;
  if (choice.flag) *IntegerField(s, Setting(*choice.flag)) = 1;
  s.draw_limit = static_cast<std::int64_t>(random() % 4);
}

Settings RandomSettings(std::mt19937_64& random, int n) {
  Settings s;
  RandomPointSystem(random, s);
  const int rule = static_cast<int>(random() % 4);
  s.rank_by_points = rule == 0 ? 1 : 0;
  s.rank_by_points_per_game = rule == 1 ? 1 : 0;
  s.rank_by_points_ratio = rule == 2 ? 1 : 0;  // rule 3: none chosen
  for (std::int64_t* flag :
       {&s.head_to_head, &s.head_to_head_only_when_complete, &s.repeat_head_to_head, &s.by_goal_average,
        &s.by_goal_difference, &s.by_goals_scored, &s.by_wins, &s.by_away_wins, &s.by_ranking}) {
    *flag = Flag(random);
  }
  // Lots are distinct and leave no place shared, so they are on in only one league out of four.
  s.by_lots = random() % 4 == 0 ? 1 : 0;
  for (std::size_t slot = 0; slot < 2; ++slot) {
    s.mini_by_goal_difference[slot] = Flag(random);
    s.mini_by_away_goals[slot] = Flag(random);
    s.mini_by_goals_scored[slot] = Flag(random);
  }
  const int moved = static_cast<int>(random() % 4);
  // Numbers run from 1 to n and may repeat, so a team can be lowered more than once; with n = 1
  // every draw names the only team.
  for (int i = 0; i < moved; ++i) s.moved_to_bottom.push_back(static_cast<std::int64_t>(random() % n) + 1);
  return s;
}

std::vector<Result> RandomResults(std::mt19937_64& random, int n) {
  const std::uint64_t most_goals = 1 + random() % 3;
  const bool some_missing = random() % 2 == 0;
  std::vector<Result> results;
  for (int h = 0; h < n; ++h) {
    for (int v = 0; v < n; ++v) {
      if (h == v || (some_missing && random() % 5 == 0)) continue;
      // Braces evaluate their elements from left to right, which fixes host goals, guest goals and
      // forfeit as the order of the draws. Ordinary call arguments would not guarantee that, and a
      // seed could then give different leagues.
      results.push_back({h, v, static_cast<std::int64_t>(random() % (most_goals + 1)),
                         static_cast<std::int64_t>(random() % (most_goals + 1)), random() % 10 == 0});
    }
  }
  return results;
}

}  // namespace

// most_teams must be at least 1, since it is the divisor of the draw.
GeneratedLeague RandomLeague(std::uint64_t seed, int most_teams) {
  std::mt19937_64 random(seed);
  const int n = 1 + static_cast<int>(random() % static_cast<std::uint64_t>(most_teams));
  GeneratedLeague g;
  g.settings = RandomSettings(random, n);
  g.state = MakeLeague(g.settings, n, RandomResults(random, n));
  // 0 puts every team on 12 points, 1 adds 0 to 299 to each team's points, and 2 keeps the points
  // as scored.
  const int points = static_cast<int>(random() % 3);
  if (points == 0) g.state.points.assign(At(n), 12);
  // Base points far apart, so that lowering a moved team by 100 does not
  // bring it below the others by itself.
  if (points == 1) {
    for (std::int64_t& p : g.state.points) p += static_cast<std::int64_t>(random() % 300);
  }
  // Only the seven values -3 to 3 occur, so larger leagues must repeat some and the ranking cannot
  // settle every tie.
  for (std::int64_t& r : g.state.ranking) r = static_cast<std::int64_t>(random() % 7) - 3;
  if (On(g.settings.by_lots)) DrawLots(g.state, random);
  return g;
}

// Criteria not named here keep their defaults, so a tie-breaker that is on by default has to be
// switched off here as well.
Settings NoTieBreakers() {
  Settings s;
  s.head_to_head = 0;
  s.by_goal_difference = 0;
  s.by_goals_scored = 0;
  s.by_wins = 0;
  s.by_away_wins = 0;
  return s;
}

// Only the first key.size entries belong to the key; the rest of the array is not read.
std::vector<std::int64_t> Parts(const TieKey& key) {
  std::vector<std::int64_t> parts;
  for (int i = 0; i < key.size; ++i) parts.push_back(static_cast<std::int64_t>(key.parts[At(i)]));
  return parts;
}

std::vector<std::string> Order(const LeagueState& s) {
  std::vector<std::string> names;
  for (const int team : s.order) names.push_back(s.names[At(team)]);
  return names;
}

// Both lists grow together, so one index serves a level in each, and the count is taken from their
// length.
void AddLevel(LeagueState& s, const TeamList& tied, const TeamList& applied) {
  s.tied_teams.push_back(tied);
  s.head_to_head_applied.push_back(applied);
  s.head_to_head_levels = static_cast<int>(s.tied_teams.size());
}

// The team has to enter the level's group first, because MiniIndex then looks up its slot there.
// Home and away games are written only under the flag that EnterMiniGroup was also given.
void SetMini(LeagueState& s, int level, int team, const MiniRecord& r, bool home_away) {
  EnterMiniGroup(s, level, {team}, home_away);
  const std::size_t p = At(level);
  const std::size_t i = At(MiniIndex(s, level, team));
  s.mini_games[p][i] = r.games;
  s.mini_points[p][i] = r.points;
  s.mini_goals_for[p][i] = r.scored;
  s.mini_goals_against[p][i] = r.conceded;
  s.mini_away_goals_for[p][i] = r.away_scored;
  if (home_away) {
    s.mini_home_games[p][i] = r.home_games;
    s.mini_away_games[p][i] = r.away_games;
  }
}

}  // namespace rankora::testing
