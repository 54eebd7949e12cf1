#include "platform/os/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <string>

#include "platform/os/FileSystem.h"
#include "platform/os/ReplaceAccess.h"

namespace platform {
namespace {

constexpr int kLockFlags = O_WRONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// The rights of a lock file for a file whose rights are `mode`: read and
// write for the owner and for each class that may write the file, nothing
// for a class that may only read it, so that no mere reader can hold the
// writers off.
mode_t WritersOnly(mode_t mode) {
  mode_t rights = S_IRUSR | S_IWUSR;
  if ((mode & S_IWGRP) != 0) rights |= S_IRGRP | S_IWGRP;
  if ((mode & S_IWOTH) != 0) rights |= S_IROTH | S_IWOTH;
  return rights;
}

// Gives a lock file not yet named the owner, group and writers of the file
// `target` names, where that exists (otherwise it stays its maker's alone).
void GiveWritersOf(int fd, const ReplacedFile& target) {
  struct stat made {};
  if (!target.Exists() || ::fstat(fd, &made) != 0) return;
  if (made.st_uid != target.status.st_uid || made.st_gid != target.status.st_gid) {
    if (::fchown(fd, target.status.st_uid, target.status.st_gid) != 0)
      (void)::fchown(fd, static_cast<uid_t>(-1), target.status.st_gid);
  }
  (void)::fchmod(fd, WritersOnly(target.status.st_mode));
}

// A name for a lock file being made, on a file system without unnamed files.
std::string TemporaryLockName() {
  unsigned char bytes[12] = {};
  if (::getrandom(bytes, sizeof bytes, GRND_NONBLOCK) != static_cast<ssize_t>(sizeof bytes)) {
    const auto mix = static_cast<unsigned long long>(::getpid()) ^ reinterpret_cast<std::uintptr_t>(&bytes);
    for (std::size_t i = 0; i < sizeof bytes; ++i) bytes[i] ^= static_cast<unsigned char>(mix >> (i % 8 * 8));
  }
  static constexpr char kLetters[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  std::string name = std::string(kFolderLockName) + ".";
  for (const unsigned char b : bytes) name += kLetters[b % 36];
  return name;
}

// Makes the folder's lock file with its final owner and rights before it
// has its name, so that nobody meets it with rights it is not to keep: an
// unnamed file (O_TMPFILE) linked into place, or on a file system without
// those, a file of a name of its own linked under the lock's name. The
// link fails with EEXIST where the name is taken. The descriptor, or -1.
int MakeLockFile(int folder, const ReplacedFile& target) {
  int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, 0600);
  if (fd >= 0) {
    GiveWritersOf(fd, target);
    int linked = ::linkat(AT_FDCWD, DescriptorPath(fd).c_str(), folder, kFolderLockName, AT_SYMLINK_FOLLOW);
    if (linked != 0 && errno == ENOENT) linked = ::linkat(fd, "", folder, kFolderLockName, AT_EMPTY_PATH);
    if (linked == 0) return fd;
    const int error = errno;
    ::close(fd);
    if (error != ENOENT && error != EPERM) {
      errno = error;
      return -1;
    }
    // No /proc and no right to link by descriptor: by a name of its own.
  } else if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) {
    return -1;
  }
  for (int attempt = 0; attempt < 8; ++attempt) {
    const std::string temp = TemporaryLockName();
    fd = ::openat(folder, temp.c_str(), kLockFlags | O_CREAT | O_EXCL, 0600);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    GiveWritersOf(fd, target);
    const int linked = ::linkat(folder, temp.c_str(), folder, kFolderLockName, 0);
    const int error = errno;
    ::unlinkat(folder, temp.c_str(), 0);
    if (linked == 0) return fd;
    ::close(fd);
    errno = error;
    return -1;
  }
  errno = EEXIST;
  return -1;
}

// Whether the lock file open as `fd` counts: a regular file that its owner
// could have replaced the file written with anyway. In a sticky folder only
// this process's user, the folder's owner and the file's owner may; in
// another folder, whoever could make a file there could replace it.
bool CountsAsLock(int fd, int folder, const ReplacedFile& target) {
  struct stat lock {}, dir {};
  if (::fstat(fd, &lock) != 0 || !S_ISREG(lock.st_mode) || ::fstat(folder, &dir) != 0) return false;
  if ((dir.st_mode & S_ISVTX) == 0) return true;
  return lock.st_uid == ::geteuid() || lock.st_uid == dir.st_uid ||
         (target.Exists() && lock.st_uid == target.status.st_uid);
}

// Opens the folder's lock file, making it when there is none. -1 when the
// name is taken by something that does not count as a lock file or that
// cannot be opened.
int OpenLockFile(int folder, const ReplacedFile& target) {
  // A holder may remove its file between our attempts: then one is made anew.
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = ::openat(folder, kFolderLockName, kLockFlags);  // a holder's, or a dead holder's
    if (fd < 0) {
      if (errno != ENOENT) return -1;
      fd = MakeLockFile(folder, target);
      if (fd < 0) {
        if (errno == EEXIST) continue;
        return -1;
      }
      return fd;
    }
    if (CountsAsLock(fd, folder, target)) return fd;
    ::close(fd);
    return -1;
  }
  return -1;
}

// Whether the lock file's name still names the file `fd` holds: a holder
// removes it before letting go, and a waiter that then gets the lock holds
// a file that no one else will open.
bool StillTheLockFile(int folder, int fd) {
  struct stat own {}, named {};
  return ::fstat(fd, &own) == 0 && ::fstatat(folder, kFolderLockName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         own.st_dev == named.st_dev && own.st_ino == named.st_ino;
}

// Whether the lock file held as `fd` is one that a holder may remove: a
// regular, empty file with no other name. A user's own file of that name
// with something in it, or a file linked from elsewhere, stays.
bool LooksLikeALockFile(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size == 0 && st.st_nlink == 1;
}

}  // namespace

FolderLock::FolderLock(const ReplacedFile& target, int waitMs) { Lock(target, waitMs); }

FolderLock::FolderLock(std::u16string_view windowsPath, int waitMs) {
  const std::string path = HostPath(windowsPath);
  if (!path.empty()) Lock(FindReplacedFile(path), waitMs);
}

FolderLock FolderLock::ForHostPath(const std::string& hostPath, int waitMs) {
  return FolderLock(FindReplacedFile(hostPath), waitMs);
}

void FolderLock::Lock(const ReplacedFile& target, int waitMs) {
  // Where no write may replace the file, no lock is made either: the write
  // that follows fails for the same reason.
  denied_ = ReplaceAccess(target);
  if (denied_ != 0) return;
  const int folder = target.folder.Get();
  constexpr int kStepMs = 2;
  int waited = 0;
  while (true) {
    const int fd = OpenLockFile(folder, target);
    if (fd < 0) {
      state_ = State::Refused;
      return;
    }
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno == ENOLCK || errno == EOPNOTSUPP) {
        // Nothing can be held here: the file is not left behind either.
        state_ = State::NoLocks;
        if (LooksLikeALockFile(fd) && StillTheLockFile(folder, fd)) ::unlinkat(folder, kFolderLockName, 0);
        ::close(fd);
        return;
      }
      if (errno != EWOULDBLOCK || waited >= waitMs) {
        state_ = errno == EWOULDBLOCK ? State::Busy : State::Refused;
        ::close(fd);
        return;
      }
      ::usleep(kStepMs * 1000);
      waited += kStepMs;
    }
    if (StillTheLockFile(folder, fd)) {
      fd_ = fd;
      folder_ = target.folder.Duplicate();
      state_ = State::Held;
      return;
    }
    ::close(fd);  // let go by its holder, who removed it: another is made
  }
}

FolderLock::~FolderLock() {
  if (fd_ < 0) return;
  // Removed while held, so that no file is left behind, and no waiter takes
  // the removed file for the lock (it finds the name gone and makes another).
  if (folder_.IsOpen() && LooksLikeALockFile(fd_) && StillTheLockFile(folder_.Get(), fd_))
    ::unlinkat(folder_.Get(), kFolderLockName, 0);
  ::close(fd_);  // closing the last descriptor drops the lock
}

}  // namespace platform
