// Typing a chosen text over what already stands at the caret.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "services/typing/ChoiceTyping.h"
#include "tests/services/typing/TypingFixture.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_text::S;

using testing_typing::Harness;
using testing_typing::Setting;
using testing_typing::TemplateFor;

// Checks how a chosen text is typed where part of it may already stand at the caret. The overlap
// is selected first and the whole text typed over it, so nothing appears twice; the return value
// counts the characters that are new. The harness holds the text around the caret and records the
// document calls, which are compared in order. TypeWithAutoSuperSubScript builds on this with an
// optional second text and a final call for sub- and superscripts.
TEST(TypeWithTemplate, OverlapsWithWhatStandsAtTheCaret) {
  struct Case {
    const char* name;
    const char16_t* before;    // text in front of the selection
    const char16_t* selected;  // the selection ("" for a caret)
    const char16_t* after;
    const char16_t* text;
    std::int64_t added;
    std::vector<std::string> events;
  };
  // In SelectionExpand the first number is the length to be covered and the second the part of it
  // behind the caret. With センサ in front and １ behind, センサ１２ overlaps by 4, of which 1 is behind,
  // so the call is (4, 1) and 5 - 4 = 1 character is new. A text already there in full is neither
  // typed nor given an undo record. In the row with the wider selection, two characters are
  // covered although only セ overlaps, so that the selected の is replaced too.
  const Case cases[] = {
      {"search word before the caret", u"このセンサ", u"", u"が検出する", u"センサ１２", 2,
       {"SelectionExpand(3, 0)", "UndoRecordStart(vn補完(センサ１２))", "TypeText(センサ１２)",
        "UndoRecordEnd()"}},
      {"part of the text behind the caret", u"このセンサ", u"", u"１が", u"センサ１２", 1,
       {"SelectionExpand(4, 1)", "UndoRecordStart(vn補完(センサ１２))", "TypeText(センサ１２)",
        "UndoRecordEnd()"}},
      {"already there in full", u"このセンサ", u"", u"１２が", u"センサ１２", 0,
       {"SelectionExpand(5, 2)", "SelectionExpand(0, 0)"}},
      {"already there before the caret", u"センサ１２", u"", u"", u"センサ１２", 0,
       {"SelectionExpand(0, 0)"}},
      {"empty text", u"あ", u"", u"", u"", 0, {"SelectionExpand(0, 0)"}},
      {"no overlap", u"この", u"", u"", u"センサ", 3,
       {"UndoRecordStart(vn補完(センサ))", "TypeText(センサ)", "UndoRecordEnd()"}},
      {"quantity right behind the caret", u"このセンサ", u"", u"３個を", u"センサ１２", 2,
       {"UndoRecordStart(vn補完(センサ１２))", "TypeText(センサ１２)", "UndoRecordEnd()"}},
      // A quantity further on said nothing about the caret, yet it made the
      // text go in without selecting the overlap: 請求項請求項１.
      {"quantity in a later line", u"上記請求項", u"", u"に記載の\n３個の", u"請求項１", 1,
       {"SelectionExpand(3, 0)", "UndoRecordStart(vn補完(請求項１))", "TypeText(請求項１)",
        "UndoRecordEnd()"}},
      // The overlap was measured in front of the selected template and applied
      // from its end, so のみ overwrote the closing ■.
      {"selected template after の", u"この装置の", u"■《のみ｜だけ》■", u"を用いる", u"のみ", 2,
       {"UndoRecordStart(vn補完(のみ))", "TypeText(のみ)", "UndoRecordEnd()"}},
      {"selected search word picked from the menu", u"この", u"センサ", u"が", u"センサ１２", 2,
       {"SelectionExpand(3, 0)", "UndoRecordStart(vn補完(センサ１２))", "TypeText(センサ１２)",
        "UndoRecordEnd()"}},
      {"selection wider than the overlap is still replaced", u"こ", u"のセ", u"が", u"セン", 1,
       {"SelectionExpand(2, 0)", "UndoRecordStart(vn補完(セン))", "TypeText(セン)",
        "UndoRecordEnd()"}},
      // The overlap compared characters exactly: the numeral typed in the
      // other width was typed again, ５０　50　水圧センサ.
      {"numeral typed in the other width", u"【符号の説明】\r５０　水圧", u"", u"", u"50　水圧センサ", 3,
       {"SelectionExpand(5, 0)", "UndoRecordStart(vn補完(50　水圧センサ))", "TypeText(50　水圧センサ)",
        "UndoRecordEnd()"}},
      {"the other width behind the caret", u"このセンサ", u"", u"12が", u"センサ１２", 0,
       {"SelectionExpand(5, 2)", "SelectionExpand(0, 0)"}},
      {"already there in the other width", u"CPU10", u"", u"", u"ＣＰＵ１０", 0, {"SelectionExpand(0, 0)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Harness h;
    // The text and selection must be in place before the call, since the overlap is measured
    // against them.
    h.SetSelection(c.before, c.selected, c.after);
    EXPECT_EQ(TypeWithTemplate(h.Api(), c.text, TemplateFor(c.text)), c.added);
    EXPECT_THAT(h.DocumentEvents(), ElementsAreArray(c.events));
    const std::string status = S(h.Status());
    // The status follows the count of new characters: above 0 it reports an input, at 0 it says
    // that the text was already there.
    EXPECT_NE(status.find(c.added > 0 ? "を入力しました" : "既に入力されていました"), std::string::npos)
        << status;
  }
}

TEST(TypeWithTemplate, NoUndoRecordBeforeWord2010) {
  Harness h;
  // Undo records exist only from Word 2010 on, so 2007 leaves the bare TypeText. この shares nothing
  // with センサ, so no selection call comes before it either.
  h.Object().put_WordVersion(2007);
  h.SetCaretText(u"この", u"");
  TypeWithTemplate(h.Api(), u"センサ", TemplateFor(u"センサ"));
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("TypeText(センサ)"));
}

TEST(TypeWithAutoSuperSubScript, TwoStepInputReplacesTheFirstText) {
  Harness h;
  h.SetSetting(u"Option", u"SBarOut", u"1");
  h.SetCaretText(u"このセンサ", u"が");
  // The first step covers the 3 characters of センサ and types センサ１２. The second covers those 5
  // characters and types 前記センサ１２ over them, so the first text does not remain beside it. The
  // script setting comes once, after both steps, and is given the first text without 前記. The x in
  // its message comes from the template passed here.
  TypeWithAutoSuperSubScript(h.Api(), u"センサ１２", u"前記センサ１２", TemplateFor(u"x"), 1);
  EXPECT_THAT(h.DocumentEvents(),
              ElementsAre("SelectionExpand(3, 0)", "UndoRecordStart(vn補完(センサ１２))",
                          "TypeText(センサ１２)", "UndoRecordEnd()", "SelectionExpand(5, 0)",
                          "UndoRecordStart(vn補完(前記センサ１２))", "TypeText(前記センサ１２)",
                          "UndoRecordEnd()",
                          "SuperSubScriptAutoSet(センサ１２, varnoke発動（通常ドライブ）。■《～》■での"
                          "発動により、選択肢「x」を入力しました。また、下付き／上付き文字が設定されました。)"));
  // The second step's count: all seven characters of 前記センサ１２ are new.
  EXPECT_EQ(Setting(h, u"DriveLog", u"00"), u"0000000007000000000000000");
}

TEST(TypeWithAutoSuperSubScript, AutoSetOffFiresNothingAfterTyping) {
  Harness h;
  // The setting is stored before the call and suppresses the closing SuperSubScriptAutoSet. The
  // empty second text leaves out the second step, so one undo record with one TypeText is all that
  // remains.
  h.SetSetting(u"Option", u"AutoSuperSubScript", u"False");
  h.SetCaretText(u"あ", u"");
  TypeWithAutoSuperSubScript(h.Api(), u"い", u"", TemplateFor(u"い"), 2);
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("UndoRecordStart(vn補完(い))", "TypeText(い)", "UndoRecordEnd()"));
}
