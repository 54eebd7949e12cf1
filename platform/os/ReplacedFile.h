// platform/os/ReplacedFile.h - the file that a write of a path replaces, walked once and held.
//
// A writer that renames a new file into place must not rename it over a
// symbolic link (a settings file kept by a dotfile manager would stop being
// one), so it finds the file at the end of the links itself. It walks the
// path once, name by name, each name looked up in the folder held open
// before it, never followed by the lookup; so what it decides (which link
// to follow, which folder holds the file, whether the file exists, its
// owner and rights) stays true of what it holds, whatever is renamed or
// linked along the path meanwhile. Names are read as the kernel reads
// them: ".." is the parent of the folder held, a trailing slash or "." asks
// for a folder, a path of PATH_MAX bytes or more is too long, a folder that
// may not be searched stops the walk.
//
// At every link it follows, it decides as the kernel decides with its
// protection of shared folders on, whatever the machine is set to: a link
// that lies in a sticky folder that everyone may write is followed only
// when its owner is the process's effective user or the folder's owner.
// Any other user could have planted it, naming the victim's file. This
// holds for links that stand for folders in the middle of the path too,
// which the kernel checks only at the end: the stricter rule is the safer.
// Links of /proc (/dev/stdout leads there) stand for open descriptors and
// processes' files, not for files to replace, and are not followed either;
// the walk tells which of the two the path was to lead to. On a file
// system mounted nosymfollow no link is followed, as the kernel follows
// none there (ELOOP).
//
// A file to write named with a slash at its end ("out.txt/", "new/", or a
// link whose text ends so) is refused before it is looked up, as the kernel
// refuses it (EISDIR); the walk tells whether the name was a folder.
//
//   const platform::ReplacedFile file = platform::FindReplacedFile("/tmp/out.txt");
//   if (file.error != 0) return refuse(file.error);   // EACCES, ELOOP, ...
//   ... ::openat(file.folder.Get(), temporaryName, ...), ::renameat(...) ...
#pragma once

#include <sys/stat.h>

#include <string>

#include "platform/os/FileDescriptor.h"

namespace platform {

/// The most links one path may lead through, as the kernel allows.
inline constexpr int kMaxFollowedLinks = 40;

/// A link that a walk did not follow, and why.
enum class RefusedLink {
  None,
  Planted,        ///< another user's link in a shared sticky folder (EACCES)
  Descriptor,     ///< a link of /proc that leads to an open descriptor (fd/N) (EINVAL)
  ProcessFile,    ///< a link of /proc that leads to a process's file or folder (cwd, root, exe) (EINVAL)
  NoFollowMount,  ///< a link on a file system mounted nosymfollow (ELOOP)
};

struct ReplacedFile {
  /// The folder that holds the file, open for lookups only (O_PATH).
  FileDescriptor folder;
  /// The file's name in `folder`.
  std::string name;
  /// The file, open for lookups only; not open when the file is to be created.
  FileDescriptor file;
  /// The file's status, when it is open.
  struct stat status {};
  /// 0, or why no file can be named: the system's own reason where the
  /// kernel would give one (ENOENT for a missing folder, ENOTDIR, EISDIR
  /// for a path that names a folder or ends in a slash, ENAMETOOLONG,
  /// EACCES, ELOOP for more than kMaxFollowedLinks links or for a link on a
  /// file system mounted nosymfollow), or the refused link's (`refused`).
  int error = 0;
  RefusedLink refused = RefusedLink::None;
  /// With EISDIR: the name to write ended in a slash (the path's, or the
  /// text's of the link it led through) and was no folder: a file, a name
  /// missing, or something the walk could not look at. False where the
  /// name was a folder.
  bool slashAtEnd = false;

  [[nodiscard]] bool Exists() const { return file.IsOpen(); }
};

/// Walks `hostPath` to the file it names. A link to nowhere names the file
/// it would create; a missing folder fails the walk.
[[nodiscard]] ReplacedFile FindReplacedFile(const std::string& hostPath);

struct HeldFolder {
  FileDescriptor folder;  ///< open for lookups only (O_PATH)
  int error = 0;
  RefusedLink refused = RefusedLink::None;
};

/// Walks `hostPath` to the folder it names, as FindReplacedFile walks. With
/// `makeMode`, a missing folder is made (with that mode, narrowed by the
/// umask) and walked into; a link to nowhere is not made through.
[[nodiscard]] HeldFolder OpenFolderPath(const std::string& hostPath, int makeMode = -1);

}  // namespace platform
