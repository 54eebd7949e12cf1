#include "platform/os/ReplacedFile.h"

#include <fcntl.h>
#include <linux/magic.h>
#include <linux/openat2.h>
#include <sys/syscall.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <deque>
#include <string_view>

namespace platform {
namespace {

struct Name {
  std::string text;
  bool fromLink = false;  // read from a link's text: never made
};

struct Names {
  std::deque<Name> names;
  bool folderAtEnd = false;  // a slash after the last name
};

// The names of a path between its slashes, as the kernel walks them: empty
// names and "." dropped, except a "." at the end, which asks the name
// before it for a folder and names that folder.
Names Split(std::string_view path, bool fromLink) {
  Names out;
  std::string_view lastName;
  std::size_t at = 0;
  while (at < path.size()) {
    std::size_t end = path.find('/', at);
    if (end == std::string_view::npos) end = path.size();
    const std::string_view name = path.substr(at, end - at);
    if (!name.empty()) {
      lastName = name;
      if (name != ".") out.names.push_back({std::string(name), fromLink});
    }
    at = end + 1;
  }
  if (lastName == ".") out.names.push_back({".", fromLink});
  out.folderAtEnd = !path.empty() && path.back() == '/';
  return out;
}

// The flag of statfs for a mount that follows no link (the kernel's
// ST_NOSYMFOLLOW, which not every C library's headers name).
constexpr unsigned long kMountNoSymFollow = 0x2000;
// The inode number of /proc's own folder.
constexpr ino_t kProcRootInode = 1;

// What a link of /proc leads to, for the words of its refusal. A link in
// /proc's own folder (self, thread-self) stands for a process's folder,
// from which the names after it go on to a descriptor (fd/N, also through
// task/TID) or to another of its files. A link deeper down stands for
// what its folder holds: an open descriptor in a folder "fd", a process's
// file or folder elsewhere (cwd, root, exe, map_files/..., ns/...).
RefusedLink ProcLink(int folder, std::string_view folderName, const std::deque<Name>& after) {
  struct stat dir {};
  if (::fstat(folder, &dir) == 0 && dir.st_ino == kProcRootInode) {
    const std::size_t at = after.size() >= 2 && after[0].text == "task" ? 2 : 0;
    return after.size() > at + 1 && after[at].text == "fd" ? RefusedLink::Descriptor : RefusedLink::ProcessFile;
  }
  return folderName == "fd" ? RefusedLink::Descriptor : RefusedLink::ProcessFile;
}

// The link rule at a link that lies in `folder` (reached by the name
// `folderName`), with the names `after` it still to walk.
RefusedLink Refusal(int folder, std::string_view folderName, const struct stat& link, const std::deque<Name>& after) {
  struct statfs fs {};
  const bool mounted = ::fstatfs(folder, &fs) == 0;
  if (mounted && fs.f_type == PROC_SUPER_MAGIC) return ProcLink(folder, folderName, after);
  // The mount refuses every link on it, whoever made it.
  if (mounted && (static_cast<unsigned long>(fs.f_flags) & kMountNoSymFollow) != 0) return RefusedLink::NoFollowMount;
  if (link.st_uid == ::geteuid()) return RefusedLink::None;
  struct stat dir {};
  if (::fstat(folder, &dir) != 0) return RefusedLink::Planted;
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  if ((dir.st_mode & kShared) != kShared || dir.st_uid == link.st_uid) return RefusedLink::None;
  return RefusedLink::Planted;
}

// The error number the kernel gives for what a refused link is.
int ErrorOf(RefusedLink refused) {
  switch (refused) {
    case RefusedLink::Planted:
      return EACCES;
    case RefusedLink::NoFollowMount:
      return ELOOP;
    case RefusedLink::Descriptor:
    case RefusedLink::ProcessFile:
    case RefusedLink::None:
      break;
  }
  return EINVAL;
}

// The text of the link held by `link`; 0 or the reason there is none.
int ReadLinkText(int link, std::string& text) {
  char to[PATH_MAX];
  const ssize_t n = ::readlinkat(link, "", to, sizeof to);
  if (n < 0) return errno;
  if (n == 0) return ENOENT;
  if (static_cast<std::size_t>(n) >= sizeof to) return ENAMETOOLONG;
  text.assign(to, static_cast<std::size_t>(n));
  return 0;
}

// Opens the folder that the names before the last of `pending` lead to from
// `folder`, in one call, where none of them is a link: the kernel walks a
// deep path without links in one go, far faster than name by name. -1
// where it cannot (a link among them, a name missing, a kernel without
// the call); then the names are walked one by one, which decides exactly.
int OpenLinklessFolders(int folder, const std::deque<Name>& pending) {
  if (pending.size() < 2) return -1;
  std::string path;
  for (std::size_t i = 0; i + 1 < pending.size(); ++i) (path += pending[i].text) += '/';
  struct open_how how {};
  how.flags = O_PATH | O_DIRECTORY | O_CLOEXEC;
  how.resolve = RESOLVE_NO_SYMLINKS | RESOLVE_NO_MAGICLINKS;
  return static_cast<int>(::syscall(SYS_openat2, folder, path.c_str(), &how, sizeof how));
}

int OpenRoot(bool absolute) { return ::open(absolute ? "/" : ".", O_PATH | O_DIRECTORY | O_CLOEXEC); }

enum class Goal { File, Folder };

ReplacedFile Failed(int error, RefusedLink refused = RefusedLink::None) {
  ReplacedFile w;
  w.error = error;
  w.refused = refused;
  return w;
}

// A file to write named with a slash at its end: refused with the kernel's
// EISDIR before the name is looked up. What the name leads to is looked at
// for the words alone, to tell a folder from a file or a missing name.
ReplacedFile EndsInSlash(int folder, const std::string& name) {
  ReplacedFile w = Failed(EISDIR);
  struct stat st {};
  w.slashAtEnd = ::fstatat(folder, name.c_str(), &st, 0) != 0 || !S_ISDIR(st.st_mode);
  return w;
}

// What a walk ends on: a folder and a name in it (goal File), or a folder.
ReplacedFile Walk(const std::string& path, Goal goal, int makeMode) {
  if (path.empty()) return Failed(ENOENT);
  if (path.size() >= PATH_MAX) return Failed(ENAMETOOLONG);
  ReplacedFile w;
  w.folder.Reset(OpenRoot(path.front() == '/'));
  if (!w.folder.IsOpen()) return Failed(errno);
  std::string folderName;  // the name the folder held was reached by; "" for a start
  Names split = Split(path, false);
  std::deque<Name> pending = std::move(split.names);
  bool folderAtEnd = split.folderAtEnd || goal == Goal::Folder;
  int links = 0;
  int remade = 0;  // times one name was made and gone again before its lookup
  bool inOneGo = true;  // tried again after every link followed
  while (!pending.empty()) {
    if (inOneGo) {
      inOneGo = false;
      if (const int folder = OpenLinklessFolders(w.folder.Get(), pending); folder >= 0) {
        w.folder.Reset(folder);
        folderName = pending[pending.size() - 2].text;
        pending.erase(pending.begin(), pending.end() - 1);
      }
    }
    Name name = std::move(pending.front());
    pending.pop_front();
    const bool last = pending.empty();
    // A file to write whose name ends in a slash ("out.txt/", a link's
    // "new/"): the kernel refuses the creation before it looks the name up.
    if (last && folderAtEnd && goal == Goal::File) return EndsInSlash(w.folder.Get(), name.text);
    FileDescriptor next(::openat(w.folder.Get(), name.text.c_str(), O_PATH | O_NOFOLLOW | O_CLOEXEC));
    if (!next.IsOpen()) {
      const int error = errno;
      if (error != ENOENT) return Failed(error);
      if (makeMode >= 0 && !name.fromLink && remade < 8) {
        // Made, then looked up again: what stands there now decides.
        if (::mkdirat(w.folder.Get(), name.text.c_str(), static_cast<mode_t>(makeMode)) != 0 && errno != EEXIST)
          return Failed(errno);
        ++remade;
        pending.push_front(std::move(name));
        continue;
      }
      if (!last || goal != Goal::File) return Failed(ENOENT);
      w.name = std::move(name.text);
      return w;
    }
    remade = 0;
    struct stat st {};
    if (::fstat(next.Get(), &st) != 0) return Failed(errno);
    if (S_ISLNK(st.st_mode)) {
      if (++links > kMaxFollowedLinks) return Failed(ELOOP);
      if (const RefusedLink refused = Refusal(w.folder.Get(), folderName, st, pending); refused != RefusedLink::None)
        return Failed(ErrorOf(refused), refused);
      std::string text;
      if (const int error = ReadLinkText(next.Get(), text); error != 0) return Failed(error);
      if (text.front() == '/') {
        w.folder.Reset(OpenRoot(true));
        if (!w.folder.IsOpen()) return Failed(errno);
        folderName.clear();
      }
      Names more = Split(text, true);
      if (last && more.folderAtEnd) folderAtEnd = true;
      pending.insert(pending.begin(), std::make_move_iterator(more.names.begin()),
                     std::make_move_iterator(more.names.end()));
      inOneGo = true;
      continue;
    }
    if (S_ISDIR(st.st_mode)) {
      if (last && goal == Goal::File) return Failed(EISDIR);
      w.folder = std::move(next);
      folderName = std::move(name.text);
      continue;
    }
    if (!last || goal == Goal::Folder) return Failed(ENOTDIR);
    w.name = std::move(name.text);
    w.file = std::move(next);
    w.status = st;
    return w;
  }
  // Every name walked: the path named a folder, the one held.
  if (goal == Goal::File) return Failed(EISDIR);
  return w;
}

}  // namespace

ReplacedFile FindReplacedFile(const std::string& hostPath) { return Walk(hostPath, Goal::File, -1); }

HeldFolder OpenFolderPath(const std::string& hostPath, int makeMode) {
  ReplacedFile walked = Walk(hostPath, Goal::Folder, makeMode);
  return {std::move(walked.folder), walked.error, walked.refused};
}

}  // namespace platform
