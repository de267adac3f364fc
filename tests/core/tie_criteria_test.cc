#include "core/tie_criteria.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "core/output_text_table.h"

namespace rankora {
namespace {

// The enum is a second list of the criteria: each of its values has the row
// at its index, and the last value ends the table.
TEST(TieCriteria, EveryOrderCriterionHasItsRow) {
  ASSERT_EQ(static_cast<std::size_t>(OrderCriterion::kAlphabetical) + 1, kTieCriteria.size());
  std::set<std::string_view> names;
  std::set<TieCriterion> parts;
  for (std::size_t i = 0; i < kTieCriteria.size(); ++i) {
    const TieCriterionRow& row = kTieCriteria[i];
    SCOPED_TRACE(row.name);
    EXPECT_EQ(static_cast<std::size_t>(row.id), i);
    EXPECT_TRUE(names.insert(row.name).second) << "named twice";
    if (row.values != nullptr) {
      EXPECT_TRUE(parts.insert(row.part).second) << "its key part stands for two criteria";
    }
    EXPECT_EQ(row.heading.empty(), row.column == CriterionColumn::kNone);
    EXPECT_EQ(row.csv_head.empty(), row.column == CriterionColumn::kNone);
    EXPECT_FALSE(row.window_label.empty());
    EXPECT_FALSE(row.meaning.empty());
  }
}

bool Translated(std::string_view source, std::string_view note) {
  for (const OutputTextEntry& entry : PolishOutputTexts()) {
    if (entry.source == source && entry.disambiguation == note && !entry.forms[0].empty()) return true;
  }
  return false;
}

// The translation files are the other list: each text a row gives the
// output has its Polish, under the note it is looked up with.
TEST(TieCriteria, EveryOutputTextOfARowIsTranslated) {
  for (const TieCriterionRow& row : kTieCriteria) {
    SCOPED_TRACE(row.name);
    const std::pair<std::string_view, std::string_view> texts[] = {
        {row.label, "rules sentence"},
        {row.sentence, "rules sentence"},
        {row.ranked_by, "ranked by"},
        {row.count, ""},
        {row.value, ""},
        {row.csv_head, ""},
        {row.heading, "essential column head"},
    };
    for (const auto& [text, note] : texts) {
      if (!text.empty()) {
        EXPECT_TRUE(Translated(text, note)) << "\"" << text << "\" (" << note << ")";
      }
    }
    EXPECT_TRUE(!row.value.empty() || !row.count.empty() || row.values == nullptr) << "its value has no wording";
  }
}

TEST(TieCriteria, HelpListsEveryNameWithItsMeaning) {
  const std::string help = CriteriaHelpText();
  for (const TieCriterionRow& row : kTieCriteria) {
    const std::string entry = "\n  " + std::string(row.name) + "\n      " + std::string(row.meaning);
    EXPECT_NE(help.find(entry), std::string::npos) << row.name;
  }
  EXPECT_NE(help.find("\n  lots\n      lots drawn afresh for every run; nothing may follow it\n"), std::string::npos);
}

}  // namespace
}  // namespace rankora
