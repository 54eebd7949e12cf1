// The renumbering entries on the real kernel, their events carried out on the host's document.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doctools/paragraphs/Renumbering.h"
#include "doctools/paragraphs/RenumberingCommands.h"
#include "tests/doctools/paragraphs/ToolRun.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

using Entry = void (*)(KernelApi&);

// These wrappers fix the report flag so that the functions fit the Entry pointer type used in the
// tables.
void RenumberJ(KernelApi& k) { RenumberParagraphNumbersJ(k, true); }
void RenumberE(KernelApi& k) { RenumberParagraphNumbersE(k, true); }
// Without the report, a finished run shows no box, so a caller queues no answer unless it expects
// the message that nothing was found.
void RenumberJQuiet(KernelApi& k) { RenumberParagraphNumbersJ(k, false); }

std::string Report(const std::string& caption, const std::string& text) {
  return "msgbox: " + caption + " | " + text + " | OK* -> OK (1)";
}
// Messages without a caption leave two blanks before the bar.
std::string Info(const std::string& text) { return "msgbox:  | " + text + " | OK* -> OK (1)"; }

std::u16string Repeat(std::u16string_view piece, int n) {
  std::u16string s;
  for (int i = 0; i < n; ++i) s += piece;
  return s;
}

}  // namespace

// The numbers found are counted from 1 in text order, and one is retyped just when its digits
// differ from its turn. In the first row 1, 3, 3, 9 should be 1, 2, 3, 4, so two of the four
// change and the quoted third one is already right. A zero reset compares with zero instead.
TEST(Renumbering, EntriesRetypeOnlyTheNumbersThatDiffer) {
  struct Case {
    const char* name;
    Entry entry;
    std::u16string text;
    std::u16string expected;
    std::string report;
  } cases[] = {
      // Half-width, three-digit and English numbers are not Japanese paragraph
      // numbers; a number quoted in running text counts in its turn.
      {"J", RenumberJ,
       u"【書類名】明細書\r【０００１】\r本文。\r【０００３】\rなお【０００３】の通り。\r【0001】【001】［００１２］\r【０００９】\r",
       u"【書類名】明細書\r【０００１】\r本文。\r【０００２】\rなお【０００３】の通り。\r【0001】【001】［００１２］\r【０００４】\r",
       Report("段落番号の振り直し", "段落番号の振り直しが完了しました。最終段落番号は、【０００４】です。 / "
                                    "検出された4箇所のうち、2箇所の段落番号を書き換えました。")},
      {"E", RenumberE, u"[0005]\rText.\r[0001]\r［００１２］【0001】\r[0003]\r",
       u"[0001]\rText.\r[0002]\r［００１２］【0001】\r[0003]\r",
       Report("段落番号の振り直し", "段落番号の振り直しが完了しました。最終段落番号は、[0003]です。 / "
                                    "検出された3箇所のうち、2箇所の段落番号を書き換えました。")},
      {"zero J", ZeroResetParagraphNumbersJ, u"【０００１】\r【００００】\r【０１２３】\r",
       u"【００００】\r【００００】\r【００００】\r",
       Report("段落番号のゼロリセット", "段落番号のゼロリセットが完了しました。 / "
                                        "検出された3箇所のうち、2箇所の段落番号を書き換えました。")},
      {"zero E", ZeroResetParagraphNumbersE, u"[0001]\r[0000]\r", u"[0000]\r[0000]\r",
       Report("段落番号のゼロリセット", "段落番号のゼロリセットが完了しました。 / "
                                        "検出された2箇所のうち、1箇所の段落番号を書き換えました。")},
      // Not padded: the tenth grows to two digits; half-width digits are not matched.
      {"amendments", RenumberAmendmentNumbers, Repeat(u"【手続補正１】\r", 10) + u"【手続補正1】\r",
       u"【手続補正１】\r【手続補正２】\r【手続補正３】\r【手続補正４】\r【手続補正５】\r【手続補正６】\r"
       u"【手続補正７】\r【手続補正８】\r【手続補正９】\r【手続補正１０】\r【手続補正1】\r",
       Report("番号の振り直し", "番号の振り直しが完了しました。最終番号は、【手続補正１０】です。 / "
                                "検出された10箇所のうち、9箇所の番号を書き換えました。")},
      {"zero amendments", ZeroResetAmendmentNumbers, u"【手続補正１２】\r【手続補正０】\r",
       u"【手続補正０】\r【手続補正０】\r",
       Report("番号のゼロリセット", "番号のゼロリセットが完了しました。 / "
                                    "検出された2箇所のうち、1箇所の番号を書き換えました。")},
      {"nothing to change", RenumberJ, u"【０００１】\r【０００２】\r", u"【０００１】\r【０００２】\r",
       Report("段落番号の振り直し", "段落番号を振り直そうとしましたが、振り直しの必要はありませんでした。 / "
                                    "最終段落番号は、【０００２】です。")},
      {"nothing to reset", ZeroResetAmendmentNumbers, u"【手続補正０】\r", u"【手続補正０】\r",
       Report("番号のゼロリセット", "番号をゼロリセットしようとしましたが、ゼロリセットの必要はありませんでした。 / ")},
      // Fault: positions are code units; a surrogate pair before a number is two.
      {"surrogate pair", RenumberJ, u"𠮷【０００３】\r𠮷𠮷【０００３】\r", u"𠮷【０００１】\r𠮷𠮷【０００２】\r",
       Report("段落番号の振り直し", "段落番号の振り直しが完了しました。最終段落番号は、【０００２】です。 / "
                                    "検出された2箇所のうち、2箇所の段落番号を書き換えました。")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ToolRun run(c.text);
    // These tools ask nothing beforehand, so the report is the single box to answer.
    run.ui.Answer(61000, u"OK");
    run.Run(c.entry);
    EXPECT_EQ(S(run.Text()), S(c.expected));
    EXPECT_THAT(run.ui.TranscriptLines(), ElementsAre(c.report));
    // Screen updating and the undo record must be closed off on the paths without a change too, or
    // the host would be left with a frozen screen or an open record.
    EXPECT_TRUE(run.word.screenUpdating);
    EXPECT_THAT(run.word.openUndoRecords, IsEmpty());
  }
}

TEST(Renumbering, EventsOfARunWithChanges) {
  ToolRun run(u"【０００３】\rあ\r【０００３】\r", 8);
  run.ui.Answer(61000, u"OK");
  run.Run(RenumberJ);
  // Just the four digits are selected and typed over, while the brackets stay. The first selection
  // ends at 5. From there the end moves 9 further to 14, in front of the second closing bracket.
  EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "UndoRecordStart(vn段落番号振り直し)", "SelectionHome()",
                                        "SelectionExpand(4, 5)", "TypeText(０００１)", "SelectionExpand(4, 9)",
                                        "TypeText(０００２)", "SelectionHome()", "SelectionExpand(0, 8)",
                                        "ScreenUpdate(-1)", "UndoRecordEnd()"));
  // Offset 8 lies directly before the paragraph mark of あ, so no text follows the caret in that
  // paragraph.
  EXPECT_EQ(S(run.AfterCaret()), "");
  EXPECT_EQ(run.SelEnd(), 8u);
  // Two numbers of four digits were typed.
  EXPECT_EQ(run.OtherCharsLogged(), 8);
}

TEST(Renumbering, WithoutAChangeNothingTouchesTheDocument) {
  ToolRun run(u"【０００１】\rあい\r", 9);
  run.Run(RenumberJQuiet);
  // The numbers were found, so the undo record is opened before it is known that none differs.
  // With nothing typed the selection was never moved, and the calls that put it back are left out.
  EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "UndoRecordStart(vn段落番号振り直し)",
                                        "ScreenUpdate(-1)", "UndoRecordEnd()"));
  // The quiet entry says nothing here, neither that numbers were found nor that they needed no
  // change.
  EXPECT_THAT(run.ui.TranscriptLines(), IsEmpty());
  EXPECT_EQ(run.SelEnd(), 9u);
  EXPECT_EQ(run.OtherCharsLogged(), 0);
}

// Turning the report off silences the result of a run but not the message that there was nothing
// to work on.
TEST(Renumbering, NotFoundIsSaidEvenWithoutTheReport) {
  struct Case {
    Entry entry;
    const char* text;
  } cases[] = {
      {RenumberJQuiet, "段落番号を振り直そうとしましたが、段落番号（【０００１】等）を検出できませんでした。"},
      {RenumberE, "段落番号を振り直そうとしましたが、段落番号（[0001]等）を検出できませんでした。"},
      {ZeroResetParagraphNumbersJ, "段落番号をゼロリセットしようとしましたが、段落番号（【０００１】等）を検出できませんでした。"},
      {ZeroResetParagraphNumbersE, "段落番号をゼロリセットしようとしましたが、段落番号（[0001]等）を検出できませんでした。"},
      {RenumberAmendmentNumbers, "番号を振り直そうとしましたが、番号（【手続補正1】等）を検出できませんでした。"},
      {ZeroResetAmendmentNumbers, "番号をゼロリセットしようとしましたが、番号（【手続補正1】等）を検出できませんでした。"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    // The text holds near misses for the searches: half-width digits in Japanese brackets,
    // full-width digits in full-width square brackets, and a half-width amendment number. One
    // document therefore serves all six entries.
    ToolRun run(u"【0001】［００１２］【手続補正1】本文\r");
    run.ui.Answer(61000, u"OK");
    run.Run(c.entry);
    // Nothing was found, so no undo record is opened, in contrast to a run whose numbers are
    // already right.
    EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "ScreenUpdate(-1)"));
    EXPECT_THAT(run.ui.TranscriptLines(), ElementsAre(Info(c.text)));
  }
}

// Fault: the caret went back to its old offset counted in the old text, so
// numbers that grew or shrank before it moved it off its neighbour text.
TEST(Renumbering, TheCaretKeepsItsNeighbourText) {
  struct Case {
    const char* name;
    Entry entry;
    std::u16string text;
    std::u16string caretAfter;
    std::u16string afterCaret;
  } cases[] = {
      {"grown before", RenumberAmendmentNumbers, Repeat(u"【手続補正１】\r", 10) + u"末尾の文\r", u"末尾の", u"文"},
      {"shrunk before", RenumberAmendmentNumbers, u"【手続補正１２】\r中の文\r", u"中の", u"文"},
      {"same length", RenumberJ, u"【０００３】\r中の文\r", u"中の", u"文"},
      {"right after the number", RenumberAmendmentNumbers, u"【手続補正１２】本文\r", u"【手続補正１２", u"】本文"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The caret is placed behind the first occurrence of caretAfter, so that piece must not appear
    // earlier in the text.
    ToolRun run(c.text, c.text.find(c.caretAfter) + c.caretAfter.size());
    run.ui.Answer(61000, u"OK");
    run.Run(c.entry);
    EXPECT_EQ(S(run.AfterCaret()), S(c.afterCaret));
  }
}

// Left open by the numbering: a ten-thousandth number would get five digits,
// which the four-digit search could never find again.
TEST(Renumbering, MoreThan9999ParagraphNumbersAreRefused) {
  const std::u16string text = Repeat(u"【０００１】\r", 10000);
  ToolRun run(text);
  run.ui.Answer(61000, u"OK");
  run.Run(RenumberJ);
  // The count is checked before the first edit, so refusing needs no undo record.
  EXPECT_THAT(run.Events(), ElementsAre("ScreenUpdate(0)", "ScreenUpdate(-1)"));
  EXPECT_THAT(run.ui.TranscriptLines(),
              ElementsAre(Report("段落番号の振り直し",
                                 "段落番号を振り直そうとしましたが、検出された段落番号の数（10000個）が、"
                                 "４桁の段落番号で表せる9999個を超えているため、振り直しを行いませんでした。 / "
                                 "文書には何も変更を加えていません。")));
  // A plain truth check is used because a failing comparison by value would print two texts of
  // 70,000 characters each.
  EXPECT_TRUE(run.Text() == text);

  // 9,999 are renumbered; a zero reset of more is no problem.
  ToolRun most(Repeat(u"【０００１】\r", 9998) + u"【０００１】\r");
  // Exactly 9999 numbers is the largest count accepted. The run is quiet, so no answer is queued.
  most.Run(RenumberJQuiet);
  // One line is seven code units with its mark, so this is the last paragraph and shows that the
  // count reached its end.
  EXPECT_EQ(S(most.Text().substr(most.Text().size() - 7)), "【９９９９】\r");
  ToolRun zero(text);
  zero.ui.Answer(61000, u"OK");
  zero.Run(ZeroResetParagraphNumbersJ);
  // A reset writes ００００ whatever the count, so four digits are enough for any number of
  // paragraphs.
  EXPECT_EQ(S(zero.Text().substr(0, 7)), "【００００】\r");
}

// The menu passes its settings as one string of name=value pairs between @||@ marks. In these rows
// Code 2006 renumbers the Japanese form and 2007 the English one. MsgOut=True brings the report,
// while a missing value, yes or false leaves it out.
TEST(Renumbering, MenuItemsShowTheReportOnlyWhenTheyAskForIt) {
  struct Case {
    const char* parameters;
    std::u16string text;
    std::u16string expected;
    std::vector<std::string> messages;
  } cases[] = {
      {"@||@Code=2006@||@MsgOut=True@||@", u"【０００２】\r", u"【０００１】\r",
       {Report("段落番号の振り直し", "段落番号の振り直しが完了しました。最終段落番号は、【０００１】です。 / "
                                     "検出された1箇所のうち、1箇所の段落番号を書き換えました。")}},
      {"@||@Code=2006@||@", u"【０００２】\r", u"【０００１】\r", {}},
      {"@||@Code=2007@||@MsgOut=yes@||@", u"[0002]\r", u"[0001]\r", {}},
      {"@||@Code=2007@||@MsgOut=false@||@", u"【０００２】\r", u"【０００２】\r",
       {Info("段落番号を振り直そうとしましたが、段落番号（[0001]等）を検出できませんでした。")}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.parameters);
    ToolRun run(c.text);
    // One OK is queued for each expected box, so the quiet rows have no answer waiting.
    for (std::size_t i = 0; i < c.messages.size(); ++i) run.ui.Answer(61000, u"OK");
    run.Run([&](KernelApi&) {
      // The call goes through the COM method, as a menu click does, instead of the function
      // itself. It returns S_OK even in the row where no number is found, since that is told to
      // the user and not to the caller.
      EXPECT_EQ(run.h.Object().Varnoke_HandleAfterSelect(platform::Bstr(U(c.parameters)).Get()), S_OK);
    });
    EXPECT_EQ(S(run.Text()), S(c.expected));
    // The whole transcript is compared, so a report shown without being asked for fails the row.
    EXPECT_EQ(run.ui.TranscriptLines(), c.messages);
  }
}
