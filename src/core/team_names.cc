#include "core/team_names.h"

// ICU works on UTF-16; a name is converted only when a byte shows that it
// may hold a character at or above U+0300, below which every character is
// already composed and no combining mark exists. That keeps the reading of
// thousands of plain names free of any conversion.

#include <unicode/normalizer2.h>
#include <unicode/unistr.h>

#include <algorithm>
#include <unordered_map>

namespace rankora {

namespace {

// UTF-8 lead bytes from 0xCC on start characters from U+0300.
bool MayNeedComposing(std::string_view name) {
  return std::any_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) >= 0xCC; });
}

bool IsValidUtf8(std::string_view text, icu::UnicodeString& utf16) {
  utf16 = icu::UnicodeString::fromUTF8(icu::StringPiece(text.data(), static_cast<std::int32_t>(text.size())));
  std::string back;
  utf16.toUTF8String(back);
  return back == text;
}

}  // namespace

std::string ComposedName(std::string_view name) {
  if (!MayNeedComposing(name)) return std::string(name);
  UErrorCode status = U_ZERO_ERROR;
  const icu::Normalizer2* nfc = icu::Normalizer2::getNFCInstance(status);
  icu::UnicodeString utf16;
  if (U_FAILURE(status) || !IsValidUtf8(name, utf16)) return std::string(name);
  if (nfc->quickCheck(utf16, status) == UNORM_YES && U_SUCCESS(status)) return std::string(name);
  const icu::UnicodeString composed = nfc->normalize(utf16, status);
  if (U_FAILURE(status)) return std::string(name);
  std::string out;
  composed.toUTF8String(out);
  return out;
}

std::vector<std::pair<std::string, std::string>> NamesDifferingOnlyByCase(const std::vector<std::string>& names) {
  std::vector<std::pair<std::string, std::string>> pairs;
  std::unordered_map<std::string, std::size_t> first_of_fold;
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    icu::UnicodeString folded =
        icu::UnicodeString::fromUTF8(icu::StringPiece(name.data(), static_cast<std::int32_t>(name.size())));
    folded.foldCase();
    std::string key;
    folded.toUTF8String(key);
    const auto [found, added] = first_of_fold.try_emplace(key, i);
    if (!added && names[found->second] != name) pairs.emplace_back(names[found->second], name);
  }
  return pairs;
}

}  // namespace rankora
