#include "input/json_document.h"

// nlohmann's SAX parser drives a builder of our own, which makes the same
// document nlohmann's would and, at each opening bracket, notes where the
// parser stands. The parser reads through a cursor that leaves its place
// behind; when an object or array starts, the bracket is the last character
// it read. The line and column are counted on the way, so that a long
// file costs one pass however many starts it notes.

#include <iterator>
#include <utility>
#include <vector>

#include "input/message_text.h"
#include "input/read_error.h"

namespace rankora {

namespace {

using nlohmann::json;

// A pointer into the text that also leaves where it stands in `*mirror`.
struct MirroredCursor {
  using iterator_category = std::input_iterator_tag;
  using value_type = char;
  using difference_type = std::ptrdiff_t;
  using pointer = const char*;
  using reference = const char&;

  const char* at = nullptr;
  const char** mirror = nullptr;

  reference operator*() const { return *at; }
  MirroredCursor& operator++() {
    *mirror = ++at;
    return *this;
  }
  MirroredCursor operator++(int) {
    MirroredCursor before = *this;
    ++*this;
    return before;
  }
  bool operator==(const MirroredCursor& other) const { return at == other.at; }
};

// Line and column of ever later offsets of one text, counted on from the last.
class PositionCounter {
 public:
  // A byte-order mark takes no column: no editor shows it.
  explicit PositionCounter(std::string_view text)
      : text_(text), counted_(text.starts_with("\xEF\xBB\xBF") ? 3 : 0), start_(counted_) {}

  TextPosition At(std::size_t offset) {
    if (offset > text_.size()) offset = text_.size();
    if (offset < start_) offset = start_;
    if (offset < counted_) *this = PositionCounter(text_);
    for (; counted_ < offset; ++counted_) {
      const unsigned char byte = static_cast<unsigned char>(text_[counted_]);
      if (byte == '\n') {
        ++position_.line;
        position_.column = 1;
      } else if ((byte & 0xC0) != 0x80) {  // not a UTF-8 continuation byte
        ++position_.column;
      }
    }
    return position_;
  }

 private:
  std::string_view text_;
  std::size_t counted_;
  std::size_t start_;
  TextPosition position_;
};

// nlohmann's message without its "[json.exception...] parse error at ...: "
// prefix, nor the text it last read (`last_read`): that may run back over
// what was read well, and the place already points at the fault. What is
// left is nlohmann's own wording, in ASCII; any other byte is shown as "?"
// all the same, so that the cause stays valid text.
std::string ParserMessage(const nlohmann::detail::exception& error, const std::string& last_read) {
  std::string message = error.what();
  const std::size_t bracket = message.find("] ");
  if (bracket != std::string::npos) message.erase(0, bracket + 2);
  if (message.rfind("parse error", 0) == 0) {
    const std::size_t colon = message.find(": ");
    if (colon != std::string::npos) message.erase(0, colon + 2);
  }
  const std::string last_read_part = "; last read: '" + last_read + "'";
  const std::size_t part = message.find(last_read_part);
  if (part != std::string::npos) message.erase(part, last_read_part.size());
  for (char& c : message) {
    if (c < 0x20 || c > 0x7E) c = '?';
  }
  return message;
}

// The SAX events in, the document and the starts of its outer containers out.
class DocumentBuilder {
 public:
  DocumentBuilder(std::string_view text, const char* const& read_to)
      : text_(text), read_to_(read_to), positions_(text) {}

  JsonDocument TakeDocument() { return std::move(document_); }

  bool null() { return Scalar(json(nullptr)); }
  bool boolean(bool value) { return Scalar(json(value)); }
  bool number_integer(json::number_integer_t value) { return Scalar(json(value)); }
  bool number_unsigned(json::number_unsigned_t value) { return Scalar(json(value)); }
  bool number_float(json::number_float_t value, const std::string&) { return Scalar(json(value)); }
  bool string(std::string& value) { return Scalar(json(std::move(value))); }
  // Only binary formats hold binary values; a JSON text has none.
  bool binary(json::binary_t&) { return Scalar(json(nullptr)); }
  bool start_object(std::size_t) { return Open(json::object()); }
  bool start_array(std::size_t) { return Open(json::array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }

  bool key(std::string& key) {
    Frame& frame = open_.back();
    frame.slot = &(*frame.value)[key];
    frame.key = std::move(key);
    return true;
  }

  [[noreturn]] bool parse_error(std::size_t position, const std::string& last_read,
                                const nlohmann::detail::exception& error) {
    // `position` counts the characters read, the one that failed included.
    const TextPosition at = positions_.At(position == 0 ? 0 : position - 1);
    constexpr int kNumberOverflow = 406;
    if (error.id == kNumberOverflow) {
      throw ReadError::AtPlace(PlaceName(at),
                               "The file holds the number " + QuoteForMessage(last_read) + ", too large to read.");
    }
    throw ReadError::AtPlace(PlaceName(at), "The file is not valid JSON: " + ParserMessage(error, last_read) + ".");
  }

 private:
  struct Frame {
    json* value = nullptr;
    json* slot = nullptr;  // an object's value for its last key
    std::string key;       // an object's last key
    std::string pointer;   // empty beyond kMaxRememberedDepth
  };

  // Places `value` in the innermost open container, or as the root.
  json* Put(json&& value) {
    if (open_.empty()) {
      document_.root = std::move(value);
      return &document_.root;
    }
    Frame& parent = open_.back();
    if (parent.value->is_array()) {
      parent.value->push_back(std::move(value));
      return &parent.value->back();
    }
    *parent.slot = std::move(value);
    return parent.slot;
  }

  bool Scalar(json&& value) {
    Put(std::move(value));
    return true;
  }

  // The pointer of the value about to be put.
  std::string ChildPointer() const {
    if (open_.empty()) return "";
    const Frame& parent = open_.back();
    const std::string step = parent.value->is_array() ? std::to_string(parent.value->size()) : PointerStep(parent.key);
    return parent.pointer + "/" + step;
  }

  bool Open(json&& container) {
    const std::size_t depth = open_.size();
    // The bracket is the last character read.
    const std::size_t bracket = static_cast<std::size_t>(read_to_ - text_.data()) - 1;
    if (depth >= kMaxJsonNesting) {
      throw ReadError::AtPlace(PlaceName(positions_.At(bracket)), "The file nests objects and arrays more than " +
                                                                      std::to_string(kMaxJsonNesting) +
                                                                      " deep, deeper than any list of matches needs.");
    }
    Frame frame;
    if (depth <= kMaxRememberedDepth) {
      frame.pointer = ChildPointer();
      document_.starts[frame.pointer] = positions_.At(bracket);
    }
    frame.value = Put(std::move(container));
    open_.push_back(std::move(frame));
    return true;
  }

  bool Close() {
    open_.pop_back();
    return true;
  }

  std::string_view text_;
  const char* const& read_to_;
  PositionCounter positions_;
  JsonDocument document_;
  std::vector<Frame> open_;
};

}  // namespace

JsonDocument ReadJsonDocument(std::string_view text) {
  const char* read_to = text.data();
  DocumentBuilder builder(text, read_to);
  const MirroredCursor first{text.data(), &read_to};
  const MirroredCursor last{text.data() + text.size(), &read_to};
  json::sax_parse(first, last, &builder);
  return builder.TakeDocument();
}

std::string PlaceName(const TextPosition& position) {
  return "line " + std::to_string(position.line) + ", column " + std::to_string(position.column);
}

std::string PointerStep(std::string_view key) {
  std::string step;
  for (char c : key) {
    if (c == '~') {
      step += "~0";
    } else if (c == '/') {
      step += "~1";
    } else {
      step += c;
    }
  }
  return step;
}

}  // namespace rankora
