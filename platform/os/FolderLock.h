// platform/os/FolderLock.h - writers of the files of one folder, one process at a time.
//
// An advisory lock that serialises, across processes, the writers that take
// it for files of one folder: from construction to destruction no other
// holder of a lock on that folder runs. It guards a read-modify-write of a
// file (read, merge, write the temporary file, rename) against another
// process doing the same in between; writers that do not take it are not
// held back.
//
// The lock is taken on a lock file in the folder (kFolderLockName) that
// lives only while the lock is held: the holder removes it before letting
// go, and the system drops the lock when its process dies (the next holder
// removes the file such a process left). Only a process that may replace
// the file written (ReplaceAccess.h) makes or takes the lock: a mere reader
// holds no writer off, and no lock is made beside a file that no write will
// replace (a link to a device). The lock file appears under its name only
// once it has its final owner and rights: the owner and group of the file
// written, and only the classes of users who may write that file may open
// it. A folder that may be written but not read is locked too.
//
// A lock file counts only when it is a regular file whose owner could
// replace the file written anyway: in a sticky folder, this process's user,
// the folder's owner or the file's owner; in any other folder, any user who
// made it there. Any other file under the lock's name (another user's
// file in a shared folder, a link, a FIFO, a folder, a file that cannot be
// opened) will not go away by waiting: the lock is Refused at once, and the
// writer must not write. Only a file that looks like a lock file (regular,
// empty, with no other name) is ever removed.
//
// A lock file made before the file written exists gets the rights that file
// will be made with: the group the folder gives it, and the writers that
// the umask lets write it, so that the members of a group who share the
// folder can take the lock of its first writer, a dead one's too. A lock
// file that counts but that this process may not open (one that an earlier
// build made for its maker alone) is waited on while the kernel says that a
// process holds it; once nobody does, and where the kernel knows all its
// locks (KernelLocks.h), it is replaced by one of this process's, made and
// locked before it takes the name.
//
// The lock is that of the folder that a walk of the file's path ends in
// (ReplacedFile.h): where the file is a symbolic link, the folder of the
// file it points to, where the writers replace it; writers through links
// from several folders to one file shut each other out.
//
//   platform::HeldFile file = platform::HeldFile::Walk(hostPath);
//   const platform::FolderLock lock(file.Target());
//   if (!lock.MayWrite()) return refuse(lock.Status());
//   ... read, merge, write ...
//
// Not re-entrant: one holder per thread and folder at a time.
#pragma once

#include <string>
#include <string_view>

#include "platform/os/FileDescriptor.h"
#include "platform/os/ReplacedFile.h"

namespace platform {

/// The name of the lock file in a folder whose files are written under a FolderLock.
inline constexpr char kFolderLockName[] = ".vnlock";

/// What stands under the lock's name, where it does not count as a lock file.
enum class LockRefusal {
  None,
  OthersFile,  ///< a file of a user who could not replace the file written (in a sticky folder)
  Link,        ///< a symbolic link
  Fifo,        ///< a FIFO
  Folder,      ///< a folder
  Device,      ///< a device or a socket
  Unopenable,  ///< a file that cannot be opened, nor replaced as a lock file left behind
};

class FolderLock {
 public:
  enum class State {
    Held,         ///< the lock is held
    Busy,         ///< another holder kept it longer than the wait
    Unavailable,  ///< no file may be written there (the walk failed, the
                  ///< file is no regular file, this process may not
                  ///< replace it): no lock was made, and a write would fail
    Refused,      ///< the name of the lock file is taken by something that
                  ///< does not count as a lock file, or it cannot be opened
    NoLocks,      ///< the file system keeps no locks: writers run unlocked
  };
  /// Locks the folder of the file that `target` names (a walk's result),
  /// waiting up to `waitMs` milliseconds for another holder.
  explicit FolderLock(const ReplacedFile& target, int waitMs = 5000);
  /// Walks the Windows path first (FindReplacedFile), then locks as above.
  explicit FolderLock(std::u16string_view windowsPath, int waitMs = 5000);
  /// The lock of the folder of a host path, for the file that platform/ keeps
  /// under a host path of its own (the class registry).
  [[nodiscard]] static FolderLock ForHostPath(const std::string& hostPath, int waitMs = 5000);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  [[nodiscard]] State Status() const { return state_; }
  /// Whether the writer may go on: the lock is held, or the file system
  /// has none (the one case in which writers run unlocked).
  [[nodiscard]] bool MayWrite() const { return state_ == State::Held || state_ == State::NoLocks; }
  /// With Unavailable: why no write may replace the file (ReplaceAccess.h:
  /// EPERM where a sticky folder keeps this user from replacing it); 0
  /// otherwise.
  [[nodiscard]] int Denied() const { return denied_; }
  /// With Unavailable: the file is another user's in a sticky folder that
  /// everyone may write (ReplaceAccess.h), which nobody replaces.
  [[nodiscard]] bool DeniedAsPlanted() const { return planted_; }
  /// With Refused: what stands under the lock's name.
  [[nodiscard]] LockRefusal Refusal() const { return refusal_; }

 private:
  void Lock(const ReplacedFile& target, int waitMs);

  int fd_ = -1;
  FileDescriptor folder_;  // the folder of the lock file, held for lookups
  State state_ = State::Unavailable;
  int denied_ = 0;
  bool planted_ = false;
  LockRefusal refusal_ = LockRefusal::None;
};

/// The kind of file `refusal` names, in words ("a link", "a FIFO", ...);
/// empty for None.
[[nodiscard]] const char* LockRefusalWords(LockRefusal refusal);

}  // namespace platform
