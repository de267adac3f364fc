/*
 * Collects printed lines as text and moves them into the widget's document in one insertion, so
 * output becomes visible at Flush, not at Print. The widget's size requests are character counts
 * turned into pixels with its current font, so they follow the font that the TextPane constructor
 * sets.
 */
#include "ui/text_pane.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextCursor>

namespace rankora {

namespace {

constexpr int kPaneColumns = 90;
constexpr int kPaneLines = 22;
// Below these the pane stops shrinking and its tab scrolls instead.
constexpr int kLeastPaneColumns = 40;
constexpr int kLeastPaneLines = 6;
constexpr int kPanePointSize = 8;

// Tables line up only in a fixed-pitch font; where "Courier New" is neither
// installed nor aliased to a monospace face, take the system's own.
QFont PaneFont() {
  QFont font(QStringLiteral("Courier New"), kPanePointSize);
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  // QFont holds only what was asked for; QFontInfo describes the font actually matched, which can
  // be proportional despite the request.
  if (QFontInfo(font).fixedPitch()) return font;
  QFont fallback = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  fallback.setPointSize(kPanePointSize);
  return fallback;
}

QSize TextAreaSize(const QPlainTextEdit& widget, int columns, int lines) {
  const QFontMetrics metrics(widget.font());
  // Frame and document margin lie on both sides: a frame of 1 and a margin of 4 add 10 pixels.
  const int margins = 2 * (widget.frameWidth() + static_cast<int>(widget.document()->documentMargin()));
  return {metrics.horizontalAdvance(QString(columns, QLatin1Char('0'))) + margins +
              widget.verticalScrollBar()->sizeHint().width(),
          lines * metrics.lineSpacing() + margins + widget.horizontalScrollBar()->sizeHint().height()};
}

}  // namespace

QSize PaneWidget::sizeHint() const { return TextAreaSize(*this, kPaneColumns, kPaneLines); }

QSize PaneWidget::minimumSizeHint() const { return TextAreaSize(*this, kLeastPaneColumns, kLeastPaneLines); }

TextPane::TextPane(QPlainTextEdit& widget) : widget_(widget) {
  widget_.setFont(PaneFont());
  widget_.setLineWrapMode(QPlainTextEdit::NoWrap);
  widget_.setReadOnly(true);
  // Comes after setReadOnly, which sets interaction flags of its own and would replace these.
  widget_.setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  widget_.setUndoRedoEnabled(false);
  widget_.setAcceptDrops(false);
}

void TextPane::Print(std::string_view line) {
  pending_ += QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size()));
  pending_ += QLatin1Char('\n');
}

void TextPane::Flush() {
  if (pending_.isEmpty()) return;
  // A separate cursor keeps the user's selection out of the edit; inserting through the widget's
  // own would replace selected text.
  QTextCursor end(widget_.document());
  end.movePosition(QTextCursor::End);
  end.insertText(pending_);
  pending_.clear();
  widget_.moveCursor(QTextCursor::End);
  widget_.ensureCursorVisible();
  widget_.verticalScrollBar()->setValue(widget_.verticalScrollBar()->maximum());
}

}  // namespace rankora
