// tests/recognition/regions/ExcludeRegionDialogTest.cpp - dialog 269 and the settings it stores.
#include "recognition/regions/ExcludeRegionDialog.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "recognition/regions/ExcludeRegionSettings.h"
#include "tests/support/TempRoot.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

constexpr int kId = CExcludeRegion::kDialogId;

// A snapshot of the controls, copied out while the dialog is open so that the test can compare the
// values after DoModal has returned.
struct Seen {
  bool gansho = false, beforeClaim = false, freeStr = false, editEnabled = false;
  std::size_t limit = 0;
  std::string text;
};

// The returned step keeps a reference to the argument and fills it only when the dialog runs. The
// Seen object must therefore outlive the DoModal call.
platform::DialogStep Look(Seen& seen) {
  return platform::InspectDialog([&seen](platform::DialogWindow& w) {
    seen.gansho = w.GetDlgItem(381)->check == BST_CHECKED;
    seen.beforeClaim = w.GetDlgItem(384)->check == BST_CHECKED;
    seen.freeStr = w.GetDlgItem(382)->check == BST_CHECKED;
    seen.editEnabled = w.GetDlgItem(383)->enabled;
    seen.limit = w.GetDlgItem(383)->limit;
    seen.text = S(w.GetDlgItem(383)->text);
  });
}

TEST(CExcludeRegion, OpensWithTheGivenValuesAndFollowsCheckBox382) {
  struct Case {
    const char* label;
    bool freeStr;
    bool clickFreeStr;
    bool editEnabledAfter;
  } cases[] = {
      {"list off: greyed, text kept", false, false, false},
      {"list off, then ticked: editable at once", false, true, true},
      {"list on", true, false, true},
      {"list on, then unticked", true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    platform::ScriptedUi ui;
    Seen opened, after;
    // The first look shows the state on opening and the second the state after the optional click.
    // Without a click both must agree, which proves that opening alone sets the edit field
    // correctly.
    std::vector<platform::DialogStep> steps{Look(opened)};
    if (c.clickFreeStr) steps.push_back(platform::ClickId(382));
    steps.push_back(Look(after));
    steps.push_back(platform::ClickId(IDCANCEL));
    ui.Answer(kId, steps);
    CExcludeRegion dlg;
    dlg.ExcludeGansho = true;
    // Sets the switch that check box 382 shows and that decides whether edit field 383 is enabled.
    dlg.SetByteOption(c.freeStr);
    dlg.FreeStrList = U("特許文献○");
    dlg.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_TRUE(opened.gansho);
    EXPECT_FALSE(opened.beforeClaim);
    EXPECT_EQ(opened.freeStr, c.freeStr);
    EXPECT_EQ(opened.editEnabled, c.freeStr);
    // The limit and the text are set in all four cases, also when the field opens greyed.
    EXPECT_EQ(opened.limit, 200u);
    EXPECT_EQ(opened.text, "特許文献○");
    EXPECT_EQ(after.editEnabled, c.editEnabledAfter);
    EXPECT_EQ(after.text, "特許文献○");
  }
}

TEST(CExcludeRegion, OkTakesTheControlsCancelKeepsTheMembers) {
  struct Case {
    const char* label;
    std::vector<platform::DialogStep> steps;
    std::int64_t result;
    bool gansho, beforeClaim, freeStr;
    const char* list;
  };
  // Every case starts with box 381 off, boxes 384 and 382 on and the list "a|b"; a click on a box
  // toggles it. In the third case the list is changed first and then switched off, and OK still
  // takes the new text. All ways of cancelling must leave the members as they were.
  const Case cases[] = {
      {"OK as opened", {platform::ClickId(IDOK)}, 1, false, true, true, "a|b"},
      {"Enter presses OK",
       {platform::ClickId(381), platform::PressKey(VK_RETURN)}, 1, true, true, true, "a|b"},
      {"changes then OK",
       {platform::ClickId(384), platform::SetItemText(383, u"参考文献○"), platform::ClickId(382),
        platform::ClickId(IDOK)},
       1, false, false, false, "参考文献○"},
      {"an empty list is taken", {platform::SetItemText(383, u""), platform::ClickId(IDOK)}, 1,
       false, true, true, ""},
      {"cancel after changes",
       {platform::ClickId(381), platform::ClickId(384), platform::ClickId(IDCANCEL)}, 0, false,
       true, true, "a|b"},
      {"escape", {platform::ClickId(381), platform::PressKey(VK_ESCAPE)}, 0, false, true, true,
       "a|b"},
      {"close box", {platform::ClickId(381), platform::CloseWindow()}, 0, false, true, true, "a|b"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    platform::ScriptedUi ui;
    ui.Answer(kId, c.steps);
    CExcludeRegion dlg;
    dlg.ExcludeBeforeClaim = true;
    dlg.SetByteOption(true);
    dlg.FreeStrList = u"a|b";
    dlg.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    // The result is 1 for OK and 0 for each way of leaving without it, so a caller can tell
    // whether the members hold new values.
    EXPECT_EQ(dlg.Result, c.result);
    EXPECT_EQ(dlg.ExcludeGansho, c.gansho);
    EXPECT_EQ(dlg.ExcludeBeforeClaim, c.beforeClaim);
    EXPECT_EQ(dlg.ExcludeFreeStr, c.freeStr);
    EXPECT_EQ(S(dlg.FreeStrList), c.list);
  }
}

class EditExcludeRegionTest : public TempRootTest {
 protected:
  // Looks for one transcript line with both the help call and the topic number, so a call for
  // another topic does not count.
  bool HelpShown(const platform::ScriptedUi& ui) {
    for (const std::string& line : ui.TranscriptLines())
      if (line.find("help:") != std::string::npos && line.find("10405") != std::string::npos)
        return true;
    return false;
  }
  const std::u16string kDot = u"C:\\dot";
  const std::u16string kHelp = u"C:\\dot\\vnktHelp.chm";
};

TEST_F(EditExcludeRegionTest, WritesOnlyAfterOk) {
  platform::ScriptedUi ui;
  // Both boxes are ticked before the cancel, so there are changes that could be written by
  // mistake. Id 9 is the Help button, and pressing it leaves the dialog open for the next step.
  ui.Answer(kId, {platform::ClickId(381), platform::ClickId(382), platform::ClickId(9),
                  platform::ClickId(IDCANCEL)});
  // Cancelling counts as success. The return value says whether storing failed, not whether the
  // user pressed OK.
  EXPECT_TRUE(EditExcludeRegion(kDot, kHelp));
  EXPECT_TRUE(HelpShown(ui));
  {
    // The default "(none)" can only come back if the key is absent, which shows that nothing was
    // written, not even the old value. The block ends the life of the object before the dialog
    // runs again.
    CIniFile ini(u"C:\\dot\\vnkt_reg.ini");
    EXPECT_EQ(S(ini.GetString(u"ExcludeRegion", u"ExcludeGansho", u"(none)")), "(none)");
  }

  Seen opened;
  // Without this the help line of the first run would satisfy the second HelpShown check, and the
  // F1 key would go untested.
  ui.ClearTranscript();
  ui.Answer(kId, {Look(opened), platform::PressF1(), platform::ClickId(381), platform::ClickId(382),
                  platform::SetItemText(383, u"特許文献○|参考資料○"), platform::ClickId(IDOK)});
  EXPECT_TRUE(EditExcludeRegion(kDot, kHelp));
  EXPECT_EQ(opened.text, "特許文献○|非特許文献○");  // the default list
  EXPECT_TRUE(HelpShown(ui));
  // Read back through the function that other code uses, so that the test covers writing and
  // reading together.
  const ExcludeRegionSettings s = ReadExcludeRegionSettings(kDot);
  EXPECT_TRUE(s.ExcludeGansho);
  EXPECT_FALSE(s.ExcludeBeforeClaim);
  EXPECT_TRUE(s.ExcludeFreeStr);
  EXPECT_EQ(S(s.FreeStrCont), "特許文献○|参考資料○");
  {
    CIniFile ini(u"C:\\dot\\vnkt_reg.ini");
    // A box that is off is stored as the word "False" and its key is not left out. An empty
    // default makes a missing key visible.
    EXPECT_EQ(S(ini.GetString(u"ExcludeRegion", u"ExcludeBeforeClaim", u"")), "False");
  }

  // An empty list is stored empty and reads back as the default.
  ui.Answer(kId, {platform::SetItemText(383, u""), platform::ClickId(IDOK)});
  EXPECT_TRUE(EditExcludeRegion(kDot, kHelp));
  EXPECT_EQ(S(ReadExcludeRegionSettings(kDot).FreeStrCont), "特許文献○|非特許文献○");
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(EditExcludeRegionTest, AListWithALineBreakIsRefusedAndNothingIsWritten) {
  platform::ScriptedUi ui;
  ui.Answer(kId, {platform::ClickId(381), platform::ClickId(382),
                  platform::SetItemText(383, u"特許文献○\r\n参考"), platform::ClickId(IDOK)});
  // One bad value refuses the whole set. Box 381 was ticked as well, and its setting below still
  // has the default, so the list is checked before anything is stored.
  EXPECT_FALSE(EditExcludeRegion(kDot, kHelp));
  const ExcludeRegionSettings s = ReadExcludeRegionSettings(kDot);
  EXPECT_FALSE(s.ExcludeGansho);
  EXPECT_EQ(S(s.FreeStrCont), "特許文献○|非特許文献○");
}

}  // namespace
