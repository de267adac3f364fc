/*
 * Splits a result cell into goals, words the cause when a part fails, and decides whether the
 * shorter reading of plain cells may be used. ReadResultCell takes the marks out first and checks
 * the host's part before the guest's, so the first bad part fills the fault. The fault holds a
 * view, so GoalsFaultCause must run before the cell or the scratch string changes.
 */
#include "input/result_cell.h"

#include "core/league_state.h"
#include "input/message_text.h"

namespace rankora {

namespace {

// `mark` must not be empty, or it would be found at 0 forever. Text joined by a removal is not
// searched again: "aabb" without "ab" leaves "ab".
std::string_view WithoutMark(std::string_view text, std::string_view mark, std::string& scratch) {
  scratch.clear();
  for (std::size_t at = text.find(mark); at != std::string_view::npos; at = text.find(mark)) {
    scratch.append(text.substr(0, at));
    text.remove_prefix(at + mark.size());
  }
  scratch.append(text);
  return scratch;
}

bool Goals(std::string_view part, const char* side, std::int64_t& goals, GoalsFault& fault) {
  if (ParseWholeNumber(part, goals) && goals != kNoResult) return true;
  fault = {side, part};
  return false;
}

}  // namespace

bool ReadResultCell(std::string_view cell, std::string_view mark, std::string_view separator, std::string& scratch,
                    ResultCell& result, GoalsFault& fault) {
  result = ResultCell();
  std::string_view text = cell;
  if (!mark.empty() && text.find(mark) != std::string_view::npos) {
    result.forfeit = true;
    text = WithoutMark(text, mark, scratch);
  }
  const std::size_t at = text.find(separator);
  // With "-" as separator, "2-1-0" has three parts and is no result, while "2-" has two and goes
  // on with an empty guest part.
  if (at == std::string_view::npos || text.find(separator, at + separator.size()) != std::string_view::npos) {
    return true;  // not exactly two parts: no result
  }
  if (!Goals(text.substr(0, at), "host's", result.host, fault)) return false;
  if (!Goals(text.substr(at + separator.size()), "guest's", result.guest, fault)) return false;
  result.counts = true;
  return true;
}

bool PlainResultsApply(const Settings& settings) {
  const std::string& result_separator = settings.result_separator;
  const std::string& cell_separator = settings.data_separator;
  if (result_separator.size() != 1 || cell_separator.size() != 1) return false;
  const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
  const char r = result_separator.front();
  const char c = cell_separator.front();
  if (is_digit(r) || is_digit(c) || r == c || r == '\n' || r == '\r') return false;
  const std::string& mark = settings.forfeit_mark;
  // With "-" as separator, a mark like "3-0" could stand inside a plain cell, where ReadResultCell
  // would cut it out; a mark holding another character, like "*", cannot.
  return mark.empty() || mark.find_first_not_of(std::string("0123456789") + r) != std::string::npos;
}

std::string GoalsFaultCause(const GoalsFault& fault, std::string_view cell_name, std::string_view cell) {
  const std::string_view number = TrimBlanks(fault.part);
  const std::string opening =
      "Cell " + std::string(cell_name) + " holds " + QuoteForMessage(cell) + ", and the " + fault.side + " goals";
  if (number.empty()) return opening + " are missing.";
  std::int64_t goals = 0;
  // Goals turns down a part that parses only when it equals kNoResult, so no other number gets
  // here.
  if (ParseWholeNumber(number, goals)) {
    return opening + " are " + std::to_string(goals) + ", a value that stands for a missing result.";
  }
  // One leading sign is skipped, so a signed run of digits that did not parse is called too large
  // rather than not whole.
  const std::string_view digits = number.substr(number.front() == '+' || number.front() == '-' ? 1 : 0);
  const bool only_digits = !digits.empty() && digits.find_first_not_of("0123456789") == std::string_view::npos;
  return opening + " " + QuoteForMessage(number) +
         (only_digits ? " are too large a number." : " are not a whole number.");
}

}  // namespace rankora
