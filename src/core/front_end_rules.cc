#include "core/front_end_rules.h"

#include "core/settings.h"

namespace rankora {

std::string LeagueNameFromPath(std::string_view path) {
  const std::size_t slash = path.rfind('/');
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));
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
  return result;
}

void CountTickedFlagsAsOn(Settings& settings, SettingsImage& image) {
  for (std::string_view key : kCheckBoxSettings) {
    const std::int64_t* flag = IntegerField(settings, key);
    if (*flag != 0 && *flag != 1) ChangeSetting(settings, image, FindSettingKey(key)->section, key, std::int64_t{1});
  }
  DeriveOutputEncoding(settings);
}

bool ParseExcludedTeams(std::string_view text, std::vector<std::int64_t>& teams) {
  teams.clear();
  std::string compact;
  for (char c : text) {
    if (c != ' ') compact += c;
  }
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
    start = comma + 1;
  }
  teams = std::move(parsed);
  return true;
}

}  // namespace rankora
