/*
 * Sends action codes and drive codes to the kernel object and checks what comes out: the events
 * the harness recorded, the status text, and the dialogs and shell calls seen by the scripted UI.
 * Action codes travel in a parameter string of Key=value fields set between @||@ marks, while
 * drive codes are plain numbers given to VarnokeKernel. Each row of a table gets its own
 * KernelHarness, so nothing carries over between rows. Settings, caret text and dialog answers
 * must be in place before the call that uses them. Codes that do nothing answer S_OK too, so the
 * result alone never shows that an operation ran.
 */
#include <gmock/gmock.h>

#include "kernel/frame/Messages.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

HRESULT HandleAfterSelect(KernelHarness& h, std::u16string_view prm) {
  // The BSTR lives until the call has returned and is freed here, so callers can pass plain
  // literals.
  platform::Bstr b(prm);
  return h.Object().Varnoke_HandleAfterSelect(b.Get());
}

}  // namespace

// Values are read strictly. Only "True" with a capital turns SelectionMove=5 into -5; "true"
// leaves it at 5. A signed "-5" counts as 0, and 99999999999 is held at 2147483647.
TEST(Dispatch, ActionCodesReachTheirOperations) {
  struct Case {
    const char* prm;
    // An empty list means that the Word side was asked for nothing. A code that is unknown, not a
    // number, or lacks the mark in front of its key ends that way, without an error.
    std::vector<std::string> events;
  } cases[] = {
      {"@||@Code=2023@||@SelectionMove=5@||@Minus=True@||@", {"SelectionExpand(0, -5)"}},
      {"@||@Code=2023@||@SelectionMove=5@||@Minus=true@||@", {"SelectionExpand(0, 5)"}},
      {"@||@Code=2023@||@SelectionMove=-5@||@", {"SelectionExpand(0, 0)"}},
      {"@||@Code=2023@||@SelectionMove=99999999999@||@", {"SelectionExpand(0, 2147483647)"}},
      {"@||@Code=1010@||@FindStr=abc@||@SBar=x@||@", {"FindWindow(abc, -1)", "StatusBarOut(x, -1)"}},
      {"@||@Code=1010@||@FindStr=abc@||@SBar=@||@", {"FindWindow(abc, -1)"}},
      {"@||@Code=1010@||@", {"FindWindow(, 0)"}},
      {"@||@Code=1001@||@CorF=C@||@", {}},  // no manager for another kind
      {"@||@Code=1001@||@", {}},
      {"Code=2004@||@", {}},  // no separator in front of the key
      {"@||@Code=abc@||@", {}},
      {"@||@Code=1999@||@", {}},
      {"@||@Code=2003@||@", {}},  // no command: nothing to input
      // The range dialog, with no window to show, ends the command at once.
      {"@||@Code=2012@||@", {}},
      {"@||@Code=2017@||@", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prm);
    KernelHarness h;
    h.SetSetting(u"Option", u"SBarOut", u"0");  // keep the status text out of the events
    EXPECT_EQ(HandleAfterSelect(h, U(c.prm)), S_OK);
    EXPECT_EQ(h.events, c.events);
    // Even the SBar text "x" of the 1010 row goes out as an event only and leaves Status() empty.
    EXPECT_EQ(S(h.Status()), "");
  }
}

TEST(Dispatch, DriveCodeAndActionCodeOpenTheToolsDialog) {
  for (const bool byAction : {false, true}) {
    SCOPED_TRACE(byAction ? "action 2021" : "drive 104");
    KernelHarness h;
    platform::ScriptedUi ui;
    ui.Answer(253, u"escape");
    // Both routes have to reach dialog 253, so one answer and one set of checks serve for the two.
    EXPECT_EQ(byAction ? HandleAfterSelect(h, u"@||@Code=2021@||@") : h.Object().VarnokeKernel(104), S_OK);
    EXPECT_THAT(ui.Shown(), ElementsAre(253));
    EXPECT_TRUE(ui.Errors().empty());
  }
}

TEST(Dispatch, ExploreActionOpensTheWorkFolder) {
  KernelHarness h;
  platform::ScriptedUi ui;
  // The temporary Bstr lives to the end of this statement, which covers the call. Action 2010
  // takes the folder from this property, as its parameter string names none.
  h.Object().put_DocFolder(platform::Bstr(u"D:\\doc").Get());
  EXPECT_EQ(HandleAfterSelect(h, u"@||@Code=2010@||@"), S_OK);
  EXPECT_THAT(ui.TranscriptLines(), ElementsAre("shell: explore D:\\doc"));
  EXPECT_EQ(h.Status(), LoadMessage(146, u"exp", u"D:\\doc"));
}

TEST(Dispatch, TypingActionsTypeTheChosenText) {
  struct Case {
    const char* prm;
    const char* typed;
  } cases[] = {
      {"@||@Code=2001@||@InputText1=制御部１０@||@InputText2=@||@SBar=@||@DT=1@||@", "TypeText(制御部１０)"},
      {"@||@Code=2002@||@InputString=A@||@SBar=@||@", "TypeText(A)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prm);
    KernelHarness h;
    h.SetCaretText(u"前の文", u"");
    EXPECT_EQ(HandleAfterSelect(h, U(c.prm)), S_OK);
    // Contains leaves room for other events around the typing. The full-width digits of 制御部１０ have
    // to arrive unchanged.
    EXPECT_THAT(h.events, testing::Contains(c.typed));
  }
}

TEST(Dispatch, ChoiceTemplateReplacesInTheParagraphOnlyWhenAsked) {
  auto run = [](const char* target) {
    KernelHarness h;
    // 甲 occurs in all three texts, so a replacement over the paragraph finds more to change than
    // the selection alone.
    h.SetSelection(u"x■《甲》■と甲", u"甲", u"と甲。");
    HandleAfterSelect(h, U(std::string("@||@Code=2002@||@InputString=乙@||@SBar=@||@GlobalReplaceTarget=") +
                           target + "@||@"));
    return h.events;
  };
  // The value is compared with regard to case, so "curparagraph" stands for a request without
  // replacement.
  const auto plain = run("curparagraph");
  const auto replaced = run("CurParagraph");
  EXPECT_GT(replaced.size(), plain.size());
  // The replacement comes after the ordinary work: the longer list of events has to begin with
  // exactly the shorter one.
  EXPECT_THAT(std::vector<std::string>(replaced.begin(), replaced.begin() + plain.size()),
              testing::ElementsAreArray(plain));
}

TEST(Dispatch, HelpAndActivationLogOpenTheirWindows) {
  KernelHarness h;
  platform::ScriptedUi ui;
  EXPECT_EQ(HandleAfterSelect(h, u"@||@Code=2005@||@"), S_OK);
  ui.Answer(211, u"OK");
  EXPECT_EQ(HandleAfterSelect(h, u"@||@Code=1008@||@"), S_OK);
  EXPECT_TRUE(ui.Errors().empty());
  // Help is recorded in the transcript and does not count as a dialog, so only 211 is listed
  // although two windows were asked for.
  EXPECT_THAT(ui.Shown(), ElementsAre(211));
  EXPECT_EQ(ui.TranscriptLines().at(0), "help: C:\\dot\\vnktHelp.chm#10001");
}

TEST(Dispatch, DriveCodes) {
  struct Case {
    std::int32_t code;
    // True where the drive has to leave a menu string behind, which is the case for 103 and 105.
    // Drive 101 is missing here because it depends on the caret text and has its own test below.
    bool menu;
  } cases[] = {
      // 102: the command drive stops at the deleted-revision guard, whose
      // dialog no window can show here (tests/commands/window).
      {102, false}, {103, true},
      {104, false}, {105, true}, {106, false},
      {100, false}, {107, false}, {-1, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.code);
    KernelHarness h;
    h.SetSetting(u"Option", u"SBarOut", u"0");
    EXPECT_EQ(h.Object().VarnokeKernel(c.code), S_OK);
    EXPECT_THAT(h.events, IsEmpty());
    EXPECT_EQ(S(h.Status()), "");
    EXPECT_EQ(h.Api().MenuString().empty(), !c.menu);
  }
}

TEST(Dispatch, ActivationAtTheDocumentStart) {
  KernelHarness h;
  h.Object().put_DelTextHidden(-1);  // Word hides deleted revisions
  // The first text is what stands before the caret; leaving it empty puts the caret at the start
  // of the document.
  h.SetCaretText(u"", u"本発明は");
  EXPECT_EQ(h.Object().VarnokeKernel(101), S_OK);
  EXPECT_EQ(h.Status(), LoadMessage(136));
}

TEST(Dispatch, OptionActionsOpenTheirDialogs) {
  struct Case {
    const char* prm;
    int dialog;
  } cases[] = {
      {"@||@Code=1011@||@", 219},
      {"@||@Code=2011@||@", 61000},
      {"@||@Code=2016@||@", 229},
      {"@||@Code=2024@||@", 245},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.prm);
    KernelHarness h;
    platform::ScriptedUi ui;
    // Default answers close whatever opens. Further dialogs may follow the first, so only the
    // front of the list is compared.
    ui.TakeDefaultWhenUnscripted(true);
    EXPECT_EQ(HandleAfterSelect(h, U(c.prm)), S_OK);
    // This has to be an ASSERT, since front() on an empty list is undefined.
    ASSERT_FALSE(ui.Shown().empty());
    EXPECT_EQ(ui.Shown().front(), c.dialog);
  }
}

TEST(Dispatch, ForwardingMembersAnswerSOk) {
  KernelHarness h;
  platform::Bstr text(u"x");
  // The Word side sends export types 0 to 2 only; another is refused unheard.
  EXPECT_EQ(h.Object().HtmlCreate(text.Get(), 3, -1), E_INVALIDARG);
  EXPECT_EQ(S(h.Status()), "");
  EXPECT_EQ(h.Object().ClaimFigNewInfo(text.Get(), 1), S_OK);
}

TEST(Dispatch, PageLogAndPagePrintReachThePageLog) {
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.Answer(241, u"キャンセル");
  EXPECT_EQ(h.Object().PageLog(-1, -1), S_OK);
  EXPECT_EQ(h.Object().PageLog(2, 3), S_OK);
  // The call with -1, -1 left no entry; 2 and 3 come from the second call, with a comma on either
  // side of each number.
  EXPECT_EQ(S(h.Api().State().PageRevisionList), ",2,3,");
  platform::Bstr prm(u"変更が記録");
  EXPECT_EQ(h.Object().PagePrint(prm.Get(), 3), S_OK);
  EXPECT_EQ(ui.Shown(), std::vector<int>{241});
  // PagePrint strips the outer commas, and the list stays that way although the dialog was
  // cancelled.
  EXPECT_EQ(S(h.Api().State().PageRevisionList), "2,3");
}

TEST(Dispatch, FindChoicesSelectsTheChoiceInTheText) {
  KernelHarness h;
  // The choice does not end at the caret: は stands between them. The exact offsets are left open
  // below, and only the selection itself is required.
  h.SetCaretText(u"制御部１０は", u"");
  platform::Bstr choice(u"制御部１０");
  EXPECT_EQ(h.Object().FindChoices(choice.Get()), S_OK);
  EXPECT_THAT(h.events, testing::Contains(testing::StartsWith("SelectionExpand(")));
  EXPECT_EQ(h.Status(), LoadMessage(107, u"制御部１０"));
}

TEST(Dispatch, PatternModifyByRegSplicesTheUserParameters) {
  KernelHarness h;
  // The user's word must be in the settings before PatternModifyByReg runs, since that call reads
  // it from there.
  h.SetSetting(u"EdePrm", u"Guard01", u"独自語");
  EXPECT_EQ(h.Object().PatternModifyByReg(), S_OK);
  platform::Bstr guard;
  h.Api().MPatternObject().get_GuardCommon(guard.Out());
  EXPECT_NE(guard.Str().find(u"独自語"), std::u16string::npos);
  // The mark @~@^@ must not be left in the finished pattern next to the spliced word.
  EXPECT_EQ(guard.Str().find(u"@~@^@"), std::u16string::npos);
}


// The main menu's 図面参照表現の入力(&R) is no command string: its status text
// says nothing of the command drive or of "fr" (former fault: message 158).
TEST(Dispatch, FigureReferenceFromTheMainMenuNamesNoCommand) {
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.Answer(225, {platform::SetItemText(317, u"1,3"), platform::ClickId(IDOK)});
  EXPECT_EQ(HandleAfterSelect(h, u"@||@Code=2022@||@"), S_OK);
  EXPECT_TRUE(ui.Errors().empty());
  // The full wording is compared, not a message number, so a command name slipping into the text
  // would show.
  EXPECT_EQ(S(h.Status()), "varnoke発動。図面の参照表現を作り出して入力しました。");
}
