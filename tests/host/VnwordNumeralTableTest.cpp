// vnword on the real module: the simple numeral table and its options, as a user meets them.
//
// Each case copies the fixture application under a fresh file-system root,
// runs vnword with its answers and reads the report document vnword printed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "host/vnword/ReportDocument.h"
#include "kernel/api/VarnokeEvents.h"
#include "tests/host/VnwordDocumentTest.h"

namespace fs = std::filesystem;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

class VnwordNumeralTable : public VnwordDocumentTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-numeraltable"); }
  void SetUp() override { OpenFixture("vn-host-numeraltable", "numeral-table.txt"); }
};

}  // namespace

TEST_F(VnwordNumeralTable, TheCommandPrintsTheReportAndItsSummary) {
  const auto lines = Run({"--caret", "0", "--command", "ft"}, "OK\n");
  EXPECT_THAT(Starting(lines, "report: "),
              AllOf(Contains("report: new for \"numeral-table.txt\""), Contains("report: title \"簡易符号表（varnoke）\""),
                    // 基板１０ and 支持板１０ share a numeral: the marked line, in yellow.
                    Contains(AllOf(HasSubstr(" 第１基板１０ "), EndsWith(" yellow"))),
                    Contains(AllOf(HasSubstr(" 支持板１０ "), EndsWith(" yellow"))),
                    Contains(AllOf(HasSubstr(" 蓋体（図示せず）３０ "), Not(HasSubstr("yellow")))),
                    Contains("report: section \"　　−−■符号の揺れが以下のとおり検出されました。\""),
                    Contains(AllOf(HasSubstr(" ピン４１ "), EndsWith(" turquoise"))),
                    Contains(StartsWith("report: finish \"【基板１０】")), Not(Contains(HasSubstr("請求項１")))));
  // The progress window of this Word side is repainted as it changes: the
  // run makes no pauses for it, and the fixed clock does not move.
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("msgbox: 簡易符号表の作成 | 簡易符号表の作成が終了しました。 / "),
                                    HasSubstr("箇所の要素名と符号を検出しました。 / 符号表作成に要した時間は、0.0秒でした。"))));
  // The report opened after the paragraph of the caret was left alone.
  EXPECT_EQ(lines.back(), "document: |【書類名】明細書");
}

// The report was printed twice: once as the events that typed it, once as
// the report document. A user now reads it once; the events are there with
// --events, one report line per event that typed a line.
TEST_F(VnwordNumeralTable, WithoutEventsTheReportIsPrintedOnce) {
  std::ofstream(root_ / "answers.txt", std::ios::binary) << "OK\n";
  std::vector<std::string> args{"--root", root_.string(), "--dot", "C:\\dot", "--answers",
                                (root_ / "answers.txt").string(), "--caret", "0", "--command", "ft",
                                Document().string()};
  const auto plain = RunLines(args);
  EXPECT_THAT(plain, Not(Contains(StartsWith("event: "))));
  const auto reportLines = Starting(plain, "report: line ");
  EXPECT_THAT(reportLines, Not(IsEmpty()));
  args.insert(args.begin(), "--events");
  const auto traced = RunLines(args);
  EXPECT_EQ(Starting(traced, "event: FTTypeText(").size(), reportLines.size());
  EXPECT_EQ(Starting(traced, "report: "), Starting(plain, "report: "));
}

TEST_F(VnwordNumeralTable, ASelectionRunIsTitledAsSuch) {
  const auto lines = Run({"--select", "96:130", "--command", "ft"}, "はい\nOK\n");
  EXPECT_THAT(lines, Contains(StartsWith("msgbox: varnoke  簡易符号表の作成 | 選択範囲が設定されています。")));
  EXPECT_THAT(lines, Contains("report: title \"簡易符号表（varnoke）《選択範囲のみ》\""));
  EXPECT_THAT(Starting(lines, "report: line"), Not(Contains(HasSubstr("ピン４０"))));
}

TEST_F(VnwordNumeralTable, ASplitAtDocumentNamesGivesOneSectionPerPart) {
  Settings("Option_Fugouhyou\\Kugiri=True\nOption_Fugouhyou\\DisUniteCheck_Fugou=False\n");
  const auto lines = Run({"--caret", "0", "--command", "ft"}, "OK\n");
  EXPECT_THAT(Starting(lines, "report: section"),
              ElementsAre("report: section \"【書類名】明細書\"", "report: section \"【書類名】特許請求の範囲\""));
  // Each part's jump records reach the end of the report.
  EXPECT_THAT(lines, Contains(AllOf(StartsWith("report: finish \"【基板１０】"), HasSubstr("【軸５０】"))));
}

TEST_F(VnwordNumeralTable, WithDeletionsShownInlineTheMenuPathStopsAtTheGuard) {
  std::ostringstream out, err;
  std::istringstream terminal("escape\n");
  const std::vector<std::string> args{"--root", root_.string(), "--events", "--dot", "C:\\dot", "--deletions-inline", "--caret",
                                      "0", "--drive", "103", "--pick", "簡易符号表の自動作成(&T)",
                                      Document().string()};
  ASSERT_EQ(RunVnword(args, out, err, &terminal), 0) << err.str();
  EXPECT_THAT(err.str(), HasSubstr("符号表の作成処理が中止されました。"));
  EXPECT_THAT(err.str(), HasSubstr("（これで符号表を作成できる状態になります。"));
  EXPECT_THAT(out.str(), Not(HasSubstr("FTDocAdd")));
  EXPECT_THAT(out.str(), Not(HasSubstr("report: ")));
}

TEST_F(VnwordNumeralTable, OptionsRefuseBadHeadingsThenSaveAndMakeTheTable) {
  // Dialog 217: split at the user's headings with a pattern that does not
  // compile (refused, the dialog stays), corrected, then 符号表をすぐに作成.
  const auto lines = Run({"--caret", "0", "--command", "ftopt"},
                         "check:238|check:241|208=【a】(|#1|208=【変形例】|#3\nOK\nOK\n");
  EXPECT_THAT(lines, Contains(StartsWith("msgbox: 正規表現の正当性チェック | [区切り]-[その他]の欄で、以下の正規表現エラーが発生しました。")));
  EXPECT_THAT(lines, Contains("report: title \"簡易符号表（varnoke）\""));
  std::ifstream ini(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary);
  std::stringstream stored;
  stored << ini.rdbuf();
  EXPECT_THAT(stored.str(), HasSubstr("kugiriothertext=【変形例】"));
}

TEST(ReportDocument, EventsBuildTheReportThatFTDocAddOpened) {
  std::vector<ReportDocument> reports;
  EXPECT_FALSE(ApplyReportEvent(reports, {DISPID_FTTypeTextSec, {std::u16string(u"早すぎる")}}));
  EXPECT_TRUE(reports.empty());
  ASSERT_TRUE(ApplyReportEvent(reports, {DISPID_FTDocAdd, {std::u16string(u"a.docx")}}));
  ApplyReportEvent(reports, {DISPID_FTOutputTitle, {std::u16string(u"題")}});
  ApplyReportEvent(reports, {DISPID_FTTypeText,
                             {std::u16string(u"左の前記"), std::u16string(u"基板"), std::u16string(u"１０"),
                              std::u16string(u"右"), 3, 2, -1}});
  ApplyReportEvent(reports, {DISPID_FTTypeText,
                             {std::u16string(u""), std::u16string(u""), std::u16string(u"５"), std::u16string(u""), 0,
                              9, 0}});
  EXPECT_THAT(PrintedReport(reports[0]),
              ElementsAre("report: new for \"a.docx\"", "report: title \"題\"",
                          "report: line \"左の前記\" 基板１０ \"右\" turquoise pink \"前記\" right",
                          "report: line \"\" ５ \"\"", "report: not finished"));
}
