#pragma once

// One self-contained HTML page holding every table of a run: UTF-8, an
// inline style sheet that reads on a phone and prints cleanly, no script and
// nothing fetched from elsewhere, so it can be put on any web site as it is.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "output/run_description.h"
#include "output/table_data.h"

namespace rankora {

/// Whether the page is styled for a web site, where it is also printed from
/// the browser, or only for paper (for renderers that know no @media rules).
enum class PageStyle { kWebPage, kPrinted };

class HtmlPage final : public TableSink {
 public:
  /// Receives the page a line at a time, without line ends.
  using LineOut = std::function<void(std::string_view line)>;

  /// Writes the start of the page: its head, the league as title and the
  /// line saying when and by which rules the tables were made. A table whose
  /// heading is zoned gets its places' zones from `run`: a tint on each
  /// place, a line where a zone ends, and a legend that names each zone by
  /// its places, so that no colour has to be told apart.
  HtmlPage(const RunDescription& run, LineOut out, PageStyle style = PageStyle::kWebPage);

  void StartTable(std::string_view title, const TableRow& heads) override;
  void AddRow(const TableRow& row) override;
  void EndTable() override;
  /// Kept until the table ends, then written under it as one paragraph.
  void AddNote(std::string_view note) override;
  /// The part's heading, over its tables; nothing for an empty one.
  void StartSection(std::string_view heading) override;
  /// A chart after the tables, under `title`: `svg` is an SVG document
  /// written whole (lines ended by "\n"), trusted to be escaped already.
  void AddFigure(std::string_view title, std::string_view svg);
  /// Writes the end of the page; a note explains the "*" of teams moved to
  /// the bottom when any row had one.
  void Finish();

 private:
  void Line(std::string_view line) { out_(line); }
  void WriteRowCells(const TableRow& row);
  void WriteZoneLegend();

  LineOut out_;
  OutputLanguage language_;
  TableZones zones_;
  int places_ = 0;
  bool zoned_ = false;  ///< the table being written marks its zones
  std::size_t columns_ = 0;
  bool form_column_ = false;  ///< the table being written ends in a column of form
  bool any_moved_ = false;
  bool in_table_ = false;
  std::vector<std::string> notes_;
  std::string line_;
};

}  // namespace rankora
