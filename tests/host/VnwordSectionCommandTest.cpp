// vnword on the real module: the section commands, the paragraph jump, cic and n.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include "tests/host/VnwordHostTest.h"

using testing::ElementsAre;
using testing::IsSupersetOf;

namespace {

// Claims 1 and 3 are independent.
constexpr char kDocument[] =
    "【書類名】特許請求の範囲\n"
    "【請求項１】\n　容器と、前記容器を覆う蓋と、を備える装置。\n"
    "【請求項２】\n　前記蓋は透明である請求項１に記載の装置。\n"
    "【請求項３】\n　容器に蓋をする方法。\n"
    "【書類名】明細書\n"
    "【発明の名称】装置\n"
    "【０００１】\n　本発明は容器に関する。\n"
    "【００１２】\n　容器１０は樹脂製である。\n"
    "ここに\n";

// Every run uses the same document and the two claim formats that SetUp stores. In them <cn>
// becomes the claim's number and <cin> its place among the independent claims, so claim 3 gives ３
// for the first and ２ for the second.
class VnwordSectionCommand : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-sections"); }
  void SetUp() override {
    MakeRoot("vn-host-sections");
    // The settings must be in place before vnword runs, as the format entries in the menus are
    // made from them.
    std::ofstream(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary)
        << "\xEF\xBB\xBF"
        << "Format_Claim\\0101=請求項<cn>においては、<～した>ものである。\r\n"
        << "Format_Claim\\0201=第<cin>の観点の<hms>は\r\n";
  }

  // The printed lines of interest (menus, events but StatusBarOut, status texts) of `steps`
  // run with the caret after "ここに".
  std::vector<std::string> Run(const std::vector<std::string>& steps) {
    std::ofstream(root_ / "D" / "doc" / "a.txt", std::ios::binary) << kDocument;
    std::vector<std::string> args{"--root", root_.string(), "--events", "--dot", "C:\\dot", "--caret-after", "ここに"};
    args.insert(args.end(), steps.begin(), steps.end());
    args.push_back((root_ / "D" / "doc" / "a.txt").string());
    std::vector<std::string> kept;
    // Other lines, such as the document line, are dropped. StatusBarOut events go too, so that the
    // exact lists below hold a status text once, as its "status: " line.
    for (const std::string& l : RunLines(args))
      if ((l.rfind("event: ", 0) == 0 && l.rfind("event: StatusBarOut", 0) != 0) || l.rfind("menu: ", 0) == 0 ||
          l.rfind("status: ", 0) == 0)
        kept.push_back(l);
    return kept;
  }
};

TEST_F(VnwordSectionCommand, ActionsMenusAndInputs) {
  // The text is typed without the full-width space that opens the claim's line and without its
  // line end.
  EXPECT_THAT(Run({"--command", "c3s"}),
              ElementsAre("event: UndoRecordStart(\"vn入力[請求項３-そのまま]\")", "event: TypeText(\"容器に蓋をする方法。\")",
                          "event: UndoRecordEnd()",
                          "status: varnoke発動（コマンドドライブ）。コマンド文字列「c3s」を認識し、【請求項３】の内容をそのままの形で入力しました。"));
  const auto all = Run({"--command", "c"});
  // Separators begin with "menu: " as well and are part of the 30.
  EXPECT_EQ(std::count_if(all.begin(), all.end(), [](const std::string& l) { return l.rfind("menu: ", 0) == 0; }), 30);
  // Each claim takes eight entries: claim 1 has 1 to 8, claim 2 has 9 to 16 and claim 3 has 17 to
  // 24. Entry 14 thus belongs to claim 2, which depends on claim 1 and has no place among the
  // independent ones; its format shows × and is disabled.
  EXPECT_THAT(all, IsSupersetOf({"menu: 1. 【請求項１】  (&1) >", "menu:   2. 挿入−そのまま(&S)",
                                 "menu:   4. 挿入−フォーマットに従って(&F) >",
                                 "menu:     5. 請求項１においては、<～した>ものである。  (&1)",
                                 "menu:     14. 第×の観点の○○は  (&2) (disabled)", "menu:   23. ジャンプ(&J)",
                                 "menu: 17. 【請求項３】  (&3) >", "menu:   24. 内容の表示(&V)"}));
  EXPECT_THAT(Run({"--command", "c3f"}),
              ElementsAre("status: ", "menu: 1. 請求項３においては、<～した>ものである。  (&1)",
                          "menu: 2. 第２の観点の○○は  (&2)"));
  // Claim 2 is left out here, so claim 3 begins at entry 9 instead of 17, and its second format is
  // entry 14 with ２ filled in.
  EXPECT_THAT(Run({"--command", "ci"}),
              IsSupersetOf({"menu: 1. 1番目の独立請求項…【請求項１】  (&1) >",
                            "menu: 9. 2番目の独立請求項…【請求項３】  (&2) >", "menu:     14. 第２の観点の○○は  (&2)"}));
  // The selection ends 18 characters before the caret: 3 for ここに, 14 for the paragraph with its
  // line end and 1 for the line end after the number. It starts 6 further back, which covers
  // 【００１２】.
  EXPECT_THAT(Run({"--command", "0012"}),
              ElementsAre("event: SelectionExpand(6, -18)",
                          "status: varnoke発動（コマンドドライブ）。コマンド文字列「0012」を認識し、【００１２】の欄にジャンプしました。"));
  EXPECT_THAT(Run({"--command", "cic"}),
              ElementsAre("event: UndoRecordStart(\"vn補完(２)\")", "event: TypeText(\"２\")", "event: UndoRecordEnd()",
                          "status: varnoke発動（コマンドドライブ）。コマンド文字列「cic」を認識し、独立請求項の数「２」を入力しました。"));
  // The title field's 装置 was offered already from claim 1.
  EXPECT_THAT(Run({"--command", "n"}),
              ElementsAre("status: ", "menu: 1. 装置　〔請求項１〕  (&J)", "menu: 2. 方法　〔請求項３〕  (&K)",
                          "menu: ----", "menu: 3. キャンセル(&A)"));
}

// The claim's closing noun 方法 gives way to the format's own もの, so 容器に蓋をする方法 is typed as
// 容器に蓋をするものである. The status names the command as c3f1, the typed c3f with the number of the picked
// format.
TEST_F(VnwordSectionCommand, APickedFormatTypesTheClaimThroughIt) {
  const auto lines = Run({"--command", "c3f", "--pick", "1"});
  EXPECT_THAT(lines, IsSupersetOf({"event: UndoRecordStart(\"vn入力[請求項３-フォーマット入力]\")",
                                   "event: TypeText(\"請求項３においては、容器に蓋をするものである。\")",
                                   "status: varnoke発動（コマンドドライブ）。コマンド文字列「c3f1」が認識され、"
                                   "【請求項３】の内容が≪フォーマット1≫に従って入力されました。"}));
  // Only the title is typed; the claim reference and the access key belong to the caption.
  const auto title = Run({"--command", "n", "--pick", "方法　〔請求項３〕  (&K)"});
  EXPECT_THAT(title, IsSupersetOf({"event: TypeText(\"方法\")",
                                   "status: varnoke発動（コマンドドライブ）。コマンド文字列「n」を認識し、発明の名称『方法』を入力しました。"}));
}

}  // namespace
