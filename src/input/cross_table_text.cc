#include "input/cross_table_text.h"

#include <unicode/utf8.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <ios>
#include <string_view>
#include <system_error>
#include <utility>

#include "core/printable_text.h"
#include "core/text_encoding.h"
#include "input/message_text.h"
#include "input/read_error.h"

namespace rankora {

namespace {

// Faults of the file as a whole are found before any cell is read.
constexpr const char* kWholeFileCell = "A1";

// The causes that come from the encoding layer are phrased as clauses.
std::string AsSentence(std::string clause) {
  if (!clause.empty() && clause.front() >= 'a' && clause.front() <= 'z') {
    clause.front() = static_cast<char>(clause.front() - 'a' + 'A');
  }
  if (clause.empty() || clause.back() != '.') clause.push_back('.');
  return clause;
}

// Where the encoding is set, in the words of the program the user sees.
std::string EncodingAdvice(FrontEnd front_end) {
  if (front_end == FrontEnd::kCommandLine) {
    return "Give the file's encoding with --set input_encoding=NAME, e.g. --set input_encoding=windows-1250.";
  }
  return "Settings tab, \"Character encoding\": choose the file's encoding, e.g. Windows-1250.";
}

std::string ReadFileBytes(const std::string& path) {
  const std::filesystem::path file(path);
  const auto fail = [&path]() {
    // The path in full: cut short it would not say which file was meant.
    return ReadError(kWholeFileCell, "The file \"" + PrintableText(path) + "\" cannot be opened or read.");
  };
  std::error_code error;
  // Only a regular file: opening a pipe or a device could block for ever.
  if (!std::filesystem::is_regular_file(file, error)) throw fail();
  const std::uintmax_t size = std::filesystem::file_size(file, error);
  std::ifstream in(file, std::ios::binary);
  if (error || !in.is_open() || size > std::string().max_size()) throw fail();
  std::string bytes(static_cast<std::size_t>(size), '\0');
  in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  if (!in || static_cast<std::uintmax_t>(in.gcount()) != size) throw fail();
  return bytes;
}

// The number of characters in UTF-8 text, or -1 where it is not valid UTF-8.
std::int64_t CountCharacters(std::string_view text) {
  std::int64_t count = 0;
  std::size_t offset = 0;
  while (offset < text.size()) {
    const std::string_view rest = text.substr(offset, U8_MAX_LENGTH);
    std::int32_t step = 0;
    UChar32 character = 0;
    U8_NEXT(rest.data(), step, static_cast<std::int32_t>(rest.size()), character);
    if (character < 0) return -1;
    offset += static_cast<std::size_t>(step);
    ++count;
  }
  return count;
}

}  // namespace

CrossTableText LoadCrossTableText(const Settings& settings) {
  CrossTableText text = LoadLeagueText(settings);
  CheckCellSeparator(settings);
  return text;
}

CrossTableText LoadLeagueText(const Settings& settings) {
  return DecodeLeagueText(settings, ReadFileBytes(settings.league_file));
}

CrossTableText DecodeLeagueText(const Settings& settings, std::string bytes) {
  CrossTableText text;
  text.buffer = std::move(bytes);
  std::string cause;
  if (!DecodeTextInPlace(text.buffer, settings.input_encoding, text.start, cause)) {
    throw ReadError(kWholeFileCell, AsSentence(cause) + " " + EncodingAdvice(settings.front_end));
  }
  return text;
}

void CheckCellSeparator(const Settings& settings) {
  const std::string& separator = settings.data_separator;
  const std::int64_t characters = CountCharacters(separator);
  if (characters == 1) return;
  const std::string what = characters == 0 ? "empty" : characters < 0 ? "not valid text" : QuoteForMessage(separator);
  throw ReadError(kWholeFileCell, "The cell separator must be exactly one character, but it is " + what + ".");
}

}  // namespace rankora
