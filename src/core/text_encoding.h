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

/// Decodes `text` from the named encoding into UTF-8 where it stands, as
/// DecodeText does. UTF-8 text is only checked, never copied; `start` is set
/// to the length of a byte-order mark that "utf-8-sig" drops (the decoded
/// text is `text` from `start` on), else to 0. Text in any other encoding is
/// replaced by its conversion. On failure returns false, says why in
/// `cause` as DecodeText does, and leaves `text` unspecified.
bool DecodeTextInPlace(std::string& text, std::string_view encoding, std::size_t& start, std::string& cause);

/// Whether the named encoding is UTF-8 itself ("utf-8-sig" included), so
/// that UTF-8 text written in it stays as it is.
bool IsUtf8Encoding(std::string_view encoding);

/// The offset of the first byte that does not begin a well-formed UTF-8
/// sequence (the start of the first ill-formed part), or npos when the
/// whole text is well-formed.
std::size_t FindInvalidUtf8(std::string_view text);

/// Encodes UTF-8 text into the named encoding. UTF-8 gets no byte-order
/// mark; an encoding whose converter writes one (UTF-16, UTF-32) puts it in
/// front of every text encoded. A character the encoding cannot represent
/// becomes "?". Returns false (with `cause`) only when the encoding is unknown
/// or the text is not UTF-8.
bool EncodeText(std::string_view utf8, std::string_view encoding, std::string& bytes, std::string& cause);

/// The same, also giving the first character (in UTF-8) that became "?";
/// empty when none did.
bool EncodeText(std::string_view utf8, std::string_view encoding, std::string& bytes, std::string& cause,
                std::string& first_unwritable);

/// Whether a name answers to an encoding this program can use.
bool IsKnownEncoding(std::string_view encoding);

}  // namespace rankora
