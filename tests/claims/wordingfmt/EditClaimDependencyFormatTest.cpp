// Dialog 212 run by the dependent-claim wording operation, on the real settings file.
#include "claims/wordingfmt/EditClaimDependencyFormat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/ui/ScriptedUi.h"
#include "tests/claims/wordingfmt/WordingEditorTestSupport.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using namespace platform;
using testing::ElementsAre;
using testing_text::S;
using testing_text::U;

using namespace wording_editor_test;

// A stored value that fits no radio leaves all three unchecked, and confirming must write it back
// as it was instead of falling back to a default. The dialog opens with the legend already on, so
// the first preview shows the lettered pieces.
TEST(EditClaimDependencyFormat, OpensOnTheStoredSettingsWithTheLegendOn) {
  KernelHarness h;
  h.SetSetting(u"Option", u"DCF_D", u"或いは");
  h.SetSetting(u"Option", u"DCF_AFreq", u"5");  // outside 1..3: no radio
  ScriptedUi ui;
  // The steps run in order once dialog 212 opens, so the whole script has to be queued before the
  // operation is called below.
  ui.Answer(kDialog, {InspectDialog([](DialogWindow& d) {
                        EXPECT_EQ(S(d.text), "varnoke 従属請求項フォーマットの編集");
                        EXPECT_EQ(S(d.GetDlgItem(kEditA)->text), "請求項");
                        EXPECT_EQ(S(d.GetDlgItem(kEditD)->text), "或いは");
                        EXPECT_EQ(d.GetDlgItem(kEditA)->limit, 50u);
                        EXPECT_EQ(d.FocusId(), kEditA);
                        for (const int id : {D::kFreqHigh, D::kFreqMedium, D::kFreqLow})
                          EXPECT_FALSE(d.GetDlgItem(id)->check) << id;
                        EXPECT_TRUE(d.GetDlgItem(D::kLegend)->check);
                        EXPECT_TRUE(d.GetDlgItem(kEditC)->enabled);
                        EXPECT_EQ(Preview(d, 1), " 《A:請求項》 １ 《B:に記載の》 ●● 《C:であって、》 ");
                      }),
                      ClickId(D::kLegend),  // off: the plain wording
                      InspectDialog([](DialogWindow& d) {
                        // The stored frequency 5 still shapes the sample: as with 3, piece A
                        // stands before the first number and is dropped before ２.
                        EXPECT_EQ(Preview(d, 2), "請求項１或いは２に記載の●●であって、");
                      }),
                      ClickId(IDOK)});
  EditClaimDependencyFormat(h.Api());
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_EQ(StoredOption(h, u"DCF_AFreq"), "5");  // unchanged when no radio was picked
  // OK stores the whole set, not just edited fields: DCF_G and DCF_GLastOnly were never set here,
  // yet both are found afterwards with their defaults.
  EXPECT_EQ(StoredOption(h, u"DCF_D"), "或いは");
  EXPECT_EQ(StoredOption(h, u"DCF_G"), "の何れか一項");
  EXPECT_EQ(StoredOption(h, u"DCF_GLastOnly"), "False");
}

// Typing into an edit leaves the previews as they are. A click on the legend, a frequency radio,
// the G option or the refresh button redraws them from what all the fields hold at that moment.
TEST(EditClaimDependencyFormat, PreviewsFollowTheButtonsNotTheTyping) {
  KernelHarness h;
  ScriptedUi ui;
  // The legend is switched off first so that the later steps can compare plain wording. That click
  // redraws before G is emptied, which is why the old G is still on view in the next step.
  ui.Answer(kDialog, {ClickId(D::kLegend), SetItemText(kEditG, u""),
                      InspectDialog([](DialogWindow& d) {  // typed only: still the old G
                        EXPECT_EQ(Preview(d, 3), "請求項１から請求項３までの何れか一項に記載の●●であって、");
                      }),
                      ClickId(D::kFreqLow),
                      InspectDialog([](DialogWindow& d) {
                        // One click brings in two changes: the emptied G disappears, and frequency
                        // 3 drops the second 請求項, so 請求項１から請求項３まで becomes 請求項１から３まで.
                        EXPECT_EQ(Preview(d, 3), "請求項１から３までに記載の●●であって、");
                      }),
                      SetItemText(kEditG, u"の何れか一項"), ClickId(D::kGLastOnly),
                      InspectDialog([](DialogWindow& d) {
                        // With the option on, G follows the closing range alone: １から３まで has none,
                        // while ７から９まで carries の何れか一項.
                        EXPECT_EQ(Preview(d, 4),
                                  "請求項１から３まで、５、又は７から９までの何れか一項に記載の●●であって、");
                      }),
                      ClickId(D::kFreqMedium), ClickId(D::kGLastOnly), SetItemText(kEditD, u"若しくは"),
                      ClickId(D::kRefresh),
                      InspectDialog([](DialogWindow& d) {
                        EXPECT_EQ(Preview(d, 2), "請求項１若しくは２に記載の●●であって、");
                      }),
                      ClickId(IDOK)});
  EditClaimDependencyFormat(h.Api());
  EXPECT_TRUE(ui.Errors().empty());
  // The stored values are those at the moment of OK: the medium radio gives 2, and the second
  // click on the G option has turned it back to False.
  const struct {
    const char16_t* key;
    const char* value;
  } keys[] = {{u"DCF_A", "請求項"}, {u"DCF_B", "に記載の"}, {u"DCF_C", "であって、"}, {u"DCF_D", "若しくは"},
              {u"DCF_E", "から"}, {u"DCF_F", "まで"}, {u"DCF_G", "の何れか一項"}, {u"DCF_H", "、"},
              {u"DCF_AFreq", "2"}, {u"DCF_GLastOnly", "False"}};
  for (const auto& k : keys) {
    SCOPED_TRACE(S(k.key));
    EXPECT_EQ(StoredOption(h, k.key), k.value);
  }
}

// Reset fills the fields with the defaults but stores nothing by itself. The settings file changes
// when the dialog ends with OK, so cancelling after a reset keeps the earlier クレーム.
TEST(EditClaimDependencyFormat, ResetAsksAndOnlyConfirmationSaves) {
  const struct {
    const char* name;
    const char* question;  // answer to the reset question
    // 0 stands for closing the window without a button; other values are the id of the button to
    // click.
    int close;             // how the dialog ends
    const char* storedA;   // DCF_A afterwards
  } cases[] = {
      {"reset then cancel", "はい", IDCANCEL, "クレーム"},
      {"reset then close", "はい", 0, "クレーム"},
      {"no reset, confirm", "いいえ", IDOK, "クレーム"},
      {"reset, confirm", "はい", IDOK, "請求項"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    h.SetSetting(u"Option", u"DCF_A", u"クレーム");
    // Frequency 3 differs from the default 1, so the radios show whether the reset took effect:
    // low stays checked after いいえ, high is checked after はい.
    h.SetSetting(u"Option", u"DCF_AFreq", u"3");
    const bool yes = std::string(c.question) == "はい";
    ScriptedUi ui;
    std::vector<DialogStep> steps{ClickId(D::kReset), InspectDialog([yes](DialogWindow& d) {
                                    EXPECT_EQ(S(d.GetDlgItem(kEditA)->text), yes ? "請求項" : "クレーム");
                                    EXPECT_EQ(d.GetDlgItem(D::kFreqHigh)->check != 0, yes);
                                    EXPECT_EQ(d.GetDlgItem(D::kFreqLow)->check != 0, !yes);
                                  })};
    steps.push_back(c.close == 0 ? CloseWindow() : ClickId(c.close));
    ui.Answer(kDialog, std::move(steps));
    ui.Answer(61000, U(c.question));
    // A confirmed reset is followed by a second message box. Its answer is queued for はい alone,
    // because after いいえ it would never be used and would fail the pending count below.
    if (yes) ui.Answer(61000, u"OK");
    EditClaimDependencyFormat(h.Api());
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(ui.PendingAnswers(), 0u);
    EXPECT_EQ(StoredOption(h, u"DCF_A"), c.storedA);
    // Nothing but the two keys set above unless the dialog was confirmed.
    EXPECT_EQ(StoredOption(h, u"DCF_B") == "VARNOKE_ERR_STR_NOT_FOUND", c.close != IDOK);
  }
}

// The dialog is run directly here, without the settings file, so the parameters come from
// SetParams and are read back through GetParam.
TEST(RangeInputFormat, FigureKindDisablesCAndGAndGetParamGuardsItsIndex) {
  ScriptedUi ui;
  ui.Answer(kDialog, {InspectDialog([](DialogWindow& d) {
                        EXPECT_EQ(S(d.text), "varnoke 図面参照表現フォーマットの編集");
                        for (const int id : {kEditC, kEditG, D::kGLastOnly, 234, 238})
                          EXPECT_FALSE(d.GetDlgItem(id)->enabled) << id;
                        EXPECT_TRUE(d.GetDlgItem(kEditD)->enabled);
                        EXPECT_EQ(Preview(d, 1), " 《A:図》 １ 《B:に示すように、》 ");
                      }),
                      ClickId(D::kLegend), SetItemText(kEditD, u"、"), ClickId(D::kRefresh),
                      InspectDialog([](DialogWindow& d) {
                        // D now equals the separator H. The two would meet before the last item as
                        // 、、 but are merged into one, giving 図５、図７.
                        EXPECT_EQ(Preview(d, 4), "図１から図３まで、図５、図７から図９までに示すように、");
                      }),
                      ClickId(IDOK)});
  CRangeInputFormat dlg;
  dlg.SetKind(2);
  // The texts are passed in the order A to H, followed by the frequency and the G option. C and G
  // are empty for figures.
  dlg.SetParams(u"図", u"に示すように、", u"", u"及び", u"から", u"まで", u"", u"、", 1, false);
  dlg.DoModal();
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_EQ(dlg.WasUpdated(), 1);
  // GetParam counts from 1, so 4 is D, here with the text typed in the dialog and not the 及び
  // passed in.
  EXPECT_EQ(S(dlg.GetParam(4)), "、");
  // 0 and 9 lie just outside the valid range 1 to 8; both return the error text in place of a
  // piece.
  for (const std::int64_t n : {0, 9})
    EXPECT_EQ(S(dlg.GetParam(n)), "内部エラーです。prmNumを1〜8までの間で指定してください。");
}
