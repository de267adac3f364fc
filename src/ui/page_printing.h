#pragma once

// The tables page laid out by Qt for a printer's pages.

#include <QString>

class QPrinter;

namespace rankora {

/// Prints the page `html` on `printer`, set up as the user chose. A table
/// wider than the paper makes the whole print smaller, so that every column
/// is on paper, and a heading that would end a page starts the next one
/// with its table. Returns the number of pages printed.
int PrintTablesPage(const QString& html, QPrinter& printer);

}  // namespace rankora
