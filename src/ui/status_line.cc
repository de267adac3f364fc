#include "ui/status_line.h"

#include <QFontMetrics>
#include <QSizePolicy>

namespace rankora {

StatusLine::StatusLine() {
  // However long a message, it must never widen the window.
  setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  setMinimumWidth(0);
  setTextFormat(Qt::PlainText);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

void StatusLine::Show(const QString& message) {
  message_ = message;
  setToolTip(message);
  // A new name is announced by screen readers; the shortened text is not
  // what they should read.
  setAccessibleName(message);
  Elide();
}

void StatusLine::resizeEvent(QResizeEvent* event) {
  QLabel::resizeEvent(event);
  Elide();
}

void StatusLine::Elide() { setText(fontMetrics().elidedText(message_, Qt::ElideMiddle, contentsRect().width())); }

}  // namespace rankora
