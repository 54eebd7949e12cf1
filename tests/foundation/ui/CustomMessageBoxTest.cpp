/*
 * Drives the message box through scripted key presses, clicks and answer lines, and checks its
 * buttons, results, help and layout. A capture step put first in the script copies what the box
 * shows into a plain record, because the window is gone once the call returns. The tests then
 * compare that record, the returned button id and the transcript. Style values are the Windows
 * message box flags, so one number selects buttons, icon and default button.
 */
#include "foundation/ui/CustomMessageBox.h"

#include <gtest/gtest.h>

#include <sstream>

#include "foundation/ui/DialogControls.h"
#include "platform/ui/AnswerUi.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using namespace platform;
using testing_text::S;
using testing_text::U;

namespace {

// Control id of the field that holds the message text.
constexpr int kField = 61001;

// What a box showed, captured before its answer is played.
struct Shown {
  // Captions keep their access key marks, as in はい(&Y).
  std::vector<std::u16string> captions;  // visible buttons, left to right
  int defId = 0;
  int focusId = 0;
  bool closeEnabled = true;
  bool topmost = false;
  std::u16string title;
  std::vector<DrawnPicture> icons;
  long fieldWidth = 0, fieldClientHeight = 0, windowWidth = 0;
  bool scroll = false;
  std::vector<std::u16string> lines;
  RECT help{};
};

// Returns a step that fills the record when it is played, not when it is made. The record is held
// by reference and must outlive the call that shows the box.
DialogStep Capture(Shown& out) {
  return InspectDialog([&out](DialogWindow& d) {
    std::vector<const Control*> buttons;
    // The four button controls exist in every box and unused ones are hidden, so visibility
    // decides what counts as shown.
    for (int id = 61006; id <= 61009; ++id)
      if (d.GetDlgItem(id)->visible) buttons.push_back(d.GetDlgItem(id));
    // The id order need not be the order on screen, so the buttons are sorted by their left edge.
    std::sort(buttons.begin(), buttons.end(),
              [](auto* a, auto* b) { return a->rect.left < b->rect.left; });
    for (auto* b : buttons) out.captions.push_back(b->text);
    out.defId = d.GetDefId();
    out.focusId = d.FocusId();
    out.closeEnabled = d.CloseMenuEnabled();
    out.topmost = d.topmost;
    out.title = d.text;
    // The icon is painted and not a control, so it is found among the pictures of the last paint;
    // a box without an icon leaves this list empty.
    out.icons = d.LastPaint().drawn;
    out.fieldWidth = GetDlgItemWidth(d, kField);
    out.fieldClientHeight = GetDlgItemClientHeight(d, kField);
    out.windowWidth = GetWindowWidth(d);
    out.scroll = d.GetDlgItem(kField)->vscroll;
    for (const auto& l : d.GetDlgItem(kField)->Lines()) out.lines.push_back(l);
    out.help = d.GetDlgItem(61009)->rect;
  });
}

}  // namespace

// At 96 dots per inch: the text font of 17 points is 22 pixels high and
// full-width characters are 22 pixels wide; the designed field is 348 pixels
// wide (15 such characters) beside an icon and 392 without one, the window
// 420 pixels (at most 19 lines), the buttons 75 pixels.

TEST(CCustomMessageBox, YesNoCancelWithSecondDefault) {
  ScriptedUi ui;
  Shown shown;
  ui.Answer(61000, {Capture(shown), TypeChar(u'n')});
  CCustomMessageBox box;
  // 0x123 is 3 for Yes, No and Cancel, plus 0x20 for the question icon, plus 0x100 for the second
  // button as default.
  EXPECT_EQ(box.Show(u"保存しますか？", u"確認", 0x123), IDNO);
  EXPECT_EQ(shown.captions,
            (std::vector<std::u16string>{u"はい(&Y)", u"いいえ(&N)", u"キャンセル(&C)"}));
  EXPECT_EQ(shown.defId, 61007);
  EXPECT_EQ(shown.focusId, 61007);
  EXPECT_TRUE(shown.closeEnabled);
  EXPECT_TRUE(shown.topmost);
  EXPECT_EQ(shown.title, u"確認");
  ASSERT_EQ(shown.icons.size(), 1u);
  EXPECT_EQ(shown.icons[0].resourceId, 61104);
  // The icon must be drawn as a square, whatever its size.
  EXPECT_EQ(shown.icons[0].rect.Width(), shown.icons[0].rect.Height());
  // The transcript drops the access key marks, puts a star behind the default button and ends with
  // the pressed button and its id.
  EXPECT_EQ(ui.TranscriptLines().back(),
            "msgbox: 確認 | 保存しますか？ | はい, いいえ*, キャンセル -> いいえ (7)");
  EXPECT_EQ(box.GetPressedId(), IDNO);
}

TEST(CCustomMessageBox, KeysAndClosing) {
  struct Case {
    const char* name;
    unsigned style;
    std::vector<DialogStep> steps;
    int result;
    bool stayedOpen;  // the steps did not end it (the backend then reports and closes it)
  };
  // Escape and closing need a button to stand for them: Cancel where there is one, or OK when it
  // is the only button. Yes/No (0x24) and Abort/Retry/Ignore (2) have neither, so Escape does
  // nothing there. For 0x123 the focus starts on the second button, so Right reaches the third and
  // a second Right wraps to the first. 0x223 makes the third button the default.
  const Case cases[] = {
      {"0x123: Escape gives Cancel", 0x123, {PressKey(VK_ESCAPE)}, IDCANCEL, false},
      {"0x123: closing gives Cancel", 0x123, {CloseWindow()}, IDCANCEL, false},
      {"0x123: Enter presses the default いいえ", 0x123, {PressKey(VK_RETURN)}, IDNO, false},
      {"0x123: Tab then Enter presses キャンセル", 0x123, {PressKey(VK_TAB), PressKey(VK_RETURN)},
       IDCANCEL, false},
      {"0x123: Left then Enter presses はい", 0x123, {PressKey(VK_LEFT), PressKey(VK_RETURN)},
       IDYES, false},
      {"0x123: Right wraps from the last button to the first", 0x123,
       {PressKey(VK_RIGHT), PressKey(VK_RIGHT), PressKey(VK_RETURN)}, IDYES, false},
      {"0x123: Alt+Y presses はい", 0x123, {TypeChar(u'y', true)}, IDYES, false},
      {"0x123: a letter with no button does nothing", 0x123, {TypeChar(u'q')}, IDCANCEL, true},
      {"0x24: Escape does nothing", 0x24, {PressKey(VK_ESCAPE)}, IDCANCEL, true},
      {"0x24: closing is greyed", 0x24, {CloseWindow()}, IDCANCEL, true},
      {"0x24: Enter on はい gives Yes", 0x24, {PressKey(VK_RETURN)}, IDYES, false},
      {"0: Escape gives OK", 0, {PressKey(VK_ESCAPE)}, IDOK, false},
      {"0: Enter in the text field gives OK", 0, {FocusItem(kField), PressKey(VK_RETURN)}, IDOK,
       false},
      {"0: closing gives OK", 0, {CloseWindow()}, IDOK, false},
      {"1: Escape gives Cancel", 1, {PressKey(VK_ESCAPE)}, IDCANCEL, false},
      {"1: Enter in the text field does nothing", 1, {FocusItem(kField), PressKey(VK_RETURN)},
       IDCANCEL, true},
      {"2: typing r gives Retry", 2, {TypeChar(u'R')}, IDRETRY, false},
      {"2: Escape does nothing", 2, {PressKey(VK_ESCAPE)}, IDCANCEL, true},
      {"5: Escape gives Cancel", 5, {PressKey(VK_ESCAPE)}, IDCANCEL, false},
      {"0x223: the third button is the default", 0x223, {PressKey(VK_RETURN)}, IDCANCEL, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    ui.Answer(61000, c.steps);
    CCustomMessageBox box;
    const int result = box.Show(u"text", u"", c.style);
    // When the steps do not end the box, the backend closes it, so the returned value says nothing
    // about the keys and only the error is checked.
    if (c.stayedOpen) {
      ASSERT_EQ(ui.Errors().size(), 1u);
      EXPECT_NE(ui.Errors()[0].find(u"left open"), std::u16string::npos);
    } else {
      EXPECT_EQ(result, c.result);
      EXPECT_TRUE(ui.Errors().empty());
    }
  }
}

TEST(CCustomMessageBox, HelpButtonNeedsTopicAndFile) {
  {
    SCOPED_TRACE("topic without help file: no Help button");
    ScriptedUi ui;
    Shown shown;
    ui.Answer(61000, {Capture(shown), PressKey(VK_ESCAPE)});
    CCustomMessageBox box;
    // A topic is passed but SetHelpFile was not called, so just OK and Cancel are shown.
    box.DoModal(u"a", u"t", MB_OKCANCEL, 10373);
    EXPECT_EQ(shown.captions.size(), 2u);
  }
  {
    SCOPED_TRACE("both: Help is rightmost; h and F1 open help and keep the box");
    ScriptedUi ui;
    Shown shown;
    // Starts as false, so the check below also fails if the inspection step is not played.
    bool open = false;
    // The inspection comes after h and F1 to show that neither ended the box. Two Tabs then move
    // from OK to Help, Enter opens help a third time, and Escape finally closes the box.
    ui.Answer(61000, {Capture(shown), TypeChar(u'h'), PressF1(),
                      InspectDialog([&](DialogWindow& d) { open = !d.Ended(); }),
                      PressKey(VK_TAB), PressKey(VK_TAB),  // OK -> キャンセル -> Help
                      PressKey(VK_RETURN), PressKey(VK_ESCAPE)});
    CCustomMessageBox box;
    box.SetHelpFile(u"C:\\t\\vnktHelp.chm");
    // Help was the last button pressed, yet the result is that of Escape: opening help does not
    // count as an answer.
    EXPECT_EQ(box.DoModal(u"a", u"t", MB_OKCANCEL, 10373), IDCANCEL);
    ASSERT_EQ(shown.captions.size(), 3u);
    EXPECT_EQ(shown.captions.back(), u"ヘルプ(&H)");
    EXPECT_TRUE(open);
    const auto lines = ui.TranscriptLines();
    // Three help lines and the closing line of the box itself.
    ASSERT_EQ(lines.size(), 4u);
    for (int i = 0; i < 3; ++i) EXPECT_EQ(lines[i], "help: C:\\t\\vnktHelp.chm#10373");
  }
}

TEST(CCustomMessageBox, FitsItsText) {
  std::u16string twentyLines, nineteenLines;
  // Twenty lines ending in CR and a last one without make 21, two more than the window can show.
  for (int i = 0; i < 20; ++i) twentyLines += u"x\r";
  twentyLines += u"x";
  for (int i = 0; i < 18; ++i) nineteenLines += u"x\r";
  nineteenLines += u"x";
  // Narrowing keeps two lines down to 11 characters (248 pixels); widened
  // again by 50 pixels, line 2 would begin with "。" at 13 characters, so
  // the field goes on in 3-pixel steps to 12 characters (283 pixels).
  const std::u16string punctuation = U("あああああああああああああ。いいいいいいい");
  // Client heights are lines * 22 + 5: two lines give 49 and nineteen give 423. The window is 28
  // pixels wider than the field without an icon and 72 with one, as in 145 + 28 = 173 and 283 + 72
  // = 355. The last row shows the width before the line start test, 248 + 50 = 298; five steps of
  // 3 pixels lead from there to 283.
  struct Case {
    const char* name;
    std::u16string text;
    unsigned style;
    std::int64_t topic;
    bool lineStartCheck;
    std::size_t lines;
    long clientHeight;
    long fieldWidth;
    long windowWidth;
    bool scroll;
  };
  const Case cases[] = {
      {"an empty text shows two lines, narrowed to the row + 20 + 50", u"", 0, 0, true, 1, 49,
       145, 173, false},
      {"trailing empty lines are dropped; a CR breaks", u"a\rb\r\r\r", 0, 0, true, 2, 49, 145,
       173, false},
      {"the Help button widens the smallest width", u"a", 0, 1, true, 1, 49, 250, 278, false},
      {"more lines than fit: 19 shown with a scroll bar, not narrowed", twentyLines, 0, 0, true,
       21, 19 * 22 + 5, 392, 420, true},
      {"exactly 19 lines are not narrowed", nineteenLines, 0, 0, true, 19, 19 * 22 + 5, 392, 420,
       false},
      {"no line begins with a closing mark", punctuation, 0x40, 0, true, 2, 49, 283, 355, false},
      {"the installer's form skips that test", punctuation, 0x40, 0, false, 2, 49, 298, 370,
       false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ScriptedUi ui;
    Shown shown;
    ui.Answer(61000, {Capture(shown), CloseWindow()});
    CCustomMessageBox box;
    // The help file is set for every row, so the topic number alone decides whether Help appears.
    box.SetHelpFile(u"h.chm");
    // Must be set before DoModal, since the field is measured and sized inside that call.
    box.SetLineStartCheck(c.lineStartCheck);
    box.DoModal(c.text, u"", c.style, c.topic);
    // This counts displayed lines, wrapped ones included. An empty text still counts as one line,
    // although the field is never made lower than two.
    EXPECT_EQ(shown.lines.size(), c.lines);
    EXPECT_EQ(shown.fieldClientHeight, c.clientHeight);
    EXPECT_EQ(shown.fieldWidth, c.fieldWidth);
    EXPECT_EQ(shown.windowWidth, c.windowWidth);
    EXPECT_EQ(shown.scroll, c.scroll);
    for (const auto& line : shown.lines)
      EXPECT_TRUE(!c.lineStartCheck || line.empty() || line[0] != u'。') << S(line);
  }
}

TEST(CCustomMessageBox, NoIconMeansEqualMarginsAndNothingDrawn) {
  ScriptedUi ui;
  long left = 0, right = 0;
  Shown shown;
  ui.Answer(61000, {Capture(shown), InspectDialog([&](DialogWindow& d) {
                      left = GetDlgItemRect(d, kField).left;
                      right = GetClientWidth(d) - GetDlgItemRect(d, kField).right;
                    }),
                    PressKey(VK_RETURN)});
  CCustomMessageBox box;
  // Takes only a text and brings its own icon, which is checked by the picture id below.
  box.ShowInfoText(u"");  // information icon, empty title
  EXPECT_EQ(shown.title, u"");
  ASSERT_EQ(shown.icons.size(), 1u);
  EXPECT_EQ(shown.icons[0].resourceId, 61101);

  Shown plain;
  ui.Answer(61000, {Capture(plain), InspectDialog([&](DialogWindow& d) {
                      left = GetDlgItemRect(d, kField).left;
                      right = GetClientWidth(d) - GetDlgItemRect(d, kField).right;
                    }),
                    PressKey(VK_RETURN)});
  box.Show(u"x", u"", MB_OK);
  EXPECT_TRUE(plain.icons.empty());
  // Both variables now hold the margins of the second box, the one without an icon, where the
  // field may use the full width.
  EXPECT_EQ(left, right);
}

TEST(CCustomMessageBox, WindowThatCannotBeMadeReturnsThePreviousResult) {
  ScriptedUi ui;
  CCustomMessageBox box;
  ui.FailWindowCreation(true);
  // A box that has not been answered yet starts out with Cancel as its result.
  EXPECT_EQ(box.Show(u"a", u"", MB_YESNO), IDCANCEL);  // a new box
  ui.FailWindowCreation(false);
  // A text answer names the button by its caption, without the access key.
  ui.Answer(61000, u"はい");
  EXPECT_EQ(box.Show(u"a", u"", MB_YESNO), IDYES);
  ui.FailWindowCreation(true);
  // The earlier Yes comes back although this style has no Yes button. After a failed window the
  // returned id may therefore lie outside the requested set.
  EXPECT_EQ(box.Show(u"a", u"", MB_OKCANCEL), IDYES);
}

TEST(CCustomMessageBox, AnswersFileLineAndPrintedLine) {
  // Each line of the stream answers one dialog by button caption.
  std::istringstream answers("いいえ\n");
  AnswerUi ui(&answers, nullptr, nullptr);
  std::vector<std::string> printed;
  // The sink must be in place before Show, because the entry is passed on while the box is being
  // answered.
  ui.SetSink([&](const TranscriptEntry& e) { printed.push_back(e.Line()); });
  CCustomMessageBox box;
  EXPECT_EQ(box.Show(u"1行目\r2行目", u"varnoke", 0x123), IDNO);
  ASSERT_EQ(printed.size(), 1u);
  // The CR in the message is printed as a slash between spaces, so that one box stays on one
  // output line.
  EXPECT_EQ(printed[0], "msgbox: varnoke | 1行目 / 2行目 | はい, いいえ*, キャンセル -> いいえ (7)");
}
