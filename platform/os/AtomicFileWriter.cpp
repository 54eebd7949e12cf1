#include "platform/os/AtomicFileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <optional>

#include "platform/os/FileSystem.h"

namespace platform {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
// A temporary file is the target's name, this, and six characters of mkstemp.
constexpr char kTemporaryInfix[] = ".vntmp.";
constexpr std::size_t kTemporaryUnique = 6;
// Every this many bytes the disk is asked to start writing what came so far,
// so that the flush at Commit waits for the last piece only, not the whole file.
constexpr std::uint64_t kWritebackStep = 8 * 1024 * 1024;

std::atomic<std::uint64_t> renames{0};

std::optional<std::size_t>& WriteFailureAfter() {
  static std::optional<std::size_t> after;
  return after;
}

std::string ParentOf(const std::string& hostPath) {
  const auto slash = hostPath.rfind('/');
  return slash == std::string::npos ? std::string(".") : hostPath.substr(0, slash == 0 ? 1 : slash);
}

bool WriteAll(int fd, const char* bytes, std::size_t size) {
  std::size_t done = 0;
  while (done < size) {
    const ssize_t n = ::write(fd, bytes + done, size - done);
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

void SimulateWriteFailureAfter(std::optional<std::size_t> bytes) { WriteFailureAfter() = bytes; }

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

bool AtomicFileWriter::Open(std::u16string_view windowsPath) {
  if (IsOpen()) return false;
  const std::string host = HostPath(windowsPath);
  if (host.empty()) return false;
  struct stat target {};
  targetExists_ = ::stat(host.c_str(), &target) == 0;
  if (targetExists_ && !S_ISREG(target.st_mode)) return false;
  targetMode_ = targetExists_ ? (target.st_mode & 07777) : 0644;

  std::string temp = host + kTemporaryInfix + std::string(kTemporaryUnique, 'X');
  std::vector<char> name(temp.begin(), temp.end());
  name.push_back('\0');
  const int fd = ::mkstemp(name.data());
  if (fd < 0) return false;
  fd_ = fd;
  target_ = host;
  temp_.assign(name.data());
  failed_ = false;
  buffer_.resize(kBufferSize);
  buffered_ = 0;
  written_ = 0;
  writebackFrom_ = 0;
  return true;
}

bool AtomicFileWriter::Flush() {
  if (failed_) return false;
  if (buffered_ == 0) return true;
  std::size_t size = buffered_;
  bool simulatedFull = false;
  if (const auto& cap = WriteFailureAfter(); cap && written_ + size > *cap) {
    size = *cap > written_ ? static_cast<std::size_t>(*cap - written_) : 0;
    simulatedFull = true;
  }
  const bool ok = WriteAll(fd_, buffer_.data(), size) && !simulatedFull;
  written_ += size;
  if (ok && written_ - writebackFrom_ >= kWritebackStep) {
    ::sync_file_range(fd_, static_cast<off_t>(writebackFrom_), static_cast<off_t>(written_ - writebackFrom_),
                      SYNC_FILE_RANGE_WRITE);
    writebackFrom_ = written_;
  }
  buffered_ = 0;
  if (!ok) failed_ = true;
  return ok;
}

bool AtomicFileWriter::Write(std::string_view bytes) {
  if (!IsOpen() || failed_) return false;
  while (!bytes.empty()) {
    if (buffered_ == buffer_.size() && !Flush()) return false;
    const std::size_t room = buffer_.size() - buffered_;
    const std::size_t take = bytes.size() < room ? bytes.size() : room;
    bytes.copy(buffer_.data() + buffered_, take);
    buffered_ += take;
    bytes.remove_prefix(take);
  }
  return true;
}

bool AtomicFileWriter::Commit() {
  if (!IsOpen()) return false;
  bool ok = Flush();
  if (ok) ok = ::fchmod(fd_, targetMode_) == 0;
  if (ok) ok = ::fsync(fd_) == 0;
  if (::close(fd_) != 0) ok = false;
  fd_ = -1;
  if (ok) ok = ::rename(temp_.c_str(), target_.c_str()) == 0;
  if (!ok) {
    ::unlink(temp_.c_str());
  } else {
    renames.fetch_add(1, std::memory_order_relaxed);
    // Make the rename itself durable.
    const int dfd = ::open(ParentOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  failed_ = false;
  buffer_ = {};
  buffered_ = 0;
  return ok;
}

void AtomicFileWriter::Abandon() {
  if (!IsOpen()) return;
  ::close(fd_);
  fd_ = -1;
  ::unlink(temp_.c_str());
  failed_ = false;
  buffer_ = {};
  buffered_ = 0;
}

std::uint64_t AtomicRenameCount() { return renames.load(std::memory_order_relaxed); }

std::size_t RemoveStaleTemporaryFiles(std::u16string_view windowsPath) {
  const std::string host = HostPath(windowsPath);
  if (host.empty()) return 0;
  const std::string folder = ParentOf(host);
  const std::string prefix = host.substr(host.rfind('/') + 1) + kTemporaryInfix;
  DIR* dir = ::opendir(folder.c_str());
  if (dir == nullptr) return 0;
  std::vector<std::string> stale;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view name(e->d_name);
    if (name.size() == prefix.size() + kTemporaryUnique && name.substr(0, prefix.size()) == prefix) {
      stale.emplace_back(name);
    }
  }
  ::closedir(dir);
  std::size_t removed = 0;
  for (const std::string& name : stale) {
    const std::string path = folder + "/" + name;
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::unlink(path.c_str()) == 0) ++removed;
  }
  return removed;
}

}  // namespace platform
