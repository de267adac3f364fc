#pragma once

// The tables as data: rows of cells that know whether they hold a team name,
// a number, a score or other text. The CSV files, the HTML page and the
// workbook are all written from these rows, each in its own way: a name is
// never a formula, a score never a date, a number always a number.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace rankora {

enum class CellKind {
  kBlank,     ///< nothing to show: the diagonal, a match without a result, a shared place
  kText,      ///< a heading or another fixed word
  kName,      ///< a team name, as read from the file
  kWhole,     ///< a whole number
  kQuotient,  ///< a quotient: kept to full precision, shown with three decimals
  kScore,     ///< a match result such as 2-1 or 3-0*
};

/// One cell of a row. The texts stay valid until the row changes.
struct Cell {
  CellKind kind = CellKind::kBlank;
  CellKind column = CellKind::kBlank;  ///< of a heading: the kind of the cells below it
  std::string_view csv;                ///< as the CSV file holds it (before any guard against formulas)
  std::string_view shown;              ///< as the TXT tables show it, without padding
  std::int64_t whole = 0;              ///< the value of a kWhole cell
  double quotient = 0;                 ///< the value of a kQuotient cell; +inf for a goal average without goals against
};

/// A row of cells being built, reused from row to row without reallocating.
class TableRow {
 public:
  void AddText(std::string_view text);
  /// A column's heading, which says what the column's cells hold.
  void AddHead(std::string_view text, CellKind column);
  /// A column's heading that is a team name (the cross-table's guests).
  void AddNameHead(std::string_view name, CellKind column);
  void AddName(std::string_view name);
  void AddWhole(std::int64_t value);
  /// The difference a - b: the CSV text has no "+", the shown text has one
  /// before a positive value.
  void AddDifference(std::int64_t a, std::int64_t b);
  void AddQuotient(double value, std::string_view csv, std::string_view shown);
  void AddScore(std::string_view score);
  /// An empty cell; `csv` is what the CSV file holds there (two blanks for a
  /// shared place).
  void AddBlank(std::string_view csv = {});

  /// Puts `mark` after the shown text of the last cell; its CSV text stays.
  void MarkLast(std::string_view mark);

  std::size_t size() const { return cells_.size(); }
  Cell operator[](std::size_t index) const;
  /// Whether the row is that of a team moved to the bottom of the table.
  bool moved() const { return moved_; }
  void set_moved(bool moved) { moved_ = moved; }
  /// Of a team's row: the index of its place's zone among the run's zones
  /// (RunDescription::zones), or -1 when the place is in none.
  int zone() const { return zone_; }
  void set_zone(int zone) { zone_ = zone; }
  /// Of a team's row: whether the next place is in another zone (or in
  /// none), so a line is drawn under this one.
  bool zone_ends() const { return zone_ends_; }
  void set_zone_ends(bool ends) { zone_ends_ = ends; }
  /// Of a heading row: whether the table marks the zones of its places.
  bool zoned() const { return zoned_; }
  void set_zoned(bool zoned) { zoned_ = zoned; }
  /// The team's last results ("W", "D", "L", oldest first), which only the
  /// HTML page shows, as a column after the others: the TXT, CSV and
  /// workbook tables keep the columns they always had. Set on a heading row
  /// (with any text) to say that the table has that column.
  void SetForm(std::string_view form);
  bool has_form() const { return has_form_; }
  std::string_view form() const { return form_; }
  void Clear();

 private:
  struct Stored {
    CellKind kind, column;
    std::size_t csv_begin, csv_size, shown_begin, shown_size;
    std::int64_t whole;
    double quotient;
  };
  void Add(CellKind kind, std::string_view csv, std::string_view shown, std::int64_t whole, double quotient,
           CellKind column = CellKind::kBlank);

  std::string text_;
  std::vector<Stored> cells_;
  bool moved_ = false;
  int zone_ = -1;
  bool zone_ends_ = false;
  bool zoned_ = false;
  bool has_form_ = false;
  std::string form_;
};

/// Where the tables of a run go besides the pane and the TXT and CSV files:
/// the HTML page and the workbook. A table is a title, a heading row and its
/// rows, given in order.
class TableSink {
 public:
  virtual ~TableSink() = default;
  virtual void StartTable(std::string_view title, const TableRow& heads) = 0;
  virtual void AddRow(const TableRow& row) = 0;
  virtual void EndTable() = 0;
  /// A line of text under the table being written, such as a point
  /// adjustment's note; given after its rows and before EndTable.
  virtual void AddNote(std::string_view) {}
  /// Whether the sink keeps anything: a printer may skip building rows for
  /// one that does not.
  virtual bool Wanted() const { return true; }
  /// Starts a part of the run under a heading of its own, such as a group
  /// of a tournament: the tables given after it belong to it. An empty
  /// heading ends the part.
  virtual void StartSection(std::string_view) {}
};

/// Takes every table and keeps nothing.
class NoTableSink final : public TableSink {
 public:
  void StartTable(std::string_view, const TableRow&) override {}
  void AddRow(const TableRow&) override {}
  void EndTable() override {}
  bool Wanted() const override { return false; }
};

/// Hands every table on to each of a list of sinks.
class TableSinks final : public TableSink {
 public:
  void Attach(TableSink& sink) { sinks_.push_back(&sink); }
  void StartTable(std::string_view title, const TableRow& heads) override;
  void AddRow(const TableRow& row) override;
  void EndTable() override;
  void AddNote(std::string_view note) override;
  bool Wanted() const override { return !sinks_.empty(); }
  void StartSection(std::string_view heading) override;

 private:
  std::vector<TableSink*> sinks_;
};

}  // namespace rankora
