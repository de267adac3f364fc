#pragma once

// What the web page and the SVG charts share in writing text into markup.

#include <string_view>

namespace rankora {

/// The character reference that stands for `c` in markup text and
/// attribute values ("&amp;" for "&", and so for <, >, " and '); empty for
/// any other character, which stands as it is.
std::string_view MarkupReference(char c);

}  // namespace rankora
