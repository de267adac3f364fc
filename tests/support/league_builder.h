#pragma once

// Leagues for the tests, counted by the engine itself: the results are laid
// out as a cross-table file and read by the real reader, so every statistic
// and every point system's scoring is the program's own. What a finished run
// adds on top (levels, mini records) can then be set by hand.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "core/league_state.h"
#include "core/settings.h"
#include "standings/tie_key.h"

namespace rankora::testing {

struct Result {
  int host = 0;
  int guest = 0;
  std::int64_t host_goals = 0;
  std::int64_t guest_goals = 0;
  bool forfeit = false;
};

/// The cross-table file of the named teams holding `results`, in the
/// default layout but for the result separator: ";" between cells, "x:y"
/// results (negative goals stay apart), "*" after a forfeit.
std::string CrossTableText(const std::vector<std::string>& names, const std::vector<Result>& results);

/// The league as the reader leaves it after reading that file, scored under
/// the point system of `settings`. The file layout and the teams moved to
/// the bottom are taken at their defaults: the league is read, not ordered.
LeagueState ReadLeague(const Settings& settings, const std::vector<std::string>& names,
                       const std::vector<Result>& results);

/// A league of `n` teams named "T0", "T1", ... holding `results`, with the
/// run fields prepared as the table run prepares them (no lots drawn).
LeagueState MakeLeague(const Settings& settings, int n, const std::vector<Result>& results);

/// A league of the named teams under the default settings, holding
/// `results`, standing in file order as a finished run without ties leaves it.
LeagueState NewLeague(const std::vector<std::string>& names, const std::vector<Result>& results = {});

/// A league and the settings to order it by, for tests over many leagues.
struct GeneratedLeague {
  Settings settings;
  LeagueState state;
};

/// A random league of 1 to `most_teams` teams, read and prepared for its
/// run with its lots drawn, and random settings: every point system (the
/// Soviet one with a small draw limit), every basic rule and none, each
/// tie-breaker, repetition and the completeness rule on or off, and up to
/// three teams moved to the bottom. Few goals and some missing results make
/// ties common; sometimes every team has the same points, sometimes the
/// points lie far apart.
GeneratedLeague RandomLeague(std::uint64_t seed, int most_teams);

/// Settings with every tie-breaker off: the basic rule alone decides.
Settings NoTieBreakers();

/// The parts of a key as plain numbers (every value in these tests fits).
std::vector<std::int64_t> Parts(const TieKey& key);

/// The team names in standing order.
std::vector<std::string> Order(const LeagueState& s);

/// Adds the next head-to-head level with its tied and applied teams.
void AddLevel(LeagueState& s, const TeamList& tied, const TeamList& applied);

struct MiniRecord {
  std::int64_t games = 0, points = 0, scored = 0, conceded = 0, away_scored = 0;
  std::int64_t home_games = 0, away_games = 0;
};

/// Sets a team's mini-table record at a level (home and away games too when
/// `home_away`).
void SetMini(LeagueState& s, int level, int team, const MiniRecord& r, bool home_away = false);

}  // namespace rankora::testing
