// Paragraph-number placeholders inserted before paragraphs, and paragraph numbers deleted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doctools/paragraphs/ParagraphNumberDeletion.h"
#include "doctools/paragraphs/ParagraphNumberInsertion.h"
#include "doctools/paragraphs/RenumberingCommands.h"
#include "tests/doctools/paragraphs/ToolRun.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;

namespace {

// The @ is the place for the count. The text ends with its separator because the notes about
// partly selected paragraphs are appended directly to it.
constexpr char kInserted[] =
    "段落番号付加が完了しました。 / 段落番号が先頭に挿入された段落の数は、@個でした。 / "
    "※この段階では段落番号は振り直していません。この後、必要に応じて段落番号を振り直して下さい。 / ";
constexpr char kNoneInserted[] =
    "段落ごとに段落番号を付加しようとしましたが、挿入できませんでした。 / "
    "例えば、段落の内容に「【」の文字が含まれている場合は、段落番号を挿入しないようになっています。 /  / ";

// Replaces the single @ in the template, so the text must keep exactly one.
std::string Inserted(int n) {
  std::string s = kInserted;
  s.replace(s.find('@'), 1, std::to_string(n));
  return s;
}

}  // namespace

// A paragraph gets its placeholder as a separate paragraph in front of it, in the form of the
// tool: a full-width blank and 【００００】, or a tab and [0000].
TEST(ParagraphNumberInsertion, PlaceholdersGoBeforeParagraphsWithoutNumbers) {
  struct Case {
    const char* name;
    void (*tool)(KernelApi&);
    std::u16string text;
    std::u16string expected;
    std::string report;
  } cases[] = {
      // Headings, paragraphs quoting 【 and empty paragraphs are skipped; a
      // number in another form is no reason to skip; a surrogate pair counts two.
      {"J", InsertParagraphNumbersJ, u"【書類名】明細書\r【技術分野】\r本発明は装置に関する。\r\r[0001]既存の形\r𠮷あ\r",
       u"【書類名】明細書\r【技術分野】\r　【００００】\r本発明は装置に関する。\r\r　【００００】\r[0001]既存の形\r"
       u"　【００００】\r𠮷あ\r",
       Inserted(3)},
      // English number lines hold no 【: a second run numbers them again.
      {"E", InsertParagraphNumbersE, u"Text one.\r\t[0000]\rText two.\r",
       u"\t[0000]\rText one.\r\t[0000]\r\t[0000]\r\t[0000]\rText two.\r", Inserted(3)},
      {"nothing to number", InsertParagraphNumbersJ, u"【０００１】本文。\r【発明の名称】\r\r",
       u"【０００１】本文。\r【発明の名称】\r\r", kNoneInserted},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The caret starts inside the first paragraph, so finding it at 0 later shows that the tool
    // moved it.
    ToolRun run(c.text, 3);
    run.RunConfirmed(c.tool);
    EXPECT_EQ(S(run.Text()), S(c.expected));
    EXPECT_THAT(run.ui.TranscriptLines(),
                ElementsAre("msgbox: varnoke  段落番号の挿入 | 本当に段落番号を挿入しますか？元に戻すのが困難な場合があります。"
                            " | はい*, いいえ -> はい (6)",
                            "msgbox:  | " + c.report + " | OK* -> OK (1)"));
    EXPECT_EQ(run.SelEnd(), 0u);  // the whole document: the caret at its start
    EXPECT_TRUE(run.word.screenUpdating);
  }
}

TEST(ParagraphNumberInsertion, EventsOfARunThatFindsNothingToNumber) {
  ToolRun run(u"【書類名】\r\r", 2);
  run.RunConfirmed(InsertParagraphNumbersJ);
  // The user has already confirmed when the paragraphs are judged, so an undo record is opened and
  // closed around no edit. The caret goes to the start of the document, which SelectionHome alone
  // achieves.
  EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "UndoRecordStart(vn入力[段落番号の挿入])",
                                        "SelectionHome()", "ScreenUpdate(-1)", "UndoRecordEnd()"));
}

// A paragraph is numbered when the selection covers it from its start through its mark. An end at
// 7 lies just behind the mark of えお and touches no further paragraph, while an end at 8 cuts into
// かき and brings a note.
TEST(ParagraphNumberInsertion, PartlySelectedParagraphsAreLeftAloneWithANote) {
  const std::u16string text = u"あいう\rえお\rかき\rくけ\r";
  constexpr char kFirst[] = "※なお、選択された一番最初の段落は、部分的にしか選択されていなかったため、段落番号は挿入しませんでした。 / ";
  constexpr char kLast[] = "※なお、選択された一番最後の段落は、部分的にしか選択されていなかったため、段落番号は挿入しませんでした。 / ";
  // Follows kFirst when both ends are cut, and therefore lacks the opening of kLast, which stands
  // alone.
  constexpr char kLastToo[] = "一番最後の段落も、部分的にしか選択されていなかったため、段落番号は挿入しませんでした。 / ";
  struct Case {
    std::size_t start, end;
    std::u16string expected;
    int inserted;
    std::string notes;
    // One placeholder is 8 code units long with its mark. The end grows by 8 for each: 8 becomes
    // 16 with one, 7 becomes 23 with two. The start stays, so a placeholder typed at the start
    // itself falls inside the selection.
    std::size_t selStart, selEnd;  // afterwards: the former selection, grown
  } cases[] = {
      {1, 8, u"あいう\r　【００００】\rえお\rかき\rくけ\r", 1, std::string(kFirst) + kLastToo, 1, 16},
      {1, 7, u"あいう\r　【００００】\rえお\rかき\rくけ\r", 1, kFirst, 1, 15},
      {4, 8, u"あいう\r　【００００】\rえお\rかき\rくけ\r", 1, kLast, 4, 16},
      {0, 7, u"　【００００】\rあいう\r　【００００】\rえお\rかき\rくけ\r", 2, "", 0, 23},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << ".." << c.end);
    ToolRun run(text, c.start, c.end);
    run.ui.Answer(61000, u"はい");  // the selection only
    run.RunConfirmed(InsertParagraphNumbersJ);
    EXPECT_EQ(S(run.Text()), S(c.expected));
    EXPECT_EQ(run.ui.TranscriptLines().back(),
              "msgbox:  | " + Inserted(c.inserted) + c.notes + " | OK* -> OK (1)");
    EXPECT_EQ(run.SelStart(), c.selStart);
    EXPECT_EQ(run.SelEnd(), c.selEnd);
  }

  // The walk starts at the selection; the first paragraph is passed over.
  ToolRun run(text, 1, 8);
  run.ui.Answer(61000, u"はい");
  run.RunConfirmed(InsertParagraphNumbersJ);
  // The caret goes to the selection start at 1, then three further to 4, where えお begins. The last
  // call selects 15 units ending at 16, which restores the selection as 1..16.
  EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "UndoRecordStart(vn入力[段落番号の挿入])",
                                        "SelectionHome()", "SelectionExpand(0, 1)", "SelectionExpand(0, 3)",
                                        "TypeText(　【００００】\r)", "SelectionHome()", "SelectionExpand(15, 16)",
                                        "ScreenUpdate(-1)", "UndoRecordEnd()"));
  // The count is the length of the one placeholder typed, its paragraph mark included.
  EXPECT_EQ(run.OtherCharsLogged(), 8);

  // A selection holding no whole paragraph.
  ToolRun none(text, 1, 2);
  // The range 1..2 lies within the first paragraph. The selection question comes first, then the
  // message that no paragraph was found. There is no confirmation between them, so two answers are
  // enough.
  none.ui.Answer(61000, u"はい");
  none.ui.Answer(61000, u"OK");
  none.Run(InsertParagraphNumbersJ);
  // Unlike the run over headings and empty paragraphs, this one stops before an undo record is
  // opened.
  EXPECT_THAT(none.Events(), ElementsAre("ScreenUpdate(0)", "ScreenUpdate(-1)"));
  EXPECT_THAT(none.ui.TranscriptLines().back(),
              HasSubstr("段落番号を付加しようとしましたが、段落を検出できませんでした。"));
}

// The inserted placeholders must have the form that renumbering searches for. The second tool
// works on the document the first one left and turns the three ００００ into 1 to 3.
TEST(ParagraphNumberInsertion, RenumberingAfterwardsNumbersTheParagraphsInOrder) {
  ToolRun run(u"【書類名】明細書\r【発明の詳細な説明】\r本文一。\r本文二。\r本文三。\r");
  run.RunConfirmed(InsertParagraphNumbersJ);
  // Renumbering asks for no confirmation, so the OK for its report is the one answer needed.
  run.ui.Answer(61000, u"OK");
  run.Run(RenumberParagraphNumbersJWithMessage);
  EXPECT_EQ(S(run.Text()),
            "【書類名】明細書\r【発明の詳細な説明】\r　【０００１】\r本文一。\r　【０００２】\r本文二。\r"
            "　【０００３】\r本文三。\r");
}

// A number goes together with the blanks around it, and with its paragraph mark if nothing else
// stands in the paragraph. Where text follows, as in 【０００３】本文三, the mark stays and the text moves
// to the front.
TEST(ParagraphNumberDeletion, DeletesTheNumbersThatBeginParagraphs) {
  struct Case {
    const char* name;
    void (*tool)(KernelApi&);
    std::u16string text;
    std::u16string expected;
    int count;
  } cases[] = {
      // Fault: numbers quoted in running text were deleted too, and one
      // followed by its paragraph mark joined two paragraphs.
      {"J", DeleteParagraphNumbersJ,
       u"【書類名】明細書\r　【０００１】\r本文、【０００１】に示す通り。\r【０００２】 \r本文。\r見出し【０００２】 \r"
       u"次の段落。\r　\t【０００３】本文三。\r",
       u"【書類名】明細書\r本文、【０００１】に示す通り。\r本文。\r見出し【０００２】 \r次の段落。\r本文三。\r", 3},
      {"E", DeleteParagraphNumbersE, u"[0001]\rText.\r［０００１］\r【0001】\r\t[0002]\t\r",
       u"Text.\r［０００１］\r【0001】\r\r", 2},
      // The document's last paragraph mark stays.
      {"last line", DeleteParagraphNumbersJ, u"本文。\r　【０００２】\r", u"本文。\r\r", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ToolRun run(c.text);
    run.RunConfirmed(c.tool);
    EXPECT_EQ(S(run.Text()), S(c.expected));
    const std::string n = std::to_string(c.count);
    EXPECT_THAT(run.ui.TranscriptLines(),
                ElementsAre("msgbox: varnoke  段落番号の削除 | 本当に段落番号を削除しますか？元に戻すのが困難な場合があります。 / "
                            "検出された段落番号の数は、" + n + "個です。 /  | はい*, いいえ -> はい (6)",
                            "msgbox: 段落番号の削除 | 段落番号の削除が完了しました。 / 削除された段落番号の数は、" + n +
                                "個でした。 | OK* -> OK (1)"));
    // A number counts as six characters, its brackets and four digits. The blanks and the
    // paragraph mark deleted with it are not counted.
    EXPECT_EQ(run.OtherCharsLogged(), 6 * c.count);
  }
}

// Fault: no undo record was opened, so undoing took back one number at a
// time; and the caret went back to its old offset in the old text.
TEST(ParagraphNumberDeletion, OneUndoRecordAndTheCaretBesideItsText) {
  // The blank, the number and the mark take offsets 0 to 7, so 本文の中 begins at 8 and the caret at
  // 11 stands before 中.
  ToolRun run(u"　【０００１】\r本文の中\r", 11);
  run.RunConfirmed(DeleteParagraphNumbersJ);
  // All eight units are selected and removed by one delete. The caret then goes to 3, its old
  // offset 11 less the 8 deleted before it.
  EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "UndoRecordStart(vn入力[段落番号の削除])",
                                        "SelectionHome()", "SelectionExpand(8, 8)", "TypeDelete()",
                                        "SelectionHome()", "SelectionExpand(0, 3)", "ScreenUpdate(-1)",
                                        "UndoRecordEnd()"));
  EXPECT_EQ(S(run.AfterCaret()), "中");
  EXPECT_THAT(run.word.closedUndoRecords, ElementsAre(u"vn入力[段落番号の削除]"));
}

TEST(ParagraphNumberDeletion, NothingFoundIsSaid) {
  // The first number stands in running text, and the second has the English form, which the
  // Japanese tool does not match.
  ToolRun run(u"本文、【０００１】に示す通り。\r[0001]\r");
  run.ui.Answer(61000, u"OK");
  run.Run(DeleteParagraphNumbersJ);
  // The search ends the run before a confirmation is asked or an undo record opened.
  EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "ScreenUpdate(-1)"));
  EXPECT_THAT(run.ui.TranscriptLines(),
              ElementsAre("msgbox: 段落番号の処理 | 段落番号を削除しようとしましたが、段落番号（【０００１】等）を検出できませんでした。"
                          " | OK* -> OK (1)"));
}
