// vnword's start-up sentence when the template folder or the settings file
// cannot be kept: the reason the walk of the path met, not a guess. Links
// that another user made need root to give them away; without it those
// tests skip.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/host/VnwordHostTest.h"
#include "tests/support/OtherUser.h"

namespace fs = std::filesystem;
using testing::HasSubstr;
using testing::Not;

namespace {

constexpr char kDoc[] = "【０００１】\n装置は、制御部１０を備える。\n";
constexpr char kPlanted[] =
    "leads through a link that another user made in a shared folder, and that link is not followed";
constexpr char kProcLink[] = "leads through a link of /proc, which is not followed";
constexpr char kNotKept[] = ": settings are not kept\n";

class VnwordSettingsPlace : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-place"); }
  void SetUp() override {
    MakeRoot("vn-host-place");
    std::ofstream(Doc(), std::ios::binary) << kDoc;
    fs::create_directories(Kept());
    std::ofstream(Kept() / "vnkt_reg.ini", std::ios::binary) << "\xEF\xBB\xBF";
    fs::create_directories(Shared());
    ASSERT_EQ(::chmod(Shared().c_str(), 01777), 0);
  }
  fs::path Doc() const { return root_ / "D" / "doc" / "a.txt"; }
  // A folder of root's own, and a sticky one that every user may write, as /tmp.
  fs::path Kept() const { return root_ / "kept"; }
  fs::path Shared() const { return root_ / "shared"; }

  // A link at `at` to `to`, made by `owner`.
  static void Link(const fs::path& to, const fs::path& at, UserIds owner) {
    fs::create_symlink(to, at);
    ASSERT_EQ(::lchown(at.c_str(), owner.uid, owner.gid), 0);
  }
};

struct PlaceCase {
  const char* what;
  std::vector<std::string> options;  // before the document; "@" stands for the test's root folder
  std::string said;                  // the sentence on standard error, "@" as above
};

// Former fault: every folder the walk could not make or enter was told as
// "is no folder and cannot be made", whether a link on its path was refused
// or the system gave a reason; and a settings file whose path leads through
// a link the writer refuses was not told at all, as though settings were
// kept.
TEST_F(VnwordSettingsPlace, TheReasonTheWalkMetIsTold) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  Link(Kept(), Shared() / "tpl", kAttacker);
  Link(Kept() / "vnkt_reg.ini", Shared() / "vnkt_reg.ini", kAttacker);
  fs::create_directories(root_ / "proc-dot");
  Link("/proc/self/root" + (Kept() / "vnkt_reg.ini").string(), root_ / "proc-dot" / "vnkt_reg.ini", kRoot);
  fs::create_directories(root_ / "folder-dot" / "vnkt_reg.ini");
  fs::create_directories(Shared() / "theirs");
  ASSERT_EQ(::chmod((Shared() / "theirs").c_str(), 01777), 0);
  ASSERT_TRUE(PutOwned((Shared() / "theirs" / "vnkt_reg.ini").string(), "", 0666, kAttacker));
  std::ofstream(root_ / "file.txt") << "a file";
  const PlaceCase cases[] = {
      {"--dot through another user's link in a shared folder",
       {"--root", "@", "--dot", "@/shared/tpl"},
       "the template folder Z: (@/shared/tpl) " + std::string(kPlanted) + kNotKept},
      {"--root through another user's link in a shared folder",
       {"--root", "@/shared/tpl", "--dot", "C:\\dot"},
       "the template folder C:\\dot (@/shared/tpl/C/dot) " + std::string(kPlanted) + kNotKept},
      {"--dot through a link of /proc",
       {"--root", "@", "--dot", "/proc/self/cwd/tpl"},
       "the template folder Z: (/proc/self/cwd/tpl) " + std::string(kProcLink) + kNotKept},
      {"--root through a link of /proc",
       {"--root", "/proc/self/cwd/vn-root", "--dot", "C:\\dot"},
       "the template folder C:\\dot (/proc/self/cwd/vn-root/C/dot) " + std::string(kProcLink) + kNotKept},
      {"--dot below a file",
       {"--root", "@", "--dot", "@/file.txt/tpl"},
       "the template folder Z: (@/file.txt/tpl) cannot be made or opened (Not a directory)" + std::string(kNotKept)},
      {"the settings file another user's link in a shared folder",
       {"--root", "@", "--dot", "@/shared"},
       "the settings file @/shared/vnkt_reg.ini " + std::string(kPlanted) + kNotKept},
      {"the settings file a link through /proc",
       {"--root", "@", "--dot", "@/proc-dot"},
       "the settings file @/proc-dot/vnkt_reg.ini " + std::string(kProcLink) + kNotKept},
      {"the settings file another user's file in a shared folder",
       {"--root", "@", "--dot", "@/shared/theirs"},
       "the settings file @/shared/theirs/vnkt_reg.ini is a file that another user made in a shared folder, and "
       "it is not replaced" + std::string(kNotKept)},
      {"the settings file a folder",
       {"--root", "@", "--dot", "@/folder-dot"},
       "the settings file @/folder-dot/vnkt_reg.ini is no file" + std::string(kNotKept)},
  };
  auto rooted = [&](std::string text) {
    for (std::size_t at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1))
      text.replace(at, 1, root_.string());
    return text;
  };
  for (const PlaceCase& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<std::string> args;
    for (const std::string& option : c.options) args.push_back(rooted(option));
    args.push_back(Doc().string());
    const VnwordOutcome r = Vnword(args);
    EXPECT_EQ(r.code, kExitDone) << r.err;
    EXPECT_THAT(r.err, HasSubstr("vnword: " + rooted(c.said)));
    EXPECT_THAT(r.err, Not(HasSubstr("is no folder and cannot be made")));
  }
  // Nothing was made through the links refused.
  EXPECT_FALSE(fs::exists(Kept() / "C"));
  EXPECT_FALSE(fs::exists(root_ / "file.txt" / "tpl"));
}

// Former fault: a template folder that the user may not enter was told as
// "is no folder and cannot be made"; the system's reason is told.
TEST_F(VnwordSettingsPlace, AFolderTheUserMayNotEnterIsToldWithTheSystemsReason) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path closed = root_ / "closed";
  fs::create_directories(closed);
  ASSERT_EQ(::chmod(closed.c_str(), 0700), 0);
  const fs::path dot = closed / "dot";
  const ProgramRun r =
      RunProgramAs(kVictim, {VnwordProgram(), "--root", root_.string(), "--dot", dot.string(), Doc().string()});
  EXPECT_EQ(r.code, kExitDone) << r.err;
  EXPECT_THAT(r.err, HasSubstr("vnword: the template folder Z: (" + dot.string() +
                               ") cannot be made or opened (Permission denied): settings are not kept\n"));
  EXPECT_FALSE(fs::exists(dot));
}

}  // namespace
