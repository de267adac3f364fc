#include "output/html_page.h"

// The page is written as the tables are printed, a row at a time, so a large
// cross-table is never held whole. Every text that comes from the league file
// or the settings is escaped; everything else on the page is fixed text.

#include <cstdint>

#include "output/text_layout.h"

namespace rankora {

namespace {

constexpr std::string_view kReplacement = "\xEF\xBF\xBD";  // U+FFFD

// Narrow screens scroll a wide table sideways instead of squeezing it; in
// print, tables run over pages with their heading repeated and rows kept
// whole. The cross-table's team names stand upright over its narrow columns.
constexpr std::string_view kStyleSheet[] = {
    ":root{color-scheme:light}",
    "body{margin:0 auto;max-width:75rem;padding:1rem;color:#1f2328;background:#fff;"
    "font:15px/1.45 system-ui,-apple-system,\"Segoe UI\",Roboto,\"Helvetica Neue\",Arial,sans-serif}",
    "h1{font-size:1.6rem;margin:0 0 .3rem}",
    "h2{font-size:1.2rem;margin:1.6rem 0 .5rem}",
    ".made,.note{margin:0;color:#59636e;font-size:.9rem}",
    ".scroll{overflow-x:auto}",
    "table{border-collapse:collapse;font-variant-numeric:tabular-nums}",
    "th,td{padding:.3rem .55rem;border-bottom:1px solid #d1d9e0;white-space:nowrap}",
    "thead th{vertical-align:bottom;border-bottom:2px solid #59636e;font-weight:600;white-space:normal}",
    "tbody th{font-weight:600}",
    "tbody tr:nth-child(even){background:#f6f8fa}",
    ".n{text-align:right}",
    ".t{text-align:left}",
    ".s{text-align:center}",
    "thead th.s{writing-mode:vertical-rl;transform:rotate(180deg);text-align:left;padding:.55rem .3rem}",
    "tr.moved th,tr.moved td{color:#6e7781;font-style:italic}",
    ".note{margin-top:1.2rem}",
    "@media (max-width:40rem){body{padding:.5rem;font-size:14px}th,td{padding:.25rem .4rem}}",
    "@media print{body{max-width:none;padding:0;font-size:9pt;color:#000}"
    ".scroll{overflow:visible}h2{break-after:avoid}thead{display:table-header-group}"
    "tr{break-inside:avoid}tbody tr:nth-child(even){background:none}th,td{border-bottom:1px solid #888}}",
};

// Characters an HTML document must not hold: controls other than the ASCII
// blanks, and the noncharacters.
bool AllowedInHtml(std::uint32_t c) {
  if (c < 0x20) return c == '\t' || c == '\n' || c == '\f' || c == '\r';
  if (c >= 0x7F && c <= 0x9F) return false;
  if (c >= 0xFDD0 && c <= 0xFDEF) return false;
  return (c & 0xFFFE) != 0xFFFE;
}

std::string_view Reference(char c) {
  switch (c) {
    case '&':
      return "&amp;";
    case '<':
      return "&lt;";
    case '>':
      return "&gt;";
    case '"':
      return "&quot;";
    case '\'':
      return "&#39;";
    default:
      return {};
  }
}

std::string Escaped(std::string_view text) {
  std::string out;
  AppendHtmlEscaped(out, text);
  return out;
}

// How a column's cells are aligned: numbers right, scores centred, the rest
// left.
std::string_view AlignClass(CellKind kind) {
  switch (kind) {
    case CellKind::kWhole:
    case CellKind::kQuotient:
      return "n";
    case CellKind::kScore:
      return "s";
    default:
      return "t";
  }
}

void AppendCell(std::string& line, std::string_view tag, std::string_view align, const Cell& cell,
                std::string_view extra = {}) {
  line.append("<").append(tag).append(" class=\"").append(align).append("\"").append(extra);
  // A name in a right-to-left script must not pull the cell's other marks
  // (the "*" of a moved team) to its far side.
  if (cell.kind == CellKind::kName) line.append(" dir=\"auto\"");
  line.append(">");
  AppendHtmlEscaped(line, cell.kind == CellKind::kBlank ? std::string_view() : cell.shown);
  line.append("</").append(tag).append(">");
}

}  // namespace

void AppendHtmlEscaped(std::string& out, std::string_view text) {
  while (!text.empty()) {
    std::uint32_t code_point = 0;
    const std::size_t length = DecodeUtf8(text, code_point);
    if (length == 0) {
      out.append(kReplacement);
      text.remove_prefix(1);
      continue;
    }
    if (!AllowedInHtml(code_point)) {
      out.append(kReplacement);
    } else if (const std::string_view reference = Reference(text.front()); !reference.empty()) {
      out.append(reference);
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
}

HtmlPage::HtmlPage(const RunDescription& run, LineOut out) : out_(std::move(out)) {
  const std::string title = Escaped(run.league);
  Line("<!DOCTYPE html>");
  Line("<html lang=\"en\">");
  Line("<head>");
  Line("<meta charset=\"utf-8\">");
  Line("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
  Line("<meta name=\"generator\" content=\"Rankora " RANKORA_VERSION "\">");
  Line("<title>" + title + "</title>");
  Line("<style>");
  for (const std::string_view rule : kStyleSheet) Line(rule);
  Line("</style>");
  Line("</head>");
  Line("<body>");
  Line("<header>");
  Line("<h1 dir=\"auto\">" + title + "</h1>");
  Line("<p class=\"made\">" + Escaped(MadeLine(run)) + "</p>");
  Line("</header>");
  Line("<main>");
}

void HtmlPage::StartTable(std::string_view title, const TableRow& heads) {
  if (in_table_) EndTable();
  in_table_ = true;
  columns_ = heads.size();
  Line("<section>");
  Line("<h2>" + Escaped(title) + "</h2>");
  Line("<div class=\"scroll\">");
  Line("<table>");
  Line("<thead>");
  line_ = "<tr>";
  for (std::size_t i = 0; i < heads.size(); ++i) {
    const Cell head = heads[i];
    AppendCell(line_, "th", AlignClass(head.column), head, " scope=\"col\"");
  }
  line_ += "</tr>";
  Line(line_);
  Line("</thead>");
  Line("<tbody>");
}

void HtmlPage::AddRow(const TableRow& row) {
  if (!in_table_) return;
  line_ = row.moved() ? "<tr class=\"moved\">" : "<tr>";
  any_moved_ = any_moved_ || row.moved();
  WriteRowCells(row);
  line_ += "</tr>";
  Line(line_);
}

// A team's name heads its row. A row without the head-to-head cells of
// later levels is filled with empty cells, so every row spans the table.
void HtmlPage::WriteRowCells(const TableRow& row) {
  for (std::size_t i = 0; i < row.size(); ++i) {
    const Cell cell = row[i];
    if (cell.kind == CellKind::kName) {
      AppendCell(line_, "th", "t", cell, " scope=\"row\"");
    } else {
      AppendCell(line_, "td", AlignClass(cell.kind), cell);
    }
  }
  for (std::size_t i = row.size(); i < columns_; ++i) line_ += "<td></td>";
}

void HtmlPage::EndTable() {
  if (!in_table_) return;
  in_table_ = false;
  Line("</tbody>");
  Line("</table>");
  Line("</div>");
  Line("</section>");
}

void HtmlPage::Finish() {
  EndTable();
  Line("</main>");
  if (any_moved_) Line("<footer><p class=\"note\">* moved to the bottom of the table</p></footer>");
  Line("</body>");
  Line("</html>");
}

}  // namespace rankora
