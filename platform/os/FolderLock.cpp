#include "platform/os/FolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/os/FileSystem.h"
#include "platform/os/ReplacedFile.h"

namespace platform {

FolderLock::FolderLock(std::u16string_view windowsPath, int waitMs) { Lock(HostPath(windowsPath), waitMs); }

FolderLock::FolderLock(HostPathTag, const std::string& hostPath, int waitMs) { Lock(hostPath, waitMs); }

void FolderLock::Lock(const std::string& path, int waitMs) {
  if (path.empty()) return;
  // The folder of the file that a write replaces: links from several folders
  // to one settings file share one lock. Where no file may be written (a
  // link that is not followed), the path's own folder: nothing is written
  // under the lock then anyway.
  const ReplacedFile replaced = FindReplacedFile(path);
  const std::string& host = replaced.error == 0 ? replaced.path : path;
  fd_ = ::open(FolderOf(host).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd_ < 0) return;
  constexpr int kStepMs = 2;
  for (int waited = 0;; waited += kStepMs) {
    if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
      state_ = State::Held;
      return;
    }
    if (errno == EINTR) continue;
    if (errno != EWOULDBLOCK || waited >= waitMs) {
      state_ = errno == EWOULDBLOCK ? State::Busy : State::Unavailable;
      ::close(fd_);
      fd_ = -1;
      return;
    }
    ::usleep(kStepMs * 1000);
  }
}

FolderLock::~FolderLock() {
  if (fd_ >= 0) ::close(fd_);  // closing the last descriptor drops the lock
}

}  // namespace platform
