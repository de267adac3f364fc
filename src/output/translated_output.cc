#include "output/translated_output.h"

// The pane's heading lines are translated word by word rather than built
// again: the TXT heading fixes where each column ends, and the translated
// words are set to end at the same places, so they stay over their numbers.

#include <algorithm>
#include <limits>
#include <vector>

#include "output/text_layout.h"

namespace rankora {

namespace {

// Marked here for the translations; looked up by the pattern a numbered
// head makes.
[[maybe_unused]] constexpr std::string_view kNumberedHeads[] = {
    RANKORA_TR("Output", "h2h games %1"),           RANKORA_TR("Output", "h2h points %1"),
    RANKORA_TR("Output", "h2h point averange %1"),  RANKORA_TR("Output", "h2h point ratio %1"),
    RANKORA_TR("Output", "h2h goal difference %1"), RANKORA_TR("Output", "h2h away goals for %1"),
    RANKORA_TR("Output", "h2h goals for %1"),       RANKORA_TR("Output", "after %1"),
    RANKORA_TR("Output", "points after %1"),
};

// The abbreviations of the TXT heading lines, looked up with the note of
// their table: the essential table's "D" is drawing lots, the others' draws.
constexpr std::string_view kHeadingNote = "column head";
constexpr std::string_view kEssentialHeadingNote = "essential column head";

[[maybe_unused]] constexpr std::string_view kHeadingAbbreviations[] = {
    //: games
    RANKORA_TR3("Output", "G", "column head"),
    //: points
    RANKORA_TR3("Output", "P", "column head"),
    //: goals for
    RANKORA_TR3("Output", "GF", "column head"),
    //: goals against
    RANKORA_TR3("Output", "GA", "column head"),
    //: wins
    RANKORA_TR3("Output", "W", "column head"),
    //: draws
    RANKORA_TR3("Output", "D", "column head"),
    //: losses
    RANKORA_TR3("Output", "L", "column head"),
    //: over the columns of the home games
    RANKORA_TR3("Output", "home", "column head"),
    //: over the columns of the away games
    RANKORA_TR3("Output", "away", "column head"),
    //: the last results, such as WDLWW
    RANKORA_TR3("Output", "form", "column head"),
    //: the group a team played in, in the ranking across groups
    RANKORA_TR3("Output", "Group", "column head"),
    //: games
    RANKORA_TR3("Output", "G", "essential column head"),
    //: points
    RANKORA_TR3("Output", "P", "essential column head"),
    //: points per game
    RANKORA_TR3("Output", "PpG", "essential column head"),
    //: points ratio
    RANKORA_TR3("Output", "PR", "essential column head"),
    //: goal average
    RANKORA_TR3("Output", "GR", "essential column head"),
    //: goal difference
    RANKORA_TR3("Output", "GD", "essential column head"),
    //: goals scored
    RANKORA_TR3("Output", "GF", "essential column head"),
    //: wins
    RANKORA_TR3("Output", "W", "essential column head"),
    //: away wins
    RANKORA_TR3("Output", "AW", "essential column head"),
    //: the ranking given in the file
    RANKORA_TR3("Output", "R", "essential column head"),
    //: drawing lots
    RANKORA_TR3("Output", "D", "essential column head"),
    //: away goals
    RANKORA_TR3("Output", "AG", "essential column head"),
    //: the opponents' points
    RANKORA_TR3("Output", "OP", "essential column head"),
    //: the opponents' goal difference
    RANKORA_TR3("Output", "OGD", "essential column head"),
    //: the opponents' goals scored
    RANKORA_TR3("Output", "OGF", "essential column head"),
    //: points lost
    RANKORA_TR3("Output", "PL", "essential column head"),
    //: head-to-head games
    RANKORA_TR3("Output", "m", "essential column head"),
    //: head-to-head points
    RANKORA_TR3("Output", "p", "essential column head"),
    //: head-to-head points per game
    RANKORA_TR3("Output", "ppg", "essential column head"),
    //: head-to-head points ratio
    RANKORA_TR3("Output", "pr", "essential column head"),
    //: head-to-head goal difference
    RANKORA_TR3("Output", "gd", "essential column head"),
    //: head-to-head away goals
    RANKORA_TR3("Output", "agf", "essential column head"),
    //: head-to-head goals scored
    RANKORA_TR3("Output", "gf", "essential column head"),
};

// The letters of a team's form, looked up with their own note: the "D" of
// a draw is not the "D" of drawing lots.
constexpr std::string_view kFormNote = "form letter";

[[maybe_unused]] constexpr std::string_view kFormLetters[] = {
    //: a won game in a team's form, such as WDLWW
    RANKORA_TR3("Output", "W", "form letter"),
    //: a drawn game in a team's form
    RANKORA_TR3("Output", "D", "form letter"),
    //: a lost game in a team's form
    RANKORA_TR3("Output", "L", "form letter"),
};

bool IsAsciiLetter(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

// A run of characters other than blanks (such as "GF:GA"), its letters
// translated.
struct Token {
  int end = 0;  // the column after its last character
  std::string text;
  int width = 0;
  bool word = false;  // a word over a group of columns ("home"), which keeps its start
};

std::string TranslatedToken(OutputLanguage language, std::string_view note, std::string_view token) {
  std::string out;
  for (std::size_t i = 0; i < token.size();) {
    std::size_t end = i;
    while (end < token.size() && IsAsciiLetter(token[end])) ++end;
    if (end == i) {
      out += token[i++];
      continue;
    }
    out.append(Translate(language, token.substr(i, end - i), note));
    i = end;
  }
  return out;
}

std::vector<Token> Tokens(OutputLanguage language, std::string_view note, std::string_view line) {
  std::vector<Token> tokens;
  int column = 0;
  for (std::size_t i = 0; i < line.size();) {
    if (line[i] == ' ') {
      ++i;
      ++column;
      continue;
    }
    std::size_t end = i;
    while (end < line.size() && line[end] != ' ') ++end;
    const std::string_view token = line.substr(i, end - i);
    const int begin = column;
    column += DisplayWidth(token);
    Token translated{
        column, TranslatedToken(language, note, token), 0,
        token.size() >= 4 && std::all_of(token.begin(), token.end(), [](char c) { return c >= 'a' && c <= 'z'; })};
    translated.width = DisplayWidth(translated.text);
    if (translated.word) translated.end = begin + translated.width;
    tokens.push_back(std::move(translated));
    i = end;
  }
  return tokens;
}

}  // namespace

std::string TranslatedHead(OutputLanguage language, std::string_view head) {
  if (language == OutputLanguage::kEnglish) return std::string(head);
  const std::string_view exact = Translate(language, head);
  if (exact.data() != head.data()) return std::string(exact);
  std::size_t digits = head.size();
  while (digits > 0 && head[digits - 1] >= '0' && head[digits - 1] <= '9') --digits;
  if (digits == head.size() || digits == 0 || head[digits - 1] != ' ') return std::string(head);
  const std::string pattern = std::string(head.substr(0, digits)) + "%1";
  const std::string_view translated = Translate(language, pattern);
  if (translated.data() == pattern.data()) return std::string(head);
  return FillArguments(translated, {head.substr(digits)});
}

std::string TranslatedForm(OutputLanguage language, std::string_view form) {
  if (language == OutputLanguage::kEnglish) return std::string(form);
  std::string out;
  for (std::size_t i = 0; i < form.size(); ++i) out.append(Translate(language, form.substr(i, 1), kFormNote));
  return out;
}

std::string PaneHeading(OutputLanguage language, TableKind kind, std::string_view line) {
  if (language == OutputLanguage::kEnglish) return std::string(line);
  const std::string_view note = kind == TableKind::kEssential ? kEssentialHeadingNote : kHeadingNote;
  std::vector<Token> tokens = Tokens(language, note, line);
  // From the right: each token ends where its English one did, or one blank
  // before the token after it where that has moved left.
  int limit = std::numeric_limits<int>::max();
  for (auto token = tokens.rbegin(); token != tokens.rend(); ++token) {
    token->end = std::min(token->end, limit);
    limit = token->end - token->width - 1;
  }
  // A line too full to move left is set from the left with one blank between.
  if (!tokens.empty() && tokens.front().end - tokens.front().width < 0) {
    int column = 0;
    for (Token& token : tokens) {
      token.end = column + token.width;
      column = token.end + 1;
    }
  }
  std::string out;
  int column = 0;
  for (const Token& token : tokens) {
    const int begin = token.end - token.width;
    AppendBlanks(out, begin - column);
    out += token.text;
    column = token.end;
  }
  return out;
}

}  // namespace rankora
