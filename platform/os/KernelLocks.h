// platform/os/KernelLocks.h - what the kernel says of a file's locks and of this process's umask.
//
// A lock file that this process may not open cannot be locked to learn
// whether its holder is gone: the kernel's list of the locks it holds
// (/proc/locks) tells instead. It is read only where it is the whole truth:
// on a file system of this machine's disks or memory, whose every lock the
// kernel keeps; a network file system's locks of other machines are not in
// it. Locks of processes that this process cannot see (another pid
// namespace) are left out of the list by the kernel too: a lock file is
// taken over on this answer only where a lock of one machine's one
// namespace is the rule (a template folder shared by its users).
#pragma once

#include <sys/stat.h>
#include <sys/types.h>

#include <optional>
#include <string_view>

namespace platform {

/// Whether `locks`, text as /proc/locks gives it (one lock a line: "N: FLOCK
/// ADVISORY WRITE PID MAJ:MIN:INODE START END", the device numbers in hex;
/// a waiter's line has "->" after the number), names a lock held on a file
/// of inode number `inode`, on any device: the kernel's device number of a
/// file system is not always the one a file's status gives (a subvolume's),
/// and a lock of another device's file taken for this one only makes the
/// caller wait. Waiters hold nothing; a line that does not read so is
/// skipped.
[[nodiscard]] bool LockListNames(std::string_view locks, ino_t inode);

/// Whether some process holds a lock on `file` (its status), held in the
/// folder `folder`: nullopt where this cannot be told (no /proc, a file
/// system whose locks the kernel does not all keep).
[[nodiscard]] std::optional<bool> SomeoneLocks(int folder, const struct stat& file);

/// The umask in the text of /proc/self/status (its "Umask:" line, octal);
/// nullopt when there is none.
[[nodiscard]] std::optional<mode_t> UmaskInStatus(std::string_view status);

/// The rights this process gives a file it makes with `mode` where the
/// folder has no default access list: `mode` less its umask (022 where the
/// kernel does not say).
[[nodiscard]] mode_t NewFileRights(mode_t mode);

}  // namespace platform
