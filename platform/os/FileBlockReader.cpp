/*
 * Keeps one descriptor, with -1 meaning closed, and hands out the file in full blocks. A
 * 70000-byte file read by 30720 gives 30720, 30720, 8560, then 0.
 */
#include "platform/os/FileBlockReader.h"

#include <unistd.h>

#include <cerrno>

#include "platform/os/OpenForReading.h"

namespace platform {

ReadStatus FileBlockReader::Open(std::u16string_view windowsPath) { return OpenHostPath(HostPath(windowsPath)); }

ReadStatus FileBlockReader::OpenHostPath(const std::string& hostPath) {
  // Closing first means a failed open leaves the reader closed, not still on the previous file.
  Close();
  ReadStatus status = ReadStatus::NotFound;
  const int fd = OpenRegularFileForReading(hostPath, status);
  if (fd >= 0) fd_ = fd;
  return status;
}

std::ptrdiff_t FileBlockReader::Read(void* buffer, std::size_t size) {
  if (fd_ < 0) return -1;
  auto* out = static_cast<char*>(buffer);
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::read(fd_, out + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      // Bytes already gathered in this call are not reported when a later read fails.
      return -1;
    }
    if (n == 0) break;
    done += static_cast<std::size_t>(n);
  }
  return static_cast<std::ptrdiff_t>(done);
}

void FileBlockReader::Close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
}

}  // namespace platform
