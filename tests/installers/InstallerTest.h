// tests/installers/InstallerTest.h - a machine for one installer run: a fresh
// root with the program's folder, its material and Word's folders, a Word
// that answers, the build's regsvr32 as the system's, a fixed clock and free
// pauses.
//
//   class MyTest : public InstallerTest {};
//   TEST_F(MyTest, ...) {
//     Answer(u"OK");                          // the confirmation
//     Answer(u"OK");                          // the final report
//     RunAddin();
//     EXPECT_EQ(LogLines(u"varnokeインストールログ.txt").back(), u"(作業結果の判定) **成功**");
//   }
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "foundation/ui/Progress.h"
#include "installers/shared/ProgramVersion.h"
#include "installers/varnoke/InstallerProcedure.h"
#include "platform/com/Ole.h"
#include "platform/com/WordStandIn.h"
#include "platform/os/CodePage.h"
#include "platform/os/FileSystem.h"
#include "platform/os/LocalTime.h"
#include "platform/os/ProcessStart.h"
#include "platform/os/Processes.h"
#include "platform/os/ProgramPath.h"
#include "platform/os/Security.h"
#include "platform/os/TickCount.h"
#include "platform/os/Utf8.h"
#include "platform/ui/ScriptedUi.h"
#include "platform/ui/WordAnswers.h"
#include "tests/support/TempRoot.h"

class InstallerTest : public TempRootTest {
 protected:
  static constexpr char16_t kTemplates[] = u"C:\\Users\\u\\Templates";
  static constexpr char16_t kStartup[] = u"C:\\Users\\u\\STARTUP";
  static constexpr char16_t kMaterial[] = u"C:\\kit\\material";
  /// The time stamp of every run: 5 March 2024, 09:08:07.006.
  static constexpr char16_t kStamp[] = u"20240305-090807.006";

  void SetUp() override {
    TempRootTest::SetUp();
    platform::SetTickCount(0);
    SYSTEMTIME t;
    t.wYear = 2024, t.wMonth = 3, t.wDay = 5, t.wHour = 9, t.wMinute = 8, t.wSecond = 7, t.wMilliseconds = 6;
    platform::SetLocalTime(t);
    platform::SetProgramPath(u"C:\\kit\\setup\\installer.exe");
    RegisterInstallerVersionResource();
    platform::SetRunningAsAdministrator(true);
    platform::SetNativeArchitecture(PROCESSOR_ARCHITECTURE_AMD64);
    platform::SetProcesses({{0, u"System"}, {0, u"explorer.exe"}});
    platform::InstallWordStandIn();
    platform::WordAnswers word;
    word.version = u"16.0";
    word.userTemplatesPath = kTemplates;
    word.startupPath = kStartup;
    platform::SetWordAnswers(word);
    platform::ClearWordCallLog();
    platform::SetSystemProgram(u"regsvr32", std::string(VN_BINARY_DIR) + "/host/regsvr32/regsvr32");
    ::setenv("VARNOKE_REGISTRY", (root_ + "/registry.txt").c_str(), 1);
    platform::CreateFolders(u"C:\\kit\\setup");
    platform::CreateFolders(kTemplates);
    platform::CreateFolders(kStartup);
    platform::CreateFolders(kMaterial);
    Put(u"C:\\kit\\material\\vnkt.dotm", "template");
    Put(u"C:\\kit\\material\\vnktHelp.chm", "help");
    Put(u"C:\\kit\\material\\Lorvix.dotm", "lorvix");
    // The built module stands as the 64-bit one (a link: the run copies it).
    std::filesystem::create_symlink(std::string(VN_BINARY_DIR) + "/comserver/libvndll.so",
                                    platform::HostPath(u"C:\\kit\\material\\vndll64.dll"));
  }
  void TearDown() override {
    platform::SetTickCount(std::nullopt);
    platform::SetLocalTime(std::nullopt);
    platform::SetWordAnswers(std::nullopt);
    platform::SetProcesses({});
    platform::SetProgramPath(u"");
    platform::SetRunningAsAdministrator(false);
    platform::SimulateOleInitializeFailure(false);
    ::unsetenv("VARNOKE_REGISTRY");
    TempRootTest::TearDown();
  }

  // ---- The machine ------------------------------------------------------------
  /// A fresh machine for the next row of a table: everything of SetUp again,
  /// the transcript and the icons emptied.
  void FreshMachine() {
    TearDown();
    ui_.ClearTranscript();
    icons_.clear();
    SetUp();
  }
  static void Put(std::u16string_view path, const std::string& bytes) {
    ASSERT_TRUE(platform::WriteFileAtomic(path, bytes));
  }
  /// The file's bytes, or "<missing>".
  static std::string Get(std::u16string_view path) {
    const auto file = platform::ReadFileBytes(path);
    return file.status == platform::ReadStatus::Ok ? file.bytes : "<missing>";
  }
  /// The names in a folder, sorted (UTF-8).
  static std::vector<std::string> Names(std::u16string_view folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& e : std::filesystem::directory_iterator(platform::HostPath(folder), ec))
      names.push_back(e.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }
  static void SetWord(void (*change)(platform::WordAnswers&)) {
    auto word = *platform::CurrentWordAnswers();
    change(word);
    platform::SetWordAnswers(word);
  }
  std::string Registry() const {
    std::ifstream in(root_ + "/registry.txt");
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }

  // ---- The user ------------------------------------------------------------
  /// Queues the answer of the next message box (a button caption) and notes
  /// the icon it shows.
  void Answer(std::u16string_view button) {
    ui_.Answer(61000, {platform::InspectDialog([this](platform::DialogWindow& d) {
                         const auto& drawn = d.LastPaint().drawn;
                         icons_.push_back(drawn.empty() ? 0 : drawn[0].resourceId);
                       }),
                       platform::ClickCaption(button)});
  }
  /// The message boxes shown, as "caption | text" with the CRs as " / ".
  std::vector<std::string> Boxes() const {
    std::vector<std::string> boxes;
    for (const auto& line : ui_.TranscriptLines())
      if (line.starts_with("msgbox: ")) boxes.push_back(line.substr(8, line.rfind(" | ") - 8));
    return boxes;
  }

  // ---- Runs --------------------------------------------------------------------
  int Run(const InstallerProfile& profile) {
    const int r = RunInstallerProcedure(profile, progress_);
    EXPECT_TRUE(ui_.Errors().empty()) << platform::Utf16ToUtf8(ui_.Errors().front());
    EXPECT_EQ(ui_.PendingAnswers(), 0u);
    EXPECT_FALSE(progress_.IsWindow());
    EXPECT_EQ(platform::OleInitializeCount(), 0);
    return r;
  }
  /// The run's backup folder for the profile's prefix.
  static std::u16string Backup(const InstallerProfile& profile) {
    return u"C:\\kit\\setup" + std::u16string(profile.backupFolderPrefix) + kStamp;
  }
  /// The install log's lines (code page 932, split at CR), or none.
  static std::vector<std::u16string> LogLines(const InstallerProfile& profile) {
    const std::string bytes = Get(Backup(profile) + u"\\" + std::u16string(profile.logFileName));
    std::vector<std::u16string> lines;
    if (bytes == "<missing>") return lines;
    EXPECT_EQ(bytes.find('\n'), std::string::npos);
    const std::u16string text = platform::AnsiToUtf16(bytes);
    std::size_t start = 0;
    for (std::size_t cr; (cr = text.find(u'\r', start)) != std::u16string::npos; start = cr + 1)
      lines.push_back(text.substr(start, cr - start));
    lines.push_back(text.substr(start));
    return lines;
  }
  static bool WordRuns() {
    for (const auto& p : platform::RunningProcesses())
      if (p.exeFile == u"WINWORD.EXE") return true;
    return false;
  }

  platform::ScriptedUi ui_;
  CProgress progress_;
  std::vector<int> icons_;  ///< per message box shown: its icon's picture id (61103 hand, 61101 information)
};
