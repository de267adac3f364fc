#include "core/text_encoding.h"

// Everything goes through ICU converters. The few names that ICU does not
// know under the spelling our users have in their settings files are mapped
// first; every other name reaches ICU as typed, and ICU matches it loosely
// (case, "-", "_" and blanks do not matter).

#include <unicode/ucnv.h>
#include <unicode/ucnv_err.h>

#include <algorithm>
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

// Runs `input` from one converter into the other. `out` is sized at
// `growth` bytes per input byte and cut to what was written; `consumed`
// says how much of the input was read before any failure.
UErrorCode Convert(UConverter* to, UConverter* from, std::string_view input, std::size_t growth, std::string& out,
                   std::size_t& consumed) {
  out.assign(input.size() * growth + 16, '\0');
  char* target = out.data();
  const char* source = input.data();
  UErrorCode status = U_ZERO_ERROR;
  ucnv_convertEx(to, from, &target, out.data() + out.size(), &source, input.data() + input.size(), nullptr, nullptr,
                 nullptr, nullptr, true, true, &status);
  consumed = static_cast<std::size_t>(source - input.data());
  out.resize(static_cast<std::size_t>(target - out.data()));
  return status;
}

}  // namespace

bool IsKnownEncoding(std::string_view encoding) {
  std::string cause;
  return Open(encoding, cause) != nullptr;
}

bool DecodeText(std::string_view bytes, std::string_view encoding, std::string& utf8, std::string& cause) {
  Converter from = Open(encoding, cause);
  if (!from) return false;
  std::size_t skipped = 0;
  if (encoding == "utf-8-sig" && bytes.substr(0, kBom.size()) == kBom) {
    bytes.remove_prefix(kBom.size());
    skipped = kBom.size();
  }

  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(from.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  Converter to = Open("UTF-8", cause);
  if (!to || U_FAILURE(status)) return false;

  // Each source byte gives at most one UTF-16 unit, which gives at most three UTF-8 bytes.
  std::string out;
  std::size_t consumed = 0;
  status = Convert(to.get(), from.get(), bytes, 3, out, consumed);
  if (U_FAILURE(status)) {
    // ICU stops past the offending sequence; step back over it so the byte
    // named is the first bad one, counted from the start of the file.
    char invalid[32];
    int8_t invalid_length = sizeof(invalid);
    UErrorCode ignored = U_ZERO_ERROR;
    ucnv_getInvalidChars(from.get(), invalid, &invalid_length, &ignored);
    if (U_FAILURE(ignored)) invalid_length = 0;
    const std::size_t offset = skipped + consumed - std::min<std::size_t>(consumed, static_cast<std::size_t>(invalid_length));
    cause = "the file is not valid " + PrintableText(encoding) + " text (byte " + std::to_string(offset + 1) + ")";
    if (status == U_BUFFER_OVERFLOW_ERROR) cause = "the file could not be decoded as " + PrintableText(encoding);
    return false;
  }
  utf8 = std::move(out);
  return true;
}

bool EncodeText(std::string_view utf8, std::string_view encoding, std::string& bytes, std::string& cause) {
  Converter to = Open(encoding == "utf-8-sig" ? std::string_view("utf-8") : encoding, cause);
  if (!to) return false;
  Converter from = Open("UTF-8", cause);
  if (!from) return false;
  UErrorCode status = U_ZERO_ERROR;
  ucnv_setToUCallBack(from.get(), UCNV_TO_U_CALLBACK_STOP, nullptr, nullptr, nullptr, &status);
  ucnv_setSubstString(to.get(), u"?", 1, &status);
  ucnv_setFromUCallBack(to.get(), UCNV_FROM_U_CALLBACK_SUBSTITUTE, nullptr, nullptr, nullptr, &status);
  if (U_FAILURE(status)) {
    cause = "the encoding " + PrintableText(encoding) + " cannot be used for writing";
    return false;
  }
  // Four bytes per UTF-8 byte covers every encoding ICU offers, UTF-32 included.
  std::string out;
  std::size_t consumed = 0;
  if (U_FAILURE(Convert(to.get(), from.get(), utf8, 4, out, consumed))) {
    cause = "the text could not be written as " + PrintableText(encoding);
    return false;
  }
  bytes = std::move(out);
  return true;
}

}  // namespace rankora
