/*
 * Writes each team's place and points after every round, one row a team in the order of `s.order`.
 * PrintProgressTable measures the columns once, sends aligned lines to the pane and the TXT file
 * in a first pass, then feeds the CSV file and the published table in a second, which is skipped
 * when neither is wanted. The row helpers take a position counted from 0 and turn it into a team
 * index through `s.order`; names, places, points and form are all looked up by that index, not by
 * position.
 */
#include "output/progress_table.h"

// A team's place after a round is blank until it has played. The TXT
// columns are as wide as their widest value; the heading row names the
// rounds over both blocks of columns.

#include <algorithm>
#include <string>
#include <vector>

#include "core/output_language.h"
#include "output/csv_line.h"
#include "output/number_text.h"
#include "output/standings_line.h"
#include "output/table_files.h"
#include "output/text_layout.h"
#include "output/translated_output.h"

namespace rankora {

namespace {

struct Widths {
  int name = 0;
  int place = 0;
  int points = 0;
};

// Places are not scanned: their column is sized from the number of teams and the round numbers
// that head it. With 18 teams and 34 rounds it stays at the minimum of 2, while a round 100 widens
// both blocks to 3. Points are scanned, and a minus sign counts, so -12 needs 3.
Widths MeasureProgress(const LeagueState& s) {
  Widths w;
  for (const std::string& name : s.names) w.name = std::max(w.name, CodePoints(name));
  w.place = std::max(2, WholeTextLength(s.n));
  w.points = 2;
  for (const TeamValues& points : s.progress.points) {
    for (const std::int64_t value : points) w.points = std::max(w.points, WholeTextLength(value));
  }
  for (const std::int32_t round : s.progress.rounds) {
    w.place = std::max(w.place, WholeTextLength(round));
    w.points = std::max(w.points, WholeTextLength(round));
  }
  return w;
}

std::string HeadingLine(const LeagueState& s, const Widths& w) {
  // Three blanks stand over TeamLine's two-column position and the blank after it; the padding
  // below spans the names. Both functions must change together or the heads slip off their
  // columns.
  std::string line = "   ";
  AppendPadRight(line, "", w.name);
  for (const std::int32_t round : s.progress.rounds) {
    line += ' ';
    AppendPadLeft(line, WholeText(round), w.place);
  }
  line += " |";
  for (const std::int32_t round : s.progress.rounds) {
    line += ' ';
    AppendPadLeft(line, WholeText(round), w.points);
  }
  return line + " | form";
}

// A number right-aligned in `width` columns, without a string of its own:
// a row holds two numbers a round.
void AppendNumberPadLeft(std::string& line, std::int64_t value, int width) {
  AppendBlanks(line, width - WholeTextLength(value));
  AppendWholeText(line, value);
}

// Ends after the last separator, without the form, because the pane and the TXT file each append
// their own version of it.
std::string TeamLine(const LeagueState& s, const Widths& w, int position) {
  const int team = s.order[At(position)];
  std::string line;
  // Each round adds a place and a points column, each with one blank before it, hence the 2. A
  // 20-column name and 34 rounds of width 2 reserve 3 + 20 + 3 + 204 + 16 = 246 bytes. It is only
  // a starting size: names outside ASCII take more bytes than columns, and the string can still
  // grow.
  line.reserve(At(3 + w.name + 3 + (w.place + w.points + 2) * static_cast<int>(s.progress.rounds.size())) + 16);
  AppendNumberPadLeft(line, position + 1, 2);
  line += ' ';
  AppendPadRight(line, s.names[At(team)], w.name);
  for (const std::vector<int>& places : s.progress.positions) {
    line += ' ';
    const int place = places[At(team)];
    // Place 0 means not yet played; blanks of full width keep the later rounds under their heads.
    if (place == 0) {
      AppendBlanks(line, w.place);
    } else {
      AppendNumberPadLeft(line, place, w.place);
    }
  }
  line += " |";
  for (const TeamValues& points : s.progress.points) {
    line += ' ';
    AppendNumberPadLeft(line, points[At(team)], w.points);
  }
  line += " | ";
  return line;
}

// `s.form` may hold fewer entries than there are teams, so a team beyond its end gets an empty
// form. The view points into `s` and must not outlive it.
std::string_view FormOf(const LeagueState& s, int position) {
  const int team = s.order[At(position)];
  return At(team) < s.form.size() ? std::string_view(s.form[At(team)]) : std::string_view();
}

// All place columns come before all points columns: rounds 1 and 2 give "after 1", "after 2",
// "points after 1", "points after 2". FillRow and FillCsvLine must add their cells in this same
// order.
TableRow Heads(const LeagueState& s) {
  TableRow row;
  row.AddHead(RANKORA_TR("Output", "position"), CellKind::kWhole);
  row.AddHead(RANKORA_TR("Output", "team"), CellKind::kName);
  std::vector<std::string> heads;
  for (const std::int32_t round : s.progress.rounds) heads.push_back("after " + WholeText(round));
  for (const std::int32_t round : s.progress.rounds) heads.push_back("points after " + WholeText(round));
  for (const std::string& head : heads) row.AddHead(head, CellKind::kWhole);
  row.AddHead(RANKORA_TR("Output", "form"), CellKind::kText);
  return row;
}

// Refills one row object for every team, so it is cleared first. The form is translated here,
// unlike in FillCsvLine.
void FillRow(const LeagueState& s, const std::vector<bool>& moved, int position, OutputLanguage language,
             TableRow& row) {
  const int team = s.order[At(position)];
  row.Clear();
  row.set_moved(moved[At(team)]);
  row.AddWhole(position + 1);
  row.AddName(s.names[At(team)]);
  for (const std::vector<int>& places : s.progress.positions) {
    if (places[At(team)] == 0) {
      row.AddBlank();
    } else {
      row.AddWhole(places[At(team)]);
    }
  }
  for (const TeamValues& points : s.progress.points) row.AddWhole(points[At(team)]);
  row.AddText(TranslatedForm(language, FormOf(s, position)));
}

// The CSV line of FillRow's cells, written straight from the numbers: the
// progress of a long season has two cells a round.
void FillCsvLine(const LeagueState& s, int position, CsvLine& line) {
  const int team = s.order[At(position)];
  line.Clear();
  line.Add(std::int64_t{position + 1});
  line.AddName(s.names[At(team)]);
  for (const std::vector<int>& places : s.progress.positions) {
    if (places[At(team)] == 0) {
      // The empty cell has to be added, or the cells after it would move left under the wrong
      // heads.
      line.Add(std::string_view());
    } else {
      line.Add(std::int64_t{places[At(team)]});
    }
  }
  for (const TeamValues& points : s.progress.points) line.Add(points[At(team)]);
  line.Add(At(team) < s.form.size() ? std::string_view(s.form[At(team)]) : std::string_view());
}

}  // namespace

void PrintProgressTable(const Settings& settings, const LeagueState& s, const ColumnWidths&, OutputPane& pane,
                        OutputFiles& files, TableSink& published) {
  // Returning before anything is opened means that a league without rounds makes no file and no
  // published table.
  if (s.progress.rounds.empty()) {
    pane.Print(Translate(OutputLanguageOf(settings),
                         RANKORA_TR("Output", "No progress round by round: the file gives neither rounds nor dates.")));
    return;
  }
  const Widths w = MeasureProgress(s);
  const std::vector<bool> moved = MovedTeams(settings, s);
  FileSink txt_file(pane, OutputLanguageOf(settings));
  if (On(settings.write_txt_files)) {
    txt_file.Open(files, OutputFilePath(settings, TableKind::kProgress, ".txt"), settings.output_encoding);
  }
  // The form's letters follow the output language in the pane and the
  // published table; the files keep W, D and L.
  const OutputLanguage language = OutputLanguageOf(settings);
  const std::string heading = HeadingLine(s, w);
  pane.Print(PaneHeading(language, TableKind::kProgress, heading));
  txt_file.Write(heading);
  for (int position = 0; position < s.n; ++position) {
    std::string line = TeamLine(s, w, position);
    const std::string_view form = FormOf(s, position);
    // The pane's text is built as a separate string, leaving `line` without a form; the next
    // statement then appends the untranslated letters to `line` itself. Swapped, the pane would
    // show both forms.
    pane.Print(line + TranslatedForm(language, form));
    txt_file.Write(line.append(form));
  }
  txt_file.Close();

  const bool csv = On(settings.write_csv_files);
  if (!csv && !published.Wanted()) return;
  FileSink csv_file(pane, OutputLanguageOf(settings));
  if (csv) csv_file.Open(files, OutputFilePath(settings, TableKind::kProgress, ".csv"), settings.output_encoding);
  // The row holds the heads until the first FillRow clears it, so the CSV heading and StartTable
  // must both use it before the loop.
  TableRow row = Heads(s);
  CsvLine line;
  line.Add(row);
  csv_file.Write(line.text());
  if (published.Wanted()) published.StartTable(TableTitle(TableKind::kProgress), row);
  for (int position = 0; position < s.n; ++position) {
    if (csv) {
      FillCsvLine(s, position, line);
      csv_file.Write(line.text());
    }
    // Only the published table needs a TableRow for each team; a run that writes CSV alone never
    // fills one.
    if (published.Wanted()) {
      FillRow(s, moved, position, language, row);
      published.AddRow(row);
    }
  }
  if (published.Wanted()) published.EndTable();
  csv_file.Close();
}

}  // namespace rankora
