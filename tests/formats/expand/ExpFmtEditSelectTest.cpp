// The format editor (dialog 224) and the format selector (dialog 232).
#include "formats/expand/ExpFmtEdit.h"
#include "formats/expand/ExpFmtSelect.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using namespace platform;
using testing::ElementsAre;
using testing::HasSubstr;
using testing_text::S;

namespace {

// Drives two modal dialogs, the format editor and the format selector, without a real screen. Each
// test queues its steps on a ScriptedUi under the dialog's id, fills the dialog object, runs
// DoModal(), and then reads the getters and the transcript. The steps must be queued before
// DoModal(), because they run inside that call. Message boxes raised on the way are answered under
// id 61000, and their text is checked through the transcript.
constexpr int kBody = CExpFmtEdit::kBody;
constexpr int kName = CExpFmtEdit::kName;

// Builds the whole transcript line of an error box, title and button result included, because
// Contains() compares complete lines and not parts of them.
std::string ErrorLine(const char* text) {
  return std::string("msgbox: フォーマット書式エラー | ") + text + " | OK* -> OK (1)";
}

}  // namespace

TEST(ExpFmtEdit, OpensWithTheEntryTheNameSelectedAndMovedDown) {
  ScriptedUi ui;
  // Declared outside the step so that the lambda can fill it. It receives the rectangle the dialog
  // opened with, before CenterWindow() moves it.
  RECT centred{};
  ui.Answer(224, {InspectDialog([&](DialogWindow& d) {
                    EXPECT_EQ(S(d.text), "数値展開入力用フォーマットの新規追加");
                    // The entry goes in with a bare carriage return, and the edit control has to
                    // show it as CR LF.
                    EXPECT_EQ(S(d.GetDlgItem(kBody)->text), "<n>\r\n");
                    EXPECT_EQ(d.GetDlgItem(kBody)->limit, 300u);
                    EXPECT_EQ(d.GetDlgItem(kName)->limit, 50u);
                    EXPECT_EQ(d.FocusId(), kName);
                    EXPECT_EQ(d.GetDlgItem(kName)->selEnd, d.GetDlgItem(kName)->text.size());
                    centred = d.rect;
                    d.CenterWindow();
                    // After CenterWindow() d.rect is the centred position, so the difference is
                    // how far below the centre the dialog had opened: the 120 given to
                    // SetOffset().
                    EXPECT_EQ(centred.top - d.rect.top, 120);
                  }),
                  ClickId(IDCANCEL)});
  CExpFmtEdit ed;
  ed.SetEntry(u"<n>\r", u"新規フォーマット #1", true);
  ed.SetOffset(120);
  ed.DoModal();
  EXPECT_EQ(ed.GetResult(), 0);
  EXPECT_TRUE(ui.Errors().empty());
}

// Each case makes its edits, presses OK and expects a refusal: one error box, the dialog still
// open, and the field at fault focused with its whole text selected, ready to be overtyped.
TEST(ExpFmtEdit, OkRefusesWithTheFieldAtFaultSelected) {
  struct Case {
    const char* name;
    // Steps run before OK. A field that no step touches keeps the valid text set by SetEntry().
    std::vector<DialogStep> edits;
    const char* error;
    int focus;
  };
  // 150 spaces fit the Body's limit of 300 characters, so the control accepts them. The manager
  // tests show a space stored as the nine characters <~@nsp@~>; at that rate 150 spaces take 1350
  // characters in the settings file.
  const std::u16string longSpaces(150, u' ');
  const Case cases[] = {
      {"an empty Name", {SetItemText(kName, u"")},
       "フォーマットには、何らかの名前を指定する必要があります。", kName},
      {"the Name of another format", {SetItemText(kName, u"段落番号")},
       "指定されたフォーマットの名前は、既に登録されています。別の名前を付けて下さい。", kName},
      {"Name and Body both wrong: only the Name", {SetItemText(kBody, u"<n><fn>"), SetItemText(kName, u"")},
       "フォーマットには、何らかの名前を指定する必要があります。", kName},
      {"two kinds of placeholder", {SetItemText(kBody, u"<n>と<fn>")},
       "フォーマットには、「<n>」と「<fn>」とを同時に使用することはできません。", kBody},
      {"an empty Body would end the stored list", {SetItemText(kBody, u"")},
       "フォーマットの内容が空です。何らかの内容を入力して下さい。", kBody},
      {"spaces whose stored form the settings file would cut", {SetItemText(kBody, longSpaces)},
       "フォーマットが長すぎるため保存できません。空白や改行を減らして下さい。", kBody},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    // Works on a copy, since the case is const and the shared closing steps are appended to it.
    std::vector<DialogStep> steps = c.edits;
    steps.push_back(ClickId(IDOK));
    steps.push_back(InspectDialog([&](DialogWindow& d) {
      EXPECT_EQ(d.FocusId(), c.focus);
      const Control* field = d.GetDlgItem(c.focus);
      EXPECT_EQ(field->selStart, 0u);
      EXPECT_EQ(field->selEnd, field->text.size());
    }));
    // The refused OK left the dialog open, so a further step has to close it. Escape gives the
    // result 0 checked below.
    steps.push_back(PressKey(VK_ESCAPE));
    ui.Answer(224, steps);
    ui.Answer(61000, u"OK");
    CExpFmtEdit ed;
    ed.SetEntry(u"【請求項<n>】\r", u"請求項", false);
    // Makes 段落番号 a taken name for the second case. The entry's own name is not registered, so the
    // cases about the Body do not trip over it.
    ed.AddExistingName(u"段落番号");
    ed.DoModal();
    EXPECT_EQ(ed.GetResult(), 0);
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_THAT(ui.TranscriptLines(), testing::Contains(ErrorLine(c.error)));
  }
}

// The answers are written as one line of steps separated by "|": 208= sets the Body, 209= sets the
// Name, "enter" and "type:" act as the keyboard, and #1 clicks OK. Whatever line breaks the
// control holds, GetBody() must return them as single carriage returns.
TEST(ExpFmtEdit, AValidEntryComesBackWithSingleCarriageReturns) {
  const struct {
    const char* name;
    std::u16string answer;
    const char* body;
    const char* nameAfter;
  } cases[] = {
      {"lines typed with Enter", u"208=【図<n>】|enter|type:　説明|#1", "【図<n>】\r　説明", "図"},
      {"the shown lines kept", u"#1", "【図<n>】\r", "図"},
      {"the same placeholder twice", u"208=<n>と<n>|#1", "<n>と<n>", "図"},
      {"a Name differing in case only", u"209=abc|#1", "【図<n>】\r", "abc"},
      {"no placeholder at all", u"208=　【００００】|#1", "　【００００】", "図"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    ui.Answer(224, c.answer);
    CExpFmtEdit ed;
    // Starting entry for each case. A case that changes only one field expects the other to come
    // back as given here.
    ed.SetEntry(u"【図<n>】\r", u"図", false);
    // Differs from the typed "abc" in case only. That case is accepted, so the check for taken
    // names is case-sensitive.
    ed.AddExistingName(u"ABC");
    ed.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    // Stops here on a refusal, since Body and Name are compared only for a confirmed entry.
    ASSERT_EQ(ed.GetResult(), 1);
    EXPECT_EQ(S(ed.GetBody()), c.body);
    EXPECT_EQ(S(ed.GetName()), c.nameAfter);
  }
}

TEST(ExpFmtSelect, PreselectsThePositionAndChooses) {
  const struct {
    const char* name;
    // Positions count from 1 and list rows from 0, so position 3 shows as row 2. Positions 0 and
    // -1 fall back to the first row, while 7 is past the three entries and selects nothing.
    std::int64_t position;
    std::vector<DialogStep> steps;
    // Row selected when the dialog opens, with -1 for no selection.
    int shownRow;
    std::int64_t result;
    // Position reported afterwards, again counted from 1. After Cancel it is still the position
    // that was set.
    std::int64_t chosen;
    bool asked;  // "項目を選択して下さい。"
  } cases[] = {
      {"position 3 preselects the third row", 3, {ClickId(IDOK)}, 2, 1, 3, false},
      {"position 0 preselects the first row", 0, {ClickId(IDOK)}, 0, 1, 1, false},
      {"position -1 preselects the first row", -1, {PressKey(VK_RETURN)}, 0, 1, 1, false},
      {"a position past the list selects nothing and asks", 7, {ClickId(IDOK), SelectIndex(289, 1), ClickId(IDOK)},
       -1, 1, 2, true},
      {"a double click chooses at once", 1, {SelectIndex(289, 2), DoubleClickId(289)}, 0, 1, 3, false},
      {"Cancel", 2, {ClickId(IDCANCEL)}, 1, 0, 2, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    // Neither a row nor the -1 of an empty selection, so a look step that never ran cannot pass
    // for a real result.
    int shown = -2;
    // The look comes first, so it records the preselection before the case's own steps change it.
    std::vector<DialogStep> steps{InspectDialog([&](DialogWindow& d) { shown = d.GetDlgItem(289)->curSel; })};
    steps.insert(steps.end(), c.steps.begin(), c.steps.end());
    ui.Answer(232, steps);
    if (c.asked) ui.Answer(61000, u"OK");
    CExpFmtSelect sel;
    sel.AddFormat(u"A<n>", u"甲");
    sel.AddFormat(u"B<n>", u"乙");
    sel.AddFormat(u"C<n>", u"丙");
    sel.SetSelectedIndex(c.position);
    sel.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(shown, c.shownRow);
    EXPECT_EQ(sel.GetResult(), c.result);
    EXPECT_EQ(sel.GetSelectedIndex(), c.chosen == 2 && c.result == 0 ? 2 : c.chosen);
    // The body is checked only after a choice. The letter follows from the position: 3 gives 'A' +
    // 2, hence "C<n>".
    if (c.result == 1) {
      EXPECT_EQ(S(sel.GetSelectedBody()), std::string(1, char('A' + c.chosen - 1)) + "<n>");
    }
    // Compares the presence of the prompt with the flag, so an unexpected prompt fails just as a
    // missing one does.
    EXPECT_EQ(testing::Matches(testing::Contains(HasSubstr("項目を選択して下さい。")))(ui.TranscriptLines()), c.asked);
  }
}
