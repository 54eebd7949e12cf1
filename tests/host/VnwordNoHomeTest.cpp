// vnword for a user with no home folder: what it says, and what it does without one.
// The user is a uid that the account database does not know, which only
// root may become; elsewhere the tests skip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "host/vnword/CommandLine.h"
#include "tests/host/VnwordHostTest.h"
#include "tests/support/OtherUser.h"
#include "tests/support/Processes.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

/// A user of no account: neither HOME nor the account database gives a home.
constexpr UserIds kNoAccount{60077, 60077};

// This process's environment without the variables named, with `extra` added.
std::vector<std::string> EnvironmentWithout(const std::vector<std::string>& names,
                                            const std::vector<std::string>& extra = {}) {
  std::vector<std::string> kept;
  for (char** e = environ; *e != nullptr; ++e) {
    const std::string entry = *e;
    const std::string name = entry.substr(0, entry.find('='));
    if (std::find(names.begin(), names.end(), name) == names.end()) kept.push_back(entry);
  }
  kept.insert(kept.end(), extra.begin(), extra.end());
  return kept;
}

class VnwordNoHome : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-nohome"); }
  void SetUp() override {
    if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
    if (::getpwuid(kNoAccount.uid) != nullptr) GTEST_SKIP() << "the test user has an account, and with it a home";
    MakeRoot("vn-host-nohome");
    std::ofstream(Doc(), std::ios::binary) << "【０００１】\n";
  }
  fs::path Doc() const { return root_ / "D" / "doc" / "a.txt"; }
};

// Former fault: HOME set but empty was told as "HOME is unset".
TEST_F(VnwordNoHome, TheHomeVariableIsToldAsItWasMet) {
  const struct {
    const char* what;
    std::vector<std::string> home;  // HOME as the environment gives it
    const char* said;
  } cases[] = {
      {"HOME unset", {}, "vnword: HOME is unset and the account database gives this user no home folder: "},
      {"HOME empty", {"HOME="}, "vnword: HOME is empty and the account database gives this user no home folder: "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    const ProgramRun r = RunProgramWithEnvironmentAs(kNoAccount, {VnwordProgram(), "--dot", "C:\\dot", Doc().string()},
                                                     EnvironmentWithout({"HOME", "VN_FS_ROOT"}, c.home));
    EXPECT_EQ(r.code, kExitFailed) << r.out;
    EXPECT_THAT(r.err, HasSubstr(c.said));
    EXPECT_THAT(r.err, HasSubstr("give --root FOLDER"));
  }
}

// Former fault: --version failed with "give --root" for a user without a
// home, though it keeps nothing and needs no folder. --help, which needs
// none either, works as well.
TEST_F(VnwordNoHome, VersionAndHelpNeedNoHome) {
  const VnwordOutcome own = Vnword({"--root", root_.string(), "--version"});
  ASSERT_EQ(own.code, kExitDone) << own.err;
  ASSERT_GT(own.out.size(), 1u);
  ASSERT_EQ(own.out.find('\n'), own.out.size() - 1) << "the version is one line";
  const struct {
    const char* option;
    std::string printed;
  } cases[] = {{"--version", own.out}, {"--help", UsageText()}};
  for (const auto& c : cases) {
    for (const char* home : {"", "HOME="}) {
      SCOPED_TRACE(std::string(c.option) + (*home == '\0' ? " with HOME unset" : " with HOME empty"));
      std::vector<std::string> extra;
      if (*home != '\0') extra.emplace_back(home);
      const ProgramRun r = RunProgramWithEnvironmentAs(kNoAccount, {VnwordProgram(), c.option},
                                                       EnvironmentWithout({"HOME", "VN_FS_ROOT"}, extra));
      EXPECT_EQ(r.code, kExitDone) << r.err;
      EXPECT_EQ(r.out, c.printed);
      EXPECT_EQ(r.err, "");
    }
  }
}

}  // namespace
