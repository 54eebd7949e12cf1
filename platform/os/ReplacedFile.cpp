#include "platform/os/ReplacedFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>

namespace platform {
namespace {

// The names of a path between its slashes, "." left out.
std::deque<std::string> NamesOf(const std::string& path) {
  std::deque<std::string> names;
  std::size_t at = 0;
  while (at <= path.size()) {
    const std::size_t slash = path.find('/', at);
    const std::size_t end = slash == std::string::npos ? path.size() : slash;
    if (end > at && path.compare(at, end - at, ".") != 0) names.emplace_back(path, at, end - at);
    if (slash == std::string::npos) break;
    at = slash + 1;
  }
  return names;
}

std::string Joined(std::string path, const std::deque<std::string>& rest) {
  for (const std::string& name : rest) path += "/" + name;
  return path;
}

// Whether the kernel, with its protection of shared folders on, follows the
// link `link` that lies in the folder `folder`.
bool MayFollow(const std::string& folder, const struct stat& link) {
  if (link.st_uid == ::geteuid()) return true;
  struct stat dir {};
  if (::stat(folder.empty() ? "/" : folder.c_str(), &dir) != 0) return false;
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  if ((dir.st_mode & kShared) != kShared) return true;
  return dir.st_uid == link.st_uid;
}

}  // namespace

ReplacedFile FindReplacedFile(const std::string& hostPath) {
  if (hostPath.empty()) return {{}, ENOENT};
  std::string resolved;  // absolute and free of links; empty stands for "/"
  if (hostPath.front() != '/') {
    char cwd[PATH_MAX];
    if (::getcwd(cwd, sizeof cwd) == nullptr) return {{}, errno};
    resolved = cwd;
    if (resolved == "/") resolved.clear();
  }
  std::deque<std::string> pending = NamesOf(hostPath);
  int links = 0;
  while (!pending.empty()) {
    const std::string name = std::move(pending.front());
    pending.pop_front();
    if (name == "..") {
      // `resolved` holds no link, so its parent is the folder above.
      if (!resolved.empty()) resolved.erase(resolved.rfind('/'));
      continue;
    }
    const std::string candidate = resolved + "/" + name;
    struct stat st {};
    // A missing name (the file to create) or a folder that cannot be read:
    // the rest stands as it is, and the write fails or creates there.
    if (::lstat(candidate.c_str(), &st) != 0) return {Joined(candidate, pending), 0};
    if (!S_ISLNK(st.st_mode)) {
      if (!pending.empty() && !S_ISDIR(st.st_mode)) return {Joined(candidate, pending), 0};
      resolved = candidate;
      continue;
    }
    if (++links > kMaxFollowedLinks) return {{}, ELOOP};
    if (!MayFollow(resolved, st)) return {{}, EACCES};
    char to[PATH_MAX];
    const ssize_t n = ::readlink(candidate.c_str(), to, sizeof to);
    if (n <= 0) return {{}, n < 0 ? errno : ENOENT};
    if (static_cast<std::size_t>(n) >= sizeof to) return {{}, ENAMETOOLONG};
    const std::string target(to, static_cast<std::size_t>(n));
    if (target.front() == '/') resolved.clear();
    std::deque<std::string> names = NamesOf(target);
    pending.insert(pending.begin(), names.begin(), names.end());
  }
  return {resolved.empty() ? std::string("/") : resolved, 0};
}

std::string FolderOf(const std::string& hostPath) {
  const auto slash = hostPath.rfind('/');
  if (slash == std::string::npos) return ".";
  return hostPath.substr(0, slash == 0 ? 1 : slash);
}

}  // namespace platform
