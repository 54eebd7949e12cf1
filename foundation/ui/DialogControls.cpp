/*
 * Finds a control in the dialog by its id and reads or changes the fields of the Control object
 * directly. The Item overloads do the lookup, and nearly all functions taking an id test its
 * pointer before use, so a missing control ends in a neutral value or no change. List and combo
 * selections share one setter, and text reads share one reader. No state is kept here between
 * calls, so everything a later call sees lives in the dialog, its controls or the window passed
 * in.
 */
#include "foundation/ui/DialogControls.h"

#include <algorithm>

#include "platform/ui/ShellServices.h"

using platform::Control;
using platform::ControlKind;

namespace {

Control* Item(DialogWindow& dlg, int id) { return dlg.GetDlgItem(id); }
const Control* Item(const DialogWindow& dlg, int id) { return dlg.GetDlgItem(id); }

// Cuts an edit's text on reading only: the control keeps the whole text, which can exceed the
// limit after ReplaceSelDlgItem. With a limit of 5 and the text "abcdefg", the result is "abcde".
// Other kinds of control are read without a cut.
std::u16string ReadText(const Control* c) {
  if (!c) return {};
  // The buffer is sized by the edit's limit plus its terminating zero, so a
  // full field is read whole.
  if (c->IsEdit() && c->text.size() > c->limit) return c->text.substr(0, c->limit);
  return c->text;
}

// Serves list boxes and combo boxes alike. An index equal to the item count is already outside, so
// with three items 2 selects the last one and 3 clears the selection. Clearing leaves the
// control's text as it was.
void SetSel(Control* c, int index) {
  if (!c) return;
  if (index < 0 || index >= static_cast<int>(c->items.size())) {
    c->curSel = -1;
    return;
  }
  c->curSel = index;
  // A combo box shows its selected item as its text, so the item is copied for GetComboEditText to
  // find. A list box has no such field and keeps its text.
  if (c->kind != ControlKind::ListBox) c->text = c->items[static_cast<std::size_t>(index)];
}

}  // namespace

void AddComboString(DialogWindow& dlg, int id, std::u16string_view text) {
  if (Control* c = Item(dlg, id)) c->items.emplace_back(text);
}
void AddListString(DialogWindow& dlg, int id, std::u16string_view text) {
  if (Control* c = Item(dlg, id)) c->items.emplace_back(text);
}
// The selection must go with the items, or curSel would index into an empty list. The text of a
// combo box is not touched.
void ResetListContent(DialogWindow& dlg, int id) {
  if (Control* c = Item(dlg, id)) {
    c->items.clear();
    c->curSel = -1;
  }
}
int GetComboCurSel(const DialogWindow& dlg, int id) {
  const Control* c = Item(dlg, id);
  return c ? c->curSel : -1;
}
int GetListCurSel(const DialogWindow& dlg, int id) { return GetComboCurSel(dlg, id); }
void SetComboCurSel(DialogWindow& dlg, int id, int index) { SetSel(Item(dlg, id), index); }
void SetListCurSel(DialogWindow& dlg, int id, int index) { SetSel(Item(dlg, id), index); }

void SetDlgButtonCheck(DialogWindow& dlg, int id, bool checked) {
  if (Control* c = Item(dlg, id)) c->check = checked ? BST_CHECKED : BST_UNCHECKED;
}
// Both ends of the range are included, and ids without a control are skipped. When checkId lies
// outside the range, every button in it ends up unchecked; when lastId is below firstId, nothing
// changes.
void CheckRadioButtonOf(DialogWindow& dlg, int firstId, int lastId, int checkId) {
  for (int id = firstId; id <= lastId; ++id)
    if (Control* c = Item(dlg, id)) c->check = (id == checkId) ? BST_CHECKED : BST_UNCHECKED;
}
bool IsDlgItemChecked(const DialogWindow& dlg, int id) {
  const Control* c = Item(dlg, id);
  return c && c->check != BST_UNCHECKED;
}

std::u16string GetDlgItemTextBstr(const DialogWindow& dlg, int id) {
  return ReadText(Item(dlg, id));
}
std::u16string GetComboEditText(const DialogWindow& dlg, int id) {
  return ReadText(Item(dlg, id));
}
void SetDlgItemTextBstr(DialogWindow& dlg, int id, std::u16string_view text) {
  if (Control* c = Item(dlg, id)) {
    c->SetText(text);
    // Offsets into the old text mean nothing in the new one, so the caret returns to the start.
    c->selStart = c->selEnd = 0;
  }
}
void SetWindowTextBstr(platform::Window& wnd, std::u16string_view text) { wnd.SetText(text); }

BstrList GetEditLines(const DialogWindow& dlg, int id) {
  BstrList lines;
  if (const Control* c = Item(dlg, id))
    for (const auto& line : c->Lines()) lines.Add(line);
  return lines;
}
// Tells a missing control (0) from an empty edit, which still has one line.
int GetEditLineCount(const DialogWindow& dlg, int id) {
  const Control* c = Item(dlg, id);
  return c ? static_cast<int>(c->Lines().size()) : 0;
}
void ReplaceSelDlgItem(DialogWindow& dlg, int id, std::u16string_view text) {
  Control* c = Item(dlg, id);
  if (!c) return;
  // The selection may run backwards or reach past a text that has since become shorter, so both
  // ends are ordered and clamped before replace, which throws when its start is beyond the end.
  // With selStart 8, selEnd 2 and a text of 5 units, a is 2 and b is 5.
  std::size_t a = std::min({c->selStart, c->selEnd, c->text.size()});
  std::size_t b = std::min(std::max(c->selStart, c->selEnd), c->text.size());
  c->text.replace(a, b - a, text);
  // The caret lands just behind the inserted text with nothing selected, so repeated calls append
  // one piece after another.
  c->selStart = c->selEnd = a + text.size();
  ++c->textSetCount;
}
// Negative limits are treated like 0, which also keeps them from turning into huge values when
// cast to size_t. Text already longer than the new limit stays in the control.
void LimitTextDlgItem(DialogWindow& dlg, int id, int limit) {
  // A limit of 0 means the largest limit, as EM_LIMITTEXT takes it.
  if (Control* c = Item(dlg, id)) c->limit = limit > 0 ? static_cast<std::size_t>(limit) : 0x7FFFFFFE;
}
void LimitTextComboEdit(DialogWindow& dlg, int id, int limit) { LimitTextDlgItem(dlg, id, limit); }
void SelectAllDlgItem(DialogWindow& dlg, int id) {
  if (Control* c = Item(dlg, id)) {
    c->selStart = 0;
    c->selEnd = c->text.size();
  }
}
void CaretToEndDlgItem(DialogWindow& dlg, int id) {
  if (Control* c = Item(dlg, id)) c->selStart = c->selEnd = std::min<std::size_t>(32767, c->text.size());
}
void CaretToStartDlgItem(DialogWindow& dlg, int id) {
  if (Control* c = Item(dlg, id)) c->selStart = c->selEnd = 0;
}
void HideDlgItemCaret(DialogWindow& dlg, int id) {
  if (Control* c = Item(dlg, id)) c->caretHidden = true;
}

void EnableDlgItem(DialogWindow& dlg, int id, bool enable) {
  if (Control* c = Item(dlg, id)) c->enabled = enable;
}
void HideDlgItem(DialogWindow& dlg, int id) {
  if (Control* c = Item(dlg, id)) c->visible = false;
}
void SetFocusDlgItem(DialogWindow& dlg, int id) { dlg.SetFocus(id); }
void SetDefIdAndFocus(DialogWindow& dlg, int id) {
  dlg.SetDefId(id);
  dlg.SetFocus(id);
}
// Takes the control itself instead of looking it up. The new id is not compared with those of
// other controls, so keeping ids unique is up to the caller.
void SetDlgCtrlIdOf(HWND wnd, int id) {
  if (wnd) wnd->id = id;
}
HWND GetDlgItemHwnd(DialogWindow& dlg, int id) { return Item(dlg, id); }
void DisableImeDlgItem(DialogWindow& dlg, int id) {
  if (Control* c = Item(dlg, id)) ImmAssociateContext(c, nullptr);
}
void DisableImeComboEdit(DialogWindow& dlg, int id) { DisableImeDlgItem(dlg, id); }
void SetTopmost(platform::Window& wnd) { wnd.topmost = true; }
void SetNotTopmost(platform::Window& wnd) { wnd.topmost = false; }
std::intptr_t SendDlgItemMsg(DialogWindow&, int, unsigned, std::uintptr_t, std::intptr_t) {
  return 0;
}

int GetUpDownPos(const DialogWindow& dlg, int id) {
  const Control* c = Item(dlg, id);
  return c ? c->pos : 0;
}
// The two bounds are sorted first because an up-down range may be reversed and std::clamp needs
// low <= high. With the range 100 to 0, a position of 130 becomes 100.
void SetUpDownPos(DialogWindow& dlg, int id, int pos) {
  if (Control* c = Item(dlg, id))
    c->pos = std::clamp(pos, std::min(c->rangeLow, c->rangeHigh), std::max(c->rangeLow, c->rangeHigh));
}
// The current position is not clamped again here. Set the range before the position, since
// SetUpDownPos clamps against whatever range is in force.
void SetUpDownRange(DialogWindow& dlg, int id, int low, int high) {
  if (Control* c = Item(dlg, id)) {
    c->rangeLow = low;
    c->rangeHigh = high;
  }
}

RECT GetDlgItemRect(const DialogWindow& dlg, int id) {
  const Control* c = Item(dlg, id);
  return c ? c->rect : RECT{};
}
long GetDlgItemHeight(const DialogWindow& dlg, int id) { return GetDlgItemRect(dlg, id).Height(); }
long GetDlgItemWidth(const DialogWindow& dlg, int id) { return GetDlgItemRect(dlg, id).Width(); }
long GetDlgItemClientHeight(const DialogWindow& dlg, int id) {
  const Control* c = Item(dlg, id);
  return c ? c->ClientRect().Height() : 0;
}
RECT GetClientRectOf(const platform::Window& wnd) { return wnd.ClientRect(); }
long GetClientHeight(const platform::Window& wnd) { return wnd.ClientRect().Height(); }
long GetClientWidth(const platform::Window& wnd) { return wnd.ClientRect().Width(); }
long GetWindowHeight(const platform::Window& wnd) { return wnd.rect.Height(); }
long GetWindowWidth(const platform::Window& wnd) { return wnd.rect.Width(); }
void MoveDlgItemToRect(DialogWindow& dlg, int id, const RECT& rect) {
  if (Control* c = Item(dlg, id)) c->rect = rect;
}
void MoveDlgItemByX(DialogWindow& dlg, int id, long dx) {
  if (Control* c = Item(dlg, id)) {
    c->rect.left += dx;
    c->rect.right += dx;
  }
}
void MoveDlgItemByY(DialogWindow& dlg, int id, long dy) {
  if (Control* c = Item(dlg, id)) {
    c->rect.top += dy;
    c->rect.bottom += dy;
  }
}
// The edges move independently: dTop 10 with dBottom 0 makes the item 10 pixels shorter, while
// equal values move it without resizing.
void ResizeDlgItemVert(DialogWindow& dlg, int id, long dTop, long dBottom) {
  if (Control* c = Item(dlg, id)) {
    c->rect.top += dTop;
    c->rect.bottom += dBottom;
  }
}
void MoveWindowBy(platform::Window& wnd, long dy) {
  wnd.rect.top += dy;
  wnd.rect.bottom += dy;
}
void ResizeWindowHorz(platform::Window& wnd, long dLeft, long dRight) {
  wnd.rect.left += dLeft;
  wnd.rect.right += dRight;
}
void ResizeWindowVert(platform::Window& wnd, long dTop, long dBottom) {
  wnd.rect.top += dTop;
  wnd.rect.bottom += dBottom;
}

// Multiplying before dividing keeps the precision: 10 points at 96 dots per inch give 960 / 72 =
// 13, whereas 10 / 72 alone would already be 0.
int PointsToPixels(int points, int logPixelsY) { return points * logPixelsY / 72; }

platform::UiFont CreateUiFont(int points, int logPixelsY) {
  platform::UiFont f;
  f.face = u"Yu Gothic UI";
  f.height = PointsToPixels(points, logPixelsY);
  return f;
}
void SetDlgItemUiFont(DialogWindow& dlg, int id, int points) {
  if (Control* c = Item(dlg, id)) {
    // The font is sized for the resolution the dialog reports at this moment; a later change of
    // resolution needs another call.
    c->font = CreateUiFont(points, dlg.LogPixelsY());
    ++c->paintCount;
  }
}
int GetDlgItemFontHeight(const DialogWindow& dlg, int id) {
  const Control* c = Item(dlg, id);
  return c ? c->font.height : 0;
}
