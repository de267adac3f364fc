#include "core/settings_file.h"

// The file is parsed first into a raw image that holds every value exactly as
// it stands in the file. The stored keys are then read from that raw image
// (with the "%" escapes resolved against their own section) and put back into
// the image as typed, or replaced by their defaults. Everything else stays
// raw, so the save can write foreign entries back byte for byte and escape
// only the values it knows to be typed.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#include "core/settings_registry.h"
#include "core/text_encoding.h"

namespace rankora {

namespace {

using Section = SettingsImage::Section;
using Entry = std::pair<std::string, std::string>;

// A chain of "%(key)s" references deeper than this is taken for a cycle.
constexpr int kMaxInterpolationDepth = 10;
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

// One line of the file into `image`; `current` is the section being filled,
// null before the first header (keys there have nowhere to go and are dropped).
void ParseLine(std::string_view line, SettingsImage& image, std::string& current, bool& in_section) {
  line = TrimBlanks(line);
  if (line.empty() || line.front() == '#' || line.front() == ';') return;
  if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
    current = std::string(line.substr(1, line.size() - 2));
    in_section = true;
    SectionNamed(image, current);  // a repeated section merges into the first
    return;
  }
  const std::size_t separator = line.find_first_of("=:");
  if (separator == std::string_view::npos || !in_section) return;
  const std::string_view key = TrimBlanks(line.substr(0, separator));
  if (key.empty()) return;
  SetEntry(SectionNamed(image, current), LowerAscii(key), TrimBlanks(line.substr(separator + 1)));
}

SettingsImage ParseIni(std::string_view text) {
  if (text.substr(0, kUtf8Bom.size()) == kUtf8Bom) text.remove_prefix(kUtf8Bom.size());
  SettingsImage image;
  std::string current;
  bool in_section = false;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    ParseLine(text.substr(0, end), image, current, in_section);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return image;
}

// Resolves "%%" and "%(key)s" in a raw value against its section. False when
// the value holds any other "%", names a missing key or recurses too deep.
bool Interpolate(const Section& section, std::string_view raw, int depth, std::string& value) {
  if (depth > kMaxInterpolationDepth) return false;
  value.clear();
  for (std::size_t i = 0; i < raw.size(); ++i) {
    if (raw[i] != '%') {
      value += raw[i];
      continue;
    }
    if (i + 1 < raw.size() && raw[i + 1] == '%') {
      value += '%';
      ++i;
      continue;
    }
    if (i + 1 >= raw.size() || raw[i + 1] != '(') return false;
    const std::size_t close = raw.find(')', i + 2);
    if (close == std::string_view::npos || close + 1 >= raw.size() || raw[close + 1] != 's') return false;
    const std::string* referred = FindValue(section, LowerAscii(raw.substr(i + 2, close - i - 2)));
    std::string resolved;
    if (referred == nullptr || !Interpolate(section, *referred, depth + 1, resolved)) return false;
    value += resolved;
    i = close + 1;
  }
  return true;
}

bool IsUtf8(std::string_view text) {
  std::string decoded, cause;
  return DecodeText(text, "utf-8", decoded, cause);
}

// The value of a stored key as the user typed it, when the raw file text
// reads as one; false when it is missing or unreadable.
bool ReadStoredValue(const Section* raw_section, const SettingKey& key, std::string& typed) {
  if (raw_section == nullptr) return false;
  const std::string* raw = FindValue(*raw_section, key.key);
  if (raw == nullptr || !Interpolate(*raw_section, *raw, 0, typed) || !IsUtf8(typed)) return false;
  std::int64_t ignored = 0;
  return key.kind == SettingKind::kText || ParseWholeNumber(typed, ignored);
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

std::string RenderIni(const SettingsImage& image) {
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

bool ReadWholeFile(const std::string& path, std::string& bytes) {
  std::error_code ignored;
  // Only a regular file is read: opening a pipe of that name would block.
  if (!std::filesystem::is_regular_file(path, ignored)) return false;
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

void CreateSkeleton(const std::string& path) {
  std::error_code ignored;
  if (std::filesystem::exists(std::filesystem::symlink_status(path, ignored))) return;
  // O_EXCL: never clobber a file that appeared meanwhile. A failure here is
  // no problem; the load then starts from an empty file.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return;
  const std::string skeleton = Skeleton();
  const ssize_t written = ::write(fd, skeleton.data(), skeleton.size());
  static_cast<void>(written);
  ::close(fd);
}

std::string SaveError(const std::string& path, std::string_view what, int error_number) {
  return "Cannot save the settings to \"" + path + "\": " + std::string(what) + ": " + std::strerror(error_number);
}

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Opens a new file beside `target` under a name no one else uses.
int CreateTemporaryBeside(const std::string& target, std::string& temporary) {
  std::random_device device;
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary = target + ".tmp-" + std::to_string(device());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

// Writes a temporary file in the same folder and renames it over the target,
// so that the target is at every moment either the old file or the new one.
bool ReplaceFile(const std::string& path, std::string_view bytes, std::string& error) {
  std::error_code ignored;
  std::string target = path;
  // Through a symbolic link the file it points to is replaced, not the link.
  if (std::filesystem::is_symlink(path, ignored)) {
    const std::filesystem::path resolved = std::filesystem::canonical(path, ignored);
    if (!ignored) target = resolved.string();
  }
  std::string temporary;
  const int fd = CreateTemporaryBeside(target, temporary);
  if (fd < 0) {
    error = SaveError(path, "cannot create a file beside it", errno);
    return false;
  }
  struct stat old_file {};
  if (::stat(target.c_str(), &old_file) == 0) ::fchmod(fd, old_file.st_mode & 07777);
  const bool written = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  const int write_errno = errno;
  const bool closed = ::close(fd) == 0;
  if (!written || !closed) {
    error = SaveError(path, "cannot write it", written ? errno : write_errno);
    ::unlink(temporary.c_str());
    return false;
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    error = SaveError(path, "cannot replace it", errno);
    ::unlink(temporary.c_str());
    return false;
  }
  return true;
}

}  // namespace

void LoadSettings(Settings& settings, SettingsImage& image, const std::string& path, bool create_when_missing) {
  if (create_when_missing) CreateSkeleton(path);
  std::string bytes;
  if (!ReadWholeFile(path, bytes)) bytes.clear();
  const SettingsImage raw = ParseIni(bytes);
  image = raw;
  for (std::string_view name : kSettingSections) SectionNamed(image, name);
  for (const SettingKey& key : kSettingKeys) {
    std::string typed;
    if (!ReadStoredValue(FindSection(raw, key.section), key, typed)) typed = key.default_text;
    SetField(settings, key, typed);
    SetEntry(SectionNamed(image, key.section), key.key, typed);
  }
  DeriveOutputEncoding(settings);
}

void ChangeSetting(Settings& settings, SettingsImage& image, SettingId id, std::int64_t value) {
  ChangeSetting(settings, image, id, std::string_view(std::to_string(value)));
}

void ChangeSetting(Settings& settings, SettingsImage& image, SettingId id, std::string_view value) {
  const SettingKey& stored = Setting(id);
  if (stored.kind != SettingKind::kText) {
    std::int64_t number = 0;
    if (!ParseWholeNumber(value, number)) return;
  }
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
  return ReplaceFile(path, RenderIni(image), error);
}

}  // namespace rankora
