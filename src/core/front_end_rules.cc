/*
 * Turns choices and typed text into settings, and reads settings back into the choice to show. The
 * functions that change settings pass both the Settings and the SettingsImage to ChangeSetting,
 * while the Shown functions only read the Settings. Choosing writes every flag of the group, not
 * just the chosen one, so an earlier choice cannot show through when the group is read back. The
 * rest works on text: marks, league names, encoding names and team lists.
 */
#include "core/front_end_rules.h"

#include "core/settings.h"

namespace rankora {

namespace {

// ChoosePointSystem uses the enum value as an index into kPointSystems, so a reordered table would
// set another system's points and flag. Checked at compile time, such a table stops the build.
constexpr bool ChoicesStandAtTheirValues() {
  for (std::size_t i = 0; i < kPointSystems.size(); ++i) {
    if (static_cast<std::size_t>(kPointSystems[i].system) != i) return false;
  }
  for (std::size_t i = 0; i < kBasicRules.size(); ++i) {
    if (static_cast<std::size_t>(kBasicRules[i].rule) != i) return false;
  }
  return true;
}
static_assert(ChoicesStandAtTheirValues());

}  // namespace

namespace {

// Refers to the string inside the Settings, so it must not outlive them.
struct NamedMark {
  std::string_view name;
  const std::string& value;
};

std::string MarkText(const NamedMark& mark) { return std::string(mark.name) + " \"" + mark.value + "\""; }

}  // namespace

std::string ContradictingMarks(const Settings& settings) {
  const NamedMark forfeit{"the forfeit mark", settings.forfeit_mark};
  const NamedMark result{"the result separator", settings.result_separator};
  const NamedMark data{"the data separator", settings.data_separator};
  if (!forfeit.value.empty() && forfeit.value == result.value) {
    return MarkText(forfeit) + " is the same as " + MarkText(result);
  }
  // Must come before the loop: find of an empty text succeeds at 0, so every mark would seem to
  // hold an empty separator.
  if (data.value.empty()) return {};
  for (const NamedMark& mark : {result, forfeit}) {
    if (mark.value.find(data.value) != std::string::npos) {
      // With the data separator ";", a forfeit mark "w;o" is reported as holding it and ";" as the
      // same.
      return MarkText(mark) + (mark.value == data.value ? " is the same as " : " holds ") + MarkText(data);
    }
  }
  return {};
}

std::string LeagueNameFromPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // A list may come as text or JSON; only ".csv" is removed wherever it
  // stands, as league names always were.
  for (const std::string_view extension : {std::string_view(".txt"), std::string_view(".json")}) {
    // A name that is only the extension keeps it, and only one is taken off: "a.json.txt" gives
    // "a.json".
    if (name.size() > extension.size() && name.ends_with(extension)) {
      name.remove_suffix(extension.size());
      break;
    }
  }
  constexpr std::string_view kSuffix = ".csv";
  // Removing one occurrence can join two halves into a new one ("a.c.csvsv"),
  // and a plain replace-all does not rescan, so neither do we.
  std::string result;
  result.reserve(name.size());
  for (std::size_t i = 0; i < name.size();) {
    if (name.compare(i, kSuffix.size(), kSuffix) == 0) {
      i += kSuffix.size();
    } else {
      result += name[i++];
    }
  }
  // Nothing left would name the run's files ".html" and ".xlsx": hidden.
  if (result.empty()) result = kFallbackLeagueName;
  return result;
}

std::string LeagueFileLabel(const Settings& settings) {
  const std::string_view path = settings.league_file;
  const std::size_t slash = path.rfind('/');
  const std::string_view name = slash == std::string_view::npos ? path : path.substr(slash + 1);
  // The label follows settings.league here, which may differ from the name in the path. The test
  // is case-sensitive, so "A.CSV" is returned as it stands.
  if (name.empty() || name.ends_with(".csv")) return settings.league + ".csv";
  return std::string(name);
}

void CountTickedFlagsAsOn(Settings& settings, SettingsImage& image) {
  for (const SettingKey& key : kSettingKeys) {
    if (key.kind != SettingKind::kCheckBox) continue;
    const std::int64_t flag = *IntegerField(settings, key);
    // Flags of 0 and 1 are not written again; 2 or -1 becomes 1.
    if (flag != 0 && flag != 1) ChangeSetting(settings, image, key.id, std::int64_t{1});
  }
  DeriveOutputEncoding(settings);
}

void ChoosePointSystem(Settings& settings, SettingsImage& image, PointSystem system) {
  const PointSystemChoice& chosen = kPointSystems[static_cast<std::size_t>(system)];
  ChangeSetting(settings, image, SettingId::kPointsForWin, chosen.points_for_win);
  // The flags are stored in file order, whatever the order of the choices.
  for (const SettingKey& key : kSettingKeys) {
    // The section of the Polish flag marks out the national group; radio flags of other sections
    // keep their values.
    if (key.section != Setting(SettingId::kPolishSystem).section || key.kind != SettingKind::kRadioFlag) continue;
    // An empty chosen.flag equals no id, so 3-1-0 and 2-1-0 clear the whole group.
    ChangeSetting(settings, image, key.id, std::int64_t{chosen.flag == key.id ? 1 : 0});
  }
}

PointSystem ShownPointSystem(const Settings& settings) {
  PointSystem shown = settings.points_for_win == 3 ? PointSystem::k310 : PointSystem::k210;
  for (const PointSystemChoice& choice : kPointSystems) {
    // A flag outweighs the points: 3 points with the Polish flag set shows kPolish.
    if (choice.flag && FlagValue(settings, *choice.flag) != 0) shown = choice.system;
  }
  return shown;
}

void ChooseBasicRule(Settings& settings, SettingsImage& image, BasicRule rule) {
  for (const BasicRuleChoice& choice : kBasicRules) {
    ChangeSetting(settings, image, choice.flag, std::int64_t{choice.rule == rule ? 1 : 0});
  }
}

std::optional<BasicRule> ShownBasicRule(const Settings& settings) {
  std::optional<BasicRule> shown;
  for (const BasicRuleChoice& choice : kBasicRules) {
    if (FlagValue(settings, choice.flag) != 0) shown = choice.rule;
  }
  return shown;
}

std::string OtherEncodingName(std::string_view typed) {
  std::string name(typed);
  for (char& c : name) {
    if (c == ' ') c = '-';
  }
  return name;
}

bool ParseExcludedTeams(std::string_view text, std::vector<std::int64_t>& teams) {
  teams.clear();
  std::string compact;
  for (char c : text) {
    // Blanks inside a number go too, so "1 8" reads as 18.
    if (c != ' ') compact += c;
  }
  // Filled apart from `teams`, so a bad piece after good ones leaves no partial list.
  std::vector<std::int64_t> parsed;
  std::size_t start = 0;
  for (;;) {
    const std::size_t comma = compact.find(',', start);
    const std::string_view piece =
        std::string_view(compact).substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    std::int64_t value = 0;
    if (!ParseWholeNumber(piece, value)) return false;
    parsed.push_back(value);
    if (comma == std::string::npos) break;
    // After a final comma, start equals the size; substr then gives an empty piece, which is
    // refused, so "5," fails.
    start = comma + 1;
  }
  teams = std::move(parsed);
  return true;
}

}  // namespace rankora
