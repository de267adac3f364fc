#pragma once

// The language of what a person reads in a run's output: the pane, the
// explanation, the page, the print and the workbook. Files made for other
// programs (the TXT and CSV tables) stay English whatever it is.
//
// The texts are marked where they are written, in the engine, with the
// macros below. They do nothing to the code; lupdate reads them as Qt's
// QT_TRANSLATE_NOOP family, so the texts land in the window's translation
// files under the context "Output", and the build turns those files into
// the table that Translate looks up. The engine so shares the window's
// translations without linking Qt.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

#include "core/settings.h"

/// A text of the output, to be looked up by Translate.
#define RANKORA_TR(context, text) text
/// The same, for a text that needs a note to tell it from another with the
/// same words (the "D" of draws and the "D" of lots).
#define RANKORA_TR3(context, text, disambiguation) text
/// A text with a count in it, written "%n", for TranslateCount.
#define RANKORA_TR_N(context, text) text

namespace rankora {

enum class OutputLanguage : std::uint8_t { kEnglish, kPolish };

/// The language named by the stored value ("en" or "pl"); false for any
/// other, leaving `language` untouched.
bool ParseOutputLanguage(std::string_view value, OutputLanguage& language);

/// The language the settings choose; English when their value is unknown.
OutputLanguage OutputLanguageOf(const Settings& settings);

/// The language's code for an HTML page's lang attribute: "en" or "pl".
std::string_view LanguageCode(OutputLanguage language);

/// `source` in `language`: itself in English, and in a language whose
/// translation lacks it.
std::string_view Translate(OutputLanguage language, std::string_view source, std::string_view disambiguation = {});

/// A text marked with RANKORA_TR_N in `language`, in the plural form that
/// `count` takes, with "%n" replaced by the count.
std::string TranslateCount(OutputLanguage language, std::string_view source, std::int64_t count);

/// `pattern` with "%1" to "%9" replaced by the arguments in one pass, so
/// an argument that holds "%2" stays as it is. A number without its
/// argument stays in the text.
std::string FillArguments(std::string_view pattern, std::initializer_list<std::string_view> arguments);

/// Which of Polish's three plural forms `count` takes: 0 for one, 1 for 2-4
/// (22-24, ... but not 12-14), 2 for the rest.
int PolishPluralForm(std::int64_t count);

}  // namespace rankora
