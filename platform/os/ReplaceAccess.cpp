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

// Whether `file` in the folder `dir` is one that another user made in a
// sticky folder that everyone may write: its owner is neither this user nor
// the folder's owner. The kernel's protection of shared folders asks this
// of the file's owner, so the folder's owner is refused such a file too.
bool Planted(const struct stat& dir, const struct stat& file) {
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return (dir.st_mode & kShared) == kShared && file.st_uid != ::geteuid() && file.st_uid != dir.st_uid;
}

// Whether the kernel's rule for a sticky folder keeps this process from
// renaming over `file` there: it asks of this process's user, who must own
// the file or the folder (or be root).
bool StickyKeepsOut(const struct stat& dir, const struct stat& file) {
  const uid_t me = ::geteuid();
  return (dir.st_mode & S_ISVTX) != 0 && file.st_uid != me && dir.st_uid != me && me != 0;
}

}  // namespace

int WriteAccess(int file) { return Access(file, W_OK); }

bool IsPlantedFile(int folder, const struct stat& file) {
  if (file.st_uid == ::geteuid()) return false;
  struct stat dir {};
  return ::fstat(folder, &dir) != 0 || Planted(dir, file);
}

int ReplaceAccess(const ReplacedFile& target, bool* planted) {
  if (planted) *planted = false;
  if (target.error != 0) return target.error;
  if (!target.Exists()) return Access(target.folder.Get(), W_OK | X_OK);
  if (!S_ISREG(target.status.st_mode)) return EINVAL;
  if (const int denied = WriteAccess(target.file.Get()); denied != 0) return denied;
  struct stat dir {};
  if (::fstat(target.folder.Get(), &dir) != 0) return errno;
  if (Planted(dir, target.status)) {
    if (planted) *planted = true;
    return EPERM;
  }
  if (const int denied = Access(target.folder.Get(), W_OK | X_OK); denied != 0) return denied;
  return StickyKeepsOut(dir, target.status) ? EPERM : 0;
}

}  // namespace platform
