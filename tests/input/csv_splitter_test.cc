#include "input/csv_splitter.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rankora {
namespace {

using Records = std::vector<std::vector<std::string>>;

Records Split(std::string_view text, std::string_view separator = ";") {
  Records out;
  CsvCells cells;
  for (const CsvRecord& record : FindCsvRecords(text, separator)) {
    SplitCsvRecord(record.text, separator, cells);
    EXPECT_EQ(record.cell_count, cells.cells.size()) << record.text;
    out.emplace_back(cells.cells.begin(), cells.cells.end());
  }
  return out;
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

TEST(CsvSplitter, RecordsAreViewsIntoTheText) {
  const std::string text = "a;\"b\nc\"\r\n\nd";
  const std::vector<CsvRecord> records = FindCsvRecords(text, ";");
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0].text, "a;\"b\nc\"");
  EXPECT_EQ(records[0].text.data(), text.data());
  EXPECT_EQ(records[1].text, "");
  EXPECT_EQ(records[1].cell_count, 0u);
  EXPECT_EQ(records[2].text, "d");
}

}  // namespace
}  // namespace rankora
