/*
 * Holds the settings registry, the Settings struct it describes and the written documentation to
 * one another. The registry tests walk kSettingKeys and reach the fields of a default-constructed
 * Settings through TextField and IntegerField, so the struct's own defaults are what the
 * registry's default texts are measured against. The documentation tests rebuild Markdown rows
 * from the same registry, criteria and preset tables and look for them byte for byte in the files
 * under RANKORA_DOCS_DIR. Two table-driven tests pin smaller rules: how the output encoding
 * follows from the input one, and which texts parse as a whole number.
 */
#include "core/settings.h"

#include "core/rule_presets.h"
#include "core/settings_registry.h"
#include "core/tie_criteria.h"
#include "support/test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace rankora {
namespace {

// With the flag at 1 the input name is copied as it stands, except that utf-8-sig turns into plain
// utf-8; with the flag at 0 or 2 the result is utf-8 whatever was read.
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

// A row that points at another row's field, or at a field of the wrong
// kind, would load one key into two settings.
TEST(SettingsRegistry, EveryRowNamesAFieldOfItsOwn) {
  Settings settings;
  std::set<const void*> fields;
  // Keys and code names share one set because FindSettingByName accepts either: a code name equal
  // to some row's key would make that lookup ambiguous.
  std::set<std::string_view> names;
  for (const SettingKey& key : kSettingKeys) {
    SCOPED_TRACE(std::string(key.key));
    EXPECT_TRUE(names.insert(key.key).second);
    EXPECT_TRUE(names.insert(key.code_name).second);
    // Addresses are compared, so the lookups have to return the row inside kSettingKeys and not an
    // equal copy.
    EXPECT_EQ(FindSettingKey(key.key), &key);
    EXPECT_EQ(FindSettingByName(key.code_name), &key);
    EXPECT_EQ(FindSettingByName(key.key), &key);
    EXPECT_FALSE(key.meaning.empty());
    const bool text = key.kind == SettingKind::kText;
    // These two stop the test on failure, because the accessor that matches the kind is
    // dereferenced below and the other one is expected to be null.
    ASSERT_EQ(TextField(settings, key) != nullptr, text);
    ASSERT_EQ(IntegerField(settings, key) != nullptr, !text);
    // A field is identified by its address; the cast to const void* lets text and integer fields
    // go into the same set, where a second row for one field fails to insert.
    const void* field = text ? static_cast<const void*>(TextField(settings, key))
                             : static_cast<const void*>(IntegerField(settings, key));
    EXPECT_TRUE(fields.insert(field).second);
    if (text) {
      EXPECT_EQ(*TextField(settings, key), key.default_text);
    } else {
      // The default must be spelled the way std::to_string writes it: "01" or "+1" would fail here
      // even for a field that holds 1.
      EXPECT_EQ(std::to_string(*IntegerField(settings, key)), key.default_text);
    }
  }
  // Lookup by name ignores the case of the letters.
  EXPECT_EQ(FindSettingByName("Points_For_Win"), &Setting(SettingId::kPointsForWin));
  EXPECT_EQ(FindSettingByName("no_such_setting"), nullptr);
  // A mini-table key names one element of its pair.
  *IntegerField(settings, *FindSettingKey("kryterium_bramek_zdobytych_w_minitabelce_dla_3")) = 1;
  // The key ending in dla_3 reaches index 1, so index 0 has to keep its 0.
  EXPECT_EQ(settings.mini_by_goals_scored[0], 0);
  EXPECT_EQ(settings.mini_by_goals_scored[1], 1);
}

// The manual's table of keys is the registry as a user reads it.
TEST(SettingsRegistry, ManualListsEveryKeyAsTheRegistryHasIt) {
  std::string expected = "| Section | Key | English name | Default | Meaning |\n|---|---|---|---|---|\n";
  for (const SettingKey& key : kSettingKeys) {
    expected += "| " + std::string(key.section) + " | `" + std::string(key.key) + "` | `" + std::string(key.code_name) +
                "` | `" + std::string(key.default_text) + "` | " + std::string(key.meaning) + " |\n";
  }
  const std::string manual = testing::ReadFileBytes(std::filesystem::path(RANKORA_DOCS_DIR) / "manual.md");
  const std::size_t start = manual.find("| Section | Key |");
  ASSERT_NE(start, std::string::npos) << "the manual has no table of keys; it should read:\n" << expected;
  std::size_t end = start;
  while (end < manual.size() && manual[end] == '|') end = manual.find('\n', end) + 1;
  // The end was moved from line start to line start up to the first line without a leading bar, so
  // a surplus row in the manual fails the comparison just as a lacking one does.
  EXPECT_EQ(manual.substr(start, end - start), expected);
}

// The manual's pages of criteria and presets are the tables as a user reads them.
TEST(SettingsRegistry, ManualListsEveryCriterionAndPreset) {
  std::string criteria = "| Criterion | Meaning |\n|---|---|\n";
  for (const TieCriterionRow& row : kTieCriteria) {
    criteria += "| `" + std::string(row.name) + "` | " + std::string(row.meaning) + " |\n";
  }
  std::string presets = "| Preset | Season | Order after points | Source | Cannot express |\n|---|---|---|---|---|\n";
  for (const RulePreset& preset : kRulePresets) {
    presets += "| `" + std::string(preset.name) + "` | " + std::string(preset.season) + " | `" +
               std::string(preset.order) + "` | " + std::string(preset.source) + " | " + std::string(preset.cannot) +
               " |\n";
  }
  const std::string manual = testing::ReadFileBytes(std::filesystem::path(RANKORA_DOCS_DIR) / "manual.md");
  // The block is searched for as one string, so the heading, the order of the rows and their
  // adjacency must match as well as their text.
  EXPECT_NE(manual.find(criteria), std::string::npos) << "the manual should list the criteria:\n" << criteria;
  EXPECT_NE(manual.find(presets), std::string::npos) << "the manual should list the presets:\n" << presets;
}

// Rows are looked up one by one, so the glossary may order and group them as it likes. The
// adjustment fields come from a table of their own and share a single section name.
TEST(SettingsRegistry, GlossaryTranslatesEveryKey) {
  const std::string glossary = testing::ReadFileBytes(std::filesystem::path(RANKORA_DOCS_DIR) / "glossary.md");
  for (const SettingKey& key : kSettingKeys) {
    const std::string row = "| " + std::string(key.section) + " | `" + std::string(key.key) + "` | `" +
                            std::string(key.code_name) + "` |\n";
    EXPECT_NE(glossary.find(row), std::string::npos) << row;
  }
  for (const AdjustmentFieldKey& field : kAdjustmentFieldKeys) {
    const std::string row = "| " + std::string(kAdjustmentSection) + " | `" + std::string(field.key) + "` | `" +
                            std::string(field.code_name) + "` |\n";
    EXPECT_NE(glossary.find(row), std::string::npos) << row;
  }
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
    // The value is compared only after a successful parse, so the test sets no rule for what a
    // refused text leaves in it. One past INT64_MAX is refused, not wrapped or clamped, while
    // INT64_MIN, whose magnitude is one larger than INT64_MAX, is accepted.
    std::int64_t value = -1;
    EXPECT_EQ(ParseWholeNumber(c.text, value), c.ok);
    if (c.ok) {
      EXPECT_EQ(value, c.value);
    }
  }
}

}  // namespace
}  // namespace rankora
