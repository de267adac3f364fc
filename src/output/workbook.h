#pragma once

// The tables of a run as an Excel workbook, one sheet per table: numbers as
// numbers (quotients to full precision, shown with three decimals), names and
// scores as text that a spreadsheet neither evaluates nor reads as a date, a
// bold heading row frozen above the rows, and columns as wide as their texts.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/league_state.h"
#include "output/output_files.h"
#include "output/run_description.h"
#include "output/table_data.h"

namespace rankora {

class Workbook final : public TableSink {
 public:
  /// Starts the workbook in `file`. Nothing takes the place of its target
  /// before Close, and nothing at all when the workbook goes without being
  /// closed.
  Workbook(std::unique_ptr<NamedOutputFile> file, const RunDescription& run);
  /// The same, for a file on disk at `path`.
  Workbook(const std::string& path, const RunDescription& run);
  ~Workbook() override;
  Workbook(const Workbook&) = delete;
  Workbook& operator=(const Workbook&) = delete;

  /// A table whose heading is zoned gets a last column "zone" holding the
  /// label of each place's zone.
  void StartTable(std::string_view title, const TableRow& heads) override;
  /// The sheets after it are named with the part's heading before their own.
  void StartSection(std::string_view heading) override { section_ = heading; }
  void AddRow(const TableRow& row) override;
  void EndTable() override;
  /// Kept until the table ends, then written in the first column below its
  /// rows, after an empty row.
  void AddNote(std::string_view note) override;

  /// A sheet "progress" after the tables: a native line chart of the
  /// teams' positions by round (place 1 at the top) and one of their points,
  /// over the data they draw, each team's position and points after every
  /// round in final order. `highlighted` is as for the SVG charts. A chart
  /// takes the first 255 teams, as many lines as a spreadsheet draws.
  void AddSeasonCharts(const LeagueState& state, int highlighted);

  /// Writes the file and puts it in its target's place, so a failure leaves
  /// a workbook already there untouched. Returns false and says why when
  /// the workbook could not be made or written.
  bool Close(std::string& error);

 private:
  std::string SectionTitle(std::string_view title) const;
  struct Book;
  void Start(const RunDescription& run);
  void WriteRow(const TableRow& row, bool heading);
  void WriteZone(const TableRow& row, bool heading);
  void WriteNotes();
  void Fail(std::string why);
  void WriteSeasonBlock(const LeagueState& state, bool positions, std::uint32_t first_row);
  void AddSeasonChart(const LeagueState& state, const std::string& sheet, bool positions, std::uint32_t first_row,
                      int highlighted);

  std::unique_ptr<NamedOutputFile> file_;
  std::unique_ptr<Book> book_;
  OutputLanguage language_ = OutputLanguage::kEnglish;
  std::vector<std::string> sheet_names_;
  std::string section_;  ///< the heading of the part being written; empty outside one
  std::vector<int> column_widths_;
  std::vector<std::string> notes_;
  TableZones zones_;
  /// The column of the zones in the table being written; -1 when it has none.
  int zone_column_ = -1;
  std::uint32_t row_ = 0;
  bool in_table_ = false;
  bool cut_ = false;  ///< a text of this sheet was too long for its cell
  std::string error_;
};

/// A valid, unused sheet name made from `title`: the characters a sheet name
/// may not hold ([ ] : * ? / \ and control characters) become "_", apostrophes
/// at either end are dropped, the name is cut to Excel's 31 characters
/// (UTF-16 units, as Excel counts them), and a name already in `used` (in any
/// case) gets a number.
std::string SheetName(std::string_view title, const std::vector<std::string>& used);

/// `text` as a workbook may hold it: every byte that is not valid UTF-8 and
/// every character that XML 1.0 forbids (the C0 controls but tab and line
/// breaks, U+FFFE, U+FFFF) written as "\xNN", and a text still longer than
/// a cell holds (32,767 UTF-16 units) cut to end in "…", with `cut` set.
std::string CellText(std::string_view text, bool& cut);

}  // namespace rankora
