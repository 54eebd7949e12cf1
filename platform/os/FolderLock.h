// platform/os/FolderLock.h - writers of the files of one folder, one process at a time.
//
// An advisory lock that serialises, across processes, the writers that take
// it for files of one folder: from construction to destruction no other
// holder of a lock on that folder runs. It guards a read-modify-write of a
// file (read, merge, write the temporary file, rename) against another
// process doing the same in between; writers that do not take it are not
// held back. The lock is taken on a lock file in the folder
// (kFolderLockName) that lives only while the lock is held: the holder
// removes it before letting go, and the system drops the lock when its
// process dies (the next holder removes the file such a process left). The
// lock file is the owner's, then gets the owner and group of the file
// written, and only the classes of users who may write that file may open
// it: a user who may only read the folder or the file cannot hold its
// writers off. A folder that may be written but not read is locked too.
// Where the file is a symbolic link, the lock is that of the folder of the
// file it points to, where the writers replace it, the path walked as the
// writer walks it (ReplacedFile.h): writers through links from several
// folders to one file shut each other out.
//
//   const platform::FolderLock lock(u"C:\\dot\\vnkt_reg.ini");
//   if (lock.Status() == platform::FolderLock::State::Busy) return false;
//   ... read, merge, write ...
//
// Not re-entrant: one holder per thread and folder at a time.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/FileDescriptor.h"

namespace platform {

/// The name of the lock file in a folder whose files are written under a FolderLock.
inline constexpr char kFolderLockName[] = ".vnlock";

class FolderLock {
 public:
  enum class State {
    Held,         ///< the lock is held
    Busy,         ///< another holder kept it longer than the wait
    Unavailable,  ///< no file may be written there, the lock file may not
                  ///< be opened, or the file system has no locks
  };
  /// Locks the folder of the file at `windowsPath` (of the file it points
  /// to, where it is a link), waiting up to `waitMs`
  /// milliseconds for another holder.
  explicit FolderLock(std::u16string_view windowsPath, int waitMs = 5000);
  /// The lock of the folder of a host path, for the file that platform/ keeps
  /// under a host path of its own (the class registry).
  [[nodiscard]] static FolderLock ForHostPath(const std::string& hostPath, int waitMs = 5000) {
    return FolderLock(HostPathTag{}, hostPath, waitMs);
  }
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  [[nodiscard]] State Status() const { return state_; }

 private:
  struct HostPathTag {};
  FolderLock(HostPathTag, const std::string& hostPath, int waitMs);
  void Lock(const std::string& hostPath, int waitMs);

  int fd_ = -1;
  FileDescriptor folder_;  // the folder of the lock file, held for lookups
  State state_ = State::Unavailable;
};

}  // namespace platform
