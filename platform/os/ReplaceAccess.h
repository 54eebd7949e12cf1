// platform/os/ReplaceAccess.h - whether a rename in a held folder may replace the file a walk found.
//
// A writer replaces a file by renaming a new one over it, so what it may do
// is decided by the file (may this process write it?) and by its folder
// (may this process create and rename there?), not by an open of the file.
// Both are asked of what the walk holds (ReplacedFile.h), never of a path.
// Callers that prepare a write (the folder's lock) ask first, so that no
// lock is made beside a file that no write will replace.
//
//   if (const int denied = platform::ReplaceAccess(target); denied != 0) return denied;
#pragma once

#include <sys/stat.h>

#include "platform/os/ReplacedFile.h"

namespace platform {

/// Whether this process may write the file held for lookups only (`file`,
/// O_PATH): its own rights on that file as the kernel grants them, root's
/// included. 0 or the system's reason (EACCES, EROFS).
[[nodiscard]] int WriteAccess(int file);

/// Whether the file (its status `file`), held in `folder`, is one that
/// another user made in a sticky folder that everyone may write (/tmp): its
/// owner is neither this process's effective user nor the folder's owner.
/// The kernel, with its protection of shared folders on, opens such a file
/// for no one else to write, root included: whoever made it there first
/// could read what is written into it, and a rename would give the new file
/// back its owner and mode. So no writer replaces it either.
[[nodiscard]] bool IsPlantedFile(int folder, const struct stat& file);

/// Whether this process may replace the file that `target` names (or create
/// it, where it is missing) by a rename in the folder held. 0, or:
///  - the walk's own error, where it failed;
///  - EINVAL for an existing file that is no regular file (a device, a FIFO);
///  - EACCES (or the system's reason) for a file this process may not
///    write, or a folder it may not write and search;
///  - EPERM for a file in a sticky folder where this process's user owns
///    neither the file nor the folder and is not root, as the kernel's rule
///    for a rename there asks; and for a file that IsPlantedFile calls
///    another user's in a folder that everyone may write, which not even
///    the folder's owner or root replaces (then `planted`, when given, is
///    set, and cleared otherwise).
[[nodiscard]] int ReplaceAccess(const ReplacedFile& target, bool* planted = nullptr);

}  // namespace platform
