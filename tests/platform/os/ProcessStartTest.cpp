// Tests of command-line splitting and of starting a system program as a real process.
#include "platform/os/ProcessStart.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "tests/support/TempRoot.h"

namespace {

TEST(SplitCommandLine, FollowsTheWindowsRules) {
  const struct {
    const char16_t* line;
    std::vector<std::u16string> words;
  } cases[] = {
      {u"regsvr32 /s \"C:\\Program Files\\vndll.dll\"", {u"regsvr32", u"/s", u"C:\\Program Files\\vndll.dll"}},
      {u"  a\t\tb  ", {u"a", u"b"}},
      {u"a\"b c\"d", {u"ab cd"}},
      {u"\"\"", {u""}},
      {u"a\\\\b", {u"a\\\\b"}},          // backslashes not before a quote stay
      {u"a\\\\\"b c\"", {u"a\\b c"}},    // 2n before a quote: n, and the quote opens
      {u"a\\\"b", {u"a\"b"}},            // 2n + 1: n and a literal quote
      {u"", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line, c.line + std::char_traits<char16_t>::length(c.line)));
    EXPECT_EQ(platform::SplitCommandLine(c.line), c.words);
  }
}

class ProcessStartTest : public TempRootTest {
 protected:
  void SetUp() override {
    TempRootTest::SetUp();
    platform::SetSystemProgram(u"sh", "/bin/sh");
  }
  void TearDown() override {
    platform::SetSystemProgram(u"sh", "");
    TempRootTest::TearDown();
  }
  /// Runs the command line and gives the exit code; -1 when it did not start.
  static long Run(std::u16string line) {
    STARTUPINFOW si{};
    si.cb = sizeof si;
    PROCESS_INFORMATION pi{};
    if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi))
      return -1;
    EXPECT_EQ(WaitForSingleObject(pi.hProcess, INFINITE), WAIT_OBJECT_0);
    DWORD code = 0;
    EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
    EXPECT_TRUE(CloseHandle(pi.hProcess));
    EXPECT_TRUE(CloseHandle(pi.hThread));
    return static_cast<long>(code);
  }
};

TEST_F(ProcessStartTest, StartsKnownProgramsWithTranslatedPaths) {
  std::ofstream(root_ + "/C/dot/x.txt") << "x";
  const struct {
    const char16_t* line;
    long code;
  } cases[] = {
      {u"sh -c \"exit 7\"", 7},
      {u"C:\\Windows\\System32\\SH.EXE -c \"exit 0\"", 0},
      // An absolute Windows path reaches the child as the file under the root.
      {u"sh -c \"test -f \\\"$0\\\"\" \"C:\\dot\\x.txt\"", 0},
      {u"sh -c \"test -f \\\"$0\\\"\" \"C:\\dot\\missing.txt\"", 1},
      // A word that is no absolute path is passed as it is.
      {u"sh -c \"test \\\"$0\\\" = /s\" /s", 0},
      {u"sh -c \"kill -9 $$\"", 128 + 9},
      {u"bash -c \"exit 0\"", -1},  // not a system program
      {u"", -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    EXPECT_EQ(Run(c.line), c.code);
  }
}

TEST_F(ProcessStartTest, WaitsWithALimit) {
  std::u16string line = u"sh -c \"sleep 0.3\"";
  STARTUPINFOW si{};
  PROCESS_INFORMATION pi{};
  ASSERT_TRUE(CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr, &si, &pi));
  DWORD code = 0;
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), WAIT_TIMEOUT);
  EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
  EXPECT_EQ(code, STILL_ACTIVE);
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 10000), WAIT_OBJECT_0);
  EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
  EXPECT_EQ(code, 0u);
  EXPECT_EQ(WaitForSingleObject(pi.hThread, INFINITE), WAIT_FAILED);  // not a process
  CloseHandle(pi.hProcess);
  CloseHandle(pi.hThread);
}

}  // namespace
