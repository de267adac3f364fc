#include "output/workbook.h"

// libxlsxwriter writes the file; it keeps one row of a sheet in memory at a
// time (its constant-memory mode), which is why rows are written in order and
// column widths, measured on the way, are set when a sheet ends.

#include <locale.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <mutex>

#include "core/error_text.h"
#include "core/printable_text.h"
#include "core/settings.h"
#include "output/markup_text.h"
#include "output/season_charts.h"
#include "output/text_layout.h"
#include "output/translated_output.h"
#include "output/xlsx_library.h"

namespace rankora {

namespace {

// Whole numbers beyond this lose digits as a spreadsheet's doubles; they are
// written as text instead, exact.
constexpr std::int64_t kLargestExactWhole = std::int64_t{1} << 53;
constexpr int kSheetNameUnits = 31;
// Excel's limit on the text of a cell, in UTF-16 units.
constexpr int kCellUnits = 32767;
constexpr std::string_view kEllipsis = "\xE2\x80\xA6";
constexpr char kCutNote[] =
    RANKORA_TR("Output", "Texts longer than a cell holds are cut to 32,767 characters, ending in \xE2\x80\xA6.");
// Room around a column's widest text, and a bound so that one very long
// name cannot make a column wider than a screen.
constexpr int kColumnMargin = 2;
constexpr int kWidestColumn = 60;
// The season's charts sit side by side above their data, as large as a
// screen shows whole; a spreadsheet draws at most 255 lines in a chart.
constexpr std::uint32_t kChartRows = 24;
constexpr std::int32_t kChartWidth = 720;
constexpr std::int32_t kChartHeight = 440;
constexpr std::size_t kMostChartLines = 255;
constexpr std::uint8_t kDashTypes[] = {LXW_CHART_LINE_DASH_SOLID, LXW_CHART_LINE_DASH_DASH,
                                       LXW_CHART_LINE_DASH_ROUND_DOT, LXW_CHART_LINE_DASH_LONG_DASH_DOT};

std::string WithoutFinalStop(std::string text) {
  while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
  return text;
}

std::string XmlSafe(std::string_view text) {
  std::string safe;
  safe.reserve(text.size());
  while (!text.empty()) {
    std::uint32_t c = 0;
    const std::size_t length = DecodeUtf8(text, c);
    const std::size_t taken = std::max<std::size_t>(length, 1);
    if (length == 0 || !AllowedInMarkup(c, MarkupRules::kXml)) {
      AppendEscapedBytes(text.substr(0, taken), safe);
    } else {
      safe.append(text.substr(0, taken));
    }
    text.remove_prefix(taken);
  }
  return safe;
}

int Utf16Units(std::string_view text) {
  int units = 0;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    // A lead byte starts a character; four-byte ones take two units.
    if ((byte & 0xC0) != 0x80) units += byte >= 0xF0 ? 2 : 1;
  }
  return units;
}

// Why the file cannot be created; empty when it was.
std::string CreateError(const std::string& path) {
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return errno != 0 ? ErrorText(errno) : "the file could not be created";
  std::fclose(file);
  return {};
}

std::string LibraryError(const XlsxLibrary& library, lxw_error error) {
  return WithoutFinalStop(library.lxw_strerror(error));
}

// Where Excel breaks a wrapped heading: at blanks. The column needs room for
// the longest word only.
int LongestWord(std::string_view text) {
  int longest = 0;
  std::size_t start = 0;
  while (start <= text.size()) {
    const std::size_t end = std::min(text.find(' ', start), text.size());
    longest = std::max(longest, CodePoints(text.substr(start, end - start)));
    start = end + 1;
  }
  return longest;
}

bool SheetNameCharacterAllowed(std::uint32_t c) {
  if (c < 0x20 || !AllowedInMarkup(c, MarkupRules::kXml)) return false;
  return c >= 0x80 || std::string_view("[]:*?/\\").find(static_cast<char>(c)) == std::string_view::npos;
}

// The name cut to `units` UTF-16 units, never inside a character.
std::string CutToUnits(std::string_view name, int units) {
  std::string cut;
  int used = 0;
  while (!name.empty()) {
    std::uint32_t c = 0;
    const std::size_t length = std::max<std::size_t>(DecodeUtf8(name, c), 1);
    used += c >= 0x10000 ? 2 : 1;
    if (used > units) break;
    cut.append(name.substr(0, length));
    name.remove_prefix(length);
  }
  return cut;
}

std::string_view WithoutEndApostrophes(std::string_view name) {
  while (!name.empty() && name.front() == '\'') name.remove_prefix(1);
  while (!name.empty() && name.back() == '\'') name.remove_suffix(1);
  return name;
}

bool NameTaken(const std::string& name, const std::vector<std::string>& used) {
  const std::string lower = LowerAscii(name);
  // Excel keeps "History" for itself.
  if (lower == "history") return true;
  return std::any_of(used.begin(), used.end(), [&](const std::string& other) { return LowerAscii(other) == lower; });
}

// libxlsxwriter prints numbers with printf, which follows LC_NUMERIC; the
// window runs in the user's locale, whose decimal mark may be a comma that no
// spreadsheet reads back. The library is called under the C locale, in this
// thread only, and the thread's own locale comes back afterwards.
class CNumbers {
 public:
  explicit CNumbers(locale_t c_locale) : previous_(c_locale != nullptr ? uselocale(c_locale) : nullptr) {}
  ~CNumbers() {
    if (previous_ != nullptr) uselocale(previous_);
  }
  CNumbers(const CNumbers&) = delete;
  CNumbers& operator=(const CNumbers&) = delete;

 private:
  locale_t previous_;
};

}  // namespace

std::string CellText(std::string_view text, bool& cut) {
  std::string safe = XmlSafe(text);
  // Counted fast in bytes first: a text of no more bytes has no more units.
  if (safe.size() <= static_cast<std::size_t>(kCellUnits) || Utf16Units(safe) <= kCellUnits) return safe;
  cut = true;
  return CutToUnits(safe, kCellUnits - 1) + std::string(kEllipsis);
}

std::string SheetName(std::string_view title, const std::vector<std::string>& used) {
  std::string clean;
  while (!title.empty()) {
    std::uint32_t c = 0;
    const std::size_t length = DecodeUtf8(title, c);
    if (length == 0 || !SheetNameCharacterAllowed(c)) {
      clean += '_';
      title.remove_prefix(std::max<std::size_t>(length, 1));
      continue;
    }
    clean.append(title.substr(0, length));
    title.remove_prefix(length);
  }
  std::string base(WithoutEndApostrophes(CutToUnits(WithoutEndApostrophes(clean), kSheetNameUnits)));
  if (base.empty()) base = "Sheet";
  std::string name = base;
  for (int number = 2; NameTaken(name, used); ++number) {
    const std::string suffix = " (" + std::to_string(number) + ")";
    name = std::string(WithoutEndApostrophes(CutToUnits(base, kSheetNameUnits - static_cast<int>(suffix.size())))) +
           suffix;
  }
  return name;
}

struct Workbook::Book {
  Book() : c_locale(newlocale(LC_NUMERIC_MASK, "C", static_cast<locale_t>(nullptr))) {}
  ~Book() {
    if (c_locale != nullptr) freelocale(c_locale);
  }
  Book(const Book&) = delete;
  Book& operator=(const Book&) = delete;

  locale_t c_locale;
  const XlsxLibrary* library = nullptr;
  lxw_workbook* workbook = nullptr;
  lxw_worksheet* sheet = nullptr;
  lxw_format* heading = nullptr;
  lxw_format* quotient = nullptr;
  std::string title, subject, comments;
};

Workbook::Workbook(const std::string& path, const RunDescription& run) : book_(std::make_unique<Book>()) {
  std::string why;
  file_ = CreateNamedDiskFile(path, nullptr, why);
  if (file_) {
    Start(run);
  } else {
    Fail(why);
  }
}

Workbook::Workbook(std::unique_ptr<NamedOutputFile> file, const RunDescription& run)
    : file_(std::move(file)), book_(std::make_unique<Book>()) {
  Start(run);
}

void Workbook::Start(const RunDescription& run) {
  language_ = run.language;
  std::string why;
  book_->library = LoadXlsxLibrary(why);
  if (book_->library == nullptr) {
    Fail("the workbook could not be started: " + why);
    return;
  }
  const XlsxLibrary& library = *book_->library;
  lxw_workbook_options options{};
  options.constant_memory = LXW_TRUE;
  book_->workbook = library.workbook_new_opt(file_->path().c_str(), &options);
  if (book_->workbook == nullptr) {
    Fail("the workbook could not be started");
    return;
  }
  book_->heading = library.workbook_add_format(book_->workbook);
  library.format_set_bold(book_->heading);
  library.format_set_text_wrap(book_->heading);
  library.format_set_align(book_->heading, LXW_ALIGN_VERTICAL_BOTTOM);
  book_->quotient = library.workbook_add_format(book_->workbook);
  library.format_set_num_format(book_->quotient, "0.000");
  zones_ = run.zones;
  bool cut = false;
  book_->title = CellText(run.league, cut);
  book_->subject = std::string(Translate(language_, RANKORA_TR("Output", "League tables")));
  book_->comments = CellText(MadeLine(run), cut);
}

// A workbook that was never closed (its run was cut short) is dropped, not
// written: only Close puts a file in place.
Workbook::~Workbook() {
  if (book_->workbook != nullptr) book_->library->lxw_workbook_free(book_->workbook);
}

void Workbook::Fail(std::string why) {
  if (error_.empty()) error_ = std::move(why);
}

std::string Workbook::SectionTitle(std::string_view title) const {
  return section_.empty() ? std::string(title) : section_ + " " + std::string(title);
}

void Workbook::StartTable(std::string_view title, const TableRow& heads) {
  if (in_table_) EndTable();
  if (!error_.empty()) return;
  cut_ = false;
  const std::string name = SheetName(SectionTitle(TranslatedHead(language_, title)), sheet_names_);
  sheet_names_.push_back(name);
  book_->sheet = book_->library->workbook_add_worksheet(book_->workbook, name.c_str());
  if (book_->sheet == nullptr) return Fail("the sheet \"" + name + "\" could not be added");
  in_table_ = true;
  row_ = 0;
  column_widths_.assign(heads.size(), 0);
  zone_column_ = heads.zoned() && !zones_.empty() ? static_cast<int>(heads.size()) : -1;
  WriteRow(heads, true);
  // The heading stays in view, and so do the team names when scrolling
  // sideways through a wide table.
  lxw_col_t name_columns = 0;
  for (std::size_t i = 0; i < heads.size(); ++i) {
    if (heads[i].column == CellKind::kName) name_columns = static_cast<lxw_col_t>(i + 1);
  }
  book_->library->worksheet_freeze_panes(book_->sheet, 1, name_columns);
}

void Workbook::AddRow(const TableRow& row) {
  if (in_table_ && error_.empty()) WriteRow(row, false);
}

void Workbook::WriteRow(const TableRow& row, bool heading) {
  const CNumbers c_numbers(book_->c_locale);
  if (row_ >= LXW_ROW_MAX) return Fail("the table has more rows than a sheet holds");
  if (row.size() > LXW_COL_MAX) return Fail("the table has more columns than a sheet holds");
  if (column_widths_.size() < row.size()) column_widths_.resize(row.size(), 0);
  lxw_worksheet* sheet = book_->sheet;
  const XlsxLibrary& library = *book_->library;
  for (std::size_t i = 0; i < row.size(); ++i) {
    Cell cell = row[i];
    // A head of words is in the output language; one that is a team's name stays.
    const std::string head = heading && cell.kind == CellKind::kText ? TranslatedHead(language_, cell.csv) : "";
    if (heading && cell.kind == CellKind::kText) cell.csv = head;
    const auto column = static_cast<lxw_col_t>(i);
    lxw_error error = LXW_NO_ERROR;
    std::string_view text = cell.shown;
    switch (cell.kind) {
      case CellKind::kBlank:
        break;
      case CellKind::kWhole:
        if (cell.whole >= -kLargestExactWhole && cell.whole <= kLargestExactWhole) {
          error = library.worksheet_write_number(sheet, row_, column, static_cast<double>(cell.whole), nullptr);
        } else {
          error = library.worksheet_write_string(sheet, row_, column, std::string(cell.csv).c_str(), nullptr);
        }
        break;
      case CellKind::kQuotient:
        // "+inf" has no number form.
        if (std::isfinite(cell.quotient)) {
          error = library.worksheet_write_number(sheet, row_, column, cell.quotient, book_->quotient);
        } else {
          error = library.worksheet_write_string(sheet, row_, column, std::string(cell.csv).c_str(), nullptr);
        }
        break;
      case CellKind::kText:
      case CellKind::kName:
      case CellKind::kScore: {
        // A string cell is never a formula and never a date, whatever it holds.
        const std::string shown = CellText(cell.csv, cut_);
        error = library.worksheet_write_string(sheet, row_, column, shown.c_str(), heading ? book_->heading : nullptr);
        text = cell.csv;
        break;
      }
    }
    if (error != LXW_NO_ERROR) return Fail(LibraryError(library, error));
    column_widths_[i] = std::max(column_widths_[i], heading ? LongestWord(text) : CodePoints(text));
  }
  WriteZone(row, heading);
  if (!error_.empty()) return;
  ++row_;
}

void Workbook::WriteZone(const TableRow& row, bool heading) {
  if (zone_column_ < 0 || zone_column_ >= static_cast<int>(LXW_COL_MAX)) return;
  const auto index = static_cast<std::size_t>(zone_column_);
  const bool in_zone = row.zone() >= 0 && static_cast<std::size_t>(row.zone()) < zones_.size();
  if (!heading && !in_zone) return;
  const std::string text = heading ? std::string(Translate(language_, RANKORA_TR("Output", "zone")))
                                   : CellText(zones_[static_cast<std::size_t>(row.zone())].label, cut_);
  const lxw_error error = book_->library->worksheet_write_string(book_->sheet, row_, static_cast<lxw_col_t>(index),
                                                                 text.c_str(), heading ? book_->heading : nullptr);
  if (error != LXW_NO_ERROR) return Fail(LibraryError(*book_->library, error));
  if (column_widths_.size() <= index) column_widths_.resize(index + 1, 0);
  column_widths_[index] = std::max(column_widths_[index], heading ? LongestWord(text) : CodePoints(text));
}

void Workbook::AddNote(std::string_view note) {
  if (in_table_) notes_.push_back(CellText(note, cut_));
}

// A note is long text that may run on over the empty cells beside it, so
// it widens no column.
void Workbook::WriteNotes() {
  if (cut_) notes_.emplace_back(Translate(language_, kCutNote));
  cut_ = false;
  if (!notes_.empty()) ++row_;
  for (const std::string& note : notes_) {
    if (row_ >= LXW_ROW_MAX) return Fail("the table has more rows than a sheet holds");
    const lxw_error error = book_->library->worksheet_write_string(book_->sheet, row_++, 0, note.c_str(), nullptr);
    if (error != LXW_NO_ERROR) return Fail(LibraryError(*book_->library, error));
  }
}

void Workbook::EndTable() {
  if (!in_table_) return;
  in_table_ = false;
  if (!error_.empty()) return;
  const CNumbers c_numbers(book_->c_locale);
  WriteNotes();
  notes_.clear();
  if (!error_.empty()) return;
  for (std::size_t i = 0; i < column_widths_.size(); ++i) {
    const int width = std::min(column_widths_[i] + kColumnMargin, kWidestColumn);
    const auto column = static_cast<lxw_col_t>(i);
    book_->library->worksheet_set_column(book_->sheet, column, column, width, nullptr);
  }
}

namespace {

// The rounds a sheet has columns for, after the names' column.
std::size_t SeasonColumns(const LeagueState& state) {
  return std::min<std::size_t>(state.progress.rounds.size(), LXW_COL_MAX - 1);
}

// Rows in final order; a state without an order keeps the teams' own.
std::vector<int> TeamRows(const LeagueState& state) {
  if (state.order.size() == state.names.size()) return state.order;
  std::vector<int> teams(state.names.size());
  for (std::size_t i = 0; i < teams.size(); ++i) teams[i] = static_cast<int>(i);
  return teams;
}

}  // namespace

void Workbook::WriteSeasonBlock(const LeagueState& state, bool positions, std::uint32_t first_row) {
  const XlsxLibrary& library = *book_->library;
  lxw_worksheet* sheet = book_->sheet;
  const SeasonProgress& progress = state.progress;
  const std::size_t columns = SeasonColumns(state);
  const std::vector<int> teams = TeamRows(state);
  if (first_row + teams.size() >= LXW_ROW_MAX) return Fail("the season has more teams than a sheet holds");
  const std::string_view head =
      positions ? RANKORA_TR("Output", "position after round") : RANKORA_TR("Output", "points after round");
  library.worksheet_write_string(sheet, first_row, 0, std::string(Translate(language_, head)).c_str(), book_->heading);
  for (std::size_t round = 0; round < columns; ++round) {
    library.worksheet_write_number(sheet, first_row, static_cast<lxw_col_t>(round + 1), progress.rounds[round],
                                   book_->heading);
  }
  for (std::size_t row = 0; row < teams.size(); ++row) {
    const auto sheet_row = static_cast<lxw_row_t>(first_row + 1 + row);
    const std::size_t team = At(teams[row]);
    library.worksheet_write_string(sheet, sheet_row, 0, state.names[team].c_str(), nullptr);
    // Before its first game a team has no place, and its cells stay
    // empty, which a chart leaves as a gap.
    for (std::size_t round = 0; round < columns; ++round) {
      const bool placed = team < progress.positions[round].size() && progress.positions[round][team] > 0;
      if (!placed) continue;
      const double value =
          positions ? progress.positions[round][team]
                    : static_cast<double>(team < progress.points[round].size() ? progress.points[round][team] : 0);
      library.worksheet_write_number(sheet, sheet_row, static_cast<lxw_col_t>(round + 1), value, nullptr);
    }
  }
}

void Workbook::AddSeasonChart(const LeagueState& state, const std::string& sheet, bool positions,
                              std::uint32_t first_row, int highlighted) {
  const XlsxLibrary& library = *book_->library;
  lxw_chart* chart = library.workbook_add_chart(book_->workbook, LXW_CHART_LINE);
  if (chart == nullptr) return Fail("the chart could not be added");
  const auto last_column = static_cast<lxw_col_t>(SeasonColumns(state));
  const std::vector<int> teams = TeamRows(state);
  std::vector<std::size_t> rows;
  for (std::size_t row = 0; row < teams.size() && rows.size() < kMostChartLines; ++row) rows.push_back(row);
  // The highlighted team is drawn whatever its place.
  const auto highlighted_row = std::find(teams.begin(), teams.end(), highlighted) - teams.begin();
  if (highlighted >= 0 && static_cast<std::size_t>(highlighted_row) >= rows.size() && !rows.empty()) {
    rows.back() = static_cast<std::size_t>(highlighted_row);
  }
  for (const std::size_t row : rows) {
    lxw_chart_series* series = library.chart_add_series(chart, nullptr, nullptr);
    if (series == nullptr) return Fail("the chart could not be added");
    const auto sheet_row = static_cast<lxw_row_t>(first_row + 1 + row);
    library.chart_series_set_categories(series, sheet.c_str(), first_row, 1, first_row, last_column);
    library.chart_series_set_values(series, sheet.c_str(), sheet_row, 1, sheet_row, last_column);
    library.chart_series_set_name_range(series, sheet.c_str(), sheet_row, 0);
    const SeasonLineStyle style = LineStyleOf(row, teams[row], highlighted);
    lxw_chart_line line{};
    line.color = style.colour;
    line.width = static_cast<float>(style.width) * 0.75f;  // pixels to points
    line.dash_type = kDashTypes[At(style.dashes) % std::size(kDashTypes)];
    library.chart_series_set_line(series, &line);
    library.chart_series_set_marker_type(series, LXW_CHART_MARKER_NONE);
  }
  const std::string_view title = SeasonChartTitle(positions ? SeasonChart::kPositions : SeasonChart::kPoints);
  library.chart_title_set_name(chart, std::string(Translate(language_, title)).c_str());
  library.chart_axis_set_name(chart->x_axis, std::string(Translate(language_, RANKORA_TR("Output", "Round"))).c_str());
  const std::string_view axis = positions ? RANKORA_TR("Output", "Position") : RANKORA_TR("Output", "Points");
  library.chart_axis_set_name(chart->y_axis, std::string(Translate(language_, axis)).c_str());
  if (positions && !teams.empty()) {
    library.chart_axis_set_reverse(chart->y_axis);
    library.chart_axis_set_min(chart->y_axis, 1);
    library.chart_axis_set_max(chart->y_axis, static_cast<double>(teams.size()));
    if (teams.size() <= 20) library.chart_axis_set_major_unit(chart->y_axis, 1);
  }
  lxw_chart_options options{};
  options.x_offset = positions ? 0 : kChartWidth + 16;
  options.x_scale = static_cast<double>(kChartWidth) / 480.0;  // the library's charts are 480 x 288 at scale 1
  options.y_scale = static_cast<double>(kChartHeight) / 288.0;
  const lxw_error error = library.worksheet_insert_chart_opt(book_->sheet, 0, 0, chart, &options);
  if (error != LXW_NO_ERROR) Fail(LibraryError(library, error));
}

void Workbook::AddSeasonCharts(const LeagueState& state, int highlighted) {
  if (in_table_) EndTable();
  if (!error_.empty() || state.progress.rounds.empty()) return;
  const CNumbers c_numbers(book_->c_locale);
  const std::string name =
      SheetName(SectionTitle(Translate(language_, RANKORA_TR("Output", "progress"))), sheet_names_);
  sheet_names_.push_back(name);
  book_->sheet = book_->library->workbook_add_worksheet(book_->workbook, name.c_str());
  if (book_->sheet == nullptr) return Fail("the sheet \"" + name + "\" could not be added");
  const auto teams = static_cast<std::uint32_t>(state.names.size());
  const std::uint32_t positions_row = kChartRows, points_row = kChartRows + teams + 2;
  WriteSeasonBlock(state, true, positions_row);
  WriteSeasonBlock(state, false, points_row);
  if (!error_.empty()) return;
  int widest = CodePoints(Translate(language_, RANKORA_TR("Output", "position after round")));
  for (const std::string& team : state.names) widest = std::max(widest, CodePoints(team));
  book_->library->worksheet_set_column(book_->sheet, 0, 0, std::min(widest + kColumnMargin, kWidestColumn), nullptr);
  AddSeasonChart(state, name, true, positions_row, highlighted);
  AddSeasonChart(state, name, false, points_row, highlighted);
}

bool Workbook::Close(std::string& error) {
  if (book_->workbook == nullptr) {
    error = error_.empty() ? "the workbook was already written" : error_;
    if (file_) file_->Drop(error);
    return false;
  }
  EndTable();
  const CNumbers c_numbers(book_->c_locale);
  const XlsxLibrary& library = *book_->library;
  lxw_doc_properties properties{};
  properties.title = book_->title.data();
  properties.subject = book_->subject.data();
  properties.comments = book_->comments.data();
  properties.author = const_cast<char*>("Rankora");
  library.workbook_set_properties(book_->workbook, &properties);
  // The library would report a file it cannot create on stderr; trying it
  // first gives the same words as for every other file, and nothing there.
  if (error_.empty()) error_ = CreateError(file_->path());
  if (error_.empty()) {
    // The library dates the workbook with gmtime, whose result the whole
    // process shares: workbooks of leagues run at once close one at a time.
    static std::mutex closing;
    const std::lock_guard one_at_a_time(closing);
    const lxw_error closed = library.workbook_close(book_->workbook);
    if (closed != LXW_NO_ERROR) Fail(LibraryError(library, closed));
  } else {
    library.lxw_workbook_free(book_->workbook);
  }
  book_->workbook = nullptr;
  std::string why;
  if (error_.empty() && !file_->Close(why)) Fail(why);
  if (!error_.empty()) {
    file_->Drop(error_);
    error = error_;
    return false;
  }
  return true;
}

}  // namespace rankora
