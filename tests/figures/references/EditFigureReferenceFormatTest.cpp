// Dialog 212 run by the figure-reference wording operation, on the real settings file.
#include "figures/references/EditFigureReferenceFormat.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "figures/references/FigReference.h"
#include "foundation/store/IniFile.h"
#include "platform/os/FileSystem.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/claims/wordingfmt/WordingEditorTestSupport.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using namespace platform;
using testing::Contains;
using testing::UnorderedElementsAre;
using testing_text::S;
using testing_text::U;

using namespace wording_editor_test;

namespace {

// A file with figure keys of every kind, the three the figure wording has not among them.
void StoreFigureKeys(KernelHarness& h) {
  h.SetSetting(u"Option", u"FF_A", u"Fig.");
  h.SetSetting(u"Option", u"FF_D", u"並びに");
  h.SetSetting(u"Option", u"FF_AFreq", u"3");
  // C, G and GLastOnly are given values here although the figure wording does not use them, so
  // that a save which blanked or removed them would show. B, E, F and H stay unset, so their
  // defaults can be seen arriving in the file.
  h.SetSetting(u"Option", u"FF_C", u"であって、");
  h.SetSetting(u"Option", u"FF_G", u"の何れか");
  h.SetSetting(u"Option", u"FF_GLastOnly", u"True");
}

}  // namespace

// The whole dialog run is scripted: the steps are queued first, and EditFigureReferenceFormat then
// plays them while its dialog is open. The result is judged twice, by the keys in the settings
// file and by the wording built from that file.
TEST(EditFigureReferenceFormat, WritesOnlyTheKeysTheFigureWordingReads) {
  KernelHarness h;
  StoreFigureKeys(h);
  ScriptedUi ui;
  ui.Answer(kDialog, {InspectDialog([](DialogWindow& d) {
                        EXPECT_EQ(S(d.text), "varnoke 図面参照表現フォーマットの編集");
                        EXPECT_EQ(S(d.GetDlgItem(kEditA)->text), "Fig.");
                        EXPECT_EQ(S(d.GetDlgItem(kEditD)->text), "並びに");
                        // C and G are empty whatever the file holds.
                        EXPECT_EQ(S(d.GetDlgItem(kEditC)->text), "");
                        EXPECT_EQ(S(d.GetDlgItem(kEditG)->text), "");
                        EXPECT_FALSE(d.GetDlgItem(D::kGLastOnly)->check);
                        // The stored frequency 3 ticks kFreqLow. Further down kFreqMedium is saved
                        // as 2, and the default, which the reset test sees, is 1.
                        EXPECT_TRUE(d.GetDlgItem(D::kFreqLow)->check);
                      }),
                      ClickId(D::kLegend), SetItemText(kEditD, u"及び"), ClickId(D::kFreqMedium),
                      InspectDialog([](DialogWindow& d) {
                        // The preview has to follow the edits before OK is pressed. With frequency
                        // 2 the word A stands before each item of this list but not before the end
                        // of a range, hence "Fig.１から３まで".
                        EXPECT_EQ(S(d.GetDlgItem(D::kPreviews[3])->text),
                                  "Fig.１から３まで、Fig.５、及びFig.７から９までに示すように、");
                      }),
                      ClickId(IDOK)});
  EditFigureReferenceFormat(h.Api());
  EXPECT_TRUE(ui.Errors().empty());
  // Six keys went in and ten come out: B, E, F and H are now written with their defaults, A keeps
  // its value, D and AFreq carry the edits, and the three foreign keys are unchanged. The match
  // ignores order, so the position of a key in the file is not fixed by this test.
  EXPECT_THAT(OptionKeys(h), UnorderedElementsAre("ff_a=Fig.", "ff_b=に示すように、", "ff_d=及び", "ff_e=から",
                                                  "ff_f=まで", "ff_h=、", "ff_afreq=2", "ff_c=であって、",
                                                  "ff_g=の何れか", "ff_glastonly=True"));
  // What the figure-reference wording now reads is what the dialog showed.
  const FigReferPieces p = FigReferPieces::FromSettings(CIniFile(h.SettingsPath()));
  // The input 1-3,5,7-9 gives the same sentence as the preview above, so the dialog and the input
  // command agree on how the saved pieces are used.
  EXPECT_EQ(S(BuildFigReferText(u"1-3,5,7-9", p).Wording), "Fig.１から３まで、Fig.５、及びFig.７から９までに示すように、");
}

TEST(EditFigureReferenceFormat, ResetGivesTheFigureDefaultsAndOnlyConfirmationSaves) {
  const struct {
    const char* name;
    // Lambdas without captures convert to this function pointer, so each case builds its list of
    // steps when it runs.
    std::vector<DialogStep> (*steps)();
    std::vector<std::u16string> boxes;
    bool saved;
  } cases[] = {
      {"reset then cancel", [] { return std::vector<DialogStep>{ClickId(D::kReset), ClickId(IDCANCEL)}; },
       {u"はい", u"OK"}, false},
      {"Escape", [] { return std::vector<DialogStep>{PressKey(VK_ESCAPE)}; }, {}, false},
      {"reset, confirm", [] { return std::vector<DialogStep>{ClickId(D::kReset), ClickId(IDOK)}; },
       {u"はい", u"OK"}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    StoreFigureKeys(h);
    const std::vector<std::string> before = OptionKeys(h);
    ScriptedUi ui;
    ui.Answer(kDialog, c.steps());
    // Reset uses up two message box answers, はい and then OK. The Escape case queues none.
    for (const auto& b : c.boxes) ui.Answer(61000, b);
    EditFigureReferenceFormat(h.Api());
    EXPECT_TRUE(ui.Errors().empty());
    // No answer may be left over, which proves that the expected boxes really came up.
    EXPECT_EQ(ui.PendingAnswers(), 0u);
    if (!c.saved) {
      // Reset alone changes the dialog and not the file, so a cancel after it leaves each key as
      // it was.
      EXPECT_EQ(OptionKeys(h), before);
      continue;
    }
    // The reset replaces "Fig.", 並びに and 3 by 図, 及び and 1. The three keys the figure wording does
    // not use are no part of the reset and keep their stored values.
    EXPECT_THAT(OptionKeys(h), UnorderedElementsAre("ff_a=図", "ff_b=に示すように、", "ff_d=及び", "ff_e=から",
                                                    "ff_f=まで", "ff_h=、", "ff_afreq=1", "ff_c=であって、",
                                                    "ff_g=の何れか", "ff_glastonly=True"));
  }
}

TEST(EditFigureReferenceFormat, HelpOpensItsOwnTopic) {
  KernelHarness h;
  ScriptedUi ui;
  // Help leaves the dialog open, so the script needs the cancel to end the run.
  ui.Answer(kDialog, {ClickId(D::kHelpButton), ClickId(IDCANCEL)});
  EditFigureReferenceFormat(h.Api());
  EXPECT_THAT(ui.TranscriptLines(), Contains("help: C:\\dot\\vnktHelp.chm#10323"));
}

TEST(EditFigureReferenceFormat, AChangeThatCannotBeSavedIsReportedAndWritesNothing) {
  const struct {
    const char* name;
    std::u16string a;       // typed as parameter A
    bool diskFull;
    const char* message;
  } cases[] = {
      {"a line break the store refuses", u"図\r", false,
       "パラメータに保存できない文字が含まれているため、図面参照表現フォーマットを保存できませんでした。"},
      {"a full disk", u"Fig.", true, "次のファイルに書き込めなかったため、図面参照表現フォーマットを保存できませんでした ;"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    KernelHarness h;
    StoreFigureKeys(h);
    const std::vector<std::string> before = OptionKeys(h);
    ScriptedUi ui;
    // D is changed to a valid text in both cases, so that a save which wrote key by key until the
    // first refusal could be told from one that writes all or nothing.
    ui.Answer(kDialog, {SetItemText(kEditA, c.a), SetItemText(kEditD, u"と"), ClickId(IDOK)});
    ui.Answer(61000, u"OK");
    // The failure is armed after the starting keys are stored and before the dialog saves; armed
    // earlier, it could hit the setup instead.
    if (c.diskFull) platform::SimulateWriteFailureAfter(0);
    EditFigureReferenceFormat(h.Api());
    // Lifted at once, because the simulated failure is not tied to this harness and would carry
    // over into the next case.
    platform::SimulateWriteFailureAfter(std::nullopt);
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_THAT(ui.TranscriptLines(), Contains(testing::AllOf(testing::HasSubstr("従属表現フォーマット | "),
                                                              testing::HasSubstr(c.message))));
    // Not even D, which the store would take, is written.
    EXPECT_EQ(OptionKeys(h), before);
  }
}
