// The command "ft" on the real kernel: its stops, its scope, its text, its split and its closing.
#include "numeraltable/commands/SimpleFugouhyou.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "kernel/frame/MPatternText.h"
#include "numeraltable/commands/WordFugouPatterns.h"
#include "platform/os/TickCount.h"
#include "tests/numeraltable/commands/TableCommandFixture.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing_text::S;
using testing_text::U;

namespace {

class SimpleFugouhyouTest : public TableCommandTest {
 protected:
  void Run(const char* whole) {
    h.SetSelection(U(whole), u"", u"");
    CreateSimpleFugouhyou(h.Api());
  }
  std::vector<std::string> Titles() const { return Events("FTOutputTitle("); }
};

// Two parts at 【書類名】, each with a name + numeral inside an earlier
// expression (a jump record of its own).
constexpr char kTwoParts[] =
    "【書類名】明細書\r　第１基板１０と、基板１０とがある。\r"
    "【書類名】特許請求の範囲\r【請求項１】\r　第２軸５０と、軸５０とを備える装置。\r";

}  // namespace

TEST(SimpleFugouhyou, SecondsAreCutToOneDecimal) {
  const struct {
    std::uint32_t ms;
    const char* text;
  } cases[] = {{12345, "12.3"}, {45, "0.0"}, {0, "0.0"}, {999, "0.9"}, {1000, "1.0"}, {100000, "100.0"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(S(ElapsedSecondsText(c.ms)), c.text);
  }
}

TEST(SimpleFugouhyou, SummaryNamesWhatWasFound) {
  SimpleTableTotals t;
  t.Entries = 12;
  t.ElapsedMs = 2345;
  EXPECT_EQ(S(SimpleTableSummary(t)),
            "簡易符号表の作成が終了しました。\r12箇所の要素名と符号を検出しました。\r"
            "符号表作成に要した時間は、2.3秒でした。\r");
  t.NumeralOnly = 3;
  t.ShijigoFound = true;
  EXPECT_EQ(S(SimpleTableSummary(t)),
            "簡易符号表の作成が終了しました。\r12箇所の要素名と符号を検出しました。\r符号だけの行を3個出力しました。\r"
            "符号表作成に要した時間は、2.3秒でした。\r\r※削除すべき可能性がある指示語を検出しました。\r"
            "　ピンクの蛍光ペンで示しています。\r");
}

TEST_F(SimpleFugouhyouTest, StopsBeforeFreezingTheScreen) {
  // Deleted revisions shown inline: the guard's dialog with the command's texts.
  h.Object().put_DelTextHidden(0);
  ui.Answer(248, u"escape");
  Run("基板１０がある。\r");
  // The empty document.
  h.Object().put_DelTextHidden(-1);
  ui.Answer(61000, u"OK");
  Run("\r");
  // A selection whose scope question is cancelled.
  ui.Answer(61000, u"キャンセル");
  h.SetSelection(u"前", u"基板１０", u"後\r");
  CreateSimpleFugouhyou(h.Api());

  EXPECT_THAT(h.events, IsEmpty());
  EXPECT_EQ(ui.Shown(), (std::vector<int>{248, 61000, 61000}));
  const std::vector<std::string> boxes = Boxes();
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "msgbox: 簡易符号表の作成 | 文書に何も入力されていない状態では、簡易符号表の作成を行うことはできません。 | OK*, ヘルプ -> OK (1)");
  EXPECT_THAT(boxes[1], StartsWith("msgbox: varnoke  簡易符号表の作成 | 選択範囲が設定されています。選択範囲の中だけで簡易符号表を作成しますか？"));
  EXPECT_THAT(boxes[1], HasSubstr("[キャンセル] → 符号表の作成処理を中止します。"));
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(SimpleFugouhyouTest, ASelectionRunIsTitledAsSuchAndReadsOnlyTheSelection) {
  // The report runs were never told that the text was the selection, so the
  // title never said so.
  const struct {
    const char* answer;
    const char* title;
    std::size_t lines;
  } cases[] = {{"はい", "FTOutputTitle(簡易符号表（varnoke）《選択範囲のみ》)", 1},
               {"いいえ", "FTOutputTitle(簡易符号表（varnoke）)", 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    h.events.clear();
    ui.Answer(61000, U(c.answer));
    ui.Answer(61000, u"OK");
    h.SetSelection(u"支持台２０がある。", u"基板１０がある。", u"\r");
    CreateSimpleFugouhyou(h.Api());
    EXPECT_THAT(Titles(), ElementsAre(c.title));
    EXPECT_EQ(Events("FTTypeText(").size(), c.lines);
  }
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(SimpleFugouhyouTest, CitedNumbersAndExcludedRegionsMakeNoLines) {
  h.SetSetting(u"ExcludeRegion", u"ExcludeFreeStr", u"True");
  ui.Answer(61000, u"OK");
  Run("【特許文献１】部材５を開示する。\r【０００２】　請求項１に記載の基板１０と、実施例２と。\r");
  EXPECT_THAT(Events("FTTypeText("), ElementsAre(HasSubstr(", 基板, １０, ")));

  // Numerals only in what is left out: nothing is opened, the user is told.
  h.events.clear();
  ui.Answer(61000, u"OK");
  Run("【特許文献１】部材５を開示する。\r【０００２】　請求項１と、【０００３】とがある。\r");
  EXPECT_THAT(h.events, ElementsAre("ScreenUpdate(0)", "ScreenUpdate(-1)"));
  EXPECT_THAT(Boxes().back(), HasSubstr("| 現在の文書から符号を１つも発見できませんでした。符号表は作成されません。 |"));
}

TEST_F(SimpleFugouhyouTest, ASplitGivesOneSectionPerPartAndJoinsTheirJumpRecords) {
  // Only the last part's records used to reach FTFinish.
  Option(u"Kugiri", u"True");
  ui.Answer(61000, u"OK");
  Run(kTwoParts);
  const std::vector<std::string> frame = Frame();
  EXPECT_THAT(frame, ElementsAre("ScreenUpdate(0)", "FTDocAdd(test.docx)", "UndoRecordStart(vn符号表タイトル)",
                                 "FTOutputTitle(簡易符号表（varnoke）)", "UndoRecordEnd()", "UndoRecordStart(vn符号表作成)",
                                 "FTTypeTextSec(【書類名】明細書)", HasSubstr("符号の揺れは検出"),
                                 "FTTypeTextSec(【書類名】特許請求の範囲)", HasSubstr("符号の揺れは検出"),
                                 AllOf(StartsWith("FTFinish(【基板１０】"), HasSubstr("【軸５０】")), "UndoRecordEnd()",
                                 "ScreenUpdate(-1)"));
  EXPECT_THAT(Boxes().back(), HasSubstr("4箇所の要素名と符号を検出しました。"));

  // One heading alone gives one part: the whole text, titled by its first line.
  h.events.clear();
  ui.Answer(61000, u"OK");
  Run("前書き\r【書類名】明細書\r　基板１０がある。\r");
  EXPECT_THAT(Events("FTTypeTextSec("), ElementsAre("FTTypeTextSec(前書き)", HasSubstr("符号の揺れは検出")));
}

TEST_F(SimpleFugouhyouTest, HeadingsThatCannotBeSearchedEndTheCommandWithAMessage) {
  // A search the library stopped used to pass for "no heading": the table
  // came out unsplit as though the user had asked for nothing.
  Option(u"Kugiri", u"True");
  Option(u"KugiriOther", u"True");
  const struct {
    const char* headings;
    const char* message;
  } cases[] = {
      {"(a|a)+$", "msgbox: 簡易符号表の作成 | 符号表を区切る見出しの検索が、正規表現の処理の上限に達したため途中で打ち切られました。"},
      {"【a】|(", "msgbox: 正規表現の正当性チェック | [区切り]-[その他]の欄で、以下の正規表現エラーが発生しました。確認して下さい； /  / "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.headings);
    h.events.clear();
    Option(u"KugiriOtherText", U(c.headings));
    ui.Answer(61000, u"OK");
    Run((std::string("【書類名】明細書\r基板１０と") + std::string(30, 'a') + "!\r").c_str());
    EXPECT_THAT(h.events, ElementsAre("ScreenUpdate(0)", "ScreenUpdate(-1)"));
    EXPECT_THAT(Boxes().back(), StartsWith(c.message));
  }
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(SimpleFugouhyouTest, NumeralOnlyLinesInASplitAreAskedForOnce) {
  Option(u"Kugiri", u"True");
  Option(u"BlankFugouOut", u"True");
  ui.Answer(61000, u"いいえ");
  ui.Answer(61000, u"OK");
  Run(kTwoParts);
  EXPECT_EQ(ui.Shown(), (std::vector<int>{61000, 61000}));
  EXPECT_THAT(Boxes()[0], HasSubstr("出力結果のそれぞれについて符号だけの行を出力しますか？"));

  ui.Answer(61000, u"はい");
  ui.Answer(63000, u"escape");
  ui.Answer(63000, u"escape");
  ui.Answer(61000, u"OK");
  Run(kTwoParts);
  EXPECT_EQ(ui.Shown(), (std::vector<int>{61000, 61000, 61000, 63000, 63000, 61000}));
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(SimpleFugouhyouTest, SummaryCountsNumeralOnlyLinesDemonstrativesAndTheTime) {
  Option(u"BlankFugouOut", u"True");
  Option(u"ShijigoCheck", u"True");
  const struct {
    const char* grayOut;
    const char* tail;
  } cases[] = {
      // 基板１０ and the free numerals 1 to 3. Detection's two passes (100 ms),
      // four lines (40 ms), the closing pause (100 ms).
      {"True", "符号だけの行を3個出力しました。\r符号表作成に要した時間は、0.2秒でした。\r\r※削除すべき可能性がある指示語を検出しました。\r"
               "　ピンクの蛍光ペンで示しています。\r"},
      // Without the contexts the demonstrative is neither checked nor told.
      {"False", "符号だけの行を3個出力しました。\r符号表作成に要した時間は、0.2秒でした。\r"},
  };
  // A window system that needs the pauses to repaint the progress window.
  ui.PauseForRepaints(true);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.grayOut);
    Option(u"GrayOut", U(c.grayOut));
    platform::SetTickCount(0);
    ui.Answer(63000, u"63001=1-3|OK");
    ui.Answer(61000, u"OK");
    Run("前記基板１０がある。\r");
    const std::vector<std::string> boxes = Boxes();
    ASSERT_FALSE(boxes.empty());
    std::string tail = c.tail;
    for (std::size_t at; (at = tail.find('\r')) != std::string::npos;) tail.replace(at, 1, " / ");
    EXPECT_THAT(boxes.back(), HasSubstr(" | 簡易符号表の作成が終了しました。 / 4箇所の要素名と符号を検出しました。 / " + tail + " | OK"));
  }
}

// The progress window of the headless platform is repainted as it changes:
// a run pauses for it nowhere, so the fixed clock never moves.
TEST_F(SimpleFugouhyouTest, TheHeadlessProgressWindowNeedsNoPauses) {
  Option(u"DisUniteCheckFugou", u"True");
  platform::SetTickCount(0);
  ui.Answer(61000, u"OK");
  Run("基板１０と、基盤１０と、支持台２０と、台２１とがある。\r");
  EXPECT_EQ(GetTickCount(), 0u);
  EXPECT_THAT(Events("FTTypeText("), Not(IsEmpty()));
  EXPECT_THAT(Boxes().back(), HasSubstr("符号表作成に要した時間は、0.0秒でした。"));
  platform::SetTickCount(std::nullopt);
}

TEST_F(SimpleFugouhyouTest, WordFugouOptionPutsTheWordGuardIntoThePatterns) {
  for (const char* on : {"False", "True"}) {
    SCOPED_TRACE(on);
    testing_patterns::StorePreparedPatterns(h.Api().MPatternObject(), u"C:\\dot");
    Option(u"DetectWordFugou", U(on));
    ui.Answer(61000, u"OK");
    Run("基板１０がある。\r");
    const std::u16string guard = MPatternText(h.Api().MPatternObject(), &IMPattern::get_GuardCommon);
    EXPECT_EQ(guard.find(u"(?:参照)?(?:符号|数字|記号|番号)") != std::u16string::npos, std::string(on) == "True");
    EXPECT_EQ(guard.find(u"逃がし|凹み|ならい"), guard.find(u"逃がし")) << "the user's own words stay";
  }
}
