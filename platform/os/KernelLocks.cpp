#include "platform/os/KernelLocks.h"

#include <linux/magic.h>
#include <sys/statfs.h>

#include <charconv>
#include <cstdint>
#include <string>

#include "platform/os/FileSystem.h"

namespace platform {
namespace {

// File systems whose locks are all this machine's, so the kernel's list
// holds every one of them. A network file system (its other clients' locks)
// and an overlay (its locks are on the files beneath, of other numbers) are
// not among them.
bool LocksAllKept(int folder) {
  struct statfs fs {};
  if (::fstatfs(folder, &fs) != 0) return false;
  switch (static_cast<std::uint32_t>(fs.f_type)) {
    case EXT4_SUPER_MAGIC:  // ext2, ext3 and ext4 alike
    case XFS_SUPER_MAGIC:
    case BTRFS_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC:
    case 0x2FC12FC1u:  // zfs
    case 0xCA451A4Eu:  // bcachefs
      return true;
    default:
      return false;
  }
}

std::string_view NextWord(std::string_view& line) {
  const auto start = line.find_first_not_of(" \t");
  if (start == std::string_view::npos) {
    line = {};
    return {};
  }
  line.remove_prefix(start);
  const auto end = line.find_first_of(" \t");
  const std::string_view word = line.substr(0, end);
  line.remove_prefix(end == std::string_view::npos ? line.size() : end);
  return word;
}

template <class T>
bool ParseWhole(std::string_view text, T& value, int base) {
  if (text.empty()) return false;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, base);
  return error == std::errc() && end == text.data() + text.size();
}

// "MAJ:MIN:INODE" of a lock's line, the device numbers in hex.
bool NamesFile(std::string_view word, ino_t inode) {
  const auto first = word.find(':');
  const auto second = first == std::string_view::npos ? first : word.find(':', first + 1);
  if (second == std::string_view::npos) return false;
  unsigned major = 0, minor = 0;
  unsigned long long number = 0;
  return ParseWhole(word.substr(0, first), major, 16) &&
         ParseWhole(word.substr(first + 1, second - first - 1), minor, 16) &&
         ParseWhole(word.substr(second + 1), number, 10) && number == static_cast<unsigned long long>(inode);
}

}  // namespace

bool LockListNames(std::string_view locks, ino_t inode) {
  while (!locks.empty()) {
    const auto end = locks.find('\n');
    std::string_view line = locks.substr(0, end);
    locks.remove_prefix(end == std::string_view::npos ? locks.size() : end + 1);
    const std::string_view number = NextWord(line);
    if (number.empty() || number.back() != ':') continue;
    std::string_view kind = NextWord(line);
    if (kind == "->") continue;  // waiting for the lock, not holding it
    // kind, then the lock's class and mode, its holder, and the file.
    (void)NextWord(line);
    (void)NextWord(line);
    (void)NextWord(line);
    if (NamesFile(NextWord(line), inode)) return true;
  }
  return false;
}

std::optional<bool> SomeoneLocks(int folder, const struct stat& file) {
  if (!LocksAllKept(folder)) return std::nullopt;
  const FileBytes list = ReadHostFileBytes("/proc/locks", 64u << 20);
  if (list.status != ReadStatus::Ok) return std::nullopt;
  return LockListNames(list.bytes, file.st_ino);
}

std::optional<mode_t> UmaskInStatus(std::string_view status) {
  constexpr std::string_view kKey = "Umask:";
  for (std::size_t at = 0; at < status.size();) {
    const auto end = status.find('\n', at);
    std::string_view line = status.substr(at, end == std::string_view::npos ? std::string_view::npos : end - at);
    at = end == std::string_view::npos ? status.size() : end + 1;
    if (!line.starts_with(kKey)) continue;
    line.remove_prefix(kKey.size());
    const std::string_view digits = NextWord(line);
    unsigned mask = 0;
    if (!ParseWhole(digits, mask, 8) || mask > 0777) return std::nullopt;
    return static_cast<mode_t>(mask);
  }
  return std::nullopt;
}

mode_t NewFileRights(mode_t mode) {
  const FileBytes status = ReadHostFileBytes("/proc/self/status", 1u << 20);
  const mode_t mask = status.status == ReadStatus::Ok ? UmaskInStatus(status.bytes).value_or(022) : 022;
  return mode & ~mask & 0777;
}

}  // namespace platform
