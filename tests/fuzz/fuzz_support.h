#pragma once

// What both fuzz targets share: the entry point libFuzzer calls, checks
// that stop the run on a finding, and the stored settings as text.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/settings.h"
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

}  // namespace rankora::fuzzing
