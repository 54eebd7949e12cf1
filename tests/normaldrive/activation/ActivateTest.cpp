// The activation at the caret on the real kernel object and the default patterns.
#include "normaldrive/activation/Activate.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/ScriptedUi.h"
#include "platform/ui/UiBackend.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// Joins a kernel harness with a scripted user interface. Activate shows its outcome in four
// places, which the tests read afterwards: the status text, the published menu, the recorded
// document events and the transcript of dialogs.
class ActivateTest : public testing::Test {
 protected:
  void SetUp() override {
    // What the Word side does once per session: deleted text kept out of the
    // running text, the pattern set composed with the user's EDE words.
    h.Object().put_DelTextHidden(-1);
    h.Api().MPatternObject().PatternInit_EDE();
    h.Object().PatternModifyByReg();
    h.Api().MPatternObject().PatternInit();
  }
  // The caret stands between left and right, and a carriage return ends a paragraph. Run does not
  // empty the recorded events, so a test that calls it again clears h.events first.
  void Run(const char* left, const char* right) {
    h.SetCaretText(U(left), U(right));
    Activate(h.Api());
  }

  KernelHarness h;
  platform::ScriptedUi ui;
};

}  // namespace

// A failed activation must leave a message and nothing else: no text typed and no menu published.
TEST_F(ActivateTest, StatusMessagesWhenNothingIsFound) {
  struct Case {
    const char* left;
    const char* right;
    const char* mode;  // Option\ElementOnlyMode, "" for none
    const char* status;
  } cases[] = {
      {"", "本発明は", "",
       "（！）文書の先頭の位置では、varnoke（通常ドライブ）を発動させることができません。"},
      {"【０００１】\r本発明は回転盤", "を備える。", "",
       "varnoke発動（通常ドライブ）。（！）「回転盤」を要素名（またはその一部）として認識しましたが、その要素名を伴う<符号>が１つも見つかりませんでした。"},
      {"【０００１】\r本発明は回転盤", "を備える。", "3",
       "varnoke発動（通常ドライブ）。（！）〈要素名のみモード〉で「回転盤」を要素名の一部として認識しましたが、それを含む要素名が１つも見つかりませんでした。"},
      {"【０００１】\r本発明は回転盤", "を備える。", "7",  // any other mode is off
       "varnoke発動（通常ドライブ）。（！）「回転盤」を要素名（またはその一部）として認識しましたが、その要素名を伴う<符号>が１つも見つかりませんでした。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    // One kernel serves all the rows, so a stored mode stays in force until another row overwrites
    // it. The rows without a mode therefore have to come before the one with 3.
    if (*c.mode) h.SetSetting(u"Option", u"ElementOnlyMode", U(c.mode));
    h.events.clear();
    Run(c.left, c.right);
    EXPECT_EQ(S(h.Status()), c.status);
    EXPECT_THAT(h.events, testing::Not(testing::Contains(testing::StartsWith("TypeText"))));
    EXPECT_EQ(S(h.Api().MenuString()), "");
  }
}

// The text behind the excluded paragraph holds 制御部１０, which would otherwise complete the 制御 at the
// caret. The status output being the sole event proves that nothing was selected or typed.
TEST_F(ActivateTest, ExcludedRegionStopsTheDrives) {
  h.SetSetting(u"ExcludeRegion", u"ExcludeFreeStr", u"True");
  Run("【特許文献１】　山田ほか、制御", "装置の研究\r【０００２】\r制御部１０は");
  EXPECT_EQ(S(h.Status()),
            "（！）検索除外領域（【特許文献１】）では、varnoke（通常ドライブ）を発動させることができません。");
  EXPECT_THAT(h.events, ElementsAre(testing::StartsWith("StatusBarOut(（！）検索除外領域")));
}

// In each row exactly one element of the document fits, so it is typed at once instead of being
// offered. It can be found by the start of its name, by its numeral alone, or behind a
// demonstrative such as 当該.
TEST_F(ActivateTest, CompletesElementNamesNumeralsAndDemonstratives) {
  const char* doc = "【０００１】\r装置は、制御部１０と、記憶部２０とを備える。\r";
  struct Case {
    const char* typed;
    const char* typedText;  // what the single candidate types
  } cases[] = {
      {"制御", "TypeText(制御部１０)"},
      {"２０", "TypeText(記憶部２０)"},
      {"当該記憶", "TypeText(記憶部２０)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    h.events.clear();
    Run((std::string(doc) + c.typed).c_str(), "が動作する。");
    EXPECT_THAT(h.events, testing::Contains(c.typedText));
    // The typed fragment has to be selected as well, so that the full name replaces it instead of
    // being added behind it.
    EXPECT_THAT(h.events, testing::Contains(testing::StartsWith("SelectionExpand(")));
  }
}

// Both 制御部１０ and 制御装置２０ begin with the typed 制御, so the choice is left to the user. The two typed
// characters are selected and nothing is typed yet.
TEST_F(ActivateTest, SeveralCandidatesArePublishedAsAMenu) {
  Run("【０００１】\r制御部１０と制御装置２０がある。\r制御", "");
  EXPECT_THAT(h.events, ElementsAre("SelectionExpand(2, 0)"));
  const std::string menu = S(h.Api().MenuString());
  EXPECT_THAT(menu, HasSubstr("制御部１０"));
  EXPECT_THAT(menu, HasSubstr("制御装置２０"));
}

TEST_F(ActivateTest, ANumeralReadWholeKeepsItsCandidatesFirst) {
  // Ｃ also begins ＣＰＵ: the normal drive's candidate replaced the
  // numeral's and was typed over Ｃ alone, このとき、１０ＣＰＵ２１.
  Run("【０００１】\rケース１０Ｃと、ＣＰＵ２１とを備える。\rこのとき、１０Ｃ", "を開く。");
  EXPECT_THAT(h.events, testing::Not(testing::Contains(testing::StartsWith("TypeText"))));
  // Calling back() on an empty vector is undefined, so the test has to end here if nothing was
  // recorded.
  ASSERT_FALSE(h.events.empty());
  // Three characters are selected, the whole of １０Ｃ and not just the Ｃ.
  EXPECT_EQ(h.events.back(), "SelectionExpand(3, 0)");
  EXPECT_EQ(S(h.Api().RecognizedStr()), "１０Ｃ");
  EXPECT_EQ(h.Api().DriveType(), 2);
  const std::string menu = S(h.Api().MenuString());
  // Both finds are asserted before the comparison. A missing ＣＰＵ２１ would give npos, the largest
  // value, and the order check would pass for the wrong reason.
  ASSERT_NE(menu.find("ケース１０Ｃ"), std::string::npos);
  ASSERT_NE(menu.find("ＣＰＵ２１"), std::string::npos);
  EXPECT_LT(menu.find("ケース１０Ｃ"), menu.find("ＣＰＵ２１"));
}

TEST_F(ActivateTest, NormalDriveFindingNothingDropsAnEarlierActivationsCandidates) {
  Run("【０００１】\r制御部１０と制御装置２０がある。\r制御", "");
  ASSERT_FALSE(S(h.Api().MenuString()).empty());
  // Empties the published text between the two runs, so a menu found at the end could only have
  // been published by the second one.
  h.Api().MenuStringReset();
  h.events.clear();
  Run("【０００１】\r本発明は回転盤", "を備える。");
  EXPECT_THAT(S(h.Status()), HasSubstr("「回転盤」を要素名"));
  EXPECT_EQ(S(h.Api().MenuString()), "");
  EXPECT_THAT(h.events, testing::Not(testing::Contains(testing::StartsWith("TypeText"))));
}

// Undoes the setting made in SetUp. The guard then asks through dialog 248, requests the hidden
// display and ends the activation: 制御 is not completed although 制御部１０ stands before it, and the
// status stays empty.
TEST_F(ActivateTest, GuardStopsWhenDeletionsAreShownInline) {
  h.Object().put_DelTextHidden(0);
  ui.Answer(248, u"OK");
  Run("【０００１】\r制御部１０の制御", "");
  EXPECT_THAT(h.events, ElementsAre("DelTextHidden(1)"));
  EXPECT_EQ(S(h.Status()), "");
  ASSERT_EQ(ui.TranscriptLines().size(), 1u);
  EXPECT_THAT(ui.TranscriptLines()[0], testing::StartsWith("dialog: 248"));
}

// The transcript order is the point: the open composition is flushed before the drive looks at the
// text. The empty left side then makes the drive stop with the message for the document's start.
// No answer is queued for window 411, so it has to close by itself.
TEST_F(ActivateTest, OpenInputMethodIsFlushedFirst) {
  ui.ime.open = true;
  ui.ime.composition = u"せいぎょ";
  Run("", "本発明は");
  EXPECT_THAT(ui.TranscriptLines(), ElementsAre("ime: flush せいぎょ", testing::StartsWith("dialog: 411")));
  EXPECT_THAT(S(h.Status()), HasSubstr("文書の先頭の位置"));
  EXPECT_TRUE(ui.Errors().empty());
}

// Each special heading leads to its own handler instead of the element search. For the filing
// date, SelectionExpand(9, 0) covers the nine characters of 令和６年１２月１日 in front of the caret.
TEST_F(ActivateTest, SpecialFieldsTakeTheirOwnRoad) {
  struct Case {
    const char* left;
    const char* answer;     // message box answer, "" for none
    const char* transcript; // first transcript line's beginning, "" for none
    const char* firstEvent; // "" for none
  } cases[] = {
      {"【国際特許分類】\rG06F 17/30", "いいえ", "msgbox: varnoke | 【国際特許分類】の欄で発動", ""},
      {"【識別番号】123456782", "OK", "msgbox: チェックディジット検査", ""},
      {"【提出日】令和６年１２月１日", "", "", "SelectionExpand(9, 0)"},
      // Only on the heading's own line.
      {"【識別番号】\r123456782", "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.left);
    h.events.clear();
    ui.ClearTranscript();
    // The kernel is shared by the rows, so a text left by an earlier one would spoil the check for
    // an empty status below.
    h.Api().PutStatusBar(u"");
    // The answer must be queued before Run, because the box is shown and answered inside that
    // call.
    if (*c.answer) ui.Answer(61000, U(c.answer));
    Run(c.left, "\r");
    if (*c.transcript) {
      ASSERT_FALSE(ui.TranscriptLines().empty());
      EXPECT_THAT(ui.TranscriptLines()[0], testing::StartsWith(c.transcript));
      EXPECT_EQ(S(h.Status()), "");
    }
    if (*c.firstEvent) {
      ASSERT_FALSE(h.events.empty());
      EXPECT_EQ(h.events[0], c.firstEvent);
    }
    EXPECT_TRUE(ui.Errors().empty());
  }
}

// The number ends at the caret, but the 号公報 behind it belongs to the name and must appear in the
// question. With the answer no, the box stays the only transcript line and the document is not
// touched.
TEST_F(ActivateTest, DocumentNumberAtTheCaretGoesToTheLookup) {
  ui.Answer(61000, u"いいえ");
  Run("【０００３】\r【特許文献１】特開2005-123456", "号公報\r");
  ASSERT_EQ(ui.TranscriptLines().size(), 1u);
  EXPECT_THAT(ui.TranscriptLines()[0], HasSubstr("特許文献名「特開2005-123456号公報」"));
  EXPECT_THAT(h.events, IsEmpty());
}
