// The basic options: dialog 228 and the settings it reads and writes.
#include "options/general/EditBaseOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "foundation/store/IniFile.h"
#include "options/general/BaseOptEdit.h"
#include "options/general/BaseOptions.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using platform::ClickId;
using platform::DialogStep;
using platform::FocusItem;
using platform::InspectDialog;
using platform::PressKey;
using platform::SetItemText;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// Fixture for running the dialog by script: settings go into the harness's file, the answers for
// dialog 228 are queued, then EditBaseOptions runs and the file is read again. Tests that loop
// over cases make a harness and a scripted UI of their own per round, so stored values and
// transcript lines do not carry over.
class EditBaseOptionsTest : public ::testing::Test {
 protected:
  using Settings = std::map<std::string, std::string>;

  void Store(const Settings& s) {
    for (const auto& [key, value] : s) h.SetSetting(u"Option", U(key), U(value));
  }
  // The five keys as the file holds them ("-" for a missing key).
  Settings Stored() {
    // Reads the file afresh after the dialog. The legacy size is among the keys so that its
    // removal shows as "-".
    CIniFile ini(h.SettingsPath());
    Settings out;
    for (const char16_t* key : {u"SBarOut", u"Accesskey", u"BeginGroup", u"CmdWindowFontSize", u"CmdWindowSize"})
      out[S(key)] = S(ini.GetString(u"Option", key, u"-"));
    return out;
  }
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const std::string& l : ui.TranscriptLines())
      if (l.rfind("msgbox:", 0) == 0) out.push_back(l);
    return out;
  }

  KernelHarness h;
  platform::ScriptedUi ui;
};

// What the dialog shows at its start.
DialogStep Shows(std::string& out) {
  // The step holds a reference to the string and runs only once the dialog is up, so the string
  // has to outlive the EditBaseOptions call. Text is appended, so it should start empty.
  return InspectDialog([&out](platform::DialogWindow& d) {
    // Buttons 285, 286 and 287 stand for the modes 1, 2 and 3. With none checked the text begins
    // directly with the access keys.
    for (int id : {285, 286, 287})
      if (d.GetDlgItem(id)->check == BST_CHECKED) out += std::to_string(id) + " ";
    out += S(d.GetDlgItem(208)->text) + " " + S(d.GetDlgItem(209)->text) + " " + S(d.GetDlgItem(401)->text);
  });
}

}  // namespace

TEST_F(EditBaseOptionsTest, ConfirmedChoicesAreNormalisedAndTheLegacySizeGoes) {
  Store({{"CmdWindowSize", "3"}});
  std::string shown;
  // The start is inspected before anything is changed. In the typed groups the slash becomes a
  // comma and the blank just disappears, so "1/5 7,11" turns into "1,57,11", with 5 and 7 run
  // together.
  ui.Answer(228, {Shows(shown), ClickId(285), SetItemText(208, u"jkl;ui7890"), SetItemText(209, u"1/5 7,11"),
                  PressKey(VK_RETURN)});
  EXPECT_TRUE(EditBaseOptions(h.Api()));
  // The legacy size 3 is shown as font size 17, and mode 2 is the default. Confirming stores the
  // 17 under the new key and deletes the old one.
  EXPECT_EQ(shown, "286 JKL;UI7890 1,5,7,11 17");
  EXPECT_EQ(Stored(), (Settings{{"SBarOut", "1"},
                                {"Accesskey", "JKL;UI7890"},
                                {"BeginGroup", "1,57,11"},
                                {"CmdWindowFontSize", "17"},
                                {"CmdWindowSize", "-"}}));
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(h.events, IsEmpty());
}

TEST_F(EditBaseOptionsTest, ReadsTheFontSizeFromTheLegacySizeOnlyWhenItHasNone) {
  // A stored font size wins over the legacy size, except that 0 counts as none: 0 with legacy size
  // 1 gives 9. An unknown legacy size such as 7 gives the default 13. The stored 40 is shown
  // although OK would refuse it, as reading does not check the range.
  struct Case {
    Settings stored;
    const char* shown;
  } cases[] = {
      {{}, "13"},
      {{{"CmdWindowSize", "1"}}, "9"},
      {{{"CmdWindowSize", "3"}}, "17"},
      {{{"CmdWindowSize", "7"}}, "13"},
      {{{"CmdWindowFontSize", "0"}, {"CmdWindowSize", "1"}}, "9"},
      {{{"CmdWindowFontSize", "40"}, {"CmdWindowSize", "1"}}, "40"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    KernelHarness k;
    platform::ScriptedUi scripted;
    for (const auto& [key, value] : c.stored) k.SetSetting(u"Option", U(key), U(value));
    std::string font;
    scripted.Answer(228, {InspectDialog([&](platform::DialogWindow& d) { font = S(d.GetDlgItem(401)->text); }),
                          ClickId(IDCANCEL)});
    EditBaseOptions(k.Api());
    EXPECT_EQ(font, c.shown);
    EXPECT_TRUE(scripted.Errors().empty());
  }
}

TEST_F(EditBaseOptionsTest, CancelAndClosingWriteNothing) {
  // Cancel, Escape and closing the window must end alike. The legacy size has to survive as well,
  // since it is replaced on confirming and not when the dialog reads it.
  for (DialogStep end : {ClickId(IDCANCEL), PressKey(VK_ESCAPE), platform::CloseWindow()}) {
    KernelHarness k;
    platform::ScriptedUi scripted;
    k.SetSetting(u"Option", u"CmdWindowSize", u"3");
    scripted.Answer(228, {SetItemText(208, u"abc"), end});
    EditBaseOptions(k.Api());
    CIniFile ini(k.SettingsPath());
    EXPECT_EQ(S(ini.GetString(u"Option", u"CmdWindowSize", u"-")), "3");
    EXPECT_EQ(S(ini.GetString(u"Option", u"Accesskey", u"-")), "-");
    EXPECT_TRUE(scripted.Errors().empty());
  }
}

// Neither 0 nor 5 has a button, so nothing is selected at the start. Confirming without a choice
// must keep the stored mode and not fall back to the default 2 or to some "no button" value.
TEST_F(EditBaseOptionsTest, AModeWithoutAButtonIsWrittenBackUnchanged) {
  for (const char* mode : {"0", "5"}) {
    SCOPED_TRACE(mode);
    KernelHarness k;
    platform::ScriptedUi scripted;
    k.SetSetting(u"Option", u"SBarOut", U(mode));
    std::string shown;
    scripted.Answer(228, {Shows(shown), PressKey(VK_RETURN)});
    EditBaseOptions(k.Api());
    EXPECT_EQ(shown, "JKL;UI7890 1,5,7,11 13");  // no button selected
    CIniFile ini(k.SettingsPath());
    EXPECT_EQ(S(ini.GetString(u"Option", u"SBarOut", u"-")), mode);
  }
}

// OK first asks for a number and then for the range 9 to 30, both ends included. Thus -5 gets the
// "at least 9" message, while full-width digits and "1a" are no numbers.
TEST_F(EditBaseOptionsTest, FontSizeOnOkIsCheckedAndTheDialogStays) {
  struct Case {
    const char16_t* typed;
    const char* warning;  // "" when OK is accepted
  } cases[] = {
      {u"9", ""},
      {u"30", ""},
      {u"8", "フォントサイズには、9以上の値を入力してください。"},
      {u"-5", "フォントサイズには、9以上の値を入力してください。"},
      {u"31", "フォントサイズには、30以下の値を入力してください。"},
      {u"", "フォントサイズには、数値を入力してください。"},
      {u"１２", "フォントサイズには、数値を入力してください。"},
      {u"1a", "フォントサイズには、数値を入力してください。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.typed));
    KernelHarness k;
    platform::ScriptedUi scripted;
    int focus = 0;
    std::string text;
    // An accepted value ends the dialog with these two steps. A refusal leaves it open, so the
    // script then needs an answer for the message box and further steps to look at the field and
    // leave.
    std::vector<DialogStep> steps{SetItemText(401, c.typed), PressKey(VK_RETURN)};
    if (*c.warning) {
      scripted.Answer(61000, u"OK");
      steps.push_back(InspectDialog([&](platform::DialogWindow& d) {
        focus = d.FocusId();
        text = S(d.GetDlgItem(401)->text);
      }));
      steps.push_back(PressKey(VK_ESCAPE));  // the focus stays in the field
    }
    scripted.Answer(228, steps);
    EditBaseOptions(k.Api());
    CIniFile ini(k.SettingsPath());
    if (*c.warning) {
      // One line for the message box and one for the dialog, the box first. The ASSERT guards the
      // index on the next line.
      ASSERT_EQ(scripted.TranscriptLines().size(), 2u);
      EXPECT_THAT(scripted.TranscriptLines()[0], HasSubstr(std::string("基本オプション | ") + c.warning));
      EXPECT_EQ(focus, 401);
      EXPECT_EQ(text, S(c.typed));  // not corrected on OK
      EXPECT_EQ(S(ini.GetString(u"Option", u"CmdWindowFontSize", u"-")), "-");
    } else {
      EXPECT_EQ(S(ini.GetString(u"Option", u"CmdWindowFontSize", u"-")), S(c.typed));
    }
    EXPECT_TRUE(scripted.Errors().empty());
  }
}

// Leaving the field differs from OK: a number out of range is replaced by the nearer limit, 40 by
// 30, and the user is told. Text that is no number stays without a message and is caught only by
// OK.
TEST_F(EditBaseOptionsTest, LeavingTheFontSizeBringsANumberIntoRange) {
  struct Case {
    const char16_t* typed;
    const char* after;
    const char* message;  // "" when nothing is said
  } cases[] = {
      {u"-5", "9", "フォントサイズには、9以上の値を入力する必要があります。 / 値は9に設定されました。"},
      {u"40", "30", "フォントサイズには、30以下の値を入力する必要があります。 / 値は30に設定されました。"},
      {u"12", "12", ""},
      {u"", "", ""},
      {u"１２", "１２", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.after);
    KernelHarness k;
    platform::ScriptedUi scripted;
    std::string after;
    if (*c.message) scripted.Answer(61000, u"OK");
    // Moving the focus to another field is what sets off the correction. Cancelling afterwards
    // keeps the OK check out of this test.
    scripted.Answer(228, {SetItemText(401, c.typed), FocusItem(208),
                          InspectDialog([&](platform::DialogWindow& d) { after = S(d.GetDlgItem(401)->text); }),
                          ClickId(IDCANCEL)});
    EditBaseOptions(k.Api());
    EXPECT_EQ(after, c.after);
    const auto& lines = scripted.TranscriptLines();
    if (*c.message) {
      ASSERT_EQ(lines.size(), 2u);
      EXPECT_THAT(lines[0], HasSubstr(std::string("基本オプション | ") + c.message));
    } else {
      // Without a message the transcript holds only the dialog's own line.
      EXPECT_EQ(lines.size(), 1u);
    }
    EXPECT_TRUE(scripted.Errors().empty());
  }
}

TEST_F(EditBaseOptionsTest, ADoubleClickOnAModeConfirmsLikeOk) {
  // The subclass lets the test send the double-click notification straight to OnCommand.
  struct DoubleClickable : CBaseOptEdit {
    void DoubleClick(int id) { OnCommand(id, kDoubleClicked); }
  };
  // The font size is checked as by OK: 40 is refused first.
  std::vector<std::string> ends;
  for (const char16_t* font : {u"40", u"12"}) {
    platform::ScriptedUi scripted;
    DoubleClickable dlg;
    dlg.SetValues(2, u"A", u"1", 13);
    if (std::u16string_view(font) == u"40") scripted.Answer(61000, u"OK");
    scripted.Answer(228, {SetItemText(401, font), InspectDialog([&](platform::DialogWindow&) {
                            // The notification alone does not move the selection, so the buttons
                            // are set by hand as a real first click would leave them.
                            dlg.GetDlgItem(287)->check = BST_CHECKED;
                            dlg.GetDlgItem(286)->check = BST_UNCHECKED;
                            dlg.DoubleClick(287);
                          }),
                          InspectDialog([&](platform::DialogWindow& d) {
                            // After the refused 40 the dialog is still open and must be ended
                            // here; after 12 the double click has ended it already.
                            if (!d.Ended()) d.EndDialog(IDCANCEL);
                          })});
    dlg.DoModal();
    ends.push_back(std::to_string(dlg.Result) + "/" + std::to_string(dlg.Mode) + "/" +
                   std::to_string(dlg.GetFontSize()));
  }
  // Each entry is result/mode/font size. In the refused round the mode has already become 3 while
  // the font size is still the 13 from SetValues: the mode is taken over before the font size is
  // checked.
  EXPECT_THAT(ends, ElementsAre("0/3/13", "1/3/12"));
}

TEST(BaseOptions, Normalising) {
  // Only the ASCII letters are raised; the full-width ones stay as typed.
  EXPECT_EQ(S(NormaliseAccesskey(u"jkl;ui7890ａｂ")), "JKL;UI7890ａｂ");
  // The escape takes exactly four hex digits, so the second input is 1, a full-width blank and 5.
  // Both kinds of blank are removed, and only the slash becomes a comma.
  struct Case {
    const char16_t* typed;
    const char* stored;
  } cases[] = {
      {u"1/5 7,11", "1,57,11"},
      {u"1\u30005", "15"},
      {u" 2 / 4 ", "2,4"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    EXPECT_EQ(S(NormaliseBeginGroup(c.typed)), c.stored);
  }
  EXPECT_EQ(LegacyCmdWindowFontSize(1), 9);
  EXPECT_EQ(LegacyCmdWindowFontSize(3), 17);
  // A size without a font size of its own gives 13.
  EXPECT_EQ(LegacyCmdWindowFontSize(0), 13);
}
