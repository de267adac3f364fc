#include "output/standard_tables.h"

// Both tables are the standings start followed by groups of goals (GF:GA)
// and of results (W—D—L); the full table repeats the groups for home and
// away games. A group is described once and serves heading and rows alike.

#include <algorithm>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "core/output_language.h"
#include "core/table_zones.h"
#include "output/adjustment_notes.h"
#include "output/number_text.h"
#include "output/standings_line.h"
#include "output/table_files.h"
#include "output/text_layout.h"

namespace rankora {

namespace {

constexpr std::string_view kEmDash = "\xE2\x80\x94";

struct GoalsGroup {
  const TeamValues& scored;
  const TeamValues& conceded;
  int scored_width;
  int conceded_width;
  std::string_view scored_head;
  std::string_view conceded_head;
};

struct ResultsGroup {
  const TeamValues& wins;
  const TeamValues& draws;
  const TeamValues& losses;
  int wins_width;
  int draws_width;
  int losses_width;
  std::string_view wins_head;
  std::string_view draws_head;
  std::string_view losses_head;
};

// One stretch of the table: its goals group after `separator`, then its
// results group after one blank.
struct Stretch {
  std::string_view separator;
  GoalsGroup goals;
  ResultsGroup results;
};

void AppendGoals(std::string& txt, std::string_view scored, std::string_view conceded, const GoalsGroup& group) {
  AppendPadLeft(txt, scored, group.scored_width);
  txt += ':';
  AppendPadLeft(txt, conceded, group.conceded_width);
}

void AppendResults(std::string& txt, std::string_view wins, std::string_view draws, std::string_view losses,
                   const ResultsGroup& group) {
  AppendPadLeft(txt, wins, group.wins_width);
  txt.append(kEmDash);
  AppendDashLeft(txt, draws, group.draws_width);
  txt.append(kEmDash);
  AppendDashLeft(txt, losses, group.losses_width);
}

void AppendStretchHeading(const Stretch& stretch, TableLine& line) {
  std::string& txt = line.txt;
  txt.append(stretch.separator);
  AppendGoals(txt, "GF", "GA", stretch.goals);
  txt += ' ';
  AppendResults(txt, "W", "D", "L", stretch.results);
  for (std::string_view head : {stretch.goals.scored_head, stretch.goals.conceded_head, stretch.results.wins_head,
                                stretch.results.draws_head, stretch.results.losses_head}) {
    line.row.AddHead(head, CellKind::kWhole);
  }
}

void AppendStretchCells(const Stretch& stretch, std::size_t team, TableLine& line) {
  std::string& txt = line.txt;
  const GoalsGroup& g = stretch.goals;
  const ResultsGroup& r = stretch.results;
  txt.append(stretch.separator);
  AppendGoals(txt, WholeText(g.scored[team]), WholeText(g.conceded[team]), g);
  txt += ' ';
  AppendResults(txt, WholeText(r.wins[team]), WholeText(r.draws[team]), WholeText(r.losses[team]), r);
  for (std::int64_t value : {g.scored[team], g.conceded[team], r.wins[team], r.draws[team], r.losses[team]}) {
    line.row.AddWhole(value);
  }
}

Stretch OverallStretch(const LeagueState& s, const ColumnWidths& w) {
  return {" ",
          {s.goals_for, s.goals_against, w.goals_for, w.goals_against, RANKORA_TR("Output", "goals for"),
           RANKORA_TR("Output", "goals against")},
          {s.wins, s.draws, s.losses, w.wins, w.draws, w.losses, RANKORA_TR("Output", "wins"),
           RANKORA_TR("Output", "draws"), RANKORA_TR("Output", "losses")}};
}

Stretch HomeStretch(const LeagueState& s, const ColumnWidths& w) {
  return {"  ",
          {s.home_goals_for, s.home_goals_against, w.home_goals_for, w.home_goals_against,
           RANKORA_TR("Output", "home goals for"), RANKORA_TR("Output", "home goals against")},
          {s.home_wins, s.home_draws, s.home_losses, w.home_wins, w.home_draws, w.home_losses,
           RANKORA_TR("Output", "home wins"), RANKORA_TR("Output", "home draws"), RANKORA_TR("Output", "home losses")}};
}

Stretch AwayStretch(const LeagueState& s, const ColumnWidths& w) {
  return {"  ",
          {s.away_goals_for, s.away_goals_against, w.away_goals_for, w.away_goals_against,
           RANKORA_TR("Output", "away goals for"), RANKORA_TR("Output", "away goals against")},
          {s.away_wins, s.away_draws, s.away_losses, w.away_wins, w.away_draws, w.away_losses,
           RANKORA_TR("Output", "away wins"),
           // "away drawe" is spelt so in the files others read; it must not be mended.
           RANKORA_TR("Output", "away drawe"), RANKORA_TR("Output", "away losses")}};
}

// A table with point adjustments has a column of one character after the
// points, holding the mark of each adjusted team; others have none.
int MarkWidth(const LeagueState& s) { return s.adjustments.empty() ? 0 : 1; }

// The line over the full table's heading that names the home and away parts.
std::string HomeAwayLine(const LeagueState& s, const ColumnWidths& w) {
  std::string line;
  AppendBlanks(line,
               12 + w.name + w.games + w.goals_for + w.goals_against + w.wins + w.draws + w.losses + MarkWidth(s));
  line += "  ";
  AppendPadRight(line, "home",
                 4 + w.home_goals_for + w.home_goals_against + w.home_wins + w.home_draws + w.home_losses);
  line += "  away";
  return line;
}

// `pattern` in `language` with its arguments filled in; in English, the
// text the TXT file keeps.
std::string InLanguage(OutputLanguage language, std::string_view pattern,
                       std::initializer_list<std::string_view> arguments) {
  return FillArguments(Translate(language, pattern), arguments);
}

// "Places 1-4: Champions League", "Place 5: Europa League".
std::string ZoneLegendLine(const TableZone& zone, OutputLanguage language) {
  const std::string first = std::to_string(zone.first);
  if (zone.first == zone.last) return InLanguage(language, RANKORA_TR("Output", "Place %1: %2"), {first, zone.label});
  return InLanguage(language, RANKORA_TR("Output", "Places %1-%2: %3"), {first, std::to_string(zone.last), zone.label});
}

// A list whose matches have results gives each team its form; a
// cross-table's matches have no order, and a list without results no form.
bool HasForm(const LeagueState& s) {
  return std::any_of(s.form.begin(), s.form.end(), [](const std::string& form) { return !form.empty(); });
}

void PrintStretches(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                    const std::vector<Stretch>& stretches, StandingsSinks& sinks, bool with_form = false) {
  TableLine line;
  AppendStandingsHeading(widths, line);
  const bool marks = MarkWidth(state) > 0;
  if (marks) line.txt += ' ';
  for (const Stretch& stretch : stretches) AppendStretchHeading(stretch, line);
  const TableZones zones = ZonesWithin(TableZonesOf(settings), state.n);
  const std::vector<int> zone_of = ZoneOfEachPlace(zones, state.n);
  // The rule spans the table: as wide as its heading, which every row matches.
  const std::string rule(static_cast<std::size_t>(DisplayWidth(line.txt)), '-');
  line.row.set_zoned(!zones.empty());
  if (with_form) line.row.SetForm("form");
  sinks.WriteHeading(line.txt, line.row);

  const std::vector<bool> shared = SharedPlaces(state);
  const std::vector<bool> moved = MovedTeams(settings, state);
  const std::vector<bool> adjusted = AdjustedTeams(state);
  for (int position = 0; position < state.n; ++position) {
    line.Clear();
    AppendStandingsStart(state, widths, position, shared[static_cast<std::size_t>(position)], line);
    const auto team = static_cast<std::size_t>(state.order[static_cast<std::size_t>(position)]);
    if (marks) {
      // The points cell is the last one so far; the CSV file keeps the bare number.
      line.txt += adjusted[team] ? kAdjustedMark : std::string_view(" ");
      if (adjusted[team]) line.row.MarkLast(kAdjustedMark);
    }
    line.row.set_moved(moved[team]);
    const auto place = static_cast<std::size_t>(position);
    const bool zone_ends = place + 1 < zone_of.size() && zone_of[place] != zone_of[place + 1];
    line.row.set_zone(zone_of[place]);
    line.row.set_zone_ends(zone_ends);
    for (const Stretch& stretch : stretches) AppendStretchCells(stretch, team, line);
    if (with_form) line.row.SetForm(team < state.form.size() ? state.form[team] : std::string_view());
    sinks.Write(line.txt, line.row);
    if (zone_ends) sinks.WriteTxt(rule);
  }
  // The page and the workbook show the zones their own way.
  const OutputLanguage language = OutputLanguageOf(settings);
  for (const TableZone& zone : zones) {
    sinks.WriteTxt(ZoneLegendLine(zone, language), ZoneLegendLine(zone, OutputLanguage::kEnglish));
  }
  sinks.WriteAdjustmentNotes(state);
  sinks.Close();
}

std::string PlaceTitle(const Settings& settings, OutputLanguage language) {
  return InLanguage(language, RANKORA_TR("Output", "Place %1 across groups"), {std::to_string(settings.ranked_place)});
}

}  // namespace

void PrintStandardTable(const Settings& settings, const LeagueState& state, const ColumnWidths& widths,
                        OutputPane& pane, OutputFiles& files, TableSink& published) {
  StandingsSinks sinks(settings, TableKind::kStandard, pane, files, published);
  PrintStretches(settings, state, widths, {OverallStretch(state, widths)}, sinks, HasForm(state));
}

void PrintFullTable(const Settings& settings, const LeagueState& state, const ColumnWidths& widths, OutputPane& pane,
                    OutputFiles& files, TableSink& published) {
  StandingsSinks sinks(settings, TableKind::kFull, pane, files, published);
  sinks.WriteTxtHeading(HomeAwayLine(state, widths));
  PrintStretches(settings, state, widths,
                 {OverallStretch(state, widths), HomeStretch(state, widths), AwayStretch(state, widths)}, sinks);
}

void PrintPlaceTable(const Settings& settings, const LeagueState& state, const std::vector<std::string>& team_groups,
                     const ColumnWidths& widths, OutputPane& pane, OutputFiles& files, TableSink& published) {
  StandingsSinks sinks(settings, TableKind::kPlace, pane, files, published);
  const OutputLanguage language = OutputLanguageOf(settings);
  const std::string english_title = PlaceTitle(settings, OutputLanguage::kEnglish);
  // The page and the workbook translate a kind's title themselves; this one
  // is given to them as it reads.
  sinks.set_title(PlaceTitle(settings, language));
  sinks.WriteTxt(PlaceTitle(settings, language), english_title);
  const Stretch stretch = OverallStretch(state, widths);
  const bool qualify = settings.qualifying_count > 0;
  TableLine line;
  AppendStandingsHeading(widths, line);
  AppendStretchHeading(stretch, line);
  if (qualify) {
    line.txt += " Q";
    line.row.AddHead(RANKORA_TR("Output", "qualifies"), CellKind::kText);
  }
  line.txt += "  Group";
  line.row.AddHead(RANKORA_TR("Output", "group"), CellKind::kText);
  sinks.WriteHeading(line.txt, line.row);
  const std::vector<bool> shared = SharedPlaces(state);
  for (int position = 0; position < state.n; ++position) {
    line.Clear();
    AppendStandingsStart(state, widths, position, shared[At(position)], line);
    const std::size_t team = At(state.order[At(position)]);
    AppendStretchCells(stretch, team, line);
    if (qualify) {
      const bool qualifies = position < settings.qualifying_count;
      line.txt += qualifies ? " Q" : "  ";
      line.row.AddText(qualifies ? "Q" : "");
    }
    line.txt += "  " + team_groups[team];
    line.row.AddText(team_groups[team]);
    sinks.Write(line.txt, line.row);
  }
  if (qualify) {
    const std::int64_t count = std::min<std::int64_t>(settings.qualifying_count, state.n);
    constexpr std::string_view kQualifyNote = RANKORA_TR("Output", "Q: the first %1 qualify.");
    const std::string number = std::to_string(count);
    sinks.WriteNote(InLanguage(language, kQualifyNote, {number}),
                    InLanguage(OutputLanguage::kEnglish, kQualifyNote, {number}));
  }
  if (settings.count_only_top > 0) {
    constexpr std::string_view kTopNote =
        RANKORA_TR("Output", "Only the games against the teams placed 1 to %1 of each group count.");
    const std::string number = std::to_string(settings.count_only_top);
    sinks.WriteNote(InLanguage(language, kTopNote, {number}), InLanguage(OutputLanguage::kEnglish, kTopNote, {number}));
  }
  sinks.Close();
}

}  // namespace rankora
