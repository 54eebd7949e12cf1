// tests/support/WriteAnswers.h - what the writer and what the kernel answer when a path is opened to be written.
//
//   EXPECT_EQ(WriterAnswer(path), KernelAnswer(path));
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>

#include "platform/os/AtomicFileWriter.h"

/// 0 when the writer would write the host path (it opens, then abandons),
/// else its error.
inline int WriterAnswer(const std::string& path) {
  platform::AtomicFileWriter out;
  if (!out.OpenHostPath(path)) return out.Error();
  out.Abandon();
  return 0;
}

/// 0 when the kernel opens the path to write a regular file, creating it
/// where missing (what it created under the path's own name is removed
/// again), else its error; -1 for something other than a regular file.
inline int KernelAnswer(const std::string& path) {
  const bool existed = ::faccessat(AT_FDCWD, path.c_str(), F_OK, AT_SYMLINK_NOFOLLOW) == 0;
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, 0666);
  if (fd < 0) return errno;
  struct stat made {};
  ::fstat(fd, &made);
  ::close(fd);
  if (!existed) ::unlink(path.c_str());
  return S_ISREG(made.st_mode) ? 0 : -1;
}
