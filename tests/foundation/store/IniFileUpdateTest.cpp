// Values computed from what a store read, written onto what the file holds when they are written.
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "foundation/store/IniFile.h"
#include "foundation/store/IniFileSession.h"

namespace {

using store_test::S;
using store_test::U;

const std::u16string kIni = u"C:\\dot\\vnkt_reg.ini";
const std::string kBom = "\xEF\xBB\xBF";

class IniFileUpdateTest : public store_test::TempDrive {};

// A counter raised by `by` as an update.
void Raise(CIniFile& ini, std::int64_t by) {
  ini.Update([by](CIniFile& s) {
    s.SetInt(u"Log", u"Count", s.GetInt(u"Log", u"Count", 0) + by);
    return true;
  });
}

TEST_F(IniFileUpdateTest, UpdatesOfStoresOpenTogetherAllArrive) {
  Put(kIni, kBom + "log\\count=10");
  {
    CIniFile a(kIni);
    CIniFile b(kIni);
    Raise(a, 1);
    EXPECT_EQ(a.GetInt(u"Log", u"Count", 0), 11);  // the store sees its update at once
    Raise(b, 100);
    a.SetString(u"Log", u"Plain", u"a");
    b.SetString(u"Log", u"Plain", u"b");
    EXPECT_TRUE(b.Save());
    EXPECT_TRUE(a.Save());
    EXPECT_EQ(a.GetInt(u"Log", u"Count", 0), 111);
  }
  const CIniFile after(kIni);
  EXPECT_EQ(after.GetInt(u"Log", u"Count", 0), 111);
  EXPECT_EQ(S(after.GetString(u"Log", u"Plain", u"")), "a");  // a plain value: the last save wins
}

TEST_F(IniFileUpdateTest, AnUpdateThatChangesNothingIsNotKept) {
  Put(kIni, kBom + "log\\count=1");
  CIniFile ini(kIni);
  EXPECT_FALSE(ini.Update([](CIniFile&) { return false; }));
  EXPECT_FALSE(ini.Modified());
  ini.SetString(u"Log", u"Other", u"x");
  EXPECT_FALSE(ini.Update([](CIniFile&) { return false; }));
  EXPECT_TRUE(ini.Save());
  EXPECT_EQ(Bytes(kIni), kBom + "log\\count=1\r\nlog\\other=x");
}

// Each process: calls of the Word side, each a session whose stores raise
// the counter by one and set a key of their own, as an activation does.
TEST_F(IniFileUpdateTest, CountsOfCallsInSeveralProcessesAddUp) {
  constexpr int kProcesses = 6;
  constexpr int kCalls = 30;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      for (int i = 0; i < kCalls; ++i) {
        const IniFileSession call(kIni);
        CIniFile options(kIni);
        (void)options.GetBool(u"Option", u"SBarOut", true);
        {
          CIniFile log(kIni);
          Raise(log, 1);
        }
        options.SetInt(u"Last", U("P" + std::to_string(p)), i);
      }
      ::_exit(0);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  const CIniFile after(kIni);
  EXPECT_EQ(after.GetInt(u"Log", u"Count", 0), kProcesses * kCalls);
  for (int p = 0; p < kProcesses; ++p) EXPECT_EQ(after.GetInt(u"Last", U("P" + std::to_string(p)), -1), kCalls - 1);
}

// Former fault: a long value replaced the pieces that its store had read; a
// longer value that another store saved in between kept its later pieces,
// which then read as the tail of this value.
TEST_F(IniFileUpdateTest, ALongValueReplacesThePiecesTheFileHoldsWhenWritten) {
  const std::u16string shortValue = u"short";
  const std::u16string longValue(200, u'L');  // four pieces
  for (const bool fourDigits : {false, true}) {
    SCOPED_TRACE(fourDigits);
    Put(kIni, kBom);
    CIniFile mine(kIni);
    {
      CIniFile other(kIni);
      fourDigits ? other.SetLongString4(u"F", u"List", longValue) : other.SetLongString(u"F", u"List", longValue);
      ASSERT_TRUE(other.Save());
    }
    fourDigits ? mine.SetLongString4(u"F", u"List", shortValue) : mine.SetLongString(u"F", u"List", shortValue);
    ASSERT_TRUE(mine.Save());
    const CIniFile after(kIni);
    EXPECT_EQ(fourDigits ? after.GetLongString4(u"F", u"List", u"") : after.GetLongString(u"F", u"List", u""),
              shortValue);
    EXPECT_EQ(Bytes(kIni), kBom + (fourDigits ? "f\\list0001=short" : "f\\list01=short"));

    // And the pieces are deleted as the file holds them.
    CIniFile deleting(kIni);
    {
      CIniFile other(kIni);
      fourDigits ? other.SetLongString4(u"F", u"List", longValue) : other.SetLongString(u"F", u"List", longValue);
      ASSERT_TRUE(other.Save());
    }
    fourDigits ? deleting.DeletePieces4(u"F", u"List") : deleting.DeletePieces(u"F", u"List");
    ASSERT_TRUE(deleting.Save());
    EXPECT_EQ(Bytes(kIni), kBom);
  }
}

// Former fault: where vnkt_reg.ini was a symbolic link, the first save
// replaced the link with a regular file, and the linked file was never
// updated again.
TEST_F(IniFileUpdateTest, ALinkedSettingsFileStaysALinkAndGetsEverySave) {
  namespace fs = std::filesystem;
  const fs::path kept = root_ + "/dotfiles";
  fs::create_directories(kept);
  { std::ofstream(kept / "vnkt_reg.ini", std::ios::binary) << kBom << "option\\sbarout=False"; }
  fs::create_symlink("../../dotfiles/vnkt_reg.ini", root_ + "/C/dot/vnkt_reg.ini");
  {
    CIniFile ini(kIni);
    EXPECT_FALSE(ini.GetBool(u"Option", u"SBarOut", true));
    ini.SetString(u"A", u"k", u"1");
    EXPECT_TRUE(ini.Save());
  }
  {
    const IniFileSession call(kIni);
    CIniFile ini(kIni);
    ini.SetString(u"A", u"k", u"2");
  }
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(root_ + "/C/dot/vnkt_reg.ini")));
  EXPECT_EQ(S(CIniFile(kIni).GetString(u"A", u"k", u"")), "2");
  std::ifstream in(kept / "vnkt_reg.ini", std::ios::binary);
  const std::string linked((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(linked, kBom + "option\\sbarout=False\r\na\\k=2");
  EXPECT_EQ(std::distance(fs::directory_iterator(root_ + "/C/dot"), fs::directory_iterator()), 1);
  EXPECT_EQ(std::distance(fs::directory_iterator(kept), fs::directory_iterator()), 1);
}

// Former fault: the whole file was read into memory at every store; a file
// of gigabytes failed every call. It is not read, and never written over.
TEST_F(IniFileUpdateTest, AFileLargerThanTheBoundAnswersDefaultsAndIsNeverWritten) {
  const std::string host = root_ + "/C/dot/vnkt_reg.ini";
  {
    std::ofstream(host, std::ios::binary) << kBom << "option\\sbarout=False\r\n";
  }
  ASSERT_EQ(::truncate(host.c_str(), static_cast<off_t>(kMaxSettingsFileBytes) + 1), 0);
  struct stat before {};
  ASSERT_EQ(::stat(host.c_str(), &before), 0);
  {
    CIniFile ini(kIni);
    EXPECT_TRUE(ini.GetBool(u"Option", u"SBarOut", true));  // the default
    ini.SetString(u"A", u"k", u"1");
    EXPECT_FALSE(ini.Save());
  }
  {
    const IniFileSession call(kIni);
    EXPECT_FALSE(call.FileTooLarge());  // nothing read yet
    {
      CIniFile ini(kIni);
      EXPECT_TRUE(ini.GetBool(u"Option", u"SBarOut", true));
      ini.SetString(u"A", u"k", u"2");
    }
    EXPECT_TRUE(call.FileTooLarge());
  }
  struct stat after {};
  ASSERT_EQ(::stat(host.c_str(), &after), 0);
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(after.st_size, before.st_size);
  EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
  EXPECT_EQ(after.st_mtim.tv_sec, before.st_mtim.tv_sec);

  // A file within the bound is read as ever.
  ASSERT_EQ(::truncate(host.c_str(), static_cast<off_t>(kBom.size() + 22)), 0);
  const IniFileSession call(kIni);
  EXPECT_FALSE(CIniFile(kIni).GetBool(u"Option", u"SBarOut", true));
  EXPECT_FALSE(call.FileTooLarge());
}

// Former fault: a save that took the file past the bound of what is read
// wrote it all the same; every later run found it too large and answered
// with the defaults, every setting in it lost.
TEST_F(IniFileUpdateTest, ASaveThatWouldTakeTheFilePastTheBoundIsRefused) {
  // One long value, leaving room for "\r\na\k=1" exactly.
  const std::string head = kBom + "big\\v=";
  std::string bytes = head + std::string(kMaxSettingsFileBytes - 7 - head.size(), 'x');
  { std::ofstream(root_ + "/C/dot/vnkt_reg.ini", std::ios::binary) << bytes; }
  {
    CIniFile ini(kIni);
    ini.SetString(u"A", u"k", u"1");
    ASSERT_TRUE(ini.Save());  // up to the bound itself
  }
  bytes += "\r\na\\k=1";
  ASSERT_TRUE(Bytes(kIni) == bytes);
  {
    CIniFile ini(kIni);
    ini.SetString(u"A", u"j", u"2");
    EXPECT_FALSE(ini.Save());
  }
  // Compared whole, not printed: a failure would print 64 MiB.
  EXPECT_TRUE(Bytes(kIni) == bytes) << "the file was changed";
  const CIniFile after(kIni);
  EXPECT_EQ(S(after.GetString(u"A", u"k", u"")), "1");
  EXPECT_EQ(after.GetString(u"Big", u"V", u"").size(), bytes.size() - head.size() - 7);
}

}  // namespace
