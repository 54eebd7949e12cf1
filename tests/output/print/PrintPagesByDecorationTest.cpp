// Printing by decoration: the choice in dialog 249 and the macro it hands to Word.
#include "output/print/PrintPagesByDecoration.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "platform/ui/DialogSteps.h"
#include "platform/ui/ScriptedUi.h"
#include "services/decoration/DecorationSel.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

// The stored values 1, 2, 3 and 4 stand for the radio buttons 330, 331, 332 and 335, and the same
// number ends the macro's name. A stored 4 therefore checks 335, and a double click on 331 stores
// 2 and gives VBA_PrintOnlyPageDecoration2. Values such as 0 and 9 fall back to the first button.
TEST(PrintPagesByDecoration, ChoiceSettingAndMacro) {
  const struct {
    const char* name;
    const char* stored;  // RevConvertDecoration before, nullptr for none
    int checked;         // radio checked at opening
    const char* answer;
    const char* next;    // NextCommand after the call ("was" unchanged)
    const char* after;   // RevConvertDecoration after
  } cases[] = {
      {"nothing stored: underline", nullptr, 330, "実行", "VBA_PrintOnlyPageDecoration1", "1"},
      {"the highlighter", nullptr, 330, "check:332|実行", "VBA_PrintOnlyPageDecoration3", "3"},
      {"the last choice is offered", "4", 335, "dblclick:331", "VBA_PrintOnlyPageDecoration2", "2"},
      {"a stored 0 preselects the underline", "0", 330, "実行", "VBA_PrintOnlyPageDecoration1", "1"},
      {"a stored 9 preselects the underline", "9", 330, "実行", "VBA_PrintOnlyPageDecoration1", "1"},
      {"Cancel changes nothing", "3", 332, "check:335|キャンセル", "was", "3"},
      {"closing changes nothing", "3", 332, "close", "was", "3"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    platform::ScriptedUi ui;
    if (c.stored) h.SetSetting(u"Option", u"RevConvertDecoration", U(c.stored));
    // A marker that only an accepted dialog replaces; Cancel and closing must leave it.
    h.Api().State().NextCommand = u"was";
    int checked = 0;
    // It starts as true, so the check below also fails if the inspection never ran; likewise 0 is
    // no radio button's number.
    bool blanksShown = true;
    std::string group, highlighter;
    // The inspection is the first step, so it sees the dialog as it opened and before the case's
    // own answer changes the choice. It writes to locals by reference, which are still alive while
    // PrintPagesByDecoration runs.
    std::vector<platform::DialogStep> steps{platform::InspectDialog([&](platform::DialogWindow& d) {
      for (int id : {330, 331, 332, 335})
        if (d.GetDlgItem(id)->check == BST_CHECKED) checked = id;
      blanksShown = d.GetDlgItem(CDecorationSel::kBlanksCombo)->visible ||
                    d.GetDlgItem(CDecorationSel::kBlanksLabel)->visible;
      group = S(d.GetDlgItem(CDecorationSel::kGroup)->text);
      highlighter = S(d.GetDlgItem(CDecorationSel::kRadioHighlighter)->text);
    })};
    std::u16string error;
    // The answer line is split at the vertical bars, so "check:332|実行" becomes two steps. A line
    // that cannot be parsed ends the test here with the parser's message.
    const auto rest = platform::ParseAnswerLine(U(c.answer), &error);
    ASSERT_TRUE(rest) << S(error);
    steps.insert(steps.end(), rest->begin(), rest->end());
    ui.Answer(CDecorationSel::IDD, std::move(steps));
    PrintPagesByDecoration(h.Api());
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(checked, c.checked);
    // The controls for blanks belong to the dialog class but have no use when printing, so both
    // the box and its label must be hidden.
    EXPECT_FALSE(blanksShown);
    EXPECT_EQ(group, "検索して印刷したい書式を選択します;");
    EXPECT_EQ(highlighter, "蛍光ペン(色は問いません)");
    EXPECT_EQ(S(h.Api().State().NextCommand), c.next);
    // Read back from the settings file itself, so the check covers what the next call would find.
    EXPECT_EQ(S(CIniFile(h.SettingsPath()).GetString(u"Option", u"RevConvertDecoration", u"(none)")), c.after);
  }
}

TEST(PrintPagesByDecoration, HelpOpensTheSearchTopic) {
  KernelHarness h;
  platform::ScriptedUi ui;
  // Help does not close the dialog, so a Cancel has to follow it.
  ui.Answer(CDecorationSel::IDD, u"ヘルプ|キャンセル");
  PrintPagesByDecoration(h.Api());
  EXPECT_THAT(ui.TranscriptLines(), testing::Contains("help: C:\\dot\\vnktHelp.chm#10332"));
}
