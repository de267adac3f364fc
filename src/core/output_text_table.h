#pragma once

// The translated output texts as the build generates them from the window's
// translation files (see src/core/output_texts.py): plain constant arrays,
// sorted by source and disambiguation in byte order, so looking up needs no
// set-up and is safe from any thread.

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace rankora {

struct OutputTextEntry {
  std::string_view source;
  std::string_view disambiguation;        ///< empty for none
  std::array<std::string_view, 3> forms;  ///< the translation; of a count, one per plural form
  std::size_t form_count;                 ///< 1 unless the text has a count
};

std::span<const OutputTextEntry> PolishOutputTexts();
/// Only texts with a count: English is the source, but its plural forms
/// are translated.
std::span<const OutputTextEntry> EnglishOutputTexts();

}  // namespace rankora
