// vnword on the real module: texts from the document in the menus the kernel publishes.
//
// Whatever a document holds, a picked item hands its text back whole to the
// action (no text ends a parameter, adds one or overrides one), and a caption
// shows the text as written ("&" marks no access key). Each case writes a
// document and settings under a fresh root, runs vnword and compares what it
// printed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>

#include "tests/host/VnwordHostTest.h"

using testing::Contains;
using testing::Not;

namespace {

class VnwordMenuText : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-menutext"); }
  void SetUp() override { MakeRoot("vn-host-menutext"); }

  // Runs vnword on `document` (LF between paragraphs) with `steps`, the
  // settings lines `settings` ("Section\Key=Value") and dialog `answers`.
  std::vector<std::string> Run(const std::string& document, const std::vector<std::string>& steps,
                               const std::string& settings = "", const std::string& answers = "") {
    std::ofstream(root_ / "C" / "dot" / "vnkt_reg.ini", std::ios::binary) << "\xEF\xBB\xBF" << settings;
    std::ofstream(root_ / "D" / "doc" / "a.txt", std::ios::binary) << document;
    std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
    std::vector<std::string> args{"--events", "--root", root_.string(), "--dot", "C:\\dot", "--answers",
                                  (root_ / "answers.txt").string()};
    args.insert(args.end(), steps.begin(), steps.end());
    args.push_back((root_ / "D" / "doc" / "a.txt").string());
    return RunLines(args);
  }
};

// The separator of the parameter list, a key and "=" in a choice template.
const std::string kInjected = "第１@||@GlobalReplaceTarget=CurParagraph@||@";
const std::string kTemplate = "■《" + kInjected + "｜第２》■";

TEST_F(VnwordMenuText, AChoiceReachesItsActionWhole) {
  // Former fault: "ここだけ" typed 第１ and replaced both templates.
  const std::string document = "部材Ａは、" + kTemplate + "であり、部材Ｂは、" + kTemplate + "である。\n";
  struct Case {
    const char* pick;
    std::string paragraph;
  } cases[] = {
      {"2", "document: 部材Ａは、" + kInjected + "|であり、部材Ｂは、" + kTemplate + "である。"},
      {"3", "document: 部材Ａは、" + kInjected + "|であり、部材Ｂは、" + kInjected + "である。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pick);
    const auto lines = Run(document, {"--caret-after", "部材Ａは、" + kTemplate, "--drive", "101", "--pick", c.pick});
    EXPECT_THAT(lines, Contains("menu:   " + std::string(c.pick) + (c.pick[0] == '2' ? ". ここだけ  (&J)" : ". 段落内の全部  (&K)")));
    EXPECT_THAT(lines, Contains("event: TypeText(\"" + kInjected + "\")"));
    EXPECT_EQ(lines.back(), c.paragraph);
  }
}

TEST_F(VnwordMenuText, AChoiceShowsItsTextAndTypesItsParagraphMark) {
  // "&" is shown as written; a template across two paragraphs types its
  // paragraph mark (a parameter line of the menu holds no CR).
  const auto lines = Run("■《a\nb｜c&d》■\n", {"--caret-after", "c&d》■", "--drive", "101", "--pick", "1"});
  EXPECT_THAT(lines, Contains("menu: 2. c&&d  (&K)"));
  EXPECT_THAT(lines, Contains("event: TypeText(\"a\\rb\")"));
}

TEST_F(VnwordMenuText, ACandidateReachesItsActionWhole) {
  const auto lines = Run("【０００１】\n部&品@||@Ａ１０と部&品@||@Ｂ２０とを備える。\nこの部&品\n",
                         {"--caret-after", "この部&品", "--drive", "101", "--pick", "2"});
  EXPECT_THAT(lines, Contains("menu: 1. 部&&品@||@Ｂ２０  (&J)"));
  EXPECT_THAT(lines, Contains("menu:   6. 部&&品@||@Ａ１０  (&K)"));
  EXPECT_THAT(lines, Contains("menu: 7. '部&&品' の検索一覧(&S)"));
  EXPECT_EQ(lines.back(), "document: この部&品@||@Ａ１０|");
}

TEST_F(VnwordMenuText, ATitleReachesItsActionWhole) {
  // Former fault: a title holding the separator was cut in its parameter.
  const auto lines = Run(
      "【書類名】明細書\n【発明の名称】散水&制御@||@InputString=偽@||@装置\n【書類名】特許請求の範囲\n"
      "【請求項１】\n水を噴射するノズルを備える散水機。\n",
      {"--caret", "0", "--command", "n", "--pick", "1"}, "", "");
  EXPECT_THAT(lines, Contains("menu: 1. 散水&&制御@||@InputString=偽@||@装置　〔発明の名称〕  (&J)"));
  EXPECT_THAT(lines, Contains("event: TypeText(\"散水&制御@||@InputString=偽@||@装置\")"));
}

TEST_F(VnwordMenuText, TheLastActivationsTextsReachTheirActionsWhole) {
  const auto lines = Run("本文\n", {"--caret", "0", "--drive", "103", "--pick", "4"},
                         "LastDrive\\DriveString=部&品@||@SBar=偽\nLastDrive\\Choice0=部&品Ａ１０\n");
  EXPECT_THAT(lines, Contains("menu:     3. 部&&品Ａ１０  (&J)"));
  EXPECT_THAT(lines, Contains("menu:   4. '部&&品@||@SBar=偽' の検索一覧(&S)"));
  EXPECT_THAT(lines, Contains("event: FindWindow(\"部&品@||@SBar=偽\", true)"));
  EXPECT_THAT(lines, Contains("event: StatusBarOut(\"「部&品@||@SBar=偽」を全文検索しました。\", true)"));
}

TEST_F(VnwordMenuText, SearchHitsShowTheirTextAndLeadToTheHit) {
  const std::string document = "【０００１】\nR&D部@||@Code=2006と、R&D部がある。\n";
  auto lines = Run(document, {"--caret", "0", "--drive", "106", "--pick", "02; R&D部がある。"}, "", "321=R&D部|#1\n");
  EXPECT_THAT(lines, Contains("menu: 1. 01; R&&D部@||@Code=2006と、R&&D部がある。  (&J)"));
  EXPECT_THAT(lines, Contains("menu: 2. 02; R&&D部がある。  (&K)"));
  EXPECT_EQ(lines.back(), "document: R&D部@||@Code=2006と、|R&D部がある。");

  lines = Run(document, {"--caret", "0", "--drive", "106"}, "", "321=R&D課|#1\n");
  EXPECT_THAT(lines, Contains("menu: 1. R&&D課 は見つかりません (disabled)"));
  EXPECT_THAT(lines, Not(Contains("menu: 1. R&D課 は見つかりません (disabled)")));
}

}  // namespace
