#include "output/output_files.h"

// Lines are gathered as UTF-8 and encoded a batch at a time, always at a line
// end; a file in UTF-8 takes the batch as it stands, once it is checked.
// Encoding batch by batch must give the bytes that encoding the whole file
// at once would, so a byte-order mark that the encoder puts in front of
// every text it is given (UTF-16 and UTF-32 do) is kept only on the first
// batch.

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "core/text_encoding.h"

namespace rankora {

namespace {

#ifdef _WIN32
constexpr std::string_view kLineEnd = "\r\n";
#else
constexpr std::string_view kLineEnd = "\n";
#endif

// Large enough to make few writes, small enough that a huge cross-table is
// never held twice over in memory.
constexpr std::size_t kBatchBytes = 1 << 20;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// The bytes the encoder puts in front of every text: one line end encoded
// alone, twice as long as its share in two line ends encoded together.
bool EncoderPrefix(std::string_view encoding, std::string& prefix, std::string& error) {
  std::string one;
  std::string two;
  if (!EncodeText(kLineEnd, encoding, one, error)) return false;
  if (!EncodeText(std::string(kLineEnd) + std::string(kLineEnd), encoding, two, error)) return false;
  const std::size_t prefix_size = 2 * one.size() > two.size() ? 2 * one.size() - two.size() : 0;
  prefix = one.substr(0, prefix_size);
  return true;
}

class DiskOutputFile : public OutputFile {
 public:
  DiskOutputFile(std::FILE* file, std::string encoding, std::string prefix)
      : file_(file), encoding_(std::move(encoding)), prefix_(std::move(prefix)), utf8_(IsUtf8Encoding(encoding_)) {}

  bool WriteLine(std::string_view line, std::string& error) override {
    pending_.append(line);
    pending_.append(kLineEnd);
    return pending_.size() < kBatchBytes || Flush(error);
  }

  bool Close(std::string& error) override {
    if (!file_) return true;
    bool written = Flush(error);
    std::FILE* file = file_.release();
    if (std::fclose(file) != 0 && written) {
      error = std::strerror(errno);
      written = false;
    }
    return written;
  }

 private:
  bool Flush(std::string& error) {
    if (pending_.empty()) return true;
    std::string encoded;
    std::string_view out = pending_;
    if (utf8_) {
      if (FindInvalidUtf8(pending_) != std::string_view::npos) {
        error = "the text could not be written as " + encoding_;
        return false;
      }
    } else {
      if (!EncodeText(pending_, encoding_, encoded, error)) return false;
      out = encoded;
      if (!first_batch_ && out.substr(0, prefix_.size()) == prefix_) out.remove_prefix(prefix_.size());
    }
    first_batch_ = false;
    const bool written = std::fwrite(out.data(), 1, out.size(), file_.get()) == out.size();
    pending_.clear();
    if (!written) {
      error = std::strerror(errno);
      return false;
    }
    return true;
  }

  std::unique_ptr<std::FILE, FileCloser> file_;
  std::string encoding_;
  std::string prefix_;
  std::string pending_;
  bool utf8_;
  bool first_batch_ = true;
};

}  // namespace

std::unique_ptr<OutputFile> DiskOutputFiles::Create(const std::string& path, std::string_view encoding,
                                                    std::string& error) {
  std::string prefix;
  if (!EncoderPrefix(encoding, prefix, error)) return nullptr;
  errno = 0;
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) {
    error = errno != 0 ? std::strerror(errno) : "the file could not be created";
    return nullptr;
  }
  return std::make_unique<DiskOutputFile>(file, std::string(encoding), std::move(prefix));
}

}  // namespace rankora
