#pragma once

// A JSON text read into a document, remembering where its outer objects and
// arrays start, so that a reader can point at the line of what it refuses.
//
// Where a failure points (ReadError::location): "line L, column C", lines
// and columns counted from 1, columns in characters:
// - a text that is not JSON (or holds bytes that are not UTF-8) points where
//   the parser stopped;
// - an object or array nested deeper than kMaxJsonNesting points at its
//   opening bracket.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include <nlohmann/json.hpp>

namespace rankora {

/// Deeper nesting is refused: no match file needs it, and a few hundred
/// thousand brackets would otherwise make a document whose recursive
/// handling can exhaust the stack.
inline constexpr std::size_t kMaxJsonNesting = 512;

/// Starts are remembered for objects and arrays up to this depth (the root
/// is at depth 0): enough for a match inside a round, few enough to cost
/// little on a large file.
inline constexpr std::size_t kMaxRememberedDepth = 4;

struct TextPosition {
  std::uint64_t line = 1;    ///< 1-based
  std::uint64_t column = 1;  ///< 1-based, in characters
};

struct JsonDocument {
  nlohmann::json root;
  /// Where each object or array up to kMaxRememberedDepth starts (its
  /// opening bracket), by its JSON pointer: "" for the root,
  /// "/rounds/0/matches/3". Of repeated keys the last counts, as in `root`.
  std::unordered_map<std::string, TextPosition> starts;
};

/// Reads `text`, a UTF-8 BOM allowed before it. Throws ReadError at the
/// place where it stops being JSON (see above).
JsonDocument ReadJsonDocument(std::string_view text);

/// "line 3, column 14".
std::string PlaceName(const TextPosition& position);

/// A key as a step of a JSON pointer: "~" written "~0" and "/" written "~1".
std::string PointerStep(std::string_view key);

}  // namespace rankora
