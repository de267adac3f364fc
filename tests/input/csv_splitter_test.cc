/*
 * Checks a CSV splitter whose cursor walks a text record by record and hands out cells. The shared
 * helper reads each text twice, once by whole records and once cell by cell, then compares both
 * results with the record count, so one table of cases covers all three ways of reading. The other
 * tests pin what the tables cannot show: that cells point into the source text, that a record may
 * be left before its end, and that plain cells can be stepped over by length. StartRecord has to
 * succeed before the cells of a record are read.
 */
#include "input/csv_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rankora {
namespace {

using Records = std::vector<std::vector<std::string>>;

// Every record read whole, checked against the same text read cell by cell
// and against the count of its records.
Records Split(std::string_view text, std::string_view separator = ";") {
  Records whole;
  CsvCursor cursor(text, separator);
  CsvCells cells;
  while (cursor.StartRecord()) {
    cursor.ReadRestOfRecord(cells);
    // The same cells object is filled again for the next record, so its contents are copied into
    // strings of their own here.
    whole.emplace_back(cells.cells.begin(), cells.cells.end());
  }

  Records one_by_one;
  CsvCursor again(text, separator);
  std::string copy;
  std::size_t first_empty = std::string_view::npos;
  while (again.StartRecord()) {
    // A record with no cell at all is an empty one, which differs from a record holding one empty
    // cell. Only the first is noted: for "a\n\nb" it is index 1, the number of records stored
    // before it.
    if (!again.HasCell() && first_empty == std::string_view::npos) first_empty = one_by_one.size();
    std::vector<std::string>& record = one_by_one.emplace_back();
    while (again.HasCell()) record.emplace_back(again.NextCell(copy));
  }
  EXPECT_EQ(one_by_one, whole);

  // Counting with 0 as the last argument looks for an empty record from the very first one on,
  // which matches the search in the loop above.
  const CsvRecordCount count = CountCsvRecords(text, separator, 0);
  EXPECT_EQ(count.records, whole.size());
  EXPECT_EQ(count.first_empty, first_empty);
  return whole;
}

TEST(CsvSplitter, SplitsRecordsAndCells) {
  struct Case {
    const char* name;
    std::string text;
    Records records;
  } cases[] = {
      {"empty text has no records", "", {}},
      {"one cell", "a", {{"a"}}},
      {"cells", "a;b;c", {{"a", "b", "c"}}},
      {"empty cells kept", ";a;;", {{"", "a", "", ""}}},
      {"blanks belong to the cell", " a ; 2-1 ", {{" a ", " 2-1 "}}},
      {"line of blanks is one cell", "a\n  \nb", {{"a"}, {"  "}, {"b"}}},
      {"empty line is a record without cells", "a\n\nb", {{"a"}, {}, {"b"}}},
      {"lone line break is one empty record", "\n", {{}}},
      {"one final line break adds nothing", "a;b\n", {{"a", "b"}}},
      {"second final line break adds an empty record", "a\n\n", {{"a"}, {}}},
      {"CR ends a record", "a\rb\r", {{"a"}, {"b"}}},
      {"CR LF is one break", "a\r\nb\r\n", {{"a"}, {"b"}}},
      {"LF CR is two breaks", "a\n\rb", {{"a"}, {}, {"b"}}},
      {"CR CR is two breaks", "a\r\rb", {{"a"}, {}, {"b"}}},
      {"mixed breaks", "a\r\nb\nc\rd", {{"a"}, {"b"}, {"c"}, {"d"}}},
      {"quoted separator and line breaks", "\"x;y\r\nz\";b", {{"x;y\r\nz", "b"}}},
      {"doubled quote is one quote", "\"say \"\"hi\"\"\";b", {{"say \"hi\"", "b"}}},
      {"quoted empty cell is a cell", "\"\"", {{""}}},
      {"only a doubled quote", "\"\"\"\"", {{"\""}}},
      {"quote inside a cell is ordinary", "a\"b;c\"", {{"a\"b", "c\""}}},
      {"quote after a blank is ordinary", " \"a;b\"", {{" \"a", "b\""}}},
      {"text after the closing quote is kept", "\"a\"b c;d", {{"ab c", "d"}}},
      {"unclosed quote takes the rest", "a;\"b\nc;d\n", {{"a", "b\nc;d\n"}}},
      {"quoted cell ends the record", "\"a\"\nb", {{"a"}, {"b"}}},
      {"copies in record after record", "\"a\"\"1\";\"b\"\"2\"\n\"c\"\"3\"", {{"a\"1", "b\"2"}, {"c\"3"}}},
  };
  for (const Case& c : cases) {
    // Names the failing case, since the checks inside Split cannot tell which text they were
    // given.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Split(c.text), c.records);
  }
}

TEST(CsvSplitter, SeparatorMayBeAnyOneCharacter) {
  EXPECT_EQ(Split("a,b;c\n", ","), (Records{{"a", "b;c"}}));
  EXPECT_EQ(Split("a\tb", "\t"), (Records{{"a", "b"}}));
  // A separator of several bytes, next to letters that share its lead byte.
  EXPECT_EQ(Split("\xC5\x81\xC2\xA7\xC3\xB3\xC2\xA7", "\xC2\xA7"), (Records{{"\xC5\x81", "\xC3\xB3", ""}}));
  // A quote as separator never opens a quoted cell.
  EXPECT_EQ(Split("a\"b\"\"", "\""), (Records{{"a", "b", "", ""}}));
}

TEST(CsvSplitter, CellsAreViewsIntoTheText) {
  const std::string text = "a;\"b\nc\"\r\n\nd";
  CsvCursor cursor(text, ";");
  std::string copy;
  ASSERT_TRUE(cursor.StartRecord());
  EXPECT_EQ(cursor.NextCell(copy).data(), text.data());
  const std::string_view quoted = cursor.NextCell(copy);
  EXPECT_EQ(quoted, "b\nc");
  // The cell starts at offset 3, behind a, the separator and the opening quote. Removing the outer
  // quotes needs no copy, so the buffer stays empty.
  EXPECT_EQ(quoted.data(), text.data() + 3);
  EXPECT_TRUE(copy.empty());
  ASSERT_TRUE(cursor.StartRecord());
  EXPECT_FALSE(cursor.HasCell());
  ASSERT_TRUE(cursor.StartRecord());
  // Offset 10 is d: the quoted cell closes at 6, CR LF takes 7 and 8, and the empty record's break
  // is 9.
  EXPECT_EQ(cursor.NextCell(copy).data(), text.data() + 10);
  EXPECT_FALSE(cursor.StartRecord());
}

TEST(CsvSplitter, RecordsMayBeLeftPartlyRead) {
  // The next record starts after the rest of this one, quoted line breaks included.
  const std::string text = "a;b;\"c\nd\";e\nf;\"\"\"g\"\r\nh";
  CsvCursor cursor(text, ";");
  std::string copy;
  ASSERT_TRUE(cursor.StartRecord());
  EXPECT_EQ(cursor.NextCell(copy), "a");
  // Only "a" has been read. The break between c and d is quoted, so the next record begins at f
  // and not at d.
  ASSERT_TRUE(cursor.StartRecord());
  cursor.SkipCell();
  // The source cell is a quote, a doubled quote, g and a quote: the outer pair goes and the
  // doubled one becomes a single quote.
  EXPECT_EQ(cursor.NextCell(copy), "\"g");
  EXPECT_FALSE(cursor.HasCell());
  ASSERT_TRUE(cursor.StartRecord());
  EXPECT_EQ(cursor.NextCell(copy), "h");
  EXPECT_FALSE(cursor.StartRecord());
}

TEST(CsvSplitter, PlainCellsReadInPlace) {
  const std::string text = "12-3;;4-5\n6";
  CsvCursor cursor(text, ";");
  std::string copy;
  ASSERT_TRUE(cursor.StartRecord());
  EXPECT_EQ(cursor.Rest(), text);
  // The length given is that of the cell alone. Skipping 4 passes "12-3" and its separator, 0 then
  // passes the empty cell, and 3 passes "4-5" up to the line break, after which the record has no
  // cell left.
  cursor.SkipPlainCell(4);
  EXPECT_TRUE(cursor.HasCell());
  cursor.SkipPlainCell(0);
  EXPECT_EQ(cursor.Rest().substr(0, 3), "4-5");
  cursor.SkipPlainCell(3);
  EXPECT_FALSE(cursor.HasCell());
  ASSERT_TRUE(cursor.StartRecord());
  EXPECT_EQ(cursor.NextCell(copy), "6");
}

// The third argument is the first record index at which an empty record is reported; earlier ones
// still count as records. In "a\r\rb" the empty record has index 1, so a search from 2 finds none,
// while the total stays 3.
TEST(CsvSplitter, CountsRecordsAndFindsTheFirstEmptyOne) {
  struct Case {
    const char* text;
    std::size_t empty_from;
    std::size_t records;
    std::size_t first_empty;
  } cases[] = {
      {"\n\n\n", 0, 3, 0},
      {"\n\n\n", 1, 3, 1},
      {"a\r\n\r\nb\r\n", 0, 3, 1},
      {"a\r\rb", 2, 3, std::string_view::npos},
      {"a\n\"x\n\n\"\n\nb", 0, 4, 2},
      {"\"a\nb", 0, 1, std::string_view::npos},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.text)));
    const CsvRecordCount count = CountCsvRecords(c.text, ";", c.empty_from);
    EXPECT_EQ(count.records, c.records);
    EXPECT_EQ(count.first_empty, c.first_empty);
  }
}

}  // namespace
}  // namespace rankora
