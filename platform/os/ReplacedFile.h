// platform/os/ReplacedFile.h - the file that a write of a path replaces, links followed as the kernel would.
//
// A writer that renames a new file into place must not rename it over a
// symbolic link (a settings file kept by a dotfile manager would stop being
// one), so it finds the file at the end of the links itself. Walking them
// itself, it also takes over what the kernel decides at every link it
// follows, and follows a link only where the kernel would with its
// protection of shared folders on, whatever the machine is set to: a link
// that lies in a sticky folder that everyone may write is followed only
// when its owner is the process's effective user or the folder's owner.
// Any other user could plant such a link, naming the victim's file.
//
//   const platform::ReplacedFile file = platform::FindReplacedFile("/tmp/out.txt");
//   if (file.error != 0) return refuse(file.error);   // EACCES, ELOOP, ...
//   ... write file.path ...
#pragma once

#include <string>

namespace platform {

/// The most links one path may lead through, as the kernel allows.
inline constexpr int kMaxFollowedLinks = 40;

struct ReplacedFile {
  /// The file to replace (or to create): every link of `hostPath` resolved,
  /// its folders included, as an absolute path; empty when `error` is set.
  std::string path;
  /// 0, or why no file can be named: EACCES for a link that another user
  /// planted in a shared sticky folder, ELOOP for more than
  /// kMaxFollowedLinks links, ENAMETOOLONG, ENOENT for the empty path.
  int error = 0;
};

/// Resolves `hostPath` component by component. A link to nowhere names the
/// file it would create. Where a folder of the path is missing or cannot be
/// searched, the rest is appended as it stands, so that the write that
/// follows fails with the system's own reason.
[[nodiscard]] ReplacedFile FindReplacedFile(const std::string& hostPath);

/// The folder that holds the file at `hostPath`: what stands before its last
/// slash ("/" for a file at the top, "." for a bare name).
[[nodiscard]] std::string FolderOf(const std::string& hostPath);

}  // namespace platform
