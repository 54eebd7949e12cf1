#include "platform/os/ReplaceAccess.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

namespace platform {
namespace {

// Whether this process may do `mode` to what `fd` holds (for lookups only).
int Access(int fd, int mode) {
  if (::faccessat(fd, "", mode, AT_EACCESS | AT_EMPTY_PATH) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS && errno != ENOENT) return errno;
  // A kernel that checks no held file: through the descriptor's path.
  const std::string path = "/proc/self/fd/" + std::to_string(fd);
  return ::faccessat(AT_FDCWD, path.c_str(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

}  // namespace

int WriteAccess(int file) { return Access(file, W_OK); }

bool IsPlantedFile(int folder, const struct stat& file) {
  if (file.st_uid == ::geteuid()) return false;
  struct stat dir {};
  if (::fstat(folder, &dir) != 0) return true;
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return (dir.st_mode & kShared) == kShared && dir.st_uid != file.st_uid;
}

int ReplaceAccess(const ReplacedFile& target) {
  if (target.error != 0) return target.error;
  if (target.Exists() && !S_ISREG(target.status.st_mode)) return EINVAL;
  if (target.Exists()) {
    if (const int denied = WriteAccess(target.file.Get()); denied != 0) return denied;
    if (IsPlantedFile(target.folder.Get(), target.status)) return EPERM;
  }
  if (const int denied = Access(target.folder.Get(), W_OK | X_OK); denied != 0) return denied;
  if (!target.Exists()) return 0;
  struct stat folder {};
  if (::fstat(target.folder.Get(), &folder) != 0) return errno;
  if ((folder.st_mode & S_ISVTX) == 0) return 0;
  const uid_t owner = target.status.st_uid;
  if (owner == ::geteuid() || owner == folder.st_uid) return 0;
  return ::geteuid() == 0 ? 0 : EPERM;
}

}  // namespace platform
