#include "input/match_list_heading.h"

// Only the first line of the text is looked at, so telling the two forms
// apart costs nothing on a large cross-table. Two named columns are enough to
// take the row for a list's heading (and report what it lacks): a data row of
// a cross-table holds one name and results, so it never names two.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/settings.h"
#include "input/csv_splitter.h"
#include "input/message_text.h"

namespace rankora {

namespace {

enum class Role { kHost, kGuest, kHostGoals, kGuestGoals, kScore, kDate, kTime, kRound, kStage, kGroup, kNone };

struct RoleNames {
  Role role;
  std::string_view what;                  // as the missing-columns message names it
  std::array<std::string_view, 7> names;  // as written in the accepted-names list; empty ends it
};

constexpr std::array<RoleNames, 5> kRoles = {{
    {Role::kHost, "host team", {"Home", "HomeTeam", "Host", "HostTeam", "Team 1"}},
    {Role::kGuest, "guest team", {"Away", "AwayTeam", "Guest", "GuestTeam", "Visitor", "Visitors", "Team 2"}},
    {Role::kHostGoals, "host's goals", {"HG", "FTHG", "HomeGoals", "HomeScore", "HostGoals", "Score 1", "Goals 1"}},
    {Role::kGuestGoals, "guest's goals", {"AG", "FTAG", "AwayGoals", "AwayScore", "GuestGoals", "Score 2", "Goals 2"}},
    {Role::kScore, "score", {"Score", "FT", "FullTime"}},
}};

// Columns a list may have besides the needed ones; they never make a row a
// heading on their own, and the missing-columns message does not list them.
constexpr std::array<RoleNames, 5> kOptionalRoles = {{
    {Role::kDate, "date", {"Date", "Datum"}},
    {Role::kTime, "time", {"Time"}},
    {Role::kRound, "round", {"Round", "Matchday", "Wk"}},
    {Role::kStage, "stage", {"Stage"}},
    {Role::kGroup, "group", {"Group"}},
}};

bool IsNeeded(Role role) { return role <= Role::kScore; }

constexpr std::array<std::string_view, 3> kSeparators = {";", ",", "\t"};

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Lower case without blanks, underscores, hyphens and dots. Stops, with
// `limit` + 1 characters, once the name is longer than `limit`.
std::string Normalized(std::string_view name, std::size_t limit = std::string::npos) {
  std::string out;
  for (const char c : name) {
    if (c == ' ' || c == '_' || c == '-' || c == '.' || c == '\t') continue;
    out += (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
    if (out.size() > limit) break;
  }
  return out;
}

struct AcceptedName {
  std::string normalized;
  Role role;
};

struct AcceptedNameList {
  std::vector<AcceptedName> names;
  std::size_t longest = 0;  // characters of the longest normalized name
};

// The accepted names, normalized once: the first line of a large
// cross-table has thousands of cells to hold against them.
const AcceptedNameList& AcceptedNames() {
  static const AcceptedNameList list = [] {
    AcceptedNameList all;
    for (const auto* roles : {&kRoles, &kOptionalRoles}) {
      for (const RoleNames& role : *roles) {
        for (const std::string_view accepted : role.names) {
          if (accepted.empty()) continue;
          all.names.push_back({Normalized(accepted), role.role});
          all.longest = std::max(all.longest, all.names.back().normalized.size());
        }
      }
    }
    return all;
  }();
  return list;
}

Role RoleOf(std::string_view cell) {
  const AcceptedNameList& accepted = AcceptedNames();
  // A cell longer than every name is no name, however long it is.
  const std::string name = Normalized(cell, accepted.longest);
  for (const AcceptedName& known : accepted.names) {
    if (known.normalized == name) return known.role;
  }
  return Role::kNone;
}

std::size_t& ColumnOf(MatchListHeading& heading, Role role) {
  switch (role) {
    case Role::kHost:
      return heading.host;
    case Role::kGuest:
      return heading.guest;
    case Role::kHostGoals:
      return heading.host_goals;
    case Role::kGuestGoals:
      return heading.guest_goals;
    case Role::kDate:
      return heading.date;
    case Role::kTime:
      return heading.time;
    case Role::kRound:
      return heading.round;
    case Role::kStage:
      return heading.stage;
    case Role::kGroup:
      return heading.group;
    default:
      return heading.score;
  }
}

std::string_view FirstLine(std::string_view text) {
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark) text.remove_prefix(kByteOrderMark.size());
  return text.substr(0, text.find_first_of("\r\n"));
}

// The heading as `separator` splits the first line, and how many distinct
// columns it names.
MatchListHeading HeadingWith(std::string_view line, std::string_view separator, int& named) {
  MatchListHeading heading;
  heading.separator = separator;
  CsvCells cells;
  SplitCsvRecord(line, separator, cells);
  named = 0;
  for (std::size_t column = 0; column < cells.cells.size(); ++column) {
    const std::string_view cell = TrimBlanks(cells.cells[column]);
    heading.names.emplace_back(cell);
    const Role role = RoleOf(cell);
    if (role == Role::kNone) continue;
    std::size_t& slot = ColumnOf(heading, role);
    // The first column of a name counts; a second one is just another column.
    if (slot != kNoColumn) continue;
    slot = column;
    if (IsNeeded(role)) ++named;
  }
  // Two goals columns win over a score column, which then stands for both.
  if (heading.host_goals != kNoColumn && heading.guest_goals != kNoColumn) {
    heading.score = kNoColumn;
  } else if (heading.score != kNoColumn) {
    heading.host_goals = kNoColumn;
    heading.guest_goals = kNoColumn;
  }
  return heading;
}

std::string JoinedAsList(const std::vector<std::string>& items) {
  std::string text;
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (i > 0) text += i + 1 == items.size() ? " and " : ", ";
    text += items[i];
  }
  return text;
}

std::string AcceptedNamesText() {
  std::string text;
  for (const RoleNames& role : kRoles) {
    text += role.role == Role::kScore ? "; or, instead of both goals columns, a score such as 2-1: " : "";
    if (role.role != Role::kScore) text += std::string(text.empty() ? "" : "; ") + std::string(role.what) + ": ";
    bool first = true;
    for (const std::string_view name : role.names) {
      if (name.empty()) continue;
      text += std::string(first ? "" : ", ") + std::string(name);
      first = false;
    }
  }
  return text;
}

}  // namespace

bool MatchListHeading::Complete() const {
  return host != kNoColumn && guest != kNoColumn &&
         (score != kNoColumn || (host_goals != kNoColumn && guest_goals != kNoColumn));
}

bool MatchListHeading::UsesScore() const { return score != kNoColumn; }

std::optional<MatchListHeading> FindMatchListHeading(std::string_view text) {
  const std::string_view line = FirstLine(text);
  std::optional<MatchListHeading> best;
  for (const std::string_view separator : kSeparators) {
    int named = 0;
    MatchListHeading heading = HeadingWith(line, separator, named);
    if (named < 2) continue;
    if (!best || (heading.Complete() && !best->Complete())) best = std::move(heading);
  }
  return best;
}

std::string MissingColumnsCause(const MatchListHeading& heading) {
  std::vector<std::string> missing;
  if (heading.host == kNoColumn) missing.emplace_back("the host team");
  if (heading.guest == kNoColumn) missing.emplace_back("the guest team");
  if (!heading.UsesScore()) {
    const bool host_goals = heading.host_goals != kNoColumn;
    const bool guest_goals = heading.guest_goals != kNoColumn;
    if (!host_goals && !guest_goals) missing.emplace_back("the host's goals and the guest's goals (or a score)");
    if (host_goals && !guest_goals) missing.emplace_back("the guest's goals");
    if (!host_goals && guest_goals) missing.emplace_back("the host's goals");
  }
  return "The heading on line 1 reads as a list of matches, but it has no column for " + JoinedAsList(missing) +
         ". Accepted names, in any case, blanks and underscores ignored: " + AcceptedNamesText() + ".";
}

std::string ColumnLabel(const MatchListHeading& heading, std::size_t column) {
  std::string label = "column " + std::to_string(column + 1);
  if (column < heading.names.size() && !heading.names[column].empty()) {
    label += " (" + QuoteForMessage(heading.names[column]) + ")";
  }
  return label;
}

}  // namespace rankora
