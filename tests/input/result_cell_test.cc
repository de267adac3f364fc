/*
 * Holds the in-place reader ReadPlainResult to the answers of the general reader ReadResultCell.
 * PlainResultsApply first tells whether the settings allow reading in place; where they do, each
 * cell the in-place reader accepts is read again by the general one and the two scores are
 * compared. The second test fixes where a cell may end.
 */
#include "input/result_cell.h"

#include <gtest/gtest.h>

#include <string>

namespace rankora {
namespace {

// A cell read in place must read as the general rules read it, under every
// mark and separator the in-place reading accepts; under the others it must
// not apply at all.
TEST(ResultCell, PlainCellsReadAsTheGeneralRulesReadThem) {
  const char* cells[] = {"2-1",
                         "10-0",
                         "0-0",
                         "007-3",
                         "2-1*",
                         "*2-1",
                         "2--1",
                         "2-1-0",
                         " 2-1",
                         "2-1 ",
                         "+2-1",
                         "2:1",
                         "2;1",
                         "-1-2",
                         "2-",
                         "-2",
                         "",
                         "x",
                         "2-1x",
                         "1-1",
                         "123456789012345678-1",
                         "1234567890123456789-1"};
  struct Marks {
    const char* result_separator;
    const char* mark;
    const char* cell_separator;
    // The answer expected of PlainResultsApply. It is false where a separator is a digit or longer
    // than one byte, where both separators are the same, and where the mark holds a digit or the
    // result separator.
    bool applies;
  } marks[] = {
      {"-", "*", ";", true},  {":", "*", ";", true},         {"-", "", ";", true},     {"-", "wo", ",", true},
      {"-", "1", ";", false}, {"-", "-", ";", false},        {"-", "1-", ";", false},  {"1", "*", ";", false},
      {";", "*", ";", false}, {"-", "*", "\xC2\xA7", false}, {" - ", "*", ";", false}, {"-", "*", "0", false},
  };
  for (const Marks& m : marks) {
    Settings settings;
    settings.result_separator = m.result_separator;
    settings.forfeit_mark = m.mark;
    settings.data_separator = m.cell_separator;
    SCOPED_TRACE(std::string("separator ") + m.result_separator + ", mark " + m.mark);
    EXPECT_EQ(PlainResultsApply(settings), m.applies);
    if (!m.applies) continue;
    for (const char* cell : cells) {
      SCOPED_TRACE(cell);
      // A second result follows the cell, so a reading that ran past the separator would show in
      // the length.
      const std::string rest = std::string(cell) + m.cell_separator + "9-9";
      std::int64_t x = 0;
      std::int64_t y = 0;
      std::size_t length = 0;
      // Refusing a cell is no failure here; the scores must agree only where the reader accepts.
      if (!ReadPlainResult(rest, m.result_separator[0], m.cell_separator[0], x, y, length)) continue;
      EXPECT_EQ(length, std::string(cell).size());
      std::string scratch;
      ResultCell result;
      GoalsFault fault;
      ASSERT_TRUE(ReadResultCell(cell, m.mark, m.result_separator, scratch, result, fault));
      EXPECT_TRUE(result.counts);
      EXPECT_FALSE(result.forfeit);
      EXPECT_EQ(result.host, x);
      EXPECT_EQ(result.guest, y);
    }
  }
}

TEST(ResultCell, PlainCellsEndWhereTheCellEnds) {
  std::int64_t x = 0;
  std::int64_t y = 0;
  std::size_t length = 0;
  // The length leaves out what ends the cell: "3-2\r\n" has five bytes and still gives 3.
  for (const char* rest : {"3-2", "3-2;x", "3-2\n", "3-2\r\n"}) {
    SCOPED_TRACE(testing::PrintToString(std::string(rest)));
    ASSERT_TRUE(ReadPlainResult(rest, '-', ';', x, y, length));
    EXPECT_EQ(length, 3u);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 2);
  }
  // Anything left between the second number and the separator makes the reader refuse, as do a
  // missing number and another result separator.
  for (const char* rest : {"3-2 ;", "3-2*;", "3-;", "-2;", "3-2-1;", "3:2;"}) {
    SCOPED_TRACE(rest);
    EXPECT_FALSE(ReadPlainResult(rest, '-', ';', x, y, length));
  }
}

}  // namespace
}  // namespace rankora
