// The members of one group sharing one template folder: first runs, a
// maker who died holding the lock, a sticky folder of the group, a member
// who may only read, and a disk that is full.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "platform/os/FolderLock.h"
#include "tests/host/VnwordSharedTemplate.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ScratchMount.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr gid_t kTeam = 60010;
constexpr UserIds kFolderOwner{60001, kTeam};
constexpr UserIds kMaker{60002, kTeam};
constexpr UserIds kMember{60003, kTeam};

class VnwordGroupMembers : public VnwordSharedByUsers {
 protected:
  // A fresh template folder of the team: owned by `owner`, of the team's
  // group, with `mode`.
  fs::path TeamFolder(const std::string& name, UserIds owner = kRoot, mode_t mode = 02775) const {
    const fs::path team = root_ / name;
    fs::create_directories(team);
    EXPECT_EQ(::chown(team.c_str(), owner.uid, kTeam), 0);
    EXPECT_EQ(::chmod(team.c_str(), mode), 0);
    return team;
  }
  std::vector<Window> Members(int count) const {
    std::vector<Window> windows;
    for (int i = 0; i < count; ++i)
      windows.push_back({UserIds{static_cast<uid_t>(60003 + i), kTeam},
                         root_ / ("out-" + std::to_string(i) + ".txt")});
    return windows;
  }
};

// Former fault: the first lock, made before the settings file, was its
// maker's alone; the members who met it were refused and told, 60 of 800
// activations of 8 members' first runs.
TEST_F(VnwordGroupMembers, FirstRunsOfEightMembersCountEveryActivation) {
  constexpr int kRounds = 60;
  constexpr int kActivations = 1;
  const fs::path script = Script(kActivations);
  int told = 0;
  for (int round = 0; round < kRounds; ++round) {
    const fs::path team = TeamFolder("team-" + std::to_string(round));
    std::vector<Window> windows = Members(8);
    EXPECT_TRUE(RunWindows(windows, root_, team.string(), script, Doc(), 002));
    EXPECT_EQ(ActivationsToday(team / "vnkt_reg.ini"), 8 * kActivations) << "round " << round;
    told += SavesToldLost(windows);
  }
  EXPECT_EQ(told, 0);
}

// Former fault: a first run killed while it held the lock left it 0600, and
// every call of every other member was refused until the maker ran again.
// An earlier build's lock file, which no member could open, did the same.
TEST_F(VnwordGroupMembers, AMemberCountsAfterAMakerDiedHoldingTheFirstLock) {
  struct Case {
    const char* what;
    std::function<void(const fs::path& team)> leave;
  };
  const Case cases[] = {
      {"the lock of a maker killed",
       [](const fs::path& team) {
         ASSERT_EQ(RunAs(kMaker, [&] {
                     const auto lock = platform::FolderLock::ForHostPath((team / "vnkt_reg.ini").string(), 0);
                     ::_exit(lock.Status() == platform::FolderLock::State::Held ? 0 : 1);  // as a kill
                     return 1;
                   }, 002), 0);
       }},
      {"an earlier build's lock file",
       [](const fs::path& team) { ASSERT_TRUE(PutOwned((team / ".vnlock").string(), "", 0600, kMaker)); }},
  };
  int round = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path team = TeamFolder("team-" + std::to_string(round++));
    c.leave(team);
    ASSERT_TRUE(fs::exists(team / ".vnlock"));
    std::vector<Window> windows = Windows({kMember}, 1);
    EXPECT_TRUE(RunWindows(windows, root_, team.string(), Script(25), Doc(), 002));
    EXPECT_EQ(ActivationsToday(team / "vnkt_reg.ini"), 25);
    EXPECT_EQ(SavesToldLost(windows), 0);
  }
}

// Former fault: in a sticky folder of the group, the folder's owner was
// refused a member's settings file, which the kernel lets them replace:
// 25 of 25 activations lost and told.
TEST_F(VnwordGroupMembers, TheFolderOwnerCountsOverAMembersFileInAStickyFolder) {
  const fs::path team = TeamFolder("team", kFolderOwner, 03775);
  ASSERT_TRUE(PutOwned((team / "vnkt_reg.ini").string(), "", 0664, kMaker));
  std::vector<Window> windows = Windows({kFolderOwner}, 1);
  EXPECT_TRUE(RunWindows(windows, root_, team.string(), Script(25), Doc(), 002));
  EXPECT_EQ(ActivationsToday(team / "vnkt_reg.ini"), 25);
  EXPECT_EQ(SavesToldLost(windows), 0);
}

// Former fault: a member who may only read the settings file heard nothing
// while every count of theirs was dropped. It is said once, at start-up;
// no call tells it again.
TEST_F(VnwordGroupMembers, AMemberWhoMayOnlyReadIsToldAtStartUp) {
  const fs::path team = TeamFolder("team");
  const fs::path settings = team / "vnkt_reg.ini";
  ASSERT_TRUE(PutOwned(settings.string(), "", 0644, kMaker));
  std::ofstream(root_ / "answers.txt") << "OK\n";
  const ProgramRun r = RunProgramAs(kMember, {VnwordProgram(), "--root", root_.string(), "--dot", team.string(),
                                              "--answers", (root_ / "answers.txt").string(), "--script",
                                              Script(3).string(), Doc().string()},
                                    002);
  EXPECT_EQ(r.code, kExitDone) << r.err;
  EXPECT_THAT(r.err, HasSubstr("vnword: the settings file " + settings.string() +
                               " cannot be written by this user (Permission denied): settings are not kept\n"));
  EXPECT_THAT(r.out, Not(HasSubstr("設定を保存できませんでした")));
}

// Former fault: on a full disk every call ran, nothing was counted, and
// nothing was told.
TEST_F(VnwordGroupMembers, AFullDiskIsToldAtTheFirstCall) {
  const fs::path small = root_ / "small";
  const ScratchMount mount(small, 0, "mode=0777,size=256k");
  if (!mount.Mounted()) GTEST_SKIP() << mount.WhyNot();
  const std::string kept = "\xEF\xBB\xBFoption\\sbarout=True\r\n";
  std::ofstream(small / "vnkt_reg.ini", std::ios::binary) << kept;
  {
    const int fd = ::open((small / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    ASSERT_GE(fd, 0);
    const std::string block(4096, 'x');
    while (::write(fd, block.data(), block.size()) > 0) {
    }
    EXPECT_EQ(errno, ENOSPC);
    ::close(fd);
  }
  std::ofstream(root_ / "answers.txt") << "OK\n";
  const ProgramRun r = RunProgramAs(kRoot, {VnwordProgram(), "--root", root_.string(), "--dot", small.string(),
                                            "--answers", (root_ / "answers.txt").string(), "--script",
                                            Script(1).string(), Doc().string()});
  EXPECT_EQ(r.code, kExitDone) << r.err;
  EXPECT_THAT(r.out, HasSubstr("msgbox: 設定ファイル | 次のファイルに書き込めなかったため、設定を保存できませんでした"));
  EXPECT_THAT(r.err, HasSubstr("it could not be written (No space left on device)"));
  EXPECT_EQ(FileBytes(small / "vnkt_reg.ini"), kept);
}

// Former fault: the reason of a refused lock listed every kind of file it
// might be; it names the one met.
TEST_F(VnwordGroupMembers, ARefusedLockFileIsToldByItsKind) {
  struct Case {
    const char* kind;
    std::function<void(const fs::path& lock)> make;
  };
  const Case cases[] = {
      {"a link", [](const fs::path& lock) { fs::create_symlink("elsewhere", lock); }},
      {"a FIFO", [](const fs::path& lock) { ASSERT_EQ(::mkfifo(lock.c_str(), 0666), 0); }},
      {"a folder", [](const fs::path& lock) { fs::create_directory(lock); }},
      {"another user's file", [](const fs::path& lock) { std::ofstream(lock) << ""; }},
  };
  const fs::path shared = TeamFolder("shared", kRoot, 01777);
  std::ofstream(root_ / "answers.txt") << "OK\n";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const fs::path lock = shared / ".vnlock";
    c.make(lock);
    ASSERT_EQ(::lchown(lock.c_str(), kFolderOwner.uid, kTeam), 0);
    const ProgramRun r = RunProgramAs(kRoot, {VnwordProgram(), "--root", root_.string(), "--dot", shared.string(),
                                              "--answers", (root_ / "answers.txt").string(), "--script",
                                              Script(1).string(), Doc().string()});
    EXPECT_EQ(r.code, kExitDone) << r.err;
    EXPECT_THAT(r.err, HasSubstr("the name of the lock file beside it (.vnlock) is taken by " + std::string(c.kind)));
    fs::remove_all(lock);
  }
}

}  // namespace
