// The menu actions 2001, 2002 and 1010: a picked candidate, template choice or search list.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/ParamList.h"
#include "normaldrive/choices/ChoiceActions.h"
#include "tests/services/typing/TypingFixture.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing_text::S;

using testing_typing::Harness;
using testing_typing::Setting;
using testing_typing::TemplateFor;

// SelectionExpand(3, 0) covers センサ in front of the caret and leaves この alone, so the candidate
// replaces just the typed fragment. ElementsAre also fixes the order: the typing lies inside the
// undo record, and SuperSubScriptAutoSet follows after its end.
TEST(ChoiceActions, Code2001TypesTheCandidate) {
  Harness h;
  h.SetCaretText(u"このセンサ", u"が");
  CParamList p;
  p.Text = u"@||@Code=2001@||@InputText1=センサ１２@||@InputText2=@||@SBar=" + TemplateFor(u"x") +
           u"@||@DT=1@||@";
  HandleDriveChoiceSelected(h.Api(), p);
  EXPECT_THAT(h.DocumentEvents(), ElementsAre("SelectionExpand(3, 0)", "UndoRecordStart(vn補完(センサ１２))",
                                    "TypeText(センサ１２)", "UndoRecordEnd()",
                                    "SuperSubScriptAutoSet(センサ１２, )"));
}

TEST(ChoiceActions, Code2002ReplacesEveryTemplateOfTheParagraph) {
  // Three templates in one paragraph, the middle one selected by the drive.
  Harness h;
  const std::u16string t = u"■《第１｜第２》■";
  // The same template also stands in the paragraphs before and after. CurParagraph limits the
  // replacement to the three between the carriage returns, so those two must stay.
  h.SetSelection(u"前の段落■《第１｜第２》■\rA" + t + u"とB", t, u"とC" + t + u"D\r次" + t);
  CParamList p;
  p.Text = u"@||@Code=2002@||@InputString=第２@||@SBar=" + TemplateFor(u"第２") +
           u"@||@GlobalReplaceTarget=CurParagraph@||@";
  HandleChoiceTemplateSelected(h.Api(), p);
  // SelectionExpand takes a length and the distance of the selection's end from the caret. The
  // template has 9 characters. The one in front ends 4 before the caret, over とB and the new 第２;
  // the one behind ends 2 + 9 = 11 after it. Each call with length 0 brings the caret back behind
  // the first 第２, so the next distance is counted from the same place.
  EXPECT_THAT(h.DocumentEvents(),
              ElementsAre("UndoRecordStart(vn補完(第２))", "TypeText(第２)", "UndoRecordEnd()",
                          // the one in front: back over とB and the new 第２
                          "SelectionExpand(9, -4)", "TypeText(第２)", "SelectionExpand(0, 4)",
                          // the one behind
                          "SelectionExpand(9, 11)", "TypeText(第２)", "SelectionExpand(0, -4)"));
  EXPECT_EQ(S(h.Status()),
            "varnoke発動（通常ドライブ）。■《～》■での発動により、選択肢「第２」を入力しました。");
  EXPECT_EQ(Setting(h, u"DriveLog", u"00"), u"0000000000000000000000002");
}

// An empty FindStr still opens the search window, but with 0 instead of -1 as the second value. An
// empty SBar sends nothing to the status bar, so the second row has a single event.
TEST(ChoiceActions, Code1010OpensTheSearchList) {
  struct Case {
    const char16_t* params;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {u"@||@Code=1010@||@FindStr=部@||@SBar=済@||@", {"FindWindow(部, -1)", "StatusBarOut(済, -1)"}},
      {u"@||@Code=1010@||@FindStr=@||@SBar=@||@", {"FindWindow(, 0)"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.params));
    KernelHarness h;
    CParamList p;
    p.Text = c.params;
    HandleSearchListSelected(h.Api(), p);
    EXPECT_THAT(h.events, ElementsAreArray(c.events));
  }
}
