#include "output/translated_output.h"

#include <gtest/gtest.h>

#include <string>

namespace rankora {
namespace {

constexpr OutputLanguage kPolish = OutputLanguage::kPolish;

// The pane's heading stays over the same numbers: each head ends where the
// English one did, a longer one taking the blanks on its left.
TEST(TranslatedOutput, PaneHeadingKeepsEachColumnWhereItEnds) {
  struct Case {
    const char* name;
    TableKind kind;
    const char* english;
    const char* polish;
  } cases[] = {
      {"standard", TableKind::kStandard,
       "               G  P GF:GA W\xE2\x80\x94"
       "D\xE2\x80\x94L",
       "              M Pkt BZ:BS Z\xE2\x80\x94R\xE2\x80\x94P"},
      {"room to spare", TableKind::kStandard, "       G   P", "       M Pkt"},
      {"essential, where D is drawing lots", TableKind::kEssential, "               G  P  GD D  m p gd",
       "              M Pkt  RB L  m p rb"},
      // Words over groups of columns keep their start.
      {"home and away", TableKind::kFull, "             home         away", "             u siebie     na wyjeździe"},
      // No room on the left at all: set from the left, one blank apart.
      {"too full", TableKind::kStandard, "G P", "M Pkt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(PaneHeading(kPolish, c.kind, c.english), c.polish);
    EXPECT_EQ(PaneHeading(OutputLanguage::kEnglish, c.kind, c.english), c.english);
  }
}

TEST(TranslatedOutput, HeadsAreTranslatedWholeOrByTheirNumberedPattern) {
  struct Case {
    const char* head;
    const char* polish;
  } cases[] = {
      {"goals for", "bramki zdobyte"},
      {"h2h games", "mecze bezpośrednie"},
      {"h2h games 2", "mecze bezpośrednie 2"},
      {"points after 12", "punkty po kolejce 12"},
      {"after 3", "miejsce po kolejce 3"},
      // A team's name, or a number alone, is no output text.
      {"Wisła Kraków", "Wisła Kraków"},
      {"2", "2"},
      {"Pogoń 1948", "Pogoń 1948"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.head);
    EXPECT_EQ(TranslatedHead(kPolish, c.head), c.polish);
    EXPECT_EQ(TranslatedHead(OutputLanguage::kEnglish, c.head), c.head);
  }
}

// The letters of a team's form: Z, R and P in Polish, while English keeps
// W, D and L; "D" is a draw here, never the lots of the essential table.
TEST(TranslatedOutput, FormLettersInTheOutputLanguage) {
  struct Case {
    const char* form;
    const char* polish;
  } cases[] = {
      {"WDLWW", "ZRPZZ"},
      {"DDD", "RRR"},
      {"L", "P"},
      {"", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    EXPECT_EQ(TranslatedForm(kPolish, c.form), c.polish);
    EXPECT_EQ(TranslatedForm(OutputLanguage::kEnglish, c.form), c.form);
  }
}

}  // namespace
}  // namespace rankora
