// Line breaks after 】 and full-width spaces at paragraph starts.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doctools/paragraphs/BracketLineBreaks.h"
#include "doctools/paragraphs/ParagraphSpaces.h"
#include "tests/doctools/paragraphs/ToolRun.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing_text::S;

namespace {

constexpr char kNoBracket[] =
    "msgbox:  | 「】」の後に改行を挿入しようとしましたが、「】」の文字を検出できませんでした。 /  / "
    "※既に全ての「】」の文字の後に改行やスペース等が入っている場合も考えられます。 | OK* -> OK (1)";

}  // namespace

TEST(BracketLineBreaks, BreaksAfterEveryBracketThatTextFollows) {
  // A blank or a paragraph mark after 】 needs no break; a 】 in running text gets one.
  const std::u16string text = u"【０００１】本文\r【０００２】 本文\r【０００３】\r「【発明の効果】」を参照。\r";
  ToolRun run(text, text.find(u"照"));
  run.RunConfirmed(InsertCrAfterBracket);
  EXPECT_EQ(S(run.Text()), "【０００１】\r本文\r【０００２】 本文\r【０００３】\r「【発明の効果】\r」を参照。\r");
  EXPECT_THAT(run.ui.TranscriptLines(),
              ElementsAre("msgbox: varnoke  「】」の後へ改行を挿入 | 「】」の後に改行を挿入しますか？元に戻すのが困難な場合があります。 / "
                          "後に改行を挿入すべき「】」の数は、2個です。 /  | はい*, いいえ -> はい (6)",
                          "msgbox: 改行の挿入 | 改行の挿入処理が完了しました。 / 挿入された改行の数は、2個でした。 | OK* -> OK (1)"));
  // Fault: the caret went back to its old offset, two characters early.
  EXPECT_EQ(S(run.AfterCaret()), "照。");

  // A second run finds nothing.
  run.ui.Answer(61000, u"OK");
  run.Run(InsertCrAfterBracket);
  EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "ScreenUpdate(-1)"));
  EXPECT_EQ(run.ui.TranscriptLines().back(), kNoBracket);
}

// Fault: a 】 that ends the selection counted as followed by nothing and got a
// line break even when the document goes on with a blank.
TEST(BracketLineBreaks, ABracketEndingTheSelectionIsJudgedByTheDocument) {
  const std::u16string text = u"【注】　続き【注】続き\r";
  {
    ToolRun run(text, 0, 3);
    run.ui.Answer(61000, u"はい");
    run.ui.Answer(61000, u"OK");
    run.Run(InsertCrAfterBracket);
    EXPECT_EQ(run.Text(), text);
    EXPECT_THAT(run.ui.TranscriptLines()[0], HasSubstr("[はい] → 選択範囲だけから改行挿入処理を行います。"));
    EXPECT_EQ(run.ui.TranscriptLines().back(), kNoBracket);
  }
  ToolRun run(text, 6, 9);
  run.ui.Answer(61000, u"はい");
  run.RunConfirmed(InsertCrAfterBracket);
  EXPECT_EQ(S(run.Text()), "【注】　続き【注】\r続き\r");
  EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "UndoRecordStart(vn入力[改行を 】後に挿入])",
                                        "SelectionHome()", "SelectionExpand(0, 6)", "SelectionExpand(0, 3)",
                                        "TypeText(\r)", "SelectionHome()", "SelectionExpand(0, 10)",
                                        "ScreenUpdate(-1)", "UndoRecordEnd()"));
  EXPECT_EQ(S(run.AfterCaret()), "続き");
}

TEST(ParagraphSpaces, IndentsPlainParagraphsOnly) {
  // Headings, paragraphs quoting 【, blank starts and empty paragraphs are
  // left alone; a tab start is indented like any other.
  ToolRun run(u"【書類名】明細書\r本文一。\r　既に全角。\r 既に半角。\r\t本文タブ。\r\r「【】」を含む。\r本文二。\r", 5);
  run.RunConfirmed(InsertParagraphSpaces);
  EXPECT_EQ(S(run.Text()),
            "【書類名】明細書\r　本文一。\r　既に全角。\r 既に半角。\r　\t本文タブ。\r\r「【】」を含む。\r　本文二。\r");
  EXPECT_THAT(run.ui.TranscriptLines(),
              ElementsAre("msgbox: varnoke  スペースの段落ごとの挿入 | "
                          "本当にスペースを段落ごとの先頭に挿入しますか？元に戻すのが困難な場合があります。 | "
                          "はい*, いいえ -> はい (6)",
                          "msgbox: スペース挿入 | スペース挿入が完了しました。 / "
                          "スペースが先頭に挿入された段落の数は、3個でした。 /  /  | OK* -> OK (1)"));
  EXPECT_EQ(run.SelEnd(), 0u);

  // A second run indents nothing.
  run.RunConfirmed(InsertParagraphSpaces);
  EXPECT_EQ(run.ui.TranscriptLines().back(),
            "msgbox: スペース挿入 | 段落ごとにスペースを挿入しようとしましたが、挿入できませんでした。 / "
            "例えば、既に先頭にスペースが挿入されていたり、段落の内容に「【」の文字が含まれている場合は、"
            "スペースを挿入しないようになっています。 /  /  | OK* -> OK (1)");
}

TEST(ParagraphSpaces, ASelectionStartingInsideAParagraphKeepsItsStart) {
  ToolRun run(u"あいう\rえお\rか\r", 1, 7);
  run.ui.Answer(61000, u"はい");
  run.RunConfirmed(InsertParagraphSpaces);
  EXPECT_EQ(S(run.Text()), "あいう\r　えお\rか\r");
  EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "UndoRecordStart(vn入力[段落先頭にスペース])",
                                        "SelectionHome()", "SelectionExpand(0, 1)", "SelectionExpand(0, 3)",
                                        "TypeText(　)", "SelectionExpand(0, 1)", "SelectionHome()",
                                        "SelectionExpand(7, 8)", "ScreenUpdate(-1)", "UndoRecordEnd()"));
  EXPECT_EQ(run.ui.TranscriptLines().back(),
            "msgbox: スペース挿入 | スペース挿入が完了しました。 / スペースが先頭に挿入された段落の数は、1個でした。 /  / "
            "※なお、選択された一番最初の段落は、部分的にしか選択されていなかったため、スペースは挿入しませんでした。 /  | "
            "OK* -> OK (1)");
  EXPECT_EQ(run.SelStart(), 1u);
  EXPECT_EQ(run.SelEnd(), 8u);
}
