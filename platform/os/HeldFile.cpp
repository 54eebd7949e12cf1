#include "platform/os/HeldFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/os/OpenForReading.h"

namespace platform {

HeldFile::HeldFile() { target_.error = ENOENT; }

HeldFile HeldFile::Walk(const std::string& hostPath) {
  HeldFile held;
  held.target_ = FindReplacedFile(hostPath);
  return held;
}

HeldFile HeldFile::WalkWindowsPath(std::u16string_view windowsPath) { return Walk(HostPath(windowsPath)); }

int HeldFile::LookUpAgain() {
  if (!IsHeld()) return target_.error;
  FileDescriptor now(::openat(target_.folder.Get(), target_.name.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
  if (!now.IsOpen()) {
    if (errno != ENOENT) return errno;
    target_.file.Reset();
    target_.status = {};
    return 0;
  }
  struct stat st {};
  if (::fstat(now.Get(), &st) != 0) return errno;
  if (S_ISLNK(st.st_mode)) return ELOOP;
  if (S_ISDIR(st.st_mode)) return EISDIR;
  target_.file = std::move(now);
  target_.status = st;
  return 0;
}

FileBytes HeldFile::Read(std::uint64_t limit) const {
  FileBytes result;
  if (!IsHeld()) return result;
  // Not waited on (a FIFO put there opens at once and is refused below),
  // and never through a link: what the write would replace is read.
  const int fd = ::openat(target_.folder.Get(), target_.name.c_str(),
                          O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) {
    result.status = errno == ENOENT ? ReadStatus::NotFound : ReadStatus::Failed;
    return result;
  }
  // O_NONBLOCK stays: it changes nothing for a regular file's reads.
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    result.status = ReadStatus::Failed;
    return result;
  }
  return ReadOpenFileBytes(fd, limit);
}

bool HeldFile::Replace(std::string_view bytes, AtomicFileWriter& writer) const {
  if (!writer.OpenHeld(target_)) return false;
  writer.Write(bytes);  // a failure is sticky: Commit removes the temporary file and says so
  return writer.Commit();
}

}  // namespace platform
