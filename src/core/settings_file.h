#pragma once

// The settings file "rankora.ini": its in-memory image, the load at start,
// the change of one setting and the save at the end.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/settings.h"

namespace rankora {

/// File name of the settings file, in the working directory.
inline constexpr std::string_view kSettingsFileName = "rankora.ini";

/// The in-memory image of the settings file: sections in file order, each
/// with its keys (lower case) and values as text, foreign ones included.
struct SettingsImage {
  struct Section {
    std::string name;
    std::vector<std::pair<std::string, std::string>> entries;
  };
  std::vector<Section> sections;
};

/// Loads the settings file at `path` into `image` and `settings`, creating
/// the skeleton file first when nothing of that name exists and
/// `create_when_missing` is set. Every problem ends in a default; nothing is
/// reported. Derives the output encoding at the end.
void WczytajUstawienia(Settings& settings, SettingsImage& image, const std::string& path = "rankora.ini",
                       bool create_when_missing = true);

/// Sets the stored setting `key` of `section` and writes its text into the
/// image (in place, or appended to the section).
void ZmienUstawienie(Settings& settings, SettingsImage& image, std::string_view section, std::string_view key,
                     std::int64_t value);
void ZmienUstawienie(Settings& settings, SettingsImage& image, std::string_view section, std::string_view key,
                     std::string_view value);

/// Writes the image to `path`, replacing the file whole (through a temporary
/// file renamed over it). Returns false and says why in `error` when the
/// file could not be written; the old file is then left as it was.
bool ZapiszUstawienia(const SettingsImage& image, std::string& error, const std::string& path = "rankora.ini");

}  // namespace rankora
