/*
 * Turns Windows paths into host paths and does the file and folder work on the result. HostPath
 * picks a base folder (share, mapped drive or root plus letter) and appends the components that
 * remain after "." and ".." are resolved; the functions taking Windows paths go through it or hand
 * the path to AtomicFileWriter. The root override and drive table are process-wide and unlocked,
 * so they must be set before other threads translate paths. Whole-file reads run from
 * ReadFileBytes through ReadHostFileBytes to ReadOpenFileBytes, which ends by closing the
 * descriptor.
 */
#include "platform/os/FileSystem.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdlib>
#include <vector>

#include "platform/os/AtomicFileWriter.h"
#include "platform/os/HomeFolder.h"
#include "platform/os/OpenForReading.h"
#include "platform/os/ReplacedFile.h"
#include "platform/os/Utf8.h"

namespace platform {
namespace {

// Built on first use, so it is ready even when called during static initialization. Empty means
// that no override is set.
std::string& RootOverride() {
  static std::string root;
  return root;
}

// Host folders of the mapped drives, by letter A..Z; "" when not mapped.
std::array<std::string, 26>& MappedDrives() {
  static std::array<std::string, 26> drives;
  return drives;
}

std::string DefaultRoot() {
  // A variable that is set but empty counts as unset.
  if (const char* env = std::getenv("VN_FS_ROOT"); env != nullptr && *env != '\0') return env;
  // Without a home of the user's own there is no folder that nobody else
  // could have made first, with links where the settings will be written.
  const std::string home = HomeFolder();
  return home.empty() ? std::string(kNowhereRoot) : home + "/.local/share/varnoke/drives";
}

bool IsSep(char16_t c) { return c == u'\\' || c == u'/'; }

bool IsLetter(char16_t c) { return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z'); }

// Resolves the path purely as text, without looking at the disk: "a\.\b\..\c" gives a, c. A ".."
// with nothing before it is dropped, which keeps the result below the caller's base folder.
std::vector<std::u16string> Components(std::u16string_view rest) {
  std::vector<std::u16string> parts;
  std::size_t i = 0;
  while (i <= rest.size()) {
    std::size_t j = i;
    while (j < rest.size() && !IsSep(rest[j])) ++j;
    std::u16string part(rest.substr(i, j - i));
    if (part.empty() || part == u".") {
      // nothing
    } else if (part == u"..") {
      if (!parts.empty()) parts.pop_back();
    } else {
      parts.push_back(std::move(part));
    }
    i = j + 1;
  }
  return parts;
}

}  // namespace

// Trailing slashes go because HostPath adds its own; the size test keeps a lone "/".
void SetFileSystemRoot(std::string hostFolder) {
  while (hostFolder.size() > 1 && hostFolder.back() == '/') hostFolder.pop_back();
  RootOverride() = std::move(hostFolder);
}

std::string FileSystemRoot() {
  return RootOverride().empty() ? DefaultRoot() : RootOverride();
}

bool MapDrive(char16_t letter, std::string hostFolder) {
  if (!IsLetter(letter)) return false;
  const char16_t upper = letter >= u'a' ? static_cast<char16_t>(letter - u'a' + u'A') : letter;
  while (hostFolder.size() > 1 && hostFolder.back() == '/') hostFolder.pop_back();
  // The upper-cased letter is the index, so 't' and 'T' both use slot 19.
  MappedDrives()[static_cast<std::size_t>(upper - u'A')] = std::move(hostFolder);
  return true;
}

std::string HostPath(std::u16string_view path) {
  if (const auto nul = path.find(u'\0'); nul != std::u16string_view::npos) path = path.substr(0, nul);
  if (path.empty()) return {};

  std::u16string_view rest = path;
  // Checked before the drive rules, which would otherwise take a share path for one on drive C.
  if (path.size() >= 2 && IsSep(path[0]) && IsSep(path[1])) {
    // \\server\share\rest: server and share are the top that ".." cannot leave.
    std::u16string_view r = path.substr(2);
    std::string out = FileSystemRoot() + "/UNC";
    std::size_t i = 0;
    int kept = 0;
    // Takes the first two real names as server and share. Dots are skipped here, not resolved, so
    // "\\srv\..\share\a" still yields srv and share.
    while (kept < 2 && i < r.size()) {
      std::size_t j = i;
      while (j < r.size() && !IsSep(r[j])) ++j;
      const std::u16string_view part = r.substr(i, j - i);
      if (!part.empty() && part != u"." && part != u"..") {
        out += "/" + Utf16ToUtf8(part);
        ++kept;
      }
      i = j + 1;
    }
    // When the share name ends the text, i is one past the end: "srv\share" has 9 characters and
    // leaves i at 10, where substr would throw.
    if (i < r.size()) {
      for (const auto& p : Components(r.substr(i))) out += "/" + Utf16ToUtf8(p);
    }
    return out;
  }
  char16_t drive = u'C';
  if (path.size() >= 2 && IsLetter(path[0]) && path[1] == u':') {
    drive = path[0] >= u'a' ? static_cast<char16_t>(path[0] - u'a' + u'A') : path[0];
    rest = path.substr(2);
  }
  const std::string& mapped = MappedDrives()[static_cast<std::size_t>(drive - u'A')];
  std::string out = mapped.empty() ? FileSystemRoot() + "/" + static_cast<char>(drive) : mapped;
  // Each component brings its own leading slash, so keeping "/" would give "//a". The return
  // restores "/" when no component follows.
  if (out == "/") out.clear();  // a drive mapped onto the host's own root
  for (const auto& p : Components(rest)) out += "/" + Utf16ToUtf8(p);
  return out.empty() ? std::string("/") : out;
}

bool PathExists(std::u16string_view windowsPath) {
  const std::string host = HostPath(windowsPath);
  struct stat st {};
  return !host.empty() && ::stat(host.c_str(), &st) == 0;
}

bool CreateFolders(std::u16string_view windowsPath) { return CreateFoldersTelling(windowsPath).error == 0; }

FoldersMade CreateFoldersTelling(std::u16string_view windowsPath) {
  const std::string host = HostPath(windowsPath);
  if (host.empty()) return {ENOENT, RefusedLink::None};
  const HeldFolder held = OpenFolderPath(host, 0777);
  return {held.error, held.refused};
}

bool IsFolder(std::u16string_view windowsPath) {
  const std::string host = HostPath(windowsPath);
  struct stat st {};
  return !host.empty() && ::stat(host.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

std::vector<FolderItem> ListFolder(std::u16string_view windowsFolder) {
  std::vector<FolderItem> items;
  const std::string host = HostPath(windowsFolder);
  if (host.empty()) return items;
  DIR* dir = ::opendir(host.c_str());
  if (dir == nullptr) return items;
  while (const dirent* e = ::readdir(dir)) {
    const std::string name = e->d_name;
    if (name == "." || name == ".." || name.find('\\') != std::string::npos) continue;
    struct stat st {};
    // stat follows links, so a link to a folder counts as a folder; a dangling link fails the stat
    // and is still listed, as a non-folder.
    const bool isDir = ::stat((host + "/" + name).c_str(), &st) == 0 && S_ISDIR(st.st_mode);
    items.push_back(FolderItem{Utf8ToUtf16(name), isDir});
  }
  ::closedir(dir);
  // Folding to upper case, not lower, decides where "_" sorts: it comes after "B" but before "b",
  // so "ab" precedes "a_".
  auto key = [](const std::u16string& n) {
    std::u16string k = n;
    for (auto& c : k)
      if (c >= u'a' && c <= u'z') c = char16_t(c - 32);
    return k;
  };
  std::sort(items.begin(), items.end(), [&](const FolderItem& a, const FolderItem& b) {
    const std::u16string ka = key(a.name), kb = key(b.name);
    // Names that differ only in case fold to the same key; comparing the originals puts "A" before
    // "a" and keeps the order independent of readdir.
    return ka != kb ? ka < kb : a.name < b.name;
  });
  return items;
}

// Takes over `fd` and closes it on every return, so the caller must not use or close it
// afterwards.
FileBytes ReadOpenFileBytes(int fd, std::uint64_t limit) {
  FileBytes result;
  auto tooLarge = [&] {
    ::close(fd);
    result.status = ReadStatus::Failed;
    result.tooLarge = true;
    return result;
  };
  struct stat st {};
  std::string bytes;
  if (::fstat(fd, &st) == 0) {
    // Refuses by reported size before reserving, so an oversized file costs no allocation.
    if (static_cast<std::uint64_t>(st.st_size) > limit) return tooLarge();
    bytes.reserve(static_cast<std::size_t>(st.st_size));
  }
  char buffer[65536];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0) {
      // A signal interrupted the read before any data came; nothing is lost by trying again.
      if (errno == EINTR) continue;
      ::close(fd);
      result.status = ReadStatus::Failed;
      return result;
    }
    if (n == 0) break;
    // The size seen earlier may be out of date. With a limit of 100000, a first read of 65536
    // passes, and a second of 40000 would make 105536 and is refused before it is appended.
    if (bytes.size() + static_cast<std::size_t>(n) > limit) return tooLarge();
    bytes.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  result.status = ReadStatus::Ok;
  result.bytes = std::move(bytes);
  return result;
}

FileBytes ReadHostFileBytes(const std::string& hostPath, std::uint64_t limit) {
  FileBytes result;
  // The opener fills in the status, so a failed open returns its reason with no bytes.
  const int fd = OpenRegularFileForReading(hostPath, result.status);
  if (fd < 0) return result;
  return ReadOpenFileBytes(fd, limit);
}

FileBytes ReadFileBytes(std::u16string_view windowsPath, std::uint64_t limit) {
  return ReadHostFileBytes(HostPath(windowsPath), limit);
}

bool WriteFileAtomic(std::u16string_view windowsPath, std::string_view bytes) {
  AtomicFileWriter out;
  if (!out.Open(windowsPath)) return false;
  out.Write(bytes);
  // Success is reported from Commit, after the data has been handed over; a failed Open returns
  // before anything is written.
  return out.Commit();
}

}  // namespace platform
