#include "input/football_json.h"

// The text is read whole into a JSON document first, then walked: a match
// file is at most a few megabytes, and having the whole match at hand lets a
// refusal name its round and teams whatever order its keys come in.

#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "core/team_names.h"
#include "input/json_document.h"
#include "input/match_dates.h"
#include "input/message_text.h"
#include "input/read_error.h"
#include "input/round_label.h"

namespace rankora {

namespace {

using nlohmann::json;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

// The first byte at or after `from` that is not JSON white space. Every
// file is asked whether it is JSON, so a long run of blank lines must not
// cost more than a glance at each byte (find_first_not_of looks each one up
// in the set).
std::size_t FirstNotBlank(std::string_view text, std::size_t from) {
  for (; from < text.size(); ++from) {
    const char c = text[from];
    if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return from;
  }
  return std::string_view::npos;
}

// Whether `"key"` stands in the text followed by a colon, as an object's key.
bool HoldsKey(std::string_view text, std::string_view quoted_key) {
  for (std::size_t at = text.find(quoted_key); at != std::string_view::npos; at = text.find(quoted_key, at + 1)) {
    const std::size_t after = FirstNotBlank(text, at + quoted_key.size());
    if (after != std::string_view::npos && text[after] == ':') return true;
  }
  return false;
}

// A value as a cause names it: "the number 5", "the text "5"", "a list".
std::string Describe(const json& value) {
  switch (value.type()) {
    case json::value_t::object:
      return "an object";
    case json::value_t::array:
      if (value.empty()) return "an empty list";
      return "a list of " + std::to_string(value.size()) + (value.size() == 1 ? " value" : " values");
    case json::value_t::string:
      return "the text " + QuoteForMessage(value.get_ref<const std::string&>());
    case json::value_t::number_integer:
    case json::value_t::number_unsigned:
    case json::value_t::number_float:
      return "the number " + value.dump();
    default:
      return value.dump();  // true, false or null
  }
}

// The member `key` of an object; nothing when it is absent or null, as
// writers of these files mark what they do not know either way.
const json* Member(const json& object, const char* key) {
  const auto found = object.find(key);
  return found == object.end() || found->is_null() ? nullptr : &*found;
}

// A team's name as written, string or {"name": ...}, trimmed; nothing when
// it is not written so.
std::optional<std::string> TeamName(const json& team) {
  const json* name = team.is_object() ? Member(team, "name") : &team;
  if (name == nullptr || !name->is_string()) return std::nullopt;
  return ComposedName(TrimBlanks(name->get_ref<const std::string&>()));
}

std::string Quote(const json& text) { return QuoteForMessage(text.get_ref<const std::string&>()); }

// Numbers texts in order of first appearance.
class TextNumbering {
 public:
  explicit TextNumbering(std::vector<std::string>& texts) : texts_(texts) {}
  std::size_t Number(const std::string& text) {
    const auto [found, added] = numbers_.try_emplace(text, texts_.size());
    if (added) texts_.push_back(text);
    return found->second;
  }

 private:
  std::vector<std::string>& texts_;
  std::unordered_map<std::string, std::size_t> numbers_;
};

// One match of the file while it is read: where it is, for a refusal.
struct MatchAt {
  const json& value;
  const std::string& pointer;
  const json* label;  // its round's label when it is a text
};

class FootballReader {
 public:
  explicit FootballReader(const JsonDocument& document) : document_(document) {}

  ListedMatches Read() {
    const json& root = document_.root;
    if (!root.is_object()) FailAt("", "The file holds " + Describe(root) + ", not an object with a list of matches.");
    ReadName(root);
    const json* matches = Member(root, "matches");
    const json* rounds = Member(root, "rounds");
    if (matches != nullptr && rounds != nullptr) {
      FailAt("", "The file holds both a \"matches\" and a \"rounds\" list, so it is unclear which matches count.");
    }
    if (matches != nullptr) {
      ReadMatchList(*matches, "/matches", nullptr);
    } else if (rounds != nullptr) {
      ReadRounds(*rounds);
    } else {
      FailAt("", "The file holds no list of matches: its object has neither \"matches\" nor \"rounds\".");
    }
    return std::move(listed_);
  }

 private:
  // The line and column of the value at `pointer`, or of the nearest
  // enclosing object or array whose start is known.
  [[noreturn]] void FailAt(std::string pointer, const std::string& cause) const {
    for (;;) {
      const auto found = document_.starts.find(pointer);
      if (found != document_.starts.end()) throw ReadError::AtPlace(PlaceName(found->second), cause);
      if (pointer.empty()) throw ReadError::AtPlace("line 1, column 1", cause);
      pointer.erase(pointer.rfind('/'));
    }
  }

  [[noreturn]] void Fail(const MatchAt& match, const std::string& cause) const {
    throw ReadError::AtPlace(MatchPlace(match), cause);
  }

  // "line 40, match 12 (round "Matchday 2", "Arsenal FC" against "Chelsea FC")".
  std::string MatchPlace(const MatchAt& match) const {
    std::string place;
    const auto start = document_.starts.find(match.pointer);
    if (start != document_.starts.end()) place = "line " + std::to_string(start->second.line) + ", ";
    place += "match " + std::to_string(match_number_);
    std::vector<std::string> details;
    if (match.label != nullptr) details.push_back("round " + Quote(*match.label));
    if (match.value.is_object()) {
      const json* host = Member(match.value, "team1");
      const json* guest = Member(match.value, "team2");
      const std::optional<std::string> host_name = host ? TeamName(*host) : std::nullopt;
      const std::optional<std::string> guest_name = guest ? TeamName(*guest) : std::nullopt;
      if (host_name && guest_name && !host_name->empty() && !guest_name->empty()) {
        details.push_back(QuoteForMessage(*host_name) + " against " + QuoteForMessage(*guest_name));
      }
    }
    for (std::size_t i = 0; i < details.size(); ++i) place += (i == 0 ? " (" : ", ") + details[i];
    return details.empty() ? place : place + ")";
  }

  void ReadName(const json& root) {
    const json* name = Member(root, "name");
    if (name == nullptr) return;
    if (!name->is_string()) FailAt("", "The competition's \"name\" is " + Describe(*name) + ", not a text.");
    listed_.name = std::string(TrimBlanks(name->get_ref<const std::string&>()));
  }

  void ReadRounds(const json& rounds) {
    if (!rounds.is_array()) FailAt("/rounds", "The \"rounds\" of the file are " + Describe(rounds) + ", not a list.");
    for (std::size_t i = 0; i < rounds.size(); ++i) {
      const std::string pointer = "/rounds/" + std::to_string(i);
      const json& round = rounds[i];
      if (!round.is_object()) {
        FailAt(pointer, "Round " + std::to_string(i + 1) + " of the file is " + Describe(round) +
                            ", not an object with its \"name\" and \"matches\".");
      }
      const json* name = Member(round, "name");
      if (name != nullptr && !name->is_string()) {
        FailAt(pointer, "The \"name\" of round " + std::to_string(i + 1) + " is " + Describe(*name) + ", not a text.");
      }
      const json* matches = Member(round, "matches");
      if (matches == nullptr) FailAt(pointer, "Round " + std::to_string(i + 1) + " has no \"matches\" list.");
      ReadMatchList(*matches, pointer + "/matches", name);
    }
  }

  // The matches of one list; `round_name` labels them all when not null.
  void ReadMatchList(const json& matches, const std::string& pointer, const json* round_name) {
    if (!matches.is_array()) FailAt(pointer, "The \"matches\" are " + Describe(matches) + ", not a list.");
    for (std::size_t i = 0; i < matches.size(); ++i) {
      ++match_number_;
      const json& value = matches[i];
      const json* label = round_name;
      if (label == nullptr && value.is_object()) label = Member(value, "round");
      const std::string match_pointer = pointer + "/" + std::to_string(i);
      const MatchAt match{value, match_pointer, label != nullptr && label->is_string() ? label : nullptr};
      if (label != nullptr && !label->is_string()) {
        Fail(match, "The match's \"round\" is " + Describe(*label) + ", not a text.");
      }
      listed_.matches.push_back(ReadMatch(match));
    }
  }

  ListedMatch ReadMatch(const MatchAt& match) {
    if (!match.value.is_object()) {
      Fail(match, "The match is " + Describe(match.value) + ", not an object with its teams and score.");
    }
    ListedMatch listed;
    listed.host = Team(match, "team1", "host");
    listed.guest = Team(match, "team2", "guest");
    if (listed.host == listed.guest) {
      Fail(match, "The match has " + QuoteForMessage(listed_.names[listed.host]) +
                      " as both \"team1\" and \"team2\", but a team cannot play itself.");
    }
    ReadScore(match, listed);
    ReadWhen(match, listed);
    if (match.label != nullptr) {
      const RoundLabel label = ParseRoundLabel(match.label->get_ref<const std::string&>());
      listed.round = label.round;
      if (!label.stage.empty()) listed.stage = static_cast<std::int32_t>(stages_.Number(label.stage));
    }
    const std::string group = OptionalText(match, "group");
    if (!group.empty()) listed.group = static_cast<std::int32_t>(groups_.Number(group));
    const auto start = document_.starts.find(match.pointer);
    if (start != document_.starts.end()) listed.line = start->second.line;
    return listed;
  }

  std::size_t Team(const MatchAt& match, const char* key, const char* side) {
    const json* team = Member(match.value, key);
    const std::string quoted_key = std::string("\"") + key + "\"";
    if (team == nullptr) Fail(match, "The match has no " + quoted_key + ", its " + side + " team.");
    const std::optional<std::string> name = TeamName(*team);
    if (!name && team->is_object())
      Fail(match, "The match's " + quoted_key + " is an object without a team's \"name\".");
    if (!name) Fail(match, "The match's " + quoted_key + " is " + Describe(*team) + ", not a team's name.");
    if (name->empty()) Fail(match, "The match's " + quoted_key + " has an empty name.");
    return names_.Number(*name);
  }

  // Full time is what a league table counts: a match decided after extra
  // time or on penalties ("et", "p") counts as the draw it was after 90 minutes.
  void ReadScore(const MatchAt& match, ListedMatch& listed) const {
    const json* score = Member(match.value, "score");
    if (score == nullptr) return;
    if (!score->is_object()) Fail(match, "The match's \"score\" is " + Describe(*score) + ", not an object.");
    const json* full_time = Member(*score, "ft");
    if (full_time == nullptr) return;
    if (!full_time->is_array() || full_time->size() != 2) {
      Fail(match,
           "The match's full-time score \"ft\" is " + Describe(*full_time) + ", not a pair of goals [host, guest].");
    }
    listed.host_goals = Goals(match, (*full_time)[0]);
    listed.guest_goals = Goals(match, (*full_time)[1]);
    listed.counts = true;
  }

  std::int64_t Goals(const MatchAt& match, const json& goals) const {
    // "-0" is read as a signed integer.
    if (goals.is_number_integer() && !goals.is_number_unsigned() && goals.get<std::int64_t>() == 0) return 0;
    if (goals.is_number_unsigned()) {
      const std::uint64_t value = goals.get<std::uint64_t>();
      if (value <= static_cast<std::uint64_t>(std::numeric_limits<std::int64_t>::max())) {
        return static_cast<std::int64_t>(value);
      }
      Fail(match, "The match's full-time score \"ft\" holds " + goals.dump() +
                      " goals, more than can be counted (at most " +
                      std::to_string(std::numeric_limits<std::int64_t>::max()) + ").");
    }
    Fail(match, "The match's full-time score \"ft\" holds " + Describe(goals) +
                    " where goals belong, a whole number from 0 up.");
  }

  void ReadWhen(const MatchAt& match, ListedMatch& listed) const {
    const std::string date = OptionalText(match, "date");
    if (!date.empty()) {
      const std::optional<std::int32_t> day = ParseDate(date, DateLayout::kIso);
      if (!day)
        Fail(match,
             "The match's date " + QuoteForMessage(date) + " is not a day of the calendar written as YYYY-MM-DD.");
      listed.date = *day;
    }
    const std::string time = OptionalText(match, "time");
    if (!time.empty()) {
      const std::optional<std::int32_t> minutes = ParseClockTime(time);
      if (!minutes)
        Fail(match, "The match's time " + QuoteForMessage(time) + " is not a time of day written as HH:MM.");
      listed.time = *minutes;
    }
  }

  // The trimmed text of a member of the match; empty when it is absent.
  std::string OptionalText(const MatchAt& match, const char* key) const {
    const json* value = Member(match.value, key);
    if (value == nullptr) return "";
    if (!value->is_string()) {
      Fail(match, std::string("The match's \"") + key + "\" is " + Describe(*value) + ", not a text.");
    }
    return std::string(TrimBlanks(value->get_ref<const std::string&>()));
  }

  const JsonDocument& document_;
  ListedMatches listed_;
  TextNumbering names_{listed_.names};
  TextNumbering stages_{listed_.stages};
  TextNumbering groups_{listed_.groups};
  std::size_t match_number_ = 0;
};

}  // namespace

bool LooksLikeFootballJson(std::string_view text) {
  if (text.starts_with(kBom)) text.remove_prefix(kBom.size());
  const std::size_t brace = FirstNotBlank(text, 0);
  if (brace == std::string_view::npos || text[brace] != '{') return false;
  const std::size_t key = FirstNotBlank(text, brace + 1);
  if (key == std::string_view::npos || text[key] != '"') return false;
  return HoldsKey(text, "\"matches\"") || HoldsKey(text, "\"rounds\"");
}

ListedMatches ReadFootballJson(std::string_view text) {
  const JsonDocument document = ReadJsonDocument(text);
  return FootballReader(document).Read();
}

}  // namespace rankora
