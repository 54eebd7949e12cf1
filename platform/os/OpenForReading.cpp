#include "platform/os/OpenForReading.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace platform {

int OpenRegularFileForReading(const std::string& hostPath, ReadStatus& status) {
  status = ReadStatus::NotFound;
  if (hostPath.empty()) return -1;
  struct stat st {};
  if (::stat(hostPath.c_str(), &st) != 0) {
    status = (errno == ENOENT || errno == ENOTDIR) ? ReadStatus::NotFound : ReadStatus::Failed;
    return -1;
  }
  // Not even opened: opening a device may do something of its own.
  status = ReadStatus::Failed;
  if (!S_ISREG(st.st_mode)) return -1;
  // The path may have become something else since the check: the open must
  // not wait for a FIFO's writer, nor make a terminal ours.
  const int fd = ::open(hostPath.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) status = ReadStatus::NotFound;
    return -1;
  }
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return -1;
  }
  // A regular file: reads never wait anyway, and its reads are plain reads.
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  status = ReadStatus::Ok;
  return fd;
}

}  // namespace platform
