#include "run/table_run.h"

#include <array>
#include <cstdint>
#include <exception>
#include <filesystem>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "core/front_end_rules.h"
#include "core/output_language.h"
#include "core/printable_text.h"
#include "core/system_random.h"
#include "core/team_names.h"
#include "input/cross_table_reader.h"
#include "input/cross_table_text.h"
#include "input/match_dates.h"
#include "input/match_list_reader.h"
#include "input/message_text.h"
#include "run/point_adjustments.h"
#include "run/season_progress.h"
#include "standings/standings.h"

namespace rankora {

namespace {

bool IsExistingFile(const std::string& path) {
  if (path.empty()) return false;
  std::error_code ignored;
  return std::filesystem::is_regular_file(path, ignored);
}

// A file whose first row names the columns of a list of matches is read as
// one; any other file is a cross-table, read as it always was. Returns the
// list when the file was one.
std::optional<ListCrossTable> ReadLeagueFile(const Settings& settings, LeagueState& state,
                                             const CrossTableText* loaded) {
  state.reading_team = -1;
  state.reading_cell = -1;
  CrossTableText own_text;
  if (loaded == nullptr) {
    own_text = LoadLeagueText(settings);
    loaded = &own_text;
  }
  const std::string_view text = loaded->text();
  if (std::optional<ListCrossTable> list = ReadMatchListFile(settings, text, state)) return list;
  if (!settings.stage.empty()) {
    throw ReadError::AtPlace("the stage chosen", "The stage " + QuoteForMessage(settings.stage) +
                                                     " was chosen, but a cross-table has no stages.");
  }
  if (settings.until_round != 0 || !settings.until_date.empty()) {
    throw ReadError::AtPlace(settings.until_round != 0 ? "the round chosen" : "the date chosen",
                             "A cross-table gives neither rounds nor dates, so it has no table but its last.");
  }
  ReadCrossTableText(settings, text, state);
  return std::nullopt;
}

// Reads the file; on failure prints the report and returns false. A list's
// layout is kept in `list`.
bool ReadLeague(const Settings& settings, LeagueState& state, OutputPane& pane, const CrossTableText* text,
                std::optional<ListCrossTable>& list) {
  state.read_failed = 0;
  try {
    list = ReadLeagueFile(settings, state, text);
    if (list) PrintListSummary(*list, pane, OutputLanguageOf(settings));
    return true;
  } catch (const ReadError& error) {
    PrintReadError(settings, pane, error.location(), error.cause());
  } catch (const std::exception& error) {
    PrintReadError(settings, pane, "cell " + CellBeingRead(settings, state),
                   std::string("The file could not be read: ") + error.what() + ".");
  }
  state.read_failed = 1;
  return false;
}

// Adjustments are resolved against the names just read, so a failure is
// reported as a reading failure is, and the run stops there. The reading
// itself succeeded: its names stay good for the window to offer.
bool AdjustPoints(const Settings& settings, LeagueState& state, OutputPane& pane) {
  std::optional<AdjustmentFailure> failure;
  if (state.point_day == kNoDate) {
    failure = ApplyPointAdjustments(settings, state);
  } else {
    // A table up to a day counts the adjustments from that day or before.
    Settings in_force = settings;
    std::erase_if(in_force.adjustments, [&state](const PointAdjustment& adjustment) {
      const std::optional<std::int32_t> from = ParseDate(adjustment.date, DateLayout::kIso);
      return from && *from > state.point_day;
    });
    failure = ApplyPointAdjustments(in_force, state);
  }
  if (!failure) return true;
  PrintReadError(settings, pane, failure->location, failure->cause);
  return false;
}

// Head-to-head levels: one per possible smaller tied group with repetition,
// else just the first.
int HeadToHeadLevels(const Settings& settings, int n) {
  if (!On(settings.repeat_head_to_head)) return 1;
  return n <= 1 ? 0 : n - 1;
}

std::string QuotedList(const std::vector<std::string>& texts) {
  std::string list;
  for (const std::string& text : texts) list += (list.empty() ? "" : ", ") + QuoteForMessage(text);
  return list;
}

std::string Tr(OutputLanguage language, std::string_view text) { return std::string(Translate(language, text)); }

// Which stages count, and how to pick one when every match does.
void PrintStages(const ListCrossTable& list, OutputPane& pane, OutputLanguage language) {
  if (!list.stage.empty()) {
    pane.Print(FillArguments(
        Tr(language, RANKORA_TR("Output", "Only the matches of stages that begin with %1 count: %2 of the file's %3.")),
        {QuoteForMessage(list.stage), std::to_string(list.matches), std::to_string(list.listed)}));
  } else if (list.stages.size() > 1) {
    const auto count = static_cast<std::int64_t>(list.stages.size());
    pane.Print(FillArguments(TranslateCount(language,
                                            RANKORA_TR_N("Output",
                                                         "The file holds %n stages, and every match counts. To "
                                                         "count one, choose it under \"Stage\" or with --stage: %1."),
                                            count),
                             {QuotedList(list.stages)}));
  }
}

// What was read, before "as a list": the competition, and the group of a
// group's run.
std::string ReadWhat(const ListCrossTable& list, OutputLanguage language) {
  const std::string name = list.name.empty() ? std::string() : QuoteForMessage(list.name);
  if (list.group.empty()) return name.empty() ? std::string() : name + " ";
  const std::string group = QuoteForMessage(list.group);
  if (name.empty()) return FillArguments(Tr(language, RANKORA_TR("Output", "group %1 ")), {group});
  return FillArguments(Tr(language, RANKORA_TR("Output", "%1, group %2, ")), {name, group});
}

}  // namespace

std::vector<std::string> LeagueFileStages(const Settings& settings) {
  if (!IsExistingFile(settings.league_file)) return {};
  try {
    const CrossTableText league_text = LoadLeagueText(settings);
    Settings every_stage = settings;
    every_stage.stage.clear();
    const std::optional<ListCrossTable> list = LayOutMatchListFile(every_stage, league_text.text());
    return list ? list->stages : std::vector<std::string>();
  } catch (const std::exception&) {
    return {};
  }
}

void PrintListSummary(const ListCrossTable& list, OutputPane& pane, OutputLanguage language) {
  pane.Print("");
  pane.Print(FillArguments(Tr(language, RANKORA_TR("Output", "Read %1as %2 %3.")),
                           {ReadWhat(list, language),
                            TranslateCount(language, RANKORA_TR_N("Output", "a list of %n matches"),
                                           static_cast<std::int64_t>(list.matches)),
                            TranslateCount(language, RANKORA_TR_N("Output", "between %n teams"),
                                           static_cast<std::int64_t>(list.teams.size()))}));
  // A group's run is one of several: the whole file's stages are told once.
  if (list.group.empty()) PrintStages(list, pane, language);
  for (const auto& [earlier, later] : NamesDifferingOnlyByCase(list.teams)) {
    pane.Print(FillArguments(
        Tr(language, RANKORA_TR("Output", "Warning: %1 and %2 differ only by case; they are read as two teams.")),
        {QuoteForMessage(earlier), QuoteForMessage(later)}));
  }
  // Team numbers serve moves to the bottom, which a group's run does not make.
  if (list.teams.empty() || !list.group.empty()) return;
  //: The quoted words are the window's label of the list of those teams.
  pane.Print(Tr(language, RANKORA_TR("Output", "Team numbers for \"Teams moved to the bottom of the table\":")));
  const std::size_t width = std::to_string(list.teams.size()).size();
  for (std::size_t team = 0; team < list.teams.size(); ++team) {
    const std::string number = std::to_string(team + 1);
    pane.Print(std::string(width - number.size(), ' ') + number + " " + PrintableText(list.teams[team]));
  }
}

void PrintReadError(const Settings& settings, OutputPane& pane, const std::string& location, const std::string& cause) {
  const OutputLanguage language = OutputLanguageOf(settings);
  pane.Print("");
  pane.Print(LeagueFileLabel(settings));
  pane.Print(Translate(language, RANKORA_TR("Output", "Error reading the file.")));
  pane.Print(Translate(language, RANKORA_TR("Output",
                                            "Check that all the data in the file is correct and that there "
                                            "are no unnecessary fields besides the table.")));
  pane.Print(std::string(Translate(language, kErrorLocationLead)) + location);
  pane.Print(cause);
}

// Levels are only listed here; a level's mini rows are allocated when a
// mini-table of that level starts, for the teams of its group.
void PrepareRunFields(const Settings& settings, LeagueState& state) {
  const std::size_t n = At(state.n);
  const std::size_t levels = At(HeadToHeadLevels(settings, state.n));
  state.original_points.assign(n, 0);
  state.tied_teams.assign(levels, {});
  state.head_to_head_applied.assign(levels, {});
  const bool head_to_head = On(settings.head_to_head);
  const bool home_away = HomeAwayGames(settings);
  state.mini_teams.assign(head_to_head ? levels : 0, {});
  for (auto* rows : {&state.mini_games, &state.mini_points, &state.mini_goals_for, &state.mini_goals_against,
                     &state.mini_away_goals_for}) {
    rows->assign(head_to_head ? levels : 0, {});
  }
  for (auto* rows : {&state.mini_home_games, &state.mini_away_games}) {
    rows->assign(head_to_head && home_away ? levels : 0, {});
  }
  state.order.assign(n, 0);
  state.shared_positions.clear();
  state.head_to_head_levels = 0;
  state.lots.clear();
}

namespace {

// The run; reads the file itself when `text` is null.
bool RunTableOn(const Settings& settings, LeagueState& state, OutputPane& pane, std::mt19937_64& random,
                const CrossTableText* text) {
  if (!IsExistingFile(settings.league_file)) return false;
  if (const std::string contradiction = ContradictingMarks(settings); !contradiction.empty()) {
    pane.Print("");
    pane.Print(FillArguments(
        Translate(
            OutputLanguageOf(settings),
            RANKORA_TR("Output",
                       "The settings contradict each other: %1, so no result could be read. Change one of them.")),
        {PrintableText(contradiction)}));
    return false;
  }
  state.groups.clear();
  state.group_leagues.clear();
  state.place_ranking.clear();
  state.place_team_groups.clear();
  std::optional<ListCrossTable> list;
  if (!ReadLeague(settings, state, pane, text, list)) return false;
  if (!AdjustPoints(settings, state, pane)) return false;
  PrepareRunFields(settings, state);
  if (On(settings.by_lots)) {
    state.lots.assign(At(state.n), 0);
    DrawLots(state, random);
  }
  OrderStandings(settings, state);
  state.progress = SeasonProgress();
  if (list && On(settings.show_progress_table)) ComputeSeasonProgress(settings, list->timeline, state);
  return true;
}

// Seeded afresh for every run, so that a tie the lots decide is drawn anew.
std::mt19937_64 FreshlySeeded() {
  const std::array<std::uint32_t, 8> words = SystemRandomWords();
  std::seed_seq seed(words.begin(), words.end());
  return std::mt19937_64(seed);
}

}  // namespace

bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane, std::mt19937_64& random) {
  return RunTableOn(settings, state, pane, random, nullptr);
}

bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane) {
  std::mt19937_64 random = FreshlySeeded();
  return RunTableOn(settings, state, pane, random, nullptr);
}

bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane, const CrossTableText& text) {
  std::mt19937_64 random = FreshlySeeded();
  return RunTableOn(settings, state, pane, random, &text);
}

}  // namespace rankora
