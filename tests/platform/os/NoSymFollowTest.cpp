// The writer on a file system mounted nosymfollow, where the kernel follows
// no link: the writer, which reads links itself, follows none there either.
// Mounting needs root; without it the test skips.
#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/os/AtomicFileWriter.h"
#include "tests/support/OtherUser.h"
#include "tests/support/ScratchMount.h"
#include "tests/support/WriteAnswers.h"
#include "tests/support/WriterRights.h"

namespace fs = std::filesystem;

namespace {

class NoSymFollow : public WriterRights {};

// Former fault: the walk read link texts itself and never asked the mount,
// so a link on a file system mounted nosymfollow was followed: a save
// through it replaced the file it named, or created the file a link to
// nowhere named, where every other program is refused.
TEST_F(NoSymFollow, NoLinkOnTheMountIsFollowed) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path n = Root() / "n";
  const ScratchMount mount(n, MS_NOSYMFOLLOW);
  if (!mount.Mounted()) GTEST_SKIP() << mount.WhyNot();
  fs::create_directories(n / "sub" / "deeper");
  ASSERT_TRUE(PutOwned(n / "victim.txt", "victim", 0644, kVictim));
  ASSERT_TRUE(PutOwned(n / "sub" / "deeper" / "x.txt", "x", 0644, kVictim));
  for (const fs::path& folder : {n, n / "sub", n / "sub" / "deeper"})
    ASSERT_EQ(::chown(folder.c_str(), kVictim.uid, kVictim.gid), 0);
  fs::create_symlink("victim.txt", n / "l");
  fs::create_symlink("sub", n / "mid");
  fs::create_symlink("deeper", n / "sub" / "low");
  fs::create_symlink("made.txt", n / "nowhere");
  fs::create_symlink(n / "victim.txt", n / "absolute");
  for (const char* link : {"l", "mid", "sub/low", "nowhere", "absolute"})
    ASSERT_EQ(::lchown((n / link).c_str(), kVictim.uid, kVictim.gid), 0);
  // Links elsewhere, which the kernel follows onto the mount.
  fs::create_directories(Root() / "elsewhere");
  fs::create_symlink(n / "victim.txt", Root() / "elsewhere" / "in");
  fs::create_symlink(n, Root() / "elsewhere" / "mount");
  const struct {
    const char* label;
    fs::path path;
    int error;
    platform::WriteRefusal refusal;
  } cases[] = {
      {"a link at the end", n / "l", ELOOP, platform::WriteRefusal::NoFollowLink},
      {"a link to nowhere", n / "nowhere", ELOOP, platform::WriteRefusal::NoFollowLink},
      {"an absolute link", n / "absolute", ELOOP, platform::WriteRefusal::NoFollowLink},
      {"a link in the middle", n / "mid" / "deeper" / "x.txt", ELOOP, platform::WriteRefusal::NoFollowLink},
      {"a link deep in the middle", n / "sub" / "low" / "x.txt", ELOOP, platform::WriteRefusal::NoFollowLink},
      {"a link through a parent", n / "sub" / ".." / "l", ELOOP, platform::WriteRefusal::NoFollowLink},
      {"a link elsewhere, then one on the mount", Root() / "elsewhere" / "mount" / "l", ELOOP,
       platform::WriteRefusal::NoFollowLink},
      {"a link elsewhere to a file on the mount", Root() / "elsewhere" / "in", 0, platform::WriteRefusal::None},
      {"no link", n / "sub" / "deeper" / "x.txt", 0, platform::WriteRefusal::None},
  };
  for (const UserIds saver : {kRoot, kVictim}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(c.label) + (saver.uid == 0 ? ", root" : ", a user"));
      const std::string path = c.path.string();
      EXPECT_EQ(RunAs(saver, [&] { return KernelAnswer(path); }), c.error);
      EXPECT_EQ(RunAs(saver, [&] { return WriterAnswer(path); }), c.error);
      EXPECT_EQ(RunAs(saver,
                      [&] {
                        platform::AtomicFileWriter out;
                        (void)out.OpenHostPath(path);
                        return static_cast<int>(out.Refusal());
                      }),
                static_cast<int>(c.refusal));
    }
  }
  EXPECT_EQ(Slurp(n / "victim.txt"), "victim");
  EXPECT_EQ(Slurp(n / "sub" / "deeper" / "x.txt"), "x");
  EXPECT_EQ(NamesIn(n), (std::vector<std::string>{"absolute", "l", "mid", "nowhere", "sub", "victim.txt"}));
  EXPECT_EQ(NamesIn(n / "sub" / "deeper"), std::vector<std::string>{"x.txt"});
}

}  // namespace
