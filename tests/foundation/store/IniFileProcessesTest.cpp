// tests/foundation/store/IniFileProcessesTest.cpp - one settings file saved by several processes at once.
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "StoreTestSupport.h"
#include "foundation/store/IniFile.h"
#include "platform/os/AtomicFileWriter.h"

namespace {

using store_test::U;

const std::u16string kIni = u"C:\\dot\\vnkt_reg.ini";

class CIniFileProcesses : public store_test::TempDrive {
 protected:
  // How many temporary files of the settings file `name` lie in C:\dot.
  std::size_t TemporariesOf(const std::u16string& name) const {
    const std::string prefix = store_test::S(name) + ".vntmp.";
    std::size_t n = 0;
    for (const auto& e : std::filesystem::directory_iterator(root_ + "/C/dot"))
      if (e.path().filename().string().rfind(prefix, 0) == 0) ++n;
    return n;
  }
};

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
  // Saves of this file and of another killed before their renames: the
  // child ends without running a destructor.
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    platform::AtomicFileWriter killed, other;
    ::_exit(killed.Open(kIni) && killed.Write("left by a killed save") && other.Open(u"C:\\dot\\other.ini") ? 0 : 1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  ASSERT_EQ(TemporariesOf(u"vnkt_reg.ini"), 1u);
  ASSERT_EQ(TemporariesOf(u"other.ini"), 1u);
  {
    CIniFile ini(kIni);
    ini.SetString(u"a", u"k", u"2");
    EXPECT_TRUE(ini.Save());
  }
  EXPECT_EQ(TemporariesOf(u"vnkt_reg.ini"), 0u);
  EXPECT_EQ(TemporariesOf(u"other.ini"), 1u);
  EXPECT_EQ(CIniFile(kIni).GetInt(u"a", u"k", 0), 2);
}

}  // namespace
