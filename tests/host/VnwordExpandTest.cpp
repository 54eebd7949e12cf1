// vnword on the real module: a numeric-expansion format typed from the command window and from the main menu.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/host/VnwordHostTest.h"

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;
using testing::StartsWith;

namespace {

// Expands a stored numeric format into text at the caret, once through the command window and once
// through the main menu. A test first writes the format with Settings, then Run places the caret
// behind the last claim, plays the answers and returns the printed lines. Events reduces those to
// the calls that edit the document. Settings must come before Run, because vnword finds the format
// in the file it writes.
class VnwordExpand : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-expand"); }
  void SetUp() override {
    MakeRoot("vn-host-expand");
    std::ofstream(Document(), std::ios::binary)
        << "【書類名】特許請求の範囲\n"
        << "【請求項１】\n　容器と蓋とを備える装置。\n"
        << "【請求項２】\n　請求項１に記載の装置。\n"
        << "【請求項３】\n　請求項１に記載の装置。\n"
        << "【請求項４】\n　容器に蓋をする方法。\n"
        << "【請求項５】\n　請求項４に記載の方法。\n";
  }
  fs::path Document() const { return root_ / "D" / "doc" / "a.txt"; }
  // Replaces the whole settings file, so one call has to hold every line a test needs.
  void Settings(const std::string& lines) {
    std::ofstream(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary) << "\xEF\xBB\xBF" << lines;
  }
  std::vector<std::string> Run(const std::vector<std::string>& steps, const std::string& answers) {
    std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
    // 記載の方法。 occurs only at the end of claim 5, the other dependent claims ending in 装置, so the
    // caret always lands behind the last claim.
    std::vector<std::string> args{"--root", root_.string(), "--events", "--dot", "C:\\dot", "--answers",
                                  (root_ / "answers.txt").string(), "--caret-after", "記載の方法。"};
    args.insert(args.end(), steps.begin(), steps.end());
    args.push_back(Document().string());
    return RunLines(args);
  }
  static std::vector<std::string> Events(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.rfind("event: ", 0) == 0 && l.rfind("event: StatusBarOut", 0) != 0) out.push_back(l);
    return out;
  }
};

}  // namespace

TEST_F(VnwordExpand, TheCommandTypesTheNextClaimHeadings) {
  // Entry 01 has its text under 0101 and its name under 01n. The name is what the status line
  // quotes, and <n> is where each number goes.
  Settings("Format_Expand\\0101=【請求項<n>】<~@r@~>\r\nFormat_Expand\\01n=請求項見出し\r\n");
  // Dialog 232 takes its first row; the range box gets 6-8.
  const auto lines = Run({"--command", "exf"}, "\n63001=6-8|OK\n");
  const auto events = Events(lines);
  // An exact count is possible here because nothing follows the typing. The printed lines are
  // added to a failure to show what ran instead.
  ASSERT_EQ(events.size(), 4u) << testing::PrintToString(lines);
  EXPECT_EQ(events[0], "event: UndoRecordStart(\"vn入力[フォーマット数値展開]\")");
  EXPECT_EQ(events[1], "event: SelectionExpand(0, 0)");
  EXPECT_THAT(events[2], AllOf(StartsWith("event: TypeText("), HasSubstr("【請求項６】"), HasSubstr("【請求項７】"),
                               HasSubstr("【請求項８】")));
  EXPECT_EQ(events[3], "event: UndoRecordEnd()");
  EXPECT_THAT(lines, Contains("status: varnoke発動（コマンドドライブ）。コマンド文字列「exf」が認識され、"
                              "数値展開入力用フォーマット《請求項見出し》を範囲〈6-8〉に従って展開して入力しました。"));
}

TEST_F(VnwordExpand, TheMenuRepeatsTheParagraphFormatAndHandsBackTheRenumbering) {
  // The starting set's entry 01, as the installer stores it.
  Settings("Format_Expand\\0101=<~@wsp@~>【００００】<~@r@~><~@wsp@~><~@r@~>\r\nFormat_Expand\\0102=\r\n"
           "Format_Expand\\01n=段落番号\r\n");
  // The number 3 alone is a repeat count, not a range, since this format has no <n>. はい then
  // accepts the renumbering, and OK closes its report.
  const auto lines =
      Run({"--drive", "103", "--pick", "フォーマットの数値展開入力(&F)"}, "\n63001=3|OK\nはい\nOK\n");
  const auto events = Events(lines);
  // Only a minimum is required, because the renumbering adds events of its own after the typing.
  ASSERT_GE(events.size(), 4u) << testing::PrintToString(lines);
  EXPECT_EQ(events[0], "event: UndoRecordStart(\"vn入力[フォーマット数値展開]\")");
  EXPECT_THAT(events[2], StartsWith("event: TypeText("));
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("msgbox: フォーマットの出力 | フォーマット《段落番号》を3回繰り返して入力しました。"),
                                    HasSubstr("段落番号の振直しも行いますか？"))));
  // The accepted renumbering is not done within the first command: it is handed on as a parameter
  // list, which starts the next one.
  EXPECT_THAT(lines, Contains("next: @||@Code=2006@||@MsgOut=True@||@"));
  // vnword hands the list back: the paragraph numbers are renumbered and reported.
  EXPECT_THAT(lines, Contains("event: UndoRecordStart(\"vn段落番号振り直し\")"));
  EXPECT_THAT(lines, Contains(StartsWith("msgbox: 段落番号の振り直し | 段落番号の振り直しが完了しました。")));
}
