// The atomic writer among several users of one machine: links in shared
// folders, the umask, owners and set-ID bits, read-only files, and files
// that only look like its temporary files. Writers run as other users in
// child processes, which needs root; without it those tests skip.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/AtomicFileWriter.h"
#include "platform/os/FolderLock.h"
#include "platform/os/ReplacedFile.h"
#include "tests/support/OtherUser.h"
#include "tests/support/TempRoot.h"
#include "tests/support/WriterRights.h"

namespace fs = std::filesystem;

namespace {

// Former fault: the writer read links itself, so the kernel's protection of
// shared folders never applied: a link that another user planted in /tmp
// made the victim's save replace the victim's own file, or create one where
// the other user chose.
TEST_F(WriterRights, ALinkAnotherUserPlantedInASharedFolderIsNotFollowed) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path home = HomeOf(kVictim, "victim");
  const fs::path shared = Shared();
  fs::create_directories(shared / "theirs");
  ASSERT_EQ(::chown((shared / "theirs").c_str(), kAttacker.uid, kAttacker.gid), 0);
  const struct {
    const char* label;
    std::string link;     // in the shared folder
    std::string to;       // what it points to
    UserIds owner;        // of the link
    std::string written;  // the path the victim writes
    fs::path lands;       // where the bytes land; empty: refused
  } cases[] = {
      {"another user's link to the victim's file", "out.txt", (home / "precious.txt").string(), kAttacker,
       (shared / "out.txt").string(), {}},
      {"another user's link to nowhere", "new.txt", (home / "planted.txt").string(), kAttacker,
       (shared / "new.txt").string(), {}},
      {"another user's link as a folder of the path", "dir", home.string(), kAttacker,
       (shared / "dir" / "precious.txt").string(), {}},
      {"the victim's own link", "mine.txt", (home / "mine.txt").string(), kVictim, (shared / "mine.txt").string(),
       home / "mine.txt"},
      {"a link of the folder's owner", "roots.txt", (home / "roots.txt").string(), kRoot,
       (shared / "roots.txt").string(), home / "roots.txt"},
  };
  ASSERT_TRUE(PutOwned(home / "precious.txt", "precious", 0600, kVictim));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path link = shared / c.link;
    fs::create_symlink(c.to, link);
    ASSERT_EQ(::lchown(link.c_str(), c.owner.uid, c.owner.gid), 0);
    const int result = WriteAs(kVictim, c.written, "document");
    if (c.lands.empty()) {
      EXPECT_EQ(result, EACCES);
      EXPECT_EQ(platform::FindReplacedFile(c.written).error, EACCES);
    } else {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(Slurp(c.lands), "document");
    }
    EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link)));
  }
  EXPECT_EQ(Slurp(home / "precious.txt"), "precious");
  EXPECT_EQ(NamesIn(home), (std::vector<std::string>{"mine.txt", "precious.txt", "roots.txt"}));
}

// Former fault: a chain of 40 links, which the kernel follows, ended with
// "too many levels".
TEST_F(WriterRights, AsManyLinksAsTheKernelFollowsAreFollowed) {
  const fs::path dot = Root() / "C" / "dot";
  for (const int links : {40, 41}) {
    SCOPED_TRACE(links);
    const fs::path end = dot / ("end" + std::to_string(links));
    for (int i = 0; i < links; ++i) {
      const fs::path at = dot / ("l" + std::to_string(links) + "-" + std::to_string(i));
      const fs::path next = i + 1 == links ? end : dot / ("l" + std::to_string(links) + "-" + std::to_string(i + 1));
      fs::create_symlink(next.filename(), at);
    }
    platform::AtomicFileWriter out;
    const bool opened = out.OpenHostPath((dot / ("l" + std::to_string(links) + "-0")).string());
    EXPECT_EQ(opened, links <= platform::kMaxFollowedLinks);
    if (opened) {
      ASSERT_TRUE(out.Write("end") && out.Commit());
      EXPECT_EQ(Slurp(end), "end");
    } else {
      EXPECT_EQ(out.Error(), ELOOP);
      EXPECT_FALSE(fs::exists(end));
    }
  }
}

// Former fault: new files came out 0644 whatever the umask, so the drafts
// of a user with umask 077 were readable by everyone. An existing file
// keeps its own mode.
TEST_F(WriterRights, ANewFileGetsWhatTheUmaskAllowsAndAnOldOneKeepsItsMode) {
  const fs::path dot = Root() / "C" / "dot";
  std::ofstream(dot / "old.txt") << "old";
  ASSERT_EQ(::chmod((dot / "old.txt").c_str(), 0664), 0);
  const struct {
    mode_t umask;
    const char* name;
    unsigned mode;
  } cases[] = {
      {077, "new077.txt", 0600}, {027, "new027.txt", 0640}, {022, "new022.txt", 0644},
      {002, "new002.txt", 0664}, {077, "old.txt", 0664},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_EQ(WriteAs({::geteuid(), ::getegid()}, dot / c.name, "x", c.umask), 0);
    EXPECT_EQ(StatOf(dot / c.name).st_mode & 07777, c.mode);
  }
}

// Former fault: run as root, a save took the file from its owner (a user's
// 0600 file became root's) and kept set-ID bits on a file that changed
// owner (another user's 6755 file became setuid root).
TEST_F(WriterRights, TheReplacedFileKeepsItsOwnerOrLosesItsSetIdBits) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path home = HomeOf(kVictim, "victim");
  const struct {
    const char* label;
    UserIds writer, owner;
    mode_t mode;
    UserIds ownerAfter;
    unsigned modeAfter;
  } cases[] = {
      {"root over a user's private file", kRoot, kVictim, 0600, kVictim, 0600},
      {"root over another user's set-ID program", kRoot, kAttacker, 06755, kAttacker, 06755},
      {"a user over another user's writable set-ID file", kVictim, kAttacker, 06777, kVictim, 0777},
      {"a user over their own set-ID file", kVictim, kVictim, 06755, kVictim, 06755},
  };
  int n = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    const fs::path file = home / ("f" + std::to_string(n++));
    ASSERT_TRUE(PutOwned(file, "old", c.mode, c.owner));
    ASSERT_EQ(WriteAs(c.writer, file, "new"), 0);
    const struct stat st = StatOf(file);
    EXPECT_EQ(st.st_uid, c.ownerAfter.uid);
    EXPECT_EQ(st.st_gid, c.ownerAfter.gid);
    EXPECT_EQ(st.st_mode & 07777, c.modeAfter);
    EXPECT_EQ(Slurp(file), "new");
  }
}

// Former fault: the rename replaced whatever the folder allowed, so a
// user's own read-only file and another user's file in the user's folder
// were rewritten.
TEST_F(WriterRights, AFileTheUserMayNotWriteIsNotReplaced) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path home = HomeOf(kVictim, "victim");
  const struct {
    const char* name;
    UserIds owner;
    mode_t mode;
  } cases[] = {
      {"own-read-only.txt", kVictim, 0444},
      {"theirs.txt", kAttacker, 0644},
      {"locked.ini", kRoot, 0444},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(PutOwned(home / c.name, "kept", c.mode, c.owner));
    const ino_t before = StatOf(home / c.name).st_ino;
    EXPECT_EQ(WriteAs(kVictim, home / c.name, "new"), EACCES);
    EXPECT_EQ(Slurp(home / c.name), "kept");
    EXPECT_EQ(StatOf(home / c.name).st_ino, before);
  }
  EXPECT_EQ(NamesIn(home).size(), 3u);  // no temporary left
}

// Former fault: a file that another user made first in a sticky folder that
// everyone may write was replaced by root's save, and the new file got back
// that user's owner and mode: the user read root's text. A user's save over
// it was refused only by the rename, after its temporary file was made.
TEST_F(WriterRights, AFileAnotherUserMadeInASharedFolderIsNotReplaced) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path shared = Shared();  // root's, 01777
  const auto folder = [&](const char* name, mode_t mode, UserIds owner) {
    const fs::path f = Root() / name;
    fs::create_directories(f);
    EXPECT_EQ(::chown(f.c_str(), owner.uid, owner.gid), 0);
    EXPECT_EQ(::chmod(f.c_str(), mode), 0);
    return f;
  };
  const fs::path theirs = folder("theirs", 01777, kAttacker);
  const fs::path open = folder("open", 0777, kRoot);
  const fs::path group = folder("group", 01775, kRoot);
  const fs::path links = folder("links", 0755, kRoot);
  fs::create_symlink(shared / "linked.txt", links / "to-shared");
  const struct {
    const char* label;
    fs::path file;  // made first by `owner`, 0666
    UserIds owner;
    UserIds saver;
    fs::path saved;  // the path saved; the file's own when empty
    bool replaced;
  } cases[] = {
      {"another user's file, root saving", shared / "a.txt", kAttacker, kRoot, {}, false},
      {"another user's file, a user saving", shared / "b.txt", kAttacker, kVictim, {}, false},
      {"another user's file, reached through root's own link", shared / "linked.txt", kAttacker, kRoot,
       links / "to-shared", false},
      {"the saver's own file", shared / "c.txt", kVictim, kVictim, {}, true},
      {"a file of the folder's owner", shared / "d.txt", kRoot, kRoot, {}, true},
      {"a file of the owner of a shared folder of theirs", theirs / "e.txt", kAttacker, kRoot, {}, true},
      {"another user's file in a folder that is not sticky", open / "f.txt", kAttacker, kRoot, {}, true},
      {"another user's file in a sticky folder of a group", group / "g.txt", kAttacker, kRoot, {}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    ASSERT_TRUE(PutOwned(c.file, "theirs", 0666, c.owner));
    const ino_t before = StatOf(c.file).st_ino;
    const std::vector<std::string> namesBefore = NamesIn(c.file.parent_path());
    const fs::path saved = c.saved.empty() ? c.file : c.saved;
    // Under umask 077, as a careful administrator saves.
    const int result = RunAs(
        c.saver,
        [&] {
          platform::AtomicFileWriter out;
          if (!out.OpenHostPath(saved.string()))
            return out.Error() == EACCES && out.Refusal() == platform::WriteRefusal::PlantedFile ? 1 : 2;
          out.Write("saved");
          return out.Commit() ? 0 : 3;
        },
        077);
    const struct stat st = StatOf(c.file);
    EXPECT_EQ(st.st_uid, c.owner.uid);
    EXPECT_EQ(st.st_mode & 07777, 0666u);
    if (c.replaced) {
      EXPECT_EQ(result, 0);
      EXPECT_EQ(Slurp(c.file), "saved");
    } else {
      EXPECT_EQ(result, 1) << "1: refused as another user's file; 2: refused otherwise; 0, 3: opened";
      EXPECT_EQ(Slurp(c.file), "theirs");
      EXPECT_EQ(st.st_ino, before);
    }
    EXPECT_EQ(NamesIn(c.file.parent_path()), namesBefore) << "a temporary file was left";
  }
}

// Former fault: any unlocked "<target>.vntmp." + six characters was taken for
// a killed writer's temporary file, so a user's "out.txt.vntmp.backup"
// disappeared at the next save of out.txt.
TEST_F(WriterRights, OnlyWhatAKilledWriterLeftIsRemoved) {
  const fs::path dot = Root() / "C" / "dot";
  // A writer killed before its rename: its process ends without a word.
  ASSERT_EQ(RunAs({::geteuid(), ::getegid()},
                  [&] {
                    platform::AtomicFileWriter out;  // _exit runs no destructor
                    ::_exit(out.OpenHostPath((dot / "out.txt").string()) && out.Write(std::string(70000, 'p')) ? 0 : 1);
                    return 1;
                  }),
            0);
  std::vector<std::string> left;
  for (const std::string& name : NamesIn(dot)) left.push_back(name);
  ASSERT_EQ(left.size(), 1u);
  const std::string lookalike = left[0] + "x";  // one letter more than the writer's names
  for (const std::string& name : {std::string("out.txt.vntmp.backup"), std::string("out.txt.vntmp.Ab12Cd"), lookalike})
    std::ofstream(dot / name) << "the user's own";
  // The shape of the writer's names, but with a second name, or another user's.
  const std::string linked = "out.txt.vntmp.ABCDEFGHIJKLMNOPQRST";
  std::ofstream(dot / linked) << "linked";
  fs::create_hard_link(dot / linked, Root() / "elsewhere");
  if (CanActAsOtherUsers()) {
    std::ofstream(dot / "out.txt.vntmp.abcdefghijklmnopqrst") << "another user's";
    ASSERT_EQ(::chown((dot / "out.txt.vntmp.abcdefghijklmnopqrst").c_str(), kAttacker.uid, kAttacker.gid), 0);
  }
  EXPECT_EQ(platform::RemoveStaleTemporaryFiles(u"C:\\dot\\out.txt"), 1u);
  EXPECT_FALSE(fs::exists(dot / left[0]));
  for (const std::string& name : {std::string("out.txt.vntmp.backup"), std::string("out.txt.vntmp.Ab12Cd"), lookalike,
                                  linked}) {
    SCOPED_TRACE(name);
    EXPECT_TRUE(fs::exists(dot / name));
  }
  if (CanActAsOtherUsers()) {
    EXPECT_TRUE(fs::exists(dot / "out.txt.vntmp.abcdefghijklmnopqrst"));
  }
}

// Former fault: the lock was taken on the folder that holds a link, while
// the file replaced lay in another folder: writers through links from two
// folders to one file did not shut each other out.
TEST_F(WriterRights, WritersThroughLinksToOneFileShareOneLock) {
  const fs::path kept = Root() / "kept";
  fs::create_directories(kept);
  fs::create_directories(Root() / "C" / "other");
  std::ofstream(kept / "vnkt_reg.ini") << "";
  fs::create_symlink("../../kept/vnkt_reg.ini", Root() / "C" / "dot" / "vnkt_reg.ini");
  fs::create_symlink(kept / "vnkt_reg.ini", Root() / "C" / "other" / "vnkt_reg.ini");
  const platform::FolderLock held(u"C:\\dot\\vnkt_reg.ini", 0);
  ASSERT_EQ(held.Status(), platform::FolderLock::State::Held);
  // Another process through the other link waits for it.
  const int other = RunAs({::geteuid(), ::getegid()}, [] {
    const platform::FolderLock lock(u"C:\\other\\vnkt_reg.ini", 50);
    return lock.Status() == platform::FolderLock::State::Busy ? 0 : 1;
  });
  EXPECT_EQ(other, 0);
}

}  // namespace
