#include "platform/os/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <string>

#include "platform/os/FileSystem.h"
#include "platform/os/KernelLocks.h"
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
// `target` names, where that exists. Where it does not, the lock file keeps
// the owner and group it was made with (those the file will be made with:
// this process's user, the group the folder gives) and gets the writers of
// a file made with the rights `newFile`, so that the members of a group
// whose umask lets them write the file to come may take its lock too.
void GiveWritersOf(int fd, const ReplacedFile& target, mode_t newFile) {
  if (!target.Exists()) {
    (void)::fchmod(fd, WritersOnly(newFile));
    return;
  }
  struct stat made {};
  if (::fstat(fd, &made) != 0) return;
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

// Makes a lock file with its final owner and rights before it has the name
// `name`, so that nobody meets it with rights it is not to keep: an unnamed
// file (O_TMPFILE) linked into place, or on a file system without those, a
// file of a name of its own linked under `name`. The link fails with EEXIST
// where the name is taken. The descriptor, or -1.
int MakeLockFile(int folder, const ReplacedFile& target, const char* name) {
  // Unnamed, the file may be made with the rights a new file gets here (the
  // umask, or the folder's default list), which are then read back.
  int fd = ::openat(folder, ".", O_TMPFILE | O_WRONLY | O_CLOEXEC, target.Exists() ? 0600 : 0666);
  if (fd >= 0) {
    struct stat made {};
    GiveWritersOf(fd, target, ::fstat(fd, &made) == 0 ? made.st_mode : 0600);
    int linked = ::linkat(AT_FDCWD, DescriptorPath(fd).c_str(), folder, name, AT_SYMLINK_FOLLOW);
    if (linked != 0 && errno == ENOENT) linked = ::linkat(fd, "", folder, name, AT_EMPTY_PATH);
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
    GiveWritersOf(fd, target, target.Exists() ? 0600 : NewFileRights(0666));
    const int linked = ::linkat(folder, temp.c_str(), folder, name, 0);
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

// Whether a lock file of status `lock` counts: a regular file that its
// owner could have replaced the file written with anyway. In a sticky folder
// only this process's user, the folder's owner and the file's owner may; in
// another folder, whoever could make a file there could replace it.
bool CountsAsLock(const struct stat& lock, int folder, const ReplacedFile& target) {
  struct stat dir {};
  if (!S_ISREG(lock.st_mode) || ::fstat(folder, &dir) != 0) return false;
  if ((dir.st_mode & S_ISVTX) == 0) return true;
  return lock.st_uid == ::geteuid() || lock.st_uid == dir.st_uid ||
         (target.Exists() && lock.st_uid == target.status.st_uid);
}

// What stands under the lock's name (its status `st`) that does not count.
LockRefusal KindOf(const struct stat& st) {
  if (S_ISLNK(st.st_mode)) return LockRefusal::Link;
  if (S_ISFIFO(st.st_mode)) return LockRefusal::Fifo;
  if (S_ISDIR(st.st_mode)) return LockRefusal::Folder;
  if (!S_ISREG(st.st_mode)) return LockRefusal::Device;
  return LockRefusal::OthersFile;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Whether a status is that of a file a holder may remove: a regular, empty
// file with no other name. A user's own file of that name with something
// in it, or a file linked from elsewhere, stays.
bool LooksLikeALockFile(const struct stat& st) { return S_ISREG(st.st_mode) && st.st_size == 0 && st.st_nlink == 1; }

// What opening the folder's lock file gave: the descriptor, or why there is none.
struct Opened {
  int fd = -1;
  LockRefusal refused = LockRefusal::None;  // not None: refused at once
  bool wait = false;                         // not yet: try again after a while
};

// A lock file that counts but that this process may not open (of status
// `old`): nobody's lock is kept by waiting on it where its holder is gone,
// so once the kernel says that no process holds it, it is exchanged for a
// lock file of this process's, made and locked under a name of its own
// first. What the exchange put aside is removed only where it is the file
// looked at and still nobody holds it; otherwise the names are exchanged
// back and the lock is waited on. A holder that locked the old file before
// the exchange is seen then; one that locks it after finds its name gone and
// tries again.
Opened TakeOverUnopenable(int folder, const ReplacedFile& target, const struct stat& old) {
  if (!LooksLikeALockFile(old)) return {.refused = LockRefusal::Unopenable};
  if (SomeoneLocks(folder, old) != false) return {.wait = true};
  const std::string aside = TemporaryLockName();
  const int fd = MakeLockFile(folder, target, aside.c_str());
  if (fd < 0) return {.wait = true};
  struct stat mine {}, moved {};
  const bool locked = ::fstat(fd, &mine) == 0 && ::flock(fd, LOCK_EX | LOCK_NB) == 0;
  if (!locked ||
      ::renameat2(folder, aside.c_str(), folder, kFolderLockName, RENAME_EXCHANGE) != 0) {
    ::unlinkat(folder, aside.c_str(), 0);
    ::close(fd);
    return {.wait = true};
  }
  if (::fstatat(folder, aside.c_str(), &moved, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(moved, old) &&
      SomeoneLocks(folder, moved) == false) {
    ::unlinkat(folder, aside.c_str(), 0);
    return {.fd = fd};
  }
  // Another's lock file, or a holder of the old one: both names as they were.
  if (::renameat2(folder, aside.c_str(), folder, kFolderLockName, RENAME_EXCHANGE) == 0 &&
      ::fstatat(folder, aside.c_str(), &moved, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(moved, mine))
    ::unlinkat(folder, aside.c_str(), 0);
  ::close(fd);
  return {.wait = true};
}

// Opens the folder's lock file, making it when there is none.
Opened OpenLockFile(int folder, const ReplacedFile& target) {
  // A holder may remove its file between our attempts: then one is made anew.
  for (int attempt = 0; attempt < 100; ++attempt) {
    const int fd = ::openat(folder, kFolderLockName, kLockFlags);  // a holder's, or a dead holder's
    struct stat st {};
    if (fd >= 0) {
      if (::fstat(fd, &st) == 0 && CountsAsLock(st, folder, target)) return {.fd = fd};
      ::close(fd);
      return {.refused = KindOf(st)};
    }
    const int error = errno;
    if (error == ENOENT) {
      const int made = MakeLockFile(folder, target, kFolderLockName);
      if (made >= 0) return {.fd = made};
      if (errno == EEXIST) continue;
      return {.refused = LockRefusal::Unopenable};
    }
    if (::fstatat(folder, kFolderLockName, &st, AT_SYMLINK_NOFOLLOW) != 0) {
      if (errno == ENOENT) continue;
      return {.refused = LockRefusal::Unopenable};
    }
    if (!CountsAsLock(st, folder, target)) return {.refused = KindOf(st)};
    if (error != EACCES) return {.refused = LockRefusal::Unopenable};
    return TakeOverUnopenable(folder, target, st);
  }
  return {.refused = LockRefusal::Unopenable};
}

// Whether the lock file's name still names the file `fd` holds: a holder
// removes it before letting go, and a waiter that then gets the lock holds
// a file that no one else will open.
bool StillTheLockFile(int folder, int fd) {
  struct stat own {}, named {};
  return ::fstat(fd, &own) == 0 && ::fstatat(folder, kFolderLockName, &named, AT_SYMLINK_NOFOLLOW) == 0 &&
         SameFile(own, named);
}

// Whether the lock file held as `fd` is one that a holder may remove.
bool LooksLikeALockFile(int fd) {
  struct stat st {};
  return ::fstat(fd, &st) == 0 && LooksLikeALockFile(st);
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
  denied_ = ReplaceAccess(target, &planted_);
  if (denied_ != 0) return;
  const int folder = target.folder.Get();
  constexpr int kStepMs = 2;
  int waited = 0;
  while (true) {
    const Opened opened = OpenLockFile(folder, target);
    if (opened.refused != LockRefusal::None) {
      state_ = State::Refused;
      refusal_ = opened.refused;
      return;
    }
    if (opened.wait) {
      // Held by a process that this one cannot wait on by a lock of its own.
      if (waited >= waitMs) {
        state_ = State::Busy;
        return;
      }
      ::usleep(kStepMs * 1000);
      waited += kStepMs;
      continue;
    }
    const int fd = opened.fd;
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
        if (state_ == State::Refused) refusal_ = LockRefusal::Unopenable;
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

const char* LockRefusalWords(LockRefusal refusal) {
  switch (refusal) {
    case LockRefusal::OthersFile:
      return "another user's file (that user could not replace the file it locks)";
    case LockRefusal::Link:
      return "a link";
    case LockRefusal::Fifo:
      return "a FIFO";
    case LockRefusal::Folder:
      return "a folder";
    case LockRefusal::Device:
      return "a device or a socket";
    case LockRefusal::Unopenable:
      return "a file that cannot be opened";
    case LockRefusal::None:
      break;
  }
  return "";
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
