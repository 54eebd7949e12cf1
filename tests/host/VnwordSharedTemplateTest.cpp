// Several vnword processes on one template folder, and a template folder whose settings file cannot be kept.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "foundation/store/IniFileIo.h"
#include "platform/os/ErrorDescription.h"
#include "platform/os/FolderLock.h"
#include "tests/host/VnwordHostTest.h"
#include "tests/support/OtherUser.h"
#include "tests/support/Processes.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

class VnwordSharedTemplate : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-shared"); }
  void SetUp() override {
    MakeRoot("vn-host-shared");
    fs::copy_file(fs::path(VN_SOURCE_DIR) / "examples" / "sample-application" / "application.txt", Doc());
  }
  fs::path Doc() const { return root_ / "D" / "doc" / "a.txt"; }
  fs::path Settings() const { return root_ / "C" / "dot" / "vnkt_reg.ini"; }

  // A script of `n` activations after 給水ポンプ５０.
  fs::path Script(int n) const {
    const fs::path script = root_ / "script.txt";
    std::ofstream out(script);
    for (int i = 0; i < n; ++i) out << "caret-after 給水ポンプ５０\ndrive 101\n";
    return script;
  }

  // The activations counted today: the first field of the drive log's row 00.
  std::int64_t ActivationsToday() const {
    const std::string key = "\ndrivelog\\00=";
    const std::string text = "\n" + FileBytes(Settings());
    const auto at = text.find(key);
    return at == std::string::npos ? -1 : std::stoll(text.substr(at + key.size(), 5));
  }
};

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

}  // namespace
