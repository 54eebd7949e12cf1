// vnword on the real module: the numeral slide, its marking and the parentheses tool as a user meets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/host/VnwordHostTest.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsSupersetOf;
using testing::Not;
using testing::StartsWith;

namespace {

namespace fs = std::filesystem;

// Each test gets a fresh root holding its own copy of the fixture document. Run() must come before
// Saved(), because Saved() reads the file that the run's --save option names; Document() stays as
// the unedited text to compare with.
class VnwordNumeralTools : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-numerals"); }
  void SetUp() override {
    MakeRoot("vn-host-numerals");
    // copy_file throws if the target exists or its folder does not, so MakeRoot has to come first.
    fs::copy_file(fs::path(VN_SOURCE_DIR) / "tests" / "host" / "fixtures" / "numeral-tools" / "application.txt",
                  Document());
  }
  fs::path Document() const { return root_ / "D" / "doc" / "application.txt"; }
  // Reads in binary so that comparisons are byte for byte. A missing file gives an empty string,
  // not an error.
  std::string Saved() const {
    std::ifstream in(root_ / "saved.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::vector<std::string> Run(const std::vector<std::string>& steps, const std::string& answers) {
    // The temporary stream closes at the end of this statement, so the answers are on disk before
    // vnword starts.
    std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
    std::vector<std::string> args{"--root", root_.string(), "--events", "--dot", "C:\\dot", "--answers",
                                  (root_ / "answers.txt").string()};
    // The steps go before --save and the document path, so the saved text is the result of all of
    // them.
    args.insert(args.end(), steps.begin(), steps.end());
    args.insert(args.end(), {"--save", (root_ / "saved.txt").string(), Document().string()});
    return RunLines(args);
  }
  // Keeps the order of the printed lines, which lets ElementsAre check the order of the marks as
  // well as their number.
  static std::vector<std::string> Starting(const std::vector<std::string>& lines, const std::string& prefix) {
    std::vector<std::string> out;
    for (const auto& l : lines)
      if (l.rfind(prefix, 0) == 0) out.push_back(l);
    return out;
  }
};

}  // namespace

// Numerals from 10 to 30 move up by 5, so 10 becomes 15 and 30 becomes 35. The letters of ２２ａ and
// ２２ｂ survive as ２７ａ and ２７ｂ. 32 and the old 35 lie outside 10 to 30 but inside the shifted span
// 15 to 35: they keep their values and turn red. 5 and 40 lie outside both and turn gray. That
// makes 9 yellow, 2 red and 2 gray marks, the 13 places of the closing message.
TEST_F(VnwordNumeralTools, SlideTenToThirtyByFive) {
  const auto lines = Run({"--caret-after", "架台４０", "--command", "frep"},
                         "#255|259=10|260=30|256=5|select:379=2|置換え実行\nはい\nOK\nOK\n");
  EXPECT_THAT(Starting(lines, "highlight:"),
              ElementsAre(HasSubstr(" yellow １５"),   // 散水装置１０ in the first paragraph
                          HasSubstr(" yellow １５"), HasSubstr(" yellow １７"), HasSubstr(" yellow ２５"), HasSubstr(" yellow ３５"),
                          HasSubstr(" red ３２"), HasSubstr(" red ３５"), HasSubstr(" gray-25 ５"), HasSubstr(" gray-25 ４０"),
                          HasSubstr(" yellow ２５"), HasSubstr(" yellow ２７ａ"), HasSubstr(" yellow ２７ｂ"), HasSubstr(" yellow １７")));
  EXPECT_THAT(lines, Contains(StartsWith("msgbox: 置換え前の干渉チェック | 置き換えた場合に干渉する符号を見つけました(３２)。")));
  EXPECT_THAT(lines, Contains(StartsWith("msgbox: 符号の置換え | 符号の置換えが完了しました。 / 文書中から13箇所の符号が検出され、"
                                         "指定された範囲を満たす9箇所の符号を置き換えました（黄でマーク）。")));
  EXPECT_THAT(lines, Contains("event: UndoRecordStart(\"vn入力[符号の置き換え]\")"));
  EXPECT_THAT(Saved(), HasSubstr("散水装置１５は、本体１７と、ノズル２５と、弁３５と、配管３２と、ポンプ３５と、台５と、架台４０とを備える。"));
  EXPECT_THAT(Saved(), HasSubstr("【０００４】\n１０　散水装置\n"));  // the list of numerals is no running text
  // The bar shows the caret, which must still follow 架台４０ after the numerals before it were
  // retyped.
  EXPECT_THAT(lines, Contains("document: 図１に示すように、散水装置１５は、本体１７と、ノズル２５と、弁３５と、配管３２と、"
                              "ポンプ３５と、台５と、架台４０|とを備える。"));
}

// With a step of -10 over 10 to 12, 10 becomes 0 and turns green, while 12 becomes 2 and stays an
// ordinary yellow replacement. 20 is out of range and keeps its value. Only these two kinds of
// mark are required here; other highlights may be present.
TEST_F(VnwordNumeralTools, ZeroOrLessInGreen) {
  const auto lines = Run({"--command", "frep"}, "#255|259=10|260=12|256=-10|select:379=0|置換え実行\nはい\nOK\n");
  EXPECT_THAT(Starting(lines, "highlight:"), IsSupersetOf({HasSubstr(" green ０"), HasSubstr(" yellow ２")}));
  EXPECT_THAT(lines, Contains(HasSubstr("置換えの結果、ゼロ又はマイナスとなってしまった符号（2箇所）がありました（特に緑でマーク）。")));
  EXPECT_THAT(Saved(), HasSubstr("散水装置０は、本体２と、ノズル２０と"));
}

// The range 20 to 22 takes in ２２ａ and ２２ｂ, since the letter does not count in the comparison.
// Unlike the slide, marking leaves numerals outside the range without any highlight, so exactly
// four marks appear.
TEST_F(VnwordNumeralTools, MarkingOnlyMarks) {
  const auto lines = Run({"--command", "fm"}, "#255|259=20|260=22|マークする\nOK\n");
  EXPECT_THAT(Starting(lines, "highlight:"),
              ElementsAre(HasSubstr(" yellow ２０"), HasSubstr(" yellow ２０"), HasSubstr(" yellow ２２ａ"), HasSubstr(" yellow ２２ｂ")));
  EXPECT_THAT(lines, Not(Contains(StartsWith("event: TypeText"))));
  EXPECT_THAT(lines, Contains(StartsWith("msgbox: 符号のマーク | 符号のマークが完了しました。")));
  // Marking may change highlights but no text, so the saved bytes must equal the input.
  std::ifstream original(Document(), std::ios::binary);
  EXPECT_EQ(Saved(), std::string(std::istreambuf_iterator<char>(original), std::istreambuf_iterator<char>()));
}

// Both commands run in one session, so the second works on the text that the first left. Each
// takes three answers: the dialog, はい and OK. The first adds parentheses at 12 of 13 places, and
// the second must find just those 12.
TEST_F(VnwordNumeralTools, ParenthesesAddedThenRemoved) {
  const auto lines = Run({"--command", "fk", "--command", "fk"},
                         "#301|処理を実行\nはい\nOK\n#302|処理を実行\nはい\nOK\n");
  const auto reports = Starting(lines, "msgbox: カッコの");
  ASSERT_EQ(reports.size(), 2u);
  // 図１ and 請求項２ are counted apart; the list's １０ at the start of a line names no element.
  EXPECT_THAT(reports[0], HasSubstr("英数字（段落番号などを除く）は13箇所見つかり、そのうち12箇所について、"
                                    "カッコが追加されました（黄色の蛍光ペン）。 / "
                                    "　カッコを追加しなかった箇所は1箇所ありました（グレーの蛍光ペン）。"));
  EXPECT_THAT(reports[1], HasSubstr("（　）で囲まれた英数字は12箇所見つかり、すべての箇所について、"
                                    "カッコが削除されました（黄色の蛍光ペン）。"));
  EXPECT_THAT(lines, Contains("event: TypeTextWithHighLight(\"（２２ａ、２２ｂ）\", 7)"));  // a group, one pair
  std::ifstream original(Document(), std::ios::binary);
  // Removal has to undo the addition exactly, including the pair around the group, or the bytes
  // differ.
  EXPECT_EQ(Saved(), std::string(std::istreambuf_iterator<char>(original), std::istreambuf_iterator<char>()));
  EXPECT_THAT(lines, Contains("event: UndoRecordStart(\"vn入力[符号カッコの削除]\")"));
}
