// Tests of dialog 264 and the shortened folder texts.
#include "figures/dialogs/FolderSelectDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

using platform::ClickId;
using platform::DialogStep;
using platform::DoubleClickId;

// Checks the limit from both sides. Up to 45 characters a path is shown whole. A longer one keeps
// its first 10 characters and its last 30, and that tail is cut back to its first backslash if it
// has one.
TEST(ShortenFolderText, LongPathsKeepTheirStartAndTheirLastFolders) {
  // "C:\" is 3 characters, so 42 letters make exactly 45, the longest path left whole.
  const std::u16string p45 = u"C:\\" + std::u16string(42, u'a');  // 45 characters
  // One character over the limit. The last 30 characters hold no backslash, so the tail stays at
  // its full 30 letters.
  const std::u16string p46 = u"C:\\" + std::u16string(43, u'a');
  const struct {
    const char* label;
    std::u16string path;
    // In the 48-character drawings path the last 30 characters begin inside "application-0001".
    // Cutting to the first backslash leaves "\drawings\figures", so no folder name is shown in
    // part.
    std::u16string shown;
  } cases[] = {
      {"45 characters whole", p45, p45},
      {"46 without a backslash in the tail", p46,
       u"C:\\aaaaaaa   ...   " + std::u16string(30, u'a')},
      {"the tail cut to its first backslash", u"D:\\patent\\2024\\application-0001\\drawings\\figures",
       u"D:\\patent\\   ...   \\drawings\\figures"},
      {"empty", u"", u""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    EXPECT_EQ(S(ShortenFolderText(c.path)), S(c.shown));
  }
}

TEST(CFolderSelect, OpensWithNothingChosen) {
  platform::ScriptedUi ui;
  // Both flags start with the opposite of what is expected, so the test fails if the inspection
  // never runs.
  bool anyChecked = true, okEnabled = true;
  int focus = 0;
  std::string image, document;
  ui.Answer(264, {platform::InspectDialog([&](platform::DialogWindow& w) {
                    anyChecked = w.GetDlgItem(358)->check || w.GetDlgItem(359)->check;
                    okEnabled = w.GetDlgItem(IDOK)->enabled;
                    focus = w.FocusId();
                    image = S(w.GetDlgItem(361)->text);
                    document = S(w.GetDlgItem(362)->text);
                  }),
                  ClickId(IDCANCEL)});
  CFolderSelect dlg;
  dlg.SetFolders(u"D:\\figs", u"C:\\docs", u"C:\\dot\\vnktHelp.chm", 10361);
  dlg.DoModal();
  EXPECT_FALSE(anyChecked);
  EXPECT_FALSE(okEnabled);
  // The first radio button has the focus but is not checked, so the user still has to make a
  // choice before OK is enabled.
  EXPECT_EQ(focus, 358);
  EXPECT_EQ(image, "D:\\figs を最初に表示します。");
  EXPECT_EQ(document, "C:\\docs を最初に表示します。");
}

// A choice can be made on a radio button or on the path text beside it, and a double-click on
// either also confirms it.
TEST(CFolderSelect, ChoicesAndTheirResults) {
  const struct {
    const char* label;
    std::vector<DialogStep> steps;
    // The double-click cases have a single step, so this reads the state at opening, when OK is
    // still disabled.
    bool okEnabledAtEnd;  // before the last step
    // The value is 1 for either folder and 0 for leaving without OK. Which folder was taken is
    // told only by GetChosenFolder.
    std::int64_t result;
    const char* chosen;
  } cases[] = {
      {"radio then OK", {ClickId(358), ClickId(IDOK)}, true, 1, "D:\\figs"},
      {"click on the document path then OK", {ClickId(362), ClickId(IDOK)}, true, 1, "C:\\docs"},
      {"click on a path after the other radio moves the choice", {ClickId(358), ClickId(362), ClickId(IDOK)},
       true, 1, "C:\\docs"},
      {"double-click on the image path", {DoubleClickId(361)}, false, 1, "D:\\figs"},
      {"double-click on the document radio", {DoubleClickId(359)}, false, 1, "C:\\docs"},
      {"Enter after a choice", {ClickId(359), platform::PressKey(VK_RETURN)}, true, 1, "C:\\docs"},
      {"cancel after a choice", {ClickId(358), ClickId(IDCANCEL)}, true, 0, ""},
      {"close box", {platform::CloseWindow()}, false, 0, ""},
      {"escape", {platform::PressKey(VK_ESCAPE)}, false, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::ScriptedUi ui;
    bool okEnabled = false;
    std::vector<DialogStep> steps = c.steps;
    // Inserted before the last step because that step closes the dialog. It needs every case to
    // have at least one step.
    steps.insert(steps.end() - 1, platform::InspectDialog([&](platform::DialogWindow& w) {
                   okEnabled = w.GetDlgItem(IDOK)->enabled;
                 }));
    ui.Answer(264, steps);
    CFolderSelect dlg;
    dlg.SetFolders(u"D:\\figs", u"C:\\docs", u"", 0);
    dlg.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(okEnabled, c.okEnabledAtEnd);
    EXPECT_EQ(dlg.DlgGetResultValue(), c.result);
    // Cancelling after a radio button was clicked must still give an empty folder, so a choice
    // counts only once it is confirmed.
    EXPECT_EQ(S(dlg.GetChosenFolder()), c.chosen);
  }
}

// Enter acts as the OK button, so while OK is disabled it must neither confirm nor close the
// dialog. The script therefore still needs a step to close it.
TEST(CFolderSelect, DisabledOkChoosesNothing) {
  platform::ScriptedUi ui;
  ui.Answer(264, {platform::PressKey(VK_RETURN), platform::CloseWindow()});
  CFolderSelect dlg;
  dlg.SetFolders(u"D:\\figs", u"C:\\docs", u"", 0);
  dlg.DoModal();
  EXPECT_EQ(dlg.DlgGetResultValue(), 0);
  EXPECT_TRUE(dlg.GetChosenFolder().empty());
}

// Both ways to the help must use the file and topic passed to SetFolders and leave the dialog open
// for the next step.
TEST(CFolderSelect, HelpButtonAndF1) {
  platform::ScriptedUi ui;
  ui.Answer(264, {ClickId(9), platform::PressF1(), ClickId(IDCANCEL)});
  CFolderSelect dlg;
  dlg.SetFolders(u"D:\\figs", u"C:\\docs", u"C:\\dot\\vnktHelp.chm", 10362);
  dlg.DoModal();
  const auto lines = ui.TranscriptLines();
  ASSERT_GE(lines.size(), 2u);
  EXPECT_EQ(lines[0], "help: C:\\dot\\vnktHelp.chm#10362");
  EXPECT_EQ(lines[1], "help: C:\\dot\\vnktHelp.chm#10362");
}

}  // namespace
