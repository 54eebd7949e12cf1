// Stray line breaks removed, line separators made paragraph marks.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doctools/paragraphs/LineBreakTools.h"
#include "tests/doctools/paragraphs/ToolRun.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing_text::S;

// A break is a hit when the character before it is none of 、 。 】 and no paragraph mark. In
// a\rb\rc\r the first two breaks go and the third stays as the end of the document.
TEST(DeleteLineBreaksAfterOtherChars, JoinsLinesBrokenInsideASentence) {
  struct Case {
    std::u16string text;
    std::u16string expected;
    int hits;
  } cases[] = {
      {u"あいう\rえお。\r", u"あいうえお。\r", 1},
      // The final paragraph mark ends the document and is never a hit.
      {u"あいう\rえお\r", u"あいうえお\r", 1},
      {u"a\rb\rc\r", u"abc\r", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(S(c.text));
    ToolRun run(c.text);
    // RunConfirmed supplies the answers to both boxes, はい to the question and OK to the report.
    run.RunConfirmed(DeleteLineBreaksAfterOtherChars);
    EXPECT_EQ(S(run.Text()), S(c.expected));
    // The question counts the breaks before anything is deleted and the report counts them
    // afterwards, so both must show the same number.
    const std::string n = std::to_string(c.hits);
    EXPECT_THAT(run.ui.TranscriptLines(),
                ElementsAre("msgbox: varnoke  特定文字の後の改行削除 | 条件を満たす改行を削除しますか？元に戻すのが困難な場合があります。 / "
                            "削除されるべき改行の数は、" + n + "個です。 /  | はい*, いいえ -> はい (6)",
                            "msgbox: 改行の削除 | 改行の削除処理が完了しました。 / 削除された改行の数は、" + n +
                                "個でした。 | OK* -> OK (1)"));
  }

  // Breaks after 、 。 】 and empty paragraphs are never hits.
  ToolRun none(u"あ、\rい。\r【う】\r\r\rえ\r");
  // With no hits the tool skips the question and shows one box, so its OK is queued here and plain
  // Run is used.
  none.ui.Answer(61000, u"OK");
  none.Run(DeleteLineBreaksAfterOtherChars);
  // No undo record is opened when there is nothing to delete, but screen updating must still be
  // switched back on.
  EXPECT_THAT(none.Events(), ElementsAre("ScreenUpdate(0)", "ScreenUpdate(-1)"));
  EXPECT_THAT(none.ui.TranscriptLines(),
              ElementsAre("msgbox:  | 「、」「。」「】」以外の文字の後の改行を削除しようとしましたが、条件を満たす改行を検出できませんでした。 /  / "
                          "※既に全ての改行が「、」「。」「】」の文字の後に続いており、条件を満たしていないことも考えられます。"
                          " | OK* -> OK (1)"));
}

TEST(DeleteLineBreaksAfterOtherChars, SelectionOnlyWithTheCaretBesideItsText) {
  // The selection 2..6 holds い, う and their two breaks. The break after あ would be a hit as well,
  // but lies before the selection and stays.
  ToolRun run(u"あ\rい\rう\rえ\r", 2, 6);
  // This はい answers the earlier question whether to work on the selection alone, so it has to be
  // queued ahead of the answers RunConfirmed adds.
  run.ui.Answer(61000, u"はい");
  run.RunConfirmed(DeleteLineBreaksAfterOtherChars);
  EXPECT_EQ(S(run.Text()), "あ\rいうえ\r");
  // SelectionExpand takes the length to select and how far the end moves on. The caret goes to 2,
  // then to 4 behind the first break. Deleting that puts it at 3, and two more reach the second
  // break. At the end it goes to 4, which is the old offset 6 less the two deleted breaks.
  EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "UndoRecordStart(vn入力[特定文字の後の改行削除])",
                                        "SelectionHome()", "SelectionExpand(0, 2)", "SelectionExpand(0, 2)",
                                        "TypeBackSpace()", "SelectionExpand(0, 2)", "TypeBackSpace()",
                                        "SelectionHome()", "SelectionExpand(0, 4)", "ScreenUpdate(-1)",
                                        "UndoRecordEnd()"));
  // Fault: the caret went back to offset 6 of the old text, two characters on.
  EXPECT_EQ(S(run.AfterCaret()), "え");
}

TEST(ConvertLineSeparators, EachSeparatorBecomesAParagraphMark) {
  // Offset 7 is just behind d, past all three separators.
  ToolRun run(u"a\vb\vc\vd\r", 7);
  run.RunConfirmed(ConvertLineSeparators);
  EXPECT_EQ(S(run.Text()), "a\rb\rc\rd\r");
  // A separator is selected as one character and typed over by one paragraph mark. The length
  // never changes, so the next step is again 2 and the caret returns to its old offset 7.
  EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "UndoRecordStart(vn入力[行区切りを改行に変換])",
                                        "SelectionHome()", "SelectionExpand(1, 2)", "TypeText(\r)",
                                        "SelectionExpand(1, 2)", "TypeText(\r)", "SelectionExpand(1, 2)",
                                        "TypeText(\r)", "SelectionHome()", "SelectionExpand(0, 7)",
                                        "ScreenUpdate(-1)", "UndoRecordEnd()"));
  EXPECT_THAT(run.ui.TranscriptLines(),
              ElementsAre("msgbox: varnoke  行区切りの改行変換 | 行区切りを改行へ変換しますか？元に戻すのが困難な場合があります。 / "
                          "検出された行区切りの数は、3個です。 /  | はい*, いいえ -> はい (6)",
                          "msgbox: 行区切り文字の変換 | 行区切りの改行変換処理が完了しました。 / "
                          "改行に変換された行区切りの数は、3個でした。 | OK* -> OK (1)"));

  // Paragraph marks are not line separators, so this document has nothing to convert.
  ToolRun none(u"a\rb\r");
  none.ui.Answer(61000, u"OK");
  none.Run(ConvertLineSeparators);
  EXPECT_THAT(none.ui.TranscriptLines(),
              ElementsAre("msgbox:  | 行区切りを改行へ変換しようとしましたが、行区切りを検出できませんでした。 /  | OK* -> OK (1)"));
}
