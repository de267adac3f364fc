/*
 * Finds the wording of an output text in the chosen language and puts counts or arguments into it.
 * A lookup goes by the source text together with its disambiguation, and a text without an entry
 * falls back to its source, so a gap in the translations never stops a run. For a text with a
 * count, the plural form is chosen first and the number is written into that form afterwards.
 */
#include "core/output_language.h"

// The translations are sorted arrays made at build time, so a lookup is a
// binary search over constant data: no set-up, nothing shared that changes,
// and leagues run in parallel may look up at once.

#include <algorithm>
#include <span>
#include <tuple>

#include "core/output_text_table.h"

namespace rankora {

namespace {

const OutputTextEntry* Find(std::span<const OutputTextEntry> table, std::string_view source,
                            std::string_view disambiguation) {
  const auto key = std::tie(source, disambiguation);
  const auto found = std::lower_bound(table.begin(), table.end(), key, [](const OutputTextEntry& entry, const auto& k) {
    return std::tie(entry.source, entry.disambiguation) < k;
  });
  // lower_bound stops at the first entry not below the key, which may be another text, so both
  // parts are compared again.
  if (found == table.end() || found->source != source || found->disambiguation != disambiguation) return nullptr;
  return &*found;
}

// English has two forms: one (either sign), and the rest.
std::size_t FormIndex(OutputLanguage language, std::int64_t count) {
  if (language == OutputLanguage::kPolish) return static_cast<std::size_t>(PolishPluralForm(count));
  return count == 1 || count == -1 ? 0 : 1;
}

std::string ReplaceCount(std::string_view text, std::int64_t count) {
  const std::string number = std::to_string(count);
  std::string out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 1 < text.size() && text[i + 1] == 'n') {
      out += number;
      ++i;
    } else {
      out += text[i];
    }
  }
  return out;
}

}  // namespace

bool ParseOutputLanguage(std::string_view value, OutputLanguage& language) {
  if (value == "en") {
    language = OutputLanguage::kEnglish;
  } else if (value == "pl") {
    language = OutputLanguage::kPolish;
  } else {
    return false;
  }
  return true;
}

OutputLanguage OutputLanguageOf(const Settings& settings) {
  OutputLanguage language = OutputLanguage::kEnglish;
  // The result can be ignored: an unknown value leaves the English set above.
  ParseOutputLanguage(settings.output_language, language);
  return language;
}

std::string_view LanguageCode(OutputLanguage language) { return language == OutputLanguage::kPolish ? "pl" : "en"; }

std::string_view Translate(OutputLanguage language, std::string_view source, std::string_view disambiguation) {
  if (language == OutputLanguage::kEnglish) return source;
  const OutputTextEntry* entry = Find(PolishOutputTexts(), source, disambiguation);
  // The view may point into the caller's `source`, which must then outlive it.
  return entry != nullptr ? entry->forms[0] : source;
}

std::string TranslateCount(OutputLanguage language, std::string_view source, std::int64_t count) {
  const auto table = language == OutputLanguage::kPolish ? PolishOutputTexts() : EnglishOutputTexts();
  const OutputTextEntry* entry = Find(table, source, {});
  if (entry == nullptr) return ReplaceCount(source, count);
  // An entry with fewer forms than the language uses gives its last one: form 2 with a form_count
  // of 1 becomes index 0. The subtraction needs a form_count of at least 1.
  const std::size_t form = std::min(FormIndex(language, count), entry->form_count - 1);
  return ReplaceCount(entry->forms[form], count);
}

std::string FillArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments) {
  std::string out;
  out.reserve(pattern.size());
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
    // For a character below '1' this wraps to a huge index, which the digit test below keeps from
    // use. With one argument, "%2" gives index 1, which is out of range, so it is copied as it
    // stands.
    const auto index = static_cast<std::size_t>(next - '1');
    if (pattern[i] == '%' && next >= '1' && next <= '9' && index < arguments.size()) {
      out.append(arguments.begin()[index]);
      ++i;
    } else {
      out += pattern[i];
    }
  }
  return out;
}

int PolishPluralForm(std::int64_t count) {
  // The magnitude alone decides; taken mod 100 first so the minimum stays in range.
  const std::int64_t last_two = count % 100 < 0 ? -(count % 100) : count % 100;
  // Tested on the whole count, not its last digits: 21 and 101 end in 1 but take form 2.
  if (count == 1 || count == -1) return 0;
  const std::int64_t last = last_two % 10;
  // 22 passes with last digit 2 and takes form 1, while 112 leaves last_two at 12 and falls
  // through to form 2.
  if (last >= 2 && last <= 4 && (last_two < 12 || last_two > 14)) return 1;
  return 2;
}

}  // namespace rankora
