// Who may replace a file in a sticky folder of a group: as the kernel's
// rename decides, asked of this process's user.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdio.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

#include "platform/os/ReplaceAccess.h"
#include "tests/support/OtherUser.h"
#include "tests/support/WriterRights.h"

namespace fs = std::filesystem;

namespace {

class StickyRename : public WriterRights {};

// Former fault: the rule asked whether the file's owner owned the folder,
// so the owner of a 3775 folder was refused a member's settings file that
// the kernel lets them replace. Each user's answer is the kernel's own,
// given by a real rename over the file.
TEST_F(StickyRename, TheAnswerIsTheKernelsRenameOfThisUser) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  constexpr gid_t kTeam = 60010;
  constexpr UserIds kFolderOwner{60001, kTeam}, kFileOwner{60002, kTeam}, kMember{60003, kTeam};
  const fs::path team = Root() / "team";
  fs::create_directories(team);
  ASSERT_EQ(::chown(team.c_str(), kFolderOwner.uid, kTeam), 0);
  ASSERT_EQ(::chmod(team.c_str(), 03775), 0);
  const fs::path settings = team / "vnkt_reg.ini";
  struct Case {
    const char* who;
    UserIds user;
    int expected;
  };
  const Case cases[] = {
      {"the folder's owner", kFolderOwner, 0},
      {"the file's owner", kFileOwner, 0},
      {"another member", kMember, EPERM},
      {"root", kRoot, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.who);
    ASSERT_TRUE(PutOwned(settings.string(), "", 0664, kFileOwner));
    const int answered = RunAs(c.user, [&] { return platform::ReplaceAccess(platform::FindReplacedFile(settings.string())); });
    const int kernel = RunAs(c.user, [&] {
      const fs::path mine = team / ("new-" + std::to_string(::getuid()));
      const int fd = ::open(mine.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0664);
      if (fd < 0) return 100;
      ::close(fd);
      const int error = ::rename(mine.c_str(), settings.c_str()) == 0 ? 0 : errno;
      ::unlink(mine.c_str());
      return error;
    });
    EXPECT_EQ(kernel, c.expected) << "the kernel's own rule";
    EXPECT_EQ(answered, kernel);
  }
}

}  // namespace
