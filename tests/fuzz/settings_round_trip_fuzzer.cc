// Fuzz target: any bytes as a settings file. Loading them must end in
// settings (never a crash, an exception or a hang), and saving what was
// loaded and loading that again must give the same settings, read without
// a complaint, and write the same file.

#include "core/settings_file.h"
#include "fuzz_support.h"

using rankora::fuzzing::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  rankora::Settings first;
  rankora::SettingsImage first_image;
  const rankora::SettingsLoadReport report = rankora::LoadSettingsText(text, first, first_image);
  Check(report.failure.empty(), "the load failed as a whole");
  for (const rankora::SettingKey& key : rankora::kSettingKeys) {
    if (const std::string* value = rankora::TextField(first, key)) {
      Check(value->size() <= rankora::kMaxSettingValueBytes, "a text setting is longer than the limit");
      Check(rankora::fuzzing::IsUtf8(*value), "a text setting is not UTF-8");
    }
  }
  rankora::DescribeLoadReport(report, "rankora.ini");

  const std::string saved = rankora::SettingsText(first_image);
  rankora::Settings second;
  rankora::SettingsImage second_image;
  const rankora::SettingsLoadReport second_report = rankora::LoadSettingsText(saved, second, second_image);
  Check(second_report.failure.empty() && second_report.unreadable.empty(), "a saved file reads with complaints");
  Check(rankora::fuzzing::StoredFields(second) == rankora::fuzzing::StoredFields(first),
        "the saved file reads as other settings");
  Check(rankora::SettingsText(second_image) == saved, "the saved file saves differently");
  return 0;
}
