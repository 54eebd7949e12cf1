// The settings file read where it is written: through one walk of its path,
// never through a link that the writer refuses, and made only under the lock.
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/IniFileIo.h"
#include "foundation/store/IniFileSession.h"
#include "platform/os/FolderLock.h"
#include "tests/support/OtherUser.h"
#include "tests/support/WriterRights.h"

namespace fs = std::filesystem;

namespace {

const std::string kBom = "\xEF\xBB\xBF";

class HeldSettings : public store_test::TempDrive {};

// Former fault: the settings were read with a plain open, which follows
// every link; only the write refused another user's link in a shared
// folder. Root's calls in a sticky template folder read, as their settings,
// a root-only file that another user's link named.
TEST_F(HeldSettings, ALinkThatTheWriterRefusesIsNotReadThrough) {
  if (!CanActAsOtherUsers()) GTEST_SKIP() << kNeedsRoot;
  const fs::path root(root_);
  const fs::path shared = root / "shared";
  const fs::path kept = root / "kept";
  fs::create_directories(shared);
  fs::create_directories(kept);
  ASSERT_EQ(::chmod(shared.c_str(), 01777), 0);
  const std::string secret = kBom + "private\\token=s3cret";
  ASSERT_TRUE(PutOwned((kept / "vnkt_reg.ini").string(), secret, 0600, kRoot));
  fs::create_symlink(kept / "vnkt_reg.ini", shared / "vnkt_reg.ini");
  ASSERT_EQ(::lchown((shared / "vnkt_reg.ini").c_str(), kAttacker.uid, kAttacker.gid), 0);
  ASSERT_TRUE(platform::MapDrive(u'S', shared.string()));
  const std::u16string path = u"S:\\vnkt_reg.ini";

  EXPECT_TRUE(ReadIniFile(path)->empty());
  {
    const CIniFile ini(path);
    EXPECT_EQ(store_test::S(ini.GetString(u"Private", u"Token", u"none")), "none");
  }
  const IniWriteResult written = WriteIniChanges(path, {IniChange{u"log", u"count", u"1", false, {}}});
  EXPECT_FALSE(written.ok);
  EXPECT_EQ(written.failure, IniWriteFailure::LinkRefused);
  {
    IniFileSession session(path);
    {
      CIniFile ini(path);
      EXPECT_EQ(store_test::S(ini.GetString(u"Private", u"Token", u"none")), "none");
      ini.SetInt(u"Log", u"Count", 1);
    }  // let go: its change is the session's
    EXPECT_EQ(session.End(), IniWriteFailure::LinkRefused);
  }
  EXPECT_EQ(Slurp(kept / "vnkt_reg.ini"), secret);
  platform::MapDrive(u'S', "");
}

// Former fault: a missing settings file was made at the first read even
// while another process kept the lock, and so could replace that process's
// first save with an empty file.
TEST_F(HeldSettings, AMissingFileIsMadeOnlyUnderTheLock) {
  const std::u16string path = u"C:\\dot\\vnkt_reg.ini";
  const fs::path host(platform::HostPath(path));
  {
    const platform::FolderLock other(path);
    ASSERT_EQ(other.Status(), platform::FolderLock::State::Held);
    EXPECT_TRUE(ReadIniFile(path)->empty());  // waits for the lock, then reads without it
    EXPECT_FALSE(fs::exists(host));
  }
  EXPECT_TRUE(ReadIniFile(path)->empty());
  EXPECT_EQ(Slurp(host), kBom);
}

}  // namespace
