#include "output/html_page.h"

// The page is written as the tables are printed, a row at a time, so a large
// cross-table is never held whole. Every text that comes from the league file
// or the settings is escaped; everything else on the page is fixed text.

#include <algorithm>
#include <cstdint>
#include <iterator>

#include "output/markup_text.h"
#include "output/text_layout.h"
#include "output/translated_output.h"

namespace rankora {

namespace {

// Text sizes are in points and paddings in pixels, which every renderer of
// HTML reads alike (Qt's rich text, which the window prints with, included). On screen a
// wide table scrolls sideways, the team names staying in view, instead of
// being squeezed. In print a table is kept on one page where it fits,
// otherwise it runs on with its heading repeated and rows kept whole, and
// headings of numbers stand upright where the renderer can turn them, so
// that the full table fits the width of a portrait page. The cross-table's
// team names stand upright over its narrow columns everywhere.
constexpr std::string_view kCommonRules[] = {
    ":root{color-scheme:light}",
    "body{margin:0;padding:12pt;color:#1f2328;background:#fff;font-size:11pt;line-height:1.45;"
    "font-family:system-ui,-apple-system,\"Segoe UI\",Roboto,\"Helvetica Neue\",Arial,sans-serif}",
    "h1{font-size:18pt;margin:0 0 3pt}",
    "h2{font-size:14pt;margin:18pt 0 6pt}",
    ".made,.note{margin:0;color:#59636e;font-size:10pt}",
    ".note{margin-top:14pt}",
    "th,td{padding:4px 8px;border-bottom:1px solid #d1d9e0;white-space:nowrap}",
    "thead th{vertical-align:bottom;border-bottom:2px solid #59636e;font-weight:600;white-space:normal}",
    "tbody th{font-weight:600}",
    ".n{text-align:right}",
    ".t{text-align:left}",
    ".s{text-align:center}",
    // The text turns, not the cell, so the cell keeps its border below.
    "thead th.s{padding:8px 4px}",
    "thead th.s span{display:inline-block;writing-mode:vertical-rl;transform:rotate(180deg);text-align:left}",
    "tr.moved th,tr.moved td{color:#6e7781;font-style:italic}",
};

constexpr std::string_view kScreenRules[] = {
    ".scroll{overflow-x:auto}",
    // Separate borders travel with a sticky cell; collapsed ones stay behind.
    "table{border-collapse:separate;border-spacing:0;font-variant-numeric:tabular-nums}",
    // Rows of whole pixels: the sticky cell is drawn apart from its row, and
    // at a fractional height its rule would land a pixel off the row's.
    "@media screen{th,td{line-height:20px}}",
    // Only the team heading the row stays in view; other names scroll.
    "tbody th:first-of-type{position:sticky;left:0;background:#fff}",
    // Sentences and the explanation's groups of teams wrap rather than
    // widen the table.
    "td.t{white-space:normal;min-width:6em}",
    "tbody th:last-child:not(:first-of-type){white-space:normal;min-width:8em}",
    "tbody tr:nth-child(even),tbody tr:nth-child(even) th{background:#f6f8fa}",
    "@media (max-width:40rem){body{padding:6pt;font-size:10.5pt}th,td{padding:3px 5px}}",
};

constexpr std::string_view kPrintRules[] = {
    "@page{margin:12mm}",
    "body{max-width:none;padding:0;font-size:8pt;color:#000}",
    "h1{font-size:14pt}",
    "h2{font-size:11pt;margin:12pt 0 4pt;break-after:avoid}",
    ".made,.note{color:#000;font-size:8pt}",
    ".scroll{overflow:visible}",
    "section{break-inside:avoid}",
    "table{border-collapse:collapse}",
    "thead{display:table-header-group}",
    "tr{break-inside:avoid}",
    "tbody tr:nth-child(even),tbody tr:nth-child(even) th,tbody th{background:none}",
    // Renderers that do not pass the body's size into tables get it here.
    "th,td{font-size:8pt;padding:1px 4px;border-bottom:1px solid #888}",
    "thead th{border-bottom:1px solid #000}",
    "thead th.n{text-align:center}",
    "thead th.n span{display:inline-block;writing-mode:vertical-rl;transform:rotate(180deg);text-align:left}",
};

// Light tints, so that the place numbers on them read as well as on white;
// inline styles and "bgcolor", which Qt's rich text (the window's print)
// renders too. A zone that reaches the last place is most often the
// relegation and takes the red one.
constexpr std::string_view kZoneTints[] = {"#d3f0da", "#d6e6fb", "#fdf0c4", "#eadffb", "#d4f1f1"};
constexpr std::string_view kBottomZoneTint = "#fbd9d9";
// Written out in full: Qt's rich text reads a cell's border by its parts.
constexpr std::string_view kZoneEndBorder =
    "border-bottom-width:2px;border-bottom-style:solid;border-bottom-color:#59636e";

std::string_view ZoneTint(const TableZones& zones, std::size_t zone, int places) {
  if (zone > 0 && zones[zone].last == places) return kBottomZoneTint;
  return kZoneTints[zone % std::size(kZoneTints)];
}

std::string ZonePlaces(const TableZone& zone) {
  if (zone.first == zone.last) return std::to_string(zone.first);
  return std::to_string(zone.first) + "\xE2\x80\x93" + std::to_string(zone.last);
}

std::string Escaped(std::string_view text) {
  std::string out;
  AppendMarkupEscaped(out, text, MarkupRules::kHtml);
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

// A heading's text is in a span of its own, which the style sheet may turn
// upright.
void AppendCell(std::string& line, std::string_view tag, std::string_view align, const Cell& cell,
                std::string_view extra = {}, bool heading = false) {
  line.append("<").append(tag).append(" class=\"").append(align).append("\"").append(extra);
  // A name in a right-to-left script must not pull the cell's other marks
  // (the "*" of a moved team) to its far side.
  if (cell.kind == CellKind::kName) line.append(" dir=\"auto\"");
  line.append(heading ? "><span>" : ">");
  AppendMarkupEscaped(line, cell.kind == CellKind::kBlank ? std::string_view() : cell.shown, MarkupRules::kHtml);
  line.append(heading ? "</span></" : "</").append(tag).append(">");
}

// A result's letter and its colours: dark text on a light ground, so that
// the letter reads on paper too, where the ground is often not printed.
struct FormMark {
  char result;
  std::string_view word;
  std::string_view colours;
};

constexpr FormMark kFormMarks[] = {
    {'W', RANKORA_TR("Output", "won"), "color:#116329;background:#dafbe1"},
    {'D', RANKORA_TR("Output", "drawn"), "color:#424a53;background:#eaeef2"},
    {'L', RANKORA_TR("Output", "lost"), "color:#a40e26;background:#ffebe9"},
};

// Each result is its letter on its colour, so neither the colour nor the
// letter alone carries it, and the title says the results in words. The
// style is on the marks themselves, so pages without form stay as they were.
void AppendFormCell(std::string& line, std::string_view form, OutputLanguage language, std::string_view extra = {}) {
  std::string title;
  std::string marks;
  for (const char result : form) {
    const auto* mark = std::find_if(std::begin(kFormMarks), std::end(kFormMarks),
                                    [result](const FormMark& known) { return known.result == result; });
    if (mark == std::end(kFormMarks)) continue;
    title.append(title.empty() ? Translate(language, RANKORA_TR("Output", "Form, oldest first: ")) : ", ")
        .append(Translate(language, mark->word));
    if (!marks.empty()) marks += ' ';
    marks
        .append(
            "<span style=\"display:inline-block;min-width:1.3em;border-radius:3px;font-weight:600;"
            "text-align:center;")
        .append(mark->colours)
        .append("\">")
        .append(TranslatedForm(language, std::string_view(&result, 1)))
        .append("</span>");
  }
  line.append("<td class=\"t\"").append(extra);
  if (!title.empty()) line.append(" title=\"").append(title).append("\"");
  line.append(">").append(marks).append("</td>");
}

}  // namespace

HtmlPage::HtmlPage(const RunDescription& run, LineOut out, PageStyle style)
    : out_(std::move(out)), language_(run.language), zones_(run.zones), places_(run.places) {
  const std::string title = Escaped(run.league);
  Line("<!DOCTYPE html>");
  Line("<html lang=\"" + std::string(LanguageCode(language_)) + "\">");
  Line("<head>");
  Line("<meta charset=\"utf-8\">");
  Line("<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">");
  Line("<meta name=\"generator\" content=\"Rankora " RANKORA_VERSION "\">");
  Line("<title>" + title + "</title>");
  Line("<style>");
  for (const std::string_view rule : kCommonRules) Line(rule);
  if (style == PageStyle::kPrinted) {
    for (const std::string_view rule : kPrintRules) Line(rule);
  } else {
    for (const std::string_view rule : kScreenRules) Line(rule);
    Line("@media print{");
    for (const std::string_view rule : kPrintRules) Line(rule);
    Line("}");
  }
  Line("</style>");
  Line("</head>");
  Line("<body>");
  Line("<header>");
  Line("<h1 dir=\"auto\">" + title + "</h1>");
  Line("<p class=\"made\">" + Escaped(MadeLine(run)) + "</p>");
  Line("</header>");
  Line("<main>");
}

void HtmlPage::StartSection(std::string_view heading) {
  if (in_table_) EndTable();
  if (!heading.empty()) Line("<h2 class=\"part\" dir=\"auto\">" + Escaped(heading) + "</h2>");
}

void HtmlPage::StartTable(std::string_view title, const TableRow& heads) {
  if (in_table_) EndTable();
  in_table_ = true;
  columns_ = heads.size();
  zoned_ = heads.zoned() && !zones_.empty();
  Line("<section>");
  Line("<h2>" + Escaped(TranslatedHead(language_, title)) + "</h2>");
  Line("<div class=\"scroll\">");
  Line("<table>");
  Line("<thead>");
  line_ = "<tr>";
  for (std::size_t i = 0; i < heads.size(); ++i) {
    Cell head = heads[i];
    // A head of words is in the output language; one that is a team's name stays.
    const std::string translated = head.kind == CellKind::kText ? TranslatedHead(language_, head.shown) : std::string();
    if (head.kind == CellKind::kText) head.shown = translated;
    AppendCell(line_, "th", AlignClass(head.column), head, " scope=\"col\"", true);
  }
  form_column_ = heads.has_form();
  if (form_column_) {
    line_ += "<th class=\"t\" scope=\"col\"><span>" + Escaped(Translate(language_, RANKORA_TR("Output", "form"))) +
             "</span></th>";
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
// later levels is filled with empty cells, so every row spans the table;
// the form, where the table has it, comes last. In a zoned table the place
// cell carries its zone's tint, and every cell of a zone's last row a line
// under it.
void HtmlPage::WriteRowCells(const TableRow& row) {
  const bool tinted = zoned_ && row.zone() >= 0 && static_cast<std::size_t>(row.zone()) < zones_.size();
  const std::string rule = zoned_ && row.zone_ends() ? std::string(kZoneEndBorder) : std::string();
  std::string extra;
  for (std::size_t i = 0; i < std::max(columns_, row.size()); ++i) {
    extra.clear();
    std::string style = rule;
    if (i == 0 && tinted) {
      const std::string_view tint = ZoneTint(zones_, static_cast<std::size_t>(row.zone()), places_);
      extra.append(" bgcolor=\"").append(tint).append("\"");
      style.append(style.empty() ? "" : ";").append("background-color:").append(tint);
    }
    if (!style.empty()) extra.append(" style=\"").append(style).append("\"");
    if (i >= row.size()) {
      line_.append("<td").append(extra).append("></td>");
    } else if (const Cell cell = row[i]; cell.kind == CellKind::kName) {
      AppendCell(line_, "th", "t", cell, " scope=\"row\"" + extra);
    } else {
      AppendCell(line_, "td", AlignClass(cell.kind), cell, extra);
    }
  }
  if (form_column_) {
    AppendFormCell(line_, row.form(), language_, rule.empty() ? std::string() : " style=\"" + rule + "\"");
  }
}

// Each zone by its places on its tint, then its label.
void HtmlPage::WriteZoneLegend() {
  line_ = "<p class=\"note\">";
  for (std::size_t i = 0; i < zones_.size(); ++i) {
    if (i > 0) line_ += "<br>";
    const std::string_view tint = ZoneTint(zones_, i, places_);
    line_.append("<span style=\"background-color:").append(tint).append("\">&nbsp;");
    line_.append(ZonePlaces(zones_[i])).append("&nbsp;</span> ");
    AppendMarkupEscaped(line_, zones_[i].label, MarkupRules::kHtml);
  }
  line_ += "</p>";
  Line(line_);
}

void HtmlPage::EndTable() {
  if (!in_table_) return;
  in_table_ = false;
  Line("</tbody>");
  Line("</table>");
  Line("</div>");
  if (zoned_) WriteZoneLegend();
  zoned_ = false;
  if (!notes_.empty()) {
    line_ = "<p class=\"note\">";
    for (std::size_t i = 0; i < notes_.size(); ++i) {
      if (i > 0) line_ += "<br>";
      AppendMarkupEscaped(line_, notes_[i], MarkupRules::kHtml);
    }
    line_ += "</p>";
    Line(line_);
    notes_.clear();
  }
  Line("</section>");
}

void HtmlPage::AddNote(std::string_view note) {
  if (in_table_) notes_.emplace_back(note);
}

// The chart is as wide as its drawing, and narrower on a narrow screen;
// its rules are on the figure itself, so that pages without charts stay as
// they were.
void HtmlPage::AddFigure(std::string_view title, std::string_view svg) {
  EndTable();
  Line("<section class=\"chart\" style=\"break-inside:avoid\">");
  Line("<h2>" + Escaped(TranslatedHead(language_, title)) + "</h2>");
  Line("<figure style=\"margin:0;overflow-x:auto\">");
  while (!svg.empty()) {
    const std::size_t end = svg.find('\n');
    std::string_view line = svg.substr(0, end);
    if (line.starts_with("<svg ")) {
      line_ = "<svg style=\"max-width:100%;height:auto\" ";
      line_.append(line.substr(5));
      Line(line_);
    } else {
      Line(line);
    }
    svg.remove_prefix(end == std::string_view::npos ? svg.size() : end + 1);
  }
  Line("</figure>");
  Line("</section>");
}

void HtmlPage::Finish() {
  EndTable();
  Line("</main>");
  if (any_moved_) {
    Line("<footer><p class=\"note\">" +
         Escaped(Translate(language_, RANKORA_TR("Output", "* moved to the bottom of the table"))) + "</p></footer>");
  }
  Line("</body>");
  Line("</html>");
}

}  // namespace rankora
