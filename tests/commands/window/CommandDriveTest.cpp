// Drive code 102 on the real kernel object: the command window as the user
// meets it, the conversion and analysis of what was typed, and the font rule.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "commands/window/CmdInput.h"
#include "commands/window/CommandDrive.h"
#include "commands/window/CommandWindowFont.h"
#include "foundation/ui/DialogControls.h"
#include "kernel/frame/Messages.h"
#include "platform/ui/ScriptedUi.h"
#include "services/language/CmdAnalysisObject.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using platform::InspectDialog;
using platform::PressKey;
using platform::TypeText;
using testing::Contains;
using testing::ElementsAre;
using testing_text::S;
using testing_text::U;

namespace {

// A kernel whose Word side hides deleted revisions, so the guard lets the
// drive through.
struct CommandWindow {
  KernelHarness h;
  platform::ScriptedUi ui;
  CommandWindow() {
    // Here -1 is VARIANT_TRUE. With the property left alone, drive 102 stops at dialog 248 and
    // never reaches the command box, as the last test below shows.
    h.Object().put_DelTextHidden(-1);
    // With SBarOut at 0 the status text stays out of the recorded events; the tests read it
    // through Status() instead.
    h.SetSetting(u"Option", u"SBarOut", u"0");
  }
  // Runs drive code 102 with dialog 205 answering `steps`.
  void Run(std::vector<platform::DialogStep> steps) {
    // The answer has to be queued before the kernel call, because the box opens, takes its steps
    // and closes while VarnokeKernel is still running.
    ui.Answer(205, std::move(steps));
    EXPECT_EQ(h.Object().VarnokeKernel(102), S_OK);
    // S_OK alone proves little, since a box that cannot be created gives S_OK too, so the errors
    // of the script are checked as well.
    EXPECT_THAT(ui.Errors(), testing::IsEmpty());
  }
  CommandAnalysis Analysis() { return ReadCmdAnalysis(h.Api().CmdAnalysisObject()); }
};

}  // namespace

TEST(CommandDrive, CancelledOrEmptyInputReportsMessage135) {
  const struct {
    const char* name;
    std::vector<platform::DialogStep> steps;
  } cases[] = {
      {"Esc", {TypeText(u"cc"), PressKey(VK_ESCAPE)}},
      {"Enter on an empty box", {PressKey(VK_RETURN)}},
      {"closed", {TypeText(u"cc"), platform::CloseWindow()}},
      {"F1", {TypeText(u"cc"), platform::PressF1()}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new kernel for each case keeps the status and the analysis of one case from passing for
    // those of the next.
    CommandWindow w;
    w.Run(c.steps);
    EXPECT_EQ(w.h.Status(), LoadMessage(135));
    // "cc" is a valid command, so a false IsValid shows that the typed text was dropped, not that
    // it was analysed and refused.
    EXPECT_FALSE(w.Analysis().IsValid);  // nothing was analysed
  }
  CommandWindow w;
  // F1 does two things: it ends the box like a cancel, as the loop shows, and it opens help topic
  // 10211, which only the transcript records.
  w.Run({platform::PressF1()});
  EXPECT_THAT(w.ui.TranscriptLines(), Contains("help: C:\\dot\\vnktHelp.chm#10211"));
}

TEST(CommandDrive, TypedTextIsLoweredMadeHalfWidthAndAnalysed) {
  const struct {
    const char* typed;
    const char* analysed;  // CmdString afterwards
    bool valid;
  } cases[] = {
      {"CC", "cc", true},
      {"ｃ３ｓ", "c3s", true},
      {"Ｃ３Ｓ", "c3s", true},
      {"c1234567890", "c123456789", true},  // the 11th character cannot be typed
      {"ｃ３ｘ", "c3x", false},
      {"c3f100", "c3f100", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    CommandWindow w;
    w.Run({TypeText(U(c.typed)), PressKey(VK_RETURN)});
    const CommandAnalysis a = w.Analysis();
    // CmdString holds the converted text even when the analysis refuses it: "ｃ３ｘ" is left as "c3x"
    // with IsValid false.
    EXPECT_EQ(S(a.CmdString), c.analysed);
    EXPECT_EQ(a.IsValid, c.valid);
    if (!c.valid) {
      // Message 119 quotes the converted text, not what was typed. It is compared for refused
      // commands only, since a valid one goes on to its operation, which can set a status of its
      // own.
      EXPECT_EQ(w.h.Status(), LoadMessage(119, U(c.analysed)));
    }
  }
}

TEST(CommandDrive, AValidCommandIsCarriedOut) {
  CommandWindow w;
  // The text before the caret ends with the heading 【請求項２】, and cc types that number as a
  // full-width ２.
  w.h.SetCaretText(u"【請求項１】\r本体。\r【請求項２】\r", u"");
  w.Run({TypeText(u"CC"), PressKey(VK_RETURN)});
  EXPECT_THAT(w.h.DocumentEvents(), Contains("TypeText(２)"));

  CommandWindow section;
  section.Run({TypeText(u"ｃ３ｓ"), PressKey(VK_RETURN)});
  EXPECT_EQ(section.h.Status(), LoadMessage(115, u"c3s", u"【請求項３】"));
  // The analysis can still be read after the command has run: c3s was split into c (code 1), the
  // number 3 and the action s.
  const CommandAnalysis a = section.Analysis();
  EXPECT_EQ(a.NameClaimFig, 1);
  EXPECT_EQ(a.ClaimFigNumber, 3);
  EXPECT_EQ(a.WhatToDo, u"s");
}

TEST(CommandDrive, TheBoxOpensAtThePopUpPositionInItsFont) {
  CommandWindow w;
  w.h.Object().put_PopUpPosX(300);
  w.h.Object().put_PopUpPosY(200);
  // 17 x 96 / 72 is 22.67, and the fraction is dropped, not rounded up.
  w.h.SetSetting(u"Option", u"CmdWindowSize", u"3");  // 17 points: 22 pixels at 96 dots per inch
  w.Run({InspectDialog([](platform::DialogWindow& d) {
           EXPECT_TRUE(d.topmost);
           EXPECT_EQ(d.rect.left, 300);
           EXPECT_EQ(d.rect.top, 200);
           EXPECT_EQ(d.text, u"");
           const platform::Control* edit = d.GetDlgItem(211);
           // ASSERT_NE leaves only this lambda, not the test; it keeps the checks below from
           // reading through a null control.
           ASSERT_NE(edit, nullptr);
           EXPECT_EQ(edit->font.height, 22);
           EXPECT_EQ(edit->font.face, u"Yu Gothic UI");
           EXPECT_EQ(d.rect.Height(), 22);
           EXPECT_EQ(edit->rect, d.ClientRect());
           EXPECT_TRUE(edit->imeDetached);
           // This limit is why the eleven characters "c1234567890" arrive as "c123456789" in the
           // conversion test above.
           EXPECT_EQ(edit->limit, 10u);
           EXPECT_EQ(d.FocusId(), 211);
         }),
         PressKey(VK_ESCAPE)});
}

// A usable CmdWindowFontSize wins: 11 beats size 3. When it is absent, 0, negative or too large,
// CmdWindowSize decides: 1 gives 9 points, 2 gives 13 and 3 gives 17. An unknown size such as 7,
// or none, gives 13.
TEST(CommandDrive, FontSizeRule) {
  const struct {
    const char* fontSize;  // "" leaves the key out
    const char* size;
    int points;
  } cases[] = {
      {"", "", 13},      {"0", "3", 17},    {"11", "3", 11}, {"0", "7", 13},
      {"0", "1", 9},     {"", "2", 13},     {"1638", "", 1638},
      // Sizes no font can have count as unset.
      {"-4", "1", 9},    {"99999999999", "3", 17},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.fontSize) + "/" + c.size);
    KernelHarness h;
    if (*c.fontSize) h.SetSetting(u"Option", u"CmdWindowFontSize", U(c.fontSize));
    if (*c.size) h.SetSetting(u"Option", u"CmdWindowSize", U(c.size));
    EXPECT_EQ(CommandWindowFontSize(h.SettingsPath()), c.points);
  }
}

TEST(CommandDrive, TheBoxWidensWithItsTextAndNeverShrinks) {
  CommandWindow w;  // 13 points: 17 pixels, so a half-width character is 8 wide
  std::vector<long> widths;
  // The same step is queued four times and each run appends to widths, so the entries follow the
  // script: empty box, "c", ten characters, "c" again.
  auto width = InspectDialog([&](platform::DialogWindow& d) { widths.push_back(d.rect.Width()); });
  w.Run({width, TypeText(u"c"), width, TypeText(u"123456789"), width, platform::SetItemText(211, u"c"), width,
         PressKey(VK_ESCAPE)});
  ASSERT_EQ(widths.size(), 4u);
  EXPECT_EQ(widths[1], widths[0]);          // "c" fits the first width
  // Ten characters of 8 pixels make 80, so the box becomes 17 x 80 / 17 + 40 = 120 wide. By the
  // same rule a single "c" needs only 48.
  EXPECT_EQ(widths[2], 17 * 80 / 17 + 40);  // box height x text width / text height + 40
  EXPECT_EQ(widths[3], widths[2]);
}

TEST(CommandDrive, AWindowThatCannotBeMadeIsAFailureNotACancel) {
  CommandWindow w;
  w.ui.FailWindowCreation(true);
  // The kernel is called directly, since no box will open to take steps. The result is S_OK even
  // so, and only the status tells the failure.
  EXPECT_EQ(w.h.Object().VarnokeKernel(102), S_OK);
  EXPECT_EQ(w.h.Status(), CommandWindowFailureMessage());
  EXPECT_NE(w.h.Status(), LoadMessage(135));
}

TEST(CommandDrive, TheDeletedRevisionGuardComesFirst) {
  KernelHarness h;  // the Word side shows deleted revisions inline
  platform::ScriptedUi ui;
  ui.TakeDefaultWhenUnscripted(true);
  EXPECT_EQ(h.Object().VarnokeKernel(102), S_OK);
  // The list holds 248 alone, which proves that the command box 205 was not opened after the
  // guard.
  EXPECT_THAT(ui.Shown(), ElementsAre(248));
  EXPECT_EQ(h.Status(), u"");
}
