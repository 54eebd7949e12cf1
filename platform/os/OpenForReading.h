// platform/os/OpenForReading.h - opening an outside file for reading without ever blocking.
//
// Every reader of a file that the system did not write itself (settings,
// option files, images, the class registry) opens it here. Only a regular
// file is opened: a FIFO, a device or a socket at the path would block the
// reader, perhaps for ever (a FIFO without writer), or read endlessly, so it
// is refused as a file that cannot be read. The path is checked before it is
// opened, the open itself does not wait (a FIFO put there in between opens at
// once and is then refused), and the open file is checked again.
//
//   platform::ReadStatus status;
//   const int fd = platform::OpenRegularFileForReading(host, status);
//   if (fd < 0) return status;   // NotFound or Failed
//   ... read, then ::close(fd)
#pragma once

#include <string>

#include "platform/os/FileSystem.h"

namespace platform {

/// The descriptor of the regular file at the host path, opened read-only
/// (close-on-exec, blocking reads); -1 with `status` NotFound when nothing is
/// there (or the path is empty), Failed for anything but a regular file or a
/// file that cannot be opened. `status` is Ok with a descriptor.
[[nodiscard]] int OpenRegularFileForReading(const std::string& hostPath, ReadStatus& status);

/// Reads the whole of the file open as `fd` (a regular file) from where it
/// stands, as ReadFileBytes reads, and closes `fd`.
[[nodiscard]] FileBytes ReadOpenFileBytes(int fd, std::uint64_t limit = kNoReadLimit);

}  // namespace platform
