#include "platform/os/AtomicFileWriter.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/random.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <climits>
#include <chrono>
#include <optional>
#include <string_view>

#include "platform/os/FileSystem.h"
#include "platform/os/ReplaceAccess.h"
#include "platform/os/ReplacedFile.h"

namespace platform {
namespace {

constexpr std::size_t kBufferSize = 64 * 1024;
// A temporary file is the target's name, this, and a random part of
// kTemporaryUnique letters and digits: a shape nobody gives a file of their
// own, so that no cleaner takes a user's "out.txt.vntmp.backup" for one.
constexpr char kTemporaryInfix[] = ".vntmp.";
constexpr std::size_t kTemporaryUnique = 20;
constexpr char kTemporaryLetters[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr std::size_t kTemporaryLetterCount = sizeof kTemporaryLetters - 1;
// Every this many bytes the disk is asked to start writing what came so far,
// so that the flush at Commit waits for the last piece only, not the whole file.
constexpr std::uint64_t kWritebackStep = 8 * 1024 * 1024;

std::atomic<std::uint64_t> renames{0};

std::optional<std::size_t>& WriteFailureAfter() {
  static std::optional<std::size_t> after;
  return after;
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

// Whether `fd` is the file named `name` in `folder`.
bool SameFile(int fd, int folder, const std::string& name) {
  struct stat own {}, there {};
  return ::fstat(fd, &own) == 0 && ::fstatat(folder, name.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 &&
         own.st_dev == there.st_dev && own.st_ino == there.st_ino;
}

// What a temporary file's name begins with for the file `name`: the name,
// cut where needed (at a character, for names in UTF-8) so that the whole
// temporary name stays within what the file system takes for a name.
std::string TemporaryPrefix(const std::string& name) {
  constexpr std::size_t kMaxName = NAME_MAX - (sizeof kTemporaryInfix - 1) - kTemporaryUnique;
  std::size_t cut = name.size() < kMaxName ? name.size() : kMaxName;
  while (cut > 0 && cut < name.size() && (static_cast<unsigned char>(name[cut]) & 0xC0) == 0x80) --cut;
  return name.substr(0, cut) + kTemporaryInfix;
}

// The random part of a temporary file's name.
std::string RandomPart() {
  unsigned char bytes[kTemporaryUnique];
  ssize_t got = -1;
  do {
    got = ::getrandom(bytes, sizeof bytes, 0);
  } while (got < 0 && errno == EINTR);
  if (got != static_cast<ssize_t>(sizeof bytes)) {
    // No random source (a kernel without it): the clock and the process,
    // which differ from try to try; the creation refuses a name that exists.
    std::uint64_t mix = static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count()) ^
                        (static_cast<std::uint64_t>(::getpid()) << 40);
    for (unsigned char& b : bytes) {
      mix = mix * 6364136223846793005ULL + 1442695040888963407ULL;
      b = static_cast<unsigned char>(mix >> 56);
    }
  }
  std::string part(kTemporaryUnique, '0');
  for (std::size_t i = 0; i < kTemporaryUnique; ++i) part[i] = kTemporaryLetters[bytes[i] % kTemporaryLetterCount];
  return part;
}

bool IsRandomPart(std::string_view part) {
  if (part.size() != kTemporaryUnique) return false;
  for (const char c : part) {
    if (std::string_view(kTemporaryLetters).find(c) == std::string_view::npos) return false;
  }
  return true;
}

// Creates a temporary file for `name` in `folder` with `mode` (narrowed by
// the umask) and locks it for as long as it is open: the lock tells every
// cleaner that its writer lives (the system drops it when the writer's
// process dies). On a file system without locks the file stays unlocked,
// and no cleaner removes it either. -1 when no file could be made.
int CreateLockedTemporary(int folder, const std::string& name, mode_t mode, std::string& temp) {
  // A cleaner may come between the creation and the lock, find the file
  // unlocked and remove it: then the lock is busy or the name no longer
  // names this file, and another name is tried.
  const std::string prefix = TemporaryPrefix(name);
  for (int attempt = 0; attempt < 8; ++attempt) {
    std::string candidate = prefix + RandomPart();
    const int fd =
        ::openat(folder, candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, mode);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      return -1;
    }
    const bool busy = ::flock(fd, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK;
    if (!busy && SameFile(fd, folder, candidate)) {
      temp = std::move(candidate);
      return fd;
    }
    ::close(fd);
  }
  errno = EEXIST;
  return -1;
}

// Whether the file is one that a writer of this user made and left: a plain
// file with no other name, owned by the process's user. A file of another
// user, or one with hard links, was put there by someone and stays.
bool LooksLeftByAWriter(const struct stat& st) {
  return S_ISREG(st.st_mode) && st.st_nlink == 1 && st.st_uid == ::geteuid();
}

// Removes the temporary files of the file `name` in `folder` whose writers
// are gone. A folder that may not be read is not listed, and keeps them.
std::size_t RemoveStaleTemporaries(int folder, const std::string& name) {
  const std::string prefix = TemporaryPrefix(name);
  const int listed = ::openat(folder, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (listed < 0) return 0;
  DIR* dir = ::fdopendir(listed);
  if (dir == nullptr) {
    ::close(listed);
    return 0;
  }
  std::vector<std::string> found;
  while (const dirent* e = ::readdir(dir)) {
    const std::string_view entry(e->d_name);
    if (entry.size() > prefix.size() && entry.substr(0, prefix.size()) == prefix &&
        IsRandomPart(entry.substr(prefix.size()))) {
      found.emplace_back(entry);
    }
  }
  ::closedir(dir);
  std::size_t removed = 0;
  for (const std::string& entry : found) {
    // Opened without waiting and only when it is a plain file; a file whose
    // lock is held belongs to a writer at work.
    const int fd = ::openat(folder, entry.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY);
    if (fd < 0) continue;
    struct stat own {};
    if (::fstat(fd, &own) == 0 && LooksLeftByAWriter(own) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
        SameFile(fd, folder, entry) && ::unlinkat(folder, entry.c_str(), 0) == 0) {
      ++removed;
    }
    ::close(fd);  // the lock goes with it
  }
  return removed;
}

// Whether the attribute says who may read or write the file: a file that
// had it must not come out of a save without it.
bool IsAccessControl(std::string_view attribute) { return attribute.substr(0, 7) == "system."; }

// The access control list of a file, as the kernel keeps it.
constexpr char kAccessList[] = "system.posix_acl_access";
// The file's capabilities, which the kernel takes away at any write to the
// file, as it takes the set-ID bits: a rewritten file carries none.
constexpr char kCapabilities[] = "security.capability";

// Reads the list of names or one value of an extended attribute into
// `into`, sized as it needs; -1 with errno on failure.
template <typename Read>
ssize_t ReadGrowing(std::vector<char>& into, Read read) {
  for (int attempt = 0; attempt < 8; ++attempt) {
    const ssize_t size = read(nullptr, 0);
    if (size < 0) return -1;
    into.resize(static_cast<std::size_t>(size) + 1);
    const ssize_t got = read(into.data(), into.size());
    if (got >= 0 || errno != ERANGE) return got;  // ERANGE: it grew in between
  }
  errno = ERANGE;
  return -1;
}

// Gives the new file `to` the extended attributes of the file held as
// `from` (`name` in `folder`): its access control list above all, which the
// save may not drop (a user it denies could read the new text), and the
// others where the process may set them, but its capabilities. Where the
// old file has no access control list, the one that the folder's default
// gave the new file at its creation is taken away: the save may not let
// read or deny what the old file did not. 0, or why an access control list
// could not come or go.
int CarryAttributes(int from, int folder, const std::string& name, int to) {
  // A file held for lookups only is reached for its attributes through its
  // descriptor's path; without /proc, opened again for reading, where it is
  // still the file held.
  const std::string held = DescriptorPath(from);
  FileDescriptor reopened;
  std::vector<char> names;
  auto list = [&](char* out, std::size_t size) {
    return reopened.IsOpen() ? ::flistxattr(reopened.Get(), out, size) : ::listxattr(held.c_str(), out, size);
  };
  ssize_t listed = ReadGrowing(names, list);
  if (listed < 0 && errno == ENOENT) {
    reopened.Reset(::openat(folder, name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    struct stat was {}, now {};
    if (!reopened.IsOpen()) return errno;
    if (::fstat(from, &was) != 0 || ::fstat(reopened.Get(), &now) != 0 || was.st_ino != now.st_ino ||
        was.st_dev != now.st_dev)
      return ESTALE;
    listed = ReadGrowing(names, list);
  }
  // A file system without extended attributes gave the new file none either.
  if (listed < 0) return errno == ENOTSUP ? 0 : errno;
  std::vector<char> value;
  bool accessListCarried = false;
  for (std::size_t at = 0; at < static_cast<std::size_t>(listed);) {
    const std::string attribute(names.data() + at);
    at += attribute.size() + 1;
    if (attribute.empty() || attribute == kCapabilities) continue;
    const ssize_t size = ReadGrowing(value, [&](char* out, std::size_t room) {
      return reopened.IsOpen() ? ::fgetxattr(reopened.Get(), attribute.c_str(), out, room)
                               : ::getxattr(held.c_str(), attribute.c_str(), out, room);
    });
    const bool carried =
        size >= 0 && ::fsetxattr(to, attribute.c_str(), value.data(), static_cast<std::size_t>(size), 0) == 0;
    if (!carried && IsAccessControl(attribute) && !(size < 0 && errno == ENODATA)) return errno != 0 ? errno : EPERM;
    if (carried && attribute == kAccessList) accessListCarried = true;
  }
  if (!accessListCarried && ::fremovexattr(to, kAccessList) != 0 && errno != ENODATA && errno != ENOTSUP)
    return errno;
  return 0;
}

// Gives the new file the owner and group of the file it replaces where the
// process may (root may; a user may keep the group when a member of it),
// its extended attributes, then its mode. A set-user-ID or set-group-ID bit
// stays only with the owner or group it was given for: a root that saves
// over a user's file leaves it the user's, and a user who may not take
// another's ownership gets a file of their own without the other's set-ID
// bits. 0, or why the file could not be given what the old one had.
int KeepOwnerAndMode(int fd, int held, int folder, const std::string& name, const struct stat& target) {
  struct stat now {};
  if (::fstat(fd, &now) != 0) return errno;
  if (now.st_uid != target.st_uid || now.st_gid != target.st_gid) {
    if (::fchown(fd, target.st_uid, target.st_gid) != 0 && now.st_gid != target.st_gid)
      (void)::fchown(fd, static_cast<uid_t>(-1), target.st_gid);
    if (::fstat(fd, &now) != 0) return errno;
  }
  // After the owner (a change of owner drops some attributes), before the
  // mode (an access control list sets the mode's bits of its own, and one
  // taken away leaves its bits behind): the mode set last is the old one.
  if (const int error = CarryAttributes(held, folder, name, fd); error != 0) return error;
  mode_t mode = target.st_mode & 07777;
  if (now.st_uid != target.st_uid) mode &= ~static_cast<mode_t>(S_ISUID);
  if (now.st_gid != target.st_gid) mode &= ~static_cast<mode_t>(S_ISGID);
  return ::fchmod(fd, mode) == 0 ? 0 : errno;
}

}  // namespace

void SimulateWriteFailureAfter(std::optional<std::size_t> bytes) { WriteFailureAfter() = bytes; }

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

bool AtomicFileWriter::Open(std::u16string_view windowsPath) { return OpenHostPath(HostPath(windowsPath)); }

bool AtomicFileWriter::OpenHostPath(const std::string& path, unsigned newFileMode) {
  if (IsOpen()) return false;
  return OpenHeld(FindReplacedFile(path), newFileMode);
}

bool AtomicFileWriter::OpenHeld(const ReplacedFile& replaced, unsigned newFileMode) {
  if (IsOpen()) return false;
  error_ = 0;
  refusal_ = WriteRefusal::None;
  if (replaced.error != 0) {
    error_ = replaced.error;
    switch (replaced.refused) {
      case RefusedLink::Planted:
        refusal_ = WriteRefusal::PlantedLink;
        break;
      case RefusedLink::Descriptor:
        refusal_ = WriteRefusal::DescriptorLink;
        break;
      case RefusedLink::ProcessFile:
        refusal_ = WriteRefusal::ProcessLink;
        break;
      case RefusedLink::NoFollowMount:
        refusal_ = WriteRefusal::NoFollowLink;
        break;
      case RefusedLink::None:
        if (replaced.slashAtEnd) refusal_ = WriteRefusal::SlashAtEnd;
        break;
    }
    return false;
  }
  // Everything below is decided on the folder and the file held, not on
  // their names, which another process may point elsewhere meanwhile.
  if (replaced.Exists()) {
    if (!S_ISREG(replaced.status.st_mode)) {
      error_ = EINVAL;
      return false;
    }
    // The rename would replace what the folder lets this process replace;
    // the file itself decides, as it does for every program that writes it.
    if (const int denied = WriteAccess(replaced.file.Get()); denied != 0) {
      error_ = denied;
      if (denied == EACCES || denied == EPERM) refusal_ = WriteRefusal::ReadOnlyFile;
      return false;
    }
    // Decided on the folder held and the file's status, before anything is
    // made: every writer (documents, settings, the class registry) meets it.
    if (IsPlantedFile(replaced.folder.Get(), replaced.status)) {
      error_ = EACCES;
      refusal_ = WriteRefusal::PlantedFile;
      return false;
    }
  }

  // What writers of this file killed in earlier runs left behind.
  RemoveStaleTemporaries(replaced.folder.Get(), replaced.name);
  // A new file gets what the umask (or the folder's default rights) allows
  // of its mode, as every program's new file does; the temporary file of an
  // existing one is the owner's alone until it takes the target's mode.
  errno = 0;
  const mode_t mode = replaced.Exists() ? 0600 : static_cast<mode_t>(newFileMode & 0777);
  const int fd = CreateLockedTemporary(replaced.folder.Get(), replaced.name, mode, temp_);
  if (fd < 0) {
    error_ = errno != 0 ? errno : EIO;
    return false;
  }
  folder_ = replaced.folder.Duplicate();
  held_ = replaced.file.Duplicate();
  if (!folder_.IsOpen() || (replaced.Exists() && !held_.IsOpen())) {
    error_ = errno;
    ::unlinkat(replaced.folder.Get(), temp_.c_str(), 0);
    ::close(fd);
    Close();
    return false;
  }
  fd_ = fd;
  target_ = replaced.name;
  targetStatus_ = replaced.status;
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
  bool ok = WriteAll(fd_, buffer_.data(), size);
  if (!ok) error_ = errno;
  if (ok && simulatedFull) {
    ok = false;
    error_ = ENOSPC;
  }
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
  if (ok && held_.IsOpen()) {
    if (const int error = KeepOwnerAndMode(fd_, held_.Get(), folder_.Get(), target_, targetStatus_); error != 0) {
      ok = false;
      error_ = error;
    }
  }
  if (ok && !(ok = ::fsync(fd_) == 0)) error_ = errno;
  // Renamed while the file is still open, so locked: a cleaner never takes
  // the file of a live writer for a stale one.
  if (ok && !(ok = ::renameat(folder_.Get(), temp_.c_str(), folder_.Get(), target_.c_str()) == 0)) error_ = errno;
  if (!ok) ::unlinkat(folder_.Get(), temp_.c_str(), 0);
  ::close(fd_);  // after fsync a failing close says nothing more about the data
  fd_ = -1;
  if (ok) {
    renames.fetch_add(1, std::memory_order_relaxed);
    // Make the rename itself durable (where the folder may be read).
    const int dfd = ::openat(folder_.Get(), ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
      ::fsync(dfd);
      ::close(dfd);
    }
  }
  Close();
  return ok;
}

void AtomicFileWriter::Abandon() {
  if (!IsOpen()) return;
  ::unlinkat(folder_.Get(), temp_.c_str(), 0);
  ::close(fd_);
  fd_ = -1;
  Close();
}

void AtomicFileWriter::Close() {
  folder_.Reset();
  held_.Reset();
  failed_ = false;
  buffer_ = {};
  buffered_ = 0;
}

std::uint64_t AtomicRenameCount() { return renames.load(std::memory_order_relaxed); }

std::size_t RemoveStaleTemporaryFiles(std::u16string_view windowsPath) {
  const std::string host = HostPath(windowsPath);
  if (host.empty()) return 0;
  // The temporaries of a linked file lie beside the file it points to.
  const ReplacedFile replaced = FindReplacedFile(host);
  return replaced.error != 0 ? 0 : RemoveStaleTemporaries(replaced.folder.Get(), replaced.name);
}

}  // namespace platform
