// foundation/ui/DialogControls.h - the small operations every dialog uses on its controls.
//
// Each takes the dialog and a control id (or the window itself) and reads or
// changes one thing. An id that names no control of the dialog reads as
// empty (texts ""), 0 (sizes), -1 (selections) or false, and writes nothing.
// Rectangles of items are in the dialog's client coordinates; moves take
// effect at once. All run on the dialog's thread.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/strings/BstrList.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/DialogWindow.h"
#include "platform/ui/UiFont.h"

using platform::DialogWindow;

// ---- Lists and check boxes ------------------------------------------------------
void AddComboString(DialogWindow& dlg, int id, std::u16string_view text);
void AddListString(DialogWindow& dlg, int id, std::u16string_view text);
void ResetListContent(DialogWindow& dlg, int id);
/// Selected index of a combo box or list box, -1 for none.
[[nodiscard]] int GetComboCurSel(const DialogWindow& dlg, int id);
[[nodiscard]] int GetListCurSel(const DialogWindow& dlg, int id);
/// Selects an index (-1 clears); an index outside the list clears too.
void SetComboCurSel(DialogWindow& dlg, int id, int index);
void SetListCurSel(DialogWindow& dlg, int id, int index);
void SetDlgButtonCheck(DialogWindow& dlg, int id, bool checked);
/// Checks `checkId` and unchecks the other ids from firstId to lastId.
void CheckRadioButtonOf(DialogWindow& dlg, int firstId, int lastId, int checkId);
/// True when checked, also for the third (indeterminate) state.
[[nodiscard]] bool IsDlgItemChecked(const DialogWindow& dlg, int id);

// ---- Texts ----------------------------------------------------------------------
/// The item's whole text, up to its text limit for an edit (an edit limited
/// to 100 characters and holding 100 gives all 100).
[[nodiscard]] std::u16string GetDlgItemTextBstr(const DialogWindow& dlg, int id);
/// The text of the edit field inside a combo box (same rule).
[[nodiscard]] std::u16string GetComboEditText(const DialogWindow& dlg, int id);
void SetDlgItemTextBstr(DialogWindow& dlg, int id, std::u16string_view text);
void SetWindowTextBstr(platform::Window& wnd, std::u16string_view text);
/// Every visual line of a multi-line edit, each whole.
[[nodiscard]] BstrList GetEditLines(const DialogWindow& dlg, int id);
/// The number of visual lines of an edit (1 for an empty text).
[[nodiscard]] int GetEditLineCount(const DialogWindow& dlg, int id);
/// Replaces the selection of an edit with `text` (no limit, not undoable).
void ReplaceSelDlgItem(DialogWindow& dlg, int id, std::u16string_view text);
void LimitTextDlgItem(DialogWindow& dlg, int id, int limit);
void LimitTextComboEdit(DialogWindow& dlg, int id, int limit);
void SelectAllDlgItem(DialogWindow& dlg, int id);
/// The caret after the text (selection from 32767 clamped to the end).
void CaretToEndDlgItem(DialogWindow& dlg, int id);
void CaretToStartDlgItem(DialogWindow& dlg, int id);
void HideDlgItemCaret(DialogWindow& dlg, int id);

// ---- State and focus ------------------------------------------------------------
void EnableDlgItem(DialogWindow& dlg, int id, bool enable);
void HideDlgItem(DialogWindow& dlg, int id);
void SetFocusDlgItem(DialogWindow& dlg, int id);
/// Makes `id` the default push button and gives it the focus.
void SetDefIdAndFocus(DialogWindow& dlg, int id);
/// Gives a window (a control) a new control id.
void SetDlgCtrlIdOf(HWND wnd, int id);
/// The window of an item, nullptr for an unknown id.
[[nodiscard]] HWND GetDlgItemHwnd(DialogWindow& dlg, int id);
/// Detaches the input method from an edit, or from a combo box's edit field.
void DisableImeDlgItem(DialogWindow& dlg, int id);
void DisableImeComboEdit(DialogWindow& dlg, int id);
void SetTopmost(platform::Window& wnd);
void SetNotTopmost(platform::Window& wnd);
/// Sends a message to an item; the stand-in knows none, and answers 0.
std::intptr_t SendDlgItemMsg(DialogWindow& dlg, int id, unsigned msg, std::uintptr_t wParam,
                             std::intptr_t lParam);

// ---- Up-down controls -------------------------------------------------------------
[[nodiscard]] int GetUpDownPos(const DialogWindow& dlg, int id);
/// Sets the position, clamped to the range.
void SetUpDownPos(DialogWindow& dlg, int id, int pos);
void SetUpDownRange(DialogWindow& dlg, int id, int low, int high);

// ---- Geometry ---------------------------------------------------------------------
[[nodiscard]] RECT GetDlgItemRect(const DialogWindow& dlg, int id);
[[nodiscard]] long GetDlgItemHeight(const DialogWindow& dlg, int id);
[[nodiscard]] long GetDlgItemWidth(const DialogWindow& dlg, int id);
/// Height of an item's client area (its rectangle less its border).
[[nodiscard]] long GetDlgItemClientHeight(const DialogWindow& dlg, int id);
[[nodiscard]] RECT GetClientRectOf(const platform::Window& wnd);
[[nodiscard]] long GetClientHeight(const platform::Window& wnd);
[[nodiscard]] long GetClientWidth(const platform::Window& wnd);
[[nodiscard]] long GetWindowHeight(const platform::Window& wnd);
[[nodiscard]] long GetWindowWidth(const platform::Window& wnd);
void MoveDlgItemToRect(DialogWindow& dlg, int id, const RECT& rect);
void MoveDlgItemByX(DialogWindow& dlg, int id, long dx);
void MoveDlgItemByY(DialogWindow& dlg, int id, long dy);
void ResizeDlgItemVert(DialogWindow& dlg, int id, long dTop, long dBottom);
void MoveWindowBy(platform::Window& wnd, long dy);
void ResizeWindowHorz(platform::Window& wnd, long dLeft, long dRight);
void ResizeWindowVert(platform::Window& wnd, long dTop, long dBottom);

// ---- Fonts ------------------------------------------------------------------------
/// size * LOGPIXELSY / 72, integer division: 17 points are 22 pixels at 96
/// dots per inch and 34 at 144.
[[nodiscard]] int PointsToPixels(int points, int logPixelsY);
/// The user-interface font ("Yu Gothic UI", weight 400, Shift-JIS, proof
/// quality, fixed pitch, modern family) of `points` at `logPixelsY`. A value:
/// the caller owns its copy.
[[nodiscard]] platform::UiFont CreateUiFont(int points, int logPixelsY);
/// Gives an item the user-interface font of `points` at the dialog's
/// LOGPIXELSY and repaints it. The item keeps its own copy of the font.
void SetDlgItemUiFont(DialogWindow& dlg, int id, int points);
/// The cell height of the item's font.
[[nodiscard]] int GetDlgItemFontHeight(const DialogWindow& dlg, int id);
