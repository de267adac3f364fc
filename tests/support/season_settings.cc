/*
 * Fills a Settings record for one season: SeasonSettings takes the name and league file from the
 * folder, then ApplySetArguments lays the --set pairs over them.
 */
#include "support/season_settings.h"

#include <sstream>

#include "core/settings_registry.h"
#include "support/test_support.h"

namespace rankora::testing {

::testing::AssertionResult ApplySetArguments(const std::string& text, Settings& settings) {
  std::istringstream words(text);
  std::string word;
  // Pairs ahead of a failing one stay applied.
  while (words >> word) {
    // A lone --set at the end also fails here; the failed read leaves word as it was, so the
    // message names --set.
    if (word != "--set" || !(words >> word)) return ::testing::AssertionFailure() << "unexpected " << word;
    const std::size_t equals = word.find('=');
    if (equals == std::string::npos) return ::testing::AssertionFailure() << "no value in " << word;
    // Only the first = splits, so a=b=c gives key a and value b=c.
    const std::string key = word.substr(0, equals);
    const std::string value = word.substr(equals + 1);
    const SettingKey* stored = FindSettingKey(key);
    if (stored == nullptr) return ::testing::AssertionFailure() << "unknown key " << key;
    // A null field means the key holds text, which is stored unparsed, even when empty.
    if (std::int64_t* field = IntegerField(settings, *stored)) {
      if (!ParseWholeNumber(value, *field)) return ::testing::AssertionFailure() << "not a number: " << word;
    } else {
      *TextField(settings, *stored) = value;
    }
  }
  return ::testing::AssertionSuccess();
}

::testing::AssertionResult SeasonSettings(const std::filesystem::path& folder, Settings& settings) {
  settings.league = folder.filename().string();
  settings.league_file = (folder / "league.csv").string();
  return ApplySetArguments(ReadFileBytes(folder / "args.txt"), settings);
}

}  // namespace rankora::testing
