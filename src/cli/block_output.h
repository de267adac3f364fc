#pragma once

// Standard output in blocks of a megabyte. A cross-table of thousands of
// teams is tens of megabytes of lines of several kilobytes each, and the
// stream's own small buffer hands every such line to the system alone.

#include <memory>
#include <streambuf>

namespace rankora {

class BlockOutput final : public std::streambuf {
 public:
  static constexpr std::size_t kBlockBytes = std::size_t{1} << 20;

  /// Writes to the open file descriptor `fd`, which stays open.
  explicit BlockOutput(int fd);
  ~BlockOutput() override;
  BlockOutput(const BlockOutput&) = delete;
  BlockOutput& operator=(const BlockOutput&) = delete;

 protected:
  int_type overflow(int_type c) override;
  std::streamsize xsputn(const char* text, std::streamsize count) override;
  /// Hands everything held to the system; -1 when a write failed.
  int sync() override;

 private:
  bool Drain();

  int fd_;
  // Not cleared: the pages of a block are only touched as output fills them.
  std::unique_ptr<char[]> block_;
  bool failed_ = false;
};

}  // namespace rankora
