#include "core/setting_references.h"

// Resolving walks the references depth first, with the depth still allowed
// passed down. A finished key keeps its text and the height of the chain
// below it, so that a later visit with enough depth left takes the text as
// it is. A key that ran out of depth keeps how much depth was too little and
// is walked again only with more; the depth left can only grow between such
// walks, so no key is walked more than kMaxDepth + 1 times. A key met again
// while its own walk is running is a loop and runs out of depth too.

#include <algorithm>

#include "core/printable_text.h"
#include "core/settings.h"

namespace rankora {

SectionReferences::SectionReferences(const std::vector<std::pair<std::string, std::string>>& entries,
                                     std::size_t max_bytes)
    : max_bytes_(max_bytes) {
  for (const auto& [key, value] : entries) raw_[key] = &value;
}

bool SectionReferences::Resolve(const std::string& key, std::string& value, std::string& reason) {
  const Node* node = nullptr;
  const State state = Visit(key, kMaxDepth, node);
  if (state == State::kDone) {
    value = node->text;
    return true;
  }
  if (state == State::kFailed) {
    reason = (node->origin == key ? "it" : "the value of " + QuotedForMessage(node->origin)) + " " + node->fault;
  } else {
    reason = "its \"%(key)s\" references loop or lead more than " + std::to_string(kMaxDepth) + " deep";
  }
  return false;
}

SectionReferences::State SectionReferences::Visit(const std::string& key, int depth_left, const Node*& found) {
  Node& node = nodes_[key];
  found = &node;
  switch (node.state) {
    case State::kRunning:
      return State::kTooDeep;  // a loop
    case State::kDone:
      return node.height <= depth_left ? State::kDone : State::kTooDeep;
    case State::kFailed:
      return State::kFailed;
    case State::kTooDeep:
      if (depth_left <= node.height) return State::kTooDeep;
      break;
    case State::kNew:
      break;
  }
  const auto raw = raw_.find(key);
  if (raw == raw_.end()) {
    node.state = Fail(node, key, "is not in its section");
    return node.state;
  }
  node.state = State::kRunning;
  node.text.clear();
  node.height = 0;
  node.state = Expand(*raw->second, depth_left, node, key);
  if (node.state != State::kDone) std::string().swap(node.text);
  if (node.state == State::kTooDeep) node.height = depth_left;
  return node.state;
}

SectionReferences::State SectionReferences::Fail(Node& node, const std::string& origin, std::string fault) {
  node.origin = origin;
  node.fault = std::move(fault);
  return State::kFailed;
}

SectionReferences::State SectionReferences::Expand(std::string_view raw, int depth_left, Node& node,
                                                   const std::string& key) {
  const auto fits = [&](std::size_t more) { return node.text.size() + more <= max_bytes_; };
  const std::string too_long = "would be longer than " + std::to_string(max_bytes_) + " bytes";
  while (!raw.empty()) {
    const std::size_t plain = std::min(raw.find('%'), raw.size());
    if (!fits(plain)) return Fail(node, key, too_long);
    node.text.append(raw.substr(0, plain));
    raw.remove_prefix(plain);
    if (raw.empty()) break;
    if (raw.substr(0, 2) == "%%") {
      if (!fits(1)) return Fail(node, key, too_long);
      node.text += '%';
      raw.remove_prefix(2);
      continue;
    }
    const std::size_t close = raw.find(')');
    if (raw.substr(0, 2) != "%(" || close == std::string_view::npos || raw.substr(close + 1, 1) != "s") {
      return Fail(node, key, "holds a \"%\" that is neither \"%%\" nor \"%(key)s\"");
    }
    const std::string name = LowerAscii(raw.substr(2, close - 2));
    raw.remove_prefix(close + 2);
    if (raw_.count(name) == 0) {
      return Fail(node, key, "names " + QuotedForMessage("%(" + name + ")s") + ", which is not a key of its section");
    }
    if (depth_left == 0) return State::kTooDeep;
    const Node* referred = nullptr;
    const State state = Visit(name, depth_left - 1, referred);
    if (state == State::kTooDeep) return state;
    if (state == State::kFailed) return Fail(node, referred->origin, referred->fault);
    if (!fits(referred->text.size())) return Fail(node, key, too_long);
    node.text += referred->text;
    node.height = std::max(node.height, referred->height + 1);
  }
  return State::kDone;
}

}  // namespace rankora
