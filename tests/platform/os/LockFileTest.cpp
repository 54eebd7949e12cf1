// The folder's lock file among several users: who makes and takes it, what
// counts as one, and what its holder removes.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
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
using platform::FolderLock;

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

// Members of one group, whose files the group's folder (2775) makes the
// group's, and who run with a umask that lets the group write.
constexpr gid_t kTeam = 60010;
constexpr UserIds kMaker{60002, kTeam};
constexpr UserIds kMember{60003, kTeam};

// A template folder of the team, owned by root, with no settings file yet.
fs::path TeamFolder(const fs::path& root) {
  const fs::path team = root / "team";
  fs::create_directories(team);
  EXPECT_EQ(::chown(team.c_str(), 0, kTeam), 0);
  EXPECT_EQ(::chmod(team.c_str(), 02775), 0);
  return team;
}

// Former fault: the lock of a settings file not made yet was its maker's
// alone (0600), so a member who met it, a dead maker's too, was refused
// until the maker ran again. It has the rights the file will be made with:
// the folder's group, and the writers the umask lets write.
TEST_F(LockFile, AFirstLockHasTheRightsOfTheFileToCome) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  struct Case {
    mode_t mask;
    mode_t rights;               // of the lock file the maker left
    FolderLock::State member;    // the member's lock after the maker died
  };
  const Case cases[] = {
      {002, 0660, FolderLock::State::Held},
      // Nobody else may write the file to come: nobody else locks it either.
      {022, 0600, FolderLock::State::Unavailable},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mask);
    const fs::path team = TeamFolder(Root());
    const fs::path settings = team / "vnkt_reg.ini";
    // The maker dies holding the lock: the lock file stays.
    ASSERT_EQ(RunAs(kMaker, [&] {
                const auto held = FolderLock::ForHostPath(settings.string(), 0);
                ::_exit(held.Status() == FolderLock::State::Held ? 0 : 1);  // no destructor: as a kill
                return 1;
              }, c.mask), 0);
    const struct stat left = StatOf((team / platform::kFolderLockName).string());
    EXPECT_EQ(left.st_mode & 07777, c.rights);
    EXPECT_EQ(left.st_gid, kTeam);
    if (c.rights == 0660) {
      // The member's file is made so too: they may write it, and take its lock.
      ASSERT_TRUE(PutOwned(settings.string(), "", 0664, kMaker));
    } else {
      ASSERT_TRUE(PutOwned(settings.string(), "", 0644, kMaker));
    }
    EXPECT_EQ(LockAs(kMember, settings), c.member);
    fs::remove_all(team);
  }
}

// Former fault: a lock file of a rightful owner that a member could not open
// (an earlier build made it for its maker alone) shut every other member out
// for good. It is waited on while a process holds it, and once nobody does,
// replaced by the member's own; a file with something in it is not.
TEST_F(LockFile, ALockFileThatCannotBeOpenedIsWaitedOnWhileHeldThenReplaced) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path team = TeamFolder(Root());
  const fs::path settings = team / "vnkt_reg.ini";
  const fs::path lock = team / platform::kFolderLockName;
  ASSERT_TRUE(PutOwned(settings.string(), "", 0664, kMaker));
  ASSERT_TRUE(PutOwned(lock.string(), "", 0600, kMaker));
  const ino_t old = StatOf(lock.string()).st_ino;

  // The maker holds it, in a process of its own, until told to let go.
  int ready[2], done[2];
  ASSERT_EQ(::pipe(ready), 0);
  ASSERT_EQ(::pipe(done), 0);
  const pid_t holder = ::fork();
  if (holder == 0) {
    if (!BecomeUser(kMaker, 002)) ::_exit(126);
    const int fd = ::open(lock.c_str(), O_WRONLY);
    const bool locked = fd >= 0 && ::flock(fd, LOCK_EX) == 0;
    char byte = locked ? 'y' : 'n';
    (void)!::write(ready[1], &byte, 1);
    (void)!::read(done[0], &byte, 1);
    ::_exit(0);
  }
  char byte = 0;
  ASSERT_EQ(::read(ready[0], &byte, 1), 1);
  ASSERT_EQ(byte, 'y');
  EXPECT_EQ(LockAs(kMember, settings, 200), FolderLock::State::Busy);
  EXPECT_EQ(StatOf(lock.string()).st_ino, old) << "a held lock file was replaced";
  (void)!::write(done[1], "x", 1);
  EXPECT_EQ(ExitCodeOf(holder), 0);
  for (const int fd : {ready[0], ready[1], done[0], done[1]}) ::close(fd);

  EXPECT_EQ(LockAs(kMember, settings), FolderLock::State::Held);
  EXPECT_EQ(NamesIn(team), std::vector<std::string>{"vnkt_reg.ini"});  // none left, none set aside

  // Something in it: not a lock file left behind, never removed.
  ASSERT_TRUE(PutOwned(lock.string(), "notes", 0600, kMaker));
  EXPECT_EQ(LockAs(kMember, settings), FolderLock::State::Refused);
  EXPECT_EQ(Slurp(lock), "notes");
}

// The lock refused names what stands under its name.
TEST_F(LockFile, ARefusedLockNamesWhatStandsUnderItsName) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  struct Case {
    const char* what;
    void (*make)(const fs::path& lock);
    platform::LockRefusal refusal;
  };
  const Case cases[] = {
      {"link", [](const fs::path& lock) { fs::create_symlink("elsewhere", lock); }, platform::LockRefusal::Link},
      {"fifo", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }, platform::LockRefusal::Fifo},
      {"folder", [](const fs::path& lock) { fs::create_directory(lock); }, platform::LockRefusal::Folder},
      {"file", [](const fs::path& lock) { std::ofstream(lock) << ""; }, platform::LockRefusal::OthersFile},
  };
  const fs::path shared = Shared();
  const fs::path settings = shared / "vnkt_reg.ini";
  ASSERT_TRUE(PutOwned(settings.string(), "", 0600, kRoot));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path lock = shared / platform::kFolderLockName;
    c.make(lock);
    ASSERT_EQ(::lchown(lock.c_str(), kAttacker.uid, kAttacker.gid), 0);
    const auto held = FolderLock::ForHostPath(settings.string(), 0);
    EXPECT_EQ(held.Status(), FolderLock::State::Refused);
    EXPECT_EQ(held.Refusal(), c.refusal);
    fs::remove_all(lock);
  }
}

}  // namespace
