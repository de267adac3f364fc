#include "input/cross_table_reader.h"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "input/cell_name.h"
#include "support/test_support.h"

namespace rankora {
namespace {

using testing::ScratchDir;

constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();

// Reads `csv` (the file's bytes) with `settings`; the path is set here.
LeagueState Read(std::string_view csv, Settings settings = {}) {
  ScratchDir dir;
  settings.league_file = dir.Write("league.csv", csv);
  LeagueState state;
  ReadCrossTable(settings, state);
  return state;
}

struct Failure {
  std::string cell;
  std::string cause;
  int reading_team = 0;
  int reading_cell = 0;
};

Failure ReadFails(std::string_view csv, Settings settings = {}) {
  ScratchDir dir;
  settings.league_file = dir.Write("league.csv", csv);
  LeagueState state;
  try {
    ReadCrossTable(settings, state);
  } catch (const ReadError& error) {
    return {error.cell_name(), error.cause(), state.reading_team, state.reading_cell};
  }
  ADD_FAILURE() << "reading did not fail";
  return {};
}

Settings FromData(const std::string& fixture) {
  Settings settings;
  settings.league_file = (testing::TestDataDir() / fixture).string();
  return settings;
}

TEST(CrossTableReader, ReadsResultCells) {
  struct Case {
    const char* cell;
    bool counts;
    std::int64_t host, guest;
    bool marked;
  } cases[] = {
      {"2-1", true, 2, 1, false},  {" 3 - 0 ", true, 3, 0, false}, {"1-1*", true, 1, 1, true},
      {"*1-1", true, 1, 1, true},  {"+2-+0", true, 2, 0, false},   {"1*-*0", true, 1, 0, true},
      {"", false, 0, 0, false},    {"x", false, 0, 0, false},      {"*", false, 0, 0, true},
      {"2:1", false, 0, 0, false}, {"1-2-3", false, 0, 0, false},  {"**", false, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    const LeagueState s = Read("A;;" + std::string(c.cell) + "\nB;0-0\n");
    ASSERT_EQ(s.n, 2);
    EXPECT_EQ(s.host_goals(0, 1), c.counts ? c.host : kNoResult);
    EXPECT_EQ(s.guest_goals(0, 1), c.counts ? c.guest : kNoResult);
    EXPECT_EQ(s.forfeit(0, 1), c.marked ? 1 : 0);
    EXPECT_EQ(s.games[0], c.counts ? 2 : 1);
    EXPECT_EQ(s.forfeit_mark, "*");
    // The diagonal is never read.
    EXPECT_EQ(s.host_goals(0, 0), kNoResult);
    EXPECT_EQ(s.forfeit(1, 1), 0);
  }
}

TEST(CrossTableReader, UnreadableResultPartsFailAtTheirCell) {
  struct Case {
    const char* cell;
    const char* separator;
    const char* cause;
  } cases[] = {
      {"-", "-", "Cell C1 holds \"-\", and the host's goals are missing."},
      {"a-1", "-", "Cell C1 holds \"a-1\", and the host's goals \"a\" are not a whole number."},
      {"1- ", "-", "Cell C1 holds \"1- \", and the guest's goals are missing."},
      {"2.0-1", "-", "Cell C1 holds \"2.0-1\", and the host's goals \"2.0\" are not a whole number."},
      {"1*-x", "-", "Cell C1 holds \"1*-x\", and the guest's goals \"x\" are not a whole number."},
      {"99999999999999999999-1", "-",
       "Cell C1 holds \"99999999999999999999-1\", and the host's goals \"99999999999999999999\" are too large a "
       "number."},
      {"-999:0", ":",
       "Cell C1 holds \"-999:0\", and the host's goals are -999, a value that stands for a missing result."},
      {"0 : -999", ":",
       "Cell C1 holds \"0 : -999\", and the guest's goals are -999, a value that stands for a missing result."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    Settings settings;
    settings.result_separator = c.separator;
    const Failure failure = ReadFails("A;;" + std::string(c.cell) + "\nB;0" + c.separator + "0\n", settings);
    EXPECT_EQ(failure.cell, "C1");
    EXPECT_EQ(failure.cause, c.cause);
    EXPECT_EQ(failure.reading_team, 0);
    EXPECT_EQ(failure.reading_cell, 2);
  }
}

TEST(CrossTableReader, CountsEveryStatisticOfAResult) {
  const LeagueState s = Read("A;;3-1;0-0\nB;2-2;;1-4\nC;1-0;0-2\n");
  ASSERT_EQ(s.n, 3);
  EXPECT_EQ(s.names, (std::vector<std::string>{"A", "B", "C"}));
  // A: home 3-1 (B), 0-0 (C); away 2-2 (B), 0-1 (C).
  EXPECT_EQ(s.games[0], 4);
  EXPECT_EQ(s.points[0], 3 + 1 + 1 + 0);
  EXPECT_EQ(s.goals_for[0], 5);
  EXPECT_EQ(s.goals_against[0], 4);
  EXPECT_EQ(s.wins[0], 1);
  EXPECT_EQ(s.draws[0], 2);
  EXPECT_EQ(s.losses[0], 1);
  EXPECT_EQ(s.home_goals_for[0], 3);
  EXPECT_EQ(s.home_goals_against[0], 1);
  EXPECT_EQ(s.home_wins[0], 1);
  EXPECT_EQ(s.home_draws[0], 1);
  EXPECT_EQ(s.home_losses[0], 0);
  EXPECT_EQ(s.away_goals_for[0], 2);
  EXPECT_EQ(s.away_goals_against[0], 3);
  EXPECT_EQ(s.away_wins[0], 0);
  EXPECT_EQ(s.away_draws[0], 1);
  EXPECT_EQ(s.away_losses[0], 1);
  // C: away wins 4-1 at B; home 1-0 over A, 0-2 to B.
  EXPECT_EQ(s.away_wins[2], 1);
  EXPECT_EQ(s.home_losses[2], 1);
  EXPECT_EQ(s.points[2], 3 + 1 + 3 + 0);
  EXPECT_EQ(s.host_goals(1, 2), 1);
  EXPECT_EQ(s.guest_goals(1, 2), 4);
  EXPECT_EQ(s.ranking, (TeamValues{0, 0, 0}));
  // Home and away games are kept only under the Irish and Albanian systems.
  EXPECT_TRUE(s.home_games.empty());
  EXPECT_TRUE(s.away_games.empty());
}

TEST(CrossTableReader, LineBreaksOfEveryKindReadAlike) {
  const LeagueState lf = Read("A;;3-1\nB;1-1\n");
  for (const char* text : {"A;;3-1\r\nB;1-1\r\n", "A;;3-1\rB;1-1\r", "A;;3-1\r\nB;1-1"}) {
    const LeagueState s = Read(text);
    ASSERT_EQ(s.n, 2);
    EXPECT_EQ(s.names, lf.names);
    EXPECT_EQ(s.points, lf.points);
    EXPECT_EQ(s.host_goals(1, 0), 1);
  }
}

TEST(CrossTableReader, NamesKeepBlanksAndQuotedText) {
  const LeagueState s = Read(" A ;;\" 2-1\"\n\"B; the \"\"Bees\"\"\n\";1-1\n");
  ASSERT_EQ(s.n, 2);
  EXPECT_EQ(s.names[0], " A ");
  EXPECT_EQ(s.names[1], "B; the \"Bees\"\n");
  EXPECT_EQ(s.host_goals(0, 1), 2);
}

// Names are kept in composed form (NFC), however the file spelled them.
TEST(CrossTableReader, NamesAreComposed) {
  const LeagueState s = Read("Cafe\xCC\x81;;1-0\nCaf\xC3\xA9 2;0-0;\n");
  ASSERT_EQ(s.n, 2);
  EXPECT_EQ(s.names[0], "Caf\xC3\xA9");
  EXPECT_EQ(s.names[1], "Caf\xC3\xA9 2");
}

TEST(CrossTableReader, EmptyLineIsARowWithoutCells) {
  // In the middle of the file.
  Failure failure = ReadFails("A;;1-0;2-0\n\nC;0-1;1-1\n");
  EXPECT_EQ(failure.cell, "A2");
  EXPECT_EQ(failure.cause, "Row 2 of the file is empty, but a row must begin with a team name.");
  EXPECT_EQ(failure.reading_team, 1);
  EXPECT_EQ(failure.reading_cell, 0);

  // At the end: five teams, the last data row (row 4) empty.
  failure = ReadFails("A;;1-0;1-0;1-0;1-0\nB;1-0;;1-0;1-0;1-0\nC;1-0;1-0;;1-0;1-0\nD;1-0;1-0;1-0;;1-0\n\n");
  EXPECT_EQ(failure.cell, "A5");
  EXPECT_EQ(failure.reading_team, 4);

  // With the rank column dropped, an empty line fails before any cell is read.
  Settings settings;
  settings.skip_first_column = 1;
  failure = ReadFails("1;A;;1-0\n\n2;B;0-1\n", settings);
  EXPECT_EQ(failure.cell, "B2");
  EXPECT_EQ(failure.cause, "Row 2 of the file is empty, so it has no first column to drop.");
  EXPECT_EQ(failure.reading_team, -1);
  EXPECT_EQ(failure.reading_cell, -1);

  // A row of a rank alone is not empty, but it has no team name once the rank is dropped.
  failure = ReadFails("1;A;;1-0\n2\n", settings);
  EXPECT_EQ(failure.cell, "B2");
  EXPECT_EQ(failure.cause,
            "Row 2 of the file holds nothing after its first column, which is dropped, so it has no "
            "team name.");
  EXPECT_EQ(failure.reading_team, 1);
  EXPECT_EQ(failure.reading_cell, 0);
}

TEST(CrossTableReader, ShortRows) {
  // The last row may end before its own diagonal cell; the others may not
  // end before any result, though their diagonal is never read.
  const LeagueState s = Read("A;;1-0;2-0\nB;0-0;x;0-1\nC;1-1;2-2\n");
  EXPECT_EQ(s.n, 3);
  EXPECT_EQ(s.draws[2], 2);

  Failure failure = ReadFails("A;;1-0;2-0\nB;0-0\nC;1-1;2-2\n");
  EXPECT_EQ(failure.cell, "D2");
  EXPECT_EQ(failure.cause,
            "Row 2 ends before cell D2, which should hold the result of team 2 (\"B\") at home against team 3 "
            "(\"C\").");
  EXPECT_EQ(failure.reading_team, 1);
  EXPECT_EQ(failure.reading_cell, 3);

  failure = ReadFails("A;;1-0;2-0\nB;0-0;;0-1\nC;1-1\n");
  EXPECT_EQ(failure.cell, "C3");
  failure = ReadFails("A\nB;0-0\n");
  EXPECT_EQ(failure.cell, "C1");
}

TEST(CrossTableReader, HeadingRowAndRankColumnAreDropped) {
  const LeagueState s = Read(testing::ReadFileBytes(testing::TestDataDir() / "headings_and_ranks.csv"), [] {
    Settings settings;
    settings.skip_first_row = 1;
    settings.skip_first_column = 1;
    return settings;
  }());
  ASSERT_EQ(s.n, 3);
  EXPECT_EQ(s.names, (std::vector<std::string>{"Alpha", "Beta", "Gamma"}));
  EXPECT_EQ(s.host_goals(0, 1), 2);
  EXPECT_EQ(s.guest_goals(2, 0), 2);
  EXPECT_EQ(s.points, (TeamValues{3 + 1 + 1 + 3, 1 + 3 + 0 + 1, 0 + 1 + 1 + 0}));
  EXPECT_EQ(s.ranking, (TeamValues{0, 0, 0}));

  Settings settings = FromData("bad_result_with_headings_and_ranks.csv");
  settings.skip_first_row = 1;
  settings.skip_first_column = 1;
  LeagueState state;
  try {
    ReadCrossTable(settings, state);
    ADD_FAILURE() << "reading did not fail";
  } catch (const ReadError& error) {
    EXPECT_EQ(error.cell_name(), "C4");
    EXPECT_EQ(error.cause(), "Cell C4 holds \"a-1\", and the host's goals \"a\" are not a whole number.");
    EXPECT_EQ(state.reading_team, 2);
    EXPECT_EQ(state.reading_cell, 1);
  }
}

// Every failure inside the data names its cell in the file as it stands: a
// dropped heading row moves it one row down, a dropped rank column one
// column right.
TEST(CrossTableReader, FailuresNameTheirCellUnderEveryDrop) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // data rows, without heading and ranks
    const char* result_separator;
    std::vector<std::int64_t> moved_to_bottom;
    int column, row;  // where the failure stands without drops: 0-based, 1-based
    int reading_team, reading_cell;
  } cases[] = {
      {"row without cells", {"A;;1-0;1-0", "", "C;1-0;1-0"}, "-", {}, 0, 2, 1, 0},
      {"missing result cell", {"A;;1-0;1-0", "B;1-0", "C;1-0;1-0"}, "-", {}, 3, 2, 1, 3},
      {"last row short of a result", {"A;;1-0;1-0", "B;1-0;;1-0", "C;1-0"}, "-", {}, 2, 3, 2, 2},
      {"unreadable result", {"A;;1-0;1-0", "B;1-0;;1-0", "C;1-0;x-0"}, "-", {}, 2, 3, 2, 2},
      {"empty result separator", {"A;;1-0;1-0", "B;1-0;;1-0", "C;1-0;1-0"}, "", {}, 2, 1, 0, 2},
      {"team moved to the bottom that does not exist", {"A;;1-0;1-0", "B;1-0;;1-0", "C;1-0;1-0"}, "-", {4}, 0, 4, 3, 0},
  };
  for (const Case& c : cases) {
    for (const int heading : {0, 1}) {
      for (const int ranks : {0, 1}) {
        SCOPED_TRACE(std::string(c.name) + (heading ? ", heading dropped" : "") + (ranks ? ", ranks dropped" : ""));
        Settings settings;
        settings.skip_first_row = heading;
        settings.skip_first_column = ranks;
        settings.result_separator = c.result_separator;
        settings.moved_to_bottom = c.moved_to_bottom;
        std::string csv = heading ? "#;A;B;C\n" : "";
        for (std::size_t t = 0; t < c.rows.size(); ++t) {
          // A row of ranks alone still has no cells once its rank is dropped.
          const std::string rank = std::to_string(t + 1);
          csv += (ranks ? (c.rows[t].empty() ? rank : rank + ";") : "") + c.rows[t] + "\n";
        }
        const Failure failure = ReadFails(csv, settings);
        EXPECT_EQ(failure.cell,
                  CellName(static_cast<std::uint64_t>(c.column + ranks), static_cast<std::uint64_t>(c.row + heading)));
        EXPECT_EQ(failure.reading_team, c.reading_team);
        EXPECT_EQ(failure.reading_cell, c.reading_cell);
      }
    }
  }
}

TEST(CrossTableReader, FilesWithoutTeams) {
  struct Case {
    const char* csv;
    bool heading;
  } cases[] = {{"", false}, {"A;B;C\n", true}, {"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.csv);
    Settings settings;
    settings.skip_first_row = c.heading ? 1 : 0;
    const LeagueState s = Read(c.csv, settings);
    EXPECT_EQ(s.n, 0);
    EXPECT_TRUE(s.names.empty());
    EXPECT_EQ(s.host_goals.size(), 0);
  }
  const LeagueState one = Read("Solo\n");
  ASSERT_EQ(one.n, 1);
  EXPECT_EQ(one.host_goals(0, 0), kNoResult);
  EXPECT_EQ(one.forfeit(0, 0), 0);
}

TEST(CrossTableReader, ByteOrderMark) {
  const std::string csv =
      "\xEF\xBB\xBF"
      "A;;1-0\nB;0-1\n";
  EXPECT_EQ(Read(csv).names[0], "A");  // "utf-8-sig" drops it
  Settings utf8;
  utf8.input_encoding = "utf-8";
  EXPECT_EQ(Read(csv, utf8).names[0],
            "\xEF\xBB\xBF"
            "A");
  // In a dropped heading row it shows nowhere.
  utf8.skip_first_row = 1;
  EXPECT_EQ(Read("\xEF\xBB\xBF"
                 "#;A;B\n"
                 "A;;1-0\nB;0-1\n",
                 utf8)
                .names[0],
            "A");
}

TEST(CrossTableReader, CentralEuropeanEncodings) {
  for (const char* encoding : {"windows-1250", "iso-8859-2", "mac_latin2"}) {
    SCOPED_TRACE(encoding);
    Settings settings = FromData(std::string("polish_letters_") + encoding + ".csv");
    settings.input_encoding = encoding;
    LeagueState s;
    ReadCrossTable(settings, s);
    EXPECT_EQ(s.names, (std::vector<std::string>{"\xC5\x81\xC3\xB3"
                                                 "d\xC5\xBA",
                                                 "Gda\xC5\x84sk", "Krak\xC3\xB3w"}));
    EXPECT_EQ(s.points, (TeamValues{3 + 1 + 1 + 3, 1 + 3 + 0 + 1, 0 + 1 + 1 + 0}));
  }
}

// A file in another encoding says so in plain words, and where the user of
// each program changes the encoding.
TEST(CrossTableReader, WrongEncodingSaysWhereToChooseIt) {
  const struct {
    FrontEnd front_end;
    const char* cause;
  } cases[] = {
      {FrontEnd::kWindow,
       "The file is not UTF-8 text: the byte at offset 0 is no UTF-8 character. Settings tab, \"Character "
       "encoding\": choose the file's encoding, e.g. Windows-1250."},
      {FrontEnd::kCommandLine,
       "The file is not UTF-8 text: the byte at offset 0 is no UTF-8 character. Give the file's encoding with --set "
       "input_encoding=NAME, e.g. --set input_encoding=windows-1250."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.cause);
    Settings settings = FromData("polish_letters_windows-1250.csv");
    settings.front_end = c.front_end;
    LeagueState state;
    try {
      ReadCrossTable(settings, state);
      ADD_FAILURE() << "reading did not fail";
    } catch (const ReadError& error) {
      EXPECT_EQ(error.location(), "cell A1");
      EXPECT_EQ(error.cause(), c.cause);
    }
  }
}

TEST(CrossTableReader, FileLevelFaultsPointAtA1) {
  struct Case {
    const char* name;
    std::string path_or_fixture;
    const char* encoding;
    const char* separator;
    const char* cause;
  } cases[] = {
      {"wrong encoding", "polish_letters_windows-1250.csv", "utf-8-sig", ";",
       "The file is not UTF-8 text: the byte at offset 0 is no UTF-8 character."},
      {"unknown encoding", "polish_letters_windows-1250.csv", "klingon-8", ";", "No encoding is named \"klingon-8\"."},
      {"long separator", "headings_and_ranks.csv", "utf-8-sig", ";;",
       "The cell separator must be exactly one character, but it is \";;\"."},
      {"empty separator", "headings_and_ranks.csv", "utf-8-sig", "",
       "The cell separator must be exactly one character, but it is empty."},
      {"broken separator", "headings_and_ranks.csv", "utf-8-sig", "\xC5",
       "The cell separator must be exactly one character, but it is not valid text."},
      {"missing file", "no_such_league.csv", "utf-8-sig", ";", "The file \""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings = FromData(c.path_or_fixture);
    settings.input_encoding = c.encoding;
    settings.data_separator = c.separator;
    LeagueState state;
    try {
      ReadCrossTable(settings, state);
      ADD_FAILURE() << "reading did not fail";
    } catch (const ReadError& error) {
      EXPECT_EQ(error.cell_name(), "A1");
      EXPECT_EQ(error.cause().substr(0, std::string_view(c.cause).size()), c.cause);
      EXPECT_EQ(state.reading_team, -1);
    }
  }
  Settings folder;
  folder.league_file = testing::TestDataDir().string();
  LeagueState state;
  try {
    ReadCrossTable(folder, state);
    ADD_FAILURE() << "reading a folder did not fail";
  } catch (const ReadError& error) {
    EXPECT_EQ(error.cause(), "The file \"" + folder.league_file + "\" cannot be opened or read.");
  }
}

TEST(CrossTableReader, OtherSeparators) {
  Settings settings;
  settings.data_separator = "\xC2\xA7";  // one character, two bytes
  settings.result_separator = ":";
  settings.forfeit_mark = "wo";
  const LeagueState s = Read(
      "A\xC2\xA7\xC2\xA7"
      "3:0 wo\nB\xC2\xA7"
      "1:2\n",
      settings);
  ASSERT_EQ(s.n, 2);
  EXPECT_EQ(s.host_goals(0, 1), 3);
  EXPECT_EQ(s.forfeit(0, 1), 1);
  EXPECT_EQ(s.forfeit_mark, "wo");
  EXPECT_EQ(s.wins, (TeamValues{2, 0}));

  const Failure failure = ReadFails("A;;1-0\nB;0-1\n", [] {
    Settings empty_result_separator;
    empty_result_separator.result_separator = "";
    return empty_result_separator;
  }());
  EXPECT_EQ(failure.cell, "C1");
  EXPECT_EQ(failure.cause, "The result separator is empty, so cell C1 cannot be split into goals.");
}

TEST(CrossTableReader, EmptyForfeitMarkMarksNothing) {
  Settings settings;
  settings.forfeit_mark = "";
  settings.polish_system = 1;
  settings.points_for_win = 2;
  const LeagueState s = Read("A;;3-0\nB;*;\n", settings);
  EXPECT_EQ(s.forfeit(0, 1), 0);
  EXPECT_EQ(s.forfeit(1, 0), 0);
  EXPECT_EQ(s.forfeit_mark, "");
  EXPECT_EQ(s.points, (TeamValues{3, -1}));  // scored as played
}

TEST(CrossTableReader, ForfeitReachesTheScoring) {
  Settings settings;
  settings.polish_system = 1;
  settings.points_for_win = 2;
  const LeagueState s = Read("A;;3-0*\nB;4-0\n", settings);
  EXPECT_EQ(s.points, (TeamValues{2 + -1, 0 + 3}));
  EXPECT_EQ(s.goals_for, (TeamValues{3, 4}));  // a forfeit counts with its written score
}

TEST(CrossTableReader, BaseValuesFromTheFile) {
  // Two teams: results, then ranking, then the 17 statistics, then extra cells.
  const LeagueState s = Read(
      "A;;2-0;7;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;99\n"
      "B;1-1;;-3;+1; 2 ;3.0;x;;6\n");
  ASSERT_EQ(s.n, 2);
  EXPECT_EQ(s.ranking, (TeamValues{7, -3}));
  EXPECT_EQ(s.games, (TeamValues{1 + 2, 2 + 1}));
  EXPECT_EQ(s.points, (TeamValues{2 + 3 + 1, 2 + 0 + 1}));
  EXPECT_EQ(s.goals_for, (TeamValues{3 + 3, 0 + 1}));      // B's "3.0" counts 0
  EXPECT_EQ(s.goals_against, (TeamValues{4 + 1, 0 + 3}));  // B's "x" counts 0
  EXPECT_EQ(s.wins, (TeamValues{5 + 1, 0}));               // B's empty cell counts 0
  EXPECT_EQ(s.draws, (TeamValues{6 + 1, 6 + 1}));
  EXPECT_EQ(s.away_losses, (TeamValues{17, 1}));  // B's row ends early
  EXPECT_EQ(s.away_draws, (TeamValues{16 + 1, 0}));
}

TEST(CrossTableReader, ColumnsAfterTheResultsAreReadByPlace) {
  // A column of point totals after the results becomes the additional ranking.
  const LeagueState s = Read("A;;2-0;3;9\nB;1-1;;1;8\n");
  EXPECT_EQ(s.ranking, (TeamValues{3, 1}));
  EXPECT_EQ(s.games, (TeamValues{9 + 2, 8 + 2}));
}

TEST(CrossTableReader, SovietDrawLimitCountsBaseDraws) {
  Settings soviet;
  soviet.soviet_system = 1;
  soviet.points_for_win = 2;
  // Base values: ranking 0, then games, points, goals for, goals against, wins, draws.
  LeagueState s = Read("A;;1-1;0;10;0;0;0;0;10\nB;2-2;\n", soviet);
  EXPECT_EQ(s.points, (TeamValues{0, 2}));  // A's draws are 11 and 12: nothing
  EXPECT_EQ(s.draws, (TeamValues{12, 2}));

  s = Read("A;;1-1;0;10;0;0;0;0;9\nB;2-2;\n", soviet);
  EXPECT_EQ(s.points, (TeamValues{1, 2}));  // the tenth draw earns, the eleventh not

  soviet.draw_limit = 0;
  s = Read("A;;1-1;2-0\nB;0-0;;0-0\nC;0-3;1-1\n", soviet);
  EXPECT_EQ(s.points, (TeamValues{2 + 2, 0, 0}));

  soviet.soviet_system = 0;  // the limit works only with the flag
  s = Read("A;;1-1;2-0\nB;0-0;;0-0\nC;0-3;1-1\n", soviet);
  EXPECT_EQ(s.points, (TeamValues{1 + 2 + 1 + 2, 4, 2}));
}

TEST(CrossTableReader, HomeAndAwayGamesUnderIrishAndAlbanian) {
  for (const bool irish : {true, false}) {
    SCOPED_TRACE(irish ? "Irish" : "Albanian");
    Settings settings;
    (irish ? settings.irish_system : settings.albanian_system) = 1;
    const LeagueState s = Read("A;;1-1;2-0;0;30\nB;0-2;;0-1;0;30\nC;x;5-0\n", settings);
    EXPECT_EQ(s.home_games, (TeamValues{2, 2, 1}));  // results read, not base games
    EXPECT_EQ(s.away_games, (TeamValues{1, 2, 2}));
    EXPECT_EQ(s.games, (TeamValues{30 + 3, 30 + 4, 3}));
  }
}

TEST(CrossTableReader, TeamsMovedToTheBottom) {
  Settings settings;
  settings.moved_to_bottom = {3, 1, 3};
  const LeagueState s = Read("A;;1-0;1-0\nB;0-1;;1-1\nC;0-0;2-1\n", settings);
  EXPECT_EQ(s.names, (std::vector<std::string>{"A*", "B", "C**"}));
  EXPECT_EQ(s.points[2], 1 + 3 + 1 + 0);

  struct Case {
    std::vector<std::int64_t> moved_to_bottom;
    const char* csv;
    Settings base;
    const char* cell;
    const char* cause;
  } cases[] = {
      {{4},
       "A;;1-0;1-0\nB;0-1;;1-1\nC;0-0;2-1\n",
       {},
       "A4",
       "Team 4 is to be moved to the bottom, but the teams of the file are numbered 1 to 3."},
      {{1, 0},
       "A;;1-0;1-0\nB;0-1;;1-1\nC;0-0;2-1\n",
       {},
       "A4",
       "Team 0 is to be moved to the bottom, but the teams of the file are numbered 1 to 3."},
      {{2}, "Solo\n", {}, "A2", "Team 2 is to be moved to the bottom, but the file holds only team 1."},
      {{1}, "", {}, "A1", "Team 1 is to be moved to the bottom, but the file holds no teams."},
      {{-1},
       "#;A;B\n1;A;;1-0\n2;B;0-1\n",
       [] {
         Settings both;
         both.skip_first_row = 1;
         both.skip_first_column = 1;
         return both;
       }(),
       "B4",
       "Team -1 is to be moved to the bottom, but the teams of the file are numbered 1 to 2."},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.cell);
    c.base.moved_to_bottom = c.moved_to_bottom;
    const Failure failure = ReadFails(c.csv, c.base);
    EXPECT_EQ(failure.cell, c.cell);
    EXPECT_EQ(failure.cause, c.cause);
  }
}

TEST(CrossTableReader, ErrorCellNamesInLargeLeagues) {
  // 703 teams; team 0's row holds results up to the bad cell and ends there,
  // the other rows hold only names: reading stops at the bad cell first.
  struct Case {
    int column;
    const char* cell;
  } cases[] = {{26, "AA1"}, {51, "AZ1"}, {52, "BA1"}, {701, "ZZ1"}, {702, "AAA1"}};
  constexpr int kTeams = 703;
  std::string others;
  for (int team = 1; team < kTeams; ++team) others.append("T").append(std::to_string(team)).append("\n");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cell);
    std::string row = "T0;";
    for (int column = 1; column < c.column; ++column) row += "1-0;";
    const Failure failure = ReadFails(row + "bad-0\n" + others);
    EXPECT_EQ(failure.cell, c.cell);
    EXPECT_EQ(failure.reading_cell, c.column);
  }
}

TEST(CrossTableReader, ErrorInAFullLeagueNamesRowAndColumn) {
  // A complete league of 30 teams with one bad cell deep inside.
  constexpr int kTeams = 30;
  std::string csv;
  for (int host = 0; host < kTeams; ++host) {
    csv.append("T").append(std::to_string(host));
    for (int guest = 0; guest < kTeams; ++guest)
      csv += host == guest ? ";" : (host == 27 && guest == 28 ? ";1-?" : ";1-0");
    csv += "\n";
  }
  const Failure failure = ReadFails(csv);
  EXPECT_EQ(failure.cell, "AD28");  // data index 29
  EXPECT_EQ(failure.reading_team, 27);
  EXPECT_EQ(failure.reading_cell, 29);
}

TEST(CrossTableReader, ManyEmptyLinesFailWithoutHugeMatrices) {
  // 200000 rows would need n x n matrices of 4e10 cells; the file cannot
  // supply the results, so reading fails at the first row's name cell.
  const Failure failure = ReadFails(std::string(200000, '\n'));
  EXPECT_EQ(failure.cell, "A1");
  EXPECT_EQ(failure.cause, "Row 1 of the file is empty, but a row must begin with a team name.");
}

TEST(CrossTableReader, SumsThatLeaveTheRangeFailAtTheirCell) {
  const std::string big = std::to_string(kMax);
  Failure failure = ReadFails("A;;1-0;0;0;0;" + big + "\nB;0-0\n");
  EXPECT_EQ(failure.cell, "C1");
  EXPECT_EQ(failure.cause,
            "Counting the result in cell C1 (\"1-0\") takes the goals for of team 1 (\"A\") out of the range of whole "
            "numbers the program can hold.");

  failure = ReadFails("A;;" + big + "-0\nB;0-1\n");
  EXPECT_EQ(failure.cell, "B2");
  EXPECT_EQ(failure.cause,
            "Counting the result in cell B2 (\"0-1\") takes the goals against of team 2 (\"B\") out of the range of "
            "whole numbers the program can hold.");

  Settings huge_win;
  huge_win.points_for_win = kMax;
  huge_win.polish_system = 1;
  failure = ReadFails("A;;1-0\nB;3-0\n", huge_win);
  EXPECT_EQ(failure.cell, "B2");
  EXPECT_EQ(failure.cause, "Cell B2 holds \"3-0\", and its points cannot be counted: a win is worth " + big +
                               " points, too many to add the point system's bonus to.");

  // The Soviet limit takes a point from a total already at the bottom
  // (a Bulgarian 0:0 earns nothing to offset it).
  Settings soviet;
  soviet.soviet_system = 1;
  soviet.bulgarian_system = 1;
  soviet.draw_limit = 0;
  failure = ReadFails("A;;0-0;0;0;" + std::to_string(std::numeric_limits<std::int64_t>::min()) + "\nB;1-1\n", soviet);
  EXPECT_EQ(failure.cell, "C1");
  EXPECT_NE(failure.cause.find("the points of team 1"), std::string::npos) << failure.cause;
}

TEST(CrossTableReader, OverflowBeforeALaterFaultIsReportedFirst) {
  // Row 1 counts a goal for C, whose base goals (in row 3) are at the limit;
  // row 2 holds a bad cell. The sum of row 1 fails first.
  const std::string big = std::to_string(kMax);
  const Failure failure = ReadFails("A;;1-0;0-1\nB;0-0;;x-1\nC;0-0;0-0;;0;0;0;" + big + "\n");
  EXPECT_EQ(failure.cell, "D1");
  EXPECT_EQ(failure.cause,
            "Counting the result in cell D1 (\"0-1\") takes the goals for of team 3 (\"C\") out of the range of whole "
            "numbers the program can hold.");
  EXPECT_EQ(failure.reading_team, 0);
  EXPECT_EQ(failure.reading_cell, 3);

  // Without the overflow the bad cell is the fault.
  const Failure bad = ReadFails("A;;1-0;0-1\nB;0-0;;x-1\nC;0-0;0-0;;0;0;0;" + std::to_string(kMax - 1) + "\n");
  EXPECT_EQ(bad.cell, "D2");
}

TEST(CrossTableReader, RowsThatCannotHoldTheResultsFailAtTheFirstShortRow) {
  // A full first row, then empty lines: far too short a file for its teams.
  constexpr int kTeams = 20000;
  std::string csv = "A;";
  for (int guest = 1; guest < kTeams; ++guest) csv += ";1-0";
  csv += "\n" + std::string(kTeams - 1, '\n');
  const Failure failure = ReadFails(csv);
  EXPECT_EQ(failure.cell, "A2");
  EXPECT_EQ(failure.cause, "Row 2 of the file is empty, but a row must begin with a team name.");
  EXPECT_EQ(failure.reading_team, 1);
}

// Results are summed without checks where the magnitudes in the file prove
// that no sum can leave 64 bits, and with a check at every step otherwise.
// A base value near the limit sends the reading to the checked sums, so one
// league read with it and without it holds the two ways against each other.
TEST(CrossTableReader, CheckedAndUncheckedSumsAgree) {
  const char* cells[] = {"2-1", "0-0", "3-0*", "*", "x", "", " 4 - 4 ", "\"1-1\"", "17-16", "1*-*1", "0-3", "5-0"};
  struct System {
    const char* name;
    std::int64_t Settings::*flag;
    std::int64_t win;
  } systems[] = {{"3-1-0", nullptr, 3},
                 {"Polish", &Settings::polish_system, 2},
                 {"Soviet", &Settings::soviet_system, 2},
                 {"Irish", &Settings::irish_system, 3},
                 {"Greek", &Settings::greek_system, 3},
                 {"French", &Settings::french_system, 2},
                 {"Bulgarian", &Settings::bulgarian_system, 2}};
  constexpr int kTeams = 9;
  std::mt19937 random(11);
  for (const System& system : systems) {
    SCOPED_TRACE(system.name);
    std::string plain;
    std::string near_limit;
    for (int host = 0; host < kTeams; ++host) {
      std::string row = "T";
      row += std::to_string(host);
      for (int guest = 0; guest < kTeams; ++guest) {
        row += ";";
        if (guest != host) row += cells[random() % std::size(cells)];
      }
      // Ranking, games, points, goals for, goals against, wins, then draws.
      const std::string draws = std::to_string(random() % 4);
      plain += row + ";0;0;0;0;0;0;" + draws + "\n";
      near_limit += row + ";0;" + (host == 0 ? std::to_string(kMax / 2) : "0") + ";0;0;0;0;" + draws + "\n";
    }
    Settings settings;
    settings.points_for_win = system.win;
    if (system.flag != nullptr) settings.*system.flag = 1;
    settings.draw_limit = 3;
    const LeagueState unchecked = Read(plain, settings);
    LeagueState checked = Read(near_limit, settings);
    checked.games[0] -= kMax / 2;
    EXPECT_EQ(checked.names, unchecked.names);
    EXPECT_EQ(checked.ranking, unchecked.ranking);
    for (int team = 0; team < kTeams; ++team) {
      for (int other = 0; other < kTeams; ++other) {
        EXPECT_EQ(checked.host_goals(team, other), unchecked.host_goals(team, other));
        EXPECT_EQ(checked.guest_goals(team, other), unchecked.guest_goals(team, other));
        EXPECT_EQ(checked.forfeit(team, other), unchecked.forfeit(team, other));
      }
    }
    const std::vector<TeamValues*> checked_values = BaseStatistics(checked);
    LeagueState copy = unchecked;
    const std::vector<TeamValues*> unchecked_values = BaseStatistics(copy);
    for (std::size_t i = 0; i < checked_values.size(); ++i) {
      EXPECT_EQ(*checked_values[i], *unchecked_values[i]) << "statistic " << i;
    }
    EXPECT_EQ(checked.home_games, unchecked.home_games);
    EXPECT_EQ(checked.away_games, unchecked.away_games);
  }
}

// Memory is limited by the address space, so the checks only hold without
// a sanitizer, which reserves far more than the program uses.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceIsOurs = false;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
constexpr bool kAddressSpaceIsOurs = false;
#else
constexpr bool kAddressSpaceIsOurs = true;
#endif
#else
constexpr bool kAddressSpaceIsOurs = true;
#endif

// The address space this process uses now, from /proc/self/statm (Linux);
// 0 where it cannot be read.
std::uint64_t AddressSpaceInUse() {
  std::ifstream statm("/proc/self/statm");
  std::uint64_t pages = 0;
  if (!(statm >> pages)) return 0;
  return pages * static_cast<std::uint64_t>(::sysconf(_SC_PAGESIZE));
}

// Reads `path` with `budget` bytes of address space beyond what the process
// uses; exits with 0 when the cause of the failure is `cause`.
void ReadWithin(const std::string& path, std::uint64_t budget, const std::string& cause) {
  const rlimit limit{AddressSpaceInUse() + budget, RLIM_INFINITY};
  if (::setrlimit(RLIMIT_AS, &limit) != 0) std::exit(2);
  Settings settings;
  settings.league_file = path;
  LeagueState state;
  try {
    ReadCrossTable(settings, state);
  } catch (const ReadError& error) {
    std::exit(error.cell_name() == "A1" && error.cause() == cause ? 0 : 1);
  }
  std::exit(3);
}

TEST(CrossTableReaderDeathTest, MemoryStaysInProportionToTheFile) {
  if (!kAddressSpaceIsOurs || AddressSpaceInUse() == 0) GTEST_SKIP() << "address space not measurable here";
  constexpr std::uint64_t kFileBytes = 30 << 20;
  ScratchDir dir;
  const std::string path = dir.Write("empty_lines.csv", std::string(kFileBytes, '\n'));
  // The file once, and a little more; not a row per line.
  EXPECT_EXIT(ReadWithin(path, 3 * kFileBytes, "Row 1 of the file is empty, but a row must begin with a team name."),
              ::testing::ExitedWithCode(0), "");
  // Too little room for the file itself: a plain message, no crash.
  EXPECT_EXIT(ReadWithin(path, kFileBytes / 4,
                         "The file \"" + path + "\" is too large to be read: it takes " + std::to_string(kFileBytes) +
                             " bytes."),
              ::testing::ExitedWithCode(0), "");
}

// The real seasons: every team's figures as earned on the pitch under 3-1-0.
TEST(CrossTableReader, RealSeasonsMatchTheirOfficialFigures) {
  const std::vector<std::filesystem::path> seasons = testing::SeasonFolders();
  if (seasons.empty()) GTEST_SKIP() << "no seasons folder";
  for (const std::filesystem::path& folder : seasons) {
    SCOPED_TRACE(folder.filename().string());
    Settings settings;
    settings.league_file = (folder / "league.csv").string();
    LeagueState s;
    ReadCrossTable(settings, s);
    std::map<std::string, int> team_of;
    for (int t = 0; t < s.n; ++t) team_of[s.names[static_cast<std::size_t>(t)]] = t;

    std::istringstream expected(testing::ReadFileBytes(folder / "expected.csv"));
    std::string line;
    std::getline(expected, line);  // heading
    int rows = 0;
    while (std::getline(expected, line)) {
      if (line.empty()) continue;
      std::vector<std::string> cells;
      std::istringstream fields(line);
      for (std::string cell; std::getline(fields, cell, ';');) cells.push_back(cell);
      ASSERT_EQ(cells.size(), 9u) << line;
      ASSERT_TRUE(team_of.count(cells[1])) << cells[1];
      const std::size_t t = static_cast<std::size_t>(team_of[cells[1]]);
      SCOPED_TRACE(cells[1]);
      EXPECT_EQ(std::to_string(s.games[t]), cells[2]);
      EXPECT_EQ(std::to_string(s.points[t]), cells[3]);
      EXPECT_EQ(std::to_string(s.goals_for[t]), cells[4]);
      EXPECT_EQ(std::to_string(s.goals_against[t]), cells[5]);
      EXPECT_EQ(std::to_string(s.wins[t]), cells[6]);
      EXPECT_EQ(std::to_string(s.draws[t]), cells[7]);
      EXPECT_EQ(std::to_string(s.losses[t]), cells[8]);
      ++rows;
    }
    EXPECT_EQ(rows, s.n);
  }
}

// A NUL byte is no text: a file of NULs read as a one-team league. Wherever
// it stands (a result, a name, a heading, a column after the results), the
// first NUL of the file fails the reading at its cell, counted in the file
// as it stands, as the other cell faults are.
TEST(CrossTableReader, NulByteFailsAtItsCell) {
  using namespace std::string_literals;
  struct Case {
    const char* name;
    std::string csv;
    bool skip_first_row;
    bool skip_first_column;
    const char* cell;
  } cases[] = {
      {"a file of NULs only", std::string(1000, '\0'), false, false, "A1"},
      {"in a result", "Alpha;;1-0\nBravo;1-\0;\n"s, false, false, "B2"},
      {"in a name", "Alpha;;1-0\nBr\0vo;0-1;\n"s, false, false, "A2"},
      {"in the heading row", "Team;A\0;B\nAlpha;;1-0\nBravo;0-1;\n"s, true, false, "B1"},
      {"in the dropped rank column", "1;Alpha;;1-0\n2\0;Bravo;0-1;\n"s, false, true, "A2"},
      {"after the results", "Alpha;;1-0;\0\nBravo;0-1;;\n"s, false, false, "D1"},
      {"in a quoted name across lines", "\"Al\npha\0\";;1-0\nBravo;0-1;\n"s, false, false, "A1"},
      {"the first of two", "Alpha;;1-\0\nBr\0vo;0-1;\n"s, false, false, "C1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Settings settings;
    settings.skip_first_row = c.skip_first_row ? 1 : 0;
    settings.skip_first_column = c.skip_first_column ? 1 : 0;
    const Failure failure = ReadFails(c.csv, settings);
    EXPECT_EQ(failure.cell, c.cell);
    EXPECT_EQ(failure.cause, "Cell " + std::string(c.cell) + " holds a NUL byte, which a cross-table cannot hold.");
  }
}

}  // namespace
}  // namespace rankora
