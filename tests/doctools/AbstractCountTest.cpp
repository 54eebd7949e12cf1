// The abstract's character count: where it lies, what is counted, the selection and the report.
#include "doctools/AbstractCount.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"
#include "tests/support/TranscriptFilter.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

// Tests the count at three levels: FindAbstract on plain strings, AbstractCountReport on bare
// numbers, and CountAbstractChars, whose outcome is read from recorded document events and a
// scripted message box. In the second case the abstract runs from 6 to 21, which is 15 code units,
// and its two paragraph marks come off to give 13. The end is the 【選択図】 that follows 【課題】, so an
// earlier one is passed over.
TEST(AbstractCount, WhereTheAbstractLiesAndWhatCounts) {
  const struct {
    const char* text;
    std::size_t start, end;
    std::int64_t count;
    const char* problem;
  } cases[] = {
      {"【課題】あ【選択図】", 0, 5, 5, ""},
      // Headings that begin paragraphs: the marks are not counted, the headings are.
      {"【要約書】\r【課題】あい\r【解決手段】う\r【選択図】図１\r", 6, 21, 13, ""},
      // Only paragraph marks go: line separators, tabs and spaces count.
      {"【課題】\v\t 【選択図】", 0, 7, 7, ""},
      {"【選択図】【課題】あ【選択図】", 5, 10, 5, ""},
      {"課題のみ【選択図】", 0, 0, 0, "文章中に【課題】の欄がないため、要約部分の文字をカウントできませんでした。"},
      {"【課題】あ", 0, 0, 0, "文章中に【選択図】の欄がないため、要約部分の文字をカウントできませんでした。"},
      {"【選択図】【課題】あ", 0, 0, 0,
       "文章中の【課題】の後に【選択図】の欄がないため、要約部分の文字をカウントできませんでした。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const AbstractSpan span = FindAbstract(U(c.text));
    EXPECT_EQ(S(span.Problem), c.problem);
    // A refused text has no span to compare, so its positions are left unchecked.
    if (*c.problem) continue;
    EXPECT_EQ(span.Start, c.start);
    EXPECT_EQ(span.End, c.end);
    EXPECT_EQ(span.Count, c.count);
  }
}

TEST(AbstractCount, ReportWarnsAboveTheLimit) {
  // 400 is still within the limit; 401 is the first count that adds the second paragraph.
  EXPECT_EQ(S(AbstractCountReport(400)), "要約の文字数は 400文字です。");
  EXPECT_EQ(S(AbstractCountReport(401)), "要約の文字数は 401文字です。\r要約の文字数は、400文字以内としなければいけません。");
}

TEST(AbstractCount, SelectsTheAbstractAndReports) {
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.Answer(61000, u"OK");
  h.SetCaretText(u"", u"【書類名】要約書\r【課題】あい\r【選択図】なし\r");
  CountAbstractChars(h.Api());
  // The abstract lies at 9 to 16 here: 7 is its length and 16 its end, counted from the document
  // start. Its one paragraph mark is selected but not counted, hence the 6 reported.
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("ScreenUpdate(0)", "SelectionHome()", "SelectionExpand(7, 16)",
                                              "ScreenUpdate(-1)", "ScreenUpdate(-1)"));
  EXPECT_THAT(LinesStartingWith(ui, "msgbox:"), ElementsAre("msgbox:  | 要約の文字数は 6文字です。 | OK* -> OK (1)"));
}

TEST(AbstractCount, MissingHeadingTouchesNothing) {
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.Answer(61000, u"OK");
  h.SetCaretText(u"", u"【課題】あ\r");
  CountAbstractChars(h.Api());
  // The refusal comes before even a screen update is sent.
  EXPECT_THAT(h.events, IsEmpty());
  EXPECT_EQ(LinesStartingWith(ui, "msgbox:").size(), 1u);
}
