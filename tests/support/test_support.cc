/*
 * Gives tests scratch folders, whole-file reads and writes and a cap on file size; both classes
 * undo in the destructor what their constructor set up.
 */
#include "support/test_support.h"

#include <fstream>
#include <iterator>
#include <random>

namespace rankora::testing {

ScratchDir::ScratchDir() {
  std::random_device device;
  for (;;) {
    path_ = std::filesystem::temp_directory_path() / ("rankora-test-" + std::to_string(device()));
    // False means the folder already exists, so another number is tried; other errors throw.
    if (std::filesystem::create_directory(path_)) break;
  }
}

ScratchDir::~ScratchDir() {
  std::error_code ignored;
  // A test may have taken the folder's rights away, and without them remove_all could not empty
  // it.
  std::filesystem::permissions(path_, std::filesystem::perms::owner_all, ignored);
  std::filesystem::remove_all(path_, ignored);
}

std::string ScratchDir::Write(std::string_view name, std::string_view bytes) const {
  const std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return file.string();
}

FileSizeLimit::FileSizeLimit(rlim_t bytes) {
  // The signal would end the test; ignored, the write fails with EFBIG.
  old_handler_ = ::signal(SIGXFSZ, SIG_IGN);
  ::getrlimit(RLIMIT_FSIZE, &old_limit_);
  rlimit limit = old_limit_;
  // Only the soft limit changes; the hard one stays, so the destructor can raise it again without
  // privileges.
  limit.rlim_cur = bytes;
  ::setrlimit(RLIMIT_FSIZE, &limit);
}

// The limit is restored first, so that no write can still meet the lowered one once the old
// handler is back.
FileSizeLimit::~FileSizeLimit() {
  ::setrlimit(RLIMIT_FSIZE, &old_limit_);
  ::signal(SIGXFSZ, old_handler_);
}

std::string ReadFileBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

}  // namespace rankora::testing
