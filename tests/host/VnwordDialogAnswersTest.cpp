// vnword on the real module: dialogs, message boxes and file dialogs as a
// script and a user at the terminal answer them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "tests/host/VnwordHostTest.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

struct Outcome {
  int code = 0;
  std::string out, err;
};

class VnwordDialogAnswers : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-answers"); }
  void SetUp() override {
    MakeRoot("vn-host-answers");
    fs::copy_file(fs::path(VN_SOURCE_DIR) / "tests" / "host" / "fixtures" / "numeral-table.txt", Document());
  }
  fs::path Document() const { return root_ / "D" / "doc" / "numeral-table.txt"; }

  // vnword on the fixture with `steps`; `answers` as the answers file when
  // given, `terminal` as what the user types at the terminal when given.
  Outcome Run(const std::vector<std::string>& steps, const std::string* answers,
              const std::string* terminal = nullptr) {
    std::vector<std::string> args{"--root", root_.string(), "--dot", "C:\\dot"};
    if (answers) {
      std::ofstream(root_ / "answers.txt", std::ios::binary | std::ios::trunc) << *answers;
      args.insert(args.end(), {"--answers", (root_ / "answers.txt").string()});
    }
    args.insert(args.end(), steps.begin(), steps.end());
    args.push_back(Document().string());
    std::ostringstream out, err;
    std::istringstream typed(terminal ? *terminal : "");
    Outcome r;
    r.code = RunVnword(args, out, err, terminal ? &typed : nullptr);
    r.out = out.str();
    r.err = err.str();
    return r;
  }
};

}  // namespace

// A dialog nobody answered was closed, an "error:" line said so, and vnword
// still exited 0: a script could not tell.
TEST_F(VnwordDialogAnswers, ADialogWithoutAnAnswerEndsTheRunWithItsOwnStatus) {
  struct Case {
    const char* label;
    std::vector<std::string> steps;
    std::string answers;
    const char* error;
  } cases[] = {
      {"a message box", {"--caret", "0", "--command", "ft"}, "", "error: no answer for dialog 61000"},
      {"a file dialog", {"--caret", "0", "--command", "ld"}, "", "error: no answer for file dialog"},
      {"an answer that cannot be played", {"--caret", "0", "--command", "ftopt"}, "#4711\n",
       "error: dialog 217: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    const Outcome r = Run(c.steps, &c.answers);
    EXPECT_EQ(r.code, kExitNoAnswer) << r.err;
    EXPECT_THAT(r.out, HasSubstr(c.error));
    EXPECT_THAT(r.err, HasSubstr("left without a usable answer"));
  }
  const std::string answered = "OK\n";
  EXPECT_EQ(Run({"--caret", "0", "--command", "ft"}, &answered).code, kExitDone);
}

// The terminal showed the buttons' captions and the texts only: the check
// boxes, edits and their ids an answer line names were not shown.
TEST_F(VnwordDialogAnswers, TheTerminalShowsEachControlWithTheIdAnAnswerNames) {
  const std::string typed = "uncheck:259|#1\n";
  const Outcome first = Run({"--caret", "0", "--command", "ftopt"}, nullptr, &typed);
  EXPECT_EQ(first.code, kExitDone) << first.err;
  EXPECT_THAT(first.err, AllOf(HasSubstr("dialog 217: 符号表オプションの編集\n"),
                               HasSubstr("  259 check [x] 符号直前の （ ） を飛ばす\n"),
                               HasSubstr("  208 edit \"\" (disabled)\n"),
                               HasSubstr("  #1 [更新して閉じる] (default)\n"), HasSubstr("  #2 [キャンセル]\n"),
                               HasSubstr("    符号表の体裁\n"), HasSubstr("  answer: steps joined by \"|\"")));
  EXPECT_THAT(first.out, HasSubstr("dialog: 217 符号表オプションの編集 -> 1 更新して閉じる"));

  // The answer written from what was shown took: the box is clear now.
  const std::string cancel = "#2\n";
  const Outcome second = Run({"--caret", "0", "--command", "ftopt"}, nullptr, &cancel);
  EXPECT_THAT(second.err, HasSubstr("  259 check [ ] 符号直前の （ ） を飛ばす\n"));

  // A file dialog shows what it offers and the form of its answer.
  const std::string none;
  const Outcome file = Run({"--caret", "0", "--command", "ld"}, nullptr, &none);
  EXPECT_THAT(file.err, AllOf(HasSubstr("open file: 読み込みたいオプション設定ファイル名を指定してください - varnoke\n"
                                        "  folder \"C:\\dot\", name \"\", filter \"varnokeオプションファイル(*.vnopt)|"),
                              HasSubstr("  answer: the file's Windows path")));
  EXPECT_EQ(file.code, kExitNoAnswer);
}

// The open dialog took any answer: CON became CON.txt and was stored as the
// folder last used, a 900 KB line became a 900 KB setting, and a file that
// does not exist was taken. Windows' dialog refuses such names and stays
// open for the next answer; Word's asks for a file that is there.
TEST_F(VnwordDialogAnswers, TheOpenDialogTakesOnlyAFileThatIsThere) {
  const std::string save = "\nD:\\doc\\settings.vnopt\nOK\n";
  ASSERT_EQ(Run({"--caret", "0", "--command", "sv"}, &save).code, kExitDone);

  const std::string longName = "D:\\doc\\" + std::string(300, 'x') + ".vnopt";
  const std::string answers = "CON\nD:\\doc\\none.vnopt\n" + longName + "\nD:\\doc\nsettings.vnopt\nはい\nOK\n";
  const Outcome r = Run({"--caret", "0", "--command", "ld"}, &answers);
  EXPECT_EQ(r.code, kExitDone) << r.err;
  EXPECT_THAT(r.out, AllOf(HasSubstr("-> D:\\doc\\CON.txt (refused: CON.txt is a device name, no file)\n"),
                           HasSubstr("-> D:\\doc\\none.vnopt (refused: no such file)\n"),
                           HasSubstr(".vnopt (refused: the path has 313 characters, more than the 259 Windows takes)\n"),
                           HasSubstr("-> D:\\doc (refused: a folder, no file)\n"),
                           // A name typed alone lies in the dialog's folder.
                           HasSubstr("-> D:\\doc\\settings.vnopt (at "), HasSubstr("設定の読込みが完了しました。")));
  std::ifstream ini(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary);
  const std::string settings{std::istreambuf_iterator<char>(ini), std::istreambuf_iterator<char>()};
  EXPECT_THAT(settings, HasSubstr("lastaccessfolder=D:\\doc\r\n"));
  EXPECT_THAT(settings, Not(HasSubstr("xxxxxxxxxx")));

  // The save dialog keeps Windows' rules too, but needs no file there.
  const std::string saveAgain = "\nnul.vnopt\nD:\\doc\\again\nOK\n";
  const Outcome saved = Run({"--caret", "0", "--command", "sv"}, &saveAgain);
  EXPECT_EQ(saved.code, kExitDone) << saved.err;
  EXPECT_THAT(saved.out, HasSubstr("-> D:\\doc\\nul.vnopt (refused: nul.vnopt is a device name, no file)\n"));
  EXPECT_TRUE(fs::exists(root_ / "D" / "doc" / "again.vnopt"));
}
