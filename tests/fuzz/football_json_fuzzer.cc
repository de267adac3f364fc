// Fuzz target: the JSON match-file reader. The input is the file's text. It
// must be read into listed matches that keep the record's promises, or be
// refused with a ReadError at a place, its cause one sentence; both are
// valid UTF-8, whatever bytes the file holds.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_set>

#include "core/settings.h"
#include "fuzz_support.h"
#include "input/football_json.h"
#include "input/read_error.h"

namespace {

using rankora::fuzzing::Check;

// The reader is linear in the text; beyond this an input only slows the run.
constexpr std::size_t kMaxInput = 256 * 1024;

bool IsSentence(const std::string& text) {
  return text.size() >= 2 && text.front() >= 'A' && text.front() <= 'Z' && text.back() == '.';
}

bool InRange(std::int32_t index, std::size_t count) {
  return index == rankora::kNoStage || (index >= 0 && static_cast<std::size_t>(index) < count);
}

void CheckListed(const rankora::ListedMatches& listed, std::string_view text) {
  std::unordered_set<std::string> names;
  for (const std::string& name : listed.names) {
    Check(!name.empty() && name == rankora::TrimBlanks(name), "a team name empty or not trimmed");
    Check(names.insert(name).second, "a team named twice");
  }
  const std::uint64_t lines = static_cast<std::uint64_t>(std::count(text.begin(), text.end(), '\n')) + 1;
  for (const rankora::ListedMatch& match : listed.matches) {
    Check(match.host < listed.names.size() && match.guest < listed.names.size(), "a team out of range");
    Check(match.host != match.guest, "a team playing itself");
    Check(!match.counts || (match.host_goals >= 0 && match.guest_goals >= 0), "negative goals");
    Check(!match.forfeit, "a forfeit the format cannot mark");
    Check(match.time == rankora::kNoTime || (match.time >= 0 && match.time < 24 * 60), "a time outside a day");
    Check(match.round == rankora::kNoRound || match.round >= 0, "a negative round number");
    Check(InRange(match.stage, listed.stages.size()) && InRange(match.group, listed.groups.size()),
          "a stage or group out of range");
    Check(match.line >= 1 && match.line <= lines, "a match outside the text's lines");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > kMaxInput) return 0;
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  // Only its safety is at stake: any answer may be right for random bytes.
  static_cast<void>(rankora::LooksLikeFootballJson(text));
  rankora::ListedMatches listed;
  try {
    listed = rankora::ReadFootballJson(text);
  } catch (const rankora::ReadError& error) {
    Check(error.cell_name().empty() && !error.location().empty(), "a refusal without its place");
    Check(IsSentence(error.cause()), "a cause that is not one sentence");
    Check(rankora::fuzzing::IsUtf8(error.location()) && rankora::fuzzing::IsUtf8(error.cause()),
          "a refusal that is not UTF-8");
    return 0;
  }
  CheckListed(listed, text);
  return 0;
}
