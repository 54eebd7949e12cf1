// The class registry read where it is written: never through a link that
// the writer refuses.
#include <unistd.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "platform/com/Registry.h"
#include "tests/support/OtherUser.h"
#include "tests/support/WriterRights.h"

namespace fs = std::filesystem;

namespace {

class RegistryLink : public WriterRights {};

// Former fault: the registry was read by a plain open through any link, and
// an update wrote what it had read wherever the writer's own walk led: a
// link another user planted in a shared folder had the file it named read
// as the registry.
TEST_F(RegistryLink, ALinkAnotherUserPlantedIsNeitherReadNorWritten) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path shared = Shared();
  const fs::path kept = HomeOf(kRoot, "kept") / "registry.txt";
  const std::string text = "[HKEY_CURRENT_USER\\Software\\Classes\\Private]\n@=\"mine\"\n";
  ASSERT_TRUE(PutOwned(kept.string(), text, 0600, kRoot));
  fs::create_symlink(kept, shared / "registry.txt");
  ASSERT_EQ(::lchown((shared / "registry.txt").c_str(), kAttacker.uid, kAttacker.gid), 0);
  const std::string path = (shared / "registry.txt").string();

  std::string error;
  EXPECT_FALSE(platform::Registry::Load(path, error).has_value());
  EXPECT_NE(error.find("link that another user made in a shared folder"), std::string::npos) << error;
  error.clear();
  EXPECT_FALSE(platform::Registry::Update(
      path, [](platform::Registry& reg) { reg.CreateKey(u"HKEY_CURRENT_USER\\Software\\Classes\\Added"); }, error));
  EXPECT_NE(error.find("link that another user made in a shared folder"), std::string::npos) << error;
  EXPECT_EQ(Slurp(kept), text);
}

// Former fault: the registration tool, run as root on a registry file that
// another user made in a shared folder, said only that it could not write
// the file.
TEST_F(RegistryLink, TheRegistrationToolNamesAnotherUsersFile) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path planted = Shared() / "registry.txt";
  ASSERT_TRUE(PutOwned(planted.string(), "", 0666, kAttacker));
  const ProgramRun run = RunProgramWithEnvironmentAs(
      kRoot,
      {std::string(VN_BINARY_DIR) + "/host/regsvr32/regsvr32", "/s",
       std::string(VN_BINARY_DIR) + "/comserver/libvndll.so"},
      {"VARNOKE_REGISTRY=" + planted.string()});
  EXPECT_EQ(run.code, 1);
  EXPECT_NE(run.err.find("cannot write the registry file " + planted.string() +
                         ": it is a file that another user made in a shared folder, and it is not replaced"),
            std::string::npos)
      << run.err;
  EXPECT_EQ(Slurp(planted), "");
}

}  // namespace
