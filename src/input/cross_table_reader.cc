#include "input/cross_table_reader.h"

// The file is decoded and its records counted first, keeping none of them.
// One pass then reads the data rows, summing results without checks
// (unchecked_reading.h); where the magnitudes in the file leave any doubt,
// the reading with every sum checked (checked_reading.h) reads it again and
// finds, sum by sum, where it fails.
//
// Every result cell needs a separator, so a file of n rows that can hold
// all its results has at least n x (n - 1) bytes. A file that has not must
// fail; it is read without allocating anything per team, so that a file of
// millions of empty lines costs no more than its text.

#include <cstdint>
#include <filesystem>
#include <new>
#include <string>
#include <system_error>

#include "input/cell_name.h"
#include "input/checked_reading.h"
#include "input/cross_table_text.h"
#include "input/csv_splitter.h"
#include "input/data_rows.h"
#include "input/unchecked_reading.h"

namespace rankora {

namespace {

// Every result needs a separator: a text shorter than n x (n - 1) bytes
// cannot hold all the results.
bool CanHoldEveryResult(int n, std::size_t text_size) {
  const auto teams = static_cast<std::uint64_t>(n);
  return teams < 2 || teams * (teams - 1) <= text_size;
}

void ClearReadingFields(LeagueState& state) {
  state.n = 0;
  state.names.clear();
  state.names.shrink_to_fit();
  state.host_goals.Reset(0, kNoResult);
  state.guest_goals.Reset(0, kNoResult);
  state.forfeit.Reset(0, 0);
  state.forfeit_mark.clear();
  state.ranking.clear();
  state.further_matches.clear();
  state.unplayed_matches.clear();
  state.stages.clear();
  state.form.clear();
  state.point = {};
  state.point_day = kNoDate;
  state.competition.clear();
  for (TeamValues* values : BaseStatistics(state)) values->clear();
  state.home_games.clear();
  state.away_games.clear();
  state.reading_team = -1;
  state.reading_cell = -1;
}

void AllocateReadingFields(const Settings& settings, int n, bool with_matrices, LeagueState& state) {
  const int side = with_matrices ? n : 0;
  state.n = n;
  state.names.assign(static_cast<std::size_t>(n), std::string());
  state.host_goals.Reset(side, kNoResult);
  state.guest_goals.Reset(side, kNoResult);
  state.forfeit.Reset(side, 0);
  state.forfeit_mark = settings.forfeit_mark;
  state.ranking.assign(static_cast<std::size_t>(n), 0);
  for (TeamValues* values : BaseStatistics(state)) values->assign(static_cast<std::size_t>(n), 0);
  if (HomeAwayGames(settings)) {
    state.home_games.assign(static_cast<std::size_t>(n), 0);
    state.away_games.assign(static_cast<std::size_t>(n), 0);
  }
}

void ReadWithCheckedSumsAfresh(const Settings& settings, const DataRows& rows, bool with_matrices, LeagueState& state) {
  ClearReadingFields(state);
  AllocateReadingFields(settings, rows.size(), with_matrices, state);
  ReadWithCheckedSums(settings, rows, with_matrices, state);
}

void MarkTeamsMovedToBottom(const Settings& settings, const DataRows& rows, LeagueState& state) {
  for (const std::int64_t entry : settings.moved_to_bottom) {
    if (entry < 1 || entry > state.n) {
      state.reading_team = state.n;
      state.reading_cell = 0;
      const std::string teams = state.n == 0   ? "the file holds no teams"
                                : state.n == 1 ? "the file holds only team 1"
                                               : "the teams of the file are numbered 1 to " + std::to_string(state.n);
      throw ReadError(rows.CellName(state.n, 0),
                      "Team " + std::to_string(entry) + " is to be moved to the bottom, but " + teams + ".");
    }
    state.names[static_cast<std::size_t>(entry - 1)] += "*";
  }
}

void ReadRows(const Settings& settings, const DataRows& rows, LeagueState& state) {
  const bool possible = CanHoldEveryResult(rows.size(), rows.text().size());
  if (possible) AllocateReadingFields(settings, rows.size(), true, state);
  if (!ReadWithUncheckedSums(settings, rows, possible, state)) {
    ReadWithCheckedSumsAfresh(settings, rows, possible, state);
  }
}

std::string TooLargeCause(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  const std::string opening = "The file \"" + path + "\" is too large to be read";
  return error ? opening + "." : opening + ": it takes " + std::to_string(size) + " bytes.";
}

// A NUL byte is no text a cell can hold; the first one fails the reading at
// its cell, counted in the file as it stands, before any cell is read.
void FailOnNulByte(const Settings& settings, std::string_view text) {
  const std::size_t nul = text.find('\0');
  if (nul == std::string_view::npos) return;
  const auto fail = [](const std::string& cell) {
    throw ReadError(cell, "Cell " + cell + " holds a NUL byte, which a cross-table cannot hold.");
  };
  CsvCursor cursor(text, settings.data_separator);
  for (std::uint64_t record = 1; cursor.StartRecord(); ++record) {
    for (std::uint64_t column = 0; cursor.HasCell(); ++column) {
      const std::size_t start = cursor.offset();
      cursor.SkipCell();
      if (nul >= start && nul < cursor.offset()) fail(CellName(column, record));
    }
  }
  fail(CellName(0, 1));
}

void ReadDecodedText(const Settings& settings, std::string_view text, LeagueState& state) {
  FailOnNulByte(settings, text);
  try {
    const DataRows rows(text, settings);
    ReadRows(settings, rows, state);
    MarkTeamsMovedToBottom(settings, rows, state);
  } catch (const std::bad_alloc&) {
    ClearReadingFields(state);
    throw ReadError("A1", TooLargeCause(settings.league_file));
  }
}

}  // namespace

std::string CellBeingRead(const Settings& settings, const LeagueState& state) {
  if (state.reading_team < 0 || state.reading_cell < 0) return CellName(0, 1);
  const std::uint64_t dropped_column = On(settings.skip_first_column) ? 1 : 0;
  const std::uint64_t dropped_row = On(settings.skip_first_row) ? 1 : 0;
  return CellName(static_cast<std::uint64_t>(state.reading_cell) + dropped_column,
                  static_cast<std::uint64_t>(state.reading_team) + dropped_row + 1);
}

void ReadCrossTable(const Settings& settings, LeagueState& state) {
  ClearReadingFields(state);
  CrossTableText text;
  try {
    text = LoadCrossTableText(settings);
  } catch (const std::bad_alloc&) {
    throw ReadError("A1", TooLargeCause(settings.league_file));
  }
  ReadDecodedText(settings, text.text(), state);
}

// The hook for text that is already decoded: the table run, which has looked
// at the text to tell a cross-table from a list of matches, and the list
// reader, which hands over the cross-table it laid out.
void ReadCrossTableText(const Settings& settings, std::string_view text, LeagueState& state) {
  ClearReadingFields(state);
  CheckCellSeparator(settings);
  ReadDecodedText(settings, text, state);
}

}  // namespace rankora
