#include "input/match_list_reader.h"

// The list is read line by line into matches between teams numbered as they
// first appear; only then are the teams sorted and the matches laid out row
// by row in that order. Handing the laid-out text to the cross-table reader,
// rather than counting the matches here again, is what makes a list and its
// cross-table give the same league to the byte: one reader, one counting,
// one scoring. Each cell is checked to read back as its match first, since
// a forfeit mark made of digits or "-" would blur into the goals.

#include <algorithm>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <unordered_map>
#include <utility>

#include "core/team_names.h"
#include "input/cell_name.h"
#include "input/cross_table_reader.h"
#include "input/csv_splitter.h"
#include "input/football_json.h"
#include "input/match_counter.h"
#include "input/match_dates.h"
#include "input/message_text.h"
#include "core/name_collation.h"

namespace rankora {

namespace {

// The layout of the cross-table a list is laid out as.
constexpr std::string_view kCellSeparator = ";";
constexpr std::string_view kResultSeparator = "-";

bool IsBlank(std::string_view cell) { return TrimBlanks(cell).empty(); }

// Removes every occurrence of a non-empty mark; returns whether there was one.
bool RemoveMark(std::string& text, std::string_view mark) {
  if (mark.empty()) return false;
  bool found = false;
  for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at)) {
    text.erase(at, mark.size());
    found = true;
  }
  return found;
}

// The index of `text` among `texts`, added when new.
std::int32_t Interned(std::vector<std::string>& texts, std::unordered_map<std::string, std::int32_t>& index,
                      std::string_view text) {
  const auto [found, added] = index.try_emplace(std::string(text), static_cast<std::int32_t>(texts.size()));
  if (added) texts.emplace_back(text);
  return found->second;
}

// Reads the lines after the heading into matches.
class ListParser {
 public:
  ListParser(const Settings& settings, const MatchListHeading& heading)
      : mark_(settings.forfeit_mark), heading_(heading) {}

  ListedMatches Read(std::string_view text) {
    CsvCursor cursor(text, heading_.separator);
    CsvCells buffer;
    // A line of a list holds two names and two goals: some 24 bytes at least.
    list_.matches.reserve(text.size() / 24);
    std::size_t records = 0;
    // The heading is the first record; the cursor passes over what is left of it.
    for (; cursor.StartRecord(); ++records) {
      if (records == 0) continue;
      cursor.ReadRestOfRecord(buffer);
      line_ = records + 1;
      ReadLine(buffer.cells);
    }
    list_.lines = records;
    return std::move(list_);
  }

 private:
  using Cells = std::span<const std::string_view>;

  static std::string_view CellAt(Cells cells, std::size_t column) {
    return column < cells.size() ? cells[column] : std::string_view();
  }

  std::string Line() const { return std::to_string(line_); }

  [[noreturn]] void Fail(std::size_t column, const std::string& cause) const {
    throw ReadError(CellName(column, line_), cause);
  }

  void ReadLine(Cells cells) {
    if (std::all_of(cells.begin(), cells.end(), IsBlank)) return;
    ListedMatch match;
    match.line = line_;
    match.host = static_cast<std::uint32_t>(Team(cells, heading_.host, "host"));
    match.guest = static_cast<std::uint32_t>(Team(cells, heading_.guest, "guest"));
    if (match.host == match.guest) {
      Fail(heading_.guest, "Line " + Line() + " holds " + QuoteForMessage(list_.names[match.host]) +
                               " as both host and guest (" + TeamColumns() + "), but a team cannot play itself.");
    }
    match.column = static_cast<std::uint32_t>(heading_.UsesScore() ? heading_.score : heading_.host_goals);
    if (heading_.UsesScore()) {
      ReadScore(cells, match);
    } else {
      ReadGoalsColumns(cells, match);
    }
    ReadWhen(cells, match);
    match.stage = Label(cells, heading_.stage, list_.stages, stage_index_);
    match.group = Label(cells, heading_.group, list_.groups, group_index_);
    list_.matches.push_back(match);
  }

  std::string TeamColumns() const {
    return "columns " + std::to_string(heading_.host + 1) + " and " + std::to_string(heading_.guest + 1);
  }

  std::size_t Team(Cells cells, std::size_t column, const char* side) {
    const std::string name = ComposedName(TrimBlanks(CellAt(cells, column)));
    if (name.empty()) {
      Fail(column, "Line " + Line() + " has no " + side + " team: " + ColumnLabel(heading_, column) + " is empty.");
    }
    const auto [found, added] = teams_.try_emplace(name, list_.names.size());
    if (added) {
      if (list_.names.size() == kMaxListTeams) {
        Fail(column, "Line " + Line() + " brings in team " + std::to_string(kMaxListTeams + 1) + ", " +
                         QuoteForMessage(name) + ", but a list may hold at most " + std::to_string(kMaxListTeams) +
                         " teams: the cross-table of more would not fit in memory.");
      }
      list_.names.emplace_back(name);
    }
    return found->second;
  }

  void ReadGoalsColumns(Cells cells, ListedMatch& match) {
    const std::string_view host_cell = CellAt(cells, heading_.host_goals);
    const std::string_view guest_cell = CellAt(cells, heading_.guest_goals);
    std::string host_text(host_cell);
    std::string guest_text(guest_cell);
    const bool host_marked = RemoveMark(host_text, mark_);
    const bool guest_marked = RemoveMark(guest_text, mark_);
    match.forfeit = host_marked || guest_marked;
    const std::string_view host = TrimBlanks(host_text);
    const std::string_view guest = TrimBlanks(guest_text);
    if (host.empty() && guest.empty()) return;  // a match without its result
    match.host_goals = Goals(host, "host's", heading_.host_goals, host_cell);
    match.guest_goals = Goals(guest, "guest's", heading_.guest_goals, guest_cell);
    match.counts = true;
  }

  void ReadScore(Cells cells, ListedMatch& match) {
    const std::string_view cell = CellAt(cells, heading_.score);
    std::string text(cell);
    match.forfeit = RemoveMark(text, mark_);
    const std::string_view score = TrimBlanks(text);
    if (score.empty()) return;
    const auto separators = std::count(score.begin(), score.end(), '-') + std::count(score.begin(), score.end(), ':');
    if (separators != 1) {
      Fail(heading_.score, CellOpening(heading_.score, cell) + ", which is not a score such as 2-1.");
    }
    const std::size_t at = score.find_first_of("-:");
    match.host_goals = Goals(TrimBlanks(score.substr(0, at)), "host's", heading_.score, cell);
    match.guest_goals = Goals(TrimBlanks(score.substr(at + 1)), "guest's", heading_.score, cell);
    match.counts = true;
  }

  // The date, time and round; a column's first date decides its layout.
  void ReadWhen(Cells cells, ListedMatch& match) {
    std::string_view date = TrimBlanks(CellAt(cells, heading_.date));
    if (heading_.date != kNoColumn && !date.empty()) {
      // A round's matches share their date, read once.
      if (date == last_date_text_) {
        match.date = last_date_;
        date = {};
      }
    }
    if (heading_.date != kNoColumn && !date.empty()) {
      if (!date_layout_) date_layout_ = DateLayoutOf(date);
      const std::optional<std::int32_t> days = date_layout_ ? ParseDate(date, *date_layout_) : std::nullopt;
      if (!days) {
        Fail(heading_.date, CellOpening(heading_.date, date) + ", which is not a date " +
                                (date_layout_ == DateLayout::kIso ? std::string("such as 2014-10-26, as the column's "
                                                                                "first date is written.")
                                 : date_layout_ ? std::string("such as 26/10/14 or 26/10/2014, as the column's "
                                                              "first date is written.")
                                                : std::string("such as 2014-10-26, 26/10/14 or 26/10/2014.")));
      }
      match.date = *days;
      last_date_text_.assign(date);
      last_date_ = *days;
    }
    const std::string_view time = TrimBlanks(CellAt(cells, heading_.time));
    if (heading_.time != kNoColumn && !time.empty()) {
      const std::optional<std::int32_t> minutes = ParseClockTime(time);
      if (!minutes) Fail(heading_.time, CellOpening(heading_.time, time) + ", which is not a time such as 15:30.");
      match.time = *minutes;
    }
    const std::string_view round = TrimBlanks(CellAt(cells, heading_.round));
    if (heading_.round != kNoColumn && !round.empty()) match.round = RoundNumber(round).value_or(kNoRound);
  }

  std::int32_t Label(Cells cells, std::size_t column, std::vector<std::string>& texts,
                     std::unordered_map<std::string, std::int32_t>& index) const {
    const std::string_view text = TrimBlanks(CellAt(cells, column));
    if (column == kNoColumn || text.empty()) return kNoStage;
    return Interned(texts, index, text);
  }

  // "Line 7, column 3 ("FTHG"), holds "2.5"".
  std::string CellOpening(std::size_t column, std::string_view cell) const {
    return "Line " + Line() + ", " + ColumnLabel(heading_, column) +
           (IsBlank(cell) ? std::string(", is empty") : ", holds " + QuoteForMessage(cell));
  }

  // Goals as the cross-table takes them, but never below zero: "x-y" cannot
  // hold a negative number.
  std::int64_t Goals(std::string_view number, const char* side, std::size_t column, std::string_view cell) const {
    std::int64_t goals = 0;
    const bool whole = ParseWholeNumber(number, goals);
    if (whole && goals >= 0) return goals;
    std::string opening = CellOpening(column, cell) + ": the " + side + " goals";
    if (number.empty()) Fail(column, opening + " are missing.");
    if (number != TrimBlanks(cell)) opening += " " + QuoteForMessage(number);
    if (whole && goals == kNoResult) Fail(column, opening + " are -999, a value that stands for a missing result.");
    if (whole) Fail(column, opening + " are below zero.");
    const std::string_view digits = number.substr(number.front() == '+' || number.front() == '-' ? 1 : 0);
    const bool only_digits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
    Fail(column, opening + (only_digits ? " are too large a number." : " are not a whole number."));
  }

  const std::string& mark_;
  const MatchListHeading& heading_;
  ListedMatches list_;
  std::uint64_t line_ = 0;
  std::optional<DateLayout> date_layout_;
  std::string last_date_text_;  // the date read last, as written
  std::int32_t last_date_ = kNoDate;
  std::unordered_map<std::string, std::size_t> teams_;
  std::unordered_map<std::string, std::int32_t> stage_index_;
  std::unordered_map<std::string, std::int32_t> group_index_;
};

// A match's stage as the stage choice sees it: its group where it has none.
const std::string* StageOf(const ListedMatches& listed, const ListedMatch& match) {
  if (match.stage != kNoStage) return &listed.stages[static_cast<std::size_t>(match.stage)];
  if (match.group != kNoStage) return &listed.groups[static_cast<std::size_t>(match.group)];
  return nullptr;
}

std::vector<std::string> StagesOf(const ListedMatches& listed) {
  std::vector<std::string> stages;
  std::unordered_map<std::string, std::int32_t> index;
  for (const ListedMatch& match : listed.matches) {
    if (const std::string* stage = StageOf(listed, match)) Interned(stages, index, *stage);
  }
  return stages;
}

std::string QuotedList(const std::vector<std::string>& texts) {
  std::string list;
  for (const std::string& text : texts) list += (list.empty() ? "" : ", ") + QuoteForMessage(text);
  return list;
}

// Where a fault of a listed match is shown: its cell in a CSV list, its
// number in a file without cells.
[[noreturn]] void FailAtMatch(const ListedMatches& listed, const ListedMatch& match, const std::string& cause) {
  if (listed.lines > 0) throw ReadError(CellName(match.column, match.line), cause);
  const std::size_t number = static_cast<std::size_t>(&match - listed.matches.data()) + 1;
  const std::string line = match.line > 0 ? "line " + std::to_string(match.line) + ", " : "";
  throw ReadError::AtPlace(line + "match " + std::to_string(number) + " (" +
                               QuoteForMessage(listed.names[match.host]) + " against " +
                               QuoteForMessage(listed.names[match.guest]) + ")",
                           cause);
}

std::string MatchName(const ListedMatches& listed, const ListedMatch& match) {
  if (listed.lines > 0) return "line " + std::to_string(match.line);
  return "match " + std::to_string(static_cast<std::size_t>(&match - listed.matches.data()) + 1);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

std::string_view DigitRun(std::string_view text, std::size_t& at) {
  const std::size_t begin = at;
  while (at < text.size() && IsDigit(text[at])) ++at;
  std::string_view run = text.substr(begin, at - begin);
  while (run.size() > 1 && run.front() == '0') run.remove_prefix(1);
  return run;
}

// Group names in the order people read them: "Group 2" before "Group 10".
bool GroupBefore(std::string_view a, std::string_view b) {
  std::size_t i = 0;
  std::size_t j = 0;
  while (i < a.size() && j < b.size()) {
    if (IsDigit(a[i]) && IsDigit(b[j])) {
      const std::string_view x = DigitRun(a, i);
      const std::string_view y = DigitRun(b, j);
      if (x.size() != y.size()) return x.size() < y.size();
      if (x != y) return x < y;
      continue;
    }
    if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
    ++i;
    ++j;
  }
  return a.size() - i < b.size() - j;
}

constexpr std::size_t kAbsentTeam = static_cast<std::size_t>(-1);
constexpr std::uint32_t kNoCell = static_cast<std::uint32_t>(-1);

// The matches of the stage chosen, in date order (file order among those
// of one date, and where the file has no dates), and their teams.
struct Selection {
  std::vector<const ListedMatch*> matches;
  std::vector<std::string> names;  // teams that play in them, in order of first appearance
  std::vector<std::size_t> team;   // listed team index -> index into names
  std::vector<std::int32_t> rounds;  // each match's round; empty when the file gives neither rounds nor dates
  SeasonPoint point;                 // the point of the season chosen; empty for the whole season
  std::int32_t point_day = kNoDate;  // its last day; kNoDate for the whole season or without dates
};

std::vector<std::int32_t> RoundsOf(const std::vector<const ListedMatch*>& matches);

// A group, when one is chosen, keeps its own matches alone.
bool Selected(const ListedMatches& listed, const ListedMatch& match, std::string_view stage, std::string_view group) {
  if (!group.empty() && (match.group == kNoStage || listed.groups[static_cast<std::size_t>(match.group)] != group)) {
    return false;
  }
  if (stage.empty()) return true;
  const std::string* own = StageOf(listed, match);
  return own != nullptr && own->starts_with(stage);
}

Selection Select(const ListedMatches& listed, std::string_view stage, std::string_view group,
                 const std::vector<std::string>& stages) {
  Selection selection;
  selection.team.assign(listed.names.size(), kAbsentTeam);
  for (const ListedMatch& match : listed.matches) {
    if (!Selected(listed, match, stage, group)) continue;
    selection.matches.push_back(&match);
    for (const std::size_t team : {match.host, match.guest}) {
      if (selection.team[team] != kAbsentTeam) continue;
      selection.team[team] = selection.names.size();
      selection.names.push_back(listed.names[team]);
    }
  }
  if (!stage.empty() && selection.matches.empty()) {
    throw ReadError::AtPlace(
        "the stage chosen",
        stages.empty() ? "The stage " + QuoteForMessage(stage) + " was chosen, but the file names no stages."
                       : "No stage of the file begins with " + QuoteForMessage(stage) +
                             ". Its stages are: " + QuotedList(stages) + ".");
  }
  const auto earlier = [](const ListedMatch* a, const ListedMatch* b) {
    return a->date != b->date ? a->date < b->date : a->time < b->time;
  };
  // Most lists are in date order already, and a list without dates always is.
  if (!std::is_sorted(selection.matches.begin(), selection.matches.end(), earlier)) {
    std::stable_sort(selection.matches.begin(), selection.matches.end(), earlier);
  }
  selection.rounds = RoundsOf(selection.matches);
  return selection;
}

bool AllHave(const std::vector<const ListedMatch*>& matches, std::int32_t ListedMatch::*field, std::int32_t none) {
  return std::all_of(matches.begin(), matches.end(), [&](const ListedMatch* match) { return match->*field != none; });
}

// The rounds the file gives, or, where some match has none, rounds by the
// order of each team's games: a match is in the round after the later of
// its two teams' previous games, counted in date order, played or not.
std::vector<std::int32_t> RoundsOf(const std::vector<const ListedMatch*>& matches) {
  std::vector<std::int32_t> rounds;
  if (matches.empty()) return rounds;
  if (AllHave(matches, &ListedMatch::round, kNoRound)) {
    for (const ListedMatch* match : matches) rounds.push_back(match->round);
    return rounds;
  }
  if (!AllHave(matches, &ListedMatch::date, kNoDate)) return rounds;
  std::unordered_map<std::uint32_t, std::int32_t> games;
  for (const ListedMatch* match : matches) {
    std::int32_t& host = games[match->host];
    std::int32_t& guest = games[match->guest];
    const std::int32_t round = std::max(host, guest) + 1;
    host = guest = round;
    rounds.push_back(round);
  }
  return rounds;
}

// Keeps the matches up to the point of the season `request` chooses, and
// names it.
void KeepUpToPoint(const RunRequest& request, Selection& selection) {
  if (request.WholeSeason()) return;
  const bool by_round = request.until_round != 0;
  std::int32_t last_day = kNoDate;
  if (by_round && selection.rounds.empty()) {
    throw ReadError::AtPlace("the round chosen", "The file gives neither rounds nor dates, so there is no round " +
                                                     std::to_string(request.until_round) + " to make the table after.");
  }
  std::optional<std::int32_t> until_day;
  if (!by_round) {
    until_day = ParseDate(request.until_date, DateLayout::kIso);
    if (!until_day) {
      throw ReadError::AtPlace("the date chosen", "The date " + QuoteForMessage(request.until_date) +
                                                      " is not a day written as 2014-10-26.");
    }
    if (!std::any_of(selection.matches.begin(), selection.matches.end(),
                     [](const ListedMatch* match) { return match->date != kNoDate; })) {
      throw ReadError::AtPlace("the date chosen",
                               "The file gives no dates, so there is no table on " + request.until_date + " to make.");
    }
  }
  std::vector<const ListedMatch*> kept;
  std::vector<std::int32_t> kept_rounds;
  for (std::size_t i = 0; i < selection.matches.size(); ++i) {
    const ListedMatch* match = selection.matches[i];
    const bool keep =
        by_round ? selection.rounds[i] <= request.until_round : match->date != kNoDate && match->date <= *until_day;
    if (!keep) continue;
    kept.push_back(match);
    if (!selection.rounds.empty()) kept_rounds.push_back(selection.rounds[i]);
    if (match->date != kNoDate) last_day = std::max(last_day, match->date);
  }
  selection.matches = std::move(kept);
  selection.rounds = std::move(kept_rounds);
  selection.point_day = by_round ? last_day : *until_day;
  if (by_round) {
    selection.point = {request.until_round, last_day == kNoDate ? std::string() : IsoDate(last_day)};
  } else {
    selection.point = {0, request.until_date};
  }
}

// A cell as the cross-table reader splits it back: quoted when it holds the
// separator or a line break, or begins with a quote.
std::string CsvCell(std::string_view text) {
  const bool quoted = text.find_first_of(";\r\n") != std::string_view::npos || (!text.empty() && text.front() == '"');
  if (!quoted) return std::string(text);
  std::string out = "\"";
  for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// The selected matches arranged by team number: each pair's first result at
// each ground in the cross-table, the others beside it.
class ListLayout {
 public:
  // `heading` names the columns of a CSV list in messages; null for a file without columns.
  ListLayout(const ListedMatches& listed, const Settings& settings, const RunRequest& request,
             const MatchListHeading* heading, bool timeline)
      : listed_(listed), mark_(settings.forfeit_mark), heading_(heading) {
    table_.stages = StagesOf(listed);
    table_.name = listed.name;
    table_.stage = request.stage;
    table_.listed = listed.matches.size();
    NoteGroups(request.stage);
    table_.group = request.group;
    selection_ = Select(listed, request.stage, request.group, table_.stages);
    KeepUpToPoint(request, selection_);
    table_.point = selection_.point;
    table_.point_day = selection_.point_day;
    if (selection_.names.size() > kMaxListTeams) {
      throw ReadError::AtPlace("the file", "The file holds " + std::to_string(selection_.names.size()) +
                                               " teams, but a list may hold at most " + std::to_string(kMaxListTeams) +
                                               " teams: the cross-table of more would not fit in memory.");
    }
    const std::vector<std::size_t> order = CollationOrder(selection_.names);
    number_.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      number_[order[i]] = static_cast<int>(i);
      table_.teams.push_back(selection_.names[order[i]]);
    }
    table_.matches = selection_.matches.size();
    Arrange();
    NoteFirstRepeat();
    NoteForm();
    if (timeline) NoteTimeline();
    for (std::size_t host = 0; host < rows_.size(); ++host) table_.lines.push_back(RowLine(host));
  }

  // The rows point into the listed matches.
  ListLayout(const ListLayout&) = delete;
  ListLayout& operator=(const ListLayout&) = delete;

  const ListCrossTable& table() const { return table_; }
  const ListedMatches& listed() const { return listed_; }
  const std::vector<const ListedMatch*>& further() const { return further_; }
  const std::vector<const ListedMatch*>& unplayed() const { return unplayed_; }
  int Number(std::size_t listed_team) const { return number_[selection_.team[listed_team]]; }

  /// The match of a cross-table cell; null when the pair did not meet there.
  const ListedMatch* MatchAt(std::size_t host, std::size_t guest) const {
    if (host >= rows_.size()) return nullptr;
    for (const ListedMatch* match : rows_[host]) {
      if (static_cast<std::size_t>(Number(match->guest)) == guest) return match;
    }
    return nullptr;
  }

 private:
  // The first result of a pair at a ground takes the cell; a pair that has
  // none there yet shows its first match (a forfeit mark without a result).
  // Cells are found through a flat table of the teams squared, as the
  // cross-table itself is held: far cheaper than hashing a million pairs.
  void Arrange() {
    const std::size_t n = number_.size();
    rows_.resize(n);
    std::vector<std::uint32_t> cell(n * n, kNoCell);  // [host][guest] -> index in the host's row
    for (const ListedMatch* match : selection_.matches) {
      const auto host = static_cast<std::size_t>(Number(match->host));
      const auto guest = static_cast<std::size_t>(Number(match->guest));
      if (!match->counts) unplayed_.push_back(match);
      std::uint32_t& index = cell[host * n + guest];
      if (index == kNoCell) {
        index = static_cast<std::uint32_t>(rows_[host].size());
        rows_[host].push_back(match);
        continue;
      }
      repeated_ = true;
      if (!rows_[host][index]->counts && match->counts) {
        rows_[host][index] = match;
      } else if (match->counts) {
        further_.push_back(match);
      }
    }
    for (std::vector<const ListedMatch*>& row : rows_) {
      std::sort(row.begin(), row.end(),
                [this](const ListedMatch* a, const ListedMatch* b) { return Number(a->guest) < Number(b->guest); });
    }
  }

  // The first line, in file order, whose pair met before at that ground.
  // The groups of the stage chosen, in reading order. A group stage keeps
  // every team within one group: a team met in a second group is a fault of
  // the match that put it there.
  void NoteGroups(std::string_view stage) {
    std::unordered_map<std::uint32_t, const ListedMatch*> first_match;  // team: its first grouped match
    std::vector<bool> used(listed_.groups.size(), false);
    std::size_t outside = 0;
    for (const ListedMatch& match : listed_.matches) {
      if (!Selected(listed_, match, stage, {})) continue;
      if (match.group == kNoStage) {
        ++outside;
        continue;
      }
      used[static_cast<std::size_t>(match.group)] = true;
      for (const std::uint32_t team : {match.host, match.guest}) {
        const auto [found, added] = first_match.try_emplace(team, &match);
        if (!added && found->second->group != match.group) FailAcrossGroups(team, *found->second, match);
      }
    }
    std::vector<std::size_t> order;
    for (std::size_t group = 0; group < used.size(); ++group) {
      if (used[group]) order.push_back(group);
    }
    std::stable_sort(order.begin(), order.end(), [this](std::size_t a, std::size_t b) {
      return GroupBefore(listed_.groups[a], listed_.groups[b]);
    });
    std::vector<std::size_t> place(listed_.groups.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      table_.groups.push_back(listed_.groups[order[i]]);
      place[order[i]] = i;
    }
    table_.group_teams.resize(order.size());
    std::vector<bool> listed_team(listed_.names.size(), false);
    for (const ListedMatch& match : listed_.matches) {
      if (match.group == kNoStage || !Selected(listed_, match, stage, {})) continue;
      for (const std::uint32_t team : {match.host, match.guest}) {
        if (listed_team[team]) continue;
        listed_team[team] = true;
        table_.group_teams[place[static_cast<std::size_t>(match.group)]].push_back(listed_.names[team]);
      }
    }
    if (!table_.groups.empty()) table_.outside_groups = outside;
  }

  [[noreturn]] void FailAcrossGroups(std::uint32_t team, const ListedMatch& earlier, const ListedMatch& match) const {
    const std::string cause =
        "The match on " + MatchName(listed_, match) + " puts " + QuoteForMessage(listed_.names[team]) + " in " +
        QuoteForMessage(GroupOf(match)) + ", but the match on " + MatchName(listed_, earlier) + " has it in " +
        QuoteForMessage(GroupOf(earlier)) + ": in a group stage, every team plays in one group only.";
    if (heading_ == nullptr) FailAtMatch(listed_, match, cause);
    ListedMatch at_group = match;
    at_group.column = static_cast<std::uint32_t>(heading_->group);
    FailAtMatch(listed_, at_group, cause);
  }

  const std::string& GroupOf(const ListedMatch& match) const {
    return listed_.groups[static_cast<std::size_t>(match.group)];
  }

  void NoteFirstRepeat() {
    if (!repeated_) return;
    const std::size_t n = number_.size();
    std::vector<const ListedMatch*> first(n * n, nullptr);
    std::vector<const ListedMatch*> in_file_order = selection_.matches;
    std::sort(in_file_order.begin(), in_file_order.end());
    for (const ListedMatch* counted : in_file_order) {
      const ListedMatch& match = *counted;
      const ListedMatch*& earlier =
          first[static_cast<std::size_t>(Number(match.host)) * n + static_cast<std::size_t>(Number(match.guest))];
      if (earlier == nullptr) {
        earlier = &match;
        continue;
      }
      table_.repeated_pair = Capitalized(MatchName(listed_, match)) + " repeats the match of " +
                             MatchName(listed_, *earlier) + ", " + QuoteForMessage(listed_.names[match.host]) +
                             " at home against " + QuoteForMessage(listed_.names[match.guest]) +
                             ", but a cross-table holds one match for each pair of teams at each ground.";
      return;
    }
  }

  // Each team's last five results, oldest first.
  void NoteForm() {
    table_.form.assign(number_.size(), std::string());
    for (const ListedMatch* match : selection_.matches) {
      if (!match->counts) continue;
      const char host = match->host_goals > match->guest_goals ? 'W' : match->host_goals == match->guest_goals ? 'D' : 'L';
      const char guest = host == 'W' ? 'L' : host == 'L' ? 'W' : 'D';
      for (const auto& [team, result] : {std::pair{match->host, host}, std::pair{match->guest, guest}}) {
        std::string& form = table_.form[static_cast<std::size_t>(Number(team))];
        form += result;
        if (form.size() > 5) form.erase(0, 1);
      }
    }
  }

  // The matches by round, for the standings after each.
  void NoteTimeline() {
    if (selection_.rounds.empty()) return;
    for (std::size_t i = 0; i < selection_.matches.size(); ++i) {
      const ListedMatch& match = *selection_.matches[i];
      table_.timeline.push_back({Number(match.host), Number(match.guest), match.counts, match.forfeit,
                                 match.host_goals, match.guest_goals, selection_.rounds[i], match.date});
    }
    // Within a round the matches keep their date order.
    std::stable_sort(table_.timeline.begin(), table_.timeline.end(),
                     [](const RoundMatch& a, const RoundMatch& b) { return a.round < b.round; });
  }

  static std::string Capitalized(std::string text) {
    if (!text.empty() && text.front() >= 'a' && text.front() <= 'z') text.front() = static_cast<char>(text.front() - 'a' + 'A');
    return text;
  }

  std::string RowLine(std::size_t host) const {
    const std::size_t n = rows_.size();
    std::string line = CsvCell(table_.teams[host]);
    line.reserve(line.size() + n * 4);
    auto next = rows_[host].begin();
    for (std::size_t guest = 0; guest < n; ++guest) {
      line += kCellSeparator;
      if (next != rows_[host].end() && static_cast<std::size_t>(Number((*next)->guest)) == guest) {
        line += CsvCell(ResultCell(**next++));
      }
    }
    return line;
  }

  std::string ResultCell(const ListedMatch& match) const {
    const std::string result = match.counts ? std::to_string(match.host_goals) + std::string(kResultSeparator) +
                                                  std::to_string(match.guest_goals)
                                            : "";
    const std::string cell = result + (match.forfeit ? mark_ : "");
    if (!ReadsBack(cell, result, match.forfeit)) {
      FailAtMatch(listed_, match,
                  Capitalized(MatchName(listed_, match)) +
                      (heading_ != nullptr ? ", " + ColumnLabel(*heading_, match.column) : std::string()) +
                      ", gives a match whose cross-table cell " + QuoteForMessage(cell) +
                      " would not read back as it, since the forfeit mark " + QuoteForMessage(mark_) +
                      " mixes with the goals: choose a mark without digits or \"-\".");
    }
    return cell;
  }

  // What the cross-table reader does with a cell: every mark out, then the goals.
  bool ReadsBack(const std::string& cell, std::string_view result, bool forfeit) const {
    if (mark_.empty()) return true;
    std::string unmarked = cell;
    const bool marked = RemoveMark(unmarked, mark_);
    return marked == forfeit && unmarked == result;
  }

  const ListedMatches& listed_;
  const std::string& mark_;
  const MatchListHeading* heading_;
  Selection selection_;
  std::vector<int> number_;                          // team number by index into selection_.names
  std::vector<std::vector<const ListedMatch*>> rows_;  // by host number, in order of guest number
  std::vector<const ListedMatch*> further_;          // in date order
  std::vector<const ListedMatch*> unplayed_;
  bool repeated_ = false;  // a pair met more than once at a ground
  ListCrossTable table_;
};

std::string JoinedLines(const std::vector<std::string>& lines) {
  std::size_t size = 0;
  for (const std::string& line : lines) size += line.size() + 1;
  std::string text;
  text.reserve(size);
  for (const std::string& line : lines) text.append(line).append("\n");
  return text;
}

// The cross-table reader's failure, pointed at the list: a match it could
// not count at that match's cell, anything after the matches (a team moved
// to the bottom that does not exist) just past the list.
[[noreturn]] void ThrowInList(const ListLayout& layout, const LeagueState& state, const std::string& cause) {
  if (state.reading_team >= 0 && state.reading_cell >= 1) {
    const ListedMatch* match =
        layout.MatchAt(static_cast<std::size_t>(state.reading_team), static_cast<std::size_t>(state.reading_cell - 1));
    if (match != nullptr) {
      FailAtMatch(layout.listed(), *match,
                  "The match on " + MatchName(layout.listed(), *match) +
                      " cannot be counted. In the list's cross-table: " + cause);
    }
  }
  if (layout.listed().lines == 0) throw ReadError::AtPlace("the teams moved to the bottom", cause);
  throw ReadError(CellName(0, layout.listed().lines + 1), cause);
}

// Counts a further meeting; a sum that cannot be made fails at the match.
class FurtherCount final : public CountFailure {
 public:
  FurtherCount(const ListLayout& layout, const ListedMatch& match, const LeagueState& state)
      : layout_(layout), match_(match), state_(state) {}

  [[noreturn]] void OutOfRange(const char* what, int team) const override {
    Fail("Counting it takes the " + std::string(what) + " of " +
         QuoteForMessage(state_.names[static_cast<std::size_t>(team)]) +
         " out of the range of whole numbers the program can hold.");
  }
  [[noreturn]] void PointsTooLarge() const override {
    Fail("Its points cannot be counted: a win is worth too many points to add the point system's bonus to.");
  }

 private:
  [[noreturn]] void Fail(const std::string& cause) const {
    FailAtMatch(layout_.listed(), match_,
                "The match on " + MatchName(layout_.listed(), match_) + " (" +
                    std::to_string(match_.host_goals) + "-" + std::to_string(match_.guest_goals) +
                    ") cannot be counted. " + cause);
  }

  const ListLayout& layout_;
  const ListedMatch& match_;
  const LeagueState& state_;
};

void CountFurtherMatches(const Settings& settings, const ListLayout& layout, LeagueState& state) {
  for (const ListedMatch* match : layout.further()) {
    const FurtherMatch further{layout.Number(match->host), layout.Number(match->guest), match->host_goals,
                               match->guest_goals, match->forfeit};
    CountResult(settings, state, further.host, further.guest, further.host_goals, further.guest_goals,
                further.forfeit, FurtherCount(layout, *match, state));
    state.further_matches.push_back(further);
  }
  for (const ListedMatch* match : layout.unplayed()) {
    state.unplayed_matches.push_back({layout.Number(match->host), layout.Number(match->guest)});
  }
}

// The settings a list's cross-table is read with: the user's, in the layout
// the list was laid out in.
Settings CrossTableLayout(const Settings& settings) {
  Settings layout = settings;
  layout.data_separator = kCellSeparator;
  layout.result_separator = kResultSeparator;
  layout.skip_first_row = 0;
  layout.skip_first_column = 0;
  return layout;
}

ListCrossTable ReadLaidOut(const Settings& settings, const ListLayout& layout, LeagueState& state) {
  try {
    ReadCrossTableText(CrossTableLayout(settings), JoinedLines(layout.table().lines), state);
  } catch (const ReadError& error) {
    ThrowInList(layout, state, error.cause());
  } catch (const std::exception& error) {
    ThrowInList(layout, state, std::string("The file could not be read: ") + error.what() + ".");
  }
  CountFurtherMatches(settings, layout, state);
  state.stages = layout.table().stages;
  state.form = layout.table().form;
  state.point = layout.table().point;
  state.point_day = layout.table().point_day;
  state.competition = layout.table().name;
  return layout.table();
}

ListedMatches ParseList(const Settings& settings, std::string_view text, const MatchListHeading& heading) {
  if (!heading.Complete()) throw ReadError(CellName(0, 1), MissingColumnsCause(heading));
  return ListParser(settings, heading).Read(text);
}

}  // namespace

ListedMatches ReadListedMatches(const Settings& settings, std::string_view text, const MatchListHeading& heading) {
  return ParseList(settings, text, heading);
}

std::vector<std::string> ListedStages(const ListedMatches& listed) { return StagesOf(listed); }

ListCrossTable LayOutMatchList(const Settings& settings, const RunRequest& request, const ListedMatches& listed,
                               const MatchListHeading* heading, bool timeline) {
  return ListLayout(listed, settings, request, heading, timeline).table();
}

ListCrossTable ReadMatchList(const Settings& settings, const RunRequest& request, const ListedMatches& listed,
                             const MatchListHeading* heading, LeagueState& state) {
  return ReadLaidOut(settings, ListLayout(listed, settings, request, heading, On(settings.show_progress_table)), state);
}

}  // namespace rankora
