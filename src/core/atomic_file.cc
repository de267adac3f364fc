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

bool ProcessGone(std::uint64_t pid) {
  return pid <= static_cast<std::uint64_t>(std::numeric_limits<pid_t>::max()) &&
         ::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH;
}

// Left by a write that can no longer finish: its process is gone.
bool IsStale(std::string_view name, std::string_view target_name) {
  std::uint64_t pid = 0;
  if (!ReadTemporaryName(name, target_name, pid)) return false;
  return pid == 0 || ProcessGone(pid);
}

bool EndsWith(std::string_view text, std::string_view end) {
  return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

// A temporary of any table file, with the id of a process that is gone: a
// run that was cut short left it, whichever table it was writing.
bool IsStaleTableTemporary(std::string_view name) {
  // Earlier versions wrote every workbook through one fixed name.
  if (EndsWith(name, ".xlsx.part")) return true;
  const std::size_t marker = name.rfind(kMarker);
  if (marker == std::string_view::npos) return false;
  const std::string_view target_name = name.substr(0, marker);
  const bool table = EndsWith(target_name, ".txt") || EndsWith(target_name, ".csv") || EndsWith(target_name, ".html") ||
                     EndsWith(target_name, ".xlsx");
  std::uint64_t pid = 0;
  return table && ReadTemporaryName(name, target_name, pid) && pid != 0 && ProcessGone(pid);
}

// A NamedAtomicFile's folder always has the process id in its name.
bool IsStaleFolder(std::string_view name, std::string_view target_name) {
  std::uint64_t pid = 0;
  return ReadTemporaryName(name, target_name, pid) && pid != 0 && ProcessGone(pid);
}

void RemoveTemporary(const std::filesystem::path& path, bool folder) {
  std::error_code ignored;
  // remove_all removes links inside without following them.
  if (folder) {
    std::filesystem::remove_all(path, ignored);
  } else {
    std::filesystem::remove(path, ignored);
  }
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
  std::vector<Candidate>& candidates = listed->second;
  if (first_time) {
    std::error_code error;
    for (std::filesystem::directory_iterator it(folder, error), end; !error && it != end; it.increment(error)) {
      std::string name = it->path().filename().string();
      // By name first: asking for the type costs a call to the system, and
      // a folder of many leagues' tables is listed once for each league.
      if (name.find(kMarker) == std::string::npos && !EndsWith(name, ".xlsx.part")) continue;
      std::error_code ignored;
      // A link is never a temporary; what it points to is not looked at.
      const std::filesystem::file_type type = it->symlink_status(ignored).type();
      const bool folder_entry = type == std::filesystem::file_type::directory;
      if (type != std::filesystem::file_type::regular && !folder_entry) continue;
      if (IsStaleTableTemporary(name)) {
        RemoveTemporary(it->path(), folder_entry);
      } else {
        candidates.push_back({std::move(name), folder_entry});
      }
    }
  }
  const std::string target_name = target.filename().string();
  std::erase_if(candidates, [&](const Candidate& candidate) {
    const bool stale =
        candidate.folder ? IsStaleFolder(candidate.name, target_name) : IsStale(candidate.name, target_name);
    if (stale) RemoveTemporary(std::filesystem::path(folder) / candidate.name, candidate.folder);
    return stale;
  });
}

namespace {

// Sweeps the target's folder for leftovers of dead runs, then gives the
// start of this process's temporary names beside the target.
std::string TemporaryPrefix(const std::string& target, TemporarySweep* sweep) {
  const std::filesystem::path path(target);
  TemporarySweep own_sweep;
  (sweep != nullptr ? *sweep : own_sweep).RemoveStaleTemporaries(path);
  return (path.has_parent_path() ? path.parent_path().string() + "/" : std::string()) +
         TemporaryStem(path.filename().string()) + std::to_string(::getpid()) + "-";
}

}  // namespace

AtomicFile::~AtomicFile() { Discard(); }

int AtomicFile::Open(const std::string& target, TemporarySweep* sweep) {
  Discard();
  target_ = target;
  done_ = false;
  const std::string prefix = TemporaryPrefix(target, sweep);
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

NamedAtomicFile::~NamedAtomicFile() { Discard(); }

int NamedAtomicFile::Open(const std::string& target, TemporarySweep* sweep) {
  Discard();
  target_ = target;
  const std::string prefix = TemporaryPrefix(target, sweep);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string folder = prefix + std::to_string(NextTemporaryNumber());
    // mkdir makes a new folder or fails; it never follows a link.
    if (::mkdir(folder.c_str(), 0700) == 0) {
      folder_ = std::move(folder);
      path_ = folder_ + "/" + std::filesystem::path(target).filename().string();
      return 0;
    }
    if (errno != EEXIST) return errno;
  }
  return EEXIST;
}

int NamedAtomicFile::Replace() {
  struct stat written {};
  if (::lstat(path_.c_str(), &written) != 0) return errno;
  if (!S_ISREG(written.st_mode)) return EINVAL;
  struct stat old_file {};
  if (::lstat(target_.c_str(), &old_file) == 0 && S_ISREG(old_file.st_mode)) {
    ::chmod(path_.c_str(), old_file.st_mode & 07777);
  }
  if (::rename(path_.c_str(), target_.c_str()) != 0) return errno;
  ::rmdir(folder_.c_str());
  folder_.clear();
  path_.clear();
  return 0;
}

void NamedAtomicFile::Discard() {
  if (folder_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(folder_, ignored);
  folder_.clear();
  path_.clear();
}

void AtomicFile::Discard() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  if (!temporary_.empty() && !done_) ::unlink(temporary_.c_str());
  temporary_.clear();
}

}  // namespace rankora
