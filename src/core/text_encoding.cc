#include "core/text_encoding.h"

// Names are resolved by ICU. The few names that ICU does not know under the
// spelling our users have in their settings files are mapped first; every
// other name reaches ICU as typed, and ICU matches it loosely (case, "-",
// "_" and blanks do not matter). Text goes through ICU's converters, except
// UTF-8 to or from UTF-8: a large file is then only checked, with the rules
// of ICU's own UTF-8 converter, and the bytes stay as they are.

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>
#include <unicode/utf16.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <memory>

#include "core/printable_text.h"

namespace rankora {

namespace {

struct ConverterCloser {
  void operator()(UConverter* converter) const { ucnv_close(converter); }
};
using Converter = std::unique_ptr<UConverter, ConverterCloser>;

constexpr std::string_view kBom = "\xEF\xBB\xBF";

std::string IcuName(std::string_view encoding) {
  if (encoding == "utf-8-sig") return "UTF-8";
  // The Mac OS Central European code page.
  if (encoding == "mac_latin2" || encoding == "maclatin2" || encoding == "mac-latin2") return "x-mac-centraleurroman";
  return std::string(encoding);
}

Converter Open(std::string_view encoding, std::string& cause) {
  if (encoding.empty() || encoding.find('\0') != std::string_view::npos) {
    cause = "no encoding is named " + QuotedForMessage(encoding);
    return nullptr;
  }
  UErrorCode status = U_ZERO_ERROR;
  Converter converter(ucnv_open(IcuName(encoding).c_str(), &status));
  if (U_FAILURE(status) || !converter) {
    cause = "no encoding is named " + QuotedForMessage(encoding);
    return nullptr;
  }
  return converter;
}

bool IsUtf8(UConverter* converter) { return ucnv_getType(converter) == UCNV_UTF8; }

// Room for the pivot of a conversion: ICU goes through UTF-16 in pieces of this size.
constexpr std::size_t kPivotUnits = 1 << 14;

// Runs `input` from one converter into the other, growing `out` as the
// output needs, so that no more is held than the text takes. `consumed`
// says how much of the input was read before any failure.
UErrorCode Convert(UConverter* to, UConverter* from, std::string_view input, std::string& out, std::size_t& consumed) {
  std::unique_ptr<UChar[]> pivot(new UChar[kPivotUnits]);
  UChar* pivot_source = pivot.get();
  UChar* pivot_target = pivot.get();
  out.resize(input.size() + input.size() / 8 + 64);
  std::size_t written = 0;
  const char* source = input.data();
  bool reset = true;
  for (;;) {
    char* target = out.data() + written;
    UErrorCode status = U_ZERO_ERROR;
    ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, input.data() + input.size(), pivot.get(),
                   &pivot_source, &pivot_target, pivot.get() + kPivotUnits, reset, true, &status);
    reset = false;
    written = static_cast<std::size_t>(target - out.data());
    if (status == U_BUFFER_OVERFLOW_ERROR) {
      // Continued with the same pivot, the conversion picks up where it stopped.
      out.resize(out.size() + out.size() / 2);
      continue;
    }
    consumed = static_cast<std::size_t>(source - input.data());
    out.resize(written);
    return status;
  }
}

// The offset counts from 0, as a hex viewer shows it; "UTF-8" stands for
// "utf-8-sig" too, which only a programmer would know apart.
std::string InvalidTextCause(std::string_view encoding, std::size_t offset) {
  const std::string name = IsUtf8Encoding(encoding) ? std::string("UTF-8") : PrintableText(encoding);
  return "the file is not " + name + " text: the byte at offset " + std::to_string(offset) + " is no " + name +
         " character";
}

// Decodes with ICU into `out`.
// Whether `words` eight-byte words from `bytes` on are all ASCII.
bool IsAscii(const unsigned char* bytes, std::size_t words) {
  std::uint64_t high_bits = 0;
  for (std::size_t w = 0; w < words; ++w) {
    std::uint64_t word = 0;
    std::memcpy(&word, bytes + w * sizeof word, sizeof word);
    high_bits |= word & 0x8080808080808080u;
  }
  return high_bits == 0;
}

// An encoding of one byte per character, decoded through a table of the
// 256 bytes that ICU fills once. It is ICU's decoding, only without its
// per-byte work on the way through a pivot.
class ByteTable {
 public:
  static bool Applies(UConverter* converter) {
    const UConverterType type = ucnv_getType(converter);
    return (type == UCNV_SBCS || type == UCNV_LATIN_1 || type == UCNV_US_ASCII) && ucnv_getMaxCharSize(converter) == 1;
  }

  /// `converter` stops at a byte it lacks.
  explicit ByteTable(UConverter* converter) {
    for (int byte = 0; byte < 256; ++byte) {
      const char source = static_cast<char>(byte);
      UChar unit[2];
      UErrorCode status = U_ZERO_ERROR;
      ucnv_reset(converter);
      const int32_t units = ucnv_toUChars(converter, unit, 2, &source, 1, &status);
      Entry& entry = entries_[byte];
      if (U_FAILURE(status) || units != 1 || U16_IS_SURROGATE(unit[0])) continue;
      int32_t length = 0;
      U8_APPEND_UNSAFE(entry.utf8, length, unit[0]);
      entry.length = static_cast<std::uint8_t>(length);
    }
    ucnv_reset(converter);
    for (int byte = 0; byte < 0x80; ++byte) {
      const Entry& entry = entries_[byte];
      ascii_unchanged_ = ascii_unchanged_ && entry.length == 1 && entry.utf8[0] == static_cast<char>(byte);
    }
  }

  /// Decodes `bytes` into `out`; false at the first byte the encoding lacks.
  bool Decode(std::string_view bytes, std::string& out) const {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    out.clear();
    out.reserve(bytes.size() + bytes.size() / 4);
    std::size_t i = 0;
    while (i < bytes.size()) {
      // Where ASCII stays as it is, a run of it is copied whole.
      std::size_t run = i;
      if (ascii_unchanged_) {
        while (run + sizeof(std::uint64_t) <= bytes.size() && IsAscii(data + run, 1)) run += sizeof(std::uint64_t);
        while (run < bytes.size() && data[run] < 0x80) ++run;
      }
      out.append(bytes.data() + i, run - i);
      i = run;
      if (i == bytes.size()) break;
      const Entry& entry = entries_[data[i]];
      if (entry.length == 0) return false;
      out.append(entry.utf8, entry.length);
      ++i;
    }
    return true;
  }

 private:
  struct Entry {
    char utf8[3] = {};
    std::uint8_t length = 0;  // 0 for a byte the encoding lacks
  };
  Entry entries_[256];
  bool ascii_unchanged_ = true;
};

bool DecodeWithIcu(UConverter* from, std::string_view bytes, std::string_view encoding, std::string& out,
                   std::string& cause) {
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(from, UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) return false;
  // A byte the table lacks is left to ICU, which names it.
  if (ByteTable::Applies(from) && ByteTable(from).Decode(bytes, out)) return true;
  Converter to = Open("UTF-8", cause);
  if (!to) return false;
  std::size_t consumed = 0;
  if (U_FAILURE(Convert(to.get(), from, bytes, out, consumed))) {
    // ICU stops past the offending sequence; step back over it so the byte
    // named is the first bad one, counted from the start of the file.
    char invalid[32];
    int8_t invalid_length = sizeof(invalid);
    UErrorCode ignored = U_ZERO_ERROR;
    ucnv_getInvalidChars(from, invalid, &invalid_length, &ignored);
    if (U_FAILURE(ignored)) invalid_length = 0;
    cause = InvalidTextCause(encoding,
                             consumed - std::min<std::size_t>(consumed, static_cast<std::size_t>(invalid_length)));
    return false;
  }
  return true;
}

// UTF-8 needs no conversion, only the check ICU's converter would make.
bool CheckUtf8(std::string_view text, std::string_view encoding, std::size_t start, std::string& cause) {
  const std::size_t invalid = FindInvalidUtf8(text.substr(start));
  if (invalid == std::string_view::npos) return true;
  cause = InvalidTextCause(encoding, start + invalid);
  return false;
}

std::size_t DroppedMark(std::string_view text, std::string_view encoding) {
  return encoding == "utf-8-sig" && text.substr(0, kBom.size()) == kBom ? kBom.size() : 0;
}

}  // namespace

bool IsKnownEncoding(std::string_view encoding) {
  std::string cause;
  return Open(encoding, cause) != nullptr;
}

std::size_t FindInvalidUtf8(std::string_view text) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t size = text.size();
  std::size_t i = 0;
  while (i < size) {
    // ASCII a block at a time: most of a cross-table is ASCII.
    if (i + 4 * sizeof(std::uint64_t) <= size && IsAscii(bytes + i, 4)) {
      i += 4 * sizeof(std::uint64_t);
      continue;
    }
    if (i + sizeof(std::uint64_t) <= size && IsAscii(bytes + i, 1)) {
      i += sizeof(std::uint64_t);
      continue;
    }
    const unsigned char lead = bytes[i];
    if (lead < 0x80) {
      ++i;
      continue;
    }
    // The well-formed sequences of the Unicode standard: no overlong forms,
    // no surrogates, nothing above U+10FFFF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      if (lead == 0xE0) low = 0xA0;
      if (lead == 0xED) high = 0x9F;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      if (lead == 0xF0) low = 0x90;
      if (lead == 0xF4) high = 0x8F;
    } else {
      return i;
    }
    if (i + 1 >= size || bytes[i + 1] < low || bytes[i + 1] > high) return i;
    for (std::size_t k = 2; k < length; ++k) {
      if (i + k >= size || (bytes[i + k] & 0xC0) != 0x80) return i;
    }
    i += length;
  }
  return std::string_view::npos;
}

bool IsUtf8Encoding(std::string_view encoding) {
  std::string cause;
  const Converter converter = Open(encoding, cause);
  return converter && IsUtf8(converter.get());
}

bool DecodeText(std::string_view bytes, std::string_view encoding, std::string& utf8, std::string& cause) {
  Converter from = Open(encoding, cause);
  if (!from) return false;
  if (IsUtf8(from.get())) {
    const std::size_t start = DroppedMark(bytes, encoding);
    if (!CheckUtf8(bytes, encoding, start, cause)) return false;
    utf8.assign(bytes.substr(start));
    return true;
  }
  std::string out;
  if (!DecodeWithIcu(from.get(), bytes, encoding, out, cause)) return false;
  utf8 = std::move(out);
  return true;
}

bool DecodeTextInPlace(std::string& text, std::string_view encoding, std::size_t& start, std::string& cause) {
  start = 0;
  Converter from = Open(encoding, cause);
  if (!from) return false;
  if (IsUtf8(from.get())) {
    const std::size_t mark = DroppedMark(text, encoding);
    if (!CheckUtf8(text, encoding, mark, cause)) return false;
    start = mark;
    return true;
  }
  std::string out;
  if (!DecodeWithIcu(from.get(), text, encoding, out, cause)) return false;
  text = std::move(out);
  return true;
}

namespace {

// Substitutes as ICU's own callback does, noting the first character that
// needed it.
void NoteAndSubstitute(const void* context, UConverterFromUnicodeArgs* args, const UChar* units, int32_t length,
                       UChar32 code_point, UConverterCallbackReason reason, UErrorCode* status) {
  auto* first = static_cast<UChar32*>(const_cast<void*>(context));
  if ((reason == UCNV_UNASSIGNED || reason == UCNV_ILLEGAL || reason == UCNV_IRREGULAR) && *first < 0) {
    *first = code_point;
  }
  UCNV_FROM_U_CALLBACK_SUBSTITUTE(nullptr, args, units, length, code_point, reason, status);
}

}  // namespace

bool EncodeText(std::string_view utf8, std::string_view encoding, std::string& bytes, std::string& cause) {
  std::string ignored;
  return EncodeText(utf8, encoding, bytes, cause, ignored);
}

bool EncodeText(std::string_view utf8, std::string_view encoding, std::string& bytes, std::string& cause,
                std::string& first_unwritable) {
  first_unwritable.clear();
  Converter to = Open(encoding == "utf-8-sig" ? std::string_view("utf-8") : encoding, cause);
  if (!to) return false;
  if (IsUtf8(to.get())) {
    // UTF-8 into UTF-8 gives the same bytes; only the check is left.
    if (FindInvalidUtf8(utf8) != std::string_view::npos) {
      cause = "the text could not be written as " + PrintableText(encoding);
      return false;
    }
    bytes.assign(utf8);
    return true;
  }
  Converter from = Open("UTF-8", cause);
  if (!from) return false;
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(from.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  ucnv_setSubstString(to.get(), u"?", 1, &status);
  UChar32 first = -1;
  ucnv_setFromUCallBack(to.get(), NoteAndSubstitute, &first, nullptr, nullptr, &status);
  if (U_FAILURE(status)) {
    cause = "the encoding " + PrintableText(encoding) + " cannot be used for writing";
    return false;
  }
  std::string out;
  std::size_t consumed = 0;
  if (U_FAILURE(Convert(to.get(), from.get(), utf8, out, consumed))) {
    cause = "the text could not be written as " + PrintableText(encoding);
    return false;
  }
  bytes = std::move(out);
  if (first >= 0) {
    char units[U8_MAX_LENGTH];
    std::int32_t length = 0;
    UBool error = false;
    U8_APPEND(units, length, U8_MAX_LENGTH, first, error);
    if (!error) first_unwritable.assign(units, static_cast<std::size_t>(length));
  }
  return true;
}

}  // namespace rankora
