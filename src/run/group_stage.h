#pragma once

// A tournament with groups: a list of matches whose matches carry a group
// is read group by group, each group a league of its own under the rules in
// force, and the teams of one place of every group can be ranked together.

#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "core/output_pane.h"
#include "core/run_request.h"
#include "core/settings.h"
#include "core/tournament.h"
#include "input/league_file.h"
#include "input/match_list_reader.h"
#include "run/run_report.h"

namespace rankora {

/// The settings of one group's tables: its files named after the league
/// and the group.
Settings GroupSettings(const Settings& settings, const std::string& group);

/// The request of one group's run: the league's, with its matches alone.
RunRequest GroupRequest(const RunRequest& request, const std::string& group);

/// What one group's run printed while it read the group.
using GroupReport = std::vector<std::string>;

/// Reads and orders every group of `grouped` (the file's list laid out
/// whole) from `file` into tournament.group_leagues, and the ranking across
/// groups when it is wanted; `state` holds the names and stages of the
/// whole file. Each group's reading
/// report goes to `reports`, in group order. Returns the failure of a
/// group that could not be read, whose report is the last.
std::optional<RunFailure> RunGroupStage(const Settings& settings, const RunRequest& request, const LeagueFile& file,
                                        const ListCrossTable& grouped, LeagueState& state, Tournament& tournament,
                                        std::vector<GroupReport>& reports, std::mt19937_64& random);

/// The settings the ranking across groups is ordered, explained and
/// written with: the basic rule in force, then the criteria of
/// settings.across_groups_order, each on; no head-to-head, since its teams
/// never met; files named `<league>_place<N>`.
Settings PlaceRankingSettings(const Settings& settings);

/// Ranks the teams in place settings.ranked_place of every group of
/// `tournament` (groups with fewer teams have none there) into
/// tournament.place_ranking, counting only the games against the teams placed 1
/// to settings.count_only_top when that is above 0. Makes no ranking when
/// it is not wanted or the place is below 1.
void RankPlaceAcrossGroups(const Settings& settings, Tournament& tournament, std::mt19937_64& random);

}  // namespace rankora
