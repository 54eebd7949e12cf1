// tests/host/VnwordArgumentsTest.cpp - vnword and regsvr32 on wrong and unusual arguments: what they refuse, report and keep.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>

#include "tests/host/VnwordHostTest.h"

namespace fs = std::filesystem;
using testing::HasSubstr;

namespace {

using Outcome = VnwordOutcome;

class VnwordArguments : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-arguments"); }

  void SetUp() override {
    MakeRoot("vn-host-arguments");
    document_ = (root_ / "D" / "doc" / "a.txt").string();
    std::ofstream(document_, std::ios::binary) << "【０００１】\n装置は、制御部１０を備える。\n制御\n";
  }

  // Every file named vnkt_reg.ini under `folder`.
  static std::vector<std::string> SettingsFilesUnder(const fs::path& folder) {
    std::vector<std::string> found;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(folder, ec); it != fs::recursive_directory_iterator(); ++it)
      if (it->path().filename() == "vnkt_reg.ini") found.push_back(it->path().string());
    return found;
  }

  std::string document_;
};

}  // namespace

TEST_F(VnwordArguments, HelpPrintsTheUsage) {
  for (const char* help : {"--help", "-h"}) {
    SCOPED_TRACE(help);
    const Outcome r = Vnword({help});
    EXPECT_EQ(r.code, 0);
    EXPECT_THAT(r.out, HasSubstr("usage: vnword"));
    EXPECT_THAT(r.out, HasSubstr("/home/me/vnkt"));  // both forms of the template folder
    for (const char* option : {"--events", "--ime on|off|on:TEXT", "--encoding utf-8|cp932"})
      EXPECT_THAT(r.out, HasSubstr(option));
    EXPECT_THAT(r.out, HasSubstr("exit status: 0 every step was carried out; 1 a call or a step failed; 2 wrong"));
    EXPECT_THAT(r.out, HasSubstr("; 3 a dialog, message box or file\n  dialog got no usable answer"));
    EXPECT_EQ(r.err, "");
  }
}

TEST_F(VnwordArguments, WrongFilesAndNumbersAreRefused) {
  const std::string folder = (root_ / "D" / "doc").string();
  const std::string big = (root_ / "big.txt").string();
  std::ofstream(big, std::ios::binary) << std::string((1u << 20) + 1, 'x');
  struct Case {
    std::vector<std::string> args;
    const char* mentions;
  } cases[] = {
      // A folder as the document aborted the program; as --script or
      // --answers it was read as empty.
      {{"--root", root_.string(), folder}, "it is a folder"},
      {{"--root", root_.string(), "--answers", folder, document_}, "it is a folder"},
      {{"--root", root_.string(), "--script", folder, document_}, "it is a folder"},
      {{"--root", root_.string(), "--answers", big, document_}, "more than the 1048576 read"},
      // Values beyond 32 bits were cut: 4294967397 ran drive 101.
      {{"--root", root_.string(), "--drive", "4294967397", document_}, "32-bit"},
      {{"--root", root_.string(), "--word-version", "4294969312", document_}, "32-bit"},
  };
  for (Case& c : cases) {
    SCOPED_TRACE(c.mentions);
    c.args.insert(c.args.begin(), "--events");
    const Outcome r = Vnword(c.args);
    EXPECT_EQ(r.code, 2);
    EXPECT_THAT(r.err, HasSubstr(c.mentions));
    EXPECT_THAT(r.out, testing::Not(HasSubstr("event:")));
  }
}

TEST_F(VnwordArguments, ALineBreakInTheNeedleIsAParagraphBreak) {
  for (const char* needle : {"備える。\n制", "備える。\r\n制"}) {
    const Outcome r = Vnword({"--root", root_.string(), "--dot", "C:\\dot", "--caret-after", needle, document_});
    EXPECT_EQ(r.code, 0) << r.err;
    EXPECT_THAT(r.out, HasSubstr("document: 制|御"));
  }
}

TEST_F(VnwordArguments, TemplateFolderThatCannotHoldTheSettingsIsReported) {
  fs::remove_all(root_ / "C");
  std::ofstream(root_ / "C", std::ios::binary) << "a file where drive C's folder would be";
  const Outcome r = Vnword({"--root", root_.string(), "--events", "--dot", "C:\\dot", "--caret-after", "\r制御", "--drive",
                        "101", document_});
  EXPECT_EQ(r.code, 0) << r.err;  // the run goes on
  EXPECT_THAT(r.err, HasSubstr("the template folder C:\\dot"));
  EXPECT_THAT(r.out, HasSubstr("event: TypeText(\"制御部１０\")"));
  EXPECT_TRUE(SettingsFilesUnder(root_).empty());

  // An empty root was the default root: the settings landed elsewhere.
  const fs::path fallback = root_ / "default-root";
  ::setenv("VN_FS_ROOT", fallback.c_str(), 1);
  const Outcome empty = Vnword({"--root", "", "--dot", "C:\\dot", "--caret-after", "\r制御", "--drive", "101", document_});
  ::unsetenv("VN_FS_ROOT");
  EXPECT_EQ(empty.code, 0) << empty.err;
  EXPECT_THAT(empty.err, HasSubstr("--root ''"));
  EXPECT_FALSE(fs::exists(fallback));
}

TEST_F(VnwordArguments, TemplateFolderAsAHostFolderOrUnderTheRoot) {
  // A host folder was taken as a Windows path under the root
  // (drives/C/home/me/vnkt), and the user's own folder stayed empty.
  const fs::path own = root_ / "t";
  const Outcome host = Vnword({"--root", root_.string(), "--events", "--dot", own.string(), "--caret-after", "\r制御", "--drive",
                           "101", document_});
  EXPECT_EQ(host.code, 0) << host.err;
  EXPECT_THAT(host.out, HasSubstr("event: TypeText(\"制御部１０\")"));
  EXPECT_EQ(SettingsFilesUnder(root_), std::vector<std::string>{(own / "vnkt_reg.ini").string()});

  fs::remove_all(own);
  const Outcome windows = Vnword({"--root", root_.string(), "--dot", "C:\\vnkt", "--caret-after", "\r制御", "--drive",
                              "101", document_});
  EXPECT_EQ(windows.code, 0) << windows.err;
  EXPECT_EQ(SettingsFilesUnder(root_), std::vector<std::string>{(root_ / "C" / "vnkt" / "vnkt_reg.ini").string()});
}

// A document inside the host folder given to --dot had no folder for the
// kernel (DocFolder was computed against the root only): the commands that
// write beside it refused it as never saved.
TEST_F(VnwordArguments, ADocumentInsideTheHostTemplateFolderHasItsFolder) {
  const fs::path own = root_ / "own";
  fs::create_directories(own / "case 1");
  const fs::path document = own / "case 1" / "a.txt";
  fs::copy_file(document_, document);
  std::ofstream(root_ / "answers.txt", std::ios::binary) << "OK\nいいえ\nOK\n";
  const Outcome r = Vnword({"--root", root_.string(), "--dot", own.string(), "--answers",
                            (root_ / "answers.txt").string(), "--caret", "0", "--command", "ftx", document.string()});
  EXPECT_EQ(r.code, 0) << r.err;
  EXPECT_THAT(r.out, testing::Not(HasSubstr("保存してから実行する必要があります")));
  EXPECT_TRUE(fs::exists(own / "case 1" / "a.txt_fugouinfo.xml")) << r.out;
  EXPECT_TRUE(fs::exists(own / "vnkt_reg.ini"));

  // A folder "e" under the root is no drive (drive E: is the folder "E"):
  // the document there has no folder, rather than E:\'s.
  fs::create_directories(root_ / "e");
  fs::copy_file(document_, root_ / "e" / "a.txt");
  std::ofstream(root_ / "answers.txt", std::ios::binary | std::ios::trunc) << "OK\n";
  const Outcome lower = Vnword({"--root", root_.string(), "--dot", "C:\\dot", "--answers",
                                (root_ / "answers.txt").string(), "--caret", "0", "--command", "ftx",
                                (root_ / "e" / "a.txt").string()});
  EXPECT_THAT(lower.out, HasSubstr("保存してから実行する必要があります"));
  EXPECT_FALSE(fs::exists(root_ / "E"));
}

TEST_F(VnwordArguments, RegistryProblemsSayWhy) {
  const std::string saved = std::getenv("VARNOKE_REGISTRY");
  const std::string corrupt = (root_ / "corrupt.txt").string();
  std::ofstream(corrupt, std::ios::binary) << "[HKEY_CURRENT_USER\\Software\\Classes\\X]\nnot a value\n";
  ::setenv("VARNOKE_REGISTRY", corrupt.c_str(), 1);
  const Outcome r = Vnword({"--root", root_.string(), "--dot", "C:\\dot", document_});
  // The registration tool reports what the module could not do.
  RegisterRequest request;
  request.modulePath = std::string(VN_BINARY_DIR) + "/comserver/libvndll.so";
  std::string error;
  const int hr = RunRegistration(request, error);
  ::setenv("VARNOKE_REGISTRY", saved.c_str(), 1);

  EXPECT_EQ(r.code, 1);
  EXPECT_THAT(r.err, HasSubstr("corrupt.txt:2: not a registry line"));
  EXPECT_LT(hr, 0);
  EXPECT_THAT(error, HasSubstr("DllRegisterServer in "));
  EXPECT_THAT(error, HasSubstr("corrupt.txt:2: not a registry line"));

  request.modulePath = std::string("/x/libvndll.so\0y", 16);
  EXPECT_LT(RunRegistration(request, error), 0);
  EXPECT_THAT(error, HasSubstr("holds a NUL"));
}
