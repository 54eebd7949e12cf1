// The writer decides on what it holds: a path walked once, name by name, as
// the kernel walks it; links toggled by another user while the user saves;
// descriptors, access control lists, long names, and the lock of a folder.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <linux/capability.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstring>
#include <optional>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/AtomicFileWriter.h"
#include "platform/os/FileSystem.h"
#include "platform/os/FolderLock.h"
#include "platform/os/ReplacedFile.h"
#include "tests/support/OtherUser.h"
#include "tests/support/PosixAcl.h"
#include "tests/support/WriteAnswers.h"
#include "tests/support/WriterRights.h"

namespace fs = std::filesystem;

namespace {

// Another user creating and removing a link, over and over, in a child,
// until the object goes.
class LinkToggler {
 public:
  LinkToggler(UserIds user, const fs::path& to, const fs::path& link) {
    pid_ = ::fork();
    if (pid_ == 0) {
      if (!BecomeUser(user, 022)) ::_exit(126);
      for (;;) {
        (void)::symlink(to.c_str(), link.c_str());
        (void)::unlink(link.c_str());
      }
    }
  }
  ~LinkToggler() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    int status = 0;
    ::waitpid(pid_, &status, 0);
  }
  LinkToggler(const LinkToggler&) = delete;
  LinkToggler& operator=(const LinkToggler&) = delete;

 private:
  pid_t pid_ = -1;
};

// A chain of `depth` folders named `name` below `top`, made and removed
// through descriptors (its paths are longer than any call takes).
class DeepFolders {
 public:
  DeepFolders(const fs::path& top, const std::string& name, int depth) : top_(top), name_(name), depth_(depth) {
    int at = ::open(top.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    for (int i = 0; i < depth && at >= 0; ++i) {
      (void)::mkdirat(at, name.c_str(), 0755);
      const int next = ::openat(at, name.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
      ::close(at);
      at = next;
    }
    bottom_ = at;
  }
  ~DeepFolders() {
    if (bottom_ >= 0) ::close(bottom_);
    // From the bottom up: each folder's descriptor found by walking down again.
    for (int level = depth_; level > 0; --level) {
      int at = ::open(top_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      for (int i = 1; i < level && at >= 0; ++i) {
        const int next = ::openat(at, name_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        ::close(at);
        at = next;
      }
      if (at < 0) return;
      const int inner = ::openat(at, name_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (inner >= 0) {
        for (const char* file : {"out.txt", "link"}) (void)::unlinkat(inner, file, 0);
        ::close(inner);
      }
      (void)::unlinkat(at, name_.c_str(), AT_REMOVEDIR);
      ::close(at);
    }
  }
  DeepFolders(const DeepFolders&) = delete;
  DeepFolders& operator=(const DeepFolders&) = delete;

  /// The deepest folder, open for lookups.
  [[nodiscard]] int Bottom() const { return bottom_; }
  /// "name/name/..." `levels` deep.
  [[nodiscard]] std::string Relative(int levels) const {
    std::string path;
    for (int i = 0; i < levels; ++i) path += (i == 0 ? "" : "/") + name_;
    return path;
  }

 private:
  fs::path top_;
  std::string name_;
  int depth_;
  int bottom_ = -1;
};

// The ACL that denies `denied` everything on a file of mode 0644, in the
// form the kernel keeps as "system.posix_acl_access".
std::string AclDenying(uid_t denied) {
  return PosixAcl({{kAclUserObj, 6}, {kAclUser, 0, denied}, {kAclGroupObj, 4}, {kAclMask, 4}, {kAclOther, 4}});
}

// The size of the file's extended attribute, or minus the reason it has none.
long AttributeSize(const fs::path& file, const char* attribute) {
  const ssize_t size = ::getxattr(file.c_str(), attribute, nullptr, 0);
  return size >= 0 ? static_cast<long>(size) : -static_cast<long>(errno);
}

class HeldWalk : public WriterRights {};

// Former fault: the link rule was decided on path names, then the kernel
// walked them again; another user toggling a link in a shared folder got
// some saves through it, left temporaries in the victim's folder, and made
// new files their own or wider than the umask.
TEST_F(HeldWalk, ALinkToggledByAnotherUserNeverRedirectsASave) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path home = HomeOf(kVictim, "victim");
  fs::create_directories(home / "docs");
  ASSERT_EQ(::chown((home / "docs").c_str(), kVictim.uid, kVictim.gid), 0);
  ASSERT_TRUE(PutOwned(home / "docs" / "out.txt", "precious", 0600, kVictim));
  const fs::path shared = Shared();
  fs::create_directories(shared / "theirs");
  ASSERT_EQ(::chown((shared / "theirs").c_str(), kAttacker.uid, kAttacker.gid), 0);
  ASSERT_TRUE(PutOwned(shared / "theirs" / "wide", "theirs", 0666, kAttacker));
  constexpr int kSaves = 300;
  const struct {
    const char* label;
    fs::path link, to;  // toggled by the other user
    UserIds saver;
    fs::path saved;
  } cases[] = {
      {"a folder of the path, the victim saving", shared / "nd", home / "docs", kVictim, shared / "nd" / "out.txt"},
      {"the file's own name, root saving", shared / "out.txt", shared / "theirs" / "wide", kRoot,
       shared / "out.txt"},
      {"the file's own name, the victim saving", shared / "mine.txt", shared / "theirs" / "wide", kVictim,
       shared / "mine.txt"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    std::optional<LinkToggler> toggler(std::in_place, kAttacker, c.to, c.link);
    // Every save under umask 077: a file it makes is the saver's and 0600.
    // The file is taken away after each save, so that every save races.
    const int wrong = RunAs(
        c.saver,
        [&] {
          int wrongs = 0;
          for (int i = 0; i < kSaves; ++i) {
            platform::AtomicFileWriter out;
            if (out.OpenHostPath(c.saved.string()) && out.Write("saved") && out.Commit()) {
              const struct stat st = StatOf(c.saved.string());
              if (!S_ISREG(st.st_mode) || st.st_uid != c.saver.uid || (st.st_mode & 07777) != 0600) ++wrongs;
              if (S_ISREG(st.st_mode)) ::unlink(c.saved.c_str());
            }
          }
          return wrongs < 100 ? wrongs : 100;
        },
        077);
    toggler.reset();
    EXPECT_EQ(wrong, 0);
    if (fs::is_symlink(fs::symlink_status(c.link))) fs::remove(c.link);
  }
  EXPECT_EQ(Slurp(home / "docs" / "out.txt"), "precious");
  EXPECT_EQ(NamesIn(home / "docs"), std::vector<std::string>{"out.txt"});
  EXPECT_EQ(Slurp(shared / "theirs" / "wide"), "theirs");
  EXPECT_EQ(NamesIn(shared / "theirs"), std::vector<std::string>{"wide"});
  EXPECT_EQ(StatOf((shared / "theirs" / "wide").string()).st_mode & 07777, 0666u);
  EXPECT_EQ(NamesIn(shared), std::vector<std::string>{"theirs"});
}

// Former fault: a trailing slash or "." was dropped ("out.txt/" replaced
// out.txt, "new/" made new), as in a link's text; a path too long for the
// kernel was written; a component of a path to be created but missing was
// not refused where the kernel refuses it.
TEST_F(HeldWalk, APathIsReadAsTheKernelReadsIt) {
  const fs::path top = Root() / "tree";
  fs::create_directories(top / "d");
  std::ofstream(top / "f") << "file";
  fs::create_symlink("f/", top / "lf");
  fs::create_symlink("new/", top / "lnew");
  fs::create_symlink("d", top / "ld");
  fs::create_symlink("d/.", top / "ldot");
  fs::create_symlink("missing/x", top / "dangling");
  const std::string t = top.string();
  const std::string longName(NAME_MAX + 1, 'n');
  const std::string tooLong = t + "/d/" + std::string(PATH_MAX, 'p');
  const std::vector<std::string> paths = {
      t + "/f/",        t + "/new/",       t + "/f/.",      t + "/new/.",     t + "/d",
      t + "/d/",        t + "/d/.",        t + "/d/..",     t + "/lf",        t + "/lnew",
      t + "/ldot",      t + "/missing/x",  t + "/f/x",      t + "/d/x",       t + "/ld/x",
      t + "/ld/../f",   t + "/d/../f",     t + "//d///x",   t + "/./d/./x",   t + "/" + longName,
      tooLong,          "/",               t + "/ld/",      t + "/lf/x",      t + "/ldot/x",
      t + "/dangling",  t + "/dangling//", t + "/lnew/",
  };
  for (const std::string& path : paths) {
    SCOPED_TRACE(path.size() > 200 ? path.substr(0, 200) + "..." : path);
    EXPECT_EQ(WriterAnswer(path), KernelAnswer(path));
  }
  EXPECT_EQ(Slurp(top / "f"), "file");
  EXPECT_FALSE(fs::exists(top / "new"));
}

// Former fault: ".." after a folder that the user may not search was
// resolved by name, where the kernel refuses it.
TEST_F(HeldWalk, ParentOfAFolderTheUserMayNotSearchIsRefused) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path home = HomeOf(kVictim, "victim");
  fs::create_directories(home / "closed");
  ASSERT_EQ(::chown((home / "closed").c_str(), kVictim.uid, kVictim.gid), 0);
  ASSERT_EQ(::chmod((home / "closed").c_str(), 0600), 0);
  const std::string path = (home / "closed" / ".." / "out.txt").string();
  const int answers = RunAs(kVictim, [&] {
    const int writer = WriterAnswer(path);
    return writer == KernelAnswer(path) ? (writer == EACCES ? 0 : 2) : 1;
  });
  EXPECT_EQ(answers, 0);
  EXPECT_FALSE(fs::exists(home / "out.txt"));
}

// Former fault: the walk worked on whole paths: a working folder deeper
// than PATH_MAX failed, a link to a deep folder assembled a path too long
// to use, and every name re-walked the path before it.
TEST_F(HeldWalk, DeepFoldersAreWalkedAsTheKernelWalksThem) {
  constexpr int kDepth = 120;  // 120 names of 50 bytes: 6,000 bytes in all
  const std::string name(50, 'a');
  const DeepFolders deep(Root(), name, kDepth);
  ASSERT_GE(deep.Bottom(), 0);
  // A link to halfway down, absolute; from there a relative one to the bottom.
  const fs::path half = Root() / deep.Relative(kDepth / 2);
  fs::create_symlink(half, Root() / "half");
  const int halfway = ::open(half.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::symlinkat(deep.Relative(kDepth / 2).c_str(), halfway, "link"), 0);
  ::close(halfway);
  const std::string throughLinks = (Root() / "half" / "link" / "out.txt").string();
  EXPECT_EQ(WriterAnswer(throughLinks), 0);
  // From a working folder below PATH_MAX's reach.
  const int cwd = ::open(".", O_PATH | O_DIRECTORY | O_CLOEXEC);
  ASSERT_EQ(::fchdir(deep.Bottom()), 0);
  platform::AtomicFileWriter out;
  const bool opened = out.OpenHostPath("out.txt");
  const int error = out.Error();
  const bool committed = opened && out.Write("deep") && out.Commit();
  const bool written = ::access("out.txt", F_OK) == 0;
  ASSERT_EQ(::fchdir(cwd), 0);
  ::close(cwd);
  EXPECT_TRUE(committed) << std::strerror(error);
  EXPECT_TRUE(written);
}

// Former fault: "/dev/stdout" led, through /proc, to the path of the file
// that standard output went to, which a save replaced: the log that the
// output was appended to lost everything before.
TEST_F(HeldWalk, ALinkToAnOpenDescriptorIsNotFollowed) {
  const fs::path log = Root() / "log";
  std::ofstream(log) << "earlier\n";
  const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const std::string n = std::to_string(fd);
  for (const std::string& path : std::vector<std::string>{"/dev/stdout", "/dev/fd/" + n, "/proc/self/fd/" + n,
                                                          "/proc/" + std::to_string(::getpid()) + "/fd/" + n}) {
    SCOPED_TRACE(path);
    platform::AtomicFileWriter out;
    EXPECT_FALSE(out.OpenHostPath(path));
    EXPECT_EQ(out.Error(), EINVAL);
    EXPECT_EQ(out.Refusal(), platform::WriteRefusal::DescriptorLink);
  }
  ::close(fd);
  EXPECT_EQ(Slurp(log), "earlier\n");
}

// Former fault: every link of /proc was told as a link to an open
// descriptor, /proc/self/cwd too, which is the process's folder.
TEST_F(HeldWalk, ALinkOfProcIsToldByWhatItLeadsTo) {
  const fs::path log = Root() / "log";
  std::ofstream(log) << "earlier\n";
  const int fd = ::open(log.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
  ASSERT_GE(fd, 0);
  const std::string n = std::to_string(fd);
  const std::string pid = std::to_string(::getpid());
  const std::string inRoot = Root().string().substr(1) + "/out.txt";  // from "/", without its slash
  constexpr auto kFile = platform::WriteRefusal::ProcessLink;
  constexpr auto kDescriptor = platform::WriteRefusal::DescriptorLink;
  const struct {
    std::string path;
    platform::WriteRefusal refusal;
  } cases[] = {
      {"/proc/self/cwd/vn-held-walk-out.txt", kFile},
      {"/proc/" + pid + "/cwd/vn-held-walk-out.txt", kFile},
      {"/proc/thread-self/cwd/vn-held-walk-out.txt", kFile},
      {"/proc/self/task/" + pid + "/cwd/vn-held-walk-out.txt", kFile},
      {"/proc/self/root/" + inRoot, kFile},
      {"/proc/self/exe", kFile},
      {"/proc/self/fd/" + n, kDescriptor},
      {"/proc/thread-self/fd/" + n, kDescriptor},
      {"/proc/self/task/" + pid + "/fd/" + n, kDescriptor},
      {"/proc/" + pid + "/fd/" + n, kDescriptor},
      {"/dev/fd/" + n, kDescriptor},
      {"/dev/stdout", kDescriptor},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    platform::AtomicFileWriter out;
    EXPECT_FALSE(out.OpenHostPath(c.path));
    EXPECT_EQ(out.Error(), EINVAL);
    EXPECT_EQ(out.Refusal(), c.refusal);
  }
  ::close(fd);
  EXPECT_EQ(Slurp(log), "earlier\n");
  EXPECT_FALSE(fs::exists(Root() / "out.txt"));
  EXPECT_FALSE(fs::exists("vn-held-walk-out.txt"));
}

// Former fault: a name to write that ends in a slash was told as a folder
// where it was a file or a name missing ("out.txt/", "new/").
TEST_F(HeldWalk, ASlashAtTheEndIsToldApartFromAFolder) {
  const fs::path top = Root() / "tree";
  fs::create_directories(top / "d");
  std::ofstream(top / "f") << "file";
  fs::create_symlink("f/", top / "lf");
  fs::create_symlink("new/", top / "lnew");
  fs::create_symlink("d", top / "ld");
  fs::create_symlink("d/", top / "lds");
  const std::string t = top.string();
  constexpr auto kSlash = platform::WriteRefusal::SlashAtEnd;
  constexpr auto kFolder = platform::WriteRefusal::None;
  const struct {
    std::string path;
    platform::WriteRefusal refusal;
  } cases[] = {
      {t + "/f/", kSlash},   {t + "/new/", kSlash}, {t + "/lf", kSlash},  {t + "/lnew", kSlash},
      {t + "/lf/", kSlash},  {t + "/d/", kFolder},  {t + "/d", kFolder},  {t + "/ld/", kFolder},
      {t + "/lds", kFolder}, {t + "/d/./", kFolder}, {t + "/d/../", kFolder},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    platform::AtomicFileWriter out;
    EXPECT_FALSE(out.OpenHostPath(c.path));
    EXPECT_EQ(out.Error(), EISDIR);
    EXPECT_EQ(KernelAnswer(c.path), EISDIR);
    EXPECT_EQ(out.Refusal(), c.refusal);
  }
  EXPECT_EQ(Slurp(top / "f"), "file");
  EXPECT_FALSE(fs::exists(top / "new"));
}

// Former fault: the new file got the mode bits only: a user whom the old
// file's access control list denied could read the new text.
TEST_F(HeldWalk, TheAccessControlListAndOtherAttributesAreKept) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path folder = HomeOf(kVictim, "victim");
  ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
  const fs::path doc = folder / "doc.txt";
  ASSERT_TRUE(PutOwned(doc, "old", 0644, kVictim));
  const std::string acl = AclDenying(kAttacker.uid);
  if (::setxattr(doc.c_str(), "system.posix_acl_access", acl.data(), acl.size(), 0) != 0)
    GTEST_SKIP() << "no access control lists here: " << std::strerror(errno);
  ASSERT_EQ(::setxattr(doc.c_str(), "user.note", "kept", 4, 0), 0);
  const auto attackerReads = [&] {
    return RunAs(kAttacker, [&] { return ::open(doc.c_str(), O_RDONLY | O_CLOEXEC) >= 0 ? 0 : 1; }) == 0;
  };
  ASSERT_FALSE(attackerReads());
  for (const UserIds saver : {kVictim, kRoot}) {
    SCOPED_TRACE(saver.uid);
    EXPECT_EQ(WriteAs(saver, doc, "new text"), 0);
    EXPECT_EQ(Slurp(doc), "new text");
    EXPECT_FALSE(attackerReads());
    char note[8] = {};
    EXPECT_EQ(::getxattr(doc.c_str(), "user.note", note, sizeof note), 4);
    EXPECT_STREQ(note, "kept");
    const struct stat st = StatOf(doc.string());
    EXPECT_EQ(st.st_uid, kVictim.uid);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
  }
}

// Former fault: the temporary file took the folder's default access control
// list at its creation and kept it: a file that had no list came out of a
// save with one, readable by a user the default named, or no longer
// readable by a user the default denied.
TEST_F(HeldWalk, AFileWithoutAnAccessControlListGetsNoneFromItsFolder) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  constexpr UserIds kNamed{60003, 60003};
  const struct {
    const char* label;
    std::string folderDefault;
    mode_t mode;
    UserIds reader;
    bool reads;  // before the save and after it
  } cases[] = {
      {"a default that grants a user", PosixAcl({{kAclUserObj, 7}, {kAclUser, 6, kNamed.uid}, {kAclGroupObj, 5},
                                                  {kAclMask, 7}, {kAclOther, 5}}),
       0640, kNamed, false},
      {"a default that denies a user", PosixAcl({{kAclUserObj, 7}, {kAclUser, 0, kAttacker.uid}, {kAclGroupObj, 5},
                                                  {kAclMask, 5}, {kAclOther, 5}}),
       0644, kAttacker, true},
  };
  int n = 0;
  for (const auto& c : cases) {
    for (const UserIds saver : {kVictim, kRoot}) {
      SCOPED_TRACE(std::string(c.label) + (saver.uid == 0 ? ", root saving" : ", the owner saving"));
      const fs::path folder = HomeOf(kVictim, ("f" + std::to_string(n++)).c_str());
      ASSERT_EQ(::chmod(folder.c_str(), 0755), 0);
      if (::setxattr(folder.c_str(), kAclDefault, c.folderDefault.data(), c.folderDefault.size(), 0) != 0)
        GTEST_SKIP() << "no access control lists here: " << std::strerror(errno);
      // A file without a list, as one copied in from elsewhere is.
      const fs::path doc = folder / "doc.txt";
      ASSERT_TRUE(PutOwned(doc, "old", c.mode, kVictim));
      (void)::removexattr(doc.c_str(), kAclAccess);
      ASSERT_EQ(::chmod(doc.c_str(), c.mode), 0);
      const auto readerReads = [&] {
        return RunAs(c.reader, [&] { return ::open(doc.c_str(), O_RDONLY | O_CLOEXEC) >= 0 ? 0 : 1; }) == 0;
      };
      ASSERT_EQ(readerReads(), c.reads);
      EXPECT_EQ(WriteAs(saver, doc, "new text", 077), 0);
      EXPECT_EQ(Slurp(doc), "new text");
      EXPECT_EQ(AttributeSize(doc, kAclAccess), -ENODATA);
      EXPECT_EQ(StatOf(doc.string()).st_mode & 07777, c.mode);
      EXPECT_EQ(StatOf(doc.string()).st_uid, kVictim.uid);
      EXPECT_EQ(readerReads(), c.reads);
      // A new file keeps what the kernel gives it: the folder's default.
      EXPECT_EQ(WriteAs(saver, folder / "new.txt", "new"), 0);
      EXPECT_GT(AttributeSize(folder / "new.txt", kAclAccess), 0);
    }
  }
}

// Former fault: a file's capabilities (security.capability) were carried to
// the new file by root's save, though the kernel takes them away at any
// write to the file, as it takes the set-ID bits.
TEST_F(HeldWalk, TheFilesCapabilitiesAreNotCarried) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path tool = Root() / "tool";
  ASSERT_TRUE(PutOwned(tool, "old", 0755, kRoot));
  vfs_cap_data caps {};
  caps.magic_etc = VFS_CAP_REVISION_2 | VFS_CAP_FLAGS_EFFECTIVE;
  caps.data[0].permitted = 1u << CAP_NET_BIND_SERVICE;
  if (::setxattr(tool.c_str(), "security.capability", &caps, sizeof caps, 0) != 0)
    GTEST_SKIP() << "no file capabilities here: " << std::strerror(errno);
  ASSERT_EQ(::setxattr(tool.c_str(), "user.note", "kept", 4, 0), 0);
  EXPECT_EQ(WriteAs(kRoot, tool, "new"), 0);
  EXPECT_EQ(Slurp(tool), "new");
  EXPECT_EQ(AttributeSize(tool, "security.capability"), -ENODATA);
  char note[8] = {};
  EXPECT_EQ(::getxattr(tool.c_str(), "user.note", note, sizeof note), 4);
  EXPECT_EQ(StatOf(tool.string()).st_mode & 07777, 0755u);
}

// Former fault: a temporary's name was the file's and 27 bytes more, so a
// file named with more than 228 bytes could not be saved.
TEST_F(HeldWalk, NamesUpToTheFileSystemsLimitAreSavedAndTheirTemporariesCleaned) {
  std::string kanji77;
  for (int i = 0; i < 77; ++i) kanji77 += "\xE6\x96\x87";  // 文
  const std::vector<std::string> names = {std::string(228, 'a'), std::string(229, 'b'), kanji77 + ".txt",
                                          std::string(NAME_MAX, 'c'), std::string(NAME_MAX - 1, 'd') + "\xE6\x96\x87"};
  const UserIds self{::geteuid(), ::getegid()};
  for (std::size_t i = 0; i < names.size(); ++i) {
    const std::string& name = names[i];
    SCOPED_TRACE(name.size());
    const fs::path folder = Root() / ("names" + std::to_string(i));
    fs::create_directories(folder);
    const fs::path file = folder / name;
    if (name.size() > NAME_MAX) {
      EXPECT_EQ(WriterAnswer(file.string()), ENAMETOOLONG);
      continue;
    }
    // A writer killed before its rename leaves its temporary behind...
    EXPECT_EQ(RunAs(self,
                    [&] {
                      platform::AtomicFileWriter out;  // _exit runs no destructor
                      ::_exit(out.OpenHostPath(file.string()) && out.Write("killed") ? 0 : 1);
                      return 1;
                    }),
              0);
    EXPECT_EQ(NamesIn(folder).size(), 1u);
    // ... which the next save of the file removes.
    EXPECT_EQ(WriteAs(self, file, "saved"), 0);
    EXPECT_EQ(Slurp(file), "saved");
    EXPECT_EQ(NamesIn(folder), std::vector<std::string>{name});
  }
}

// Former fault: the lock was the folder's own, opened for reading: in a
// folder that may be written but not read no lock was taken, and any user
// who could read the folder could hold the writers off.
TEST_F(HeldWalk, OnlyTheFilesWritersMayHoldItsLock) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  constexpr UserIds kMember{60003, kVictim.gid};  // in the victim's group
  const fs::path open = HomeOf(kVictim, "open");
  const fs::path blind = HomeOf(kVictim, "blind");
  ASSERT_EQ(::chmod(open.c_str(), 0775), 0);
  ASSERT_EQ(::chmod(blind.c_str(), 0333), 0);
  ASSERT_TRUE(PutOwned(open / "vnkt_reg.ini", "", 0664, kVictim));  // shared through its group
  ASSERT_TRUE(PutOwned(blind / "vnkt_reg.ini", "", 0600, kVictim));
  const auto lockAs = [](UserIds user, const fs::path& file, int waitMs) {
    return RunAs(user, [&] {
      const auto lock = platform::FolderLock::ForHostPath(file.string(), waitMs);
      return static_cast<int>(lock.Status());
    });
  };
  constexpr int kHeld = static_cast<int>(platform::FolderLock::State::Held);
  constexpr int kBusy = static_cast<int>(platform::FolderLock::State::Busy);
  // The folder that may not be read is locked, and shuts out its other writers.
  EXPECT_EQ(RunAs(kVictim,
                  [&] {
                    const auto held = platform::FolderLock::ForHostPath((blind / "vnkt_reg.ini").string(), 0);
                    const auto other = platform::FolderLock::ForHostPath((blind / "vnkt_reg.ini").string(), 20);
                    return held.Status() == platform::FolderLock::State::Held &&
                                   other.Status() == platform::FolderLock::State::Busy
                               ? 0
                               : 1;
                  }),
            0);
  // Another user who may read the folder and the file holds the folder
  // itself and the lock file's name; neither holds the victim off.
  int held[2];
  ASSERT_EQ(::pipe(held), 0);
  const pid_t reader = ::fork();
  if (reader == 0) {
    if (!BecomeUser(kAttacker, 022)) ::_exit(126);
    const int folder = ::open(open.c_str(), O_RDONLY | O_DIRECTORY);
    const int file = ::open((open / "vnkt_reg.ini").c_str(), O_RDONLY);
    const bool holds = folder >= 0 && file >= 0 && ::flock(folder, LOCK_EX) == 0 && ::flock(file, LOCK_EX) == 0;
    (void)!::write(held[1], holds ? "y" : "n", 1);
    ::pause();
    ::_exit(0);
  }
  char holds = 0;
  ASSERT_EQ(::read(held[0], &holds, 1), 1);
  EXPECT_EQ(holds, 'y');
  EXPECT_EQ(lockAs(kVictim, open / "vnkt_reg.ini", 50), kHeld);
  ::kill(reader, SIGKILL);
  ::waitpid(reader, nullptr, 0);
  ::close(held[0]);
  ::close(held[1]);
  // The lock file of a lock held: the group's writers may open it, a reader may not.
  const pid_t holder = ::fork();
  if (holder == 0) {
    if (!BecomeUser(kVictim, 022)) ::_exit(126);
    const auto lock = platform::FolderLock::ForHostPath((open / "vnkt_reg.ini").string(), 0);
    ::pause();
    ::_exit(0);
  }
  for (int waited = 0; waited < 5000 && !fs::exists(open / ".vnlock"); ++waited) ::usleep(1000);
  EXPECT_EQ(lockAs(kMember, open / "vnkt_reg.ini", 20), kBusy);
  EXPECT_EQ(RunAs(kAttacker, [&] {
              return ::open((open / ".vnlock").c_str(), O_WRONLY) < 0 && errno == EACCES ? 0 : 1;
            }),
            0);
  ::kill(holder, SIGKILL);
  ::waitpid(holder, nullptr, 0);
  // The dead holder's lock file is the next holder's, who removes it.
  EXPECT_EQ(lockAs(kMember, open / "vnkt_reg.ini", 0), kHeld);
  EXPECT_EQ(NamesIn(open), std::vector<std::string>{"vnkt_reg.ini"});
}

// Former fault: folders were made with mkdir through every link, also
// through a link that another user planted in a shared folder.
TEST_F(HeldWalk, NoFolderIsMadeThroughAPlantedLink) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path home = HomeOf(kVictim, "victim");
  const fs::path shared = Shared();
  fs::create_symlink(home, shared / "planted");
  ASSERT_EQ(::lchown((shared / "planted").c_str(), kAttacker.uid, kAttacker.gid), 0);
  fs::create_symlink(home, shared / "own");
  ASSERT_EQ(::lchown((shared / "own").c_str(), kVictim.uid, kVictim.gid), 0);
  const int made = RunAs(kVictim, [&] {
    platform::MapDrive(u'S', shared.string());
    return !platform::CreateFolders(u"S:\\planted\\dot") && platform::CreateFolders(u"S:\\own\\mine") ? 0 : 1;
  });
  EXPECT_EQ(made, 0);
  EXPECT_EQ(NamesIn(home), std::vector<std::string>{"mine"});
}

}  // namespace
