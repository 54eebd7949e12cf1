// The command "ftopt": dialog 217, its rules, what it stores, and making the table at once.
#include "numeraltable/commands/EditNumeralTableOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "numeraltable/NumeralTableOptions.h"
#include "numeraltable/commands/FTOptEdit.h"
#include "platform/ui/DialogSteps.h"
#include "tests/numeraltable/commands/TableCommandFixture.h"

using platform::CheckItem;
using platform::ClickId;
using platform::DialogStep;
using platform::DialogWindow;
using platform::InspectDialog;
using platform::SetItemText;
using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;
using testing_text::U;

namespace {

class EditNumeralTableOptionsTest : public TableCommandTest {
 protected:
  // Reads the settings file anew at each call, so it shows what was really saved and not what the
  // dialog held.
  NumeralTableOptions Stored() const { return ReadNumeralTableOptions(h.SettingsPath()); }
  // Reading the options gives defaults for a missing section, so that alone cannot tell "never
  // saved" from "saved with defaults". The fallback text, which no switch is stored as, makes the
  // difference visible.
  bool SectionWritten() const {
    const CIniFile ini(h.SettingsPath());
    return ini.GetString(kNumeralTableOptionsSection, u"Kugiri", u"<none>") != u"<none>";
  }
};

// Expects `id` to be enabled exactly when listed in `enabled`.
DialogStep ExpectEnabled(std::vector<int> enabled) {
  // The list is captured by value because the step runs later, while the dialog is being answered,
  // when this function has long returned.
  return InspectDialog([enabled](DialogWindow& d) {
    for (int id : {CFTOptEdit::kKugiriShoruimei, CFTOptEdit::kKugiriJissikeitai, CFTOptEdit::kKugiriOther,
                   CFTOptEdit::kKugiriOtherText, CFTOptEdit::kShijigoCheck}) {
      const bool want = std::find(enabled.begin(), enabled.end(), id) != enabled.end();
      EXPECT_EQ(d.GetDlgItem(id)->enabled, want) << id;
    }
  });
}

}  // namespace

TEST_F(EditNumeralTableOptionsTest, ControlsAreEnabledAsTheirChecksAllow) {
  // Defaults: no split, contexts printed.
  ui.Answer(217, {ExpectEnabled({CFTOptEdit::kShijigoCheck}), CheckItem(CFTOptEdit::kKugiri),
                  ExpectEnabled({239, 240, 241, 244}), CheckItem(CFTOptEdit::kKugiriOther),
                  ExpectEnabled({239, 240, 241, 208, 244}), CheckItem(CFTOptEdit::kGrayOut, false),
                  ExpectEnabled({239, 240, 241, 208}), CheckItem(CFTOptEdit::kKugiri, false), ExpectEnabled({}),
                  platform::PressKey(VK_ESCAPE)});
  // Escape leaves the dialog without saving, yet the command still returns true: the result does
  // not tell whether anything was stored. The steps before it show that the own heading text (208)
  // needs both Kugiri and KugiriOther, and the check 244 needs GrayOut.
  EXPECT_TRUE(EditNumeralTableOptions(h.Api()));
  EXPECT_FALSE(SectionWritten());

  // Stored: split at the user's headings, no contexts.
  Option(u"Kugiri", u"True");
  // The stored values have to enable the controls as soon as the dialog opens, before any click,
  // so the first step already expects 208 and no 244.
  Option(u"KugiriOther", u"True");
  Option(u"KugiriOtherText", u"【変形例】");
  Option(u"GrayOut", u"False");
  ui.Answer(217, {ExpectEnabled({239, 240, 241, 208}), InspectDialog([](DialogWindow& d) {
                    EXPECT_EQ(d.GetDlgItem(CFTOptEdit::kKugiriOtherText)->text, u"【変形例】");
                    EXPECT_EQ(d.GetDlgItem(CFTOptEdit::kKugiriOtherText)->limit, 200u);
                  }),
                  ClickId(IDCANCEL)});
  EXPECT_TRUE(EditNumeralTableOptions(h.Api()));
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(EditNumeralTableOptionsTest, HeadingsThatDoNotCompileAreRefusedOnlyWhileTheyAreUsed) {
  // The refused case must come first. Both share one settings file, and the second case writes the
  // section that the first expects to be missing.
  const struct {
    const char* note;
    bool other;
    bool refused;
  } cases[] = {{"used", true, true}, {"not used", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.note);
    std::vector<DialogStep> steps = {CheckItem(CFTOptEdit::kKugiri), CheckItem(CFTOptEdit::kKugiriOther),
                                     SetItemText(CFTOptEdit::kKugiriOtherText, u"【a】|(")};
    // The box is cleared only after the text has been typed, so the broken pattern stays in the
    // field but is not in use.
    if (!c.other) steps.push_back(CheckItem(CFTOptEdit::kKugiriOther, false));
    steps.push_back(ClickId(IDOK));
    if (c.refused) {
      // After the refusal the dialog is still open and the focus is on the field to be corrected.
      steps.push_back(InspectDialog([](DialogWindow& d) { EXPECT_EQ(d.FocusId(), CFTOptEdit::kKugiriOtherText); }));
      steps.push_back(ClickId(CFTOptEdit::kMakeTableButton));  // refused again: neither saved nor made
      // Neither button closes the dialog while the pattern is broken, so only Cancel ends it.
      steps.push_back(ClickId(IDCANCEL));
      // One answer for each of the two refusals, the first from OK and the second from the button
      // that makes the table.
      ui.Answer(61000, u"OK");
      ui.Answer(61000, u"OK");
    }
    ui.Answer(217, steps);
    EXPECT_TRUE(EditNumeralTableOptions(h.Api()));
    EXPECT_EQ(SectionWritten(), !c.refused);
    if (c.refused) {
      ASSERT_EQ(Boxes().size(), 2u);
      EXPECT_THAT(Boxes()[0], StartsWith("msgbox: 正規表現の正当性チェック | [区切り]-[その他]の欄で、以下の正規表現エラーが発生しました。確認して下さい； /  / end pattern with unmatched parenthesis | OK*, ヘルプ"));
    } else {
      // The unused text is stored exactly as typed, even though it does not compile, so whoever
      // reads the options cannot count on a valid pattern there.
      EXPECT_EQ(Stored().KugiriOtherText, u"【a】|(");
    }
    EXPECT_THAT(h.events, IsEmpty());
  }
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(EditNumeralTableOptionsTest, UpdateStoresEveryValueAndCancelNone) {
  std::vector<DialogStep> steps;
  // Built up next to the steps, this holds what the file should contain at the end. Values are
  // turned away from their defaults, because a switch that was not saved would read back as its
  // default and go unnoticed.
  NumeralTableOptions flipped;
  flipped.KugiriOtherText = u"【変形例】";
  flipped.Kugiri = true;
  steps.push_back(CheckItem(CFTOptEdit::kKugiri));
  // Has to come before the text is set, since the field is enabled only while this box and Kugiri
  // are both checked.
  steps.push_back(CheckItem(CFTOptEdit::kKugiriOther));
  flipped.KugiriOther = true;
  steps.push_back(SetItemText(CFTOptEdit::kKugiriOtherText, u"【変形例】"));
  steps.push_back(CheckItem(CFTOptEdit::kKugiriShoruimei, false));
  flipped.KugiriShoruimei = false;
  steps.push_back(CheckItem(CFTOptEdit::kKugiriJissikeitai, false));
  flipped.KugiriJissikeitai = false;
  steps.push_back(CheckItem(CFTOptEdit::kShijigoCheck));  // before the contexts go
  flipped.ShijigoCheck = true;
  // Pairs each control with its member, so that the click and the expected value come from the
  // same flip. GrayOut is in this list, and switching it off disables ShijigoCheck, which is why
  // that box was checked earlier.
  for (auto [id, flag] : {std::pair{CFTOptEdit::kKakkoDel, &NumeralTableOptions::KakkoDel},
                          {CFTOptEdit::kDetectWordFugou, &NumeralTableOptions::DetectWordFugou},
                          {CFTOptEdit::kGrayOut, &NumeralTableOptions::GrayOut},
                          {CFTOptEdit::kRightAlign, &NumeralTableOptions::RightAlign},
                          {CFTOptEdit::kBlankFugouOut, &NumeralTableOptions::BlankFugouOut},
                          {CFTOptEdit::kDisUniteCheck, &NumeralTableOptions::DisUniteCheck},
                          {CFTOptEdit::kDisUniteCheckFugou, &NumeralTableOptions::DisUniteCheckFugou}}) {
    flipped.*flag = !(flipped.*flag);
    steps.push_back(CheckItem(id, flipped.*flag));
  }
  steps.push_back(ClickId(IDOK));
  ui.Answer(217, steps);
  EXPECT_TRUE(EditNumeralTableOptions(h.Api()));
  EXPECT_EQ(Stored(), flipped);

  // Closing the window counts as Cancel: the cleared Kugiri must not reach the file, which still
  // equals the values saved before.
  ui.Answer(217, {CheckItem(CFTOptEdit::kKugiri, false), platform::CloseWindow()});
  EXPECT_TRUE(EditNumeralTableOptions(h.Api()));
  EXPECT_EQ(Stored(), flipped);
  EXPECT_THAT(h.events, IsEmpty());
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(EditNumeralTableOptionsTest, MakeTheTableNowSavesFirstAndTheTableUsesWhatWasSaved) {
  // 基板 carries both １０ and ２０, which would give a variant section if the check for it were left
  // on.
  h.SetSelection(u"基板１０と、基板２０とがある。\r", u"", u"");
  ui.Answer(217, {CheckItem(CFTOptEdit::kDisUniteCheckFugou, false), ClickId(CFTOptEdit::kMakeTableButton)});
  ui.Answer(61000, u"OK");
  EXPECT_TRUE(EditNumeralTableOptions(h.Api()));
  EXPECT_FALSE(Stored().DisUniteCheckFugou);
  EXPECT_THAT(h.events, Contains("FTDocAdd(test.docx)"));
  // The check was switched off only in the dialog, so a missing variant heading shows that the
  // values were saved before the table was made and that the table read them.
  EXPECT_THAT(h.events, Not(Contains(HasSubstr("符号の揺れ"))));
  EXPECT_THAT(Boxes().back(), HasSubstr("2箇所の要素名と符号を検出しました。"));
  EXPECT_TRUE(ui.Errors().empty());
}
