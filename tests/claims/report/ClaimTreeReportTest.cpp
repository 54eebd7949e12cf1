// tests/claims/report/ClaimTreeReportTest.cpp - the claim tree report as the Word side receives it.
#include "claims/report/ClaimTreeReport.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/strings/Numbers.h"
#include "platform/os/TickCount.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/DefaultPatterns.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;
using testing_text::S;
using testing_text::U;

namespace {

std::u16string Claim(std::int64_t n, const std::string& citation, const std::string& body) {
  std::u16string text = u"【請求項" + IntToZenStr(n) + u"】\r　";
  if (!citation.empty()) text += u"請求項" + U(citation) + u"に記載の";
  return text + U(body) + u"\r";
}

// The number of chains down to a claim is the sum over the claims it cites: 1 for claims 1 and 2,
// 2 for claims 3 and 4, and 2+2=4 for claim 5. Their sum, 10, is the figure that the report and
// its message box must show.
std::u16string FiveClaims() {
  return u"【書類名】特許請求の範囲\r" + Claim(1, "", "Ａを備える装置。") + Claim(2, "１", "Ｂを備える装置。") +
         Claim(3, "１又は２", "Ｃを備える装置。") + Claim(4, "３", "Ｄを備える装置。") +
         Claim(5, "３又は４", "Ｅを備える装置。");
}

// Tests on this fixture queue the message box answers on ui, call Run, and then read the result
// from the recorded document events and the transcript.
class ClaimTreeReportTest : public testing::Test {
 protected:
  // The tick count stands still at 0, so the start and the end of the report fall on the same tick
  // and the message box can be compared with 0.0秒. The patterns go into the harness before a test
  // calls the report on it.
  ClaimTreeReportTest() {
    platform::SetTickCount(0);
    testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
  }
  // Gives up the fixed tick count, which would otherwise stay in force for tests run later in the
  // same process.
  ~ClaimTreeReportTest() override { platform::SetTickCount(std::nullopt); }

  // The report runs to its end inside this call, so answers have to be queued before it. The text
  // goes in as the first argument, unlike in the faulty phrase test, where it is the second and
  // the caret stands at 0.
  void Run(const std::u16string& text) {
    h.SetCaretText(text, u"");
    ClaimTreeReport(h.Api());
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> boxes;
    // rfind with start position 0 can match at the start of the line alone, so a line that merely
    // contains "msgbox:" further on is not taken.
    for (const std::string& line : ui.TranscriptLines())
      if (line.rfind("msgbox:", 0) == 0) boxes.push_back(line);
    return boxes;
  }

  KernelHarness h;
  platform::ScriptedUi ui;
};

TEST_F(ClaimTreeReportTest, FiveClaimsTableStatisticsAndDrawings) {
  ui.Answer(61000, u"OK");
  Run(FiveClaims());
  const std::vector<std::string> e = h.DocumentEvents();
  // The ranges below reach up to e.begin() + 27. With fewer events they would run past the end of
  // the vector, so the test has to stop here.
  ASSERT_GE(e.size(), 27u);
  // The report document is laid out as 40字×50行 in an undo record of its own.
  EXPECT_THAT(std::vector<std::string>(e.begin(), e.begin() + 4),
              ElementsAre("CTDocAdd()", "UndoRecordStart(vn文書フォーマット)",
                          "DocFmtSet(42.519691, 43.937012, 52.440952, 52.440952, 28.346460, 28.346460, 1, 15.000000)",
                          "UndoRecordEnd()"));
  // Six table rows are five claims and the heading row. An independent claim gets 独 before its
  // number and dashes in the other two columns. The last argument is -1 for the row of the last
  // claim and 0 for the rows before it.
  EXPECT_THAT(std::vector<std::string>(e.begin() + 4, e.begin() + 15),
              ElementsAre("UndoRecordStart(vn請求項従属解析)", "TypeDocTitle(請求項従属解析レポート, test.docx)",
                          "CTTypeText(（従属表現の解析）\r)", "CTAddTable(6)", "CTTypeInTable(請求項, 従属先, 従属表現, 0)",
                          "CTTypeInTable(独１, −, −, 0)", "CTTypeInTable(２, 1, 請求項１に記載の, 0)",
                          "CTTypeInTable(３, 1,2, 請求項１又は２に記載の, 0)", "CTTypeInTable(４, 3, 請求項３に記載の, 0)",
                          "CTTypeInTable(５, 3,4, 請求項３又は４に記載の, -1)", "CTTypeText(\r)"));
  // The count in the US manner is 1+1+2+2+1=7. Claims 3 and 4 count double, while claim 5, which
  // cites multiple dependent claims, counts once.
  EXPECT_THAT(std::vector<std::string>(e.begin() + 15, e.begin() + 27),
              ElementsAre("CTTypeText(請求項の数；5\r)", "CTTypeText(　独立請求項の数；1\r)",
                          "CTTypeText(　従属請求項の数；4\r)", "CTTypeText(　　多数従属項の数；3 (3,4,5)\r)",
                          "CTTypeText(　　多数従属項に従属する多数従属項の数；1 (5)\r)", "CTTypeText(従属の複雑さ；10\r)",
                          "CTTypeText()", "CTTypeText(請求項の数（米国式の数え方）;7\r)", "CTTypeText(\f)",
                          "CTTypeText(（逆ツリー）\r\r)", "CTTypeTextRevTree(１\r\r, 1)", "CTTypeTextRevTree(２─１\r\r, 1)"));
  // Each line of the drawing is one chain from claim 5 down to claim 1, so there are four. The
  // higher cited number, 4, is drawn before 3.
  EXPECT_THAT(e, Contains("CTTypeTextRevTree(５┬４─３┬２─１\r　│　　　└１\r　└３┬２─１\r　　　└１\r\r, 1)"));
  EXPECT_THAT(e, Contains(StartsWith("CTTypeTextTree(　独１：　Ａを備える装置。\r　　│　, 2, 1)")));
  EXPECT_THAT(e, Contains(StartsWith("CTTypeTextTree(　　│　　　│　└─５：")));
  // The caret returns to the start while the undo record is still open, which makes the move part
  // of that record.
  EXPECT_EQ(e[e.size() - 2], "SelectionHome()");
  EXPECT_EQ(e.back(), "UndoRecordEnd()");
  ASSERT_EQ(Boxes().size(), 1u);
  // Each of the 10 combinations takes two lines in the tree, its text and the connector line below
  // it, hence 20.
  EXPECT_THAT(Boxes()[0], AllOf(HasSubstr("請求項従属ツリー"), HasSubstr("10通りの従属の組み合わせを20行にわたって"),
                                HasSubstr("要した時間は、0.0秒でした。")));
}

TEST_F(ClaimTreeReportTest, IndependentClaimsOnlyShowNoMultipleDependentLines) {
  ui.Answer(61000, u"OK");
  Run(Claim(1, "", "Ａ。") + Claim(2, "", "Ｂ。") + Claim(3, "", "Ｃ。"));
  const std::vector<std::string> e = h.DocumentEvents();
  EXPECT_THAT(e, Contains("CTTypeInTable(独３, −, −, -1)"));
  EXPECT_THAT(e, Contains("CTTypeText(　従属請求項の数；0\r)"));
  // Without a dependent claim the lines on multiple dependent claims are left out altogether. With
  // at least one dependent claim the line appears even for a count of 0, as the next test shows.
  EXPECT_THAT(e, Not(Contains(HasSubstr("多数従属項"))));
  EXPECT_THAT(e, Contains("CTTypeTextRevTree(３\r\r, 1)"));
}

TEST_F(ClaimTreeReportTest, NoMultipleDependentClaimDropsTheParenthesis) {
  ui.Answer(61000, u"OK");
  Run(Claim(1, "", "Ａ。") + Claim(2, "１", "Ｂ。"));
  EXPECT_THAT(h.DocumentEvents(), Contains("CTTypeText(　　多数従属項の数；0\r)"));
}

// Claims from 2 on cite claim 1 alone, so each adds exactly one chain and the number of
// combinations equals the number of claims. 500 must still pass without a question and 501 must
// raise it.
TEST_F(ClaimTreeReportTest, MoreThan500CombinationsAsk) {
  struct Case {
    std::int64_t claims;
    bool asks;
  } cases[] = {{500, false}, {501, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.claims);
    // Each case gets its own harness and scripted answers, so events and transcript lines of the
    // first case cannot show up in the second.
    KernelHarness harness;
    testing_patterns::StorePreparedPatterns(harness.Api().MPatternObject(), u"C:\\dot");
    platform::ScriptedUi scripted;
    std::u16string text = Claim(1, "", "Ａ。");
    for (std::int64_t n = 2; n <= c.claims; ++n) text += Claim(n, "１", "Ｂ。");
    // The answers are queued in the order of the boxes: the refusal of the question first, then
    // the OK for the closing message.
    if (c.asks) scripted.Answer(61000, u"いいえ");
    scripted.Answer(61000, u"OK");
    harness.SetCaretText(text, u"");
    ClaimTreeReport(harness.Api());
    const std::vector<std::string> lines = scripted.TranscriptLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0].find("相当に複雑な従属構造") != std::string::npos, c.asks) << lines[0];
    if (c.asks) {
      EXPECT_THAT(lines[0], HasSubstr("組み合わせは501通り"));
      EXPECT_THAT(lines.back(), HasSubstr("従属ツリーの作成は行わず中止しました。"));
      EXPECT_THAT(harness.DocumentEvents(), Not(Contains(StartsWith("CTTypeTextRevTree("))));
      // The undo record must be closed after a refusal too, or later edits would end up in it.
      EXPECT_EQ(harness.DocumentEvents().back(), "UndoRecordEnd()");
    }
  }
}

// The faulty claim is found by its number: with the blocks numbered 1, 2, 5,
// 4 the block of claim 4 is the fourth, not the third.
TEST_F(ClaimTreeReportTest, FaultyPhraseSelectsTheBlockCarryingTheClaim) {
  // In both texts claim 4 cites claim 5, a later claim, which stops the analysis with claim 4 as
  // the faulty one.
  struct Case {
    const char* name;
    std::u16string text;
  } cases[] = {
      {"numbered in order", Claim(1, "", "Ａ。") + Claim(2, "", "Ｂ。") + Claim(3, "", "Ｃ。") + Claim(4, "５", "Ｄ。") +
                                Claim(5, "", "Ｅ。")},
      {"out of order", Claim(1, "", "Ａ。") + Claim(2, "", "Ｂ。") + Claim(5, "", "Ｅ。") + Claim(4, "５", "Ｄ。")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness harness;
    testing_patterns::StorePreparedPatterns(harness.Api().MPatternObject(), u"C:\\dot");
    platform::ScriptedUi scripted;
    scripted.Answer(61000, u"OK");
    harness.SetCaretText(u"", c.text);
    ClaimTreeReport(harness.Api());
    const std::vector<std::string> e = harness.DocumentEvents();
    EXPECT_THAT(e, Not(Contains("CTDocAdd()")));
    // The selection is the sole event: the error shows before a report document is added, and e[0]
    // below needs the entry to exist.
    ASSERT_EQ(e.size(), 1u);
    // The selection ends after the heading of the block: its end minus the caret at 0.
    const std::size_t headingEnd = c.text.find(u"【請求項４】") + 6;
    // Three blocks of 11 characters stand before claim 4 in either text, so its heading starts at
    // 33. The heading has 6 characters, which puts the expected end at 39.
    EXPECT_EQ(e[0], "SelectionExpand(6, " + std::to_string(headingEnd) + ")");
    EXPECT_THAT(scripted.TranscriptLines().back(),
                AllOf(HasSubstr("クレームツリーの作成"), HasSubstr("【請求項４】の従属表現の解析中に")));
  }
}

TEST(ClaimTreeReportText, SecondsAndTreeNumbers) {
  struct Seconds {
    std::uint32_t ms;
    // Tenths are cut off, not rounded: 999 ms gives 0.9, where rounding would give 1.0, and 45 ms
    // gives 0.0.
    const char* text;
  } seconds[] = {{12345, "12.3"}, {999, "0.9"}, {45, "0.0"}, {0, "0.0"}, {1000, "1.0"}};
  for (const Seconds& s : seconds) {
    SCOPED_TRACE(s.ms);
    EXPECT_EQ(S(TreeSecondsText(s.ms)), s.text);
  }
  struct Numbers {
    const char* line;
    std::int32_t x, len;
  } numbers[] = {{"　独１：　Ａ", 2, 1}, {"　　├─１２：　Ｂ", 4, 2}, {"　　│　", 0, 0}};
  for (const Numbers& n : numbers) {
    SCOPED_TRACE(n.line);
    const TreeNumberSpan span = FindTreeNumber(U(n.line));
    EXPECT_EQ(span.NumX, n.x);
    EXPECT_EQ(span.NumLen, n.len);
  }
}

}  // namespace
