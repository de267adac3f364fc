#pragma once

// The line below the tabs, on every tab, that says what the last action did
// or why it did nothing.

#include <QLabel>
#include <QString>

namespace rankora {

/// Shows its message on one line, shortened in the middle with "…" where
/// the window is too narrow; the whole message is its tooltip and what
/// assistive technology reads out.
class StatusLine final : public QLabel {
 public:
  StatusLine();
  void Show(const QString& message);
  const QString& message() const { return message_; }

 protected:
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Elide();
  QString message_;
};

}  // namespace rankora
