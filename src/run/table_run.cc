/*
 * Carries one run from a league file to ordered standings and reports in the output pane what was
 * read or why the run stopped. RunTable checks the path and the settings, loads the file and hands
 * it to RunTableOn, which reads the matches into the LeagueState, adjusts the points, orders the
 * league and, for a list, works out the season's progress. These steps share that one state and
 * build on each other, so their order matters. Failures travel as an optional RunFailure: a value
 * means the report is already printed and the run ends, an empty one means success.
 */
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

// Reads the file; on failure prints the report and returns it. A list's
// layout is kept in `list`.
std::optional<RunFailure> ReadLeagueOf(const Settings& settings, const RunRequest& request, const LeagueFile& file,
                                       LeagueState& state, OutputPane& pane, std::optional<ListCrossTable>& list) {
  try {
    // ReadLeague returns a layout for a list of matches and nothing otherwise, so an empty `list`
    // with no failure is a valid outcome.
    list = ReadLeague(settings, request, file, state);
    if (list) PrintListSummary(*list, pane, OutputLanguageOf(settings));
    return std::nullopt;
  } catch (const ReadError& error) {
    return ReportFailure(settings, pane, {error.location(), error.cause(), true});
  } catch (const std::exception& error) {
    // Other exceptions carry no location, so the cell is worked out from what the interrupted
    // reading left in `state`.
    return ReportFailure(settings, pane,
                         {"cell " + CellBeingRead(settings, state),
                          std::string("The file could not be read: ") + error.what() + ".", true});
  }
}

// Adjustments are resolved against the names just read, so a failure is
// reported as a reading failure is, and the run stops there. The reading
// itself succeeded: its names stay good for the window to offer.
std::optional<RunFailure> AdjustPoints(const Settings& settings, LeagueState& state, OutputPane& pane) {
  // A table up to a day counts the adjustments from that day or before.
  const std::optional<AdjustmentFailure> failure = ApplyPointAdjustments(settings, state, state.point_day);
  if (!failure) return std::nullopt;
  return ReportFailure(settings, pane, {failure->location, failure->cause});
}

std::string QuotedList(const std::vector<std::string>& texts) {
  std::string list;
  // The separator depends on what has been gathered so far, so it goes between entries and an
  // empty vector gives an empty string.
  for (const std::string& text : texts) list += (list.empty() ? "" : ", ") + QuoteForMessage(text);
  return list;
}

std::string Tr(OutputLanguage language, std::string_view text) { return std::string(Translate(language, text)); }

// Which stages count, and how to pick one when every match does.
void PrintStages(const ListCrossTable& list, OutputPane& pane, OutputLanguage language) {
  // A chosen stage takes precedence over the hint about several stages. With 90 of 120 listed
  // matches in the stage, the message gives 90 and 120. A file with one stage or none, and no
  // choice made, prints nothing.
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
  // The sentence this fills has no space between %1 and "as", so a non-empty result must end in
  // one, in translations too. Without name and group the line starts "Read as"; with both it reads
  // "Read", the name, "group", the group, "as".
  if (list.group.empty()) return name.empty() ? std::string() : name + " ";
  const std::string group = QuoteForMessage(list.group);
  if (name.empty()) return FillArguments(Tr(language, RANKORA_TR("Output", "group %1 ")), {group});
  return FillArguments(Tr(language, RANKORA_TR("Output", "%1, group %2, ")), {name, group});
}

}  // namespace

void PrintListSummary(const ListCrossTable& list, OutputPane& pane, OutputLanguage language) {
  pane.Print("");
  // The two counts are translated separately because each needs the plural form of its own number.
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
  // The last number is the longest, so its digits set the column width. With 12 teams the width is
  // 2, and team 1 is padded with one space to line up with team 12.
  const std::size_t width = std::to_string(list.teams.size()).size();
  for (std::size_t team = 0; team < list.teams.size(); ++team) {
    // Team numbers start at 1, one above the index in `list.teams`.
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
  // The lead ends in a space, so the location follows directly. Location and cause are printed as
  // they come; only the fixed lines are translated here.
  pane.Print(std::string(Translate(language, kErrorLocationLead)) + location);
  pane.Print(cause);
}

// Taking and returning the failure by value lets a caller print the report and return it in one
// statement.
RunFailure ReportFailure(const Settings& settings, OutputPane& pane, RunFailure failure) {
  PrintReadError(settings, pane, failure.location, failure.cause);
  return failure;
}

bool LeagueFileExists(const Settings& settings) {
  std::error_code ignored;
  // With the error_code overload a file system error gives false instead of an exception, so an
  // unreachable path counts as no file, as a directory does.
  return !settings.league_file.empty() && std::filesystem::is_regular_file(settings.league_file, ignored);
}

bool MarksContradict(const Settings& settings, OutputPane& pane) {
  const std::string contradiction = ContradictingMarks(settings);
  if (contradiction.empty()) return false;
  pane.Print("");
  pane.Print(FillArguments(
      Translate(OutputLanguageOf(settings),
                RANKORA_TR("Output",
                           "The settings contradict each other: %1, so no result could be read. Change one of them.")),
      {PrintableText(contradiction)}));
  return true;
}

std::optional<LeagueFile> LoadLeagueFile(const Settings& settings, OutputPane& pane,
                                         std::optional<RunFailure>& failure) {
  // Cleared first, so that after an empty result the caller can tell a missing file (no failure)
  // from an unreadable one (failure set), even when reusing the variable.
  failure.reset();
  if (!LeagueFileExists(settings)) return std::nullopt;
  try {
    return ReadLeagueFile(settings);
  } catch (const ReadError& error) {
    failure = ReportFailure(settings, pane, {error.location(), error.cause(), true});
  } catch (const std::exception& error) {
    // No league state exists at this point to derive a cell from, so the location is fixed.
    failure = ReportFailure(settings, pane,
                            {"cell A1", std::string("The file could not be read: ") + error.what() + ".", true});
  }
  return std::nullopt;
}

// Checks neither the path nor contradicting marks; a caller that loads the file itself has to call
// MarksContradict first.
std::optional<RunFailure> RunTableOn(const Settings& settings, const RunRequest& request, const LeagueFile& file,
                                     LeagueState& state, OutputPane& pane, std::mt19937_64& random) {
  std::optional<ListCrossTable> list;
  if (auto failure = ReadLeagueOf(settings, request, file, state, pane, list)) return failure;
  // Has to follow the reading, whose names the adjustments are matched against, and precede the
  // ordering, which ranks by the adjusted points.
  if (auto failure = AdjustPoints(settings, state, pane)) return failure;
  // The engine is taken by reference, so lots drawn here advance the caller's engine, and later
  // runs on it continue the sequence.
  OrderLeague(settings, state, random);
  // Reset even when no progress is wanted, so that a reused state does not show the rounds of an
  // earlier run.
  state.progress = SeasonProgress();
  // Comes after OrderLeague because it uses the lots and resolved adjustments of the ordered
  // league. Without a list there is no timeline by round to count.
  if (list && On(settings.show_progress_table)) ComputeSeasonProgress(settings, list->timeline, state);
  return std::nullopt;
}

std::mt19937_64 FreshlySeeded() {
  const std::array<std::uint32_t, 8> words = SystemRandomWords();
  // Eight 32-bit words give 256 bits of seed, which seed_seq spreads over the engine's much larger
  // state. It needs a name because the engine's constructor takes it by non-const reference.
  std::seed_seq seed(words.begin(), words.end());
  return std::mt19937_64(seed);
}

bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane, std::mt19937_64& random,
              const RunRequest& request) {
  // The file is tested first, so a missing one ends the run silently even when the marks
  // contradict each other.
  if (!LeagueFileExists(settings) || MarksContradict(settings, pane)) return false;
  std::optional<RunFailure> failure;
  const std::optional<LeagueFile> file = LoadLeagueFile(settings, pane, failure);
  // `failure` is not looked at: LoadLeagueFile has already printed any report, and both cases
  // return false.
  if (!file) return false;
  // The negation turns an empty optional, meaning no failure, into true.
  return !RunTableOn(settings, request, *file, state, pane, random);
}

bool RunTable(const Settings& settings, LeagueState& state, OutputPane& pane, const RunRequest& request) {
  std::mt19937_64 random = FreshlySeeded();
  return RunTable(settings, state, pane, random, request);
}

}  // namespace rankora
