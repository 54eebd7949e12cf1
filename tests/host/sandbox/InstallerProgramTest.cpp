// The installer programs run on a sandbox file as a user runs them here: real
// processes, real pauses, the built module registered by the built tool.
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/os/CodePage.h"
#include "platform/os/Utf8.h"

namespace {

namespace fs = std::filesystem;

// Runs the built installer programs through the shell in a temporary folder and judges them by
// what they leave behind. SetUp lays out the drive tree with the material, an empty setup folder
// and old templates. Run then writes sandbox.txt and starts the program with that folder as its
// working directory. The tests afterwards read the target folders, the backup folder, the registry
// file and the captured output. The setup folder must start empty, because the backup folder is
// recognised as its sole entry.
class InstallerProgramTest : public testing::Test {
 protected:
  void SetUp() override {
    std::string name = (fs::temp_directory_path() / ("vn-installer-program-" + std::to_string(::getpid()) + "-XXXXXX")).string();
    // mkdtemp replaces the six X's inside the buffer, so the path is taken from name after the
    // call, not before.
    ASSERT_NE(::mkdtemp(name.data()), nullptr);
    dir_ = name;
    Write("drives/C/kit/material/vnkt.dotm", "template");
    Write("drives/C/kit/material/vnktHelp.chm", "help");
    Write("drives/C/kit/material/Lorvix.dotm", "lorvix");
    // The module is stored under its 64-bit name; the add-in test later expects it in the
    // templates folder as vndll.dll.
    fs::copy_file(std::string(VN_BINARY_DIR) + "/comserver/libvndll.so", dir_ / "drives/C/kit/material/vndll64.dll");
    fs::create_directories(dir_ / "drives/C/kit/setup");
    Write("drives/C/Users/u/Templates/vnkt.dotm", "old template");
    Write("drives/C/Users/u/Templates/vnkt.dot", "obsolete");
    fs::create_directories(dir_ / "drives/C/Users/u/STARTUP");
  }
  void TearDown() override { fs::remove_all(dir_); }

  void Write(const std::string& rel, const std::string& bytes) {
    // Creates the parent folders first, because an ofstream does not create them and would fail
    // without a word.
    fs::create_directories((dir_ / rel).parent_path());
    std::ofstream(dir_ / rel, std::ios::binary) << bytes;
  }
  std::string Read(const fs::path& path) const {
    std::ifstream in(path, std::ios::binary);
    // The marker keeps an absent file apart from an empty one, which would read as "".
    if (!in) return "<missing>";
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::vector<std::string> Names(const std::string& rel) const {
    std::vector<std::string> names;
    std::error_code ec;
    // With the error code a folder that does not exist yields an empty list instead of an
    // exception.
    for (const auto& e : fs::directory_iterator(dir_ / rel, ec)) names.push_back(e.path().filename().string());
    // Directory order is unspecified; sorting lets tests compare with a fixed list.
    std::sort(names.begin(), names.end());
    return names;
  }
  /// The one backup folder in the program's folder ("" when none).
  fs::path BackupFolder() const {
    std::vector<std::string> names = Names("drives/C/kit/setup");
    // With no entry or more than one the path is empty, so a test that needs the folder asserts on
    // that first.
    return names.size() == 1 ? dir_ / "drives/C/kit/setup" / names[0] : fs::path();
  }
  /// The last line of the install log in the backup folder, as UTF-8.
  std::string Verdict(const std::string& logName) const {
    const std::string bytes = Read(BackupFolder() / logName);
    const std::string text = platform::Utf16ToUtf8(platform::AnsiToUtf16(bytes));
    // The log separates lines by CR alone. If there is none, rfind gives npos, and npos + 1 wraps
    // to 0, so the whole text is returned.
    return text.substr(text.rfind('\r') + 1);
  }

  /// Runs the program on a sandbox of the common lines and `lines`; its exit status.
  int Run(const std::string& program, const std::string& lines, bool withSandbox = true) {
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // program starts. The test's own lines come after the common ones, and a key may then stand
    // twice, as administrator does in the template test.
    std::ofstream(dir_ / "sandbox.txt") << "root = drives\n"
                                           "program = C:\\kit\\setup\\" + program + ".exe\n"
                                           "administrator = yes\n"
                                           "word.templates = C:\\Users\\u\\Templates\n"
                                           "word.startup = C:\\Users\\u\\STARTUP\n" + lines;
    const std::string exe = std::string(VN_BINARY_DIR) + "/installers/" + program;
    // The cd makes the relative names resolve inside the temporary folder. Input from /dev/null
    // keeps the program from waiting at a terminal. Without a sandbox the variable is set to empty
    // rather than left out, which also hides a value inherited from the environment.
    const std::string command = "cd '" + dir_.string() + "' && " +
                                (withSandbox ? "VARNOKE_SANDBOX=sandbox.txt " : "VARNOKE_SANDBOX= ") +
                                "VARNOKE_REGISTRY=registry.txt '" + exe + "' </dev/null >out.txt 2>err.txt";
    const int status = std::system(command.c_str());
    // system() returns a wait status, not an exit code; the code can be taken out only after a
    // normal exit. Otherwise -1 stands for a status no test expects.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Out() const { return Read(dir_ / "out.txt"); }

  fs::path dir_;
};

TEST_F(InstallerProgramTest, AddinInstallerOnA64BitWord) {
  // Two answers are needed: one for the confirmation and one for the final report.
  ASSERT_EQ(Run("varnoke_install", "answer = OK\nanswer = OK\n"), 0) << Read(dir_ / "err.txt");
  // The obsolete vnkt.dot is gone and vnkt_reg.ini is new, though the material did not hold it.
  EXPECT_EQ(Names("drives/C/Users/u/Templates"),
            (std::vector<std::string>{"vndll.dll", "vnkt.dotm", "vnktHelp.chm", "vnkt_reg.ini"}));
  ASSERT_FALSE(BackupFolder().empty());
  EXPECT_TRUE(BackupFolder().filename().string().starts_with("varnokeインストールログとバックアップ_"));
  EXPECT_EQ(Read(BackupFolder() / "vnkt.dotm"), "old template");
  EXPECT_EQ(Read(BackupFolder() / "vnkt.dot"), "obsolete");
  EXPECT_EQ(Verdict("varnokeインストールログ.txt"), "(作業結果の判定) **成功**");
  // The registry file shows that the module was really registered, not just copied.
  EXPECT_NE(Read(dir_ / "registry.txt").find("VNDLL.Varnoke]"), std::string::npos);
  EXPECT_NE(Out().find("msgbox: varnoke インストール | Wordの既定のテンプレートフォルダ C:\\Users\\u\\Templates に対し"),
            std::string::npos)
      << Out();
}

TEST_F(InstallerProgramTest, RefusalsAndFailuresChangeNothing) {
  const struct {
    const char* name;
    const char* lines;
  } cases[] = {
      {"Word 14.0", "word.version = 14.0\nanswer = OK\nanswer = OK\n"},
      {"a failing automation call", "word.fails = Version\nanswer = OK\nanswer = OK\n"},
      {"no Word", "word = no\nanswer = OK\nanswer = OK\n"},
  };
  // The rows share one folder tree, so each also starts from what the row before left; a change
  // made by one would show in the next.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A refusal still ends with status 0, so the folders and the registry file have to show that
    // nothing was done.
    EXPECT_EQ(Run("varnoke_install", c.lines), 0) << Read(dir_ / "err.txt");
    EXPECT_EQ(Names("drives/C/Users/u/Templates"), (std::vector<std::string>{"vnkt.dot", "vnkt.dotm"}));
    EXPECT_EQ(Names("drives/C/kit/setup"), std::vector<std::string>{});
    EXPECT_EQ(Read(dir_ / "registry.txt"), "<missing>");
  }
}

TEST_F(InstallerProgramTest, UnknownBitnessFails) {
  // With Word not listed among the processes its bitness stays unknown. The run still exits with
  // 0, and just the verdict in the log tells of the failure.
  ASSERT_EQ(Run("varnoke_install", "word.listed = no\nanswer = OK\nanswer = OK\n"), 0) << Read(dir_ / "err.txt");
  EXPECT_EQ(Verdict("varnokeインストールログ.txt"), "(作業結果の判定) **失敗**");
}

TEST_F(InstallerProgramTest, TemplateInstaller) {
  // This installer succeeds without administrator rights.
  ASSERT_EQ(Run("lorvix_install", "administrator = no\nanswer = OK\nanswer = OK\n"), 0) << Read(dir_ / "err.txt");
  EXPECT_EQ(Names("drives/C/Users/u/STARTUP"), std::vector<std::string>{"Lorvix.dotm"});
  EXPECT_EQ(Verdict("ロルヴィクスインストールログ.txt"), "(作業結果の判定) **成功**");
}

TEST_F(InstallerProgramTest, WithoutSandboxOrAnswersTheProgramSaysSo) {
  // Status 2 means that there was no sandbox, as distinct from the 1 of a cancelled run below.
  EXPECT_EQ(Run("varnoke_install", "", false), 2);
  EXPECT_NE(Read(dir_ / "err.txt").find("VARNOKE_SANDBOX"), std::string::npos);
  // No answer for the confirmation: it is closed (a cancel), and the run ends in error.
  EXPECT_EQ(Run("varnoke_install", ""), 1);
  EXPECT_NE(Out().find("インストールはキャンセルされました。"), std::string::npos) << Out();
  EXPECT_EQ(Names("drives/C/Users/u/Templates"), (std::vector<std::string>{"vnkt.dot", "vnkt.dotm"}));
}

}  // namespace
