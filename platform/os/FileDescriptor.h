// platform/os/FileDescriptor.h - an open file descriptor, closed by its owner.
//
//   platform::FileDescriptor folder(::open("/tmp", O_PATH | O_DIRECTORY | O_CLOEXEC));
//   if (!folder.IsOpen()) return errno;
//   ... ::openat(folder.Get(), name, ...) ...
//
// Movable, not copyable.
#pragma once

#include <fcntl.h>
#include <unistd.h>

#include <string>
#include <utility>

namespace platform {

class FileDescriptor {
 public:
  FileDescriptor() = default;
  /// Takes over `fd` (-1 for none).
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() { Reset(); }
  FileDescriptor(FileDescriptor&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
  FileDescriptor& operator=(FileDescriptor&& other) noexcept {
    if (this != &other) Reset(std::exchange(other.fd_, -1));
    return *this;
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;

  [[nodiscard]] int Get() const { return fd_; }
  [[nodiscard]] bool IsOpen() const { return fd_ >= 0; }
  /// A second descriptor (close-on-exec) for what this one holds; closed
  /// when this one is, or when the system gives none.
  [[nodiscard]] FileDescriptor Duplicate() const {
    return FileDescriptor(fd_ >= 0 ? ::fcntl(fd_, F_DUPFD_CLOEXEC, 0) : -1);
  }
  /// Closes the descriptor held, then holds `fd`.
  void Reset(int fd = -1) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = fd;
  }

 private:
  int fd_ = -1;
};

/// A path that leads to the file behind the descriptor `fd`, for the calls
/// that take no descriptor open for lookups only (O_PATH).
inline std::string DescriptorPath(int fd) { return "/proc/self/fd/" + std::to_string(fd); }

}  // namespace platform
