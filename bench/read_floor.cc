// The floor that bench/compare.sh measures rankora-cli against: a plain
// program that does only the unavoidable part of a run on a cross-table in
// UTF-8 with ";" and "x-y": read the file, check that it is UTF-8, split it
// into cells, parse each result and add up 3-1-0 points. It prints the
// points of the first team so that nothing can be left out.

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

namespace {

bool IsUtf8(std::string_view text) {
  for (std::size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    const std::size_t length = c < 0x80                ? 1
                               : c >= 0xC2 && c < 0xE0 ? 2
                               : c >= 0xE0 && c < 0xF0 ? 3
                               : c >= 0xF0 && c < 0xF5 ? 4
                                                       : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    }
    i += length;
  }
  return true;
}

bool ParseResult(std::string_view cell, std::int64_t& x, std::int64_t& y) {
  const std::size_t dash = cell.find('-');
  if (dash == std::string_view::npos) return false;
  const char* end = cell.data() + cell.size();
  return std::from_chars(cell.data(), cell.data() + dash, x).ec == std::errc() &&
         std::from_chars(cell.data() + dash + 1, end, y).ec == std::errc();
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::ifstream in(argv[1], std::ios::binary | std::ios::ate);
  std::string text(static_cast<std::size_t>(in.tellg()), '\0');
  in.seekg(0);
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size())) || !IsUtf8(text)) return 1;

  // Row h is the host; its cell 1 + g holds the result against guest g.
  std::vector<std::int64_t> points;
  std::size_t host = 0;
  for (std::size_t begin = 0; begin < text.size(); ++host) {
    std::size_t end = text.find('\n', begin);
    if (end == std::string::npos) end = text.size();
    std::string_view line(text.data() + begin, end - begin);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    begin = end + 1;
    std::size_t at = line.find(';');
    for (std::size_t guest = 0; at != std::string_view::npos; ++guest) {
      const std::size_t next = line.find(';', at + 1);
      const std::string_view cell = line.substr(at + 1, next == std::string_view::npos ? next : next - at - 1);
      at = next;
      std::int64_t x = 0;
      std::int64_t y = 0;
      if (guest == host || !ParseResult(cell, x, y)) continue;
      if (points.size() <= std::max(host, guest)) points.resize(std::max(host, guest) + 1, 0);
      points[host] += x > y ? 3 : x == y ? 1 : 0;
      points[guest] += y > x ? 3 : x == y ? 1 : 0;
    }
  }
  std::printf("%zu rows, the first team has %lld points\n", host,
              points.empty() ? 0LL : static_cast<long long>(points[0]));
  return 0;
}
