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
#include <span>
#include <unordered_map>
#include <utility>

#include "input/cell_name.h"
#include "input/cross_table_reader.h"
#include "input/csv_splitter.h"
#include "input/message_text.h"
#include "input/name_collation.h"

namespace rankora {

namespace {

// The layout of the cross-table a list is laid out as.
constexpr std::string_view kCellSeparator = ";";
constexpr std::string_view kResultSeparator = "-";

struct MatchGoals {
  bool forfeit = false;  // a goals or score cell carried the forfeit mark
  bool counts = false;   // the match has a result
  std::int64_t host = 0;
  std::int64_t guest = 0;
};

struct ListMatch {
  std::size_t host = 0;  // the team's index in order of first appearance
  std::size_t guest = 0;
  MatchGoals goals;
  std::uint64_t line = 0;  // 1-based record number in the file
  std::size_t column = 0;  // the goals or score cell, where a fault of the match is shown
};

struct ListMatches {
  std::vector<std::string> names;  // in order of first appearance
  std::vector<ListMatch> matches;
  std::uint64_t lines = 0;  // records of the file, heading included
};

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

// Reads the lines after the heading into matches.
class ListParser {
 public:
  ListParser(const Settings& settings, const MatchListHeading& heading)
      : mark_(settings.forfeit_mark), heading_(heading) {}

  ListMatches Read(std::string_view text) {
    CsvCursor cursor(text, heading_.separator);
    CsvCells buffer;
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
    ListMatch match;
    match.line = line_;
    match.host = Team(cells, heading_.host, "host");
    match.guest = Team(cells, heading_.guest, "guest");
    if (match.host == match.guest) {
      Fail(heading_.guest, "Line " + Line() + " holds " + QuoteForMessage(list_.names[match.host]) +
                               " as both host and guest (" + TeamColumns() + "), but a team cannot play itself.");
    }
    match.column = heading_.UsesScore() ? heading_.score : heading_.host_goals;
    match.goals = heading_.UsesScore() ? ReadScore(cells) : ReadGoalsColumns(cells);
    CheckNotMetBefore(match);
    list_.matches.push_back(match);
  }

  std::string TeamColumns() const {
    return "columns " + std::to_string(heading_.host + 1) + " and " + std::to_string(heading_.guest + 1);
  }

  std::size_t Team(Cells cells, std::size_t column, const char* side) {
    const std::string_view name = TrimBlanks(CellAt(cells, column));
    if (name.empty()) {
      Fail(column, "Line " + Line() + " has no " + side + " team: " + ColumnLabel(heading_, column) + " is empty.");
    }
    const auto [found, added] = teams_.try_emplace(std::string(name), list_.names.size());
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

  void CheckNotMetBefore(const ListMatch& match) {
    const std::uint64_t pair = (static_cast<std::uint64_t>(match.host) << 32) | match.guest;
    const auto [found, added] = met_.try_emplace(pair, line_);
    if (added) return;
    Fail(heading_.host, "Line " + Line() + " repeats the match of line " + std::to_string(found->second) + ", " +
                            QuoteForMessage(list_.names[match.host]) + " at home against " +
                            QuoteForMessage(list_.names[match.guest]) + " (" + TeamColumns() +
                            "), but a cross-table holds one match for each pair of teams at each ground.");
  }

  MatchGoals ReadGoalsColumns(Cells cells) {
    const std::string_view host_cell = CellAt(cells, heading_.host_goals);
    const std::string_view guest_cell = CellAt(cells, heading_.guest_goals);
    std::string host_text(host_cell);
    std::string guest_text(guest_cell);
    MatchGoals goals;
    const bool host_marked = RemoveMark(host_text, mark_);
    const bool guest_marked = RemoveMark(guest_text, mark_);
    goals.forfeit = host_marked || guest_marked;
    const std::string_view host = TrimBlanks(host_text);
    const std::string_view guest = TrimBlanks(guest_text);
    if (host.empty() && guest.empty()) return goals;  // a match without its result
    goals.host = Goals(host, "host's", heading_.host_goals, host_cell);
    goals.guest = Goals(guest, "guest's", heading_.guest_goals, guest_cell);
    goals.counts = true;
    return goals;
  }

  MatchGoals ReadScore(Cells cells) {
    const std::string_view cell = CellAt(cells, heading_.score);
    std::string text(cell);
    MatchGoals goals;
    goals.forfeit = RemoveMark(text, mark_);
    const std::string_view score = TrimBlanks(text);
    if (score.empty()) return goals;
    const auto separators = std::count(score.begin(), score.end(), '-') + std::count(score.begin(), score.end(), ':');
    if (separators != 1) {
      Fail(heading_.score, CellOpening(heading_.score, cell) + ", which is not a score such as 2-1.");
    }
    const std::size_t at = score.find_first_of("-:");
    goals.host = Goals(TrimBlanks(score.substr(0, at)), "host's", heading_.score, cell);
    goals.guest = Goals(TrimBlanks(score.substr(at + 1)), "guest's", heading_.score, cell);
    goals.counts = true;
    return goals;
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
  ListMatches list_;
  std::uint64_t line_ = 0;
  std::unordered_map<std::string, std::size_t> teams_;
  std::unordered_map<std::uint64_t, std::uint64_t> met_;  // host and guest -> the line of their match
};

// A cell as the cross-table reader splits it back: quoted when it holds the
// separator or a line break, or begins with a quote.
std::string CsvCell(std::string_view text) {
  const bool quoted = text.find_first_of(";\r\n") != std::string_view::npos || (!text.empty() && text.front() == '"');
  if (!quoted) return std::string(text);
  std::string out = "\"";
  for (const char c : text) out += c == '"' ? std::string("\"\"") : std::string(1, c);
  return out + "\"";
}

// The list's matches arranged by team number, and their cross-table.
class ListLayout {
 public:
  ListLayout(ListMatches list, const Settings& settings, const MatchListHeading& heading)
      : list_(std::move(list)), mark_(settings.forfeit_mark), heading_(heading) {
    const std::vector<std::size_t> order = CollationOrder(list_.names);
    number_.resize(order.size());
    for (std::size_t i = 0; i < order.size(); ++i) {
      number_[order[i]] = i;
      table_.teams.push_back(list_.names[order[i]]);
    }
    rows_.resize(order.size());
    for (const ListMatch& match : list_.matches) rows_[number_[match.host]].push_back(&match);
    for (std::vector<const ListMatch*>& row : rows_) {
      std::sort(row.begin(), row.end(),
                [this](const ListMatch* a, const ListMatch* b) { return number_[a->guest] < number_[b->guest]; });
    }
    table_.matches = list_.matches.size();
    for (std::size_t host = 0; host < rows_.size(); ++host) table_.lines.push_back(RowLine(host));
  }

  // The rows point into list_.
  ListLayout(const ListLayout&) = delete;
  ListLayout& operator=(const ListLayout&) = delete;

  const ListCrossTable& table() const { return table_; }
  std::uint64_t lines() const { return list_.lines; }

  /// The match of two team numbers; null when they did not meet there.
  const ListMatch* MatchAt(std::size_t host, std::size_t guest) const {
    if (host >= rows_.size()) return nullptr;
    for (const ListMatch* match : rows_[host]) {
      if (number_[match->guest] == guest) return match;
    }
    return nullptr;
  }

 private:
  std::string RowLine(std::size_t host) const {
    const std::size_t n = rows_.size();
    std::string line = CsvCell(table_.teams[host]);
    line.reserve(line.size() + n * 4);
    auto next = rows_[host].begin();
    for (std::size_t guest = 0; guest < n; ++guest) {
      line += kCellSeparator;
      if (next != rows_[host].end() && number_[(*next)->guest] == guest) line += CsvCell(ResultCell(**next++));
    }
    return line;
  }

  std::string ResultCell(const ListMatch& match) const {
    const MatchGoals& goals = match.goals;
    const std::string result =
        goals.counts ? std::to_string(goals.host) + std::string(kResultSeparator) + std::to_string(goals.guest) : "";
    const std::string cell = result + (goals.forfeit ? mark_ : "");
    if (!ReadsBack(cell, result, goals.forfeit)) {
      throw ReadError(CellName(match.column, match.line),
                      "Line " + std::to_string(match.line) + ", " + ColumnLabel(heading_, match.column) +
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

  ListMatches list_;
  const std::string& mark_;
  const MatchListHeading& heading_;
  std::vector<std::size_t> number_;                  // team number by index of first appearance
  std::vector<std::vector<const ListMatch*>> rows_;  // by host number, in order of guest number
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
    const ListMatch* match =
        layout.MatchAt(static_cast<std::size_t>(state.reading_team), static_cast<std::size_t>(state.reading_cell - 1));
    if (match != nullptr) {
      throw ReadError(CellName(match->column, match->line),
                      "The match on line " + std::to_string(match->line) +
                          " cannot be counted. In the list's cross-table: " + cause);
    }
  }
  throw ReadError(CellName(0, layout.lines() + 1), cause);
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

ListLayout LayOut(const Settings& settings, std::string_view text, const MatchListHeading& heading) {
  if (!heading.Complete()) throw ReadError(CellName(0, 1), MissingColumnsCause(heading));
  return ListLayout(ListParser(settings, heading).Read(text), settings, heading);
}

}  // namespace

ListCrossTable LayOutMatchList(const Settings& settings, std::string_view text, const MatchListHeading& heading) {
  return LayOut(settings, text, heading).table();
}

ListCrossTable ReadMatchList(const Settings& settings, std::string_view text, const MatchListHeading& heading,
                             LeagueState& state) {
  const ListLayout layout = LayOut(settings, text, heading);
  try {
    ReadCrossTableText(CrossTableLayout(settings), JoinedLines(layout.table().lines), state);
  } catch (const ReadError& error) {
    ThrowInList(layout, state, error.cause());
  } catch (const std::exception& error) {
    ThrowInList(layout, state, std::string("The file could not be read: ") + error.what() + ".");
  }
  return layout.table();
}

}  // namespace rankora
