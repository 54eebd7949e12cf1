// vnword on the real module: the Tools dialog and the small document tools as a user meets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/host/VnwordHostTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Runs vnword end to end against a throwaway root and checks what it prints and stores. A test may
// first seed the settings file, then passes its command-line steps together with scripted dialog
// answers, and matches the returned lines for dialogs, events and follow-on macros. The settings
// file is read back afterwards to see what the run saved. Seeding has to come before the run,
// since both use the same file under the root's C/dot folder.
class VnwordTools : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-tools"); }
  void SetUp() override {
    MakeRoot("vn-host-tools");
    std::ofstream(root_ / "D" / "doc" / "特許明細書.docx", std::ios::binary)
        << "【書類名】明細書\n【０００１】\n本発明は散水装置に関する。\n";
  }

  // Replaces the whole file, so a second call drops the lines of the first.
  void Settings(const std::string& lines) {
    std::ofstream(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary) << "\xEF\xBB\xBF" << lines;
  }
  // Reads in binary, so the CR LF line ends stay visible to the caller; a missing file gives an
  // empty string.
  std::string SettingsFile() const {
    std::ifstream in(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  // The steps go between the fixed options and the document path, which must stay last.
  std::vector<std::string> Run(const std::vector<std::string>& steps, const std::string& answers) {
    std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
    std::vector<std::string> args{"--root", root_.string(), "--events", "--dot", "C:\\dot", "--answers",
                                  (root_ / "answers.txt").string()};
    args.insert(args.end(), steps.begin(), steps.end());
    args.push_back((root_ / "D" / "doc" / "特許明細書.docx").string());
    return RunLines(args);
  }
};

}  // namespace

TEST_F(VnwordTools, TheToolsDialogOpensOnTheStoredPageAndRunsTheTool) {
  // Page 3 is stored: its button 306 converts revisions (page 1's 306 would
  // delete paragraph numbers). Italic, blanks left out.
  Settings("option\\toolsdialogpage=3");
  const auto lines = Run({"--drive", "104"}, "#306\ncheck:335|実行\n");
  EXPECT_THAT(lines, Contains("dialog: 253 varnoke ツール群 -> 44"));
  EXPECT_THAT(lines, Contains("dialog: 249 書式の選択 -> 1 実行"));
  EXPECT_THAT(lines, Contains("next: VBA_RevToFontConvert4C"));
  EXPECT_THAT(SettingsFile(), HasSubstr("option\\toolsdialogpage=3"));
  // One substring spans both keys, so it also pins their order and the CR LF between them.
  EXPECT_THAT(SettingsFile(), HasSubstr("option\\revconvertdecoration=4\r\noption\\revconvertcrspace=False"));
}

TEST_F(VnwordTools, RevisionsToADecorationFromTheCommandWindow) {
  const auto lines = Run({"--command", "rf"}, "select:371=0|実行\n");
  EXPECT_THAT(lines, Contains("dialog: 205 -> 1"));
  // The whole line is compared, so the blank at the end counts.
  EXPECT_THAT(lines, Contains("next: VBA_RevToFontConvert1 "));
}

TEST_F(VnwordTools, AcceptedRevisionsCloneBesideTheDocument) {
  const auto lines = Run({"--command", "car"}, "enter\nOK\n");
  EXPECT_THAT(lines, Contains(HasSubstr("特許明細書_変更履歴承諾.docx")));
  // The event line shows each backslash of the path doubled, hence four in this literal.
  EXPECT_THAT(lines, Contains("event: CloneSaveAcceptAllRevisions(\"D:\\\\doc\\\\特許明細書_変更履歴承諾.docx\")"));
  EXPECT_THAT(lines, Contains(HasSubstr("クローン文書の作成処理が完了しました。")));
}

TEST_F(VnwordTools, AutomaticBookmarksFromTheCommandWindow) {
  const auto lines = Run({"--command", "b", "--command", "bb", "--command", "bda"}, "");
  // Only the start of the new bookmark's name is fixed here; the jump and the deletion below take
  // the bare prefix.
  EXPECT_THAT(lines, Contains(StartsWith("event: ToggleBookmarkToCurrentPos(\"vn_autobm_20")));
  EXPECT_THAT(lines, Contains("event: JumpToBookmark(\"vn_autobm_\")"));
  EXPECT_THAT(lines, Contains("event: DeleteAllBookmark(\"vn_autobm_\")"));
}
