/*
 * Fills the settings from the registry's default texts, finds registry rows by name, and reaches a
 * setting's field through the accessor in its row. A row has either an integer or a text accessor,
 * and the field lookups return nullptr for the other kind. The small text helpers below serve this
 * too: names are lowered before a lookup, and whole numbers are trimmed before they are read.
 */
#include "core/settings.h"

#include <charconv>

#include "core/settings_registry.h"

namespace rankora {

namespace {

constexpr bool RowsStandAtTheirIds() {
  for (std::size_t i = 0; i < kSettingKeys.size(); ++i) {
    if (static_cast<std::size_t>(kSettingKeys[i].id) != i) return false;
  }
  return true;
}
// With this an id can serve as an index into kSettingKeys; a row out of place stops the build.
static_assert(RowsStandAtTheirIds(), "every row sits at its id");

}  // namespace

Settings::Settings() {
  for (const SettingKey& key : kSettingKeys) {
    if (key.integer != nullptr) {
      // The integer fields have no initialisers of their own, and a failed parse writes nothing,
      // so each needs a row whose default text is a whole number.
      ParseWholeNumber(key.default_text, *key.integer(*this));
    } else {
      *key.text(*this) = key.default_text;
    }
  }
}

// The result is derived, so this must run again after either setting it reads has changed.
void DeriveOutputEncoding(Settings& settings) {
  if (On(settings.same_encoding_for_output)) {
    settings.output_encoding = settings.input_encoding == "utf-8-sig" ? std::string("utf-8") : settings.input_encoding;
  } else {
    settings.output_encoding = "utf-8";
  }
}

const SettingKey* FindSettingKey(std::string_view key) {
  for (const SettingKey& entry : kSettingKeys) {
    if (entry.key == key) return &entry;
  }
  return nullptr;
}

const SettingKey* FindSettingByName(std::string_view name) {
  const std::string lower = LowerAscii(name);
  for (const SettingKey& entry : kSettingKeys) {
    // Only the name asked for is lowered, so a key or code name with capitals in the registry
    // would never match.
    if (entry.key == lower || entry.code_name == lower) return &entry;
  }
  return nullptr;
}

std::int64_t* IntegerField(Settings& settings, const SettingKey& key) {
  return key.integer != nullptr ? key.integer(settings) : nullptr;
}

const std::int64_t* IntegerField(const Settings& settings, const SettingKey& key) {
  // The accessor only takes the field's address; nothing is written through it.
  return IntegerField(const_cast<Settings&>(settings), key);
}

std::string* TextField(Settings& settings, const SettingKey& key) {
  return key.text != nullptr ? key.text(settings) : nullptr;
}

const std::string* TextField(const Settings& settings, const SettingKey& key) {
  return TextField(const_cast<Settings&>(settings), key);
}

std::string LowerAscii(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

std::string_view TrimBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\n\r\v\f";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

bool IsAdjustmentDate(std::string_view date) {
  if (date.empty()) return true;
  // The shape and the digits are checked first, because number() below does plain arithmetic on
  // whatever characters it finds.
  if (date.size() != 10 || date[4] != '-' || date[7] != '-') return false;
  for (std::size_t i : {0, 1, 2, 3, 5, 6, 8, 9}) {
    if (date[i] < '0' || date[i] > '9') return false;
  }
  const auto number = [&](std::size_t at, std::size_t size) {
    int value = 0;
    for (std::size_t i = at; i < at + size; ++i) value = value * 10 + (date[i] - '0');
    return value;
  };
  const int year = number(0, 4), month = number(5, 2), day = number(8, 2);
  if (month < 1 || month > 12 || day < 1) return false;
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  // 2024-02-29 passes, as 28 + 1 = 29; 1900-02-29 does not, as 1900 divides by 100 but not by 400.
  return day <= kDays[month - 1] + (month == 2 && leap ? 1 : 0);
}

bool ParseWholeNumber(std::string_view text, std::int64_t& value) {
  text = TrimBlanks(text);
  if (!text.empty() && text.front() == '+') {
    text.remove_prefix(1);
    // "+-5" and "+ 5" are not numbers; from_chars would not take a "+" anyway.
    if (text.empty() || text.front() == '-') return false;
  }
  if (text.empty()) return false;
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (*first == '-' && (text.size() == 1)) return false;
  std::int64_t parsed = 0;
  auto [end, error] = std::from_chars(first, last, parsed);
  // Refuses a number that overflows and one with something after it, such as "12a", where reading
  // stops at the "a". The caller's value is still untouched here.
  if (error != std::errc() || end != last) return false;
  value = parsed;
  return true;
}

}  // namespace rankora
