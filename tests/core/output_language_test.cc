/*
 * Checks the wording of the output in English and Polish. Translate looks up a text with an
 * optional note, TranslateCount also picks the plural form and puts the number in for %n, and
 * FillArguments replaces %1, %2 and so on. One test reads the Polish translation file itself and
 * compares each entry it finds with what the lookup returns, so table and file cannot drift apart
 * unnoticed. The rest cover the language stored in the settings and the wording of a SeasonPoint.
 */
#include "core/output_language.h"

#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>

#include "core/season_point.h"
#include "core/settings_file.h"

namespace rankora {
namespace {

// Form 0 is for 1 alone, so 21 and 1001 do not take it. Form 1 is for a last digit of 2 to 4,
// unless the last two digits are 12 to 14: 122 takes it, 112 does not. All else is form 2. The
// sign is ignored, but the smallest 64-bit number has no positive counterpart, so it cannot simply
// be negated.
TEST(OutputLanguage, PolishPluralFormsFollowTheLastDigitsOfTheCount) {
  struct Case {
    std::int64_t count;
    int form;
  } cases[] = {{1, 0},   {-1, 0},  {2, 1},   {3, 1},    {4, 1},         {-4, 1},       {22, 1}, {104, 1},
               {0, 2},   {5, 2},   {11, 2},  {12, 2},   {13, 2},        {14, 2},       {21, 2}, {25, 2},
               {112, 2}, {114, 2}, {122, 1}, {1001, 2}, {INT64_MIN, 2}, {INT64_MAX, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.count);
    EXPECT_EQ(PolishPluralForm(c.count), c.form);
  }
}

// The plural "%n points" is the key in both languages, so even English has to look up its
// singular. In English -1 is singular like 1, while 0 is plural.
TEST(OutputLanguage, CountsTakeTheirPluralFormInEachLanguage) {
  struct Case {
    OutputLanguage language;
    std::int64_t count;
    const char* expected;
  } cases[] = {
      {OutputLanguage::kEnglish, 1, "1 point"},   {OutputLanguage::kEnglish, -1, "-1 point"},
      {OutputLanguage::kEnglish, 0, "0 points"},  {OutputLanguage::kEnglish, 2, "2 points"},
      {OutputLanguage::kPolish, 1, "1 punkt"},    {OutputLanguage::kPolish, -1, "-1 punkt"},
      {OutputLanguage::kPolish, 2, "2 punkty"},   {OutputLanguage::kPolish, -3, "-3 punkty"},
      {OutputLanguage::kPolish, 5, "5 punktów"},  {OutputLanguage::kPolish, 12, "12 punktów"},
      {OutputLanguage::kPolish, 22, "22 punkty"}, {OutputLanguage::kPolish, 0, "0 punktów"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(TranslateCount(c.language, "%n points", c.count), c.expected);
  }
  // A text the translations lack keeps its words, with the count put in.
  EXPECT_EQ(TranslateCount(OutputLanguage::kPolish, "%n unknown things", 3), "3 unknown things");
}

TEST(OutputLanguage, NumberedArgumentsGoWhereTheTranslationPutsThem) {
  struct Case {
    const char* pattern;
    std::initializer_list<std::string_view> arguments;
    const char* expected;
  } cases[] = {
      {"%1 ahead of %2", {"Alpha", "Bravo"}, "Alpha ahead of Bravo"},
      {"%2 za %1", {"Alpha", "Bravo"}, "Bravo za Alpha"},
      {"%1 and %1", {"x"}, "x and x"},
      // An argument is put in whole, never read for numbers of its own.
      {"%1: %2", {"100%2 Club", "late"}, "100%2 Club: late"},
      // A number without its argument, and a lone percent sign, stay.
      {"%1 of %3, 50%", {"a", "b"}, "a of %3, 50%"},
      {"%", {}, "%"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(FillArguments(c.pattern, c.arguments), c.expected);
  }
}

TEST(OutputLanguage, EnglishIsTheSourceAndUnknownTextsStayAsTheyAre) {
  EXPECT_EQ(Translate(OutputLanguage::kEnglish, "Essential table"), "Essential table");
  EXPECT_EQ(Translate(OutputLanguage::kPolish, "Essential table"), "Tabela istotna");
  EXPECT_EQ(Translate(OutputLanguage::kPolish, "Real Madrid"), "Real Madrid");
  // The same letters are told apart by their note: draws, and drawing lots.
  EXPECT_EQ(Translate(OutputLanguage::kPolish, "D", "column head"), "R");
  EXPECT_EQ(Translate(OutputLanguage::kPolish, "D", "essential column head"), "L");
  // The note is part of the key: "D" without one matches neither entry and comes back unchanged.
  EXPECT_EQ(Translate(OutputLanguage::kPolish, "D"), "D");
}

std::string XmlText(std::string text) {
  // The ampersand has to come last. Done first, "&amp;lt;" would turn into "&lt;" and then wrongly
  // into "<".
  const std::pair<const char*, const char*> entities[] = {
      {"&lt;", "<"}, {"&gt;", ">"}, {"&quot;", "\""}, {"&apos;", "'"}, {"&amp;", "&"}};
  for (const auto& [entity, character] : entities) {
    // The search goes on one past the character just put in, so that character is never read
    // again.
    for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1)) {
      text.replace(at, std::string_view(entity).size(), character);
    }
  }
  return text;
}

// Every finished translation of the context "Output" in the Polish file is
// what the engine looks up, plural forms included.
TEST(OutputLanguage, GeneratedTableHoldsEveryPolishTranslation) {
  // The folder is a string literal set by the build, joined here to the file name at compile time.
  std::ifstream file(RANKORA_TRANSLATION_SOURCE_DIR "/rankora_pl.ts");
  ASSERT_TRUE(file) << "no rankora_pl.ts";
  std::stringstream text;
  text << file.rdbuf();
  const std::string ts = text.str();
  const std::size_t start = ts.find("<name>Output</name>");
  ASSERT_NE(start, std::string::npos);
  // Cutting the text at the end of this context keeps the entries of other contexts out of the
  // comparison.
  const std::string context = ts.substr(start, ts.find("</context>", start) - start);
  // The groups are the plural mark, the source text, the note and the translation. Only a bare
  // translation tag matches, so an entry whose tag carries an attribute is passed over. The
  // translation is matched lazily, because a greedy match would run on to the last closing tag.
  const std::regex message(
      R"(<message( numerus="yes")?>\s*<source>([^<]*)</source>\s*(?:<comment>([^<]*)</comment>\s*)?)"
      R"((?:<extracomment>[^<]*</extracomment>\s*)?<translation>([\s\S]*?)</translation>)");
  const std::regex form(R"(<numerusform>([^<]*)</numerusform>)");
  int messages = 0;
  for (std::sregex_iterator it(context.begin(), context.end(), message), end; it != end; ++it) {
    ++messages;
    const std::string source = XmlText((*it)[2]);
    // An entry without a note leaves this group unmatched, which reads as an empty string, the
    // same as no note.
    const std::string note = XmlText((*it)[3]);
    // The inner iterator below points into this string, so it needs a named copy that outlives the
    // loop.
    const std::string translation = (*it)[4];
    SCOPED_TRACE(source + " / " + note);
    if (!(*it)[1].matched) {
      EXPECT_EQ(Translate(OutputLanguage::kPolish, source, note), XmlText(translation));
      continue;
    }
    const std::int64_t counts[] = {1, 3, 5};  // one of each Polish form
    int index = 0;
    // The forms stand in the file in the order of their numbers, so the first goes with 1, the
    // second with 3 and the third with 5. The bound on the index keeps it within the three counts.
    for (std::sregex_iterator f(translation.begin(), translation.end(), form); f != end && index < 3; ++f, ++index) {
      std::string expected = XmlText((*f)[1]);
      // Each form must contain %n: if it were not found, replace would throw std::out_of_range and
      // the test would fail.
      expected.replace(expected.find("%n"), 2, std::to_string(counts[index]));
      EXPECT_EQ(TranslateCount(OutputLanguage::kPolish, source, counts[index]), expected);
    }
    // Fewer than three forms would end the loop early without a failed comparison, so the number
    // read is checked as well.
    EXPECT_EQ(index, 3);
  }
  // The pattern read the file: the context holds far more than a handful.
  EXPECT_GT(messages, 100);
}

TEST(OutputLanguage, StoredValueIsReadOrRefusedWithItsDefaultKept) {
  struct Case {
    const char* value;
    // A refused value leaves "en" in place, and "PL" is among those refused because the case of
    // the letters counts.
    const char* read;
    bool readable;
  } cases[] = {{"pl", "pl", true}, {"en", "en", true}, {"PL", "en", false}, {"polski", "en", false}, {"", "en", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    Settings settings;
    SettingsImage image;
    const SettingsLoadReport report =
        LoadSettingsText(std::string("[Tabele]\njezyk_wynikow = ") + c.value + "\n", settings, image);
    EXPECT_EQ(settings.output_language, c.read);
    EXPECT_EQ(report.unreadable.empty(), c.readable);
    if (!c.readable) {
      // This has to be an ASSERT, since the next line reads the first element.
      ASSERT_EQ(report.unreadable.size(), 1u);
      EXPECT_EQ(report.unreadable[0].reason, "it is not a language of the output (en or pl)");
    }
  }
}

// The point of the season in each language: after a round with or without
// its last day, or up to a day.
TEST(SeasonPoint, WordedInEachLanguage) {
  // A point holds a round and a day. Round 0 with a day is worded as "up to" that day, a round
  // without a day drops the brackets, and an empty point gives an empty text in both languages.
  struct Case {
    SeasonPoint point;
    const char* english;
    const char* polish;
  } cases[] = {
      {{5, "2026-09-12"}, "after round 5 (2026-09-12)", "po 5. kolejce (2026-09-12)"},
      {{12, ""}, "after round 12", "po 12. kolejce"},
      {{0, "2026-01-01"}, "up to 2026-01-01", "do 2026-01-01 włącznie"},
      {{}, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.english);
    EXPECT_EQ(SeasonPointText(c.point), c.english);
    EXPECT_EQ(SeasonPointText(c.point, OutputLanguage::kPolish), c.polish);
  }
}

}  // namespace
}  // namespace rankora
