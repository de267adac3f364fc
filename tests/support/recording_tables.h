#pragma once

// A stand-in for the HTML page and the workbook that keeps the tables the
// printers publish, each cell written as its kind and its text.

#include <string>
#include <vector>

#include "output/table_data.h"

namespace rankora::testing {

/// A cell as "kind:text": "name:Alpha", "whole:11", "score:2-1",
/// "text:host\guest", "blank:"; a CSV text other than the shown one follows
/// a "|": "quotient:1.833|1.8333333333333333", "whole:+5|5". A heading adds
/// the kind of its column: "text:points>whole".
inline std::string DescribeCell(const Cell& cell, bool heading) {
  const auto kind = [](CellKind k) -> std::string {
    switch (k) {
      case CellKind::kBlank:
        return "blank";
      case CellKind::kText:
        return "text";
      case CellKind::kName:
        return "name";
      case CellKind::kWhole:
        return "whole";
      case CellKind::kQuotient:
        return "quotient";
      case CellKind::kScore:
        return "score";
    }
    return "?";
  };
  std::string text = kind(cell.kind) + ":" + std::string(cell.shown);
  if (cell.csv != cell.shown) text += "|" + std::string(cell.csv);
  if (heading) text += ">" + kind(cell.column);
  return text;
}

inline std::vector<std::string> DescribeRow(const TableRow& row, bool heading) {
  std::vector<std::string> cells;
  for (std::size_t i = 0; i < row.size(); ++i) cells.push_back(DescribeCell(row[i], heading));
  if (row.moved()) cells.emplace_back("(moved)");
  return cells;
}

struct RecordedTable {
  std::string title;
  std::vector<std::string> heads;
  std::vector<std::vector<std::string>> rows;
  std::vector<std::string> notes;
  bool ended = false;
};

class RecordingTables final : public TableSink {
 public:
  void StartTable(std::string_view title, const TableRow& heads) override {
    tables.push_back({std::string(title), DescribeRow(heads, true), {}, {}, false});
  }
  void AddNote(std::string_view note) override { tables.back().notes.emplace_back(note); }
  void AddRow(const TableRow& row) override { tables.back().rows.push_back(DescribeRow(row, false)); }
  void EndTable() override { tables.back().ended = true; }

  std::vector<RecordedTable> tables;
};

}  // namespace rankora::testing
