// What every text tool does before its edits: the refusal, the scope question, the confirmation.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "doctools/paragraphs/BracketLineBreaks.h"
#include "doctools/paragraphs/LineBreakTools.h"
#include "doctools/paragraphs/OffsetShift.h"
#include "doctools/paragraphs/ParagraphNumberDeletion.h"
#include "doctools/paragraphs/ParagraphNumberInsertion.h"
#include "doctools/paragraphs/ParagraphSpaces.h"
#include "tests/doctools/paragraphs/ToolRun.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::StartsWith;
using testing_text::S;

namespace {

struct Tool {
  const char* name;
  void (*run)(KernelApi&);
  const char* refusal;
  const char* scopeCaption;
};

const Tool kTools[] = {
    {"insert J", InsertParagraphNumbersJ, "段落番号の挿入処理", "varnoke  段落番号の挿入"},
    {"insert E", InsertParagraphNumbersE, "段落番号の挿入処理", "varnoke  段落番号の挿入"},
    {"delete J", DeleteParagraphNumbersJ, "段落番号の削除処理", "varnoke  段落番号の削除処理"},
    {"delete E", DeleteParagraphNumbersE, "段落番号の削除処理", "varnoke  段落番号の削除処理"},
    {"break after 】", InsertCrAfterBracket, "「】」の後への改行挿入処理", "varnoke  「】」の後への改行の挿入"},
    {"spaces", InsertParagraphSpaces, "段落先頭のスペース挿入処理", "varnoke  段落先頭のスペース挿入処理"},
    {"delete breaks", DeleteLineBreaksAfterOtherChars, "特定文字の後の改行削除処理", "varnoke  特定文字の後の改行削除"},
    {"convert separators", ConvertLineSeparators, "行区切りを改行に変換", "varnoke  行区切りの改行変換処理"},
};

// A document on which every tool finds something: a number line, a 】
// followed by text, a break after a plain character, a line separator.
constexpr std::u16string_view kBusy = u"　【０００１】\r[0001]\r【書類名】本文\rあいう\rえ\vお。\r";

}  // namespace

// Fault: the refusal, a cancelled scope question and No left Word's screen
// updating off; now every way out switches it on again and changes nothing.
TEST(ToolFrame, EveryEarlyEndSwitchesScreenUpdatingBackOn) {
  for (const Tool& t : kTools) {
    SCOPED_TRACE(t.name);
    {
      ToolRun empty(u"");
      empty.ui.Answer(61000, u"OK");
      empty.Run(t.run);
      EXPECT_THAT(empty.Events(), ElementsAre("ScreenUpdate(0)", "ScreenUpdate(-1)"));
      EXPECT_THAT(empty.ui.TranscriptLines(),
                  ElementsAre(StartsWith(std::string("msgbox:  | 文書に何も入力されていない状態では、"))));
      EXPECT_THAT(empty.ui.TranscriptLines()[0], HasSubstr(t.refusal));
    }
    {
      ToolRun cancelled(kBusy, 0, 8);
      cancelled.ui.Answer(61000, u"キャンセル");
      cancelled.Run(t.run);
      EXPECT_THAT(cancelled.Events(), ElementsAre("ScreenUpdate(0)", "ScreenUpdate(-1)"));
      EXPECT_THAT(cancelled.ui.TranscriptLines(), ElementsAre(StartsWith("msgbox: " + std::string(t.scopeCaption) +
                                                                         " | 選択範囲が設定されています。")));
      EXPECT_EQ(cancelled.Text(), kBusy);
    }
    {
      ToolRun refused(kBusy);
      refused.ui.Answer(61000, u"いいえ");
      refused.Run(t.run);
      EXPECT_THAT(refused.Events(), ElementsAre("ScreenUpdate(0)", "ScreenUpdate(-1)"));
      EXPECT_THAT(refused.ui.TranscriptLines(), ElementsAre(HasSubstr("-> いいえ (7)")));
      EXPECT_EQ(refused.Text(), kBusy);
      EXPECT_TRUE(refused.word.screenUpdating);
    }
  }
}

TEST(ToolFrame, TheScopeQuestionChoosesTheSelectionOrTheWholeDocument) {
  // Two number lines; the selection holds the second only.
  const std::u16string text = u"　【０００１】\rあ\r　【０００２】\rい\r";
  struct Case {
    const char* answer;
    std::u16string expected;
  } cases[] = {
      {"はい", u"　【０００１】\rあ\rい\r"},
      {"いいえ", u"あ\rい\r"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.answer);
    ToolRun run(text, 10, 18);
    run.ui.Answer(61000, testing_text::U(c.answer));
    run.ui.Answer(61000, u"はい");
    run.ui.Answer(61000, u"OK");
    run.Run(DeleteParagraphNumbersJ);
    EXPECT_EQ(S(run.Text()), S(c.expected));
    EXPECT_THAT(run.ui.TranscriptLines()[0],
                HasSubstr("選択範囲が設定されています。選択範囲の中だけで段落番号の削除処理を行いますか？"));
  }
}

// Found by fuzzing: a selected text longer than the text before the
// selection's end put the selection's start before the document's.
TEST(ToolFrame, TextsThatDisagreeAreNeverReadOutsideTheDocument) {
  for (const Tool& t : kTools) {
    SCOPED_TRACE(t.name);
    ToolRun run(kBusy);
    run.ui.TakeDefaultWhenUnscripted(true);
    run.Run([&](KernelApi& k) {
      k.ConditionObject().put_SelEndLeft(platform::Bstr(u"[0001]").Get());
      k.ConditionObject().put_SelText(platform::Bstr(std::u16string(kBusy) + u"【０００２】本文\r").Get());
      t.run(k);
    });
    EXPECT_TRUE(run.word.screenUpdating);
    EXPECT_THAT(run.word.openUndoRecords, IsEmpty());
  }
}

TEST(OffsetShift, MovesAnOffsetByTheEditsBeforeIt) {
  OffsetShift shift;
  shift.Add(2, 3, 0);   // 2..5 deleted
  shift.Add(8, 0, 1);   // one inserted at 8
  shift.Add(10, 2, 4);  // 10..12 grown by 2
  struct Case {
    std::int64_t offset, expected;
  } cases[] = {{0, 0}, {2, 2}, {3, 2}, {5, 2}, {7, 4}, {8, 6}, {9, 7}, {10, 8}, {11, 9}, {12, 12}, {20, 20}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(shift.Map(c.offset), c.expected);
  }
  EXPECT_EQ(shift.TotalChange(), 0);
}
