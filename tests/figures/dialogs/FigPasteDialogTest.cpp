// Tests of dialog 263 in its normal and header-text-box modes.
#include "figures/dialogs/FigPasteDialog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/ScriptedUi.h"
#include "tests/support/TestText.h"

using testing_text::S;
using testing_text::U;

namespace {

using platform::ClickId;
using platform::DialogStep;
using platform::SelectIndex;
using platform::SetItemText;

// What the dialog showed when it opened.
struct Opened {
  // Expected texts throughout are UTF-8, so the dialog's UTF-16 texts pass through S before they
  // are stored and compared here.
  std::string caption, header, okText, checkText;
  std::vector<std::string> headerItems;
  bool numberEnabled = false, labelEnabled = false, dpiVisible = false, shrinkVisible = false;
  bool pageChecked = false, imeOff = false;
  std::size_t limit = 0;
  int focus = 0;
  long bottom = 0, checkTop = 0;
};

// Builds a script step that copies the open dialog's state into o. The lambda keeps a reference,
// so o must still exist when DoModal runs the step. The step has to be queued before the one that
// closes the dialog.
DialogStep Look(Opened& o) {
  return platform::InspectDialog([&o](platform::DialogWindow& w) {
    o.caption = S(w.text);
    const platform::Control* list = w.GetDlgItem(347);
    // A negative curSel means that no row is selected. It is recorded as an empty text, which is
    // what the case for stored code 0 expects, and the test also keeps a negative value from
    // becoming a huge index.
    o.header = list->curSel >= 0 ? S(list->items[static_cast<std::size_t>(list->curSel)]) : "";
    for (const auto& item : list->items) o.headerItems.push_back(S(item));
    o.okText = S(w.GetDlgItem(IDOK)->text);
    o.checkText = S(w.GetDlgItem(360)->text);
    o.numberEnabled = w.GetDlgItem(336)->enabled;
    o.labelEnabled = w.GetDlgItem(366)->enabled;
    // True only when both controls are visible.
    o.dpiVisible = w.GetDlgItem(358)->visible && w.GetDlgItem(363)->visible;
    o.shrinkVisible = w.GetDlgItem(334)->visible;
    o.pageChecked = w.GetDlgItem(360)->check == BST_CHECKED;
    o.imeOff = w.GetDlgItem(336)->imeDetached;
    o.limit = w.GetDlgItem(336)->limit;
    o.focus = w.FocusId();
    // Despite its name, bottom holds the window's height, so a different window position cannot
    // affect the comparison between two dialogs.
    o.bottom = w.rect.bottom - w.rect.top;
    o.checkTop = w.GetDlgItem(360)->rect.top;
  });
}

// Checks which header item a stored code opens on, and that the number field follows from that
// item. The modes differ: code 3 opens on 【図○】 in normal mode but on the empty text in text-box
// mode, and code 8 opens on 【図○】 in normal mode but on 【表○】 in text-box mode.
TEST(CFigPaste, OpensOnTheItemOfTheStoredCode) {
  const struct {
    const char* label;
    bool textBox;
    std::int64_t code;
    const char* shown;
    // False where the header takes no typed number: 挿入しない in normal mode and (空文字列) in text-box
    // mode. With nothing selected the field stays enabled.
    bool numberEnabled;
  } cases[] = {
      {"normal 1", false, 1, "【図○】", true},
      {"normal 3 opens on 【図○】", false, 3, "【図○】", true},
      {"normal 8 opens on 【図○】", false, 8, "【図○】", true},
      {"normal 4 disables the number", false, 4, "挿入しない", false},
      {"normal 7", false, 7, "【表○】", true},
      {"normal 0: nothing selected", false, 0, "", true},
      {"text box 2", true, 2, "Fig.○", true},
      {"text box 3 shows the empty text", true, 3, "(空文字列)", false},
      {"text box 4", true, 4, "(空文字列)", false},
      {"text box 5", true, 5, "【数○】", true},
      {"text box 7", true, 7, "【表○】", true},
      {"text box 8 shows 【表○】", true, 8, "【表○】", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::ScriptedUi ui;
    Opened o;
    // The script is queued before DoModal. Look comes first because IDCANCEL ends the dialog.
    ui.Answer(263, {Look(o), ClickId(IDCANCEL)});
    CFigPaste dlg;
    if (c.textBox) dlg.SetTextBoxMode();
    dlg.SetValues(c.code, true, 2, true);
    dlg.SetNumberText(u"12");
    dlg.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(o.header, c.shown);
    EXPECT_EQ(o.numberEnabled, c.numberEnabled);
    EXPECT_EQ(o.labelEnabled, c.numberEnabled);
    // The number field has the focus when it can be typed in. When it is disabled, no control is
    // expected to have the focus, which FocusId reports as 0.
    EXPECT_EQ(o.focus, c.numberEnabled ? 336 : 0);
    EXPECT_TRUE(o.imeOff);
    // The limit of 7 is what cuts a typed 123456789 to 1234567 in OkReturnsWhatWasChosen.
    EXPECT_EQ(o.limit, 7u);
    EXPECT_TRUE(o.pageChecked);
    EXPECT_EQ(dlg.IsOK(), 0);
  }
}

// Opens one dialog of each mode without calling SetValues, so the captions, items and positions
// come from the mode alone.
TEST(CFigPaste, EachModeHasItsCaptionsItemsAndLayout) {
  platform::ScriptedUi ui;
  Opened normal, box;
  // Both scripts carry the same dialog id and are used in the order queued: the first serves the
  // normal dialog a, the second the text-box dialog b. Swapping the DoModal calls would fill the
  // wrong records.
  ui.Answer(263, {Look(normal), ClickId(IDCANCEL)});
  ui.Answer(263, {Look(box), ClickId(IDCANCEL)});
  CFigPaste a;
  a.DoModal();
  CFigPaste b;
  b.SetTextBoxMode();
  b.DoModal();
  EXPECT_EQ(normal.caption, "イメージの貼付けの設定");
  EXPECT_EQ(normal.okText, "貼付け実行(&G)");
  EXPECT_EQ(normal.checkText, "イメージ貼付け後、改ページする(&P)");
  EXPECT_EQ(normal.headerItems, (std::vector<std::string>{"【図○】", "Fig.○", "(ファイル名)", "挿入しない",
                                                          "【数○】", "【化○】", "【表○】", "(自動抽出)"}));
  EXPECT_TRUE(normal.dpiVisible && normal.shrinkVisible);
  EXPECT_EQ(box.caption, "番号ヘッダテキストボックスの挿入");
  EXPECT_EQ(box.okText, "挿入実行(&G)");
  EXPECT_EQ(box.checkText, "横向きイメージ用(&U)");
  EXPECT_EQ(box.headerItems,
            (std::vector<std::string>{"【図○】", "Fig.○", "(空文字列)", "【数○】", "【化○】", "【表○】"}));
  EXPECT_FALSE(box.dpiVisible || box.shrinkVisible);
  // List 358 is 21 pixels high: everything below it moves up by 2.6 times that, 54 pixels.
  EXPECT_EQ(normal.checkTop - box.checkTop, 54);
  // The window loses as much height as the check box moves up, so the space below the check box
  // stays the same in both modes.
  EXPECT_EQ(normal.bottom - box.bottom, 54);
}

// Runs a script that ends with OK and compares both the single getters and the GetSettings record
// with the same expected values, so the two ways of reading the result must agree.
TEST(CFigPaste, OkReturnsWhatWasChosen) {
  const struct {
    const char* label;
    bool textBox;
    std::int64_t code;
    // The last step must be the one that closes the dialog, since the inspection is inserted just
    // before it.
    std::vector<DialogStep> steps;
    // In normal mode the code is the row index plus 1, so row 2 gives 3 and row 7 gives 8. The
    // text-box list has no rows for codes 3 and 8, so its row 2 gives 4 and its last row, 5, gives
    // 7.
    std::int64_t header;
    const char* number;
    bool pageChange;
    // A chosen resolution row is returned as index plus 1, so row 5 gives 6. Without a choice,
    // normal mode returns the 3 passed to SetValues, while text-box mode returns 1 whatever was
    // passed.
    std::int64_t dpi;
    bool shrink;
    bool numberEnabledAfter;
  } cases[] = {
      {"as opened", false, 1, {ClickId(IDOK)}, 1, "5", false, 3, false, true},
      {"(ファイル名) chosen returns 3", false, 3, {SelectIndex(347, 2), ClickId(IDOK)}, 3, "5", false,
       3, false, false},
      {"(自動抽出) chosen returns 8", false, 1, {SelectIndex(347, 7), ClickId(IDOK)}, 8, "5", false, 3,
       false, false},
      {"挿入しない then 【数○】 enables the number again", false, 1,
       {SelectIndex(347, 3), SelectIndex(347, 4), ClickId(IDOK)}, 5, "5", false, 3, false, true},
      {"number typed beyond 7 characters is cut", false, 1,
       {SetItemText(336, u"123456789"), ClickId(IDOK)}, 1, "1234567", false, 3, false, true},
      {"resolution, shrink and page break", false, 1,
       {SelectIndex(358, 5), ClickId(334), ClickId(360), ClickId(IDOK)}, 1, "5", true, 6, true, true},
      {"an empty number is accepted", false, 2, {SetItemText(336, u""), ClickId(IDOK)}, 2, "", false,
       3, false, true},
      {"text box: 【表○】 returns 7", true, 8, {ClickId(IDOK)}, 7, "5", false, 1, false, true},
      {"text box: (空文字列) returns 4", true, 1, {SelectIndex(347, 2), ClickId(IDOK)}, 4, "5", false, 1,
       false, false},
      {"text box: stored 3 shows (空文字列), returns 4", true, 3, {ClickId(IDOK)}, 4, "5", false, 1,
       false, false},
      {"text box: landscape ticked", true, 6, {ClickId(360), ClickId(IDOK)}, 6, "5", true, 1, false,
       true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::ScriptedUi ui;
    bool numberEnabled = false;
    std::vector<DialogStep> steps = c.steps;
    // Placed before the final click so that it sees the effect of the case's own steps while the
    // dialog is still open. The position end() - 1 needs at least one step in the case.
    steps.insert(steps.end() - 1, platform::InspectDialog([&](platform::DialogWindow& w) {
                   numberEnabled = w.GetDlgItem(336)->enabled;
                 }));
    ui.Answer(263, steps);
    CFigPaste dlg;
    if (c.textBox) dlg.SetTextBoxMode();
    dlg.SetValues(c.code, false, 3, false);
    ImageFileEntry entry;
    // Here the number arrives through a file entry, while the opening test sets it as plain text
    // with SetNumberText.
    entry.Number = u"5";
    dlg.SetNumber(entry);
    dlg.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(numberEnabled, c.numberEnabledAfter);
    // A failed ASSERT leaves the whole test function, so the remaining cases do not run either.
    // The checks below make sense only after a confirmed dialog.
    ASSERT_EQ(dlg.IsOK(), 1);
    EXPECT_EQ(dlg.GetHeaderCode(), c.header);
    EXPECT_EQ(S(dlg.GetNumber()), c.number);
    // In text-box mode the same check box means a landscape image, and its tick is still returned
    // as PageChange.
    EXPECT_EQ(dlg.GetPageChange(), c.pageChange);
    const ImagePasteSettings s = dlg.GetSettings();
    EXPECT_FALSE(s.Series);
    EXPECT_EQ(s.HeaderCode, c.header);
    EXPECT_EQ(S(s.Number), c.number);
    EXPECT_EQ(s.PageChange, c.pageChange);
    EXPECT_EQ(s.DpiCode, c.dpi);
    EXPECT_EQ(s.DpiPctReduce, c.shrink);
    // This dialog has no file kind boxes, so all four kinds are expected as true.
    EXPECT_TRUE(s.Png && s.Gif && s.Bmp && s.Jpg);
    // The numbering, start number and order belong to the series dialog. A single paste returns -1
    // for each of them.
    EXPECT_EQ(s.NumCode, -1);
    EXPECT_EQ(s.StartNumber, -1);
    EXPECT_EQ(s.OrderCode, -1);
  }
}

// Each way of leaving without OK must give IsOK 0, and opening the help must not end the dialog,
// which is why the two help cases need a further step to close it.
TEST(CFigPaste, CancelCloseAndHelp) {
  const struct {
    const char* label;
    std::vector<DialogStep> steps;
    bool helped;
  } cases[] = {
      {"cancel", {ClickId(IDCANCEL)}, false},
      {"escape", {platform::PressKey(VK_ESCAPE)}, false},
      {"close box", {platform::CloseWindow()}, false},
      {"help button, then cancel", {ClickId(9), ClickId(IDCANCEL)}, true},
      {"F1, then close", {platform::PressF1(), platform::CloseWindow()}, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.label);
    platform::ScriptedUi ui;
    ui.Answer(263, c.steps);
    CFigPaste dlg;
    dlg.SetValues(2, true, 4, true);
    dlg.SetHelp(u"C:\\dot\\vnktHelp.chm", 10364);
    dlg.DoModal();
    EXPECT_TRUE(ui.Errors().empty());
    EXPECT_EQ(dlg.IsOK(), 0);
    const auto lines = ui.TranscriptLines();
    // The transcript joins the help file and topic number with "#". The empty test comes first so
    // that lines[0] is never read from an empty list, and cases without help must yield false
    // here.
    EXPECT_EQ(!lines.empty() && lines[0] == "help: C:\\dot\\vnktHelp.chm#10364", c.helped);
  }
}

}  // namespace
