// The Tools dialog: every button of the five pages, the two settings, and the dialog itself.
#include "doctools/tools/ToolsDialog.h"

#include <algorithm>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "claims/MeishouDetectSelect.h"
#include "comserver/com/ToolTable.h"
#include "doctools/tools/ToolsDialogFrame.h"
#include "figures/dialogs/FigPasteDialog.h"
#include "formats/expand/ExpFmtManage.h"
#include "foundation/store/IniFile.h"
#include "numeraltable/commands/FTOptEdit.h"
#include "platform/ui/ScriptedUi.h"
#include "recognition/commands/EdeManage.h"
#include "recognition/regions/ExcludeRegionDialog.h"
#include "services/decoration/DecorationSel.h"
#include "services/revisions/RevDelStopDialog.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// What pressing a button must reach.
struct Press {
  // Key of the row, used twice: it is looked up in ToolRows(), and it is the result the transcript
  // must show when the dialog ends.
  std::int64_t code;
  // Counted from 1, as ToolsDialogPage stores it. The tab control's index counts from 0, so the
  // test subtracts 1 before selecting.
  int tab;
  // A control id that is unique only within its page: 313 is code 24 on page 1, code 14 on page 3
  // and code 112 on page 4. It must be read together with tab.
  int button;
  int style;                 // page 1's numbering style at the press, 0 when it does not matter
  // Compared as one exact string, so the order, the number and the argument formatting of the
  // events all count. An operation that fires one more event fails its row.
  const char* event;         // the events fired, joined by ", ", or ""
  const char* next;          // NextCommand after the call, or ""
  int dialog;                // the dialog the operation opens (answered as below), or 0
  // A newline separates openings and "|" separates steps within one opening. "いいえ\nOK" answers two
  // message boxes in turn, while "check:332|実行" does two things in a single dialog.
  const char* answer;        // its answer, one line per time it opens
};

// The ids come from the dialog classes, so renumbering a template does not disturb the table.
// Dialogs written as plain numbers below (212, 249, 252, 261, 61000) have to be kept in step by
// hand.
const int kEde = CEdeManage::IDD;
const int kTitle = CMeishouDetectSelect::GetDialogTemplate().id;
const int kExclude = CExcludeRegion::GetDialogTemplate().id;
const int kExpandFormats = CExpFmtManage::IDD;
const int kGuard = CRevDelStop::IDD;  // the harness's view shows deletions inline
const int kTableOptions = CFTOptEdit::IDD;
const int kFigPaste = CFigPaste::IDD;

// The image paste tools ask for an image file first.
bool OpensImageFileDialog(std::int64_t code) { return code == 107 || code == 108 || code == 109; }

// A new tool needs a row here too, because the test compares the number of rows with ToolRows().
// Codes must stay distinct: a repeated one could keep the count right while another tool went
// unpressed. Rows answered with "escape" show that the operation opens its dialog and that leaving
// it fires no event and sets no next command.
const Press kPresses[] = {
    {11, 3, 315, 0, "RevOptSetInsertText(3, -1)", "", 0, ""},
    {12, 3, 311, 0, "RevOptSetInsertText(3, 2)", "", 0, ""},
    {13, 3, 316, 0, "RevOptSetInsertText(5, 5)", "", 0, ""},
    {14, 3, 313, 0, "RevOptSetInsertText(3, 1)", "", 0, ""},
    {15, 3, 314, 0, "RevOptSetInsertText(4, 1)", "", 0, ""},
    {16, 3, 317, 0, "RevOptSetDeletedText(1, 16, 0)", "", 0, ""},
    {17, 3, 318, 0, "RevOptSetDeletedText(0, 16, 0)", "", 0, ""},
    {18, 3, 319, 0, "RevOptSetDeletedText(0, 16, -1)", "", 0, ""},
    {21, 1, 308, 0,
     "UndoRecordStart(vn文書フォーマット), "
     "DocFmtSet(42.519691, 43.937012, 52.440952, 52.440952, 28.346460, 28.346460, 1, 15.000000), UndoRecordEnd()",
     "", 61000, "いいえ\nOK"},
    {22, 1, 309, 0,
     "UndoRecordStart(vn文書フォーマット), "
     "DocFmtSet(65.196861, 85.039383, 52.440952, 52.440952, 28.346460, 28.346460, 1, 23.500000), UndoRecordEnd()",
     "", 61000, "いいえ\nOK"},
    {23, 1, 310, 0,
     "UndoRecordStart(vnページ番号), PageNumAdd(0), UndoRecordEnd(), UndoRecordStart(vn文書フォーマット), "
     "DocFmtSet(65.196861, 85.039383, 77.952766, 77.952766, 28.346460, 28.346460, 3, 23.500000), UndoRecordEnd()",
     "", 61000, "はい\nOK"},
    {24, 1, 313, 0, "", "VBA_WordSetting", 0, ""},
    {25, 1, 326, 0, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {26, 1, 312, 0, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {27, 1, 311, 0, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {28, 1, 327, 0, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {31, 1, 315, 0, "", "", kGuard, "escape"},
    {32, 1, 316, 0, "", "", kGuard, "escape"},
    {33, 1, 317, 0, "", "", kGuard, "escape"},
    {34, 1, 318, 0, "", "", kGuard, "escape"},
    {39, 1, 302, 0, "", "", kGuard, "escape"},
    {41, 3, 304, 0, "", "VBA_PrintOnlyPageRev", 0, ""},
    {42, 3, 307, 0, "", "VBA_PrintOnlyPageDecoration3", 249, "check:332|実行"},
    {43, 3, 305, 0, "", "VBA_RevDelVisibleConvert", 0, ""},
    {44, 3, 306, 0, "", "VBA_RevToFontConvert1C", 249, "実行"},
    {46, 3, 308, 0, "CommentListDoc()", "", 0, ""},
    {47, 3, 309, 0, "DeleteAllComment()", "", 0, ""},
    {51, 5, 302, 0, "", "", kEde, "escape"},
    {52, 5, 304, 0, "", "", kExpandFormats, "escape"},  // the same template serves both managers
    {53, 5, 303, 0, "", "", kExpandFormats, "escape"},
    {54, 5, 320, 0, "", "", kExpandFormats, "escape"},
    {55, 5, 321, 0, "", "", 212, "escape"},
    {56, 5, 322, 0, "", "", 212, "escape"},
    {57, 5, 305, 0, "", "", kTitle, "escape"},
    {58, 5, 306, 0, "", "", kExclude, "escape"},
    {61, 1, 343, 1, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {62, 1, 343, 2, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {63, 1, 345, 1, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {64, 1, 345, 2, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {65, 1, 305, 1, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {66, 1, 305, 2, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {67, 1, 306, 1, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {68, 1, 306, 2, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {69, 1, 343, 3, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {70, 1, 345, 3, "ScreenUpdate(0), ScreenUpdate(-1)", "", 61000, "OK"},
    {71, 2, 317, 0, "", "", 61000, "いいえ"},
    {72, 2, 303, 0, "", "", 61000, "OK"},
    {81, 2, 302, 0, "", "", kGuard, "escape"},
    {82, 2, 341, 0, "", "", kTableOptions, "escape"},
    {83, 2, 324, 0, "", "", 61000, "OK"},  // no claim block in the harness's document
    {90, 1, 325, 0, "SuperSubScript(H2O,  _ , 下付き文字を設定, -1, 0, 0)", "", 252,
     "type:H2O|sel:391=1,2|#303|#1"},
    {92, 1, 328, 0, "", "", 61000, "OK"},  // the report
    {101, 4, 342, 0, "", "", 261, "キャンセル"},
    {102, 4, 304, 0,
     "ScreenUpdate(0), DocAdd(), "
     "DocFmtSet(22.677168, 22.677168, 51.023628, 51.023628, 22.677168, 22.677168, 1, 0.000000), PrintView(1), "
     "ScreenUpdate(-1)",
     "", 61000, "OK"},
    {107, 4, 308, 0, "", "", 0, ""},  // the image open dialog, cancelled
    {108, 4, 309, 0, "", "", 0, ""},
    {109, 4, 312, 0, "", "", 0, ""},
    {110, 4, 310, 0,
     "DocFmtSet(22.677168, 22.677168, 51.023628, 51.023628, 22.677168, 22.677168, 1, 0.000000)", "", 61000, "OK"},
    {111, 4, 311, 0, "", "", kFigPaste, "escape"},
    {112, 4, 313, 0, "", "", 61000, "OK"},  // the harness's document was never saved
    {113, 4, 315, 0, "", "", 61000, "OK"},
    {114, 4, 316, 0, "", "", 61000, "OK"},  // the harness's document was never saved
};

// Turns one line of script into dialog steps. A line that does not parse is reported with the
// parser's error and yields no steps. EXPECT is used because a function that returns a value
// cannot contain ASSERT, which returns without one.
std::vector<platform::DialogStep> Steps(const char* line) {
  std::u16string error;
  auto steps = platform::ParseAnswerLine(U(line), &error);
  EXPECT_TRUE(steps.has_value()) << S(error);
  return steps.value_or(std::vector<platform::DialogStep>{});
}

// An empty text gives no parts rather than one empty part, so a row without a dialog queues no
// answers. The separator must not be empty, or the search position would never advance.
std::vector<std::string> Split(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  if (text.empty()) return parts;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find(separator, from);
    // At the last part find gives npos, and substr cuts the oversized length at the end of the
    // text. The part is therefore stored before the loop returns.
    parts.push_back(text.substr(from, at - from));
    if (at == std::string::npos) return parts;
    from = at + separator.size();
  }
}

// Reads the settings file back through a new CIniFile on every call. The "(none)" default lets a
// test tell a key that was never written from one holding a value.
std::string Setting(KernelHarness& h, std::u16string_view key) {
  CIniFile ini(h.SettingsPath());
  return S(ini.GetString(u"Option", key, u"(none)"));
}

}  // namespace

TEST(ToolsDialog, EveryButtonOfEveryPageReachesItsOperation) {
  // Stops before the loop when the counts differ. Together with the lookup of each code below,
  // this shows that no tool is left out of the table.
  ASSERT_EQ(ToolRows().size(), std::size(kPresses));
  for (const Press& p : kPresses) {
    SCOPED_TRACE("code " + std::to_string(p.code));
    const ToolRow* row = FindToolRow(ToolRows(), p.code);
    ASSERT_NE(row, nullptr);

    // A new harness per row, because a press writes settings and leaves events and NextCommand
    // behind that would spoil the next row's checks.
    KernelHarness h;
    h.SetSetting(u"Option", u"SBarOut", u"0");  // keep the status text out of the events
    platform::ScriptedUi ui;
    // The dialog opens on tab 1; the press goes to the page of the button's tab.
    std::string line = "select:338=" + std::to_string(p.tab - 1);
    // The tab has to be selected first, since ids repeat between pages. Code 69 has tab 1, style 3
    // and button 343, which gives "select:338=0|select:344=2|#343".
    if (p.style) line += "|select:344=" + std::to_string(p.style - 1);
    line += "|#" + std::to_string(p.button);
    // Everything is queued before the call, because ToolsDialog returns only after the dialog and
    // the operation it started have finished.
    ui.Answer(253, Steps(line.c_str()));
    const std::vector<std::string> answers = Split(p.answer, "\n");
    // Answers are queued under the dialog's id and used in order. For code 23 the first box of
    // 61000 gets はい and the second gets OK.
    for (const std::string& a : answers) ui.Answer(p.dialog, Steps(a.c_str()));
    if (OpensImageFileDialog(p.code)) ui.AnswerFileDialog(std::nullopt);

    ToolsDialog(h.Api(), ToolRows());
    // Checked for every row, so a tool that asks for a file without being listed in
    // OpensImageFileDialog fails as well.
    EXPECT_EQ(ui.LastFileDialog().has_value(), OpensImageFileDialog(p.code));

    EXPECT_TRUE(ui.Errors().empty()) << S(ui.Errors().empty() ? u"" : ui.Errors()[0]);
    // The expected order of dialogs: the Tools dialog, then the operation's own dialog once per
    // answer. Code 21 expects 253, 61000, 61000. The file dialog is not part of this list, so
    // codes 107 to 109 expect 253 alone.
    std::vector<int> shown{253};
    shown.insert(shown.end(), answers.size(), p.dialog);
    EXPECT_EQ(ui.Shown(), shown);
    // A line carries the dialog's result, so it is written when the dialog ends. Being first shows
    // that the Tools dialog had closed before the operation opened anything.
    EXPECT_EQ(ui.TranscriptLines().at(0), "dialog: 253 varnoke ツール群 -> " + std::to_string(p.code));
    std::string events;
    // This takes the raw event list, not the one without the status-bar echo, which is why SBarOut
    // is switched off above.
    for (const std::string& e : h.events) events += (events.empty() ? "" : ", ") + e;
    EXPECT_EQ(events, p.event);
    // Some operations only leave a command name here for the caller to run after the call. Codes
    // 42 and 44 do so after their dialog 249 has been answered.
    EXPECT_EQ(S(h.Api().State().NextCommand), p.next);
    EXPECT_EQ(S(h.Status()), "");
    EXPECT_EQ(Setting(h, u"ToolsDialogPage"), std::to_string(p.tab));
    // The style is written only by the buttons that depend on it. Code 21 is on page 1 as well,
    // yet it must leave the key absent.
    EXPECT_EQ(Setting(h, u"ToolsDialogParJE"),
              p.style ? S(std::u16string(NumberingStyleText(p.style))) : "(none)");
  }
}

// The last answer moves to the fourth tab before leaving, which shows that turning pages alone
// does not store the page.
TEST(ToolsDialog, CancelEscapeAndCloseRunNothingAndWriteNothing) {
  for (const char* answer : {"キャンセル", "escape", "close", "select:338=3|escape"}) {
    SCOPED_TRACE(answer);
    KernelHarness h;
    platform::ScriptedUi ui;
    ui.Answer(253, Steps(answer));
    ToolsDialog(h.Api(), ToolRows());
    EXPECT_TRUE(ui.Errors().empty());
    // All four ways out end in the same result, 2, so callers need not tell them apart.
    EXPECT_EQ(ui.TranscriptLines().back(), "dialog: 253 varnoke ツール群 -> 2 キャンセル");
    EXPECT_THAT(h.events, IsEmpty());
    EXPECT_EQ(S(h.Status()), "");
    EXPECT_EQ(Setting(h, u"ToolsDialogPage"), "(none)");
    EXPECT_EQ(Setting(h, u"ToolsDialogParJE"), "(none)");
  }
}

// The state is inspected by a step that runs while the dialog is open, because the CTools object
// belongs to ToolsDialog and cannot be reached from here afterwards. Unusable stored values fall
// back to tab 1 and the first style: page "9" opens tab 1, and style "j" selects index 0.
TEST(ToolsDialog, OpensOnTheStoredTabWithTheStoredStyle) {
  struct Case {
    const char* page;  // stored ToolsDialogPage, nullptr for none
    const char* style;
    int tab;           // the tab it opens on
    int comboSel;      // page 1's numbering style
    bool numberButtons;  // 挿入 and 削除 enabled
  } cases[] = {
      {nullptr, nullptr, 1, 0, true},
      {"4", "E", 4, 1, true},
      {"5", "Hosei", 5, 2, false},
      {"2", "j", 2, 0, true},     // only the exact texts choose a style
      {"9", "J", 1, 0, true},     // a hand-edited page outside 1 to 5
      {"0", "J", 1, 0, true},
      {"abc", "J", 1, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page ? c.page : "none");
    KernelHarness h;
    // A null leaves the key out of the file altogether, which is a different case from a stored
    // value that cannot be used.
    if (c.page) h.SetSetting(u"Option", u"ToolsDialogPage", U(c.page));
    if (c.style) h.SetSetting(u"Option", u"ToolsDialogParJE", U(c.style));
    platform::ScriptedUi ui;
    ui.Answer(253, {platform::InspectDialog([&](platform::DialogWindow& d) {
                      // The cast is unchecked. It holds because this step is queued for 253, the
                      // dialog that ToolsDialog creates as a CTools.
                      auto& tools = static_cast<CTools&>(d);
                      EXPECT_EQ(d.GetDlgItem(CTools::kTabControl)->curSel, c.tab - 1);
                      EXPECT_EQ(d.FocusId(), CTools::kTabControl);
                      // Goes through all five pages, so a second page left visible under the right
                      // one is caught too.
                      for (int t = 1; t <= 5; ++t) EXPECT_EQ(tools.Page(t).visible, t == c.tab) << t;
                      platform::DialogWindow& page1 = tools.Page(1);
                      EXPECT_EQ(page1.GetDlgItem(CToolsPage1::kStyleCombo)->curSel, c.comboSel);
                      EXPECT_EQ(page1.GetDlgItem(CToolsPage1::kInsertButton)->enabled, c.numberButtons);
                      EXPECT_EQ(page1.GetDlgItem(CToolsPage1::kDeleteButton)->enabled, c.numberButtons);
                    }),
                    platform::PressKey(VK_ESCAPE)});
    ToolsDialog(h.Api(), ToolRows());
    EXPECT_TRUE(ui.Errors().empty());
  }
}

TEST(ToolsDialog, TheNumberingStyleDecidesTheCodeAndIsRememberedBeforeTheRun) {
  // Renumbering with "[0000]" stores E, so the next opening selects it.
  KernelHarness h;
  // The harness and the scripted UI serve both openings. The second opening depends on the
  // settings written by the first.
  platform::ScriptedUi ui;
  ui.Answer(253, u"select:344=1|振直し");
  ui.Answer(61000, u"OK");
  ToolsDialog(h.Api(), ToolRows());
  // E is stored although the tool found no number to change and only reported that, so remembering
  // the style does not depend on the tool's success.
  EXPECT_EQ(Setting(h, u"ToolsDialogParJE"), "E");
  EXPECT_EQ(ui.TranscriptLines().back(),
            "msgbox:  | 段落番号を振り直そうとしましたが、段落番号（[0001]等）を検出できませんでした。 | OK* -> OK (1)");

  // Choosing 【手続補正０】 disables 挿入 and 削除; choosing back enables them.
  int disabledAfterHosei = 0, enabledAfterBack = 0;
  ui.Answer(253, {platform::InspectDialog([](platform::DialogWindow& d) {
                    // Index 1 is the "E" stored by the first run, read back when the dialog opens
                    // again.
                    EXPECT_EQ(static_cast<CTools&>(d).Page(1).GetDlgItem(344)->curSel, 1);
                  }),
                  platform::SelectIndex(344, 2),
                  platform::InspectDialog([&](platform::DialogWindow& d) {
                    auto& p = static_cast<CTools&>(d).Page(1);
                    // Adding the two negated flags gives 2 only when both buttons are disabled.
                    // Both counters start at 0, so the checks below also fail if these steps never
                    // run.
                    disabledAfterHosei = !p.GetDlgItem(305)->enabled + !p.GetDlgItem(306)->enabled;
                  }),
                  platform::SelectIndex(344, 0),
                  platform::InspectDialog([&](platform::DialogWindow& d) {
                    auto& p = static_cast<CTools&>(d).Page(1);
                    enabledAfterBack = p.GetDlgItem(305)->enabled + p.GetDlgItem(306)->enabled;
                  }),
                  platform::SelectIndex(344, 2), platform::ClickCaption(u"ゼロリセット")});
  ui.Answer(61000, u"OK");
  ToolsDialog(h.Api(), ToolRows());
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_EQ(disabledAfterHosei, 2);
  EXPECT_EQ(enabledAfterBack, 2);
  // The style in force at the press is the one stored, not those tried before it: the script goes
  // from 2 to 0 and back to 2. ゼロリセット still has a code for this style, unlike the two disabled
  // buttons.
  EXPECT_EQ(Setting(h, u"ToolsDialogParJE"), "Hosei");
  EXPECT_EQ(ui.TranscriptLines().back(),
            "msgbox:  | 番号をゼロリセットしようとしましたが、番号（【手続補正1】等）を検出できませんでした。 | OK* -> OK (1)");
}

// The table has codes 65 to 68 for these buttons with styles 1 and 2 only. The dialog must survive
// the press and still accept the キャンセル that follows.
TEST(ToolsDialog, APressWithoutACodeLeavesTheDialogOpen) {
  // Buttons 305 and 306 have no code for 【手続補正０】: were one pressed, its
  // message would change nothing.
  KernelHarness h;
  platform::ScriptedUi ui;
  h.SetSetting(u"Option", u"ToolsDialogParJE", u"Hosei");
  ui.Answer(253, {platform::InspectDialog([](platform::DialogWindow& d) {
                    auto& p = static_cast<CTools&>(d).Page(1);
                    p.GetDlgItem(305)->enabled = true;  // as if enabled anyway
                  }),
                  platform::ClickId(305),
                  platform::InspectDialog([](platform::DialogWindow& d) {
                    EXPECT_FALSE(d.Ended());
                    // SendMessageW returns only after the message has been handled, so the next
                    // check already sees any effect.
                    SendMessageW(&d, WM_USER, 0, 0);  // a stray message changes nothing either
                    EXPECT_FALSE(d.Ended());
                  }),
                  platform::ClickCaption(u"キャンセル")});
  ToolsDialog(h.Api(), ToolRows());
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_EQ(S(h.Status()), "");
}

// The topic number is 10302 plus the tab's index: index 2 gives 10304 and index 4 gives 10306. The
// help command and button 9 must lead to the same topic. The dialog's own line comes last because
// it is written when the dialog ends.
TEST(ToolsDialog, HelpOpensTheTopicOfTheTabShown) {
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.Answer(253, u"select:338=2|help|#9|select:338=4|help|select:338=0|#9|escape");
  ToolsDialog(h.Api(), ToolRows());
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(ui.TranscriptLines(),
              ElementsAre("help: C:\\dot\\vnktHelp.chm#10304", "help: C:\\dot\\vnktHelp.chm#10304",
                          "help: C:\\dot\\vnktHelp.chm#10306", "help: C:\\dot\\vnktHelp.chm#10302",
                          "dialog: 253 varnoke ツール群 -> 2 キャンセル"));
}

TEST(ToolsDialog, PagesLieInTheTabsDisplayAreaAndPageThreeShowsIconsWithTooltips) {
  platform::ScriptedUi ui;
  // Drives the dialog class directly, without ToolsDialog or a kernel, so its results can be read
  // after it closes.
  CTools dlg;
  dlg.SetParams(3, u"J");
  ui.Answer(253, {platform::InspectDialog([&](platform::DialogWindow& d) {
                    const platform::Control* tabs = d.GetDlgItem(CTools::kTabControl);
                    EXPECT_EQ(tabs->items, (std::vector<std::u16string>{u"体裁・番号", u"レポート・情報",
                                                                       u"変更履歴", u"新規文書", u"設定"}));
                    // Client area one pixel wider to the left... see the dialog's comment.
                    RECT area = tabs->ClientRect();
                    // Repeats the dialog's own adjustment, so a change to the layout there has to
                    // be made here as well. The area is adjusted in the tab control's coordinates
                    // and only then shifted by the control's position, because the pages are
                    // placed in the dialog's coordinates.
                    area.left -= 2;
                    area.bottom += 1;
                    area = platform::TabDisplayArea(*tabs, area);
                    const RECT expected{area.left + tabs->rect.left, area.top + tabs->rect.top,
                                        area.right + tabs->rect.left, area.bottom + tabs->rect.top};
                    EXPECT_EQ(d.Pages().size(), 5u);
                    // Hidden pages are compared too, so switching tabs never has to move a page.
                    for (platform::DialogWindow* page : d.Pages()) EXPECT_EQ(page->rect, expected);
                    const struct {
                      int id, icon;
                      const char* tip;
                    } icons[] = {{315, 241, "校閲者ごとに色分け"}, {311, 237, "青下線"},
                                 {316, 278, "ピンク下線なし"},     {313, 238, "黒下線"},
                                 {314, 239, "黒二重下線"},         {317, 242, "グレー、取消線"},
                                 {318, 243, "隠し文字"},           {319, 244, "吹出し"}};
                    platform::DialogWindow& page3 = dlg.Page(3);
                    for (const auto& i : icons) {
                      // These are the eight buttons of codes 11 to 18. They show icons, so the
                      // tooltip is the text that tells the user what each one does.
                      EXPECT_EQ(page3.GetDlgItem(i.id)->image, i.icon) << i.id;
                      EXPECT_EQ(S(page3.GetDlgItem(i.id)->toolTip), i.tip);
                    }
                  }),
                  platform::PressKey(VK_ESCAPE)});
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  // After a cancel both the run flag and the code are 0, so no tool is chosen. The current tab can
  // still be read.
  EXPECT_EQ(dlg.RunFlag(), 0);
  EXPECT_EQ(dlg.ResultCode(), 0);
  EXPECT_EQ(dlg.CurrentTab(), 3);
  EXPECT_TRUE(ui.Errors().empty());
}

TEST(ToolsDialog, AccessKeysOfTheShownPagePressItsButtons) {
  KernelHarness h;
  platform::ScriptedUi ui;
  // Opens on page 3 through the stored setting, so the script needs no tab step and the key press
  // is the first thing the dialog receives.
  h.SetSetting(u"Option", u"ToolsDialogPage", u"3");
  ui.Answer(253, u"alt:z");  // 変更部分だけ(&Z) on page 3, not スライド置換え(&Z) on page 1
  ToolsDialog(h.Api(), ToolRows());
  EXPECT_TRUE(ui.Errors().empty());
  // This is the command of code 41, button 304 on page 3. Had page 1 taken the key, this command
  // would not be set.
  EXPECT_EQ(S(h.Api().State().NextCommand), "VBA_PrintOnlyPageRev");
  EXPECT_EQ(Setting(h, u"ToolsDialogPage"), "3");
}
