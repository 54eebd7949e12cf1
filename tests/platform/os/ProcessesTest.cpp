// Tests of the process table behind snapshots, OpenProcess and IsWow64Process.
#include "platform/os/Processes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Fills a process table with made-up entries and reads it back through the Windows calls for
// snapshots, process handles and the native architecture. SnapshotNames walks a snapshot from its
// first entry on every call, and gives an empty list when the first read fails. Table and
// architecture outlast a test, so the fixture resets both.
std::vector<std::u16string> SnapshotNames(HANDLE snap) {
  std::vector<std::u16string> names;
  PROCESSENTRY32W e{};
  e.dwSize = sizeof e;
  for (BOOL ok = Process32FirstW(snap, &e); ok; ok = Process32NextW(snap, &e)) names.emplace_back(e.szExeFile);
  return names;
}

class ProcessesTest : public testing::Test {
 protected:
  // Runs also after an ASSERT has ended a test early, so the next one starts with an empty table
  // and AMD64.
  void TearDown() override {
    platform::SetProcesses({});
    platform::SetNativeArchitecture(PROCESSOR_ARCHITECTURE_AMD64);
  }
};

TEST_F(ProcessesTest, SnapshotIsACopyInTableOrder) {
  platform::SetProcesses({{0, u"System"}, {0, u"WINWORD.EXE"}});
  HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS | TH32CS_SNAPMODULE, 0);
  ASSERT_NE(snap, INVALID_HANDLE_VALUE);
  // Started after the snapshot was taken, so its name must be missing from the walk below.
  const DWORD later = platform::StartProcessRecord(u"regsvr32.exe", false);
  EXPECT_EQ(SnapshotNames(snap), (std::vector<std::u16string>{u"System", u"WINWORD.EXE"}));
  // Process32FirstW starts over.
  EXPECT_EQ(SnapshotNames(snap).size(), 2u);
  EXPECT_TRUE(CloseHandle(snap));
  EXPECT_FALSE(CloseHandle(snap));  // a closed handle is no handle
  EXPECT_EQ(SnapshotNames(snap).size(), 0u);
  platform::EndProcessRecord(later);
  EXPECT_EQ(platform::RunningProcesses().size(), 2u);
}

TEST_F(ProcessesTest, RefusedSnapshotsAndEntries) {
  // The module flag alone is refused; the test above passes it together with the process flag.
  EXPECT_EQ(CreateToolhelp32Snapshot(TH32CS_SNAPMODULE, 0), INVALID_HANDLE_VALUE);
  platform::SetProcesses({{0, u"a.exe"}});
  HANDLE snap = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
  PROCESSENTRY32W e{};  // dwSize not set
  EXPECT_FALSE(Process32FirstW(snap, &e));
  EXPECT_FALSE(Process32FirstW(snap, nullptr));
  CloseHandle(snap);
}

TEST_F(ProcessesTest, Wow64IsAskedOfAnOpenedProcess) {
  // Same name and same leading 0 in both entries, yet their ids must differ: the id alone tells
  // which flag is asked for.
  platform::SetProcesses({{0, u"WINWORD.EXE", true}, {0, u"WINWORD.EXE", false}});
  const auto table = platform::RunningProcesses();
  ASSERT_EQ(table.size(), 2u);
  EXPECT_NE(table[0].id, table[1].id);
  const struct {
    DWORD id;
    BOOL wow64;
  } cases[] = {{table[0].id, TRUE}, {table[1].id, FALSE}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    HANDLE p = OpenProcess(PROCESS_ALL_ACCESS, FALSE, c.id);
    ASSERT_NE(p, nullptr);
    platform::EndProcessRecord(c.id);  // the answer outlives the process
    // Neither TRUE nor FALSE, so a call that succeeds without writing an answer is noticed.
    BOOL wow64 = 2;
    EXPECT_TRUE(IsWow64Process(p, &wow64));
    EXPECT_EQ(wow64, c.wow64);
    EXPECT_TRUE(CloseHandle(p));
  }
  EXPECT_EQ(OpenProcess(PROCESS_ALL_ACCESS, FALSE, 12345), nullptr);
  BOOL wow64 = 2;
  EXPECT_FALSE(IsWow64Process(nullptr, &wow64));
  // A refused call leaves the caller's variable as it was.
  EXPECT_EQ(wow64, 2);
}

TEST_F(ProcessesTest, NativeArchitectureIsSettable) {
  SYSTEM_INFO info{};
  GetNativeSystemInfo(&info);
  EXPECT_EQ(info.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_AMD64);
  platform::SetNativeArchitecture(PROCESSOR_ARCHITECTURE_INTEL);
  GetNativeSystemInfo(&info);
  EXPECT_EQ(info.wProcessorArchitecture, PROCESSOR_ARCHITECTURE_INTEL);
}

}  // namespace
