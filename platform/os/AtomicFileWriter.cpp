#include "platform/os/AtomicFileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <optional>

#include "platform/os/FileSystem.h"
#include "platform/os/ReplacedFile.h"

namespace platform {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
// A temporary file is the target's name, this, and a random part of
// kTemporaryUnique letters and digits: a shape nobody gives a file of their
// own, so that no cleaner takes a user's "out.txt.vntmp.backup" for one.
constexpr char kTemporaryInfix[] = ".vntmp.";
constexpr std::size_t kTemporaryUnique = 20;
constexpr char kTemporaryLetters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kTemporaryLetterCount = sizeof kTemporaryLetters - 1;
// Every this many bytes the disk is asked to start writing what came so far,
// so that the flush at Commit waits for the last piece only, not the whole file.
constexpr std::uint64_t kWritebackStep = 8 * 1024 * 1024;

std::atomic<std::uint64_t> renames{0};

std::optional<std::size_t>& WriteFailureAfter() {
  static std::optional<std::size_t> after;
  return after;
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

bool SameFile(int fd, const std::string& path) {
  struct stat own {}, there {};
  return ::fstat(fd, &own) == 0 && ::lstat(path.c_str(), &there) == 0 && own.st_dev == there.st_dev &&
         own.st_ino == there.st_ino;
}

// The random part of a temporary file's name.
std::string RandomPart() {
  unsigned char bytes[kTemporaryUnique];
  ssize_t got = -1;
  do {
    got = ::getrandom(bytes, sizeof bytes, 0);
  } while (got < 0 && errno == EINTR);
  if (got != static_cast<ssize_t>(sizeof bytes)) {
    // No random source (a kernel without it): the clock and the process,
    // which differ from try to try; the creation refuses a name that exists.
    std::uint64_t mix = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        (static_cast<std::uint64_t>(::getpid()) << 40);
    for (unsigned char& b : bytes) {
      mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
      b = static_cast<unsigned char>(mix >> 56);
    }
  }
  std::string part(kTemporaryUnique, '0');
  for (std::size_t i = 0; i < kTemporaryUnique; ++i) part[i] = kTemporaryLetters[bytes[i] % kTemporaryLetterCount];
  return part;
}

bool IsRandomPart(std::string_view part) {
  if (part.size() != kTemporaryUnique) return false;
  for (const char c : part) {
    if (std::string_view(kTemporaryLetters).find(c) == std::string_view::npos) return false;
  }
  return true;
}

// Creates "<host>.vntmp.<random part>" with `mode` (narrowed by the umask)
// and locks it for as long as it is open: the lock tells every cleaner that
// its writer lives (the system drops it when the writer's process dies). On
// a file system without locks the file stays unlocked, and no cleaner
// removes it either. -1 when no file could be made.
int CreateLockedTemporary(const std::string& host, mode_t mode, std::string& temp) {
  // A cleaner may come between the creation and the lock, find the file
  // unlocked and remove it: then the lock is busy or the name no longer
  // names this file, and another name is tried.
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string name = host + kTemporaryInfix + RandomPart();
    const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!busy && SameFile(fd, name)) {
      temp = std::move(name);
      return fd;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Whether the file is one that a writer of this user made and left: a plain
// file with no other name, owned by the process's user. A file of another
// user, or one with hard links, was put there by someone and stays.
bool LooksLeftByAWriter(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
}

// Removes the temporary files of `host` whose writers are gone.
std::size_t RemoveStaleTemporaries(const std::string& host) {
  const std::string folder = FolderOf(host);
  const std::string prefix = host.substr(host.rfind('/') + 1) + kTemporaryInfix;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  std::vector<std::string> found;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name(e->d_name);
    if (name.size() > prefix.size() && name.substr(0, prefix.size()) == prefix &&
        IsRandomPart(name.substr(prefix.size()))) {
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
    if (::fstat(fd, &own) == 0 && LooksLeftByAWriter(own) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        SameFile(fd, path) && ::unlink(path.c_str()) == 0) {
      ++removed;
    }
    ::close(fd);  // the lock goes with it
  }
  return removed;
}

// Gives the new file the owner and group of the file it replaces where the
// process may (root may; a user may keep the group when a member of it),
// then its mode. A set-user-ID or set-group-ID bit stays only with the owner
// or group it was given for: a root that saves over a user's file leaves it
// the user's, and a user who may not take another's ownership gets a file
// of their own without the other's set-ID bits.
bool KeepOwnerAndMode(int fd, uid_t uid, gid_t gid, mode_t mode) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return false;
  if (now.st_uid != uid || now.st_gid != gid) {
    if (::fchown(fd, uid, gid) != 0 && now.st_gid != gid) (void)::fchown(fd, static_cast<uid_t>(-1), gid);
    if (::fstat(fd, &now) != 0) return false;
  }
  if (now.st_uid != uid) mode &= ~static_cast<mode_t>(S_ISUID);
  if (now.st_gid != gid) mode &= ~static_cast<mode_t>(S_ISGID);
  return ::fchmod(fd, mode) == 0;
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
  const ReplacedFile replaced = FindReplacedFile(path);
  if (replaced.error != 0) {
    error_ = replaced.error;
    return false;
  }
  const std::string& host = replaced.path;
  struct stat target {};
  targetExists_ = ::stat(host.c_str(), &target) == 0;
  if (targetExists_ && !S_ISREG(target.st_mode)) {
    error_ = S_ISDIR(target.st_mode) ? EISDIR : EINVAL;
    return false;
  }
  // The rename would replace what the folder lets this process replace; the
  // file itself decides, as it does for every program that writes it.
  if (targetExists_ && ::faccessat(AT_FDCWD, host.c_str(), W_OK, AT_EACCESS) != 0) {
    error_ = errno != 0 ? errno : EACCES;
    return false;
  }
  targetMode_ = target.st_mode & 07777;
  targetUid_ = target.st_uid;
  targetGid_ = target.st_gid;

  // What writers of this file killed in earlier runs left behind.
  RemoveStaleTemporaries(host);
  // A new file gets what the umask (or the folder's default rights) allows
  // of 0666, as every program's new file does; the temporary file of an
  // existing one is the owner's alone until it takes the target's mode.
  errno = 0;
  const int fd = CreateLockedTemporary(host, targetExists_ ? 0600 : 0666, temp_);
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
  if (ok && targetExists_ && !(ok = KeepOwnerAndMode(fd_, targetUid_, targetGid_, targetMode_))) error_ = errno;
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
    const int dfd = ::open(FolderOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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
  const ReplacedFile replaced = FindReplacedFile(host);
  return replaced.error != 0 ? 0 : RemoveStaleTemporaries(replaced.path);
}

}  // namespace platform
