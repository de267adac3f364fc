#pragma once

// The window's text pane as the engine's OutputPane.

#include <QPlainTextEdit>
#include <QString>
#include <string_view>

#include "core/output_pane.h"

namespace rankora {

/// The pane's widget: it asks for 90 x 22 characters of its font and makes
/// do with less, down to a few lines, so that the window fits a small screen.
class PaneWidget final : public QPlainTextEdit {
 public:
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

/// Prints into a QPlainTextEdit, which it sets up as a selectable,
/// non-wrapping pane in "Courier New" 8 pt (or the system's fixed-pitch font
/// when that is not monospace). Printed lines are held until Flush, so a
/// large table goes into the pane in one edit: the document then lays out
/// its blocks once, where many smaller edits would each redo part of it.
class TextPane final : public OutputPane {
 public:
  explicit TextPane(QPlainTextEdit& widget);
  void Print(std::string_view line) override;
  /// Appends the held lines, each followed by a line break, and scrolls the
  /// pane to its end.
  void Flush();

 private:
  QPlainTextEdit& widget_;
  QString pending_;
};

}  // namespace rankora
