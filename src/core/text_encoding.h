#pragma once

// Conversion between the text encodings a user can name and UTF-8, the
// engine's own text form.

#include <string>
#include <string_view>

namespace rankora {

/// Decodes `bytes` from the named encoding into UTF-8. Decoding is strict: a
/// byte sequence that is not valid in the encoding fails it. "utf-8-sig" is
/// UTF-8 that drops one leading byte-order mark; every other encoding keeps
/// it. On failure returns false and says why in `cause`.
bool DecodeText(std::string_view bytes, std::string_view encoding, std::string& utf8, std::string& cause);

/// Encodes UTF-8 text into the named encoding. UTF-8 gets no byte-order
/// mark; an encoding whose converter writes one (UTF-16, UTF-32) puts it in
/// front of every text encoded. A character the encoding cannot represent
/// becomes "?". Returns false (with `cause`) only when the encoding is unknown
/// or the text is not UTF-8.
bool EncodeText(std::string_view utf8, std::string_view encoding, std::string& bytes, std::string& cause);

/// Whether a name answers to an encoding this program can use.
bool IsKnownEncoding(std::string_view encoding);

}  // namespace rankora
