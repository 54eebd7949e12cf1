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
  return ::faccessat(AT_FDCWD, DescriptorPath(fd).c_str(), mode, AT_EACCESS) == 0 ? 0 : errno;
}

// Whether `file` in the folder `dir` is neither this user's nor the
// folder owner's, in a folder that is sticky (and, with `everyone`, that
// everyone may write).
bool OthersInSticky(const struct stat& dir, const struct stat& file, bool everyone) {
  const mode_t shared = everyone ? S_ISVTX | S_IWOTH : S_ISVTX;
  return (dir.st_mode & shared) == shared && file.st_uid != ::geteuid() && file.st_uid != dir.st_uid;
}

}  // namespace

int WriteAccess(int file) { return Access(file, W_OK); }

bool IsPlantedFile(int folder, const struct stat& file) {
  if (file.st_uid == ::geteuid()) return false;
  struct stat dir {};
  return ::fstat(folder, &dir) != 0 || OthersInSticky(dir, file, /*everyone=*/true);
}

int ReplaceAccess(const ReplacedFile& target) {
  if (target.error != 0) return target.error;
  if (!target.Exists()) return Access(target.folder.Get(), W_OK | X_OK);
  if (!S_ISREG(target.status.st_mode)) return EINVAL;
  if (const int denied = WriteAccess(target.file.Get()); denied != 0) return denied;
  struct stat dir {};
  if (::fstat(target.folder.Get(), &dir) != 0) return errno;
  if (OthersInSticky(dir, target.status, /*everyone=*/true)) return EPERM;
  if (const int denied = Access(target.folder.Get(), W_OK | X_OK); denied != 0) return denied;
  // Root may rename over another's file in a sticky folder that not
  // everyone may write; no other user may.
  return OthersInSticky(dir, target.status, /*everyone=*/false) && ::geteuid() != 0 ? EPERM : 0;
}

}  // namespace platform
