// Tests of the installers' services: own folder, processes, Word's bitness,
// administrator rights, shell file operations and starting Word.
#include <gtest/gtest.h>

#include <string>

#include "installers/shared/ExePath.h"
#include "installers/shared/ProcessList.h"
#include "installers/shared/ShellFiles.h"
#include "installers/shared/UserAdmin.h"
#include "installers/shared/WordBitness.h"
#include "installers/shared/WordStart.h"
#include "platform/com/WordStandIn.h"
#include "platform/os/FileSystem.h"
#include "platform/os/Processes.h"
#include "platform/os/ProgramPath.h"
#include "platform/os/Security.h"
#include "platform/ui/WordAnswers.h"
#include "tests/support/TempRoot.h"

namespace {

// The platform's program path, process table, architecture, administrator flag and Word answers
// are set through free functions and outlast a test. The fixture puts them back after each one, so
// a test can assume no Word, no rights and no program path unless it sets them.
class InstallerServicesTest : public TempRootTest {
 protected:
  // The values set here are the starting state the next test relies on.
  // AdministratorOnlyWhenElevated, for instance, expects no rights before it has set anything. The
  // base class's teardown comes last.
  void TearDown() override {
    platform::SetProgramPath(u"");
    platform::SetProcesses({});
    platform::SetNativeArchitecture(PROCESSOR_ARCHITECTURE_AMD64);
    platform::SetRunningAsAdministrator(false);
    platform::SetWordAnswers(std::nullopt);
    TempRootTest::TearDown();
  }
  // Every read status other than Ok gives "<missing>", so an absent file can't be mistaken for an
  // empty one, which gives "".
  static std::string Get(std::u16string_view path) {
    const auto f = platform::ReadFileBytes(path);
    return f.status == platform::ReadStatus::Ok ? f.bytes : "<missing>";
  }
};

TEST_F(InstallerServicesTest, ExeFolderIsThePathBeforeItsLastBackslash) {
  // 3 characters for the drive, 250 for the folder and 6 for "\b.exe" make 259, the longest path
  // that fits a 260-character buffer with its terminator. Cutting the last 6 leaves the 253
  // characters expected as the folder.
  const std::u16string longest = u"C:\\" + std::u16string(250, u'a') + u"\\b.exe";  // 259 characters
  const struct {
    std::u16string program;
    std::u16string folder;
  } cases[] = {
      {u"C:\\kit\\setup\\installer.exe", u"C:\\kit\\setup"},
      {u"installer.exe", u""},
      {u"", u""},
      {longest, longest.substr(0, 253)},
      // A path that does not fit the buffer would name another folder.
      {longest + u"x", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.program.size());
    platform::SetProgramPath(c.program);
    EXPECT_EQ(GetExeFolder(), c.folder);
  }
  EXPECT_EQ(PathWithoutLastComponent(u"installer.exe"), u"");
  // With a trailing backslash the last component is empty, so just the backslash goes and folder b
  // stays.
  EXPECT_EQ(PathWithoutLastComponent(u"C:\\a\\b\\"), u"C:\\a\\b");
}

TEST_F(InstallerServicesTest, ProcessesAreListedOnceCountedAndTheLaterIsFound) {
  platform::SetProcesses({{0, u"System"}, {0, u"WINWORD.EXE"}, {0, u"explorer.exe"}, {0, u"WinWord.exe"}});
  // The records are set with id 0, so the expected id is read back from the platform's own table
  // instead of being written into the test.
  const auto table = platform::RunningProcesses();
  const BstrList names = ListProcessNames();
  // Both spellings of Word fold into one lower-case name, which keeps the place of its first
  // appearance.
  EXPECT_EQ(names.Join(u","), u"system,winword.exe,explorer.exe");
  EXPECT_EQ(CountProcesses(u"winword.exe"), 2);
  EXPECT_EQ(CountProcesses(u"WINWORD.EXE"), 0);  // names are compared lower-cased
  // Index 3 is WinWord.exe, the later of the two Words. A search that stopped at the first match
  // would return table[1].id.
  EXPECT_EQ(FindProcessId(u"winword.exe"), table[3].id);
  // 0 is the answer for a process that isn't running, so callers must not take it for an id.
  EXPECT_EQ(FindProcessId(u"excel.exe"), 0u);
}

TEST_F(InstallerServicesTest, WordBitness) {
  const struct {
    const char* name;
    std::vector<platform::ProcessRecord> processes;
    // The process flag alone doesn't settle the bitness: false gives 64 on AMD64 but 32 on Intel.
    // The native architecture has to be combined with it.
    WORD architecture;
    // 0 means that no Word was found.
    int bitness;
  } cases[] = {
      {"no Word", {{0, u"explorer.exe"}}, PROCESSOR_ARCHITECTURE_AMD64, 0},
      {"64-bit Word", {{0, u"WINWORD.EXE", false}}, PROCESSOR_ARCHITECTURE_AMD64, 64},
      {"32-bit Word on 64-bit Windows", {{0, u"WINWORD.EXE", true}}, PROCESSOR_ARCHITECTURE_AMD64, 32},
      {"32-bit Windows", {{0, u"WINWORD.EXE", false}}, PROCESSOR_ARCHITECTURE_INTEL, 32},
      {"ARM64 Windows", {{0, u"WINWORD.EXE", false}}, PROCESSOR_ARCHITECTURE_ARM64, 64},
      // The last Word in the snapshot decides.
      {"two Words", {{0, u"WINWORD.EXE", true}, {0, u"WINWORD.EXE", false}}, PROCESSOR_ARCHITECTURE_AMD64, 64},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    platform::SetProcesses(c.processes);
    platform::SetNativeArchitecture(c.architecture);
    // Taken before the call and compared after it, so a handle left open on any of the paths shows
    // up, including the one that finds no Word.
    const std::size_t handles = platform::OpenHandleCount();
    EXPECT_EQ(GetWordBitness(), c.bitness);
    EXPECT_EQ(platform::OpenHandleCount(), handles);  // snapshots and the process closed
  }
}

TEST_F(InstallerServicesTest, AdministratorOnlyWhenElevated) {
  EXPECT_FALSE(IsUserAdmin());
  platform::SetRunningAsAdministrator(true);
  EXPECT_TRUE(IsUserAdmin());
}

TEST_F(InstallerServicesTest, CopyTakesTheTargetNameAndMoveReplacesWithoutAsking) {
  platform::CreateFolders(u"C:\\m");
  platform::CreateFolders(u"C:\\t");
  platform::CreateFolders(u"C:\\bak");
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\m\\vndll64.dll", "module"));
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\t\\vnkt.dotm", "new"));
  ASSERT_TRUE(platform::WriteFileAtomic(u"C:\\bak\\vnkt.dotm", "older"));

  // The second argument is a complete target file name, which is how vndll64.dll arrives as
  // vndll.dll. MoveToFolder below is given a folder and keeps the file's own name.
  EXPECT_TRUE(CopyToFolder(u"C:\\m\\vndll64.dll", u"C:\\t\\vndll.dll"));
  EXPECT_EQ(Get(u"C:\\t\\vndll.dll"), "module");
  // The backup folder already holds a vnkt.dotm with the content "older". The move must overwrite
  // it and leave nothing at the source.
  EXPECT_TRUE(MoveToFolder(u"C:\\t\\vnkt.dotm", u"C:\\bak"));
  EXPECT_EQ(Get(u"C:\\bak\\vnkt.dotm"), "new");
  EXPECT_EQ(Get(u"C:\\t\\vnkt.dotm"), "<missing>");

  // A missing source, an empty source and an empty target must each come back as false, because
  // the installer builds its log lines and verdict on such results.
  EXPECT_FALSE(CopyToFolder(u"C:\\m\\none.dll", u"C:\\t\\none.dll"));
  EXPECT_FALSE(MoveToFolder(u"", u"C:\\bak"));
  EXPECT_FALSE(CopyToFolder(u"C:\\m\\vndll64.dll", u""));
}

TEST_F(InstallerServicesTest, StartWordGivesTheApplicationOrTheFailure) {
  platform::InstallWordStandIn();
  AutomationObject word;
  EXPECT_EQ(StartWord(word), REGDB_E_CLASSNOTREG);  // no Word installed
  EXPECT_EQ(word.Object(), nullptr);
  platform::SetWordAnswers(platform::WordAnswers{});
  ASSERT_EQ(StartWord(word), S_OK);
  std::u16string version;
  // Reading a property through the returned object shows that StartWord delivered a usable
  // application and not just a success code.
  EXPECT_EQ(word.GetText(u"Version", version), S_OK);
  EXPECT_EQ(version, u"16.0");
  EXPECT_EQ(word.Call(u"Quit", {}), S_OK);
}

}  // namespace
