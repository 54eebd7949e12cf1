/*
 * Tests the marking of noun phrases through the editor events it causes. The command finds the
 * phrases in the selected text, goes to a starting point, then selects and highlights them one
 * after another, and reports the count in a message box.
 */
#include "recognition/commands/NounPhraseMarking.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/recognition/commands/CommandFixture.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing_text::U;

namespace {

using MarkNounPhrasesTest = CommandFixture;

TEST_F(MarkNounPhrasesTest, MarksEachPhraseInOneUndoRecord) {
  h.SetSelection(U("装置。"), U("前記部材が回転し、軸が支持される"), U("。"));
  ui.Answer(61000, u"OK");
  MarkNounPhrases(h.Api());
  // SelectionExpand takes a length and the distance from the previous end to the new one. (0, 3)
  // steps over 装置。 in front of the selection; (2, 4) selects 部材, which ends 4 characters in; (1,
  // 6) selects 軸, which ends at 4 + 6 = 10.
  EXPECT_THAT(h.events,
              ElementsAre("UndoRecordStart(vn入力[名詞的な語句のマーク])", "SelectionHome()",
                          "SelectionExpand(0, 3)", "SelectionExpand(2, 4)", "HighLight(7)",
                          "SelectionExpand(1, 6)", "HighLight(7)", "UndoRecordEnd()"));
  ASSERT_EQ(Lines("msgbox:").size(), 1u);
  EXPECT_THAT(Lines("msgbox:")[0],
              HasSubstr("選択範囲から2個の名詞的な語句を検出し、黄色の蛍光ペンでマークしました。"));
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(MarkNounPhrasesTest, NoUndoRecordBeforeWord2010) {
  // With this version the same moves and highlights come without the undo record calls around
  // them.
  h.Object().put_WordVersion(2007);
  h.SetSelection(U(""), U("前記部材が回転する"), U(""));
  ui.Answer(61000, u"OK");
  MarkNounPhrases(h.Api());
  EXPECT_THAT(h.events, ElementsAre("SelectionHome()", "SelectionExpand(0, 0)",
                                    "SelectionExpand(2, 4)", "HighLight(7)"));
}

TEST_F(MarkNounPhrasesTest, NothingToMarkGivesAMessageAndNoEvent) {
  struct Case {
    const char* note;
    const char* selected;
    const char* message;
  };
  const Case cases[] = {
      {"no selection", "", "選択範囲を指定して下さい。"},
      {"no noun-like phrase", "部材", "選択範囲から、名詞的な語句を１つも検出できませんでした。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    h.events.clear();
    ui.Answer(61000, u"OK");
    h.SetSelection(U("前文。"), U(c.selected), U("後文"));
    MarkNounPhrases(h.Api());
    EXPECT_TRUE(h.events.empty());
    ASSERT_FALSE(Lines("msgbox:").empty());
    // The transcript keeps the boxes of earlier cases, so only the last one belongs to this case.
    EXPECT_THAT(Lines("msgbox:").back(), HasSubstr(c.message));
  }
}

}  // namespace
