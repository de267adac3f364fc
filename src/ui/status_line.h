#pragma once

// The line below the tabs, on every tab, that says what the last action did
// or why it did nothing.

#include <QLabel>
#include <QString>

namespace rankora {

/// Shows its message on up to two lines, broken between words; only a
/// message that does not fit in two lines is shortened in the middle of its
/// second line with "…". The whole message is its tooltip and what
/// assistive technology reads out. It keeps the height of two lines, so the
/// window does not jump as messages come and go.
class StatusLine final : public QLabel {
 public:
  static constexpr int kLines = 2;

  StatusLine();
  void Show(const QString& message);
  const QString& message() const { return message_; }
  /// Whether the text shown leaves out part of the message.
  bool Shortened() const;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void changeEvent(QEvent* event) override;

 private:
  void Fit();
  QString message_;
};

}  // namespace rankora
