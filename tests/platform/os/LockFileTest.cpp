// The folder's lock file among several users: who makes and takes it, what
// counts as one, and what its holder removes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/os/FolderLock.h"
#include "tests/support/OtherUser.h"
#include "tests/support/WriterRights.h"

namespace fs = std::filesystem;

namespace {

class LockFile : public WriterRights {
 protected:
  // The lock's state for `file`, taken as `user` in a child.
  static platform::FolderLock::State LockAs(UserIds user, const fs::path& file, int waitMs = 200) {
    return static_cast<platform::FolderLock::State>(RunAs(user, [&] {
      const auto lock = platform::FolderLock::ForHostPath(file.string(), waitMs);
      return static_cast<int>(lock.Status());
    }));
  }
};

// Former fault: whatever another user put under the lock's name in a shared
// folder turned the lock off (a link, a FIFO, a folder, a file that could
// not be opened), and the save went ahead unlocked; a file of theirs that
// could be opened was taken as the lock, which its maker could remove while
// it was held. None of these counts: the lock is refused at once.
TEST_F(LockFile, AnotherUsersFileUnderTheLocksNameInASharedFolderIsRefused) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  struct Case {
    const char* what;
    void (*make)(const fs::path& lock);
  };
  const Case cases[] = {
      {"link", [](const fs::path& lock) { fs::create_symlink("elsewhere", lock); }},
      {"fifo", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }},
      {"folder", [](const fs::path& lock) { fs::create_directory(lock); }},
      {"file 0000", [](const fs::path& lock) { std::ofstream(lock) << ""; fs::permissions(lock, fs::perms::none); }},
      {"file 0666", [](const fs::path& lock) { std::ofstream(lock) << ""; fs::permissions(lock, fs::perms(0666)); }},
  };
  const fs::path shared = Shared();
  const fs::path settings = shared / "vnkt_reg.ini";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(PutOwned(settings, "", 0600, kRoot));
    const fs::path lock = shared / platform::kFolderLockName;
    c.make(lock);
    ASSERT_EQ(::lchown(lock.c_str(), kAttacker.uid, kAttacker.gid), 0);
    for (const UserIds saver : {kRoot, kVictim}) {
      if (saver.uid == kVictim.uid) {
        ASSERT_EQ(::chown(settings.c_str(), kVictim.uid, kVictim.gid), 0);
      }
      EXPECT_EQ(LockAs(saver, settings, 5000), platform::FolderLock::State::Refused);
    }
    struct stat st {};
    ASSERT_EQ(::lstat(lock.c_str(), &st), 0) << "the other user's file was removed";
    EXPECT_EQ(st.st_uid, kAttacker.uid);
    fs::remove_all(lock);
    fs::remove(settings);
  }
}

// In a folder that is not sticky, whoever may make the lock file there could
// replace the settings file anyway: their lock file counts, as a writer's.
TEST_F(LockFile, InAFolderThatIsNotStickyAnyUsersLockFileCounts) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path open = HomeOf(kVictim, "open");
  ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
  ASSERT_TRUE(PutOwned(open / "vnkt_reg.ini", "", 0666, kVictim));
  ASSERT_TRUE(PutOwned(open / platform::kFolderLockName, "", 0666, kAttacker));
  EXPECT_EQ(LockAs(kVictim, open / "vnkt_reg.ini"), platform::FolderLock::State::Held);
  EXPECT_EQ(NamesIn(open), std::vector<std::string>{"vnkt_reg.ini"});  // a dead holder's, removed
}

// Former fault: every process that ran a call made and took the lock, also
// one that could only read the settings file: its lock file, made for it
// alone, could not be opened by the file's owner, who then saved unlocked;
// and a lock was made beside a link to a device (/dev/.vnlock).
TEST_F(LockFile, OnlyAProcessThatMayReplaceTheFileMakesALock) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path open = HomeOf(kVictim, "open");
  ASSERT_EQ(::chmod(open.c_str(), 0777), 0);
  ASSERT_TRUE(PutOwned(open / "vnkt_reg.ini", "", 0644, kVictim));
  EXPECT_EQ(LockAs(kAttacker, open / "vnkt_reg.ini"), platform::FolderLock::State::Unavailable);
  EXPECT_EQ(NamesIn(open), std::vector<std::string>{"vnkt_reg.ini"});

  // No lock beside what no write replaces: the lock is looked for while the
  // state is still held.
  const fs::path devices = Root() / "devices";
  fs::create_directories(devices);
  ASSERT_EQ(::mkfifo((devices / "null").c_str(), 0666), 0);
  fs::create_symlink(devices / "null", open / "linked.ini");
  const auto lock = platform::FolderLock::ForHostPath((open / "linked.ini").string(), 0);
  EXPECT_EQ(lock.Status(), platform::FolderLock::State::Unavailable);
  EXPECT_EQ(NamesIn(devices), std::vector<std::string>{"null"});
}

// Former fault: the holder removed whatever stood under the lock's name when
// it let go, a user's own file of that name with something in it too.
TEST_F(LockFile, OnlyAFileThatLooksLikeALockFileIsRemoved) {
  const fs::path dot = Root() / "C" / "dot";
  std::ofstream(dot / "vnkt_reg.ini") << "";
  const fs::path lock = dot / platform::kFolderLockName;
  std::ofstream(lock) << "the user's own notes";
  {
    const auto held = platform::FolderLock::ForHostPath((dot / "vnkt_reg.ini").string(), 0);
    EXPECT_EQ(held.Status(), platform::FolderLock::State::Held);
  }
  EXPECT_EQ(Slurp(lock), "the user's own notes");
  // An empty file with another name: linked from elsewhere, not a lock file of ours.
  fs::remove(lock);
  std::ofstream(Root() / "elsewhere") << "";
  fs::create_hard_link(Root() / "elsewhere", lock);
  {
    const auto held = platform::FolderLock::ForHostPath((dot / "vnkt_reg.ini").string(), 0);
    EXPECT_EQ(held.Status(), platform::FolderLock::State::Held);
  }
  EXPECT_TRUE(fs::exists(lock));
  EXPECT_TRUE(fs::exists(Root() / "elsewhere"));
}

}  // namespace
