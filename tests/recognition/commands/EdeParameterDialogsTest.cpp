/*
 * Tests the editing of the EDE parameters at three levels: the function that cleans a value, the
 * editor dialog 208 alone, and the whole command, where list dialog 229 opens the editor and the
 * settings file is read afterwards. Answers for the dialogs and for the message boxes (61000) must
 * be queued before the call that shows them.
 */
#include "recognition/commands/EditEdeParameters.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "foundation/store/IniFile.h"
#include "recognition/commands/EdePrmEdit.h"
#include "tests/recognition/commands/CommandFixture.h"
#include "tests/support/TestText.h"

using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

namespace {

TEST(CleanEdeParameterValue, CleansBarsAndLineBreaks) {
  // Line breaks are deleted, not turned into bars, so two words parted only by a break are joined.
  // Runs of bars then shrink to one and outer bars go. The break in "逃がし|\n|凹み" has to count as
  // gone before the bars are joined, or two bars would remain.
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"||逃がし|||凹み|", "逃がし|凹み"},
      {"逃がし", "逃がし"},
      {"|||", ""},
      {"", ""},
      // Former fault: a pasted line break reached the settings file.
      {"逃がし\r\n凹み|\r\nならい", "逃がし凹み|ならい"},
      {"逃がし|\n|凹み", "逃がし|凹み"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.in);
    EXPECT_EQ(S(CleanEdeParameterValue(U(c.in))), c.out);
  }
}

// One run of the editor: the starting value, what the user does, and what must come out.
struct EditCase {
  const char* note;
  const char* start;
  const char* typed;                    // the text put into 214 (nullptr: none)
  std::vector<int> clicks;              // buttons of 208 in order
  std::vector<std::u16string> boxes;    // answers of the message boxes
  // 1 when a changed value was accepted, 0 when the dialog was cancelled or the cleaned text
  // equals the starting value.
  std::int64_t result;
  // Compared only when the result is 1; the other rows leave it empty.
  const char* value;
  const char* message;  // a shown message box contains this ("" when none)
};

class EdePrmEditTest : public ::testing::Test {
 protected:
  platform::ScriptedUi ui;
};

TEST_F(EdePrmEditTest, AcceptsRefusesAndAsks) {
  // A refused OK leaves the dialog open, so those rows need IDCANCEL to end it. Button 10 only
  // fills the field with the default and still needs IDOK to take effect; answering はい brings a
  // second box, hence two box answers. The full-width bar is asked about only if the starting
  // value had none.
  const std::vector<EditCase> cases = {
      {"cleaned on accept", "逃がし", "||逃がし|||凹み|", {IDOK}, {}, 1, "逃がし|凹み", ""},
      {"unchanged after cleaning counts as no change", "逃がし|凹み", "|逃がし||凹み|", {IDOK}, {}, 0,
       "", ""},
      {"empty stays empty", "", "", {IDOK}, {}, 0, "", ""},
      {"syntax error keeps the dialog open with the cleaned text", "逃がし", "逃がし|(|", {IDOK, IDCANCEL},
       {u"OK"}, 0, "", "以下の正規表現エラーが発生しました。確認して下さい；"},
      {"full-width bar: OK accepts", "逃がし", "逃がし｜凹み", {IDOK}, {u"OK"}, 1, "逃がし｜凹み",
       "全角の「｜」が含まれていました"},
      {"full-width bar: Cancel returns to the field", "逃がし", "逃がし｜凹み", {IDOK, IDCANCEL},
       {u"キャンセル"}, 0, "", "全角の「｜」"},
      {"a bar that was there before asks nothing", "逃がし｜凹み", "逃がし｜凹み|ならい", {IDOK}, {}, 1,
       "逃がし｜凹み|ならい", ""},
      {"restore default then cancel leaves the value", "溝", nullptr, {10, IDCANCEL}, {u"はい", u"OK"}, 0,
       "", "初期値に戻しました。"},
      {"restore default refused, then accept changes nothing", "溝", nullptr, {10, IDOK}, {u"いいえ"}, 0,
       "", ""},
      {"restore default then accept", "溝", nullptr, {10, IDOK}, {u"はい", u"OK"}, 1,
       "逃がし|凹み|ならい", ""},
  };
  for (const EditCase& c : cases) {
    SCOPED_TRACE(c.note);
    std::vector<platform::DialogStep> steps;
    if (c.typed) steps.push_back(platform::SetItemText(214, U(c.typed)));
    for (int id : c.clicks) steps.push_back(platform::ClickId(id));
    ui.Answer(208, steps);
    for (const std::u16string& a : c.boxes) ui.Answer(61000, a);
    // The transcript grows over all rows, so the search below starts here; otherwise a box from an
    // earlier row could satisfy this one.
    const std::size_t before = ui.TranscriptLines().size();
    CEdePrmEdit edit;
    // The third text is the starting value, the fourth the default that button 10 restores.
    edit.SetTexts(u"Guard", u"説明", U(c.start), u"逃がし|凹み|ならい", u"C:\\dot\\vnktHelp.chm", 10101);
    edit.DoModal();
    EXPECT_EQ(edit.GetResultValue(), c.result);
    if (c.result == 1) {
      EXPECT_EQ(S(edit.GetValue()), c.value);
    }
    // The test for an empty message is needed because searching for "" succeeds in every line, and
    // rows that expect no message would then fail.
    bool shown = false;
    for (std::size_t i = before; i < ui.TranscriptLines().size(); ++i)
      if (ui.TranscriptLines()[i].find("msgbox:") == 0 && *c.message &&
          ui.TranscriptLines()[i].find(c.message) != std::string::npos)
        shown = true;
    EXPECT_EQ(shown, *c.message != 0);
    EXPECT_TRUE(ui.Errors().empty());
    // An answer left over means that fewer boxes appeared than the row lists.
    EXPECT_EQ(ui.PendingAnswers(), 0u);
  }
}

TEST_F(EdePrmEditTest, RefusedValueStaysInTheFieldAsCleaned) {
  // The inspection sits between OK and Cancel, so it sees the dialog just after the refusal:
  // "||逃がし|(" has been cleaned to "逃がし|(", whose open bracket is the syntax error, and the focus
  // is back in the field.
  ui.Answer(208, {platform::SetItemText(214, u"||逃がし|("), platform::ClickId(IDOK),
                  platform::InspectDialog([](platform::DialogWindow& d) {
                    EXPECT_EQ(S(d.GetDlgItem(214)->text), "逃がし|(");
                    EXPECT_EQ(d.FocusId(), 214);
                  }),
                  platform::ClickId(IDCANCEL)});
  ui.Answer(61000, u"OK");
  CEdePrmEdit edit;
  edit.SetTexts(u"Guard", u"説明", u"逃がし", u"逃がし|凹み|ならい", u"", 10101);
  edit.DoModal();
  EXPECT_EQ(edit.GetResultValue(), 0);
  EXPECT_TRUE(ui.Errors().empty());
}

using EditEdeParametersTest = CommandFixture;

TEST_F(EditEdeParametersTest, WritesNothingWithoutAConfirmedEdit) {
  ui.Answer(229, u"#288|閉じる(&C)");
  ui.Answer(208, {platform::SetItemText(214, u"溝"), platform::ClickId(IDCANCEL)});
  EditEdeParameters(h.Api());
  CIniFile ini(h.SettingsPath());
  EXPECT_EQ(S(ini.GetString(u"EdePrm", u"Guard01", u"<none>")), "<none>");
  EXPECT_EQ(S(ini.GetString(u"Option", u"RegEditSw", u"<none>")), "<none>");
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(EditEdeParametersTest, OneConfirmedEditWritesAllFourKeys) {
  // A value other than the default, set beforehand, shows that confirming an edit of Guard writes
  // the other parameters as they stand and does not reset them.
  h.SetSetting(u"EdePrm", u"NotElm01", u"結果|結局|要するに");
  ui.Answer(229, u"#288|escape");
  ui.Answer(208, {platform::SetItemText(214, u"||逃がし|溝||"), platform::ClickId(IDOK)});
  EditEdeParameters(h.Api());
  CIniFile ini(h.SettingsPath());
  // GetLongString takes the key without its number: the value set above as NotElm01 is read back
  // as NotElm.
  EXPECT_EQ(S(ini.GetLongString(u"EdePrm", u"Guard", u"")), "逃がし|溝");
  EXPECT_EQ(S(ini.GetLongString(u"EdePrm", u"NotElm", u"")), "結果|結局|要するに");
  EXPECT_EQ(S(ini.GetString(u"EdePrm", u"NotElmAfter01", u"")), "メートル|メガ|ピクセル");
  EXPECT_EQ(S(ini.GetString(u"EdePrm", u"NotFugouButElm01", u"")), "ＬＳＩ|ＩＣ");
  EXPECT_EQ(S(ini.GetString(u"Option", u"RegEditSw", u"")), "Modified");
  EXPECT_TRUE(ui.Errors().empty());
}

TEST_F(EditEdeParametersTest, EditorShowsTheParameterAndItsHelp) {
  // Opens the editor through 291, then asks for help in the list once the editor has closed.
  ui.Answer(229, u"#291|help|閉じる(&C)");
  ui.Answer(208, {platform::InspectDialog([](platform::DialogWindow& d) {
                    EXPECT_EQ(S(d.text), "要素名検出エンジン(EDE)パラメータの編集 − NotFugouButElmパラメータ");
                    EXPECT_EQ(S(d.GetDlgItem(214)->text), "ＬＳＩ|ＩＣ");
                    EXPECT_EQ(d.GetDlgItem(214)->limit, 1000u);
                    EXPECT_EQ(d.FocusId(), 214);
                  }),
                  platform::ClickId(9), platform::ClickId(IDCANCEL)});
  EditEdeParameters(h.Api());
  std::vector<std::string> help;
  for (const std::string& l : ui.TranscriptLines())
    if (l.rfind("help:", 0) == 0) help.push_back(l);
  // The count is asserted because both entries are indexed next. The editor's own help, from
  // button 9, comes first and the list's second.
  ASSERT_EQ(help.size(), 2u);
  EXPECT_THAT(help[0], HasSubstr("#10104"));
  EXPECT_THAT(help[1], HasSubstr("#10403"));
  EXPECT_TRUE(ui.Errors().empty());
}

}  // namespace
