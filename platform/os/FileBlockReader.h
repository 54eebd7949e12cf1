// platform/os/FileBlockReader.h - reading a file block by block.
//
// For files read in pieces of a fixed size (image files embedded in an
// archive) without holding them whole in memory:
//
//   platform::FileBlockReader in;
//   if (in.Open(path) != platform::ReadStatus::Ok) ...;
//   char block[30720];
//   for (std::ptrdiff_t n; (n = in.Read(block, sizeof block)) > 0;) use(block, n);
//   // n == 0: the end; n < 0: a read failed
//
// The file is opened for reading only; others may read or write it meanwhile.
// Not copyable (it owns an open file); one thread.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/os/FileSystem.h"

namespace platform {

class FileBlockReader {
 public:
  FileBlockReader() = default;
  ~FileBlockReader() { Close(); }
  FileBlockReader(const FileBlockReader&) = delete;
  FileBlockReader& operator=(const FileBlockReader&) = delete;

  /// Opens the regular file at the Windows path (closing one already open).
  /// NotFound for the empty path or no file there; Failed for a folder, a
  /// FIFO, a device (refused at once, never waited on) or a file that cannot
  /// be opened for reading.
  ReadStatus Open(std::u16string_view windowsPath);
  /// Open for a host path, for platform/'s own copies of files.
  ReadStatus OpenHostPath(const std::string& hostPath);

  /// Reads the next `size` bytes into `buffer`: the number read, which is
  /// `size` unless the file ends first; 0 at the end; -1 when the reader is
  /// not open or the system reports a read error.
  std::ptrdiff_t Read(void* buffer, std::size_t size);

  /// Closes the file; nothing when none is open.
  void Close();

 private:
  int fd_ = -1;
};

}  // namespace platform
