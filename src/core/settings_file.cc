#include "core/settings_file.h"

// The file is parsed first into a raw image that holds every value exactly as
// it stands in the file. The stored keys are then read from that raw image
// (with the "%" escapes resolved against their own section) and put back into
// the image as typed, or replaced by their defaults. Everything else stays
// raw, so the save can write foreign entries back byte for byte and escape
// only the values it knows to be typed. A file may hold many thousands of
// lines, so sections and keys are found through indexes while it is parsed.

#include <cerrno>
#include <cstring>
#include <exception>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <unordered_map>

#include "core/adjustment_entries.h"
#include "core/atomic_file.h"
#include "core/output_language.h"
#include "core/printable_text.h"
#include "core/setting_references.h"
#include "core/settings_registry.h"
#include "core/table_zones.h"
#include "core/text_encoding.h"
#include "core/tie_criteria.h"

namespace rankora {

namespace {

using Section = SettingsImage::Section;
using Entry = std::pair<std::string, std::string>;

constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

Section* FindSection(SettingsImage& image, std::string_view name) {
  for (Section& section : image.sections) {
    if (section.name == name) return &section;
  }
  return nullptr;
}

const Section* FindSection(const SettingsImage& image, std::string_view name) {
  for (const Section& section : image.sections) {
    if (section.name == name) return &section;
  }
  return nullptr;
}

const std::string* FindValue(const Section& section, std::string_view key) {
  for (const Entry& entry : section.entries) {
    if (entry.first == key) return &entry.second;
  }
  return nullptr;
}

// An existing key keeps its place; a new one goes to the end of the section.
void SetEntry(Section& section, std::string_view key, std::string_view value) {
  for (Entry& entry : section.entries) {
    if (entry.first == key) {
      entry.second = value;
      return;
    }
  }
  section.entries.emplace_back(std::string(key), std::string(value));
}

Section& SectionNamed(SettingsImage& image, std::string_view name) {
  if (Section* section = FindSection(image, name)) return *section;
  image.sections.push_back(Section{std::string(name), {}});
  return image.sections.back();
}

// Builds the raw image line by line; a repeated section merges into the
// first, and a repeated key keeps its place and takes the later value.
class RawImageBuilder {
 public:
  void AddLine(std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() == '#' || line.front() == ';') return;
    if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
      OpenSection(line.substr(1, line.size() - 2));
      return;
    }
    const std::size_t separator = line.find_first_of("=:");
    // Keys before the first section header have nowhere to go.
    if (separator == std::string_view::npos || current_ == nullptr) return;
    const std::string_view key = TrimBlanks(line.substr(0, separator));
    if (key.empty()) return;
    SetValue(LowerAscii(key), TrimBlanks(line.substr(separator + 1)));
  }

  SettingsImage Take() { return std::move(image_); }

 private:
  struct Index {
    std::size_t section;
    std::unordered_map<std::string, std::size_t> entries;
  };

  void OpenSection(std::string_view name) {
    auto [found, added] = sections_.try_emplace(std::string(name), Index{image_.sections.size(), {}});
    if (added) image_.sections.push_back(Section{std::string(name), {}});
    current_ = &found->second;
  }

  void SetValue(std::string key, std::string_view value) {
    Section& section = image_.sections[current_->section];
    auto [found, added] = current_->entries.try_emplace(key, section.entries.size());
    if (added) {
      section.entries.emplace_back(std::move(key), std::string(value));
    } else {
      section.entries[found->second].second = value;
    }
  }

  SettingsImage image_;
  std::map<std::string, Index> sections_;
  Index* current_ = nullptr;
};

// Lines end at "\n", "\r\n" or a lone "\r". A value can then never hold a
// line break, which the save could not write back on one line.
SettingsImage ParseIni(std::string_view text) {
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  RawImageBuilder builder;
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    builder.AddLine(text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return builder.Take();
}

bool IsUtf8(std::string_view text) {
  std::string decoded, cause;
  return DecodeText(text, "utf-8", decoded, cause);
}

// What the raw file says about one stored key.
enum class StoredValue { kMissing, kRead, kUnreadable };

// The value of a stored key as the user typed it, read from the raw text of
// its section; `reason` says why when it is unreadable.
StoredValue ReadStoredValue(const Section* raw_section, SectionReferences* references, const SettingKey& key,
                            std::string& typed, std::string& reason) {
  if (raw_section == nullptr || FindValue(*raw_section, key.key) == nullptr) return StoredValue::kMissing;
  if (!references->Resolve(std::string(key.key), typed, reason)) return StoredValue::kUnreadable;
  // The file cannot hold blanks at the ends of a value, so a "%(key)s" that
  // brings some must not make them part of it either.
  typed = std::string(TrimBlanks(typed));
  std::int64_t ignored = 0;
  if (!IsUtf8(typed)) {
    reason = "it is not valid UTF-8 text";
  } else if (key.kind != SettingKind::kText && !ParseWholeNumber(typed, ignored)) {
    reason = "it is not a whole number within the range of 64 bits";
  } else if (CheckSettingText(key.id, typed, reason)) {
    return StoredValue::kRead;
  }
  return StoredValue::kUnreadable;
}

void SetField(Settings& settings, const SettingKey& key, std::string_view text) {
  if (std::int64_t* field = IntegerField(settings, key)) {
    std::int64_t value = 0;
    if (ParseWholeNumber(text, value)) *field = value;
  } else if (std::string* field = TextField(settings, key)) {
    *field = text;
  }
}

std::string Skeleton() {
  std::string text;
  for (std::string_view section : kSettingSections) text.append("[").append(section).append("]\n");
  return text;
}

bool IsStoredEntry(std::string_view section, std::string_view key) {
  const SettingKey* stored = FindSettingKey(key);
  return stored != nullptr && stored->section == section;
}

std::string EscapePercent(std::string_view text) {
  std::string escaped;
  for (char c : text) {
    if (c == '%') escaped += '%';
    escaped += c;
  }
  return escaped;
}

// A line break inside a name or value would split its line in two and let
// the rest be read as a key or section of its own.
std::string OnOneLine(std::string_view text) {
  std::string line(text);
  for (char& c : line) {
    if (c == '\n' || c == '\r') c = ' ';
  }
  return line;
}

// Far above any settings file of ours, which takes a few kilobytes; one
// larger is no settings file, and reading it would cost time and memory in
// proportion.
constexpr std::uintmax_t kMaxSettingsFileBytes = std::uintmax_t{1} << 20;

// Reads the settings file; returns why a file that is there could not be
// read, empty when it was read or when no regular file is there (which
// reads as an empty file).
std::string ReadWholeFile(const std::string& path, std::string& bytes) {
  bytes.clear();
  std::error_code ignored;
  // Only a regular file is read: opening a pipe of that name would block.
  if (!std::filesystem::is_regular_file(path, ignored)) return {};
  errno = 0;
  std::ifstream in(path, std::ios::binary);
  if (!in) return errno != 0 ? std::strerror(errno) : "it cannot be opened";
  const std::string too_large = "it is larger than 1 MB, which no settings file is";
  const std::uintmax_t size = std::filesystem::file_size(path, ignored);
  if (!ignored && size > kMaxSettingsFileBytes) return too_large;
  // Read in pieces up to the limit, in case the file grows meanwhile.
  char buffer[1 << 16];
  while (in.read(buffer, sizeof buffer) || in.gcount() > 0) {
    bytes.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > kMaxSettingsFileBytes) {
      bytes.clear();
      return too_large;
    }
  }
  if (in.bad()) {
    bytes.clear();
    return "it could not be read to its end";
  }
  return {};
}

// Written whole under a temporary name and then given its own, so that a
// start that is killed meanwhile leaves no empty settings file. A failure
// here is no problem; the load then starts from an empty file.
void CreateSkeleton(const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return;
  AtomicFile file;
  const std::string skeleton = Skeleton();
  if (file.Open(path) == 0 && file.Write(skeleton) == 0 && file.Close() == 0) {
    // Never clobbers a file that appeared meanwhile.
    file.CreateTarget();
  }
}

std::string SaveError(const std::string& path, std::string_view what, int error_number) {
  return "Cannot save the settings to \"" + PrintableText(path) + "\": " + std::string(what) + ": " +
         std::strerror(error_number);
}

bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error) {
  std::error_code ignored;
  std::string target = path;
  // Through a symbolic link the file it points to is replaced, not the link.
  if (std::filesystem::is_symlink(path, ignored)) {
    const std::filesystem::path resolved = std::filesystem::canonical(path, ignored);
    if (!ignored) target = resolved.string();
  }
  AtomicFile file;
  int failure = file.Open(target);
  if (failure != 0) {
    error = SaveError(path, "cannot create a file beside it", failure);
    return false;
  }
  failure = file.Write(bytes);
  if (failure == 0) failure = file.Close();
  if (failure != 0) {
    error = SaveError(path, "cannot write it", failure);
    return false;
  }
  failure = file.Replace();
  if (failure != 0) {
    error = SaveError(path, "cannot replace it", failure);
    return false;
  }
  return true;
}

// Reads the stored keys from the raw image into `settings`, and into
// `image`, which starts as the raw image.
SettingsLoadReport ReadStoredKeys(const SettingsImage& raw, Settings& settings, SettingsImage& image) {
  SettingsLoadReport report;
  image = raw;
  for (std::string_view name : kSettingSections) SectionNamed(image, name);
  std::map<std::string_view, SectionReferences> references;
  for (const SettingKey& key : kSettingKeys) {
    const Section* raw_section = FindSection(raw, key.section);
    SectionReferences* section_references = nullptr;
    if (raw_section != nullptr) {
      section_references =
          &references.try_emplace(key.section, raw_section->entries, kMaxSettingValueBytes).first->second;
    }
    std::string typed;
    std::string reason;
    switch (ReadStoredValue(raw_section, section_references, key, typed, reason)) {
      case StoredValue::kRead:
        break;
      case StoredValue::kUnreadable:
        report.unreadable.push_back(
            {std::string(key.section), std::string(key.key), *FindValue(*raw_section, key.key), reason});
        typed = key.default_text;
        break;
      case StoredValue::kMissing:
        typed = key.default_text;
        break;
    }
    SetField(settings, key, typed);
    SetEntry(SectionNamed(image, key.section), key.key, typed);
  }
  settings.adjustments.clear();
  if (const Section* raw_section = FindSection(raw, kAdjustmentSection)) {
    settings.adjustments = ReadAdjustmentEntries(*raw_section, report.unreadable_adjustments);
  }
  DeriveOutputEncoding(settings);
  return report;
}

void TakeEveryDefault(Settings& settings, SettingsImage& image) {
  image = SettingsImage{};
  for (const SettingKey& key : kSettingKeys) {
    SetField(settings, key, key.default_text);
    SetEntry(SectionNamed(image, key.section), key.key, key.default_text);
  }
  settings.adjustments.clear();
  DeriveOutputEncoding(settings);
}

// The window and rankora-cli must start whatever the file holds, so a load
// that fails as a whole still ends in the defaults.
template <typename Load>
SettingsLoadReport Guarded(Settings& settings, SettingsImage& image, Load&& load) {
  std::string failure;
  try {
    return load();
  } catch (const std::exception& error) {
    failure = error.what();
  } catch (...) {
    failure = "unknown failure";
  }
  TakeEveryDefault(settings, image);
  SettingsLoadReport report;
  report.failure = failure.empty() ? "unknown failure" : failure;
  return report;
}

}  // namespace

SettingsLoadReport LoadSettings(Settings& settings, SettingsImage& image, const std::string& path,
                                bool create_when_missing) {
  return Guarded(settings, image, [&] {
    if (create_when_missing) CreateSkeleton(path);
    std::string bytes;
    const std::string unread = ReadWholeFile(path, bytes);
    SettingsLoadReport report = ReadStoredKeys(ParseIni(bytes), settings, image);
    if (!unread.empty()) {
      report.failure = unread;
      image.unread_file = path;
    }
    return report;
  });
}

SettingsLoadReport LoadSettingsText(std::string_view text, Settings& settings, SettingsImage& image) {
  return Guarded(settings, image, [&] { return ReadStoredKeys(ParseIni(text), settings, image); });
}

std::vector<std::string> DescribeLoadReport(const SettingsLoadReport& report, std::string_view path) {
  const std::string file = PrintableText(path);
  std::vector<std::string> lines;
  if (!report.failure.empty()) {
    lines.push_back(file + ": the settings file could not be read (" + PrintableText(report.failure) +
                    "); every setting takes its default.");
  }
  for (const UnreadableSetting& setting : report.unreadable) {
    const SettingKey* key = FindSettingKey(setting.key);
    const std::string_view default_text = key != nullptr ? key->default_text : std::string_view();
    lines.push_back(file + ": [" + setting.section + "] " + setting.key + " = " + QuotedForMessage(setting.value) +
                    " cannot be read: " + setting.reason + "; its default " + QuotedForMessage(default_text) +
                    " is used.");
  }
  for (const UnreadableSetting& setting : report.unreadable_adjustments) {
    lines.push_back(file + ": [" + setting.section + "] " + setting.key + " = " + QuotedForMessage(setting.value) +
                    " cannot be read: " + setting.reason + ".");
  }
  return lines;
}

void ChangeAdjustments(Settings& settings, SettingsImage& image, std::vector<PointAdjustment> adjustments) {
  settings.adjustments = std::move(adjustments);
  if (settings.adjustments.empty() && FindSection(image, kAdjustmentSection) == nullptr) return;
  Section& section = SectionNamed(image, kAdjustmentSection);
  WriteAdjustmentEntries(settings.adjustments, section);
  // A file that never had adjustments keeps the sections it had.
  if (section.entries.empty()) {
    std::erase_if(image.sections, [](const Section& s) { return s.name == kAdjustmentSection; });
  }
}

void ChangeSetting(Settings& settings, SettingsImage& image, SettingId id, std::int64_t value) {
  ChangeSetting(settings, image, id, std::string_view(std::to_string(value)));
}

bool CheckSettingText(SettingId id, std::string_view value, std::string& reason) {
  if (id == SettingId::kOutputLanguage) {
    OutputLanguage language;
    if (ParseOutputLanguage(value, language)) return true;
    reason = "it is not a language of the output (en or pl)";
    return false;
  }
  if (id == SettingId::kTieOrder || id == SettingId::kAcrossGroupsOrder) {
    TieOrder order;
    if (ParseTieOrder(value, order, reason)) return true;
    reason = "it is not a list of tie-breakers: " + reason;
    return false;
  }
  if (id == SettingId::kTableZones) {
    TableZones zones;
    if (ParseTableZones(value, zones, reason)) return true;
    reason = "it is not a list of zones: " + reason;
    return false;
  }
  return true;
}

void ChangeSetting(Settings& settings, SettingsImage& image, SettingId id, std::string_view value) {
  const SettingKey& stored = Setting(id);
  if (stored.kind != SettingKind::kText) {
    std::int64_t number = 0;
    if (!ParseWholeNumber(value, number)) return;
  }
  std::string ignored;
  if (!CheckSettingText(id, value, ignored)) return;
  SetField(settings, stored, value);
  SetEntry(SectionNamed(image, stored.section), stored.key, value);
  // The output encoding follows the two settings it is derived from.
  if (id == SettingId::kInputEncoding || id == SettingId::kSameEncodingForOutput) DeriveOutputEncoding(settings);
}

void ChangeSetting(Settings& settings, SettingsImage& image, std::string_view section, std::string_view key,
                   std::int64_t value) {
  ChangeSetting(settings, image, section, key, std::string_view(std::to_string(value)));
}

void ChangeSetting(Settings& settings, SettingsImage& image, std::string_view section, std::string_view key,
                   std::string_view value) {
  const SettingKey* stored = FindSettingKey(LowerAscii(key));
  if (stored == nullptr || stored->section != section) return;
  ChangeSetting(settings, image, stored->id, value);
}

bool SaveSettings(const SettingsImage& image, std::string& error, const std::string& path) {
  error.clear();
  // What could not be read would be lost for good.
  if (!image.unread_file.empty() && image.unread_file == path) {
    error = PrintableText(path) + " could not be read at the start, so it is left as it is";
    return false;
  }
  return ReplaceFile(path, SettingsText(image), error);
}

std::string SettingsText(const SettingsImage& image) {
  std::string text;
  for (const Section& section : image.sections) {
    text += '[';
    text += OnOneLine(section.name);
    text += "]\n";
    for (const auto& [key, value] : section.entries) {
      const std::string shown = IsStoredEntry(section.name, key) ? EscapePercent(value) : value;
      text += OnOneLine(LowerAscii(key)) + " = " + OnOneLine(shown) + "\n";
    }
    text += "\n";
  }
  return text;
}

}  // namespace rankora
