// The paragraph-number sequence check: the first break, its message and the box's answers.
#include "services/paragraphs/ParagraphNumberCheck.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/strings/Numbers.h"
#include "foundation/strings/Width.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

// Checks the search for the first paragraph number out of sequence, the message made from it and
// the question put to the user. FindParagraphNumberBreak works on text alone and returns the last
// good and the offending number, which ParagraphNumberMessage puts into words.
// CheckParagraphNumbers takes the text and the choice whether the user may continue, and returns
// both the finding and the decision. Its box is answered by a ScriptedUi, whose transcript shows
// what appeared.
TEST(ParagraphNumberCheck, FindsTheFirstBreak) {
  // The numbers must run 1, 2, 3 and so on from the start of the text. In the gap row 【０００４】
  // stands where 3 is due, so LastGood is 【０００２】 and Mismatch 【０００４】. LastGood stays empty when
  // the very first number is wrong.
  const struct {
    const char* name;
    const char* text;
    bool found;
    const char* lastGood;
    const char* mismatch;
  } cases[] = {
      {"no paragraph number", "本文だけ\r", false, "", ""},
      {"in sequence", "【０００１】a\r【０００２】b\r【０００３】c\r", false, "", ""},
      {"a gap", "【０００１】\r【０００２】\r【０００４】\r", true, "【０００２】", "【０００４】"},
      {"the first is not 1", "【０００２】\r【０００３】\r", true, "", "【０００２】"},
      {"a repeat", "【０００１】【０００２】【０００３】【０００３】", true, "【０００３】", "【０００３】"},
      {"a number quoted in running text counts", "【０００１】段落【０００１】を参照\r", true, "【０００１】",
       "【０００１】"},
      {"tags inside a number are removed first", "【０００１】【０００２】【００<U>０</U>３】【<I>０</I>００４】", false,
       "", ""},
      {"half-width digits and brackets are no paragraph numbers", "【０００１】【0003】[0003]【０００２】", false, "",
       ""},
      {"only the first break is reported", "【０００１】【０００３】【０００９】", true, "【０００１】", "【０００３】"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const ParagraphNumberBreak b = FindParagraphNumberBreak(U(c.text));
    EXPECT_EQ(b.Found, c.found);
    // The two texts are compared only for a break; the empty strings in the other rows are not
    // checked.
    if (c.found) {
      EXPECT_EQ(S(b.LastGood), c.lastGood);
      EXPECT_EQ(S(b.Mismatch), c.mismatch);
    }
  }
}

TEST(ParagraphNumberCheck, TheTenThousandthNumberCannotMatch) {
  std::u16string text;
  // The last round gives 10000 % 10000 = 0, so 【００００】 follows 【９９９９】: four digits cannot hold the
  // number that is due. HanToZen is needed because half-width digits do not count as paragraph
  // numbers.
  for (int k = 1; k <= 10000; ++k) text += u"【" + HanToZen(IntToStr4(k % 10000)) + u"】";
  const ParagraphNumberBreak b = FindParagraphNumberBreak(text);
  EXPECT_TRUE(b.Found);
  EXPECT_EQ(S(b.LastGood), "【９９９９】");
  EXPECT_EQ(S(b.Mismatch), "【００００】");
}

TEST(ParagraphNumberCheck, MessagesStopOrAsk) {
  ParagraphNumberBreak gap{true, u"【０００２】", u"【０００４】"};
  EXPECT_EQ(S(ParagraphNumberMessage(gap, false)),
            "処理のために段落番号をチェックしましたが、【０００２】の次の段落番号が【０００４】となってしまっています。\r\n"
            "処理をいったん中止しますので、段落番号を振り直して下さい。");
  // An empty LastGood selects the wording about the first paragraph number. The second argument
  // chooses the ending: false announces the stop, true asks whether to go on.
  ParagraphNumberBreak first{true, u"", u"【０００２】"};
  EXPECT_EQ(S(ParagraphNumberMessage(first, true)),
            "処理のために段落番号をチェックしましたが、最初の段落番号が【０００２】となってしまっています。\r\n"
            "処理を続行しますか？[OK]で処理を続行します。\r\n\r\n"
            "※キャンセルして、段落番号を振り直すことを推奨します。\r\n");
}

TEST(ParagraphNumberCheck, TheBoxDecidesWhetherTheCallerGoesOn) {
  const struct {
    const char* name;
    const char* text;
    bool allowContinue;
    const char16_t* answer;  // nullptr: no box expected
    bool mismatch;
    bool proceed;
    const char* buttons;     // the box's buttons as the transcript shows them
  } cases[] = {
      {"in sequence: nothing shown", "【０００１】\r", false, nullptr, false, true, ""},
      {"a break without the choice stops", "【０００２】\r", false, u"OK", true, false, "| OK -> OK (1)"},
      {"a break with the choice: OK goes on", "【０００２】\r", true, u"OK", true, true,
       "| OK, キャンセル* -> OK (1)"},
      {"a break with the choice: Cancel stops", "【０００２】\r", true, u"キャンセル", true, false,
       "| OK, キャンセル* -> キャンセル (2)"},
      {"a break with the choice: Escape stops", "【０００２】\r", true, u"escape", true, false, "-> キャンセル (2)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    platform::ScriptedUi ui;
    // The answer has to be queued before the check runs, since the box opens inside that call.
    // Rows without an answer expect an empty transcript instead.
    if (c.answer) ui.Answer(61000, c.answer);
    const ParagraphNumberCheck r = CheckParagraphNumbers(h.Api(), U(c.text), c.allowContinue);
    // MismatchFound describes the text and Proceed the decision, so after OK on a break with the
    // choice both are true. Without the choice OK only closes the box, and Proceed is false.
    EXPECT_EQ(r.MismatchFound, c.mismatch);
    EXPECT_EQ(r.Proceed, c.proceed);
    EXPECT_THAT(h.events, IsEmpty());
    EXPECT_THAT(ui.Errors(), IsEmpty());
    if (!c.answer) {
      EXPECT_THAT(ui.TranscriptLines(), IsEmpty());
    } else {
      ASSERT_EQ(ui.TranscriptLines().size(), 1u);
      EXPECT_THAT(ui.TranscriptLines()[0], HasSubstr("msgbox: 段落番号チェック | 処理のために段落番号をチェックしましたが、"));
      EXPECT_THAT(ui.TranscriptLines()[0], HasSubstr(c.buttons));
    }
  }
}
