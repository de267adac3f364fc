#include "core/settings.h"

#include <gtest/gtest.h>

#include <set>

namespace rankora {
namespace {

TEST(Settings, OutputEncodingFollowsInputOnlyWhenAsked) {
  struct Case {
    std::string input;
    std::int64_t same;
    std::string expected;
  } cases[] = {
      {"utf-8-sig", 1, "utf-8"},
      {"windows-1250", 1, "windows-1250"},
      {"windows-1250", 0, "utf-8"},
      {"UTF-8-SIG", 1, "UTF-8-SIG"},  // the comparison is exact
      {"windows-1250", 2, "utf-8"},   // only 1 counts as on
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.input + " " + std::to_string(c.same));
    Settings settings;
    settings.input_encoding = c.input;
    settings.same_encoding_for_output = c.same;
    DeriveOutputEncoding(settings);
    EXPECT_EQ(settings.output_encoding, c.expected);
  }
}

TEST(Settings, KeyTableMatchesTheFields) {
  const auto& keys = StoredSettingKeys();
  ASSERT_EQ(keys.size(), 42u);
  Settings settings;
  std::set<std::string_view> seen;
  for (const SettingKey& key : keys) {
    SCOPED_TRACE(std::string(key.key));
    EXPECT_TRUE(seen.insert(key.key).second);
    EXPECT_EQ(FindSettingKey(key.key), &key);
    if (key.kind == SettingKind::kInteger) {
      ASSERT_NE(IntegerField(settings, key.key), nullptr);
      EXPECT_EQ(TextField(settings, key.key), nullptr);
      EXPECT_EQ(std::to_string(*IntegerField(settings, key.key)), key.default_text);
    } else {
      ASSERT_NE(TextField(settings, key.key), nullptr);
      EXPECT_EQ(*TextField(settings, key.key), key.default_text);
    }
  }
  // A mini-table key names one element of its pair.
  *IntegerField(settings, "kryterium_bramek_zdobytych_w_minitabelce_dla_3") = 1;
  EXPECT_EQ(settings.mini_by_goals_scored[0], 0);
  EXPECT_EQ(settings.mini_by_goals_scored[1], 1);
}

TEST(Settings, WholeNumbers) {
  struct Case {
    const char* text;
    bool ok;
    std::int64_t value;
  } cases[] = {
      {"10", true, 10},
      {" -3 ", true, -3},
      {"+7", true, 7},
      {"\t42\t", true, 42},
      {"", false, 0},
      {" ", false, 0},
      {"-", false, 0},
      {"+", false, 0},
      {"+-1", false, 0},
      {"1 0", false, 0},
      {"3.0", false, 0},
      {"ten", false, 0},
      {"9223372036854775807", true, INT64_MAX},
      {"9223372036854775808", false, 0},
      {"-9223372036854775808", true, INT64_MIN},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::int64_t value = -1;
    EXPECT_EQ(ParseWholeNumber(c.text, value), c.ok);
    if (c.ok) {
      EXPECT_EQ(value, c.value);
    }
  }
}

}  // namespace
}  // namespace rankora
