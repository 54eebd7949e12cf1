// Dialog 225: the range text typed or picked from the history, unchecked.
#include "services/ranges/RangeCFSet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "foundation/ui/DialogControls.h"
#include "platform/ui/ScriptedUi.h"
#include "services/ranges/NumberRanges.h"
#include "tests/support/TestText.h"

using namespace platform;
using testing_text::S;

// Runs dialog 225 with scripted answers and checks how it opens, what each way of closing it
// leaves, and a second run of the same object. Captions, history and initial text are set before
// DoModal; afterwards Result is 1 for OK and 0 for Cancel, and Text holds the text. The dialog
// accepts whatever the field contains, so the caller parses it with ParseNumberRanges and can open
// the dialog again on a failure.
TEST(CRangeCFSet, OpensWithTheUseTextsTheInitialTextSelectedAndTheHistory) {
  struct Case {
    const RangeCFSetUse* use;
    std::vector<std::u16string> history;
  };
  const Case cases[] = {
      {&kDependentClaimRangeUse, {}},
      {&kFigureReferenceRangeUse, {u"1-3", u"2,4"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(std::u16string(c.use->Caption)));
    ScriptedUi ui;
    // The steps run while DoModal has the window open, so the answer must be queued first. The
    // inspection comes before the click on Cancel because it reads the live controls.
    ui.Answer(225, {InspectDialog([&](DialogWindow& d) {
                      EXPECT_EQ(d.text, c.use->Caption);
                      EXPECT_EQ(d.GetDlgItem(CRangeCFSet::kPrompt)->text, c.use->Prompt);
                      EXPECT_EQ(d.GetDlgItem(IDOK)->text, c.use->OkText);
                      const Control* field = d.GetDlgItem(CRangeCFSet::kRangeText);
                      EXPECT_EQ(field->text, u"1-3,5");
                      // The selection from 0 to 5 covers all of 1-3,5, so typing replaces the
                      // initial text.
                      EXPECT_EQ(field->selStart, 0u);
                      EXPECT_EQ(field->selEnd, 5u);
                      EXPECT_EQ(field->limit, 100u);
                      EXPECT_TRUE(field->imeDetached);
                      EXPECT_EQ(field->items, c.history);
                      EXPECT_EQ(d.FocusId(), CRangeCFSet::kRangeText);
                    }),
                    ClickId(IDCANCEL)});
    CRangeCFSet dlg;
    dlg.SetUse(*c.use, u"C:\\dot\\vnktHelp.chm");
    BstrList history;
    for (const std::u16string& h : c.history) history.Add(h);
    dlg.SetHistory(history);
    dlg.SetText(u"1-3,5");
    dlg.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(dlg.Result(), 0);
  }
}

TEST(CRangeCFSet, OkTakesTheFieldAsItStandsCancelKeepsTheText) {
  // The text is two characters plus 98 nines, exactly the limit of 100. The 12 typed after it
  // would be characters 101 and 102 and must not arrive.
  const std::u16string hundred = u"1," + std::u16string(98, u'9');
  struct Case {
    const char* name;
    std::vector<DialogStep> steps;
    int result;
    std::u16string text;
  };
  // The list index counts from 0, so index 1 picks 7-9 from the history 1-3|7-9. The Cancel rows
  // first change the field to 4, which shows that the text 2 given to SetText comes back and not
  // the edited field.
  const Case cases[] = {
      {"a text picked from the list", {SelectIndex(317, 1), ClickId(IDOK)}, 1, u"7-9"},
      {"a bad text comes back unchecked", {SetItemText(317, u"1--2"), PressKey(VK_RETURN)}, 1, u"1--2"},
      {"an empty text comes back empty", {SetItemText(317, u""), ClickId(IDOK)}, 1, u""},
      {"no more than 100 characters can be typed",
       {TypeText(hundred + u"12"), ClickId(IDOK)}, 1, hundred},
      {"Cancel keeps the initial text", {SetItemText(317, u"4"), ClickId(IDCANCEL)}, 0, u"2"},
      {"closing is Cancel", {SetItemText(317, u"4"), CloseWindow()}, 0, u"2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    ui.Answer(225, c.steps);
    CRangeCFSet dlg;
    dlg.SetTexts(u"c", u"p", u"OK");
    dlg.SetHistory(BstrList(u"1-3|7-9", u"|"));
    dlg.SetText(u"2");
    dlg.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(dlg.Result(), c.result);
    EXPECT_EQ(dlg.Text(), c.text);
  }
}

TEST(CRangeCFSet, RunsAgainAfterARejectedTextAndOpensTheHelp) {
  ScriptedUi ui;
  // The two answers are used in the order they are queued, one for each DoModal: the first enters
  // the bad text, the second inspects what the next run shows.
  ui.Answer(225, u"317=1-2-3|#1");
  ui.Answer(225, {InspectDialog([](DialogWindow& d) {
                    EXPECT_EQ(d.GetDlgItem(CRangeCFSet::kRangeText)->text, u"1-2-3");
                    EXPECT_EQ(d.GetDlgItem(CRangeCFSet::kRangeText)->items,
                              (std::vector<std::u16string>{u"5"}));
                  }),
                  PressF1(), ClickId(9), ClickId(IDOK)});
  CRangeCFSet dlg;
  dlg.SetUse(kDependentClaimRangeUse, u"C:\\dot\\vnktHelp.chm");
  dlg.SetHistory(BstrList(u"5", u","));
  dlg.DoModal();
  ASSERT_EQ(dlg.Result(), 1);
  NumberRangeList range;
  // OK with 1-2-3 gave Result 1 although the text does not parse, so a caller cannot take Result
  // as proof of a valid range.
  ASSERT_FALSE(ParseNumberRanges(range, dlg.Text()));
  // The rejected text becomes the initial text of the second run. The history still holds only 5
  // there, so accepting a text does not add it to the list.
  dlg.SetText(dlg.Text());
  dlg.DoModal();
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_EQ(dlg.Result(), 1);
  const std::vector<std::string> lines = ui.TranscriptLines();
  // F1 and the button with ID 9 open the same help topic in the second run, one line each.
  EXPECT_EQ(std::count(lines.begin(), lines.end(), "help: C:\\dot\\vnktHelp.chm#10342"), 2);
}
