/*
 * Runs small dialogs against scripted answers and checks what their handlers saw and what DoModal
 * returned. A ScriptedUi becomes the current backend when it is constructed, so it has to exist
 * before the dialog runs, and the answer for a template's id is queued on it before DoModal. The
 * steps then reach the dialog as keys, clicks and text, its handlers record them in public fields,
 * and the test reads those fields and the controls after DoModal has returned. Later tests cover
 * the answers read from streams, and call the text, layout and edit-control helpers directly
 * without a dialog.
 */
#include "platform/ui/DialogWindow.h"

#include <gtest/gtest.h>

#include <sstream>

#include "platform/ui/AnswerUi.h"
#include "platform/ui/DialogSteps.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using namespace platform;
using testing_text::S;
using testing_text::U;

namespace {

// The order of the controls matters to the tests: the edit comes first and has the focus at the
// start, the two radio buttons form one group that begins at the kGroup style, and Cancel is the
// last tab stop, where walking backwards wraps to.
const DialogTemplate& TestTemplate() {
  static const DialogTemplate t{
      500,
      u"Test",
      u"Yu Gothic UI",
      9,
      200,
      100,
      kDlgCaption | kDlgSysMenu | kDlgModalFrame,
      {
          {10, ControlKind::Edit, u"", 10, 10, 100, 12, kTabStop},
          {11, ControlKind::AutoCheckBox, u"&Keep", 10, 30, 60, 10, kTabStop},
          {12, ControlKind::RadioButton, u"One", 10, 45, 60, 10, kGroup},
          {13, ControlKind::RadioButton, u"Two", 10, 55, 60, 10, kStyleNone},
          {14, ControlKind::ComboList, u"", 80, 45, 60, 40, kTabStop},
          {15, ControlKind::PushButton, u"&Apply", 10, 80, 40, 14, kTabStop},
          {1, ControlKind::DefPushButton, u"OK", 60, 80, 40, 14, kTabStop},
          {2, ControlKind::PushButton, u"キャンセル", 110, 80, 40, 14, kTabStop},
      }};
  return t;
}

// Keeps what its handlers saw, so tests can check the dispatch.
class TestDialog : public CDialogImpl<TestDialog> {
 public:
  static const DialogTemplate& GetDialogTemplate() { return TestTemplate(); }
  std::u16string typed;
  std::u16string killFocus;  // the edit's text each time it lost the focus, "|" after each
  int applied = 0;
  int inits = 0;
  int helps = 0;

 protected:
  bool OnInitDialog() override {
    ++inits;
    GetDlgItem(14)->items = {u"a", u"b"};
    // A limit of 5 is what cuts the typed "abcdefg" to "abcde" in the tests.
    GetDlgItem(10)->limit = 5;
    return true;
  }
  void OnCommand(int id, int code) override {
    if (id == 15 && code == BN_CLICKED) ++applied;
    if (id == 10 && code == EN_KILLFOCUS) killFocus += GetDlgItem(10)->text + u"|";
    // The text is copied on OK alone, so a cancelled dialog leaves typed empty whatever the edit
    // holds.
    if (id == IDOK) typed = GetDlgItem(10)->text;
    // Nothing in this class ends the dialog, so OK and Cancel rely on the default handler being
    // called here.
    DialogWindow::OnCommand(id, code);
  }
  void OnHelp() override { ++helps; }
};

}  // namespace

TEST(DialogWindow, DefaultHandlersAnswerKeysClicksAndTyping) {
  struct Case {
    const char* name;
    std::u16string line;
    std::intptr_t code;
    std::u16string typed;
    int applied;
  };
  // Apply does not close the dialog, so the cases that press it need a further step to end it, and
  // their code is that of Cancel. The focus starts in the edit, which would take a plain "a" as
  // text; that is why the access-key case first moves the focus to button 15.
  const Case cases[] = {
      {"Enter presses the default button", u"", IDOK, u"", 0},
      {"Escape sends Cancel", u"escape", IDCANCEL, u"", 0},
      {"closing the window cancels", u"close", IDCANCEL, u"", 0},
      {"typing goes to the focused edit and stops at its limit", u"type:abcdefg|OK", IDOK,
       u"abcde", 0},
      {"setting a text replaces it", u"10=xy|10=z|enter", IDOK, u"z", 0},
      {"an access key presses its button", u"focus:15|char:a|escape", IDCANCEL, u"", 1},
      {"a caption without its marker clicks the button", u"Apply|キャンセル", IDCANCEL, u"", 1},
      {"Enter on a focused push button presses it", u"focus:15|enter|#2", IDCANCEL, u"", 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    ui.Answer(500, c.line);
    TestDialog dlg;
    EXPECT_EQ(dlg.DoModal(), c.code);
    EXPECT_EQ(dlg.typed, c.typed);
    EXPECT_EQ(dlg.applied, c.applied);
    EXPECT_TRUE(ui.Errors().empty()) << S(ui.Errors().empty() ? u"" : ui.Errors()[0]);
  }
}

TEST(DialogWindow, TheEditHearsWhenTheUserTakesTheFocusAway) {
  struct Case {
    const char* note;
    // The expected text gains the edit's content and a bar at each loss of focus. In the last case
    // the focus goes 10 -> 2, back to 10, then on by Tab: two losses, hence "ab|ab|".
    std::vector<DialogStep> steps;  // after typing "ab" into the edit
    const char* heard;
  } cases[] = {
      {"Tab", {PressKey(VK_TAB)}, "ab|"},
      {"a click on a button", {ClickId(15)}, "ab|"},
      {"a check box", {ClickId(11)}, "ab|"},
      {"a selection", {SelectIndex(14, 1)}, "ab|"},
      {"an access key", {TypeChar(u'k', true)}, "ab|"},
      {"focus step", {FocusItem(2)}, "ab|"},
      {"Enter keeps the focus", {PressKey(VK_RETURN)}, ""},
      {"typing on keeps the focus", {TypeText(u"c")}, ""},
      {"back and away again", {FocusItem(2), FocusItem(10), PressKey(VK_TAB)}, "ab|ab|"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    ScriptedUi ui;
    TestDialog dlg;
    std::vector<DialogStep> steps{SetItemText(10, u"ab")};
    steps.insert(steps.end(), c.steps.begin(), c.steps.end());
    // Most cases leave the dialog open, so a last step ends it. It calls EndDialog directly
    // because a click on Cancel would itself take the focus from the edit and add to the record.
    // Enter has already ended the dialog through the default button, hence the test of Ended.
    steps.push_back(InspectDialog([](DialogWindow& d) {
      if (!d.Ended()) d.EndDialog(IDCANCEL);
    }));
    ui.Answer(500, steps);
    dlg.DoModal();
    EXPECT_EQ(S(dlg.killFocus), c.heard);
  }
}

TEST(DialogWindow, ChecksRadioGroupsAndSelections) {
  ScriptedUi ui;
  // Checking 13 after 12 must clear 12, since both belong to the group that starts at 12. The
  // check box 11 lies outside it and stays checked.
  ui.Answer(500, u"check:11|check:12|check:13|select:14=1|OK");
  TestDialog dlg;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(dlg.GetDlgItem(11)->check, BST_CHECKED);
  EXPECT_EQ(dlg.GetDlgItem(12)->check, BST_UNCHECKED);
  EXPECT_EQ(dlg.GetDlgItem(13)->check, BST_CHECKED);
  EXPECT_EQ(dlg.GetDlgItem(14)->curSel, 1);
  // The window is gone after DoModal, yet the controls could still be read above: their state
  // outlives the window.
  EXPECT_FALSE(dlg.IsWindow());
}

TEST(DialogWindow, TabWalksVisibleEnabledStopsAndF1AsksForHelp) {
  ScriptedUi ui;
  int focusAfterTab = 0, focusAfterBackTab = 0;
  // Radio button 12 is reached by Tab although it has kGroup and no kTabStop. The first member of
  // KeyMods is Shift, so both spellings of it below walk backwards.
  ui.Answer(500, {InspectDialog([](DialogWindow& d) { d.GetDlgItem(11)->enabled = false; }),
                  PressKey(VK_TAB),
                  InspectDialog([&](DialogWindow& d) { focusAfterTab = d.FocusId(); }),
                  PressKey(VK_TAB, KeyMods{true, false, false}), PressKey(VK_TAB, {true}),
                  InspectDialog([&](DialogWindow& d) { focusAfterBackTab = d.FocusId(); }),
                  PressF1(), PressKey(VK_ESCAPE)});
  TestDialog dlg;
  dlg.DoModal();
  EXPECT_EQ(focusAfterTab, 12);      // 10 -> (11 disabled) -> 12
  EXPECT_EQ(focusAfterBackTab, 2);   // 12 -> 10 -> wraps to the last stop
  EXPECT_EQ(dlg.helps, 1);
}

namespace {

// Both pages of PagedDialog are made from this template, so ids 20 and 21 exist twice in one
// dialog and an id alone does not tell which page is meant; visibility decides.
const DialogTemplate& PageTemplate() {
  static const DialogTemplate t{
      501,
      u"",
      u"Yu Gothic UI",
      9,
      100,
      60,
      kDlgChild,
      {
          {20, ControlKind::PushButton, u"&Go", 10, 10, 40, 14, kTabStop},
          {21, ControlKind::ComboList, u"", 10, 30, 60, 40, kTabStop},
      }};
  return t;
}

// A page that tells its owner about a press with a private message.
class TestPage : public CDialogImpl<TestPage> {
 public:
  static const DialogTemplate& GetDialogTemplate() { return PageTemplate(); }
  int presses = 0;
  int selections = 0;

 protected:
  bool OnInitDialog() override {
    GetDlgItem(21)->items = {u"a", u"b"};
    return true;
  }
  void OnCommand(int id, int code) override {
    if (id == 21 && code == CBN_SELCHANGE) ++selections;
    if (id == 20 && code == BN_CLICKED) {
      ++presses;
      // The running count travels as the message's first parameter. The owner ends the dialog on
      // this message, so one press on a page closes the whole dialog.
      SendMessageW(PageOwner(), WM_USER, static_cast<std::uintptr_t>(presses), 0);
    }
  }
};

// A dialog with two pages of the same template in a tab control (id 30).
class PagedDialog : public CDialogImpl<PagedDialog> {
 public:
  static const DialogTemplate& GetDialogTemplate() {
    static const DialogTemplate t{
        502,
        u"Paged",
        u"Yu Gothic UI",
        9,
        120,
        100,
        kDlgCaption | kDlgSysMenu | kDlgModalFrame,
        {
            {30, ControlKind::Tab, u"", 2, 2, 110, 80, kTabStop},
            {2, ControlKind::PushButton, u"キャンセル", 60, 84, 40, 14, kTabStop},
        }};
    return t;
  }
  // The pages are members, so their counters can still be read after DoModal has taken their
  // windows away.
  TestPage first, second;
  std::vector<int> notifications;
  std::uintptr_t message = 0;

 protected:
  bool OnInitDialog() override {
    GetDlgItem(30)->items = {u"1", u"2"};
    GetDlgItem(30)->curSel = 0;
    first.Create(this);
    second.Create(this);
    // Both pages are created up front and the second is hidden, to match the tab selected above;
    // from then on OnNotify keeps the visible page and the selected tab in step.
    second.visible = false;
    return true;
  }
  void OnNotify(int id, int code) override {
    notifications.push_back(id);
    notifications.push_back(code);
    // The tab's curSel already holds the new selection when the notification arrives, so it can
    // choose the page directly.
    const int sel = GetDlgItem(30)->curSel;
    first.visible = sel == 0;
    second.visible = sel == 1;
  }
  std::intptr_t OnMessage(unsigned msg, std::uintptr_t w, std::intptr_t) override {
    if (msg == WM_USER) {
      message = w;
      // 100 is neither IDOK nor IDCANCEL, so this result from DoModal proves that the page's
      // message reached its owner.
      EndDialog(100);
    }
    return 0;
  }
};

}  // namespace

TEST(DialogWindow, PagesTakeTheInputForTheirControls) {
  struct Case {
    const char* name;
    std::u16string line;
    int firstPresses, secondPresses, firstSelections;
    std::intptr_t code;
  };
  // In the second case selecting tab 1 hides the first page and shows the second, so "#20" finds
  // the button there: the second page counts one press, the first none, and the message ends the
  // dialog with 100. A selection sends no such message, so the last case needs its own escape.
  const Case cases[] = {
      {"a click goes to the visible page", u"#20", 1, 0, 0, 100},
      {"after a tab change to the other page", u"select:30=1|#20", 0, 1, 0, 100},
      {"a caption on a page", u"Go", 1, 0, 0, 100},
      {"an access key on a page", u"alt:g", 1, 0, 0, 100},
      {"a selection on a page", u"select:21=1|escape", 0, 0, 1, IDCANCEL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    ui.Answer(502, c.line);
    PagedDialog dlg;
    EXPECT_EQ(dlg.DoModal(), c.code);
    EXPECT_EQ(dlg.first.presses, c.firstPresses);
    EXPECT_EQ(dlg.second.presses, c.secondPresses);
    EXPECT_EQ(dlg.first.selections, c.firstSelections);
    EXPECT_TRUE(ui.Errors().empty()) << S(ui.Errors().empty() ? u"" : ui.Errors()[0]);
    // The pages are part of the dialog's window: one transcript line, and
    // they go with it.
    EXPECT_EQ(ui.TranscriptLines().size(), 1u);
    EXPECT_FALSE(dlg.first.IsWindow());
    EXPECT_TRUE(dlg.Pages().empty());
  }
}

TEST(DialogWindow, TabSelectionNotifiesAndHiddenPagesTakeNothing) {
  ScriptedUi ui;
  ui.Answer(502, u"select:30=1|select:21=0|escape");
  PagedDialog dlg;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // One id and code pair, from the tab alone: the combo box's change goes to its page through
  // OnCommand and does not show up here.
  EXPECT_EQ(dlg.notifications, (std::vector<int>{30, TCN_SELCHANGE}));
  EXPECT_EQ(dlg.first.selections, 0);
  EXPECT_EQ(dlg.second.selections, 1);

  // With every page hidden, a page's control is nowhere to be found.
  ScriptedUi ui2;
  // The button still exists on both hidden pages, but the click must not find it. The failed step
  // is reported as an error and the dialog closes as cancelled.
  ui2.Answer(502, {InspectDialog([](DialogWindow& d) {
                     for (DialogWindow* p : d.Pages()) p->visible = false;
                   }),
                   ClickId(20)});
  PagedDialog hidden;
  EXPECT_EQ(hidden.DoModal(), IDCANCEL);
  EXPECT_EQ(hidden.first.presses + hidden.second.presses, 0);
  EXPECT_FALSE(ui2.Errors().empty());
}

TEST(DialogWindow, TabDisplayAreaLeavesTheTabsAndBorders) {
  Control tab;
  tab.font.height = 12;
  // For a font height of 12 the tabs take 22 from the top; the other three sides lose 2 each, so
  // 200 becomes 198 and 100 becomes 98.
  EXPECT_EQ(TabDisplayArea(tab, RECT{0, 0, 200, 100}), (RECT{2, 22, 198, 98}));
}

TEST(ScriptedUi, ReportsUnscriptedAndUnusableAnswers) {
  {
    SCOPED_TRACE("no answer: an error, closed as by the title-bar button");
    ScriptedUi ui;
    TestDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    ASSERT_EQ(ui.Errors().size(), 1u);
    // The forced close is still written to the transcript, with the id of the Cancel button and
    // its caption.
    EXPECT_EQ(ui.TranscriptLines().back(), "dialog: 500 Test -> 2 キャンセル");
  }
  {
    SCOPED_TRACE("the test lets unscripted dialogs take their default button");
    ScriptedUi ui;
    ui.TakeDefaultWhenUnscripted(true);
    TestDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_TRUE(ui.Errors().empty());
  }
  {
    SCOPED_TRACE("a step naming a missing control stops the answer");
    ScriptedUi ui;
    // The OK after the bad step is not carried out; otherwise the result would be IDOK.
    ui.Answer(500, u"#99|OK");
    TestDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(ui.Errors().size(), 2u);  // the bad step, then the dialog left open
  }
  {
    SCOPED_TRACE("steps after the dialog ended are reported");
    ScriptedUi ui;
    // The first OK ends the dialog and its result stands; the second has nothing left to act on
    // and gives the one error.
    ui.Answer(500, u"OK|OK");
    TestDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(ui.Errors().size(), 1u);
  }
  {
    SCOPED_TRACE("a malformed line is reported when queued");
    ScriptedUi ui;
    // The line lacks the "=index" part. It is refused as a whole when it is queued, so no answer
    // is pending and the error is there before a dialog has run.
    ui.Answer(500, u"select:14");
    EXPECT_EQ(ui.Errors().size(), 1u);
    EXPECT_EQ(ui.PendingAnswers(), 0u);
  }
}

TEST(ScriptedUi, WindowThatCannotBeCreatedRunsNoHandler) {
  ScriptedUi ui;
  ui.FailWindowCreation(true);
  TestDialog dlg;
  // -1 marks a window that was never created, as opposed to the id of a button. OnInitDialog is
  // not reached, and the transcript stays empty.
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_FALSE(dlg.Create());
  EXPECT_EQ(dlg.inits, 0);
  EXPECT_TRUE(ui.Transcript().empty());
}

TEST(UiBackend, WithoutABackendNoWindowIsCreated) {
  // No backend is constructed in this test, so it also depends on earlier ones having put back the
  // state they found.
  TestDialog dlg;
  EXPECT_EQ(dlg.DoModal(), -1);
  EXPECT_EQ(dlg.inits, 0);
}

TEST(ScriptedUi, BackendsNestAndRestore) {
  ScriptedUi outer;
  {
    // Construction makes a backend current and destruction brings back the one before it, so
    // nested backends have to end in reverse order, as scopes do.
    ScriptedUi inner;
    EXPECT_EQ(&CurrentUi(), &inner);
  }
  EXPECT_EQ(&CurrentUi(), &outer);
}

TEST(AnswerUi, TakesLinesThenAsksOnTheTerminal) {
  // One line in the file and one on the terminal serve two dialogs in that order: the file is used
  // up first, then the question is asked. The third dialog finds both at their end.
  std::istringstream answers("type:ab|OK\n");
  std::istringstream terminal("escape\n");
  std::ostringstream question;
  AnswerUi ui(&answers, &terminal, &question);
  std::vector<std::string> printed;
  ui.SetSink([&](const TranscriptEntry& e) { printed.push_back(e.Line()); });

  TestDialog first;
  EXPECT_EQ(first.DoModal(), IDOK);
  EXPECT_EQ(first.typed, u"ab");
  TestDialog second;
  EXPECT_EQ(second.DoModal(), IDCANCEL);
  EXPECT_NE(question.str().find("dialog 500: Test"), std::string::npos);
  EXPECT_NE(question.str().find("[OK] (default)"), std::string::npos);
  TestDialog third;  // nothing left anywhere
  EXPECT_EQ(third.DoModal(), IDCANCEL);
  EXPECT_EQ(ui.Errors().size(), 1u);
  // One line for each of the first two dialogs, then the error for the third and the line for its
  // closing.
  ASSERT_EQ(printed.size(), 4u);
  EXPECT_EQ(printed[0], "dialog: 500 Test -> 1 OK");
  EXPECT_EQ(printed[2].rfind("error: no answer for dialog 500", 0), 0u);
}

TEST(DialogSteps, StripAccessKey) {
  // A marker in brackets, as Japanese captions carry it, goes together with its brackets; a plain
  // "&" goes alone, and a doubled one stands for a single "&" in the text.
  EXPECT_EQ(StripAccessKey(u"いいえ(&N)"), u"いいえ");
  EXPECT_EQ(StripAccessKey(u"&Help"), u"Help");
  EXPECT_EQ(StripAccessKey(u"a&&b"), u"a&b");
}

TEST(Control, TypingReplacesTheSelectionWithinTheLimit) {
  Control c;
  c.kind = ControlKind::Edit;
  c.text = u"hello";
  c.limit = 6;
  c.selStart = 0;
  c.selEnd = 5;
  EXPECT_TRUE(c.TypeText(u"x"));
  EXPECT_EQ(c.text, u"x");
  c.selStart = c.selEnd = 1;
  // With the caret after "x" and a limit of 6, five of the nine digits still fit; the rest are
  // dropped rather than the whole input being refused.
  c.TypeText(u"123456789");
  EXPECT_EQ(c.text, u"x12345");
  c.style = kReadOnly;
  EXPECT_FALSE(c.TypeText(u"y"));
}

TEST(Control, ALowerCaseEditLowersEveryCapitalTyped) {
  // The multiplication sign lies among the Latin capitals by code but is no letter, so it must
  // stay; adding 32 to that whole range would turn it into a division sign. Digits and kanji stay
  // as well.
  const struct {
    const char* typed;
    const char* shown;
  } cases[] = {
      {"CC", "cc"},       {"Ｃ３Ｓ", "ｃ３ｓ"}, {"ÀÖØÞ×", "àöøþ×"},
      {"ΑΩΪ", "αωϊ"},     {"ЖЁ", "жё"},         {"c3s請求項", "c3s請求項"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    Control edit;
    edit.kind = ControlKind::Edit;
    edit.style = kLowerCase;
    EXPECT_TRUE(edit.TypeText(U(c.typed)));
    EXPECT_EQ(S(edit.text), c.shown);
    // The same input in an edit without the style must come out unchanged, which ties the lowering
    // to kLowerCase.
    Control plain;
    plain.kind = ControlKind::Edit;
    plain.TypeText(U(c.typed));
    EXPECT_EQ(S(plain.text), c.typed);
  }
}

TEST(AnswerUi, APresetAnswerGoesToItsDialogOnce) {
  std::istringstream answers("escape\n");
  AnswerUi ui(&answers, nullptr, nullptr);
  // The preset goes ahead of the stream: the first dialog takes it although "escape" is waiting,
  // and that line is left for the second.
  ui.AnswerNext(500, {TypeText(u"a|b"), ClickId(IDOK)});
  TestDialog first;
  EXPECT_EQ(first.DoModal(), IDOK);
  EXPECT_EQ(first.typed, u"a|b");  // steps, not a line: the bar is text
  TestDialog second;
  EXPECT_EQ(second.DoModal(), IDCANCEL);  // the file's line
  ui.AnswerNext(500, {ClickId(IDOK)});
  // Dropping the preset leaves the third dialog with nothing, as the stream's single line is used
  // up too; it is closed as cancelled with one error.
  ui.DropPresetAnswers();
  TestDialog third;
  EXPECT_EQ(third.DoModal(), IDCANCEL);
  EXPECT_EQ(ui.Errors().size(), 1u);  // no answer left for the third
}

TEST(DialogTemplate, AThinBorderIsOnePixel) {
  EXPECT_EQ(DialogFrame(kDlgPopup | kDlgBorder), (RECT{1, 1, 1, 1}));
  EXPECT_EQ(DialogFrame(kDlgPopup), (RECT{3, 3, 3, 3}));
  // With a caption the border style no longer thins the frame: the sides and bottom keep 3, and
  // the top grows to 26 for the title bar.
  EXPECT_EQ(DialogFrame(kDlgCaption | kDlgBorder), (RECT{3, 26, 3, 3}));
}
