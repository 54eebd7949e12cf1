/*
 * Runs the text input dialog and the progress window against a scripted user interface. For the
 * input dialog, the steps are queued under its id first, then texts and options are set, and
 * DoModal plays the steps before it returns, so results are read afterwards. The progress window
 * is modeless and is inspected directly between calls. Its tests count paints and text changes to
 * show that repeated values are not sent again.
 */
#include "foundation/ui/CommonInput.h"

#include <gtest/gtest.h>

#include "foundation/ui/DialogControls.h"
#include "foundation/ui/Progress.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using namespace platform;

TEST(CCommonInput, TypingOkCancelAndPreset) {
  const std::u16string hundred(100, u'x');
  struct Case {
    const char* name;
    bool selectAll;
    bool option;
    std::vector<DialogStep> steps;
    std::int64_t result;
    std::u16string text;
  };
  // The preset row starts without a selection and still ends with "1,3" rather than "def1,3", so
  // the button replaces the whole text. Its result of 1 comes from the OK click that follows, not
  // from the preset button.
  const Case cases[] = {
      {"select all: the first typed character replaces the default", true, false,
       {TypeText(u"b"), ClickId(IDOK)}, 1, u"b"},
      {"without select all typing appends", false, false, {TypeText(u"b"), PressKey(VK_RETURN)},
       1, u"defb"},
      {"Cancel after editing keeps the default", true, false, {TypeText(u"zz"), ClickId(IDCANCEL)},
       0, u"def"},
      {"Escape and closing cancel", true, false, {CloseWindow()}, 0, u"def"},
      {"the preset button writes its text and leaves the box open", false, true,
       {ClickId(63003), ClickId(IDOK)}, 1, u"1,3"},
      {"the field refuses characters beyond 100", true, false,
       {TypeText(hundred + u"yy"), ClickId(IDOK)}, 1, hundred},
      {"Ctrl+A selects the whole text", false, false,
       {PressKey('A', KeyMods{false, true, false}), TypeText(u"q"), ClickId(IDOK)}, 1, u"q"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new scripted interface for each row keeps answers and errors of one row out of the next.
    ScriptedUi ui;
    ui.Answer(63000, c.steps);
    CCommonInput in;
    in.SetTexts(u"名前 ;", u"入力", u"def", c.selectAll, true);
    if (c.option) in.SetOptionButton(u"独立請求項のみ(&I)", u"1,3");
    in.DoModal();
    EXPECT_EQ(in.GetResult(), c.result);
    EXPECT_EQ(in.GetText(), c.text);
    EXPECT_TRUE(ui.Errors().empty());
  }
}

TEST(CCommonInput, MultiLinePromptMovesFieldAndButtons) {
  struct Layout {
    long inputTop, okTop, windowHeight;
    bool optionVisible, imeDetached;
    std::u16string title;
  };
  // Opens the dialog once and returns its measurements. They are taken in an inspection step
  // because the controls can be read only while the window exists; the step writes into l by
  // reference, and Cancel then ends DoModal.
  auto run = [](std::u16string_view prompt, bool option, bool ime) {
    ScriptedUi ui;
    Layout l{};
    ui.Answer(63000, {InspectDialog([&](DialogWindow& d) {
                        l.inputTop = GetDlgItemRect(d, 63001).top;
                        l.okTop = GetDlgItemRect(d, IDOK).top;
                        l.windowHeight = GetWindowHeight(d);
                        l.optionVisible = d.GetDlgItem(63003)->visible;
                        l.imeDetached = d.GetDlgItem(63001)->imeDetached;
                        l.title = d.text;
                      }),
                      ClickId(IDCANCEL)});
    CCommonInput in;
    in.SetTexts(prompt, u"題", u"", true, ime);
    if (option) in.SetOptionButton(u"opt", u"");
    in.DoModal();
    return l;
  };
  const Layout one = run(u"一行", false, true);
  // 17 * 96 / 72 is 22.67, cut to 22 by integer division.
  const int pitch = 22;  // 17 points at 96 dots per inch
  // CR, LF and CR LF must each count as one break. If the pair counted twice, the last prompt
  // would have five lines and shift the controls by four line heights.
  for (const char16_t* prompt : {u"a\rb\rc", u"a\nb\nc", u"a\r\nb\r\nc"}) {
    SCOPED_TRACE(testing_text::S(prompt));
    const Layout three = run(prompt, false, true);
    // Three lines are two more than the reference prompt has, so field, button and window edge all
    // move by two line heights.
    EXPECT_EQ(three.inputTop - one.inputTop, 2 * pitch);
    EXPECT_EQ(three.okTop - one.okTop, 2 * pitch);
    EXPECT_EQ(three.windowHeight - one.windowHeight, 2 * pitch);
  }
  EXPECT_FALSE(one.optionVisible);
  EXPECT_FALSE(one.imeDetached);
  EXPECT_EQ(one.title, u"題");
  const Layout withOption = run(u"一行", true, false);
  EXPECT_TRUE(withOption.optionVisible);
  EXPECT_TRUE(withOption.imeDetached);
  EXPECT_EQ(withOption.okTop - one.okTop, 21 + 30);  // button height + 30
}

TEST(CCommonInput, HelpAndFailedWindow) {
  ScriptedUi ui;
  // The steps are separated by bars. Both help and #9 lead to the same topic, which gives the two
  // equal transcript lines below, and escape then closes the dialog.
  ui.Answer(63000, u"help|#9|escape");
  CCommonInput in;
  in.SetTexts(u"p", u"c", u"d", true, true);
  in.SetHelp(u"h.chm", 20001);
  in.DoModal();
  EXPECT_EQ(ui.TranscriptLines()[0], "help: h.chm#20001");
  EXPECT_EQ(ui.TranscriptLines()[1], "help: h.chm#20001");

  ui.FailWindowCreation(true);
  CCommonInput failed;
  failed.SetTexts(u"p", u"c", u"d", true, true);
  failed.DoModal();
  // A dialog whose window cannot be made reports the same result as a cancelled one.
  EXPECT_EQ(failed.GetResult(), 0);
}

TEST(CProgress, SendsOnlyChanges) {
  ScriptedUi ui;
  CProgress progress;
  ASSERT_TRUE(progress.Create());
  progress.ClearText();
  progress.SetRange(0, 200);
  // The counters are read after the setup calls, so that only the updates below are measured.
  const int paints = progress.paintCount;
  const int textSets = progress.GetDlgItem(62002)->textSetCount;

  progress.SetText(u"検出中");
  progress.SetText(u"検出中");
  EXPECT_EQ(progress.GetDlgItem(62002)->textSetCount, textSets + 1);
  EXPECT_EQ(progress.GetDlgItem(62002)->text, u"検出中");
  EXPECT_EQ(progress.FocusId(), 62001);
  progress.SetPos(40);
  progress.SetPos(40);
  // One move to 40 is sent as 41 and then 40, and the repeated call adds nothing. A themed Windows
  // progress bar animates a rise but shows a step back at once, so ending with a step back puts
  // the bar at its value immediately.
  EXPECT_EQ(progress.GetDlgItem(62001)->posHistory, (std::vector<int>{41, 40}));
  // One paint belongs to the new text and one to the new position; the two repeated calls cause
  // none.
  EXPECT_EQ(progress.paintCount, paints + 2);
  EXPECT_TRUE(progress.topmost);
  progress.SetNotTopmost();
  EXPECT_FALSE(progress.topmost);
  progress.DestroyWindow();
  EXPECT_FALSE(progress.IsWindow());
  EXPECT_EQ(ui.TranscriptLines()[0], "dialog: 62000 (modeless)");
}

TEST(CProgress, UpdatesWithoutAWindowAreHarmless) {
  CProgress progress;  // no backend that makes windows
  // No scripted interface exists in this test, so Create reports failure and the calls after it
  // run without a window.
  EXPECT_FALSE(progress.Create());
  progress.SetText(u"a");
  progress.SetPos(3);
  progress.ClearText();
  progress.SetNotTopmost();
}
