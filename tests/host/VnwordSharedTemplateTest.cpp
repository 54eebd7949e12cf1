// Several vnword processes on one template folder, and a template folder whose settings file cannot be kept.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <sstream>

#include "foundation/store/IniFileIo.h"
#include "platform/os/ErrorDescription.h"
#include "platform/os/FolderLock.h"
#include "tests/host/VnwordSharedTemplate.h"
#include "tests/support/OtherUser.h"
#include "tests/support/Processes.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

// Former fault: each call wrote the count it had computed from its own copy
// of the file, over the counts that other windows had written since: 8
// windows of 50 activations left 87.
TEST_F(VnwordSharedTemplate, EveryActivationOfEveryProcessIsCounted) {
  constexpr int kProcesses = 8;
  constexpr int kActivations = 50;
  const fs::path script = Script(kActivations);
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    children.push_back(StartProgram({VnwordProgram(), "--root", root_.string(), "--dot", "C:\\dot", "--script",
                                     script.string(), Doc().string()}));
    ASSERT_GT(children.back(), 0);
  }
  for (const pid_t child : children) EXPECT_EQ(ExitCodeOf(child), 0);
  EXPECT_EQ(ActivationsToday(), kProcesses * kActivations);

  // Separate runs, several at a time, add up as well.
  const fs::path one = Script(1);
  for (int round = 0; round < 10; ++round) {
    children.clear();
    for (int p = 0; p < kProcesses; ++p)
      children.push_back(StartProgram({VnwordProgram(), "--root", root_.string(), "--dot", "C:\\dot", "--script",
                                       one.string(), Doc().string()}));
    for (const pid_t child : children) EXPECT_EQ(ExitCodeOf(child), 0);
  }
  EXPECT_EQ(ActivationsToday(), kProcesses * kActivations + 10 * kProcesses);
}

// Former fault: the lock was the template folder itself, opened for
// reading: in a folder that its owner may write but not read (0333) no lock
// was taken, and 8 windows of 25 activations counted 72 to 122.
TEST_F(VnwordSharedTemplate, AFolderThatMayNotBeReadCountsEveryActivation) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path dot = Settings().parent_path();
  ASSERT_EQ(::chown(dot.c_str(), kVictim.uid, kVictim.gid), 0);
  ASSERT_EQ(::chmod(dot.c_str(), 0333), 0);
  constexpr int kProcesses = 8;
  constexpr int kActivations = 25;
  const fs::path script = Script(kActivations);
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    children.push_back(StartProgramAs(kVictim, {VnwordProgram(), "--root", root_.string(), "--dot", "C:\\dot",
                                                "--script", script.string(), Doc().string()}));
    ASSERT_GT(children.back(), 0);
  }
  for (const pid_t child : children) EXPECT_EQ(ExitCodeOf(child), 0);
  EXPECT_EQ(ActivationsToday(), kProcesses * kActivations);
}

// Former fault: two template folders whose settings files are links to one
// file locked each its own folder, so their processes replaced the file
// over each other: 4 + 4 processes of 25 activations counted 118 to 139.
TEST_F(VnwordSharedTemplate, TemplateFoldersLinkedToOneSettingsFileCountEveryActivation) {
  const fs::path kept = root_ / "kept";
  fs::create_directories(kept);
  fs::create_directories(root_ / "C" / "other");
  std::ofstream(kept / "vnkt_reg.ini") << "";
  fs::create_symlink("../../kept/vnkt_reg.ini", Settings());
  fs::create_symlink(kept / "vnkt_reg.ini", root_ / "C" / "other" / "vnkt_reg.ini");
  constexpr int kEach = 4;
  constexpr int kActivations = 25;
  const fs::path script = Script(kActivations);
  std::vector<pid_t> children;
  for (int p = 0; p < 2 * kEach; ++p) {
    children.push_back(StartProgram({VnwordProgram(), "--root", root_.string(), "--dot",
                                     p % 2 == 0 ? "C:\\dot" : "C:\\other", "--script", script.string(),
                                     Doc().string()}));
    ASSERT_GT(children.back(), 0);
  }
  for (const pid_t child : children) EXPECT_EQ(ExitCodeOf(child), 0);
  EXPECT_EQ(ActivationsToday(), 2 * kEach * kActivations);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(Settings())));
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root_ / "C" / "other" / "vnkt_reg.ini")));
}

// Former fault: a settings file of 3 GiB was read whole into memory at every
// call; with the memory bounded every call failed with E_OUTOFMEMORY. It is
// not read: the user is told once, the defaults answer, and the file is
// never written over.
TEST_F(VnwordSharedTemplate, ASettingsFileTooLargeToReadIsSaidOnceAndNeverWritten) {
  {
    const int fd = ::open(Settings().c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, 3LL << 30), 0);  // sparse: no disk taken
    ::close(fd);
  }
  struct stat before {};
  ASSERT_EQ(::stat(Settings().c_str(), &before), 0);
  std::ofstream(root_ / "answers.txt") << "OK\n";
  const std::vector<std::string> args{"--root", root_.string(), "--dot", "C:\\dot", "--answers",
                                      (root_ / "answers.txt").string(), "--script", Script(3).string(),
                                      Doc().string()};
  const VnwordOutcome r = Vnword(args);
  EXPECT_EQ(r.code, kExitDone) << r.err;
  const std::string& printed = r.out;
  EXPECT_THAT(printed, HasSubstr("設定ファイルが大きすぎる（64 MBを超えている）ため、読み込めませんでした。"));
  EXPECT_EQ(printed.find("大きすぎる"), printed.rfind("大きすぎる")) << "said more than once";
  // The activations ran with the default options.
  EXPECT_THAT(printed, HasSubstr("『給水ポンプ５０』は既に入力されていた"));
  struct stat after {};
  ASSERT_EQ(::stat(Settings().c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
}

// Former fault: when another program kept the template folder's lock
// longer than the wait, the counts and choices of the call were dropped
// without a word. The user is told that the settings were not saved.
TEST_F(VnwordSharedTemplate, ASaveThatAnotherProcessesLockHoldsOffIsTold) {
  const std::string kept = "\xEF\xBB\xBFoption\\sbarout=True\r\n";
  std::ofstream(Settings(), std::ios::binary) << kept;
  std::ofstream(root_ / "answers.txt") << "OK\n";
  const platform::FolderLock lock = platform::FolderLock::ForHostPath(Settings().string());
  ASSERT_EQ(lock.Status(), platform::FolderLock::State::Held);
  // vnword in a process of its own, held off by this one.
  const ProgramRun r = RunProgramAs({::geteuid(), ::getegid()},
                                    {VnwordProgram(), "--root", root_.string(), "--dot", "C:\\dot", "--answers",
                                     (root_ / "answers.txt").string(), "--script", Script(1).string(),
                                     Doc().string()});
  EXPECT_EQ(r.code, kExitDone) << r.err;
  EXPECT_THAT(r.out, HasSubstr("msgbox: 設定ファイル | 次のファイルに書き込めなかったため、設定を保存できませんでした"
                               " ; /  / C:\\dot\\vnkt_reg.ini"));
  EXPECT_EQ(FileBytes(Settings()), kept);
}

// Former fault: a call whose counts would take the settings file past the
// 64 MB bound lost them with only the message box, which names no reason.
// Standard error says why, once; a description left from before the run
// is not taken for the call's.
TEST_F(VnwordSharedTemplate, ChangesRefusedForTheSizeAreToldWithTheReason) {
  // Five bytes short of the bound: an activation's counts do not fit.
  const std::string bytes = "\xEF\xBB\xBF" "big\\v=" + std::string(kMaxSettingsFileBytes - 9 - 5, 'x');
  std::ofstream(Settings(), std::ios::binary) << bytes;
  std::ofstream(root_ / "answers.txt") << "OK\n";
  platform::SetErrorDescription("a description left from before the run");
  const VnwordOutcome r = Vnword({"--root", root_.string(), "--dot", "C:\\dot", "--answers",
                                  (root_ / "answers.txt").string(), "--script", Script(1).string(),
                                  Doc().string()});
  EXPECT_EQ(r.code, kExitDone) << r.err;
  EXPECT_THAT(r.out, HasSubstr("msgbox: 設定ファイル | 次のファイルに書き込めなかったため、設定を保存できませんでした"
                               " ; /  / C:\\dot\\vnkt_reg.ini"));
  const std::string said =
      "vnword: the changes of this call were not written to the settings file C:\\dot\\vnkt_reg.ini: the "
      "settings file would have grown past 64 MB, and no later run could read it\n";
  EXPECT_EQ(r.err, said);
  EXPECT_THAT(r.err, Not(HasSubstr("left from before")));
  // Compared whole, not printed: a failure would print 64 MiB.
  EXPECT_TRUE(FileBytes(Settings()) == bytes) << "the file was changed";
}

// Former fault: the lock file was made 0600 and widened to the group only
// afterwards; a member of the group who opened it in between was refused
// and saved without the lock. Two users of one group, in a template folder
// of the group: 167 to 194 of 200 counts kept, none told.
TEST_F(VnwordSharedByUsers, TwoUsersOfOneGroupCountEveryActivation) {
  constexpr UserIds kMember{60003, kVictim.gid};
  const fs::path dot = Settings().parent_path();
  ASSERT_EQ(::chown(dot.c_str(), kVictim.uid, kVictim.gid), 0);
  ASSERT_EQ(::chmod(dot.c_str(), 02775), 0);
  ASSERT_TRUE(PutOwned(Settings().string(), "", 0664, kVictim));
  std::vector<Window> windows = Windows({kVictim, kMember}, 4);
  EXPECT_TRUE(RunWindows(windows, root_, "C:\\dot", Script(25), Doc(), 002));
  EXPECT_EQ(ActivationsToday() + SavesToldLost(windows), 200);
  EXPECT_EQ(SavesToldLost(windows), 0);
}

// Former fault: another user's file under the lock's name in a shared
// template folder turned the lock off, and the saves went ahead unlocked
// and silent: a link, a FIFO, a folder or a 0000 file kept 70 to 90 of 200
// counts; a file its maker removed and made anew in a loop lost 88 to 128,
// two processes holding "the lock" at once. Now each count is kept, or
// its loss is told.
TEST_F(VnwordSharedByUsers, AnotherUsersLockFileLosesNoCountSilently) {
  const fs::path dot = Settings().parent_path();
  ASSERT_EQ(::chmod(dot.c_str(), 01777), 0);
  const fs::path lock = dot / ".vnlock";
  struct Case {
    const char* what;
    std::function<void()> make;  // as the other user
    bool loop;
  };
  const std::string at = lock.string();
  const Case cases[] = {
      {"link", [at] { (void)::symlink("elsewhere", at.c_str()); }, false},
      {"fifo", [at] { (void)::mkfifo(at.c_str(), 0666); }, false},
      {"folder", [at] { (void)::mkdir(at.c_str(), 0777); }, false},
      {"file 0000", [at] { ::close(::open(at.c_str(), O_WRONLY | O_CREAT, 0)); }, false},
      {"file 0666 made anew", [at] {
         const int fd = ::open(at.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0666);
         if (fd >= 0) ::close(fd);
         (void)::unlink(at.c_str());
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::ofstream(Settings()) << "";
    std::optional<Loop> maker;
    if (c.loop) {
      maker.emplace(kAttacker, c.make);
    } else {
      ASSERT_EQ(RunAs(kAttacker, [&] { c.make(); return 0; }), 0);
    }
    std::vector<Window> windows = Windows({kRoot}, 8);
    EXPECT_TRUE(RunWindows(windows, root_, "C:\\dot", Script(25), Doc()));
    maker.reset();
    const std::int64_t kept = std::max<std::int64_t>(ActivationsToday(), 0);
    EXPECT_EQ(kept + SavesToldLost(windows), 200) << kept << " kept";
    if (!c.loop) {
      EXPECT_EQ(StatOf(lock.string()).st_uid, kAttacker.uid) << "the other user's file went";
      fs::remove_all(lock);
    }
  }
}

// Former fault: a user who could only read the settings file made a lock
// file of their own at each call, which the file's owner could not open:
// the owner then saved unlocked and lost up to 15 of 200 counts.
TEST_F(VnwordSharedByUsers, AReaderHoldsNoWriterOff) {
  const fs::path dot = Settings().parent_path();
  ASSERT_EQ(::chown(dot.c_str(), kVictim.uid, kVictim.gid), 0);
  ASSERT_EQ(::chmod(dot.c_str(), 0777), 0);
  ASSERT_TRUE(PutOwned(Settings().string(), "", 0644, kVictim));
  std::vector<Window> owner = Windows({kVictim}, 8);
  std::vector<pid_t> readers;
  for (int i = 0; i < 4; ++i)
    readers.push_back(StartProgramAs(kAttacker, {VnwordProgram(), "--root", root_.string(), "--dot", "C:\\dot",
                                                 "--script", Script(25).string(), Doc().string()}));
  EXPECT_TRUE(RunWindows(owner, root_, "C:\\dot", Script(25), Doc()));
  for (const pid_t r : readers) EXPECT_EQ(ExitCodeOf(r), 0);
  EXPECT_EQ(ActivationsToday() + SavesToldLost(owner), 200);
}

// Former fault: the settings were read by a path walked anew, through any
// link, and written by another walk: another user swapping a template
// folder's name between a link to root's private folder and a folder of
// their own had root's private settings read through the link and written
// into their own file (9 to 12 of 20 runs).
TEST_F(VnwordSharedByUsers, ATemplateFolderSwappedByAnotherUserNeverGetsRootsSettings) {
  const fs::path shared = root_ / "shared";
  const fs::path mine = root_ / "mine";
  fs::create_directories(shared);
  fs::create_directories(mine);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  ASSERT_EQ(::chmod(mine.c_str(), 0700), 0);
  const std::string secret = "\xEF\xBB\xBFprivate\\token=s3cret-2fe1";
  ASSERT_TRUE(PutOwned((mine / "vnkt_reg.ini").string(), secret, 0600, kRoot));
  ASSERT_EQ(RunAs(kAttacker,
                  [&] {
                    const fs::path theirs = shared / "swap";
                    if (::mkdir(theirs.c_str(), 0777) != 0 || ::chmod(theirs.c_str(), 0777) != 0) return 1;
                    const int fd = ::open((theirs / "vnkt_reg.ini").c_str(), O_WRONLY | O_CREAT, 0666);
                    if (fd < 0 || ::fchmod(fd, 0666) != 0) return 2;
                    ::close(fd);
                    return ::symlink(mine.c_str(), (shared / "tpl").c_str()) == 0 ? 0 : 3;
                  }),
            0);
  {
    const std::string a = (shared / "tpl").string(), b = (shared / "swap").string();
    const Loop swapper(kAttacker, [a, b] {
      (void)::renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE);
    });
    std::vector<Window> windows = Windows({kRoot}, 8);
    RunWindows(windows, root_, (shared / "tpl").string(), Script(25), Doc());
  }
  for (const char* name : {"tpl", "swap"}) {
    if (fs::is_symlink(fs::symlink_status(shared / name))) continue;
    for (const auto& e : fs::directory_iterator(shared / name))
      EXPECT_EQ(FileBytes(e.path()).find("s3cret"), std::string::npos) << e.path();
  }
  EXPECT_EQ(FileBytes(mine / "vnkt_reg.ini"), secret);
}

}  // namespace
