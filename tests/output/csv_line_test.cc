#include "output/csv_line.h"

#include <gtest/gtest.h>

namespace rankora {
namespace {

TEST(CsvLine, JoinsCellsWithSemicolonsAndNothingAtTheEnd) {
  CsvLine line;
  line.Add("1");
  line.Add("Alpha");
  line.Add(std::int64_t{-15});
  line.Add("");
  EXPECT_EQ(line.text(), "1;Alpha;-15;");
  line.Clear();
  line.Add("  ");  // the cell of a shared place stays as it is
  line.Add("Bravo");
  EXPECT_EQ(line.text(), "  ;Bravo");
}

TEST(CsvLine, QuotesOnlyCellsThatWouldBreakTheRow) {
  struct Case {
    const char* cell;
    const char* expected;
  } cases[] = {
      {"Sporting; Lisbon", "\"Sporting; Lisbon\""},
      {"The \"Reds\"", "\"The \"\"Reds\"\"\""},
      {"Two\nlines", "\"Two\nlines\""},
      {"Carriage\rreturn", "\"Carriage\rreturn\""},
      {"Plain, with comma", "Plain, with comma"},
      {"3-0*", "3-0*"},
      {"host\\guest", "host\\guest"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    CsvLine line;
    line.Add(c.cell);
    line.Add("x");
    EXPECT_EQ(line.text(), std::string(c.expected) + ";x");
  }
}

}  // namespace
}  // namespace rankora
