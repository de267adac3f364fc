#include "output/cross_table.h"

// Each grid column is as wide as its widest host score, the result separator,
// its widest guest score and, when any match in it carried the forfeit mark,
// the mark. The separator keeps its own length in the grid; an empty one is
// shown as one blank, so that host and guest scores stay apart and the
// diagonal's "-" still has its place. The "-" and the blank of a missing
// result stand where the separator's first character would.

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/output_language.h"
#include "output/csv_line.h"
#include "output/number_text.h"
#include "output/standings_line.h"
#include "output/table_files.h"

namespace rankora {

namespace {

// Row labels are right-aligned in two characters; 100 and up push the row.
constexpr int kRowLabelWidth = 2;

// The longest text of a 64-bit whole number, "-9223372036854775808".
constexpr std::size_t kLongestWhole = 20;

struct ColumnWidth {
  int host = 0;     // zj
  int guest = 0;    // sj
  int forfeit = 0;  // fj
};

bool HasResult(const LeagueState& s, int host, int guest) {
  return host != guest && s.host_goals(host, guest) != kNoResult && s.guest_goals(host, guest) != kNoResult;
}

// One host's results in team order. A row is visited in table order, which
// jumps about a row too large for the cache to hold unless it is brought in
// first; copied in one sweep, which the processor prefetches, it is.
class HostRow {
 public:
  void Load(const LeagueState& s, int host) {
    const auto n = static_cast<std::size_t>(s.n);
    host_ = host;
    host_goals_.resize(n);
    guest_goals_.resize(n);
    forfeit_.resize(n);
    if (n == 0) return;
    // A matrix keeps its rows whole, one after the other.
    std::copy_n(&s.host_goals(host, 0), n, host_goals_.begin());
    std::copy_n(&s.guest_goals(host, 0), n, guest_goals_.begin());
    std::copy_n(&s.forfeit(host, 0), n, forfeit_.begin());
  }
  int host() const { return host_; }
  bool HasResult(int guest) const {
    const auto g = static_cast<std::size_t>(guest);
    return guest != host_ && host_goals_[g] != kNoResult && guest_goals_[g] != kNoResult;
  }
  std::int64_t host_goals(int guest) const { return host_goals_[static_cast<std::size_t>(guest)]; }
  std::int64_t guest_goals(int guest) const { return guest_goals_[static_cast<std::size_t>(guest)]; }
  bool forfeit(int guest) const { return forfeit_[static_cast<std::size_t>(guest)] == 1; }

 private:
  int host_ = 0;
  std::vector<std::int64_t> host_goals_;
  std::vector<std::int64_t> guest_goals_;
  std::vector<std::uint8_t> forfeit_;
};

// A league's rows run to thousands of cells, so they are written in place
// into a buffer sized once for the longest row, a piece at a time.
// Most scores, separators and paddings are a character or two: those are
// written without a call.
char* WriteWhole(char* out, std::int64_t value) {
  if (value >= 0 && value < 10) {
    *out = static_cast<char>('0' + value);
    return out + 1;
  }
  if (value >= 10 && value < 100) {
    out[0] = static_cast<char>('0' + value / 10);
    out[1] = static_cast<char>('0' + value % 10);
    return out + 2;
  }
  return std::to_chars(out, out + kLongestWhole, value).ptr;
}

char* WriteText(char* out, std::string_view text) {
  if (text.size() == 1) {
    *out = text.front();
    return out + 1;
  }
  std::memcpy(out, text.data(), text.size());
  return out + text.size();
}

char* WriteBlanks(char* out, int count) {
  for (; count > 0; --count) *out++ = ' ';
  return out;
}

std::string ResultText(const LeagueState& s, int host, int guest, std::string_view separator) {
  std::string text = WholeText(s.host_goals(host, guest));
  text.append(separator);
  text += WholeText(s.guest_goals(host, guest));
  if (s.forfeit(host, guest) == 1) text += s.forfeit_mark;
  return text;
}

// A result cell needs no quotes when neither the separator nor the mark
// could need them: its digits never do. The CSV rows are written in place,
// a row at a time, since a large league has millions of cells.
bool NeedsCsvQuotes(std::string_view cell) { return cell.find_first_of(";\"\r\n") != std::string_view::npos; }

void WriteCsvRow(const Settings& settings, const LeagueState& s, const std::vector<ColumnWidth>& columns, int position,
                 CsvLine& line, HostRow& row, std::string& buffer) {
  const std::string_view separator = settings.result_separator;
  const int host = s.order[static_cast<std::size_t>(position)];
  line.Clear();
  line.AddName(s.names[static_cast<std::size_t>(host)]);
  if (NeedsCsvQuotes(separator) || NeedsCsvQuotes(s.forfeit_mark)) {
    for (int j = 0; j < s.n; ++j) {
      const int guest = s.order[static_cast<std::size_t>(j)];
      line.Add(HasResult(s, host, guest) ? ResultText(s, host, guest, separator) : std::string());
    }
    buffer = line.text();
    return;
  }
  std::size_t bound = line.text().size();
  for (const ColumnWidth& w : columns) {
    bound += 1 + static_cast<std::size_t>(w.host + w.guest) + separator.size() + s.forfeit_mark.size();
  }
  if (buffer.size() < bound) buffer.resize(bound);
  row.Load(s, host);
  char* out = WriteText(buffer.data(), line.text());
  for (int j = 0; j < s.n; ++j) {
    const int guest = s.order[static_cast<std::size_t>(j)];
    *out++ = ';';
    if (!row.HasResult(guest)) continue;
    out = WriteWhole(out, row.host_goals(guest));
    out = WriteText(out, separator);
    out = WriteWhole(out, row.guest_goals(guest));
    if (row.forfeit(guest)) out = WriteText(out, s.forfeit_mark);
  }
  buffer.resize(static_cast<std::size_t>(out - buffer.data()));
}

void WriteCsv(const Settings& settings, const LeagueState& s, const std::vector<ColumnWidth>& columns,
              FileSink& csv_file) {
  CsvLine line;
  line.Add("host\\guest");
  for (int j = 0; j < s.n; ++j) line.AddName(s.names[static_cast<std::size_t>(s.order[static_cast<std::size_t>(j)])]);
  csv_file.Write(line.text());
  HostRow row;
  std::string buffer;
  for (int i = 0; i < s.n; ++i) {
    WriteCsvRow(settings, s, columns, i, line, row, buffer);
    csv_file.Write(buffer);
  }
}

// The rows with team names as typed cells, for the published table.
class NamedRows {
 public:
  explicit NamedRows(TableSink& published) : published_(published) {}
  void Heading(const TableRow& heads) { published_.StartTable(TableTitle(TableKind::kCross), heads); }
  void Row(const TableRow& row) { published_.AddRow(row); }

 private:
  TableSink& published_;
};

void WriteNamedRows(const Settings& settings, const LeagueState& s, NamedRows& out) {
  const std::vector<bool> moved = MovedTeams(settings, s);
  TableRow row;
  row.AddHead(RANKORA_TR("Output", "host\\guest"), CellKind::kName);
  for (int j = 0; j < s.n; ++j) {
    row.AddNameHead(s.names[static_cast<std::size_t>(s.order[static_cast<std::size_t>(j)])], CellKind::kScore);
  }
  out.Heading(row);
  for (int i = 0; i < s.n; ++i) {
    const int host = s.order[static_cast<std::size_t>(i)];
    row.Clear();
    row.set_moved(moved[static_cast<std::size_t>(host)]);
    row.AddName(s.names[static_cast<std::size_t>(host)]);
    for (int j = 0; j < s.n; ++j) {
      const int guest = s.order[static_cast<std::size_t>(j)];
      if (HasResult(s, host, guest)) {
        row.AddScore(ResultText(s, host, guest, settings.result_separator));
      } else {
        row.AddBlank();
      }
    }
    out.Row(row);
  }
}

// The longest text of the values between `low` and `high`.
int WidestBetween(std::int64_t low, std::int64_t high) { return std::max(WholeTextLength(low), WholeTextLength(high)); }

// Widths per guest team, over every host of the league; the diagonal and a
// missing result count as a score of 0. The longest text of a column is
// that of its largest or of its smallest value.
std::vector<ColumnWidth> MeasureColumns(const LeagueState& s) {
  const auto n = static_cast<std::size_t>(s.n);
  std::vector<std::int64_t> host_low(n, 0), host_high(n, 0), guest_low(n, 0), guest_high(n, 0);
  std::vector<char> marked(n, 0);
  for (int host = 0; host < s.n; ++host) {
    for (int guest = 0; guest < s.n; ++guest) {
      const auto g = static_cast<std::size_t>(guest);
      if (s.forfeit(host, guest) == 1) marked[g] = 1;
      if (!HasResult(s, host, guest)) continue;
      const std::int64_t x = s.host_goals(host, guest);
      const std::int64_t y = s.guest_goals(host, guest);
      host_low[g] = std::min(host_low[g], x);
      host_high[g] = std::max(host_high[g], x);
      guest_low[g] = std::min(guest_low[g], y);
      guest_high[g] = std::max(guest_high[g], y);
    }
  }
  const int mark_length = CodePoints(s.forfeit_mark);
  std::vector<ColumnWidth> widths(n);
  for (std::size_t g = 0; g < n; ++g) {
    widths[g].host = WidestBetween(host_low[g], host_high[g]);
    widths[g].guest = WidestBetween(guest_low[g], guest_high[g]);
    widths[g].forfeit = marked[g] ? mark_length : 0;
  }
  return widths;
}

// A column number stands over the separator; from 10 on, its last digit
// stands over the guest's first digit.
std::string HeadingLine(const std::vector<ColumnWidth>& columns, int separator_width) {
  std::string line = "  ";
  for (std::size_t j = 0; j < columns.size(); ++j) {
    const ColumnWidth& w = columns[j];
    const int digits_over = j + 1 < 10 ? 1 : 2;
    line += ' ';
    AppendPadLeft(line, WholeText(static_cast<std::int64_t>(j) + 1), w.host + digits_over);
    AppendBlanks(line, separator_width - digits_over + w.guest + w.forfeit);
  }
  return line;
}

struct GridLayout {
  const std::vector<ColumnWidth>& columns;
  std::string_view separator;  // as shown in the grid: never empty
  int separator_width;
  int mark_width;
};

// A column of one-digit scores, no mark and a one-byte separator has cells
// of four characters, which are written without measuring anything.
bool FourCharacterCells(const GridLayout& layout, const ColumnWidth& w) {
  return layout.separator.size() == 1 && w.host == 1 && w.guest == 1 && w.forfeit == 0;
}

char* WriteFourCharacterCell(const HostRow& row, char separator, int guest, char* out) {
  out[0] = ' ';
  if (row.HasResult(guest)) {
    out[1] = static_cast<char>('0' + row.host_goals(guest));
    out[2] = separator;
    out[3] = static_cast<char>('0' + row.guest_goals(guest));
  } else {
    out[1] = ' ';
    out[2] = row.host() == guest ? '-' : ' ';
    out[3] = ' ';
  }
  return out + 4;
}

// One cell of the grid as it is shown.
struct GridCell {
  bool result = false;    // a result stands in it
  bool diagonal = false;  // the team against itself
  std::int64_t host_goals = 0;
  std::int64_t guest_goals = 0;
  bool forfeit = false;
};

// Scores are plain digits, so their lengths need no measuring beyond
// counting them, and a cell never outgrows its column.
char* WriteGridCell(const GridCell& cell, const GridLayout& layout, const ColumnWidth& w, std::string_view mark,
                    char* out) {
  *out++ = ' ';
  if (!cell.result) {
    out = WriteBlanks(out, w.host);
    *out++ = cell.diagonal ? '-' : ' ';
    return WriteBlanks(out, layout.separator_width - 1 + w.guest + w.forfeit);
  }
  out = WriteBlanks(out, w.host - WholeTextLength(cell.host_goals));
  out = WriteWhole(out, cell.host_goals);
  out = WriteText(out, layout.separator);
  char* const guest_start = out;
  out = WriteWhole(out, cell.guest_goals);
  int guest_part = static_cast<int>(out - guest_start);
  if (cell.forfeit) {
    out = WriteText(out, mark);
    guest_part += layout.mark_width;
  }
  return WriteBlanks(out, w.guest + w.forfeit - guest_part);
}

char* WriteGridCell(const HostRow& row, const GridLayout& layout, const ColumnWidth& w, int guest,
                    std::string_view mark, char* out) {
  GridCell cell;
  cell.result = row.HasResult(guest);
  cell.diagonal = row.host() == guest;
  if (cell.result) {
    cell.host_goals = row.host_goals(guest);
    cell.guest_goals = row.guest_goals(guest);
    cell.forfeit = row.forfeit(guest);
  }
  return WriteGridCell(cell, layout, w, mark, out);
}

// Room for the longest row: each cell takes at most its widths, the
// separator and the mark in bytes.
std::size_t RowBound(const std::vector<ColumnWidth>& columns, std::string_view separator, std::string_view mark) {
  std::size_t bytes = kLongestWhole + kRowLabelWidth;
  for (const ColumnWidth& w : columns) {
    bytes += static_cast<std::size_t>(1 + w.host + w.guest + w.forfeit) + separator.size() + mark.size();
  }
  return bytes;
}

// Writes the grid row at `position` into `buffer`, which holds RowBound bytes.
std::string_view RowLine(const LeagueState& s, const GridLayout& layout, int position, HostRow& row,
                         std::string& buffer) {
  char* const start = buffer.data();
  char* out = start;
  const int label_digits = WholeTextLength(position + 1);
  out = WriteBlanks(out, kRowLabelWidth - label_digits);
  out = WriteWhole(out, position + 1);
  row.Load(s, s.order[static_cast<std::size_t>(position)]);
  const char separator = layout.separator.front();
  for (int j = 0; j < s.n; ++j) {
    const int guest = s.order[static_cast<std::size_t>(j)];
    const ColumnWidth& w = layout.columns[static_cast<std::size_t>(j)];
    out = FourCharacterCells(layout, w) ? WriteFourCharacterCell(row, separator, guest, out)
                                        : WriteGridCell(row, layout, w, guest, s.forfeit_mark, out);
  }
  return std::string_view(start, static_cast<std::size_t>(out - start));
}

// The grid's columns in table order.
std::vector<ColumnWidth> ColumnsByPosition(const LeagueState& s) {
  const std::vector<ColumnWidth> by_team = MeasureColumns(s);
  std::vector<ColumnWidth> by_position(by_team.size());
  for (std::size_t j = 0; j < by_team.size(); ++j) {
    by_position[j] = by_team[static_cast<std::size_t>(s.order[j])];
  }
  return by_position;
}

// A league's scores are nearly always below 100, and it has few distinct
// results. Its grid is then read from the matrices once, into a code per
// cell in table order: the results' texts are made once per code, and every
// CSV and TXT row is a run of copies of them.
class CodedGrid {
 public:
  static constexpr std::uint16_t kMissing = 0;
  static constexpr std::uint16_t kDiagonal = 1;
  static constexpr std::uint16_t kFirstResult = 2;

  // Reads the grid and measures its columns; false, with nothing kept, when
  // a result has goals outside 0..99.
  bool Build(const LeagueState& s) {
    const auto n = static_cast<std::size_t>(s.n);
    std::vector<std::uint16_t> codes_by_key(kKeys, kMissing);
    std::vector<std::uint8_t> flags(n, 0);  // per guest team: kWideHost | kWideGuest | kMarked
    std::vector<std::uint16_t> by_team(n);
    results_.clear();
    // Every cell is written below; clearing 8 MB first would only cost.
    codes_.reset(new std::uint16_t[n * n]);
    std::uint16_t* const codes_of_keys = codes_by_key.data();
    std::uint8_t* const column_flags = flags.data();
    std::uint16_t* const row_by_team = by_team.data();
    const int* const order = s.order.data();
    // Hosts in team order, so the matrices are read straight through from
    // the first cell to the last, as fast as memory gives them.
    std::vector<std::size_t> position_of(n);
    for (std::size_t position = 0; position < n; ++position) position_of[At(order[position])] = position;
    for (std::size_t host = 0; host < n; ++host) {
      const auto team = static_cast<int>(host);
      const HostCells cells{&s.host_goals(team, 0), &s.guest_goals(team, 0), &s.forfeit(team, 0)};
      if (!CodeCells(cells, 0, host, codes_of_keys, column_flags, row_by_team) ||
          !CodeCells(cells, host + 1, n, codes_of_keys, column_flags, row_by_team)) {
        codes_.reset();
        return false;
      }
      // A mark on the diagonal still widens its column.
      if (cells.forfeit[host] == 1) column_flags[host] |= kMarked;
      row_by_team[host] = kDiagonal;
      std::uint16_t* const row = &codes_[position_of[host] * n];
      for (std::size_t j = 0; j < n; ++j) row[j] = row_by_team[order[j]];
    }
    const int mark_length = CodePoints(s.forfeit_mark);
    columns_.assign(n, ColumnWidth{});
    for (std::size_t j = 0; j < n; ++j) {
      const std::uint8_t f = flags[At(s.order[j])];
      columns_[j] = ColumnWidth{(f & kWideHost) != 0 ? 2 : 1, (f & kWideGuest) != 0 ? 2 : 1,
                                (f & kMarked) != 0 ? mark_length : 0};
    }
    return true;
  }

  const std::uint16_t* Row(int position) const { return &codes_[At(position) * columns_.size()]; }
  const std::vector<ColumnWidth>& columns() const { return columns_; }
  // The cell that a code stands for.
  GridCell Cell(std::uint16_t code) const {
    if (code >= kFirstResult) return results_[code - kFirstResult];
    GridCell cell;
    cell.diagonal = code == kDiagonal;
    return cell;
  }
  std::size_t code_count() const { return kFirstResult + results_.size(); }

 private:
  static constexpr std::uint64_t kLargest = 100;
  static constexpr std::uint8_t kWideHost = 1;   // a host's score of two digits
  static constexpr std::uint8_t kWideGuest = 2;  // a guest's score of two digits
  static constexpr std::uint8_t kMarked = 4;     // a cell with the forfeit mark

  struct HostCells {
    const std::int64_t* host_goals;
    const std::int64_t* guest_goals;
    const std::uint8_t* forfeit;
  };

  // Codes one host's cells from `first` to `last`, in team order; false at
  // a result outside 0..99. Its arrays come as plain pointers, which stay in
  // registers: a byte stored through a vector could, for all the compiler
  // knows, change the vector itself. The first sweep has no branch and
  // stores only the keys, so it runs through a row of thousands of cells
  // without stalling; what widens a column is gathered for the whole row
  // and taken apart by column only in the rare row that has any.
  bool CodeCells(const HostCells& cells, std::size_t first, std::size_t last, std::uint16_t* codes_of_keys,
                 std::uint8_t* column_flags, std::uint16_t* row_by_team) {
    const std::int64_t* const host_goals = cells.host_goals;
    const std::int64_t* const guest_goals = cells.guest_goals;
    const std::uint8_t* const forfeit = cells.forfeit;
    std::uint64_t out_of_range = 0;
    std::uint64_t row_flags = 0;
    for (std::size_t guest = first; guest < last; ++guest) {
      const std::uint64_t mark = forfeit[guest] == 1 ? 1 : 0;
      // Negative goals, and no result, are huge as unsigned numbers.
      const auto x = static_cast<std::uint64_t>(host_goals[guest]);
      const auto y = static_cast<std::uint64_t>(guest_goals[guest]);
      const std::uint64_t in = static_cast<std::uint64_t>(x < kLargest) & static_cast<std::uint64_t>(y < kLargest);
      const std::uint64_t missing = static_cast<std::uint64_t>(host_goals[guest] == kNoResult) |
                                    static_cast<std::uint64_t>(guest_goals[guest] == kNoResult);
      out_of_range |= (in | missing) ^ 1;
      row_flags |= (in & static_cast<std::uint64_t>(x >= 10)) * kWideHost |
                   (in & static_cast<std::uint64_t>(y >= 10)) * kWideGuest | mark * kMarked;
      // Key 0 is no result; a result's key is 1 more than its place.
      row_by_team[guest] = static_cast<std::uint16_t>(in * (1 + (mark * kLargest + x) * kLargest + y));
    }
    if (out_of_range != 0) return false;
    if (row_flags != 0) {
      for (std::size_t guest = first; guest < last; ++guest) {
        column_flags[guest] |= static_cast<std::uint8_t>(CellFlags(cells, guest));
      }
    }
    for (std::size_t guest = first; guest < last; ++guest) {
      const std::uint16_t key = row_by_team[guest];
      if (key == 0) {
        row_by_team[guest] = kMissing;
        continue;
      }
      std::uint16_t code = codes_of_keys[key];
      if (code == kMissing) [[unlikely]] {
        code = AddResult(key - 1);
        codes_of_keys[key] = code;
      }
      row_by_team[guest] = code;
    }
    return true;
  }

  // What the cell of `guest` adds to its column: a score of two digits
  // (of a result in 0..99), the forfeit mark.
  static std::uint64_t CellFlags(const HostCells& cells, std::size_t guest) {
    const auto x = static_cast<std::uint64_t>(cells.host_goals[guest]);
    const auto y = static_cast<std::uint64_t>(cells.guest_goals[guest]);
    const std::uint64_t in = static_cast<std::uint64_t>(x < kLargest) & static_cast<std::uint64_t>(y < kLargest);
    return (in & static_cast<std::uint64_t>(x >= 10)) * kWideHost |
           (in & static_cast<std::uint64_t>(y >= 10)) * kWideGuest |
           static_cast<std::uint64_t>(cells.forfeit[guest] == 1) * kMarked;
  }

  // The code of the result with the place `place` among all keys.
  [[gnu::noinline]] std::uint16_t AddResult(std::uint64_t place) {
    const auto x = static_cast<std::int64_t>(place / kLargest % kLargest);
    const auto y = static_cast<std::int64_t>(place % kLargest);
    results_.push_back(GridCell{true, false, x, y, place >= kLargest * kLargest});
    return static_cast<std::uint16_t>(kFirstResult + results_.size() - 1);
  }

  static constexpr std::size_t kKeys = 1 + 2 * kLargest * kLargest;

  std::unique_ptr<std::uint16_t[]> codes_;  // [position][position]
  std::vector<GridCell> results_;     // by code - kFirstResult
  std::vector<ColumnWidth> columns_;  // by position
};

// The texts of a grid's codes, each in a slot of its own whose last byte is
// its length: a cell is written by copying its whole slot, which the
// processor does in one or two moves, and stepping on by the length.
class CodeTexts {
 public:
  static constexpr std::size_t kSlot = 32;

  // False when a text does not fit its slot. `make_text` writes the text of
  // a code and returns its end; no text is longer than `bound`.
  template <typename MakeText>
  bool Make(std::size_t codes, std::size_t bound, MakeText make_text) {
    slots_.assign(codes * kSlot, 0);
    std::string text(bound, ' ');
    for (std::size_t code = 0; code < codes; ++code) {
      const std::size_t length =
          static_cast<std::size_t>(make_text(static_cast<std::uint16_t>(code), text.data()) - text.data());
      if (length >= kSlot) return false;
      std::memcpy(&slots_[code * kSlot], text.data(), length);
      slots_[code * kSlot + kSlot - 1] = static_cast<char>(length);
    }
    return true;
  }
  const char* Slot(std::uint16_t code) const { return &slots_[code * kSlot]; }

 private:
  std::vector<char> slots_;
};

// Copies the slot of one cell; the buffer has a slot's room past the row.
char* WriteSlot(char* out, const char* slot) {
  std::memcpy(out, slot, CodeTexts::kSlot);
  return out + static_cast<unsigned char>(slot[CodeTexts::kSlot - 1]);
}

// The CSV rows from the codes; false when the cells need quotes or are too
// long for their slots, for the cell by cell rows to write instead.
bool WriteCodedCsv(const Settings& settings, const LeagueState& s, const CodedGrid& grid, FileSink& csv_file) {
  const std::string_view separator = settings.result_separator;
  if (NeedsCsvQuotes(separator) || NeedsCsvQuotes(s.forfeit_mark)) return false;
  CodeTexts texts;
  const std::size_t bound = 1 + 2 * kLongestWhole + separator.size() + s.forfeit_mark.size();
  const bool made = texts.Make(grid.code_count(), bound, [&](std::uint16_t code, char* out) {
    *out++ = ';';
    const GridCell cell = grid.Cell(code);
    if (!cell.result) return out;
    out = WriteWhole(out, cell.host_goals);
    out = WriteText(out, separator);
    out = WriteWhole(out, cell.guest_goals);
    return cell.forfeit ? WriteText(out, s.forfeit_mark) : out;
  });
  if (!made) return false;
  CsvLine line;
  line.Add("host\\guest");
  for (int j = 0; j < s.n; ++j) line.AddName(s.names[At(s.order[At(j)])]);
  csv_file.Write(line.text());
  std::string buffer;
  for (int position = 0; position < s.n; ++position) {
    line.Clear();
    line.AddName(s.names[At(s.order[At(position)])]);
    const std::size_t bound = line.text().size() + (At(s.n) + 1) * CodeTexts::kSlot;
    if (buffer.size() < bound) buffer.resize(bound);
    char* out = WriteText(buffer.data(), line.text());
    const std::uint16_t* codes = grid.Row(position);
    for (int j = 0; j < s.n; ++j) out = WriteSlot(out, texts.Slot(codes[j]));
    csv_file.Write(std::string_view(buffer.data(), static_cast<std::size_t>(out - buffer.data())));
  }
  return true;
}

// The grid's rows from the codes: one set of texts per kind of column
// (its widths), made when a column of that kind first comes. Unless a text
// is too long for its slot (fits() says), for the cell by cell rows to
// write instead.
class CodedGridRows {
 public:
  CodedGridRows(const LeagueState& s, const GridLayout& layout, const CodedGrid& grid) : s_(s), grid_(grid) {
    const auto n = static_cast<std::size_t>(s.n);
    column_texts_.resize(n);
    for (std::size_t j = 0; j < n; ++j) {
      const ColumnWidth& w = grid.columns()[j];
      std::unique_ptr<CodeTexts>& texts = kinds_[{w.host, w.guest, w.forfeit}];
      if (!texts) {
        texts = std::make_unique<CodeTexts>();
        const std::size_t bound = RowBound({w}, layout.separator, s.forfeit_mark);
        const bool made = texts->Make(grid.code_count(), bound, [&](std::uint16_t code, char* out) {
          return WriteGridCell(grid.Cell(code), layout, w, s.forfeit_mark, out);
        });
        if (!made) return;
      }
      column_texts_[j] = texts.get();
    }
    fits_ = true;
    buffer_.resize(RowBound(grid.columns(), layout.separator, s.forfeit_mark) + CodeTexts::kSlot);
  }

  bool fits() const { return fits_; }

  std::string_view Row(int position) {
    char* const start = buffer_.data();
    char* out = start;
    out = WriteBlanks(out, kRowLabelWidth - WholeTextLength(position + 1));
    out = WriteWhole(out, position + 1);
    const std::uint16_t* codes = grid_.Row(position);
    for (int j = 0; j < s_.n; ++j) out = WriteSlot(out, column_texts_[At(j)]->Slot(codes[j]));
    return std::string_view(start, static_cast<std::size_t>(out - start));
  }

 private:
  const LeagueState& s_;
  const CodedGrid& grid_;
  std::map<std::array<int, 3>, std::unique_ptr<CodeTexts>> kinds_;
  std::vector<const CodeTexts*> column_texts_;  // by position
  std::string buffer_;
  bool fits_ = false;
};

// A season whose teams meet more than once at a ground shows every result of
// a pair there in its cell, in date order, one blank between them. Each
// column's results keep the widths of a one-result column; the column is as
// many results wide as its fullest cell, and its number stands over the first.
class MeetingGrid {
 public:
  MeetingGrid(const Settings& settings, const LeagueState& s)
      : s_(s), separator_(settings.result_separator), cells_(At(s.n) * At(s.n)) {
    for (int host = 0; host < s.n; ++host) {
      for (int guest = 0; guest < s.n; ++guest) {
        if (!HasResult(s, host, guest)) continue;
        Cell(host, guest).push_back({host, guest, s.host_goals(host, guest), s.guest_goals(host, guest),
                                     s.forfeit(host, guest) == 1});
      }
    }
    for (const FurtherMatch& match : s.further_matches) Cell(match.host, match.guest).push_back(match);
    Measure();
  }

  std::string CsvCell(int host, int guest) const {
    std::string text;
    for (const FurtherMatch& match : Cell(host, guest)) {
      if (!text.empty()) text += ' ';
      text += WholeText(match.host_goals) + separator_ + WholeText(match.guest_goals);
      if (match.forfeit) text += s_.forfeit_mark;
    }
    return text;
  }

  std::string HeadingLine(int separator_width) const {
    std::string line = "  ";
    for (int j = 0; j < s_.n; ++j) {
      const Column& c = columns_[At(s_.order[At(j)])];
      const int digits_over = j + 1 < 10 ? 1 : 2;
      line += ' ';
      AppendPadLeft(line, WholeText(static_cast<std::int64_t>(j) + 1), c.w.host + digits_over);
      AppendBlanks(line, separator_width - digits_over + c.w.guest + c.w.forfeit +
                             (c.results - 1) * (1 + SlotWidth(c, separator_width)));
    }
    return line;
  }

  std::string RowLine(int position, std::string_view shown_separator, int separator_width) const {
    std::string line;
    AppendPadLeft(line, WholeText(position + 1), kRowLabelWidth);
    const int host = s_.order[At(position)];
    for (int j = 0; j < s_.n; ++j) {
      const int guest = s_.order[At(j)];
      const Column& c = columns_[At(guest)];
      const std::vector<FurtherMatch>& results = Cell(host, guest);
      for (int r = 0; r < c.results; ++r) {
        line += ' ';
        if (r >= static_cast<int>(results.size())) {
          const bool diagonal = r == 0 && host == guest;
          AppendBlanks(line, c.w.host);
          line += diagonal ? '-' : ' ';
          AppendBlanks(line, separator_width - 1 + c.w.guest + c.w.forfeit);
          continue;
        }
        const FurtherMatch& match = results[At(r)];
        AppendPadLeft(line, WholeText(match.host_goals), c.w.host);
        line += shown_separator;
        std::string guest_part = WholeText(match.guest_goals);
        int guest_width = static_cast<int>(guest_part.size());
        if (match.forfeit) guest_part += s_.forfeit_mark, guest_width += CodePoints(s_.forfeit_mark);
        line += guest_part;
        AppendBlanks(line, c.w.guest + c.w.forfeit - guest_width);
      }
    }
    return line;
  }

 private:
  struct Column {
    ColumnWidth w;
    int results = 1;  // results side by side in its fullest cell
  };

  static int SlotWidth(const Column& c, int separator_width) {
    return c.w.host + separator_width + c.w.guest + c.w.forfeit;
  }

  std::vector<FurtherMatch>& Cell(int host, int guest) { return cells_[At(host) * At(s_.n) + At(guest)]; }
  const std::vector<FurtherMatch>& Cell(int host, int guest) const {
    return cells_[At(host) * At(s_.n) + At(guest)];
  }

  // As a one-result grid measures, over every result of the column.
  void Measure() {
    const std::vector<ColumnWidth> single = MeasureColumns(s_);
    columns_.resize(At(s_.n));
    for (int guest = 0; guest < s_.n; ++guest) columns_[At(guest)].w = single[At(guest)];
    const int mark_length = CodePoints(s_.forfeit_mark);
    for (const FurtherMatch& match : s_.further_matches) {
      Column& c = columns_[At(match.guest)];
      c.w.host = std::max(c.w.host, WholeTextLength(match.host_goals));
      c.w.guest = std::max(c.w.guest, WholeTextLength(match.guest_goals));
      if (match.forfeit) c.w.forfeit = mark_length;
      c.results = std::max(c.results, static_cast<int>(Cell(match.host, match.guest).size()));
    }
  }

  const LeagueState& s_;
  std::string separator_;
  std::vector<std::vector<FurtherMatch>> cells_;  // [host][guest], in date order
  std::vector<Column> columns_;                   // by guest team
};

void PrintCrossOfMeetings(const Settings& settings, const LeagueState& s, OutputPane& pane, OutputFiles& files,
                          TableSink& published) {
  const MeetingGrid grid(settings, s);
  if (On(settings.write_csv_files)) {
    FileSink csv_file(pane);
    csv_file.Open(files, OutputFilePath(settings, TableKind::kCross, ".csv"), settings.output_encoding);
    CsvLine line;
    line.Add("host\\guest");
    for (int j = 0; j < s.n; ++j) line.AddName(s.names[At(s.order[At(j)])]);
    csv_file.Write(line.text());
    for (int i = 0; i < s.n; ++i) {
      const int host = s.order[At(i)];
      line.Clear();
      line.AddName(s.names[At(host)]);
      for (int j = 0; j < s.n; ++j) line.Add(grid.CsvCell(host, s.order[At(j)]));
      csv_file.Write(line.text());
    }
    csv_file.Close();
  }
  if (published.Wanted()) {
    const std::vector<bool> moved = MovedTeams(settings, s);
    TableRow row;
    row.AddHead(RANKORA_TR("Output", "host\\guest"), CellKind::kName);
    for (int j = 0; j < s.n; ++j) row.AddNameHead(s.names[At(s.order[At(j)])], CellKind::kScore);
    published.StartTable(TableTitle(TableKind::kCross), row);
    for (int i = 0; i < s.n; ++i) {
      const int host = s.order[At(i)];
      row.Clear();
      row.set_moved(moved[At(host)]);
      row.AddName(s.names[At(host)]);
      for (int j = 0; j < s.n; ++j) {
        const std::string cell = grid.CsvCell(host, s.order[At(j)]);
        if (cell.empty()) {
          row.AddBlank();
        } else {
          row.AddScore(cell);
        }
      }
      published.AddRow(row);
    }
    published.EndTable();
  }
  FileSink txt_file(pane);
  if (On(settings.write_txt_files)) {
    txt_file.Open(files, OutputFilePath(settings, TableKind::kCross, ".txt"), settings.output_encoding);
  }
  pane.Print("");
  const std::string shown_separator = settings.result_separator.empty() ? " " : settings.result_separator;
  const int separator_width = CodePoints(shown_separator);
  const auto emit = [&](std::string_view line) {
    pane.Print(line);
    txt_file.Write(line);
  };
  emit(grid.HeadingLine(separator_width));
  for (int position = 0; position < s.n; ++position) emit(grid.RowLine(position, shown_separator, separator_width));
  txt_file.Close();
}

void PrintCross(const Settings& settings, const LeagueState& state, OutputPane& pane, OutputFiles& files,
                TableSink& published, bool coded) {
  if (!state.further_matches.empty()) {
    PrintCrossOfMeetings(settings, state, pane, files, published);
    return;
  }
  const std::string& encoding = settings.output_encoding;
  CodedGrid grid;
  coded = coded && grid.Build(state);
  const std::vector<ColumnWidth> columns = coded ? grid.columns() : ColumnsByPosition(state);
  if (On(settings.write_csv_files)) {
    FileSink csv_file(pane);
    csv_file.Open(files, OutputFilePath(settings, TableKind::kCross, ".csv"), encoding);
    if (!coded || !WriteCodedCsv(settings, state, grid, csv_file)) WriteCsv(settings, state, columns, csv_file);
    csv_file.Close();
  }
  if (published.Wanted()) {
    NamedRows named_rows(published);
    WriteNamedRows(settings, state, named_rows);
    published.EndTable();
  }
  FileSink txt_file(pane);
  if (On(settings.write_txt_files)) {
    txt_file.Open(files, OutputFilePath(settings, TableKind::kCross, ".txt"), encoding);
  }
  pane.Print("");

  const std::string shown_separator = settings.result_separator.empty() ? " " : settings.result_separator;
  const GridLayout layout{columns, shown_separator, CodePoints(shown_separator), CodePoints(state.forfeit_mark)};
  const auto emit = [&](std::string_view line) {
    pane.Print(line);
    txt_file.Write(line);
  };
  emit(HeadingLine(columns, layout.separator_width));
  if (coded) {
    CodedGridRows rows(state, layout, grid);
    if (rows.fits()) {
      for (int position = 0; position < state.n; ++position) emit(rows.Row(position));
      txt_file.Close();
      return;
    }
  }
  std::string buffer(RowBound(columns, shown_separator, state.forfeit_mark), ' ');
  HostRow row;
  for (int position = 0; position < state.n; ++position) emit(RowLine(state, layout, position, row, buffer));
  txt_file.Close();
}

}  // namespace

void PrintCrossTable(const Settings& settings, const LeagueState& state, const ColumnWidths&, OutputPane& pane,
                     OutputFiles& files, TableSink& published) {
  PrintCross(settings, state, pane, files, published, true);
}

void PrintCrossTableCellByCell(const Settings& settings, const LeagueState& state, OutputPane& pane,
                               OutputFiles& files, TableSink& published) {
  PrintCross(settings, state, pane, files, published, false);
}

}  // namespace rankora
