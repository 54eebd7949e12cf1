// platform/os/HeldFile.h - a file whose path is walked once, then read, locked and replaced in the folder held.
//
// A file that is read, merged and written back (the settings file, the
// class registry) must be read where it will be written: a read that
// followed a link the write refuses would hand the write another file's
// text, and a path walked anew for each step may lead somewhere else each
// time (a folder on the path renamed, a link swapped by another user). So
// the path is walked once (ReplacedFile.h), under the link rule of the
// writer, and the folder it ends in is held: the lock (FolderLock.h), every
// read and every replacement go by that folder and the file's name in it.
// Only the name is looked up again, since other writers replace the file
// under it.
//
//   platform::HeldFile file = platform::HeldFile::Walk(hostPath);
//   if (!file.IsHeld()) return refuse(file.Target().error, file.Target().refused);
//   const platform::FolderLock lock(file.Target());
//   if (lock.Status() == ...) ...
//   file.LookUpAgain();
//   const platform::FileBytes now = file.Read(limit);
//   ... file.Replace(bytes) ...
//
// Movable, not copyable (it holds descriptors).
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/os/AtomicFileWriter.h"
#include "platform/os/FileSystem.h"
#include "platform/os/ReplacedFile.h"

namespace platform {

class HeldFile {
 public:
  /// Holds nothing: IsHeld is false, with ENOENT.
  HeldFile();
  /// Walks the host path (FindReplacedFile).
  [[nodiscard]] static HeldFile Walk(const std::string& hostPath);
  /// Walks the host path of the Windows path (HostPath).
  [[nodiscard]] static HeldFile WalkWindowsPath(std::u16string_view windowsPath);

  /// True when the walk ended in a folder held; otherwise Target() says why not.
  [[nodiscard]] bool IsHeld() const { return target_.error == 0; }
  /// The folder held, the file's name in it and the file as last looked up.
  [[nodiscard]] const ReplacedFile& Target() const { return target_; }

  /// Looks the name up again in the folder held, for the file that stands
  /// there now (another writer may have replaced it since), never following
  /// a link. 0, or why there is no file to replace there: ELOOP for a link,
  /// EISDIR for a folder, the system's reason otherwise. A missing file is 0
  /// (it is to be created).
  int LookUpAgain();

  /// The whole of the file that the name holds now, as ReadFileBytes reads
  /// (only a regular file, never waited on, at most `limit` bytes), and
  /// never through a link: a link there now is Failed. NotFound when
  /// nothing is held or the name names nothing.
  [[nodiscard]] FileBytes Read(std::uint64_t limit = kNoReadLimit) const;

  /// Replaces the file by `bytes` with an AtomicFileWriter opened on the
  /// folder held (OpenHeld): true when put in place. `writer` tells why not.
  bool Replace(std::string_view bytes, AtomicFileWriter& writer) const;

 private:
  ReplacedFile target_;
};

}  // namespace platform
