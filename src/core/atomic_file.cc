#include "core/atomic_file.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

#include "core/system_random.h"

namespace rankora {

namespace {

// Longest file name most file systems take; a temporary name is cut to fit.
constexpr std::size_t kMaxNameBytes = 255;
constexpr std::string_view kMarker = ".tmp-";
// The process id, "-" and a 32-bit number.
constexpr std::size_t kMaxSuffixBytes = 10 + 1 + 10;

// The part of a temporary name before the process id.
std::string TemporaryStem(std::string_view target_name) {
  const std::size_t room = kMaxNameBytes - kMarker.size() - kMaxSuffixBytes;
  return std::string(target_name.substr(0, room)) + std::string(kMarker);
}

bool ReadNumber(std::string_view text, std::uint64_t& number) {
  if (text.empty() || text.size() > 10) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size();
}

// Whether `name` is a temporary name of `target_name`, and the id of the
// process that wrote it: 0 for a name of a single number, as writes made
// before process ids were part of the name left.
bool ReadTemporaryName(std::string_view name, std::string_view target_name, std::uint64_t& pid) {
  const std::string stem = TemporaryStem(target_name);
  if (name.substr(0, stem.size()) != stem) return false;
  const std::string_view suffix = name.substr(stem.size());
  const std::size_t dash = suffix.find('-');
  std::uint64_t number = 0;
  pid = 0;
  if (dash == std::string_view::npos) return ReadNumber(suffix, number);
  return ReadNumber(suffix.substr(0, dash), pid) && ReadNumber(suffix.substr(dash + 1), number);
}

// Left by a write that can no longer finish: its process is gone.
bool IsStale(std::string_view name, std::string_view target_name) {
  std::uint64_t pid = 0;
  if (!ReadTemporaryName(name, target_name, pid)) return false;
  if (pid == 0) return true;
  return pid <= static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max()) &&
         ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// The number in a temporary name: drawn once per process and counted on from
// there, so names stay hard to guess without asking the kernel for
// randomness per file.
std::uint32_t NextTemporaryNumber() {
  static std::atomic<std::uint32_t> next{SystemRandomWords()[0]};
  return next.fetch_add(1, std::memory_order_relaxed);
}

}  // namespace

void TemporarySweep::RemoveStaleTemporaries(const std::filesystem::path& target) {
  const std::string folder = target.has_parent_path() ? target.parent_path().string() : std::string(".");
  auto [listed, first_time] = temporaries_.try_emplace(folder);
  if (first_time) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      std::string name = it->path().filename().string();
      std::error_code ignored;
      if (name.find(kMarker) != std::string::npos && it->is_regular_file(ignored)) listed->second.push_back(name);
    }
  }
  const std::string target_name = target.filename().string();
  std::vector<std::string>& names = listed->second;
  std::erase_if(names, [&](const std::string& name) {
    if (!IsStale(name, target_name)) return false;
    std::error_code ignored;
    std::filesystem::remove(std::filesystem::path(folder) / name, ignored);
    return true;
  });
}

AtomicFile::~AtomicFile() { Discard(); }

int AtomicFile::Open(const std::string& target, TemporarySweep* sweep) {
  Discard();
  target_ = target;
  done_ = false;
  const std::filesystem::path path(target);
  TemporarySweep own_sweep;
  (sweep != nullptr ? *sweep : own_sweep).RemoveStaleTemporaries(path);
  const std::string prefix = (path.has_parent_path() ? path.parent_path().string() + "/" : std::string()) +
                             TemporaryStem(path.filename().string()) + std::to_string(::getpid()) + "-";
  for (int attempt = 0; attempt < 100; ++attempt) {
    temporary_ = prefix + std::to_string(NextTemporaryNumber());
    fd_ = ::open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd_ >= 0) break;
    if (errno != EEXIST) {
      const int error = errno;
      temporary_.clear();
      return error;
    }
  }
  if (fd_ < 0) {
    temporary_.clear();
    return EEXIST;
  }
  // A file replaced keeps who may read it.
  struct stat old_file {};
  if (::lstat(target.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode)) ::fchmod(fd_, old_file.st_mode & 07777);
  return 0;
}

int AtomicFile::Write(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t written = ::write(fd_, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written < 0) return errno;
    if (written == 0) return EIO;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return 0;
}

int AtomicFile::Close(Durability durability) {
  const int synced = durability == Durability::kHandedToSystem || ::fsync(fd_) == 0 ? 0 : errno;
  const int closed = ::close(fd_) == 0 ? 0 : errno;
  fd_ = -1;
  return synced != 0 ? synced : closed;
}

int AtomicFile::Replace() {
  if (::rename(temporary_.c_str(), target_.c_str()) != 0) return errno;
  done_ = true;
  return 0;
}

int AtomicFile::CreateTarget() {
  // A hard link fails when the name is taken, as the rename would not.
  if (::link(temporary_.c_str(), target_.c_str()) == 0) return 0;
  const int error = errno;
  if (error == EEXIST) return error;
  // Some file systems have no hard links; there, check and rename.
  struct stat existing {};
  if (::lstat(target_.c_str(), &existing) == 0) return EEXIST;
  return Replace();
}

void AtomicFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty() && !done_) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace rankora
