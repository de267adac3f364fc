#pragma once

// The output texts a person reads, in the output language: the heads and
// titles of the published tables, and the heading lines of the tables in the
// pane. The printers write English, which the TXT and CSV files keep; these
// functions translate at the places where the output parts from them.

#include <string>
#include <string_view>

#include "core/output_language.h"
#include "output/column_widths.h"

namespace rankora {

/// A column's head or a table's title in `language`. A head that ends in a
/// number ("h2h games 2", "after 5") is translated by its pattern ("h2h
/// games %1"). Text that is not an output text (a team name) stays as it is.
std::string TranslatedHead(OutputLanguage language, std::string_view head);

/// A team's form ("WDL", oldest first) with each result's letter in
/// `language`; a letter that is no result stays as it is.
std::string TranslatedForm(OutputLanguage language, std::string_view form);

/// The pane's version of a TXT heading line of a table of `kind`: every
/// abbreviation translated in place, right-aligned where the English one
/// ended, over the same numbers; a word over a group of columns ("home")
/// keeps its start. A longer translation takes the blanks on its left,
/// moving the heads before it left where it must.
std::string PaneHeading(OutputLanguage language, TableKind kind, std::string_view line);

}  // namespace rankora
