/*
 * Converts point adjustments to and from the numbered keys of a settings section. Reading splits
 * each key into field and number, groups the raw values in a map, and has an EntryReader check and
 * decode each group, adding what it cannot accept to `unreadable`. Writing drops the recognised
 * keys and appends new ones. StoredText and ReadText must stay a matching pair, so that a text
 * with blanks at its edges or a leading quote comes back unchanged.
 */
#include "core/adjustment_entries.h"

// Entries are gathered by number first, so fields may stand in any order and
// numbers may have gaps; the save numbers them afresh from 1.

#include <charconv>
#include <map>

#include "core/settings_registry.h"
#include "core/text_encoding.h"

namespace rankora {

namespace {

using Entry = std::pair<std::string, std::string>;

// The field index and entry number of a key such as "powod_12"; false for
// any other key. Numbers are written without leading zeros.
bool SplitKey(std::string_view key, std::size_t& field, unsigned& number) {
  // Splitting at the last underscore lets a field key contain underscores itself.
  const std::size_t underscore = key.rfind('_');
  if (underscore == std::string_view::npos) return false;
  const std::string_view digits = key.substr(underscore + 1);
  if (digits.empty() || digits.front() == '0') return false;
  // A number too large for `unsigned` gives an error, and the test of `end` refuses trailing
  // characters, as in "12x". `number` may already be changed when the result is false.
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  if (error != std::errc() || end != digits.data() + digits.size()) return false;
  for (field = 0; field < kAdjustmentFieldKeys.size(); ++field) {
    if (kAdjustmentFieldKeys[field].key == key.substr(0, underscore)) return true;
  }
  return false;
}

// A leading quote needs quoting too, or ReadText could take the text's own quotes for the
// enclosing ones and strip them.
bool NeedsQuotes(std::string_view text) {
  return !text.empty() && (text.front() == '"' || TrimBlanks(text).size() != text.size());
}

// For example, the text "A" B, with its quotes, is stored as """A"" B".
std::string StoredText(std::string_view text) {
  if (!NeedsQuotes(text)) return std::string(text);
  std::string quoted(1, '"');
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  quoted += '"';
  return quoted;
}

// A value in double quotes with every inner quote doubled reads as what is
// inside; any other value reads as it stands.
std::string ReadText(std::string_view value) {
  // A lone quote mark is both front and back, so without the size test it would read as empty
  // text.
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::string(value);
  std::string text;
  const std::string_view inside = value.substr(1, value.size() - 2);
  for (std::size_t i = 0; i < inside.size(); ++i) {
    if (inside[i] == '"') {
      // A single inner quote shows that the outer ones belong to the text: "A" and "B" is returned
      // whole.
      if (i + 1 >= inside.size() || inside[i + 1] != '"') return std::string(value);
      ++i;
    }
    text += inside[i];
  }
  return text;
}

bool IsUtf8Text(std::string_view text) { return FindInvalidUtf8(text) == std::string_view::npos; }

// The raw values of one entry, by field; null where the entry has none.
using RawEntry = std::array<const std::string*, kAdjustmentFieldKeys.size()>;

// These values index both kAdjustmentFieldKeys and RawEntry, so their order must match that table
// and the `values` array in WriteAdjustmentEntries.
enum Field : std::size_t { kTeam, kPoints, kReason, kDate };

// Holds references only, so the raw values and the `unreadable` list must outlive it.
struct EntryReader {
  unsigned number;
  const RawEntry& raw;
  std::vector<UnreadableSetting>& unreadable;

  std::string Key(Field field) const {
    return std::string(kAdjustmentFieldKeys[field].key) + "_" + std::to_string(number);
  }
  void Report(Field field, const std::string& reason) const {
    unreadable.push_back(
        {std::string(kAdjustmentSection), Key(field), raw[field] ? *raw[field] : std::string(), reason});
  }
  std::string LeftOut() const { return "; adjustment " + std::to_string(number) + " is left out"; }

  // Stops at the first problem that drops the entry, so a dropped entry is reported once. A
  // refused date is reported but only cleared. On false, `adjustment` may be half filled and must
  // be discarded.
  bool Read(PointAdjustment& adjustment) const {
    for (const Field field : {kTeam, kPoints, kReason, kDate}) {
      if (raw[field] != nullptr && !IsUtf8Text(*raw[field])) {
        Report(field, "it is not valid UTF-8 text" + LeftOut());
        return false;
      }
    }
    adjustment.team = raw[kTeam] != nullptr ? ReadText(*raw[kTeam]) : std::string();
    if (adjustment.team.empty()) {
      Report(kTeam, "the adjustment names no team" + LeftOut());
      return false;
    }
    if (raw[kPoints] == nullptr || !ParseWholeNumber(*raw[kPoints], adjustment.points)) {
      Report(kPoints, "it is not a whole number within the range of 64 bits" + LeftOut());
      return false;
    }
    if (raw[kReason] != nullptr) adjustment.reason = ReadText(*raw[kReason]);
    if (raw[kDate] != nullptr) adjustment.date = ReadText(*raw[kDate]);
    if (!IsAdjustmentDate(adjustment.date)) {
      Report(kDate,
             "it is not a date written YYYY-MM-DD; adjustment " + std::to_string(number) + " counts without a date");
      adjustment.date.clear();
    }
    return true;
  }
};

}  // namespace

bool IsAdjustmentKey(std::string_view key) {
  std::size_t field = 0;
  unsigned number = 0;
  return SplitKey(key, field, number);
}

std::vector<PointAdjustment> ReadAdjustmentEntries(const SettingsImage::Section& section,
                                                   std::vector<UnreadableSetting>& unreadable) {
  // A new number starts with all its fields null, and a repeated key replaces the earlier value.
  // The map yields ascending numbers, so entries 7 and 2 are read as 2, then 7, wherever they
  // stand in the section. The pointers lead into section.entries, which must not change meanwhile.
  std::map<unsigned, RawEntry> entries;
  for (const Entry& entry : section.entries) {
    std::size_t field = 0;
    unsigned number = 0;
    if (SplitKey(entry.first, field, number)) entries[number][field] = &entry.second;
  }
  std::vector<PointAdjustment> adjustments;
  for (const auto& [number, raw] : entries) {
    PointAdjustment adjustment;
    if (EntryReader{number, raw, unreadable}.Read(adjustment)) adjustments.push_back(std::move(adjustment));
  }
  return adjustments;
}

void WriteAdjustmentEntries(const std::vector<PointAdjustment>& adjustments, SettingsImage::Section& section) {
  // Old keys go first, since a shorter list would otherwise leave higher numbers behind: saving
  // two adjustments over three must not keep the third.
  std::erase_if(section.entries, [](const Entry& entry) { return IsAdjustmentKey(entry.first); });
  for (std::size_t i = 0; i < adjustments.size(); ++i) {
    const PointAdjustment& adjustment = adjustments[i];
    const std::string values[] = {StoredText(adjustment.team), std::to_string(adjustment.points),
                                  StoredText(adjustment.reason), StoredText(adjustment.date)};
    for (std::size_t field = 0; field < kAdjustmentFieldKeys.size(); ++field) {
      // An omitted reason or date reads back as empty, so nothing is lost.
      if (values[field].empty()) continue;
      section.entries.emplace_back(std::string(kAdjustmentFieldKeys[field].key) + "_" + std::to_string(i + 1),
                                   values[field]);
    }
  }
}

}  // namespace rankora
