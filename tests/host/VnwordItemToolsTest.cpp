// vnword on the real module: the numbered-item slide, the deletion-only revision conversion and the abstract count as a user meets them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "tests/host/VnwordHostTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

namespace {

namespace fs = std::filesystem;

// Runs three commands, nr, rd and sc, on small documents and checks their messages, events and
// resulting text. A test first puts its document in place, by UseFixture or by writing it, then
// calls Run, which stores the answers, adds the steps to the common options and saves the result.
// Saved reads that result, so it has meaning only after Run. Positions in the revision tests are
// character offsets into the fixture's text.
class VnwordItemTools : public VnwordHostTest {
 protected:
  static void SetUpTestSuite() { RegisterModule("vn-host-items"); }
  void SetUp() override { MakeRoot("vn-host-items"); }
  fs::path Document() const { return root_ / "D" / "doc" / "application.txt"; }
  void UseFixture(const std::string& name) {
    // copy_file refuses an existing target, so this works once per test, on the empty root that
    // SetUp made.
    fs::copy_file(fs::path(VN_SOURCE_DIR) / "tests" / "host" / "fixtures" / "item-tools" / name, Document());
  }
  std::string Saved() const {
    std::ifstream in(root_ / "saved.txt", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::vector<std::string> Run(const std::vector<std::string>& steps, const std::string& answers) {
    std::ofstream(root_ / "answers.txt", std::ios::binary) << answers;
    std::vector<std::string> args{"--root", root_.string(), "--events", "--dot", "C:\\dot", "--answers",
                                  (root_ / "answers.txt").string()};
    args.insert(args.end(), steps.begin(), steps.end());
    // The document path closes the argument list, after the steps of the test and the save option.
    args.insert(args.end(), {"--save", (root_ / "saved.txt").string(), Document().string()});
    return RunLines(args);
  }
};

}  // namespace

TEST_F(VnwordItemTools, ClaimRangeSlidesAfterARefusalAndBack) {
  UseFixture("claims.txt");
  // Each answer line serves one dialog, except that the first also covers the retry: the text
  // without ○ is refused, and the same dialog then takes 請求項○. The 戻る and 次へ lines go back a page
  // and forward again before the numbers are entered.
  const auto lines = Run({"--command", "nr"},
                         "266=請求項|次へ|266=請求項○|次へ\n"  // refused, then the default typed again
                         "OK\n"                               // the refusal
                         "戻る\n"
                         "次へ\n"
                         "#255|259=1|260=3|256=2|置換え実行\n"
                         "はい\nOK\n");
  EXPECT_THAT(lines, Contains(HasSubstr("msgbox: 指定エラー | 置換え文字列には、「○」が１文字含まれている必要があります。")));
  EXPECT_THAT(lines, Contains(HasSubstr("-> 272 戻る")));
  // The answers give 1, 3 and 2, and the headings read ３, ４ and ５: 1 to 3, each moved up by 2.
  EXPECT_THAT(Saved(), HasSubstr("【請求項３】\n装置。\n【請求項４】\n請求項３〜５のいずれか一項に記載の装置。\n"
                                 "【請求項５】\n請求項６に記載の装置。"));
  EXPECT_THAT(lines, Contains(HasSubstr("「請求項○」の置換えが完了しました。")));
}

TEST_F(VnwordItemTools, DeletionsAloneAreConverted) {
  UseFixture("revisions.txt");
  // The two deletions leave position 20 between them untouched, so they count as two separate
  // places.
  const auto lines = Run({"--revision", "del:10:20", "--revision", "del:21:30", "--command", "rd"}, "OK\n");
  // Gives the index of the first line equal to the text, or lines.size() when there is none.
  const auto at = [&](const std::string& text) {
    return std::find(lines.begin(), lines.end(), text) - lines.begin();
  };
  EXPECT_THAT(lines, Contains("next: VBA_RevDelVisibleConvert"));
  EXPECT_LT(at("event: SelectionExpand(10, 0)"), at("event: RevDelModify(true)"));
  EXPECT_LT(at("event: RevDelModify(true)"), at("event: SelectionExpand(9, 11)"));
  EXPECT_LT(at("event: SelectionExpand(9, 11)"), at("event: RevDelModify(false)"));
  // A missing line would have index lines.size(), so this last comparison, with the chain above
  // it, also proves that all four events were printed.
  EXPECT_LT(at("event: RevDelModify(false)"), static_cast<long>(lines.size()));
  EXPECT_THAT(lines, Contains(HasSubstr("2個の修正箇所のうち、削除だけが記録された箇所を2箇所検出して変換しました。")));
  EXPECT_THAT(lines, Contains("struck: 10-20 さしすせそたちつてと"));
  EXPECT_THAT(lines, Contains("struck: 21-30 にぬねのはひふへほ"));
  // Converted deletions are listed as struck text and no longer as revisions.
  EXPECT_THAT(lines, Not(Contains(HasSubstr("revision: "))));
}

TEST_F(VnwordItemTools, DeletionTouchingAnInsertionStays) {
  UseFixture("revisions.txt");
  // The insertion starts at 20, where the deletion ends. Touching is enough to keep the deletion
  // from counting as deletion-only, so both revisions must survive unchanged.
  const auto lines = Run({"--revision", "ins:20:25", "--revision", "del:10:20", "--command", "rd"}, "OK\n");
  EXPECT_THAT(lines, Not(Contains(HasSubstr("RevDelModify"))));
  EXPECT_THAT(lines, Contains(HasSubstr("修正箇所は2個見つかりましたが、削除だけが記録された箇所は１つも見つかりませんでした。")));
  EXPECT_THAT(lines, Contains("revision: del 10-20 さしすせそたちつてと"));
  EXPECT_THAT(lines, Contains("revision: ins 20-25 なにぬねの"));
}

TEST_F(VnwordItemTools, AbstractCountWarnsFrom401) {
  // The two lengths lie on either side of the limit: 396 gives a count of 400, which passes, and
  // 397 gives 401, which warns.
  for (const int body : {396, 397}) {
    SCOPED_TRACE(body);
    std::string text = "【書類名】要約書\n【課題】";
    for (int i = 0; i < body; ++i) text += "あ";
    text += "\n【選択図】図１\n";
    std::ofstream(Document(), std::ios::binary | std::ios::trunc) << text;
    const auto lines = Run({"--command", "sc"}, "OK\n");
    // The heading 【課題】 is counted with the body and adds 4; the 選択図 line is not counted.
    const std::string count = std::to_string(body + 4);
    if (body == 396) {
      EXPECT_THAT(lines, Contains("msgbox:  | 要約の文字数は 400文字です。 | OK* -> OK (1)"));
    } else {
      EXPECT_THAT(lines, Contains("msgbox:  | 要約の文字数は 401文字です。 / 要約の文字数は、400文字以内としなければいけません。 | "
                                  "OK* -> OK (1)"));
    }
    // For 396 the first number is 4 + 396 + 1 = 401, the paragraph with its mark; the second adds
    // the 9 positions of the line before it, giving 410.
    EXPECT_THAT(lines, Contains("event: SelectionExpand(" + std::to_string(body + 5) + ", " + std::to_string(body + 14) + ")"));
  }
}
