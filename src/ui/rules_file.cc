#include "ui/rules_file.h"

// A rules file is read by the settings file's own loader, which never fails:
// whatever it cannot read becomes a default. Loading the wrong file (a
// cross-table, a picture) would then quietly reset every setting, so the
// file's lines are looked at first and the file refused when it is plainly
// no rules file.

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>

#include "core/settings_registry.h"

namespace rankora {

namespace {

// A rules file written by the window is about 2 kB; anything this large is
// some other file chosen by mistake.
constexpr std::uintmax_t kMaxRulesFileBytes = 1 << 20;
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// Copies one stored setting from `from` into `to` and its image.
void CopySetting(const SettingKey& key, const Settings& from, Settings& to, SettingsImage& image) {
  if (const std::int64_t* number = IntegerField(from, key)) {
    ChangeSetting(to, image, key.id, *number);
  } else if (const std::string* text = TextField(from, key)) {
    ChangeSetting(to, image, key.id, std::string_view(*text));
  }
}

RulesReading Problem(RulesProblem problem, std::string detail = {}) { return {problem, std::move(detail)}; }

RulesReading ReadBytes(const std::string& path, std::string& bytes) {
  std::error_code error;
  if (!std::filesystem::is_regular_file(path, error)) return Problem(RulesProblem::kNoFile);
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return Problem(RulesProblem::kUnreadable);
  if (size > kMaxRulesFileBytes) return Problem(RulesProblem::kTooLarge);
  std::ifstream in(path, std::ios::binary);
  if (!in) return Problem(RulesProblem::kUnreadable);
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  if (in.bad()) return Problem(RulesProblem::kUnreadable);
  if (bytes.find('\0') != std::string::npos) return Problem(RulesProblem::kNotText);
  return {};
}

// The loader takes "%(key)s" references in values; such a value is left to
// it, as is any text value.
bool ReadsAsNumber(const SettingKey& key, std::string_view value) {
  if (key.kind == SettingKind::kText || value.find('%') != std::string_view::npos) return true;
  std::int64_t number = 0;
  return ParseWholeNumber(value, number);
}

// Looks through the lines as the loader reads them ("[section]", then
// "key = value" or "key : value") for the stored settings, each in its own
// section: a rules file holds at least one, and each number reads as one.
RulesReading CheckSettings(std::string_view text) {
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  std::string section;
  bool any = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = TrimBlanks(text.substr(0, end));
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      section = std::string(line.substr(1, line.size() - 2));
      continue;
    }
    const std::size_t split = line.find_first_of("=:");
    if (split == std::string_view::npos) continue;
    const std::string name = LowerAscii(TrimBlanks(line.substr(0, split)));
    const SettingKey* key = FindSettingKey(name);
    if (key == nullptr || key->section != section) continue;
    const std::string_view value = TrimBlanks(line.substr(split + 1));
    if (!ReadsAsNumber(*key, value)) return Problem(RulesProblem::kBadNumber, name + " = " + std::string(value));
    any = true;
  }
  return any ? RulesReading{} : Problem(RulesProblem::kNoSetting);
}

}  // namespace

bool WriteRulesFile(const Settings& settings, const std::string& path, std::string& error) {
  Settings written = settings;
  SettingsImage image;
  for (const SettingKey& key : kSettingKeys) CopySetting(key, settings, written, image);
  ChangeAdjustments(written, image, settings.adjustments);
  return SaveSettings(image, error, path);
}

RulesReading ReadRulesFile(const std::string& path, Settings& rules) {
  std::string bytes;
  if (RulesReading file = ReadBytes(path, bytes); file.problem != RulesProblem::kNone) return file;
  if (RulesReading settings = CheckSettings(bytes); settings.problem != RulesProblem::kNone) return settings;
  SettingsImage image;
  rules = Settings{};
  LoadSettings(rules, image, path, false);
  return {};
}

void ApplyRules(const Settings& rules, Settings& settings, SettingsImage& image) {
  for (const SettingKey& key : kSettingKeys) CopySetting(key, rules, settings, image);
  ChangeAdjustments(settings, image, rules.adjustments);
}

}  // namespace rankora
