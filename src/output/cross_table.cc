#include "output/cross_table.h"

// Each grid column is as wide as its widest host score, the result separator,
// its widest guest score and, when any match in it carried the forfeit mark,
// the mark. The separator keeps its own length in the grid; an empty one is
// shown as one blank, so that host and guest scores stay apart and the
// diagonal's "-" still has its place. The "-" and the blank of a missing
// result stand where the separator's first character would.

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "output/csv_line.h"
#include "output/number_text.h"
#include "output/standings_line.h"
#include "output/table_files.h"

namespace rankora {

namespace {

// Row labels are right-aligned in two characters; 100 and up push the row.
constexpr int kRowLabelWidth = 2;

struct ColumnWidth {
  int host = 0;     // zj
  int guest = 0;    // sj
  int forfeit = 0;  // fj
};

bool HasResult(const LeagueState& s, int host, int guest) {
  return host != guest && s.host_goals(host, guest) != kNoResult && s.guest_goals(host, guest) != kNoResult;
}

std::string ResultText(const LeagueState& s, int host, int guest, std::string_view separator) {
  std::string text = WholeText(s.host_goals(host, guest));
  text.append(separator);
  text += WholeText(s.guest_goals(host, guest));
  if (s.forfeit(host, guest) == 1) text += s.forfeit_mark;
  return text;
}

// The rows with team names, for the CSV file and the published table.
class NamedRows {
 public:
  NamedRows(FileSink* csv_file, TableSink& published) : csv_file_(csv_file), published_(published) {}
  void Heading(const TableRow& heads) {
    WriteCsv(heads);
    published_.StartTable(TableTitle(TableKind::kCross), heads);
  }
  void Row(const TableRow& row) {
    WriteCsv(row);
    published_.AddRow(row);
  }

 private:
  void WriteCsv(const TableRow& row) {
    if (!csv_file_) return;
    line_.Clear();
    line_.Add(row);
    csv_file_->Write(line_.text());
  }
  FileSink* csv_file_;
  TableSink& published_;
  CsvLine line_;
};

void WriteNamedRows(const Settings& settings, const LeagueState& s, NamedRows& out) {
  const std::vector<bool> moved = MovedTeams(settings, s);
  TableRow row;
  row.AddHead("host\\guest", CellKind::kName);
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

// Widths per guest team, over every host of the league; the diagonal and a
// missing result count as a score of 0.
std::vector<ColumnWidth> MeasureColumns(const LeagueState& s) {
  const int mark_length = CodePoints(s.forfeit_mark);
  std::vector<ColumnWidth> widths(static_cast<std::size_t>(s.n));
  for (int host = 0; host < s.n; ++host) {
    for (int guest = 0; guest < s.n; ++guest) {
      ColumnWidth& w = widths[static_cast<std::size_t>(guest)];
      const bool result = HasResult(s, host, guest);
      w.host = std::max(w.host, WholeTextLength(result ? s.host_goals(host, guest) : 0));
      w.guest = std::max(w.guest, WholeTextLength(result ? s.guest_goals(host, guest) : 0));
      if (s.forfeit(host, guest) == 1) w.forfeit = mark_length;
    }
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
  std::size_t row_bytes;  // a guess at a row's length, to build it in one allocation
};

void AppendGridCell(const LeagueState& s, const GridLayout& layout, const ColumnWidth& w, int host, int guest,
                    std::string& line) {
  line += ' ';
  if (!HasResult(s, host, guest)) {
    AppendBlanks(line, w.host);
    line += host == guest ? '-' : ' ';
    AppendBlanks(line, layout.separator_width - 1 + w.guest + w.forfeit);
    return;
  }
  // Scores are plain digits, so their lengths need no measuring.
  const std::int64_t host_goals = s.host_goals(host, guest);
  AppendBlanks(line, w.host - WholeTextLength(host_goals));
  AppendWholeText(line, host_goals);
  line.append(layout.separator);
  const std::int64_t guest_goals = s.guest_goals(host, guest);
  AppendWholeText(line, guest_goals);
  int guest_part = WholeTextLength(guest_goals);
  if (s.forfeit(host, guest) == 1) {
    line += s.forfeit_mark;
    guest_part += layout.mark_width;
  }
  AppendBlanks(line, w.guest + w.forfeit - guest_part);
}

std::string RowLine(const LeagueState& s, const GridLayout& layout, int position) {
  std::string line;
  line.reserve(layout.row_bytes);
  AppendPadLeft(line, WholeText(position + 1), kRowLabelWidth);
  const int host = s.order[static_cast<std::size_t>(position)];
  for (int j = 0; j < s.n; ++j) {
    const int guest = s.order[static_cast<std::size_t>(j)];
    AppendGridCell(s, layout, layout.columns[static_cast<std::size_t>(j)], host, guest, line);
  }
  return line;
}

std::size_t RowBytes(const std::vector<ColumnWidth>& columns, std::string_view separator, std::string_view mark) {
  std::size_t bytes = kRowLabelWidth + 1;
  for (const ColumnWidth& w : columns) {
    bytes += static_cast<std::size_t>(1 + w.host + w.guest) + separator.size() + (w.forfeit > 0 ? mark.size() : 0);
  }
  return bytes;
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

}  // namespace

void PrintCrossTable(const Settings& settings, const LeagueState& state, const ColumnWidths&, OutputPane& pane,
                     OutputFiles& files, TableSink& published) {
  const std::string& encoding = settings.output_encoding;
  {
    FileSink csv_file(pane);
    const bool csv_wanted = On(settings.write_csv_files);
    if (csv_wanted) csv_file.Open(files, OutputFilePath(settings, TableKind::kCross, ".csv"), encoding);
    NamedRows named_rows(csv_wanted ? &csv_file : nullptr, published);
    WriteNamedRows(settings, state, named_rows);
    csv_file.Close();
    published.EndTable();
  }
  FileSink txt_file(pane);
  if (On(settings.write_txt_files)) {
    txt_file.Open(files, OutputFilePath(settings, TableKind::kCross, ".txt"), encoding);
  }
  pane.Print("");

  const std::vector<ColumnWidth> columns = ColumnsByPosition(state);
  const std::string shown_separator = settings.result_separator.empty() ? " " : settings.result_separator;
  const GridLayout layout{columns, shown_separator, CodePoints(shown_separator), CodePoints(state.forfeit_mark),
                          RowBytes(columns, shown_separator, state.forfeit_mark)};
  const auto emit = [&](const std::string& line) {
    pane.Print(line);
    txt_file.Write(line);
  };
  emit(HeadingLine(columns, layout.separator_width));
  for (int position = 0; position < state.n; ++position) emit(RowLine(state, layout, position));
  txt_file.Close();
}

}  // namespace rankora
