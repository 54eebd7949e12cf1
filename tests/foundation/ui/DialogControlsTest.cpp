/*
 * Checks the small helpers behind the dialogs: font sizes, access to edit controls, the clipboard,
 * icon pictures and the hook that centres a file dialog. The edit helpers need live controls, so a
 * minimal dialog is opened and the checks run inside one of its scripted steps. The others are
 * called directly or through the scripted interface, whose public fields show the effect.
 */
#include "foundation/ui/DialogControls.h"

#include <gtest/gtest.h>

#include "foundation/ui/Clipboard.h"
#include "foundation/ui/FileDialogHook.h"
#include "foundation/ui/ResourcePicture.h"
#include "foundation/ui/VariantBool.h"
#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using namespace platform;

namespace {
// The template is a function static, so the returned reference stays valid for every dialog made
// from it. It has a multi-line edit (10), a single-line edit (11) and an OK button, whose id 1 is
// IDOK.
const DialogTemplate& PlainTemplate() {
  static const DialogTemplate t{
      700, u"c", u"Yu Gothic UI", 9, 200, 100, kDlgCaption,
      {{10, ControlKind::Edit, u"", 0, 0, 100, 40, kMultiLine},
       {11, ControlKind::Edit, u"", 0, 50, 100, 12, kStyleNone},
       {1, ControlKind::DefPushButton, u"OK", 0, 80, 40, 14, kStyleNone}}};
  return t;
}
// The class hands itself to its base as a template argument, so the base can reach the static
// GetDialogTemplate without a virtual call.
class Plain : public CDialogImpl<Plain> {
 public:
  static const DialogTemplate& GetDialogTemplate() { return PlainTemplate(); }
};
}  // namespace

// A Windows variant boolean stores true as -1; a plain 1 does not count as true. This is checked
// while compiling.
static_assert(IsVariantTrue(-1) && !IsVariantTrue(1) && !IsVariantTrue(0));

TEST(DialogControls, PointsToPixelsUsesIntegerDivision) {
  // 17 * 96 / 72 is 22.67 and is cut to 22, while 17 * 144 / 72 is exactly 34.
  EXPECT_EQ(PointsToPixels(17, 96), 22);
  EXPECT_EQ(PointsToPixels(17, 144), 34);
  const UiFont f = CreateUiFont(17, 144);
  EXPECT_EQ(f.height, 34);
  EXPECT_EQ(f.face, u"Yu Gothic UI");
}

TEST(DialogControls, TextsAndLinesOfEdits) {
  ScriptedUi ui;
  ui.Answer(700, {InspectDialog([](DialogWindow& d) {
                    const std::u16string hundred(100, u'5');
                    LimitTextDlgItem(d, 11, 100);
                    // A text exactly as long as the limit must be kept whole.
                    SetDlgItemTextBstr(d, 11, hundred);
                    EXPECT_EQ(GetDlgItemTextBstr(d, 11), hundred);

                    // 150 pixels wide at 22 pixels per character: 6 per line.
                    SetDlgItemUiFont(d, 10, 17);
                    SetDlgItemTextBstr(d, 10, testing_text::U("ああ\r\nいいいいいいいい"));
                    // The CR LF ends the first line, and the eight characters after it wrap into 6
                    // and 2, which makes three lines.
                    const BstrList lines = GetEditLines(d, 10);
                    ASSERT_EQ(lines.Count(), 3);
                    EXPECT_EQ(lines.GetAt(1), testing_text::U("いいいいいい"));
                    EXPECT_EQ(lines.GetAt(2), testing_text::U("いい"));
                    EXPECT_EQ(GetEditLineCount(d, 10), 3);
                    EXPECT_EQ(GetDlgItemFontHeight(d, 10), 22);

                    SetDlgItemTextBstr(d, 11, u"abc");
                    // With the caret behind the text and nothing selected, ReplaceSelDlgItem
                    // inserts, so "abc" becomes "abcd".
                    CaretToEndDlgItem(d, 11);
                    ReplaceSelDlgItem(d, 11, u"d");
                    EXPECT_EQ(GetDlgItemTextBstr(d, 11), u"abcd");
                    ResizeDlgItemVert(d, 11, 2, 10);
                    // The height grows by the difference of the two amounts passed, 10 - 2 = 8.
                    EXPECT_EQ(GetDlgItemHeight(d, 11), 18 + 8);
                  }),
                  PressKey(VK_RETURN)});
  Plain dlg;
  dlg.DoModal();
  EXPECT_TRUE(ui.Errors().empty());
}

TEST(CopyTextToClipboard, PlacesTextOrReportsFailure) {
  ScriptedUi ui;
  // An empty text is a valid one: the call succeeds and the clipboard then holds an empty string.
  EXPECT_TRUE(CopyTextToClipboard(u""));
  EXPECT_EQ(ui.clipboardText, std::u16string(u""));
  EXPECT_TRUE(CopyTextToClipboard(u"G06F"));
  EXPECT_EQ(ui.clipboardText, std::u16string(u"G06F"));
  // Fixed: a clipboard held by another program used to be reported as success.
  ui.clipboardLocked = true;
  EXPECT_FALSE(CopyTextToClipboard(u"new"));
  // A failed copy leaves the earlier text in place, and the clipboard must not stay open
  // afterwards.
  EXPECT_EQ(ui.clipboardText, std::u16string(u"G06F"));
  EXPECT_FALSE(ui.clipboardOpen);
}

TEST(ResourcePicture, IconsMeasureAndUnknownIdsDrawNothing) {
  for (int id : {61101, 61102, 61103, 61104}) {
    SCOPED_TRACE(id);
    long w = 0, h = 0;
    GetResourcePictureSize(id, w, h);
    EXPECT_EQ(w, 96);
    EXPECT_EQ(h, 96);
  }
  // Starting from 1 shows that the function really writes zeros for an unknown id and does not
  // just leave the variables alone.
  long w = 1, h = 1;
  GetResourcePictureSize(12345, w, h);
  EXPECT_EQ(w, 0);
  EXPECT_EQ(h, 0);
  DeviceContext dc;
  // The unknown id leaves no trace on the device context, so the one recorded picture belongs to
  // the second call.
  DrawResourcePicture(&dc, 12345, RECT{0, 0, 10, 10});
  DrawResourcePicture(&dc, 61101, RECT{0, 0, 10, 10});
  ASSERT_EQ(dc.drawn.size(), 1u);
  EXPECT_EQ(dc.drawn[0].resourceId, 61101);
}

TEST(CenterFileDialogHook, CentresOnTheDesktopAtInitDone) {
  ScriptedUi ui;
  // The odd desktop size leaves a remainder in both directions: 1361 / 2 gives 680 and 661 / 2
  // gives 330.
  ui.screen.desktop = RECT{0, 0, 1921, 1081};
  // No file name means that the user cancels; the hook has still placed the window by then.
  ui.AnswerFileDialog(std::nullopt);
  OPENFILENAMEW ofn;
  ofn.hook = CenterFileDialogHook;
  GetSaveFileNameW(ofn);
  // 560 x 420: ((1921 - 560) / 2, (1081 - 420) / 2) with integer division.
  EXPECT_EQ(ui.TranscriptLines()[0],
            "filedialog: save  (folder \"\", name \"\", filter \"\") -> cancel (at 680,330)");

  Window w;
  w.rect = RECT{5, 5, 105, 55};
  NMHDR other;
  // A notification with another code than the end of initialisation must return 0 and leave the
  // window where it is.
  other.code = 0;
  EXPECT_EQ(CenterFileDialogHook(&w, WM_NOTIFY, 0, reinterpret_cast<std::intptr_t>(&other)), 0u);
  EXPECT_EQ(w.rect.left, 5);
}
