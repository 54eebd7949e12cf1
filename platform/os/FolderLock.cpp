#include "platform/os/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/os/FileSystem.h"
#include "platform/os/ReplacedFile.h"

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

// Gives a lock file just made the owner, group and writers of `file`
// where that exists (it was made for its maker alone).
void GiveWritersOf(int fd, const ReplacedFile& file) {
  struct stat made {};
  if (!file.Exists() || ::fstat(fd, &made) != 0) return;
  if (made.st_uid != file.status.st_uid || made.st_gid != file.status.st_gid) {
    if (::fchown(fd, file.status.st_uid, file.status.st_gid) != 0)
      (void)::fchown(fd, static_cast<uid_t>(-1), file.status.st_gid);
  }
  (void)::fchmod(fd, WritersOnly(file.status.st_mode));
}

// Opens the folder's lock file, making it when there is none. -1 when it
// cannot be opened, or is no regular file.
int OpenLockFile(const ReplacedFile& file) {
  const int folder = file.folder.Get();
  // A holder may remove its file between the two opens: then one is made anew.
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = ::openat(folder, kFolderLockName, kLockFlags | O_CREAT | O_EXCL, 0600);
    if (fd >= 0) {
      GiveWritersOf(fd, file);
      return fd;
    }
    if (errno != EEXIST) return -1;
    fd = ::openat(folder, kFolderLockName, kLockFlags);  // a holder's, or a dead holder's
    if (fd < 0) {
      if (errno == ENOENT) continue;
      return -1;
    }
    struct stat st {};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode)) return fd;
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

}  // namespace

FolderLock::FolderLock(std::u16string_view windowsPath, int waitMs) { Lock(HostPath(windowsPath), waitMs); }

FolderLock::FolderLock(HostPathTag, const std::string& hostPath, int waitMs) { Lock(hostPath, waitMs); }

void FolderLock::Lock(const std::string& path, int waitMs) {
  if (path.empty()) return;
  // The folder of the file that a write replaces, walked as the writer
  // walks: links from several folders to one settings file share one lock.
  // Where no file may be written there is no lock either; the write that
  // follows fails for the same reason.
  ReplacedFile replaced = FindReplacedFile(path);
  if (replaced.error != 0) return;
  constexpr int kStepMs = 2;
  int waited = 0;
  while (true) {
    const int fd = OpenLockFile(replaced);
    if (fd < 0) return;
    while (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      if (errno == EINTR) continue;
      if (errno != EWOULDBLOCK || waited >= waitMs) {
        state_ = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
        ::close(fd);
        return;
      }
      ::usleep(kStepMs * 1000);
      waited += kStepMs;
    }
    if (StillTheLockFile(replaced.folder.Get(), fd)) {
      fd_ = fd;
      folder_ = std::move(replaced.folder);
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
  ::unlinkat(folder_.Get(), kFolderLockName, 0);
  ::close(fd_);  // closing the last descriptor drops the lock
}

}  // namespace platform
