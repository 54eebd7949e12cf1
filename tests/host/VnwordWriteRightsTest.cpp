// vnword's saves and settings among several users of one machine: links in a
// shared folder, read-only files, the umask, owners, and files that look
// like temporaries. vnword runs as other users, which needs root; without
// it those tests skip.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <spawn.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "tests/host/VnwordHostTest.h"
#include "tests/support/OtherUser.h"
#include "tests/support/Processes.h"
#include "tests/support/ScratchMount.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Runs `args[0]` with its standard output appended to `log` and its errors
// written to `errors`, as a shell's ">> log 2> errors" does; its exit code.
int RunAppendingTo(const fs::path& log, const fs::path& errors, const std::vector<std::string>& args) {
  std::vector<char*> argv = ArgumentVector(args);
  posix_spawn_file_actions_t files;
  posix_spawn_file_actions_init(&files);
  posix_spawn_file_actions_addopen(&files, 1, log.c_str(), O_WRONLY | O_APPEND, 0);
  posix_spawn_file_actions_addopen(&files, 2, errors.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  pid_t pid = -1;
  const int failed = ::posix_spawn(&pid, argv[0], &files, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&files);
  return failed == 0 ? ExitCodeOf(pid) : -1;
}

// This process's environment without the variables named.
std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& names) {
  std::vector<std::string> kept;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (std::find(names.begin(), names.end(), name) == names.end()) kept.push_back(entry);
  }
  return kept;
}

// Every file and folder under `folder` with its size and change time; empty
// when the folder is missing.
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    const struct stat st = StatOf(it->path().string());
    files[it->path().string()] = std::to_string(st.st_size) + "@" + std::to_string(st.st_mtim.tv_sec) + "." +
                                 std::to_string(st.st_mtim.tv_nsec);
  }
  return files;
}

constexpr char kDoc[] = "【０００１】\n装置は、制御部１０を備える。\n";

class VnwordWriteRights : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-rights"); }
  void SetUp() override {
    MakeRoot("vn-host-rights");
    std::ofstream(Doc(), std::ios::binary) << kDoc;
  }
  fs::path Doc() const { return root_ / "D" / "doc" / "a.txt"; }
  // The user's own folder, 0700, which also holds the user's template folder.
  fs::path Home(UserIds user) const {
    const fs::path home = root_ / ("home" + std::to_string(user.uid));
    fs::create_directories(home / "dot");
    for (const fs::path& p : {home, home / "dot"}) {
      EXPECT_EQ(::chown(p.c_str(), user.uid, user.gid), 0);
      EXPECT_EQ(::chmod(p.c_str(), 0700), 0);
    }
    return home;
  }
  // vnword as `user`: the document saved to `target`, the template folder
  // in the user's home.
  ProgramRun SaveAs(UserIds user, const fs::path& target, mode_t mask = 022) {
    return RunProgramAs(user,
                        {VnwordProgram(), "--root", root_.string(), "--dot", (Home(user) / "dot").string(), "--save",
                         target.string(), Doc().string()},
                        mask);
  }
};

// Former fault: a link that another user planted in a sticky folder (/tmp)
// was followed, so the victim's save replaced the victim's own private file,
// or created a file where the other user chose.
TEST_F(VnwordWriteRights, ALinkAnotherUserPlantedInASharedFolderIsRefused) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path home = Home(kVictim);
  ASSERT_TRUE(PutOwned(home / "precious.txt", "precious", 0600, kVictim));
  const fs::path shared = root_ / "shared";
  fs::create_directories(shared);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const struct {
    const char* name;
    fs::path to;
    UserIds owner;
    bool followed;
  } cases[] = {
      {"out.txt", home / "precious.txt", kAttacker, false},
      {"new.txt", home / "planted.txt", kAttacker, false},
      {"mine.txt", home / "mine.txt", kVictim, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    fs::create_symlink(c.to, shared / c.name);
    ASSERT_EQ(::lchown((shared / c.name).c_str(), c.owner.uid, c.owner.gid), 0);
    const ProgramRun r = SaveAs(kVictim, shared / c.name);
    if (c.followed) {
      EXPECT_EQ(r.code, kExitDone) << r.err;
      EXPECT_EQ(FileBytes(c.to), kDoc);
    } else {
      EXPECT_EQ(r.code, kExitFailed);
      EXPECT_THAT(r.err, HasSubstr("cannot save " + (shared / c.name).string() +
                                   ": it is a link that another user made in a shared folder, and it is not "
                                   "followed; nothing was written"));
    }
  }
  EXPECT_EQ(FileBytes(home / "precious.txt"), "precious");
  EXPECT_FALSE(fs::exists(home / "planted.txt"));
}

// Former fault: a save renamed over whatever the folder let it, so the
// user's own read-only document and another user's file in the user's
// folder were rewritten.
TEST_F(VnwordWriteRights, AFileTheUserMayNotWriteIsNotSavedOver) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path home = Home(kVictim);
  const struct {
    const char* name;
    UserIds owner;
    mode_t mode;
  } cases[] = {{"own-read-only.txt", kVictim, 0444}, {"theirs.txt", kAttacker, 0644}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(PutOwned(home / c.name, "kept", c.mode, c.owner));
    const ProgramRun r = SaveAs(kVictim, home / c.name);
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_THAT(r.err, HasSubstr("cannot save " + (home / c.name).string() +
                                 ": the file is read-only for this user; nothing was written"));
    EXPECT_EQ(FileBytes(home / c.name), "kept");
  }
}

// Former fault: a read-only settings file (an administrator's) was replaced
// at the first save. It is read and used; a dialog's OK says the save
// failed, and activations complete.
TEST_F(VnwordWriteRights, AReadOnlySettingsFileIsUsedButNotSavedOver) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path home = Home(kVictim);
  const std::string locked = "\xEF\xBB\xBFOption\\SBarOut=5\r\n";
  ASSERT_TRUE(PutOwned(home / "dot" / "vnkt_reg.ini", locked, 0444, kRoot));
  // The options saved to an option file beside it: what the settings file
  // holds, and the settings file's own save (the folder last used) fails.
  std::ofstream(root_ / "answers.txt") << "全反転|#257|保存先ファイルの指定\nZ:\\basic\nOK\nOK\n";
  const ProgramRun options =
      RunProgramAs(kVictim, {VnwordProgram(), "--root", root_.string(), "--dot", (home / "dot").string(),
                             "--answers", (root_ / "answers.txt").string(), "--caret", "0", "--drive", "103",
                             "--pick", "ファイルへ設定を保存...(&S)", Doc().string()});
  EXPECT_EQ(options.code, kExitDone) << options.err;
  EXPECT_THAT(options.out,
              HasSubstr("次のファイルに書き込めなかったため、設定を保存できませんでした ; /  / Z:\\vnkt_reg.ini"));
  EXPECT_THAT(FileBytes(home / "dot" / "basic.vnopt"), HasSubstr("Option\\SBarOut=5"));
  const ProgramRun drive =
      RunProgramAs(kVictim, {VnwordProgram(), "--root", root_.string(), "--dot", (home / "dot").string(),
                             "--caret-after", "制御部１０", "--drive", "101", Doc().string()});
  EXPECT_EQ(drive.code, kExitDone) << drive.err;
  EXPECT_EQ(FileBytes(home / "dot" / "vnkt_reg.ini"), locked);
  EXPECT_EQ(StatOf(home / "dot" / "vnkt_reg.ini").st_uid, 0u);
}

// Former fault: new files came out 0644 under any umask, so a user with
// umask 077 left drafts and settings readable by every user.
TEST_F(VnwordWriteRights, NewFilesFollowTheUmask) {
  const fs::path out = root_ / "out";
  fs::create_directories(out);
  const ProgramRun r = RunProgramAs({::geteuid(), ::getegid()},
                                    {VnwordProgram(), "--root", root_.string(), "--dot", "C:\\dot", "--caret-after",
                                     "制御部１０", "--drive", "101", "--save", (out / "new.txt").string(),
                                     Doc().string()},
                                    077);
  ASSERT_EQ(r.code, kExitDone) << r.err;
  EXPECT_EQ(StatOf(out / "new.txt").st_mode & 07777, 0600u);
  EXPECT_EQ(StatOf(root_ / "C" / "dot" / "vnkt_reg.ini").st_mode & 07777, 0600u);
}

// Former fault: root's save (an administrator's script) left a user's 0600
// file root's, so that the user could no longer read it.
TEST_F(VnwordWriteRights, RootSavingOverAUsersFileLeavesItTheUsers) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path home = Home(kVictim);
  ASSERT_TRUE(PutOwned(home / "draft.txt", "old", 0600, kVictim));
  const ProgramRun r = SaveAs(kRoot, home / "draft.txt");
  ASSERT_EQ(r.code, kExitDone) << r.err;
  const struct stat st = StatOf(home / "draft.txt");
  EXPECT_EQ(st.st_uid, kVictim.uid);
  EXPECT_EQ(st.st_gid, kVictim.gid);
  EXPECT_EQ(st.st_mode & 07777, 0600u);
  EXPECT_EQ(FileBytes(home / "draft.txt"), kDoc);
}

// Former fault: the save took the user's "out.txt.vntmp.backup" for a
// temporary file that a killed save had left, and removed it.
TEST_F(VnwordWriteRights, AUsersFileNamedLikeATemporaryStays) {
  const fs::path out = root_ / "out";
  fs::create_directories(out);
  for (const char* name : {"out.txt.vntmp.backup", "out.txt.vntmp.Ab12Cd"})
    std::ofstream(out / name) << "the user's own";
  const VnwordOutcome r =
      Vnword({"--root", root_.string(), "--dot", "C:\\dot", "--save", (out / "out.txt").string(), Doc().string()});
  ASSERT_EQ(r.code, kExitDone) << r.err;
  for (const char* name : {"out.txt.vntmp.backup", "out.txt.vntmp.Ab12Cd"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(FileBytes(out / name), "the user's own");
  }
}

// Former fault: /dev/stdout was followed to the file that standard output
// was appended to, and the document was renamed over it: a log of many runs
// came back holding this one document alone.
TEST_F(VnwordWriteRights, ASaveToStandardOutputIsRefusedAndTheLogKeepsItsLines) {
  const fs::path log = root_ / "log.txt";
  const fs::path errors = root_ / "errors.txt";
  std::ofstream(log) << "an earlier run\n";
  const int code = RunAppendingTo(log, errors,
                                  {VnwordProgram(), "--root", root_.string(), "--dot", "C:\\dot", "--save",
                                   "/dev/stdout", Doc().string()});
  EXPECT_EQ(code, kExitFailed);
  EXPECT_THAT(FileBytes(errors), HasSubstr("cannot save /dev/stdout: it leads to an open descriptor"));
  EXPECT_THAT(FileBytes(log), StartsWith("an earlier run\n"));
}

// Former fault: the slash that asks for a folder was dropped, so "out.txt/"
// replaced the file out.txt and "new/" created a file named new.
TEST_F(VnwordWriteRights, ASavePathEndingInASlashIsRefused) {
  const fs::path out = root_ / "out";
  fs::create_directories(out);
  std::ofstream(out / "out.txt") << "kept";
  for (const char* name : {"out.txt/", "new/"}) {
    SCOPED_TRACE(name);
    const std::string target = out.string() + "/" + name;
    const VnwordOutcome r =
        Vnword({"--root", root_.string(), "--dot", "C:\\dot", "--save", target, Doc().string()});
    EXPECT_EQ(r.code, kExitFailed);
    EXPECT_THAT(r.err, HasSubstr("cannot save " + target + ": "));
    EXPECT_THAT(r.err, HasSubstr("; nothing was written"));
  }
  EXPECT_EQ(FileBytes(out / "out.txt"), "kept");
  EXPECT_EQ(Snapshot(out).size(), 1u) << "a file was made beside out.txt";
}

// Former fault: a user with neither HOME nor an account kept the settings
// under /tmp/varnoke-drives, a folder that any other user could have made
// first (with links where the settings would be written).
TEST_F(VnwordWriteRights, AUserWithNoHomeIsToldToGiveARootAndNothingIsWritten) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  if (::getpwuid(kVictim.uid) != nullptr) GTEST_SKIP() << "the test user has an account, and with it a home";
  const fs::path shared = "/tmp/varnoke-drives";
  const bool sharedExisted = fs::exists(fs::symlink_status(shared));
  const auto sharedBefore = Snapshot(shared);
  const auto rootBefore = Snapshot(root_);
  const ProgramRun r =
      RunProgramWithEnvironmentAs(kVictim,
                                  {VnwordProgram(), "--dot", "C:\\dot", "--caret-after", "制御部１０", "--drive",
                                   "101", Doc().string()},
                                  EnvironmentWithout({"HOME", "VN_FS_ROOT"}));
  EXPECT_EQ(r.code, kExitFailed) << r.out;
  EXPECT_THAT(r.err, HasSubstr("give --root FOLDER"));
  EXPECT_EQ(fs::exists(fs::symlink_status(shared)), sharedExisted);
  EXPECT_EQ(Snapshot(shared), sharedBefore);
  EXPECT_EQ(Snapshot(root_), rootBefore);
  if (!sharedExisted) fs::remove_all(shared);
}

// Former fault: root's save (under umask 077) replaced a file that another
// user had made first in a sticky folder, and the new file got back that
// user's owner and mode 0666: the user read root's document. Root's
// settings went the same way into a vnkt_reg.ini made first there.
TEST_F(VnwordWriteRights, RootsTextGoesIntoNoFileAnotherUserMadeInASharedFolder) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path shared = root_ / "shared";
  fs::create_directories(shared / "dot");
  for (const fs::path& folder : {shared, shared / "dot"}) ASSERT_EQ(::chmod(folder.c_str(), 01777), 0);
  ASSERT_TRUE(PutOwned(shared / "out.txt", "theirs", 0666, kAttacker));
  ASSERT_TRUE(PutOwned(shared / "dot" / "vnkt_reg.ini", "", 0666, kAttacker));
  const ProgramRun save = SaveAs(kRoot, shared / "out.txt", 077);
  EXPECT_EQ(save.code, kExitFailed);
  EXPECT_THAT(save.err, HasSubstr("cannot save " + (shared / "out.txt").string() +
                                  ": it is a file that another user made in a shared folder, and it is not "
                                  "replaced; nothing was written"));
  const ProgramRun drive =
      RunProgramAs(kRoot,
                   {VnwordProgram(), "--root", root_.string(), "--dot", (shared / "dot").string(), "--caret-after",
                    "制御部１０", "--drive", "101", Doc().string()},
                   077);
  for (const fs::path& file : {shared / "out.txt", shared / "dot" / "vnkt_reg.ini"}) {
    SCOPED_TRACE(file.string());
    EXPECT_EQ(StatOf(file).st_uid, kAttacker.uid);
    EXPECT_EQ(StatOf(file).st_mode & 07777, 0666u);
  }
  EXPECT_EQ(FileBytes(shared / "out.txt"), "theirs");
  EXPECT_EQ(FileBytes(shared / "dot" / "vnkt_reg.ini"), "") << drive.out << drive.err;
}

// Former fault: the save read link texts itself and never asked the mount,
// so on a file system mounted nosymfollow a link was followed, at the end
// of the path or in its middle, and a link to nowhere made its file.
TEST_F(VnwordWriteRights, NoLinkOnAMountThatFollowsNoneIsFollowed) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path n = root_ / "n";
  const ScratchMount mount(n, MS_NOSYMFOLLOW);
  if (!mount.Mounted()) GTEST_SKIP() << mount.WhyNot();
  fs::create_directories(n / "sub");
  ASSERT_TRUE(PutOwned(n / "victim.txt", "victim", 0644, kVictim));
  ASSERT_TRUE(PutOwned(n / "sub" / "inner.txt", "inner", 0644, kVictim));
  fs::create_symlink("victim.txt", n / "l");
  fs::create_symlink("sub", n / "mid");
  fs::create_symlink("made.txt", n / "nowhere");
  for (const char* name : {"", "sub", "l", "mid", "nowhere"})
    ASSERT_EQ(::lchown((n / name).c_str(), kVictim.uid, kVictim.gid), 0);
  for (const UserIds saver : {kRoot, kVictim}) {
    for (const fs::path& target : {n / "l", n / "mid" / "inner.txt", n / "nowhere"}) {
      SCOPED_TRACE(target.string() + (saver.uid == 0 ? ", root" : ", a user"));
      const ProgramRun r = SaveAs(saver, target);
      EXPECT_EQ(r.code, kExitFailed);
      EXPECT_THAT(r.err, HasSubstr("cannot save " + target.string() +
                                   ": it leads through a link on a file system mounted nosymfollow, where links are "
                                   "not followed; nothing was written"));
    }
  }
  EXPECT_EQ(FileBytes(n / "victim.txt"), "victim");
  EXPECT_EQ(FileBytes(n / "sub" / "inner.txt"), "inner");
  EXPECT_FALSE(fs::exists(fs::symlink_status(n / "made.txt")));
}

}  // namespace
