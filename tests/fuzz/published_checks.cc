/*
 * Parses XML, zip archives and HTML held in memory and returns a fault as text, or an empty text
 * when it finds none. CheckXml is the base: the workbook check runs it on members that ReadZip has
 * unpacked, and the HTML check runs it on the slice of an outermost inline SVG. ReadZip finds the
 * central directory from the archive's end, then hands one offset from entry to entry through
 * ReadMember. CheckHtmlTags keeps a stack of open elements, which CloseElement pops. No state
 * outlives a call.
 */
#include "published_checks.h"

#include <expat.h>
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace rankora::fuzzing {

namespace {

// Expat hands this to both handlers as user data. A fault noted here does not stop the parse;
// CheckXml returns it only if the text is also well-formed.
struct XmlWalk {
  std::string_view root;
  int depth = 0;
  std::string fault;
};

void OnXmlStart(void* data, const XML_Char* name, const XML_Char**) {
  auto& walk = *static_cast<XmlWalk*>(data);
  const std::string_view element(name);
  // The depth is 0 only at the root, so later elements skip the name check but still raise the
  // depth.
  if (walk.depth++ == 0 && !walk.root.empty() && element != walk.root) {
    walk.fault = "the root element is <" + std::string(element) + ">";
  }
  if (!walk.root.empty() && element == "script" && walk.fault.empty()) walk.fault = "it holds a script";
}

void OnXmlEnd(void* data, const XML_Char*) { --static_cast<XmlWalk*>(data)->depth; }

// Adds bytes from the highest down, so 50 4B 05 06 gives 0x06054b50. It checks no bounds: the
// caller must ensure that `at + width` lies within `bytes`, and `width` may be at most 4.
std::uint32_t Little(std::string_view bytes, std::size_t at, int width) {
  std::uint32_t value = 0;
  for (int i = width - 1; i >= 0; --i) value = value << 8 | static_cast<unsigned char>(bytes[at + i]);
  return value;
}

// Inflates a raw deflate stream of a known size.
bool Inflate(std::string_view packed, std::size_t size, std::string& out) {
  out.assign(size, '\0');
  z_stream stream{};
  // Negative window bits select raw deflate, the form zip members use; with a positive value zlib
  // would expect its own header and refuse the data.
  if (inflateInit2(&stream, -MAX_WBITS) != Z_OK) return false;
  stream.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(packed.data()));
  stream.avail_in = static_cast<uInt>(packed.size());
  stream.next_out = reinterpret_cast<Bytef*>(out.data());
  stream.avail_out = static_cast<uInt>(out.size());
  const int status = inflate(&stream, Z_FINISH);
  // Both conditions are needed: a stream shorter than the stated size ends with room left over,
  // and a longer one fills the buffer without reaching its end.
  const bool whole = status == Z_STREAM_END && stream.avail_out == 0;
  inflateEnd(&stream);
  return whole;
}

constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::size_t kEndOfDirectorySize = 22;

// Reads one central directory entry at `at` and its member; moves `at` past it.
std::string ReadMember(std::string_view archive, std::size_t& at, ZipMember& member) {
  if (at + 46 > archive.size() || Little(archive, at, 4) != kDirectoryEntry) return "a directory entry is broken";
  const std::uint32_t method = Little(archive, at + 10, 2);
  const std::uint32_t crc = Little(archive, at + 16, 4);
  const std::size_t packed_size = Little(archive, at + 20, 4);
  const std::size_t size = Little(archive, at + 24, 4);
  const std::size_t name_size = Little(archive, at + 28, 2);
  // An entry is 46 fixed bytes, then name, extra field and comment, each with its own length.
  const std::size_t entry_size = 46 + name_size + Little(archive, at + 30, 2) + Little(archive, at + 32, 2);
  const std::size_t local = Little(archive, at + 42, 4);
  if (at + entry_size > archive.size()) return "a directory entry runs past the end";
  member.name = std::string(archive.substr(at + 46, name_size));
  at += entry_size;
  if (local + 30 > archive.size() || Little(archive, local, 4) != kLocalHeader) {
    return member.name + ": its local header is broken";
  }
  // The local header states its own name and extra lengths, which may differ from the directory's,
  // so the data offset must come from these.
  const std::size_t data = local + 30 + Little(archive, local + 26, 2) + Little(archive, local + 28, 2);
  // Testing `data` first keeps the subtraction from wrapping below zero.
  if (data > archive.size() || packed_size > archive.size() - data) return member.name + ": its data runs past the end";
  const std::string_view packed = archive.substr(data, packed_size);
  if (method == 0) {
    if (packed_size != size) return member.name + ": stored with two sizes";
    member.bytes = std::string(packed);
  } else if (method != 8 || !Inflate(packed, size, member.bytes)) {
    return member.name + ": it does not inflate to its size";
  }
  // Either branch above leaves exactly `size` bytes in the member, so the CRC reads within them.
  const uLong computed =
      crc32(crc32(0, nullptr, 0), reinterpret_cast<const Bytef*>(member.bytes.data()), static_cast<uInt>(size));
  if (computed != crc) return member.name + ": its CRC is wrong";
  return {};
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// Elements that the HTML page never closes.
constexpr std::array<std::string_view, 13> kVoidElements = {"area",  "base", "br",   "col",    "embed", "hr", "img",
                                                            "input", "link", "meta", "source", "track", "wbr"};

// Leaves `at` on the first character that is not part of the name: "DIV class" gives "div" with
// `at` on the blank. The result is empty if no name starts there.
std::string LowerName(std::string_view text, std::size_t& at) {
  std::string name;
  while (at < text.size() && (std::isalnum(static_cast<unsigned char>(text[at])) || text[at] == '-' ||
                              text[at] == ':' || text[at] == '_')) {
    name += static_cast<char>(std::tolower(static_cast<unsigned char>(text[at++])));
  }
  return name;
}

// The end of the tag whose name ends at `at`: the ">" outside quotes, or npos.
std::size_t TagEnd(std::string_view text, std::size_t at) {
  // Holds the quote character that is open, or 0. Only the same character ends it, so the ">" in
  // title="it's > 1" does not end the tag.
  char quote = 0;
  for (; at < text.size(); ++at) {
    const char c = text[at];
    if (quote != 0) {
      if (c == quote) quote = 0;
    } else if (c == '"' || c == '\'') {
      quote = c;
    } else if (c == '>') {
      return at;
    }
  }
  return std::string_view::npos;
}

struct OpenElement {
  std::string name;
  std::size_t start;  // where its start tag begins
};

// Pops the element `name` closes, and checks an inline SVG it ends as XML.
std::string CloseElement(std::string_view text, const std::string& name, std::size_t end,
                         std::vector<OpenElement>& open) {
  if (open.empty() || open.back().name != name) {
    return "</" + name + "> closes " + (open.empty() ? std::string("nothing") : "<" + open.back().name + ">");
  }
  const std::size_t start = open.back().start;
  open.pop_back();
  // The element is already popped, so an "svg" still on the stack means this one is nested; the
  // outer one's slice will cover it.
  if (name != "svg" || std::any_of(open.begin(), open.end(), [](const OpenElement& e) { return e.name == "svg"; })) {
    return {};
  }
  const std::string fault = CheckXml(text.substr(start, end - start), "svg");
  return fault.empty() ? fault : "an inline chart: " + fault;
}

}  // namespace

std::string CheckXml(std::string_view text, std::string_view root) {
  XML_Parser parser = XML_ParserCreate(nullptr);
  XmlWalk walk;
  walk.root = root;
  XML_SetUserData(parser, &walk);
  XML_SetElementHandler(parser, &OnXmlStart, &OnXmlEnd);
  std::string fault;
  // The final 1 marks the end of input, which makes an element left open an error.
  if (XML_Parse(parser, text.data(), static_cast<int>(text.size()), 1) != XML_STATUS_OK) {
    fault = std::string("line ") + std::to_string(XML_GetCurrentLineNumber(parser)) + ": " +
            XML_ErrorString(XML_GetErrorCode(parser));
  }
  // The parser may be freed only now, since the message above reads its line number and error
  // code.
  XML_ParserFree(parser);
  return fault.empty() ? walk.fault : fault;
}

std::string ReadZip(std::string_view archive, std::vector<ZipMember>& members) {
  members.clear();
  if (archive.size() < kEndOfDirectorySize) return "too short for a zip archive";
  // The end record is 22 bytes plus a comment of up to 0xFFFF, so the search starts at the last
  // place it fits and steps back no further than the longest comment allows.
  std::size_t end = archive.size() - kEndOfDirectorySize;
  while (Little(archive, end, 4) != kEndOfDirectory) {
    if (end == 0 || archive.size() - end > kEndOfDirectorySize + 0xFFFF) return "no end of the central directory";
    --end;
  }
  const std::size_t count = Little(archive, end + 10, 2);
  std::size_t at = Little(archive, end + 16, 4);
  for (std::size_t i = 0; i < count; ++i) {
    // ReadMember moves `at` to the next entry. On a fault, `members` keeps those already read and
    // the incomplete last one.
    std::string fault = ReadMember(archive, at, members.emplace_back());
    if (!fault.empty()) return fault;
  }
  return members.empty() ? "no members" : std::string();
}

std::string CheckWorkbook(std::string_view archive) {
  std::vector<ZipMember> members;
  std::string fault = ReadZip(archive, members);
  if (!fault.empty()) return fault;
  for (const ZipMember& member : members) {
    // Other members are not parsed, but ReadZip has already checked their size and CRC.
    if (!EndsWith(member.name, ".xml") && !EndsWith(member.name, ".rels")) continue;
    fault = CheckXml(member.bytes);
    if (!fault.empty()) return member.name + ": " + fault;
  }
  return {};
}

std::string CheckHtmlTags(std::string_view text) {
  std::vector<OpenElement> open;
  for (std::size_t at = text.find('<'); at != std::string_view::npos; at = text.find('<', at)) {
    const std::size_t start = at;
    if (text.substr(at, 4) == "<!--") {
      at = text.find("-->", at + 4);
      if (at == std::string_view::npos) return "a comment is not closed";
      continue;
    }
    const bool closing = text.substr(at, 2) == "</";
    at += closing ? 2 : 1;
    if (!closing && at < text.size() && text[at] == '!') {
      at = TagEnd(text, at);
      if (at == std::string_view::npos) return "a declaration is not closed";
      continue;
    }
    const std::string name = LowerName(text, at);
    // Catches text such as "a < b", where no name follows the "<".
    if (name.empty()) return "a raw \"<\" at byte " + std::to_string(start);
    at = TagEnd(text, at);
    if (at == std::string_view::npos) return "<" + name + "> is not closed";
    // Now just past the ">", which is the end CloseElement needs to slice a whole SVG.
    ++at;
    if (closing) {
      std::string fault = CloseElement(text, name, at, open);
      if (!fault.empty()) return fault;
      continue;
    }
    // For "<br/>" at offset 0, `at` is 5 and this looks at offset 3, the "/".
    const bool self_closed = text[at - 2] == '/';
    if (self_closed || std::find(kVoidElements.begin(), kVoidElements.end(), name) != kVoidElements.end()) continue;
    open.push_back({name, start});
    // A "<" in such content is no tag. Jumping to the end tag lets the next pass pop the element
    // as usual.
    if (name == "style" || name == "script" || name == "title") {
      // Raw text up to its end tag.
      at = text.find("</" + name, at);
      if (at == std::string_view::npos) return "<" + name + "> runs to the end";
    }
  }
  return open.empty() ? std::string() : "<" + open.back().name + "> is never closed";
}

}  // namespace rankora::fuzzing
