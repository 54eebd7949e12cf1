// platform/os/FolderLock.h - writers of the files of one folder, one process at a time.
//
// An advisory lock that serialises, across processes, the writers that take
// it for files of one folder: from construction to destruction no other
// holder of a lock on that folder runs. It guards a read-modify-write of a
// file (read, merge, write the temporary file, rename) against another
// process doing the same in between; writers that do not take it are not
// held back. The lock is taken on the folder itself, so no lock file is left
// behind, and the system drops it when its process dies. Where the file is a
// symbolic link, the lock is that of the folder of the file it points to,
// where the writers replace it: writers through links from several folders
// to one file shut each other out.
//
//   const platform::FolderLock lock(u"C:\\dot\\vnkt_reg.ini");
//   if (lock.Status() == platform::FolderLock::State::Busy) return false;
//   ... read, merge, write ...
//
// Not re-entrant: one holder per thread and folder at a time.
#pragma once

#include <string>
#include <string_view>

namespace platform {

class FolderLock {
 public:
  enum class State {
    Held,         ///< the lock is held
    Busy,         ///< another holder kept it longer than the wait
    Unavailable,  ///< the folder is missing or its file system has no locks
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
  State state_ = State::Unavailable;
};

}  // namespace platform
