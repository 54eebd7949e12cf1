// platform/os/FileSystem.h - Windows paths translated to host files, atomic writes.
//
// The kernel builds Windows paths exactly as it would on Windows
// (DotFolder + "\vnkt_reg.ini", drive roots, "..\"). They become host paths
// only here: "X:\a\b" is the file a/b in a folder per drive letter under the
// file-system root that the host program and the tests set, and "\" becomes
// "/". Nothing above platform/ sees a host path.
//
// Translation rules (HostPath):
//   "X:\a\b", "x:/a/b", "X:a\b"  -> <root>/X/a/b     (drive letter upper-cased)
//   "\a\b"                      -> <root>/C/a/b     (the current drive is C:)
//   "a\b" (relative)            -> <root>/C/a/b     (the current folder is C:\)
//   "\\server\share\a"          -> <root>/UNC/server/share/a
//   "\" and "/" both separate; empty and "." components are dropped; ".."
//   removes the component before it but never climbs above the drive (or
//   share) folder, so no Windows path reaches outside the root. The text ends
//   at its first U+0000. The empty path has no host path.
//   A drive mapped onto a host folder (MapDrive, as a drive substituted for
//   a folder on Windows) lies there instead: "T:\a" -> <folder>/a.
//
// Files that the system writes are written to a temporary file in the same
// folder and renamed over the target (WriteFileAtomic), so a crash or a full
// disk never leaves half a file: the old file stays whole or is replaced whole.
//
// Thread safety: the root and the drive mappings are process-wide and set
// once before use (by the host or a test fixture); the functions themselves
// keep no other state.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/os/ReplacedFile.h"

namespace platform {

// ---- The root ------------------------------------------------------------------

/// The root that keeps nothing: a file, under which no folder can be made,
/// so that reads find nothing and writes fail.
inline constexpr char kNowhereRoot[] = "/dev/null";

/// Sets the host folder under which drive folders live. An empty text restores
/// the default: $VN_FS_ROOT when set, otherwise .local/share/varnoke/drives
/// in the user's home (HomeFolder.h: $HOME, else the account's), or
/// kNowhereRoot for a user with no home at all.
void SetFileSystemRoot(std::string hostFolder);

/// The host folder now in use as the root (never empty).
[[nodiscard]] std::string FileSystemRoot();

/// Maps the drive `letter` (A to Z, either case) onto `hostFolder`, so that
/// the kernel keeps Windows paths for a folder that the host names by its
/// own path; an empty `hostFolder` removes the mapping. Other letters stay
/// under the root; changing the root keeps the mappings. False for a letter
/// outside A to Z.
bool MapDrive(char16_t letter, std::string hostFolder);

// ---- Translation ---------------------------------------------------------------

/// The host path of a Windows path under the root (see the rules above); the
/// empty string for the empty path (or one that is empty up to its first NUL).
[[nodiscard]] std::string HostPath(std::u16string_view windowsPath);

// ---- Queries and folders -------------------------------------------------------

/// True when a file or folder exists at the path.
[[nodiscard]] bool PathExists(std::u16string_view windowsPath);

/// Creates the folder and every missing folder above it (for the host and
/// test fixtures that prepare a DotFolder). True when the folder exists
/// afterwards. The path is walked as a writer walks it (ReplacedFile.h): no
/// folder is made through a link that another user planted in a shared
/// folder, nor through a link to nowhere.
bool CreateFolders(std::u16string_view windowsPath);

/// What a walk that makes folders met (ReplacedFile.h): `error` is 0 when
/// the folder exists afterwards; else the system's reason (EACCES,
/// ENOTDIR, ...), or that of the link the walk refused (`refused`).
struct FoldersMade {
  int error = 0;
  RefusedLink refused = RefusedLink::None;
};

/// CreateFolders, telling why the folder is not there afterwards: the
/// walk's error and refused link; ENOENT for the empty path, which names
/// no folder. The same folders are made as by CreateFolders.
[[nodiscard]] FoldersMade CreateFoldersTelling(std::u16string_view windowsPath);

/// True when the path names an existing folder: a directory search for it
/// finds an entry with the directory attribute. False for a file, a missing
/// path and the empty path.
[[nodiscard]] bool IsFolder(std::u16string_view windowsPath);

// ---- Folder listings -------------------------------------------------------------

/// One item that a directory search finds: its name without the folder, and
/// whether it has the directory attribute (a link counts as what it points to).
struct FolderItem {
  std::u16string name;
  bool isDirectory = false;
};

/// Every item of the folder, as a search with the pattern folder + "\*.*"
/// returns them on Windows: files and folders, hidden ones included, without
/// "." and "..". The order is fixed (by name, letters a-z compared as A-Z, as
/// an NTFS folder returns them), so a listing is the same on every run. A
/// name that Windows could not hold because it contains a backslash is left
/// out, since it would name another path. Empty when the path names no
/// folder or the folder cannot be read. Cost: one stat per item.
[[nodiscard]] std::vector<FolderItem> ListFolder(std::u16string_view windowsFolder);

// ---- Whole-file reading and writing --------------------------------------------

enum class ReadStatus {
  Ok,        ///< the bytes were read
  NotFound,  ///< no file at the path (or the path is empty)
  Failed,    ///< a file is there but could not be read (rights, a folder, I/O)
};

struct FileBytes {
  ReadStatus status = ReadStatus::NotFound;
  std::string bytes;  ///< the whole file when status is Ok, otherwise empty
  /// With Failed: the file is larger than the reader's limit (nothing of it
  /// was kept).
  bool tooLarge = false;
};

/// No limit on the bytes read.
inline constexpr std::uint64_t kNoReadLimit = UINT64_MAX;

/// Reads the whole file, byte for byte. Only a regular file is read: a FIFO,
/// a device or a socket at the path is Failed at once, never waited on
/// (OpenForReading.h). A file of more than `limit` bytes is Failed with
/// tooLarge, found from its size before anything is read (or, for a file
/// that grows while it is read, as soon as it passes the limit), so that a
/// huge file never fills the memory.
[[nodiscard]] FileBytes ReadFileBytes(std::u16string_view windowsPath, std::uint64_t limit = kNoReadLimit);

/// ReadFileBytes of a host path, for the file that platform/ keeps under a
/// host path of its own (the class registry).
[[nodiscard]] FileBytes ReadHostFileBytes(const std::string& hostPath, std::uint64_t limit = kNoReadLimit);

/// Replaces the file's content by `bytes` atomically: the bytes go to a new
/// temporary file in the target's folder, which is flushed and renamed over the
/// target. True on success. On failure (missing folder, no rights, full disk,
/// empty path) the target is left exactly as it was, the temporary file is
/// removed, and the result is false. An existing file keeps its permissions.
bool WriteFileAtomic(std::u16string_view windowsPath, std::string_view bytes);

/// Test hook: the next WriteFileAtomic calls (and AtomicFileWriter writers)
/// write at most `bytes` bytes of their data and then fail as a full disk
/// would; std::nullopt ends the simulation. Only tests call this.
void SimulateWriteFailureAfter(std::optional<std::size_t> bytes);

}  // namespace platform
