// platform/os/AtomicFileWriter.h - a file written piece by piece and put in place whole at the end.
//
// For files too large to build in memory first (an archive with its images):
// the pieces go to a temporary file in the target's folder, which Commit
// flushes and renames over the target. Until then the target is untouched;
// a failed write, an Abandon or a writer destroyed without Commit removes the
// temporary file and leaves the target exactly as it was.
//
//   platform::AtomicFileWriter out;
//   if (!out.Open(u"C:\\out\\a.mht")) return false;
//   out.Write(header);
//   out.Write(body);                 // failures are sticky: check once at the end
//   return out.Commit();
//
// A writer killed before Commit leaves its temporary file behind
// ("<name>.vntmp." and 20 random letters and digits, the name cut short
// where the whole would pass the file system's 255 bytes). Each writer holds a lock on its temporary file
// while it has it open, which the system drops when the process dies, so
// Open removes the temporary files of the same target that no live writer
// holds and that are this user's, with no other name: what killed writers
// of earlier runs left, never the file of a writer at work in another
// process, nor a file of the user's own whose name only looks alike.
//
// Writes are buffered (64 KiB), so many small pieces cost few system calls,
// and a large file is sent to the disk while it is written, so that Commit
// waits for its tail only.
// The test hook SimulateWriteFailureAfter (FileSystem.h) caps the bytes one
// writer may write before it fails as a full disk would.
//
// Not copyable (it owns an open file); one thread.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/FileDescriptor.h"
#include "platform/os/ReplacedFile.h"

namespace platform {

/// What a writer refused, where the system's error number does not tell.
enum class WriteRefusal {
  None,
  PlantedLink,     ///< EACCES: another user's link in a shared sticky folder
  DescriptorLink,  ///< EINVAL: a link of /proc to an open descriptor (/dev/stdout, /dev/fd/N)
  ReadOnlyFile,    ///< EACCES: a file this process may not write
  PlantedFile,     ///< EACCES: another user's file in a shared sticky folder
  ProcessLink,     ///< EINVAL: a link of /proc to a process's file or folder (/proc/self/cwd)
  NoFollowLink,    ///< ELOOP: a link on a file system mounted nosymfollow
  SlashAtEnd,      ///< EISDIR: a name that is no folder, asked for as one by a slash at its end
};

class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  /// Abandons an uncommitted file.
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  /// Removes the stale temporary files of the target of the Windows path,
  /// then creates this writer's own beside it. False, with nothing created,
  /// for the empty path, a path that the kernel would not open for writing
  /// (a missing folder, a folder as the target, "out.txt/", a path too
  /// long), a target that exists but is not a regular file or that this
  /// process may not write (its own rights on the file: a read-only file is
  /// not replaced though its folder is writable), an unwritable folder, or a
  /// writer already open.
  ///
  /// In a sticky folder that everyone may write (/tmp), an existing file
  /// whose owner is neither the process's effective user nor the folder's
  /// owner is not replaced, by root either (EACCES, WriteRefusal::PlantedFile),
  /// as the kernel with its protection of shared folders on opens it for
  /// nobody to write: another user who made the file there first would get
  /// it back as their own, with their mode, holding this process's text.
  ///
  /// A target that is a symbolic link is not replaced: the file it points to
  /// (link after link, folders too; a link to nowhere names the file to
  /// create) is the target, the temporary file lies in that file's folder,
  /// and the link stays as it was. The path is walked once and what it
  /// leads to is held (ReplacedFile.h): the file's rights, owner and mode,
  /// the temporary file, the rename and a failure's clean-up all go by the
  /// folder and file held, so a link or folder renamed along the path
  /// meanwhile redirects nothing. Links are followed as the kernel follows
  /// them with its protection of shared folders on, and more strictly: one
  /// that another user planted in a sticky folder is refused with EACCES
  /// wherever it stands in the path, a link of /proc to an open descriptor
  /// (/dev/stdout) or to a process's file or folder (/proc/self/cwd) with
  /// EINVAL, and any link on a file system mounted nosymfollow with ELOOP.
  /// The temporary file is created new under a name of its own, so no link
  /// planted beside the target redirects the write.
  bool Open(std::u16string_view windowsPath);
  /// Open for a host path, for the file that platform/ keeps under a host
  /// path of its own (the class registry). A file that does not exist yet
  /// is made with `newFileMode` as far as the umask allows (a copy takes
  /// its source's permissions so); an existing one keeps its own.
  bool OpenHostPath(const std::string& hostPath, unsigned newFileMode = 0666);
  /// Open for a file already walked to (FindReplacedFile), for a caller that
  /// holds its folder for more than this write (a lock taken there, a read
  /// before it): the write goes to the folder held and to the name in it,
  /// as Open would after its own walk. `target` keeps what it holds.
  bool OpenHeld(const ReplacedFile& target, unsigned newFileMode = 0666);

  /// Appends the bytes. False when the writer is not open or a write has
  /// failed (now or before: a failure is sticky and later writes do nothing).
  bool Write(std::string_view bytes);

  /// Writes what is buffered, flushes it to the disk and renames the file over
  /// the target, which keeps its permissions and, where the process may set
  /// them, its owner and group (a set-ID bit is dropped with the owner or
  /// group it was for), and its extended attributes: its access control
  /// list always (where that cannot be set, the save fails rather than let
  /// more users read), the others where the process may set them, except
  /// its file capabilities (security.capability), which the kernel drops at
  /// any write to the file as it drops the set-ID bits. A target without an
  /// access control list gets none: not the one the folder's default gave
  /// the temporary file (where that cannot be taken away, the save fails),
  /// and exactly its old mode, as a file rewritten in place keeps them. A
  /// new file gets what the umask (or the folder's default list) allows of
  /// 0666. A target with other hard links is replaced under its one name:
  /// the other names keep the old content. True on
  /// success; on any failure (also an earlier failed Write) the temporary file
  /// is removed, the target is as it was and the result is false. The writer
  /// is closed afterwards either way.
  bool Commit();

  /// Removes the temporary file; the target stays as it was. Nothing when the
  /// writer is not open.
  void Abandon();

  [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
  /// True after a failed write, until the writer is closed.
  [[nodiscard]] bool Failed() const { return failed_; }
  /// Why the last Open, Write or Commit that failed did: the system's error
  /// number (EISDIR for a folder as the target or a path ending in a slash,
  /// EINVAL for another file that is not a regular file, EACCES for a file
  /// this process may not write or replace or a link it may not follow,
  /// ELOOP for more links than the kernel follows or a link on a file
  /// system mounted nosymfollow, ENOSPC for the simulated full disk); 0
  /// until one failed.
  [[nodiscard]] int Error() const { return error_; }
  /// What the last Open refused, where Error() alone does not tell.
  [[nodiscard]] WriteRefusal Refusal() const { return refusal_; }

 private:
  bool Flush();
  void Close();

  int fd_ = -1;
  bool failed_ = false;
  int error_ = 0;
  WriteRefusal refusal_ = WriteRefusal::None;
  FileDescriptor folder_;  // the target's folder, held for lookups
  FileDescriptor held_;    // the target, held for lookups; not open for a new file
  struct stat targetStatus_ {};
  std::string target_;  // names in folder_
  std::string temp_;
  std::vector<char> buffer_;
  std::size_t buffered_ = 0;
  std::uint64_t written_ = 0;  // bytes handed to the file so far
  std::uint64_t writebackFrom_ = 0;  // the first byte not yet sent to the disk
};

/// How many files writers of this process have put in place (renamed over
/// their targets) since it started: tests count the saves of an operation by
/// it. Thread-safe.
[[nodiscard]] std::uint64_t AtomicRenameCount();

/// Removes the temporary files that writers of the file at `windowsPath`
/// left when they were killed between writing and renaming them (see
/// above); those of other files, those that a live writer holds locked and
/// files that only look like them stay. Where the path is a symbolic link, those of
/// the file it points to, where writers put them. Returns how many it
/// removed. Every Open does this for its own target.
std::size_t RemoveStaleTemporaryFiles(std::u16string_view windowsPath);

}  // namespace platform
