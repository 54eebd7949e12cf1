// tests/foundation/store/IniFileProcessesTest.cpp - one settings file saved by several processes at once.
#include <sys/wait.h>
#include <unistd.h>

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "foundation/store/IniFile.h"

namespace {

using store_test::U;

const std::u16string kIni = u"C:\\dot\\vnkt_reg.ini";

class CIniFileProcesses : public store_test::TempDrive {};

std::u16string Num(int n) { return U(std::to_string(n)); }

TEST_F(CIniFileProcesses, SavesOfDifferentKeysAllLand) {
  // Two Word windows are two processes: their saves read, merged and renamed
  // over each other, and most writes were lost while every Save said true.
  constexpr int kProcesses = 4;
  constexpr int kSaves = 40;
  std::vector<pid_t> children;
  for (int p = 0; p < kProcesses; ++p) {
    const pid_t pid = ::fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      bool ok = true;
      for (int i = 0; i < kSaves; ++i) {
        CIniFile ini(kIni);
        ok = ini.SetInt(u"P" + Num(p), u"K" + Num(i), i) && ok;
        ok = ini.Save() && ok;
      }
      ::_exit(ok ? 0 : 1);
    }
    children.push_back(pid);
  }
  for (const pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "a save reported failure";
  }
  const CIniFile ini(kIni);
  int missing = 0;
  for (int p = 0; p < kProcesses; ++p)
    for (int i = 0; i < kSaves; ++i)
      if (ini.GetInt(u"P" + Num(p), u"K" + Num(i), -1) != i) ++missing;
  EXPECT_EQ(missing, 0);
}

TEST_F(CIniFileProcesses, ASaveRemovesTemporaryFilesThatKilledSavesLeft) {
  Put(kIni, "\xEF\xBB\xBF" "a\\k=1");
  Put(u"C:\\dot\\vnkt_reg.ini.vntmp.Ab12Cd", "left by a killed save");
  Put(u"C:\\dot\\other.ini.vntmp.Ab12Cd", "another file's");
  {
    CIniFile ini(kIni);
    ini.SetString(u"a", u"k", u"2");
    EXPECT_TRUE(ini.Save());
  }
  EXPECT_FALSE(platform::PathExists(u"C:\\dot\\vnkt_reg.ini.vntmp.Ab12Cd"));
  EXPECT_TRUE(platform::PathExists(u"C:\\dot\\other.ini.vntmp.Ab12Cd"));
  EXPECT_EQ(CIniFile(kIni).GetInt(u"a", u"k", 0), 2);
}

}  // namespace
