#include "platform/os/AtomicFileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <climits>
#include <cerrno>
#include <optional>

#include "platform/os/FileSystem.h"

namespace platform {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
// A temporary file is the target's name, this, and six characters of mkstemp.
constexpr char kTemporaryInfix[] = ".vntmp.";
constexpr std::size_t kTemporaryUnique = 6;
// Every this many bytes the disk is asked to start writing what came so far,
// so that the flush at Commit waits for the last piece only, not the whole file.
constexpr std::uint64_t kWritebackStep = 8 * 1024 * 1024;

std::atomic<std::uint64_t> renames{0};

std::optional<std::size_t>& WriteFailureAfter() {
  static std::optional<std::size_t> after;
  return after;
}

std::string ParentOf(const std::string& hostPath) {
  const auto slash = hostPath.rfind('/');
  return slash == std::string::npos ? std::string(".") : hostPath.substr(0, slash == 0 ? 1 : slash);
}

bool WriteAll(int fd, const char* bytes, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

// The file that a write of `host` replaces: where `host` is a symbolic link
// (a settings file kept by a dotfile manager), the file it points to, link
// after link, so that the write updates that file and the link stays a link.
// A link to nowhere names the file to create. Gives `host` itself when it is
// no link (or is missing); empty when the links go round (more than 40).
std::string ReplacedFile(std::string host) {
  for (int hop = 0; hop < 40; ++hop) {
    struct stat st {};
    if (::lstat(host.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return host;
    char to[PATH_MAX];
    const ssize_t n = ::readlink(host.c_str(), to, sizeof to);
    if (n <= 0) return {};
    if (static_cast<std::size_t>(n) >= sizeof to) {
      errno = ENAMETOOLONG;
      return {};
    }
    const std::string next(to, static_cast<std::size_t>(n));
    host = next.front() == '/' ? next : ParentOf(host) + "/" + next;
  }
  errno = ELOOP;
  return {};
}

bool SameFile(int fd, const std::string& path) {
  struct stat own {}, there {};
  return ::fstat(fd, &own) == 0 && ::lstat(path.c_str(), &there) == 0 && own.st_dev == there.st_dev &&
         own.st_ino == there.st_ino;
}

// Creates "<host>.vntmp.XXXXXX" and locks it for as long as it is open: the
// lock tells every cleaner that its writer lives (the system drops it when
// the writer's process dies). On a file system without locks the file stays
// unlocked, and no cleaner removes it either. -1 when no file could be made.
int CreateLockedTemporary(const std::string& host, std::string& temp) {
  // A cleaner may come between the creation and the lock, find the file
  // unlocked and remove it: then the lock is busy or the name no longer
  // names this file, and another name is tried.
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string name = host + kTemporaryInfix + std::string(kTemporaryUnique, 'X');
    const int fd = ::mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return -1;
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!busy && SameFile(fd, name)) {
      temp = std::move(name);
      return fd;
    }
    ::close(fd);
  }
  return -1;
}

// Removes the temporary files of `host` whose writers are gone.
std::size_t RemoveStaleTemporaries(const std::string& host) {
  const std::string folder = ParentOf(host);
  const std::string prefix = host.substr(host.rfind('/') + 1) + kTemporaryInfix;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  std::vector<std::string> found;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name(e->d_name);
    if (name.size() == prefix.size() + kTemporaryUnique && name.substr(0, prefix.size()) == prefix) {
      found.emplace_back(name);
    }
  }
  ::closedir(dir);
  std::size_t removed = 0;
  for (const std::string& name : found) {
    const std::string path = folder + "/" + name;
    // Opened without waiting and only when it is a plain file; a file whose
    // lock is held belongs to a writer at work.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0) continue;
    struct stat own {};
    if (::fstat(fd, &own) == 0 && S_ISREG(own.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        SameFile(fd, path) && ::unlink(path.c_str()) == 0) {
      ++removed;
    }
    ::close(fd);  // the lock goes with it
  }
  return removed;
}

}  // namespace

void SimulateWriteFailureAfter(std::optional<std::size_t> bytes) { WriteFailureAfter() = bytes; }

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

bool AtomicFileWriter::Open(std::u16string_view windowsPath) { return OpenHostPath(HostPath(windowsPath)); }

bool AtomicFileWriter::OpenHostPath(const std::string& path) {
  if (IsOpen()) return false;
  error_ = 0;
  if (path.empty()) {
    error_ = ENOENT;
    return false;
  }
  errno = 0;
  const std::string host = ReplacedFile(path);
  if (host.empty()) {
    error_ = errno != 0 ? errno : ELOOP;
    return false;
  }
  struct stat target {};
  targetExists_ = ::stat(host.c_str(), &target) == 0;
  if (targetExists_ && !S_ISREG(target.st_mode)) {
    error_ = S_ISDIR(target.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  targetMode_ = targetExists_ ? (target.st_mode & 07777) : 0644;

  // What writers of this file killed in earlier runs left behind.
  RemoveStaleTemporaries(host);
  const int fd = CreateLockedTemporary(host, temp_);
  if (fd < 0) {
    error_ = errno != 0 ? errno : EIO;
    return false;
  }
  fd_ = fd;
  target_ = host;
  failed_ = false;
  buffer_.resize(kBufferSize);
  buffered_ = 0;
  written_ = 0;
  writebackFrom_ = 0;
  return true;
}

bool AtomicFileWriter::Flush() {
  if (failed_) return false;
  if (buffered_ == 0) return true;
  std::size_t size = buffered_;
  bool simulatedFull = false;
  if (const auto& cap = WriteFailureAfter(); cap && written_ + size > *cap) {
    size = *cap > written_ ? static_cast<std::size_t>(*cap - written_) : 0;
    simulatedFull = true;
  }
  bool ok = WriteAll(fd_, buffer_.data(), size);
  if (!ok) error_ = errno;
  if (ok && simulatedFull) {
    ok = false;
    error_ = ENOSPC;
  }
  written_ += size;
  if (ok && written_ - writebackFrom_ >= kWritebackStep) {
    ::sync_file_range(fd_, static_cast<off_t>(writebackFrom_), static_cast<off_t>(written_ - writebackFrom_),
                      SYNC_FILE_RANGE_WRITE);
    writebackFrom_ = written_;
  }
  buffered_ = 0;
  if (!ok) failed_ = true;
  return ok;
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  if (!IsOpen() || failed_) return false;
  while (!bytes.empty()) {
    if (buffered_ == buffer_.size() && !Flush()) return false;
    const std::size_t room = buffer_.size() - buffered_;
    const std::size_t take = bytes.size() < room ? bytes.size() : room;
    bytes.copy(buffer_.data() + buffered_, take);
    buffered_ += take;
    bytes.remove_prefix(take);
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (!IsOpen()) return false;
  bool ok = Flush();
  if (ok && !(ok = ::fchmod(fd_, targetMode_) == 0)) error_ = errno;
  if (ok && !(ok = ::fsync(fd_) == 0)) error_ = errno;
  // Renamed while the file is still open, so locked: a cleaner never takes
  // the file of a live writer for a stale one.
  if (ok && !(ok = ::rename(temp_.c_str(), target_.c_str()) == 0)) error_ = errno;
  if (!ok) ::unlink(temp_.c_str());
  ::close(fd_);  // after fsync a failing close says nothing more about the data
  fd_ = -1;
  if (ok) {
    renames.fetch_add(1, std::memory_order_relaxed);
    // Make the rename itself durable.
    const int dfd = ::open(ParentOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  failed_ = false;
  buffer_ = {};
  buffered_ = 0;
  return ok;
}

void AtomicFileWriter::Abandon() {
  if (!IsOpen()) return;
  ::unlink(temp_.c_str());
  ::close(fd_);
  fd_ = -1;
  failed_ = false;
  buffer_ = {};
  buffered_ = 0;
}

std::uint64_t AtomicRenameCount() { return renames.load(std::memory_order_relaxed); }

std::size_t RemoveStaleTemporaryFiles(std::u16string_view windowsPath) {
  const std::string host = HostPath(windowsPath);
  if (host.empty()) return 0;
  // The temporaries of a linked file lie beside the file it points to.
  const std::string replaced = ReplacedFile(host);
  return replaced.empty() ? 0 : RemoveStaleTemporaries(replaced);
}

}  // namespace platform
