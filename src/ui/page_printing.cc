#include "ui/page_printing.h"

// Qt's rich text cuts a table that does not fit the page at the page's
// edge, and knows no rule that keeps a heading with what follows it. So the
// page is laid out once at the paper's size: the widest table sets the scale
// (the printout shrinks evenly, each table whole), and a heading whose table
// starts on a later page gets a page break before it. The heading row of a
// table is repeated on each page by Qt itself, from the page's <thead>.
// The pages are drawn here rather than by QTextDocument::print, which numbers
// pages only when it lays them out itself.

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QPalette>
#include <QPageLayout>
#include <QPrinter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextOption>
#include <QTextTable>
#include <algorithm>
#include <cmath>
#include <vector>

namespace rankora {

namespace {

std::vector<QTextTable*> TablesOf(QTextFrame& frame) {
  std::vector<QTextTable*> tables;
  for (QTextFrame* child : frame.childFrames()) {
    if (auto* table = qobject_cast<QTextTable*>(child)) tables.push_back(table);
    for (QTextTable* inner : TablesOf(*child)) tables.push_back(inner);
  }
  return tables;
}

// The right edge of the widest table, with the document's margin.
qreal NeededWidth(QTextDocument& document) {
  qreal widest = 0;
  for (QTextTable* table : TablesOf(*document.rootFrame())) {
    widest = std::max(widest, document.documentLayout()->frameBoundingRect(table).right());
  }
  return widest + document.documentMargin();
}

int PageOf(const QTextDocument& document, qreal y) {
  return static_cast<int>(std::floor(y / document.pageSize().height()));
}

// The heading just above the table: the nearest block before it with text,
// when that block is a heading.
QTextBlock HeadingBefore(const QTextDocument& document, const QTextTable& table) {
  QTextBlock block = document.findBlock(table.firstPosition() - 1);
  while (block.isValid() && block.text().trimmed().isEmpty()) block = block.previous();
  return block.isValid() && block.blockFormat().headingLevel() > 0 ? block : QTextBlock();
}

// The bottom of the table's first row of data, past its heading rows.
qreal FirstRowBottom(const QTextDocument& document, const QTextTable& table) {
  const int row = std::min(table.format().headerRowCount(), table.rows() - 1);
  qreal bottom = 0;
  for (int column = 0; column < table.columns(); ++column) {
    const QTextTableCell cell = table.cellAt(row, column);
    if (!cell.isValid()) continue;
    const QTextBlock block = cell.firstCursorPosition().block();
    bottom = std::max(bottom, document.documentLayout()->blockBoundingRect(block).bottom());
  }
  return bottom;
}

// Tables in page order: each break moves the ones below it.
void KeepHeadingsWithTables(QTextDocument& document) {
  for (QTextTable* table : TablesOf(*document.rootFrame())) {
    if (table->rows() == 0) continue;
    QTextBlock heading = HeadingBefore(document, *table);
    if (!heading.isValid()) continue;
    const QRectF place = document.documentLayout()->blockBoundingRect(heading);
    const int page = PageOf(document, place.top());
    if (page == PageOf(document, FirstRowBottom(document, *table))) continue;
    // Already at the top of its page, a break would only leave a blank page.
    if (place.top() - page * document.pageSize().height() < place.height()) continue;
    QTextCursor cursor(heading);
    QTextBlockFormat format = heading.blockFormat();
    format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
    cursor.setBlockFormat(format);
    // Laid out again in whole: Qt's partial relayout after a page break
    // left the next heading where it was, and it was printed nowhere.
    document.markContentsDirty(0, document.characterCount());
  }
}

}  // namespace

int PrintTablesPage(const QString& html, QPrinter& printer) {
  QTextDocument document;
  // Measured with the printer's fonts, as it will print.
  document.documentLayout()->setPaintDevice(&printer);
  // Headings break between words only, never inside one.
  QTextOption text_option = document.defaultTextOption();
  text_option.setWrapMode(QTextOption::WordWrap);
  document.setDefaultTextOption(text_option);
  document.setHtml(html);
  const QSizeF paper = printer.pageLayout().paintRectPixels(printer.resolution()).size();
  // The foot of each page holds its number.
  const qreal footer = 2 * QFontMetricsF(document.defaultFont(), &printer).height();
  const QSizeF body(paper.width(), paper.height() - footer);
  document.setPageSize(body);
  const qreal needed = NeededWidth(document);
  // The document's pages are as much larger as the widest table needs, and
  // each is drawn shrunk to the paper.
  const qreal scale = needed > body.width() ? body.width() / needed : 1.0;
  if (scale < 1.0) document.setPageSize(body / scale);
  KeepHeadingsWithTables(document);

  const int count = document.pageCount();
  // A range chosen in the print dialog; none means every page.
  const int first = printer.fromPage() > 0 ? std::min(printer.fromPage(), count) : 1;
  const int last = printer.toPage() > 0 ? std::min(printer.toPage(), count) : count;
  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  const QSizeF page = document.pageSize();
  for (int number = first; number <= last; ++number) {
    if (number > first && !printer.newPage()) break;
    const QRectF view(0, (number - 1) * page.height(), page.width(), page.height());
    painter.save();
    painter.scale(scale, scale);
    painter.translate(0, -view.top());
    painter.setClipRect(view);
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = view;
    context.palette.setColor(QPalette::Text, Qt::black);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    painter.setFont(document.defaultFont());
    painter.drawText(QRectF(0, body.height(), paper.width(), footer), Qt::AlignHCenter | Qt::AlignBottom,
                     QString::number(number));
  }
  painter.end();
  return last - first + 1;
}

}  // namespace rankora
