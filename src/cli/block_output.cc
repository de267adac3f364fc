/*
 * Holds output in one block and hands it to the file descriptor when the block fills, on a flush
 * and at destruction. Characters come in through overflow, runs of text through xsputn, and both
 * call Drain to make room. After a failed write, nothing more is written.
 */
#include "cli/block_output.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace rankora {

BlockOutput::BlockOutput(int fd) : fd_(fd), block_(new char[kBlockBytes]) {
  setp(block_.get(), block_.get() + kBlockBytes);
}

BlockOutput::~BlockOutput() { Drain(); }

bool BlockOutput::Drain() {
  const char* next = pbase();
  const char* const end = pptr();
  while (!failed_ && next < end) {
    const ssize_t written = ::write(fd_, next, static_cast<std::size_t>(end - next));
    // A signal may stop the write before any byte went out; the same bytes are then tried again.
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      failed_ = true;
      break;
    }
    next += written;
  }
  // What could not be written is dropped: the stream reports the failure.
  setp(block_.get(), block_.get() + kBlockBytes);
  return !failed_;
}

BlockOutput::int_type BlockOutput::overflow(int_type c) {
  if (!Drain()) return traits_type::eof();
  if (!traits_type::eq_int_type(c, traits_type::eof())) {
    *pptr() = traits_type::to_char_type(c);
    pbump(1);
  }
  return traits_type::not_eof(c);
}

std::streamsize BlockOutput::xsputn(const char* text, std::streamsize count) {
  std::streamsize done = 0;
  while (done < count) {
    if (pptr() == epptr() && !Drain()) break;
    const auto room = static_cast<std::streamsize>(epptr() - pptr());
    const std::streamsize part = std::min(room, count - done);
    std::memcpy(pptr(), text + done, static_cast<std::size_t>(part));
    // pbump takes an int; a part is at most one block, so the cast loses nothing.
    pbump(static_cast<int>(part));
    done += part;
  }
  return done;
}

int BlockOutput::sync() { return Drain() ? 0 : -1; }

}  // namespace rankora
