// The information window's settings: the field check, dialog 218 and the reset.
#include "options/general/EditInfoWindowOptions.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/store/IniFile.h"
#include "options/general/InfoWindowOptions.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/KernelHarness.h"
#include "tests/support/TestText.h"

using platform::ClickId;
using platform::DialogStep;
using platform::InspectDialog;
using platform::SetItemText;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_text::S;
using testing_text::U;

namespace {

// A missing key reads as "-", which no test here stores, so "-" in a check means that nothing was
// written.
std::string Stored(KernelHarness& h, const char16_t* key) {
  CIniFile ini(h.SettingsPath());
  return S(ini.GetString(u"InfoWindow", key, u"-"));
}

}  // namespace

TEST(InfoWindowOptions, FieldCheck) {
  struct Case {
    const char16_t* text;
    // The result expected when the text is checked against the width field, whose limits of 150
    // and 600 are both included.
    InfoWindowCheck width;
  } cases[] = {
      {u"150", InfoWindowCheck::Ok},
      {u"600", InfoWindowCheck::Ok},
      {u"150.0", InfoWindowCheck::Ok},
      {u"0300", InfoWindowCheck::Ok},
      {u"239.25", InfoWindowCheck::Ok},
      {u"149.9", InfoWindowCheck::OutOfRange},
      {u"600.5", InfoWindowCheck::OutOfRange},
      {u"abc", InfoWindowCheck::OutOfRange},
      {u"３００", InfoWindowCheck::OutOfRange},
      // The conversion stops at the first other character: these are no numbers.
      {u"300abc", InfoWindowCheck::OutOfRange},
      {u"300.5.1", InfoWindowCheck::OutOfRange},
      {u"300 ", InfoWindowCheck::OutOfRange},
      {u"", InfoWindowCheck::NotPositive},
      {u"-200", InfoWindowCheck::NotPositive},
      {u"-", InfoWindowCheck::NotPositive},
  };
  // Fractions count in full: 600.5 is refused, although cut to a whole number it would pass. An
  // empty text, a lone minus and a negative number give NotPositive, while "abc" and full-width
  // digits give OutOfRange, so the two results lead to different messages.
  for (const Case& c : cases) {
    SCOPED_TRACE(S(c.text));
    EXPECT_EQ(CheckInfoWindowValue(InfoWindowWidthField(), c.text), c.width);
  }
  // 800 is too large for the width but fits here, which shows that each field brings its own
  // limits.
  EXPECT_EQ(CheckInfoWindowValue(InfoWindowHeightField(), u"800"), InfoWindowCheck::Ok);
  EXPECT_EQ(CheckInfoWindowValue(InfoWindowHeightField(), u"801"), InfoWindowCheck::OutOfRange);
  EXPECT_EQ(CheckInfoWindowValue(InfoWindowFontSizeField(), u"9"), InfoWindowCheck::Ok);
  EXPECT_EQ(CheckInfoWindowValue(InfoWindowFontSizeField(), u"26.5"), InfoWindowCheck::OutOfRange);
}

// The first field that fails decides both the message and the focus. With a width of -200 and a
// height of 900 only the width is reported, and the focus goes to 208.
TEST(EditInfoWindowOptions, OkChecksWidthHeightAndFontSizeInOrder) {
  struct Case {
    const char* note;
    std::vector<DialogStep> edits;
    const char* message;  // "" when accepted
    int focus;
  } cases[] = {
      {"defaults", {}, "", 0},
      {"empty width", {SetItemText(208, u"")}, "幅には、正の数値を半角で入力する必要があります。", 208},
      {"width abc", {SetItemText(208, u"abc")}, "幅には、150以上600以下の値を入力して下さい。", 208},
      {"width 300abc", {SetItemText(208, u"300abc")}, "幅には、150以上600以下の値を入力して下さい。", 208},
      {"bad width and height: the width first", {SetItemText(208, u"-200"), SetItemText(209, u"900")},
       "幅には、正の数値を半角で入力する必要があります。", 208},
      {"height", {SetItemText(209, u"900")}, "高さには、150以上800以下の値を入力して下さい。", 209},
      {"font size", {SetItemText(210, u"-1")}, "フォントサイズには、正の数値を半角で入力する必要があります。", 210},
      {"font size range", {SetItemText(210, u"27")}, "フォントサイズには、9以上26以下の値を入力して下さい。", 210},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.note);
    KernelHarness h;
    platform::ScriptedUi ui;
    // Copied because the click on OK, and for a refusal two more steps, are added to the edits of
    // the case.
    std::vector<DialogStep> steps = c.edits;
    steps.push_back(ClickId(IDOK));
    int focus = 0;
    if (*c.message) {
      // This box opens while the click on OK is being handled, in the middle of the dialog's
      // steps, so its answer has to be waiting before the command starts.
      ui.Answer(61000, u"OK");
      // Read after the refused OK and before Cancel, while the dialog is still open. The Cancel
      // step is needed because a refusal does not close the dialog.
      steps.push_back(InspectDialog([&](platform::DialogWindow& d) { focus = d.FocusId(); }));
      steps.push_back(ClickId(IDCANCEL));
    }
    ui.Answer(218, steps);
    EXPECT_TRUE(EditInfoWindowOptions(h.Api()));
    if (*c.message) {
      // Stops the test before the first line is read from an empty list. The message is expected
      // as the first line, ahead of anything recorded for dialog 218 itself.
      ASSERT_GE(ui.TranscriptLines().size(), 1u);
      EXPECT_THAT(ui.TranscriptLines()[0], HasSubstr(std::string("情報ウインドウの設定 | ") + c.message));
      EXPECT_EQ(focus, c.focus);
      // The refused run ended with Cancel, so the key must still be missing.
      EXPECT_EQ(Stored(h, u"Width"), "-");
    } else {
      // Confirming the defaults unchanged writes the three keys.
      EXPECT_EQ(Stored(h, u"Width"), "239.25");
      EXPECT_EQ(Stored(h, u"Height"), "238.5");
      EXPECT_EQ(Stored(h, u"FontSize"), "9");
    }
    EXPECT_TRUE(ui.Errors().empty());
  }
}

TEST(EditInfoWindowOptions, StoresTheTextsAsTypedAndNothingOnCancel) {
  KernelHarness h;
  // The dialog has no field for this key; it is stored to show that saving the three texts leaves
  // the rest of the section alone.
  h.SetSetting(u"InfoWindow", u"Left", u"12");
  platform::ScriptedUi ui;
  // The short form of an answer: item number and text pairs, then the caption of the button to
  // click.
  ui.Answer(218, u"208=0300|209=150.0|210=12|更新");
  EditInfoWindowOptions(h.Api());
  // The leading zero shows that the text itself is stored; a number written back would read 300.
  EXPECT_EQ(Stored(h, u"Width"), "0300");
  EXPECT_EQ(Stored(h, u"Height"), "150.0");
  EXPECT_EQ(Stored(h, u"FontSize"), "12");
  EXPECT_EQ(Stored(h, u"Left"), "12");

  // Runs on the same harness, so the width of the first run is what the abandoned 400 would have
  // replaced.
  ui.Answer(218, u"208=400|escape");
  EditInfoWindowOptions(h.Api());
  EXPECT_EQ(Stored(h, u"Width"), "0300");
  EXPECT_TRUE(ui.Errors().empty());
  EXPECT_THAT(h.events, IsEmpty());
}

TEST(ResetInfoWindowPosition, YesResetsPositionAndSizeButNotTheFontSize) {
  for (const char* answer : {"はい", "いいえ"}) {
    SCOPED_TRACE(answer);
    KernelHarness h;
    // 77 differs from each reset value, 0, 239.25 and 238.5, so every key shows whether it was
    // touched.
    for (const char16_t* key : {u"Left", u"Top", u"Width", u"Height", u"FontSize"})
      h.SetSetting(u"InfoWindow", key, u"77");
    platform::ScriptedUi ui;
    ui.Answer(61000, U(answer));
    ResetInfoWindowPosition(h.Api());
    const bool yes = std::string(answer) == "はい";
    EXPECT_EQ(Stored(h, u"Left"), yes ? "0" : "77");
    EXPECT_EQ(Stored(h, u"Top"), yes ? "0" : "77");
    // The reset writes the same width and height that the dialog stores when its defaults are
    // confirmed.
    EXPECT_EQ(Stored(h, u"Width"), yes ? "239.25" : "77");
    EXPECT_EQ(Stored(h, u"Height"), yes ? "238.5" : "77");
    // Holds for both answers: the font size is no part of the position and size reset.
    EXPECT_EQ(Stored(h, u"FontSize"), "77");
    ASSERT_EQ(ui.TranscriptLines().size(), 1u);
    EXPECT_THAT(ui.TranscriptLines()[0],
                HasSubstr("情報ウインドウの設定 | 情報ウインドウの高さ、幅、位置の記録をリセットしてもよろしいですか？"));
    EXPECT_THAT(ui.TranscriptLines()[0], HasSubstr("いいえ*"));  // No is the default
  }
}
