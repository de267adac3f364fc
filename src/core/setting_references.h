#pragma once

// The "%" escapes in the values of a settings-file section: "%%" stands for
// "%", and "%(key)s" for the value of that key in the same section, itself
// resolved the same way.

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace rankora {

/// Resolves the values of one section. A key is resolved once and kept (a
/// few times at most when it sits in a chain that runs too deep), so a value
/// that names another many times costs no more than copying its text, and a
/// text stops growing as soon as it would pass the limit.
class SectionReferences {
 public:
  /// Longest chain of references a value may lead through.
  static constexpr int kMaxDepth = 10;

  /// `entries` (lower-case keys, raw values) must outlive this object.
  SectionReferences(const std::vector<std::pair<std::string, std::string>>& entries, std::size_t max_bytes);

  /// The value of `key`, which must be in the section, resolved. Returns
  /// false with the reason, a clause such as "it holds a \"%\" that ...",
  /// when the value holds any other "%", names a key that is not there,
  /// leads through more than kMaxDepth references (a loop does) or would
  /// grow past `max_bytes`.
  bool Resolve(const std::string& key, std::string& value, std::string& reason);

 private:
  enum class State { kNew, kRunning, kDone, kFailed, kTooDeep };
  struct Node {
    State state = State::kNew;
    std::string text;    // kDone: the resolved value
    int height = 0;      // kDone: the longest chain below; kTooDeep: the depth left that was too little
    std::string origin;  // kFailed: the key whose value is at fault
    std::string fault;   // kFailed: what is wrong with it
  };

  // Each returns kDone, kFailed or kTooDeep.
  State Visit(const std::string& key, int depth_left, const Node*& node);
  State Expand(std::string_view raw, int depth_left, Node& node, const std::string& key);
  static State Fail(Node& node, const std::string& origin, std::string fault);

  std::unordered_map<std::string_view, const std::string*> raw_;
  std::unordered_map<std::string, Node> nodes_;
  std::size_t max_bytes_;
};

}  // namespace rankora
