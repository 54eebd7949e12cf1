// The decoration choice (dialog 249) and the revision-to-decoration command.
#include "doctools/RevToFontConvert.h"

#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "platform/ui/ScriptedUi.h"
#include "services/decoration/DecorationSel.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

// Drives dialog 249 in two ways: through RevToFontConvert, which loads and stores the choice in
// the settings file and leaves a macro name in NextCommand, and through SelectDecoration on a
// CDecorationSel set up by hand. In both, the answer is queued before the call, because the call
// runs the dialog to its end. CheckedRadio reads the opening state for the inspection step; it
// returns the id of the first checked button it meets, or 0, which matches no expected id, when
// none is checked.
int CheckedRadio(platform::DialogWindow& d) {
  // The buttons are named one by one because the ids do not run on: 330 to 332 give decorations 1
  // to 3, but 335 gives 4.
  for (int id : {CDecorationSel::kRadioUnderline, CDecorationSel::kRadioThick,
                 CDecorationSel::kRadioHighlighter, CDecorationSel::kRadioItalic})
    if (d.GetDlgItem(id)->check == BST_CHECKED) return id;
  return 0;
}

}  // namespace

TEST(RevToFontConvert, ChoicesSettingsAndMacro) {
  // In the blanks choice, index 0 decorates blanks and is stored as True; index 1 leaves them out
  // and is stored as False. The macro name ends in the decoration's digit and then a space or a C,
  // so 3 with True gives VBA_RevToFontConvert3 followed by a space.
  struct Case {
    const char* name;
    const char* decoration;  // stored RevConvertDecoration, nullptr for none
    const char* crSpace;     // stored RevConvertCrSpace, nullptr for none
    int checked;             // radio checked at opening
    int comboSel;            // blanks choice at opening
    const char* answer;
    const char* next;        // NextCommand after the call ("" unchanged)
    const char* storedDecoration;  // after the call ("" not written)
    const char* storedCrSpace;
  } cases[] = {
      {"nothing stored: underline, blanks left out", nullptr, nullptr, 330, 1, "実行",
       "VBA_RevToFontConvert1C", "1", "False"},
      {"blanks decorated too: the digit and one space", nullptr, nullptr, 330, 1, "select:371=0|実行",
       "VBA_RevToFontConvert1 ", "1", "True"},
      {"the last choice is offered again", "3", "True", 332, 0, "enter", "VBA_RevToFontConvert3 ", "3",
       "True"},
      {"another decoration", "3", "True", 332, 0, "check:331|select:371=1|実行",
       "VBA_RevToFontConvert2C", "2", "False"},
      {"a hand-edited 7 is taken as underline", "7", nullptr, 330, 1, "実行",
       "VBA_RevToFontConvert1C", "1", "False"},
      {"a text that is no number is taken as underline", "abc", nullptr, 330, 1, "実行",
       "VBA_RevToFontConvert1C", "1", "False"},
      {"Cancel writes nothing", "2", nullptr, 331, 1, "キャンセル", "", "2", ""},
      {"Escape writes nothing", "2", nullptr, 331, 1, "escape", "", "2", ""},
      {"the close box writes nothing", "2", nullptr, 331, 1, "close", "", "2", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    platform::ScriptedUi ui;
    // A null entry leaves the key out of the settings, which is how the defaults, underline and
    // blanks left out, are reached.
    if (c.decoration) h.SetSetting(u"Option", u"RevConvertDecoration", U(c.decoration));
    if (c.crSpace) h.SetSetting(u"Option", u"RevConvertCrSpace", U(c.crSpace));
    // Emptied first, so that an empty value afterwards means no macro was set.
    h.Api().State().NextCommand = u"";
    // Placed in front of the parsed answer so that it sees the dialog as opened, before a step
    // such as select:371=0 changes it.
    std::vector<platform::DialogStep> steps{platform::InspectDialog([&](platform::DialogWindow& d) {
      EXPECT_EQ(CheckedRadio(d), c.checked);
      EXPECT_EQ(d.GetDlgItem(CDecorationSel::kBlanksCombo)->curSel, c.comboSel);
      EXPECT_EQ(S(d.GetDlgItem(CDecorationSel::kGroup)->text), "変更部分に適用する書式を選択します;");
      EXPECT_EQ(S(d.GetDlgItem(CDecorationSel::kRadioHighlighter)->text), "黄色の蛍光ペン");
      EXPECT_TRUE(d.GetDlgItem(CDecorationSel::kBlanksCombo)->visible);
    })};
    std::u16string error;
    const auto parsed = platform::ParseAnswerLine(U(c.answer), &error);
    ASSERT_TRUE(parsed.has_value()) << S(error);
    steps.insert(steps.end(), parsed->begin(), parsed->end());
    ui.Answer(249, steps);

    RevToFontConvert(h.Api());

    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(S(h.Api().State().NextCommand), c.next);
    // Opened after the command, to read what the file holds by then. The empty default stands for
    // a missing key; after a cancel the earlier 2 is still there.
    CIniFile ini(h.SettingsPath());
    EXPECT_EQ(S(ini.GetString(u"Option", u"RevConvertDecoration", u"")), c.storedDecoration);
    EXPECT_EQ(S(ini.GetString(u"Option", u"RevConvertCrSpace", u"")), c.storedCrSpace);
    // The command itself records no event; what it hands over is the macro name in NextCommand.
    EXPECT_TRUE(h.events.empty());
  }
}

TEST(RevToFontConvert, CancelLeavesAnEarlierMacroAndHelpOpensItsTopic) {
  KernelHarness h;
  platform::ScriptedUi ui;
  h.Api().State().NextCommand = u"VBA_Earlier";
  // Both help and #9 open the help topic and leave the dialog up, so escape still has something to
  // close. That makes three transcript lines, the first two alike.
  ui.Answer(249, u"help|#9|escape");
  RevToFontConvert(h.Api());
  // A cancelled dialog must not clear a macro that was set before it.
  EXPECT_EQ(S(h.Api().State().NextCommand), "VBA_Earlier");
  const auto lines = ui.TranscriptLines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], lines[1]);
  EXPECT_NE(lines[0].find("10333"), std::string::npos) << lines[0];
  EXPECT_EQ(lines[2], "dialog: 249 書式の選択 -> 2 キャンセル");
}

TEST(DecorationSel, DoubleClickOnADecorationChoosesItAtOnce) {
  platform::ScriptedUi ui;
  CDecorationSel dlg;
  // Starting on decoration 1 makes the change to 4 visible, while the blanks setting passed in
  // comes back unchanged.
  dlg.SetParams(1, true);
  ui.Answer(249, u"dblclick:335");
  SelectDecoration(dlg, nullptr);
  EXPECT_TRUE(ui.Errors().empty());
  // This is the same result that a click on 実行 gives in the next test, though no button was
  // pressed here.
  EXPECT_EQ(dlg.Result(), 1);
  EXPECT_EQ(dlg.Decoration(), 4);
  EXPECT_TRUE(dlg.ApplyToBlanks());
}

TEST(DecorationSel, SearchOnlyHidesTheBlanksChoice) {
  platform::ScriptedUi ui;
  CDecorationSel dlg;
  // Blanks are passed as true, yet ApplyToBlanks has to end up false: the search-only mode
  // overrides this argument.
  dlg.SetParams(3, true);
  dlg.SetSearchOnly();
  dlg.SetHighlighterText(u"蛍光ペン(色は問いません)");
  dlg.SetGroupText(u"検索して印刷したい書式を選択します;");
  dlg.SetHelp(u"C:\\dot\\vnktHelp.chm", 10332);
  ui.Answer(249, {platform::InspectDialog([](platform::DialogWindow& d) {
                    EXPECT_FALSE(d.GetDlgItem(CDecorationSel::kBlanksLabel)->visible);
                    EXPECT_FALSE(d.GetDlgItem(CDecorationSel::kBlanksCombo)->visible);
                    // The hidden list has no selection at all, rather than one that reflects the
                    // value passed to SetParams.
                    EXPECT_EQ(d.GetDlgItem(CDecorationSel::kBlanksCombo)->curSel, -1);
                    EXPECT_EQ(S(d.GetDlgItem(CDecorationSel::kRadioHighlighter)->text),
                              "蛍光ペン(色は問いません)");
                    EXPECT_EQ(d.GetDlgItem(CDecorationSel::kRadioHighlighter)->check, BST_CHECKED);
                  }),
                  platform::ClickCaption(u"実行")});
  SelectDecoration(dlg, nullptr);
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_EQ(dlg.Result(), 1);
  EXPECT_EQ(dlg.Decoration(), 3);
  EXPECT_FALSE(dlg.ApplyToBlanks());
}
