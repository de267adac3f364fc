#pragma once

// The window's text pane as the engine's OutputPane.

#include <QString>
#include <string_view>

#include "core/output_pane.h"

class QPlainTextEdit;

namespace rankora {

/// Prints into a QPlainTextEdit, which it sets up as a selectable,
/// non-wrapping pane in "Courier New" 8 pt (or the system's fixed-pitch font
/// when that is not monospace), at least 90 x 22 characters. Printed lines
/// are held until Flush, so a large table goes into the pane in one edit.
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
