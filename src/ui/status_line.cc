#include "ui/status_line.h"

#include <QEvent>
#include <QFontMetrics>
#include <QSizePolicy>
#include <QTextLayout>

namespace rankora {

namespace {

// `text` broken between words into lines of at most `width`: every line
// but the last whole, the last holding the rest; the rest shortened in its
// middle when it does not fit either.
QString FittedLines(const QString& text, const QFont& font, int width, int lines) {
  QTextLayout layout(text, font);
  QTextOption option;
  option.setWrapMode(QTextOption::WordWrap);
  layout.setTextOption(option);
  QStringList shown;
  layout.beginLayout();
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(width);
    if (shown.size() + 1 == lines) {
      const QString rest = text.mid(line.textStart()).trimmed();
      shown << QFontMetrics(font).elidedText(rest, Qt::ElideMiddle, width);
      break;
    }
    shown << text.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return shown.join(QLatin1Char('\n'));
}

}  // namespace

StatusLine::StatusLine() {
  // However long a message, it must never widen the window.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Fixed);
  setMinimumWidth(0);
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  Fit();
}

void StatusLine::Show(const QString& message) {
  message_ = message;
  setToolTip(message);
  // A new name is announced by screen readers; the shortened text is not
  // what they should read.
  setAccessibleName(message);
  Fit();
}

bool StatusLine::Shortened() const {
  QString shown = text();
  shown.replace(QLatin1Char('\n'), QLatin1Char(' '));
  return shown != message_.simplified();
}

void StatusLine::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Fit();
}

void StatusLine::changeEvent(QEvent* event) {
  QLabel::changeEvent(event);
  if (event->type() == QEvent::FontChange) Fit();
}

void StatusLine::Fit() {
  const QMargins margins = contentsMargins();
  setFixedHeight(kLines * fontMetrics().lineSpacing() + margins.top() + margins.bottom() + 2 * margin());
  setText(FittedLines(message_.simplified(), font(), contentsRect().width() - 2 * margin(), kLines));
}

}  // namespace rankora
