/*
 * Runs the normal drive's option dialog, number 219, on scripted input and checks what it refuses,
 * what it stores and how its controls look on opening. A test queues the dialog's steps with
 * ui.Answer before it calls EditNormalDriveOptions, because the call runs the dialog through to
 * its end. Outcomes are then read from three places: expectations inside InspectDialog steps while
 * the dialog is open, message boxes in the transcript, and the settings file of the harness. The
 * tests also require ui.Errors() to stay empty.
 */
#include "normaldrive/options/EditNormalDriveOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/store/IniFile.h"
#include "normaldrive/options/NormalDriveOptEdit.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using platform::ClickId;
using platform::DialogStep;
using platform::SetItemText;
using testing::HasSubstr;
using testing_text::S;
using testing_text::U;

namespace {

class EditNormalDriveOptionsTest : public ::testing::Test {
 protected:
  // The transcript keeps growing as long as ui lives, so a caller that wants the boxes of one call
  // has to compare with a count taken before it.
  std::vector<std::string> Boxes() const {
    std::vector<std::string> out;
    for (const std::string& l : ui.TranscriptLines())
      if (l.rfind("msgbox:", 0) == 0) out.push_back(l);
    return out;
  }
  std::string Stored(const char16_t* key) {
    CIniFile ini(h.SettingsPath());
    return S(ini.GetString(u"Option", key, u"<none>"));
  }

  KernelHarness h;
  platform::ScriptedUi ui;
};

struct ValidationCase {
  const char* note;
  std::vector<DialogStep> edits;  // before OK
  // Looked for as a part of the box text, so a row may give just the piece that names the field or
  // the limit.
  const char* message;            // "" when OK is accepted
  // Read for refused rows only; accepted rows carry 0.
  int focus;                      // control with the focus after a refusal
};

// All rows share one harness and one ScriptedUi, so each pass counts its boxes from a fresh mark
// and deletes the settings file at its end.
TEST_F(EditNormalDriveOptionsTest, ChecksOnOk) {
  const std::vector<ValidationCase> cases = {
      {"defaults are accepted", {}, "", 0},
      {"numeral before name is accepted", {SetItemText(208, u"<符号>の<要素名>")}, "", 0},
      {"name alone lacks the numeral", {SetItemText(208, u"<要素名>")},
       "「入力フォーマット」の「通常」には、少なくとも「<符号>」（ < , > は半角文字）が含まれていなければなりません。",
       208},
      {"full-width brackets lack the name", {SetItemText(208, u"＜要素名＞＜符号＞")},
       "「入力フォーマット」の「通常」には、少なくとも「<要素名>」", 208},
      {"second format checked too", {SetItemText(209, u"<要素名>")},
       "「入力フォーマット」の「符号の説明」には、少なくとも「<符号>」", 209},
      {"automatic demonstrative on: empty demonstratives refused",
       {platform::CheckItem(253), SetItemText(210, u"")},
       "「指示語の自動付加」の「付加する指示語」には、「前記」等の何らかの文字列を入力する必要があります。", 210},
      {"automatic demonstrative on: unbalanced parenthesis refused",
       {platform::CheckItem(253), SetItemText(211, u"この|(")},
       "[以下の言葉の後には、指示語を付加しません]の欄で、以下の正規表現エラーが発生しました。", 211},
      {"count 0", {SetItemText(213, u"0")}, "指示語ドライブの候補数 -「前記」等 には、1から15までの数値を指定して下さい。",
       213},
      {"count 16", {SetItemText(213, u"16")}, "には、1から15までの数値を指定して下さい。", 213},
      {"count 99", {SetItemText(212, u"99")}, "指示語ドライブの候補数 -「この」等 には、1から15までの数値を指定して下さい。",
       212},
      {"full-width digit", {SetItemText(213, u"３")}, "指示語ドライブの候補数 -「前記」等 には、数値を半角で指定して下さい。",
       213},
      {"empty count", {SetItemText(212, u"")}, "指示語ドライブの候補数 -「この」等 には、数値を半角で指定して下さい。", 212},
      {"leading zero accepted", {SetItemText(213, u"07")}, "", 0},
      {"both counts wrong: the one after 前記 first", {SetItemText(212, u"0"), SetItemText(213, u"0")},
       "指示語ドライブの候補数 -「前記」等 ", 213},
  };
  for (const ValidationCase& c : cases) {
    SCOPED_TRACE(c.note);
    std::vector<DialogStep> steps = c.edits;
    steps.push_back(ClickId(IDOK));
    const bool refused = *c.message != 0;
    if (refused) {
      const int focus = c.focus;
      // A refused OK leaves the dialog open, so the script has to go on: the focus is checked
      // first, then Cancel closes the dialog. The message box takes its own answer under 61000.
      steps.push_back(platform::InspectDialog(
          [focus](platform::DialogWindow& d) { EXPECT_EQ(d.FocusId(), focus); }));
      steps.push_back(ClickId(IDCANCEL));
      ui.Answer(61000, u"OK");
    }
    ui.Answer(219, steps);
    // Boxes of earlier rows are still in the transcript, so a refusal is recognised by exactly one
    // more than this count.
    const std::size_t before = Boxes().size();
    // The result is true for refused rows as well, which end with Cancel; it does not tell whether
    // anything was saved.
    EXPECT_TRUE(EditNormalDriveOptions(h.Api()));
    const std::vector<std::string> boxes = Boxes();
    if (refused) {
      // Has to stop the test on a wrong count, because back() on an empty list is undefined.
      ASSERT_EQ(boxes.size(), before + 1);
      EXPECT_THAT(boxes.back(), HasSubstr(c.message));
      EXPECT_EQ(Stored(u"InputFormatDefault"), "<none>");  // nothing saved
    } else {
      EXPECT_EQ(boxes.size(), before);
      EXPECT_NE(Stored(u"InputFormatDefault"), "<none>");
    }
    EXPECT_TRUE(ui.Errors().empty());
    // Without this, the values saved by an accepted row would still be there for the next one: a
    // refused row would then find InputFormatDefault set, and the dialog would open with the
    // earlier edits instead of the defaults.
    std::filesystem::remove(h.Root() / "C" / "dot" / "vnkt_reg.ini");
  }
}

// The script touches only some of the controls, yet all the keys are expected in the file: OK
// writes the full set, with the defaults for what was left alone.
TEST_F(EditNormalDriveOptionsTest, AcceptedOkWritesAllFourteen) {
  // Two inputs change form on the way to the file: the zero-based selection 2 is stored as "3",
  // and the count "07" as "7".
  ui.Answer(219, {platform::CheckItem(246), platform::CheckItem(249, false), platform::CheckItem(253),
                  SetItemText(210, u"前記/当該"), platform::SelectIndex(335, 2), SetItemText(212, u"3"),
                  SetItemText(213, u"07"), ClickId(IDOK)});
  EXPECT_TRUE(EditNormalDriveOptions(h.Api()));
  const std::pair<const char16_t*, const char*> expected[] = {
      {u"SourceSplitShoruimei", "True"},
      {u"SourceSplitShosaiSetsumei", "False"},
      {u"SourceSplitJissiKeitai", "False"},
      {u"BackSourceDetect", "False"},
      {u"AutoSuperSubScript", "True"},
      {u"InputFormatDefault", "<要素名><符号>"},
      {u"InputFormatInFugouSetsumei", "<符号>　<要素名>"},
      {u"ShijigoAutoAdd", "True"},
      {u"ShijigoAutoAddStr", "前記/当該"},
      {u"ShijigoAutoAddStr_Not", "この|これら|これらの|その|各"},
      {u"TwoTimeInput", "True"},
      {u"ElementOnlyMode", "3"},
      {u"ShijigoDriveChoicesClose", "3"},
      {u"ShijigoDriveChoices", "7"},
  };
  for (const auto& [key, value] : expected) {
    SCOPED_TRACE(S(key));
    EXPECT_EQ(Stored(key), value);
  }
  EXPECT_TRUE(ui.Errors().empty());
}

// The controls are inspected twice in one run: first as loaded, before any edit, then after item
// 253 is checked, which must enable the dependent fields at once.
TEST_F(EditNormalDriveOptionsTest, OpensWithTheStoredValues) {
  h.SetSetting(u"Option", u"ElementOnlyMode", u"7");
  h.SetSetting(u"Option", u"ShijigoDriveChoices", u"12");
  ui.Answer(219, {platform::InspectDialog([](platform::DialogWindow& d) {
                    EXPECT_EQ(d.GetDlgItem(335)->curSel, -1);  // outside 1..3: no selection
                    EXPECT_EQ(S(d.GetDlgItem(213)->text), "12");
                    // The test stores nothing for this count, so the field shows its default.
                    EXPECT_EQ(S(d.GetDlgItem(212)->text), "1");
                    EXPECT_TRUE(d.GetDlgItem(249)->check);
                    EXPECT_FALSE(d.GetDlgItem(210)->enabled);  // automatic demonstrative off
                    EXPECT_FALSE(d.GetDlgItem(257)->enabled);
                    EXPECT_EQ(d.GetDlgItem(208)->limit, 60u);
                    EXPECT_EQ(d.GetDlgItem(212)->limit, 2u);
                    EXPECT_EQ(d.FocusId(), 246);
                  }),
                  platform::CheckItem(253),
                  platform::InspectDialog([](platform::DialogWindow& d) {
                    EXPECT_TRUE(d.GetDlgItem(210)->enabled);
                    EXPECT_TRUE(d.GetDlgItem(271)->enabled);
                  }),
                  ClickId(IDOK)});
  EXPECT_TRUE(EditNormalDriveOptions(h.Api()));
  EXPECT_EQ(Stored(u"ElementOnlyMode"), "1");  // OK without a selection stores 1
  EXPECT_TRUE(ui.Errors().empty());
}

// The same two texts, an empty one and one with an open parenthesis, are refused in ChecksOnOk
// once item 253 is checked. With it off, they pass and are written back unchanged.
TEST_F(EditNormalDriveOptionsTest, DemonstrativeTextsUncheckedWhileTheAutomaticDemonstrativeIsOff) {
  h.SetSetting(u"Option", u"ShijigoAutoAddStr", u"");
  h.SetSetting(u"Option", u"ShijigoAutoAddStr_Not", u"この|(");
  ui.Answer(219, {ClickId(IDOK)});
  EXPECT_TRUE(EditNormalDriveOptions(h.Api()));
  EXPECT_EQ(Stored(u"ShijigoAutoAddStr"), "");
  EXPECT_EQ(Stored(u"ShijigoAutoAddStr_Not"), "この|(");
  // The two texts above were in the file beforehand, so this default is what proves that OK really
  // saved.
  EXPECT_EQ(Stored(u"ShijigoDriveChoices"), "5");
  EXPECT_TRUE(ui.Errors().empty());
}

// The count is corrected to a valid 5 after the refusal and then cancelled, so neither the refused
// OK nor the later edit may reach the file.
TEST_F(EditNormalDriveOptionsTest, CancelAfterARefusedOkWritesNothing) {
  ui.Answer(219, {SetItemText(213, u"0"), ClickId(IDOK), SetItemText(213, u"5"), ClickId(IDCANCEL)});
  ui.Answer(61000, u"OK");
  EXPECT_TRUE(EditNormalDriveOptions(h.Api()));
  EXPECT_EQ(Stored(u"ShijigoDriveChoices"), "<none>");
  EXPECT_TRUE(ui.Errors().empty());
}

}  // namespace
