// The deleted-revision guard and its dialog 248.
#include "services/revisions/DeletedRevisionGuard.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/ui/ScriptedUi.h"
#include "services/revisions/RevDelStopDialog.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using testing::ElementsAre;
using testing::IsEmpty;
using testing_text::S;

// Checks the guard that holds an operation back while deleted revision text is shown in the
// document. With the text hidden, CheckDeletedTextHiddenForDrive returns true and shows nothing.
// Otherwise it opens dialog 248, sends the user's choice as a DelTextHidden event and returns
// false. The harness supplies the document state and collects the events, while ScriptedUi plays
// the user; the last test runs the dialog class without the guard.
TEST(DeletedRevisionGuard, HiddenDeletionsLetTheOperationGoOn) {
  KernelHarness h;
  platform::ScriptedUi ui;
  // -1 is the COM form of true.
  h.Object().put_DelTextHidden(-1);
  EXPECT_TRUE(CheckDeletedTextHiddenForDrive(h.Api()));
  EXPECT_THAT(ui.TranscriptLines(), IsEmpty());
  EXPECT_THAT(h.events, IsEmpty());
}

TEST(DeletedRevisionGuard, PreselectionAnswersAndEvents) {
  // The version decides the preselection: 2002 and 2016 get the balloons, 2000 gets hiding with
  // the balloons greyed, and 0 and 2001 get no action. OK sends 1 for balloons and 2 for hiding,
  // and nothing for the third choice. Escape and closing send nothing even though the balloons are
  // preselected.
  struct Case {
    std::int32_t wordVersion;
    const char* answer;
    int checked;          // the radio checked when the dialog opens
    bool balloonsGreyed;
    const char* event;    // "" for none
  } cases[] = {
      {2016, "OK", CRevDelStop::kRadioBalloons, false, "DelTextHidden(1)"},
      {2002, "OK", CRevDelStop::kRadioBalloons, false, "DelTextHidden(1)"},
      {2000, "OK", CRevDelStop::kRadioHidden, true, "DelTextHidden(2)"},
      {0, "OK", CRevDelStop::kRadioNothing, false, ""},
      {2001, "OK", CRevDelStop::kRadioNothing, false, ""},
      {2016, "escape", CRevDelStop::kRadioBalloons, false, ""},
      {2016, "close", CRevDelStop::kRadioBalloons, false, ""},
      {2016, "check:327|OK", CRevDelStop::kRadioBalloons, false, "DelTextHidden(2)"},
      {2016, "check:324|OK", CRevDelStop::kRadioBalloons, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.wordVersion) + " " + c.answer);
    KernelHarness h;
    platform::ScriptedUi ui;
    // The version has to be set before the guard runs, since the dialog's first radio and the
    // greying depend on it.
    h.Object().put_WordVersion(c.wordVersion);
    std::vector<platform::DialogStep> steps{platform::InspectDialog([&](platform::DialogWindow& d) {
      for (int id : {CRevDelStop::kRadioBalloons, CRevDelStop::kRadioHidden, CRevDelStop::kRadioNothing}) {
        // Comparing the state of every radio with the expected ID also shows that the other two
        // are unchecked.
        EXPECT_EQ(d.GetDlgItem(id)->check == BST_CHECKED, id == c.checked) << id;
      }
      EXPECT_EQ(d.GetDlgItem(CRevDelStop::kRadioBalloons)->enabled, !c.balloonsGreyed);
      EXPECT_EQ(d.GetDlgItem(CRevDelStop::kNoteBalloons)->enabled, !c.balloonsGreyed);
    })};
    std::u16string error;
    const auto parsed = platform::ParseAnswerLine(testing_text::U(c.answer), &error);
    // The parsed steps are dereferenced next, so a line that does not parse must end the test
    // here.
    ASSERT_TRUE(parsed.has_value());
    // The answer goes behind the inspection, because a check: step would otherwise change the
    // radio before the preselection is read.
    steps.insert(steps.end(), parsed->begin(), parsed->end());
    ui.Answer(248, steps);
    // The result is false even after OK with a new setting: the current operation stops, and the
    // note beside the choices asks the user to start it again.
    EXPECT_FALSE(CheckDeletedTextHiddenForDrive(h.Api()));
    if (*c.event) {
      EXPECT_THAT(h.events, ElementsAre(c.event));
    } else {
      EXPECT_THAT(h.events, IsEmpty());
    }
    EXPECT_TRUE(ui.Errors().empty());
  }
}

TEST(DeletedRevisionGuard, TextsOfTheDriveVariantAndHelp) {
  KernelHarness h;
  platform::ScriptedUi ui;
  ui.Answer(248, {platform::InspectDialog([](platform::DialogWindow& d) {
                    EXPECT_EQ(S(d.GetDlgItem(CRevDelStop::kExplanation)->text),
                              "　変更履歴の削除部分を文章の中で（例えば取消し線を伴って）表示する設定がされています。\n"
                              "このままでは誤入力・誤動作の原因となるため、varnokeは発動が停止されました。\n"
                              "　処理を以下から選択して下さい。");
                    for (int id : {CRevDelStop::kNoteBalloons, CRevDelStop::kNoteHidden}) {
                      EXPECT_EQ(S(d.GetDlgItem(id)->text),
                                "（これでvarnokeを発動できる状態になります。お手数ですがもう一度発動して下さい）");
                    }
                  }),
                  platform::PressF1(), platform::ClickId(IDOK)});
  EXPECT_FALSE(CheckDeletedTextHiddenForDrive(h.Api()));
  // The help line comes first because the dialog's own line follows only when it closes.
  EXPECT_THAT(ui.TranscriptLines()[0], testing::HasSubstr("help: C:\\dot\\vnktHelp.chm#10701"));
}

namespace {
// Sends what the window system sends for a double click on a radio button.
struct DoubleClickable : CRevDelStop {
  // Deriving from the dialog lets the test call OnCommand directly with the notification code of a
  // double click.
  void DoubleClick(int id) { OnCommand(id, kDoubleClicked); }
};
}  // namespace

TEST(RevDelStop, DoubleClickOnAChoiceAcceptsIt) {
  platform::ScriptedUi ui;
  DoubleClickable dlg;
  // The dialog starts on choice 1, so the 2 expected at the end shows that the double click
  // selects the radio as well as accepting.
  dlg.SetChoice(1);
  // The double click is sent from an inspection step because the window must be open. No click on
  // OK is scripted, so the double click alone has to close the dialog.
  ui.Answer(248, {platform::InspectDialog([&](platform::DialogWindow&) { dlg.DoubleClick(CRevDelStop::kRadioHidden); })});
  dlg.DoModal();
  EXPECT_EQ(dlg.Accepted(), 1);
  EXPECT_EQ(dlg.Choice(), 2);
  EXPECT_TRUE(ui.Errors().empty());
}
