#pragma once

// What the fuzz targets share: the entry point libFuzzer calls, checks
// that stop the run on a finding, the stored settings as text, and the
// input of the targets that take a settings file and a league file.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>

#include <unistd.h>

#include "core/settings.h"
#include "core/settings_file.h"
#include "core/settings_registry.h"
#include "core/text_encoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size);

namespace rankora::fuzzing {

/// A broken promise of the program is a finding: say which and stop, so
/// that libFuzzer keeps the input and the replay fails.
inline void Check(bool holds, const char* promise) {
  if (holds) return;
  std::fprintf(stderr, "fuzz finding: %s\n", promise);
  std::abort();
}

inline bool IsUtf8(std::string_view text) {
  std::string decoded;
  std::string cause;
  return DecodeText(text, "utf-8", decoded, cause);
}

/// Every stored field as "key=value" lines, and the derived encoding.
inline std::string StoredFields(const Settings& settings) {
  std::string text;
  for (const SettingKey& key : kSettingKeys) {
    text.append(key.key).append("=");
    if (const std::int64_t* number = IntegerField(settings, key)) text += std::to_string(*number);
    if (const std::string* value = TextField(settings, key)) text += *value;
    text += "\n";
  }
  return text + "output encoding=" + settings.output_encoding + "\n";
}

/// Splits an input into a settings file and the bytes of a league file at
/// a line "#csv"; an input without that line is all league file.
inline void SplitInput(std::string_view input, std::string_view& ini, std::string_view& csv) {
  constexpr std::string_view kCsvMarker = "#csv\n";
  std::size_t marker =
      input.substr(0, kCsvMarker.size()) == kCsvMarker ? 0 : input.find("\n" + std::string(kCsvMarker));
  if (marker == std::string_view::npos) {
    ini = {};
    csv = input;
    return;
  }
  if (marker > 0) ++marker;  // the line break before the marker ends the settings
  ini = input.substr(0, marker);
  csv = input.substr(marker + kCsvMarker.size());
}

/// The value of `key` in the foreign section "Fuzz" of the settings, which
/// carries what a front end takes from elsewhere; empty when absent.
inline std::string FuzzEntry(const SettingsImage& image, std::string_view key) {
  for (const auto& section : image.sections) {
    if (section.name != "Fuzz") continue;
    for (const auto& [name, value] : section.entries) {
      if (name == key) return value;
    }
  }
  return {};
}

/// A file the reader reads; one per process, removed at its end.
class LeagueFile {
 public:
  explicit LeagueFile(std::filesystem::path path) : path_(std::move(path)) {}
  LeagueFile()
      : LeagueFile(std::filesystem::temp_directory_path() / ("rankora-fuzz-" + std::to_string(::getpid()) + ".csv")) {}
  ~LeagueFile() {
    std::error_code ignored;
    std::filesystem::remove(path_, ignored);
  }
  LeagueFile(const LeagueFile&) = delete;
  LeagueFile& operator=(const LeagueFile&) = delete;
  std::string Write(std::string_view bytes) const {
    std::ofstream out(path_, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return path_.string();
  }

 private:
  std::filesystem::path path_;
};

}  // namespace rankora::fuzzing
