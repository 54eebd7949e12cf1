// platform/ui/Window.h - windows and controls as state.
//
// A Window is what the kernel can observe and change of a window: its id,
// text, rectangle, visibility, enabled state and font. A Control adds what
// the common controls hold (check state, list items and selection, edit
// selection and limit, up-down and progress positions). Nothing is drawn;
// every change is a field change that tests read back.
//
// HWND is a pointer to a Window owned by its dialog (controls) or by the code
// that runs the dialog; it stays valid until the dialog is destroyed.
// Rectangles: a dialog's rectangle is in screen pixels, a control's in its
// dialog's client coordinates.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/DialogTemplate.h"
#include "platform/ui/UiFont.h"
#include "platform/ui/WinUiTypes.h"

namespace platform {

class Window {
 public:
  Window() = default;
  virtual ~Window() = default;
  // A window is identified by its address (HWND): copying would split it.
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  int id = 0;                ///< control id (0 for a top-level window)
  std::u16string text;       ///< title or control text; line breaks are CR LF
  RECT rect;                 ///< see the file comment for the coordinates
  bool visible = true;
  bool enabled = true;
  bool topmost = false;
  UiFont font;
  Window* parent = nullptr;  ///< the dialog of a control, the owner of a dialog
  int paintCount = 0;        ///< how often the window was repainted at once
  int textSetCount = 0;      ///< how often `SetText` changed or re-set the text
  /// The window class, as FindWindowExW matches it; empty for dialogs and
  /// their controls.
  std::u16string className;
  /// Child windows other than a dialog's controls (the parts of the common
  /// file dialogs), in creation order; not owned.
  std::vector<Window*> children;

  /// Sets the text (as WM_SETTEXT: no limit applies) and counts the call.
  void SetText(std::u16string_view value);
  /// The client rectangle in the window's own coordinates (0,0 at top left).
  [[nodiscard]] virtual RECT ClientRect() const;

  /// A message sent to the window with SendMessageW. The default does
  /// nothing and answers 0; a window that acts on messages overrides it.
  virtual std::intptr_t OnMessage(unsigned msg, std::uintptr_t wParam, std::intptr_t lParam);
  /// A control of this window reports a notification (WM_NOTIFY from child
  /// `id`). The default does nothing; a dialog hands it to its OnNotify
  /// while it runs.
  virtual void ControlNotify(int /*id*/, int /*code*/) {}

 protected:
  /// Called after SetText set the text (a control that keeps more than the
  /// text brings the rest in line).
  virtual void AfterSetText() {}
};

class Control : public Window {
 public:
  ControlKind kind = ControlKind::Static;
  std::uint32_t style = kStyleNone;
  int check = BST_UNCHECKED;           ///< check boxes and radio buttons
  bool isDefault = false;              ///< push button drawn as the default
  std::vector<std::u16string> items;   ///< combo and list boxes; a tab control's tabs
  int curSel = -1;                     ///< combo and list boxes, tab controls; -1 for none
  std::size_t selStart = 0, selEnd = 0;  ///< edit selection, code units
  std::size_t limit = 30000;           ///< edit text limit (EM_LIMITTEXT)
  bool imeDetached = false;            ///< ImmAssociateContext(item, nullptr)
  bool caretHidden = false;
  bool vscroll = false;                ///< shows a vertical scroll bar
  int rangeLow = 0, rangeHigh = 100;   ///< up-down and progress ranges
  int pos = 0;                         ///< up-down or progress position
  std::vector<int> posHistory;         ///< every position set on a progress bar
  int image = 0;                       ///< picture resource shown on a button (BM_SETIMAGE), 0 none
  std::u16string toolTip;              ///< text of a tooltip attached to the control

  [[nodiscard]] bool IsEdit() const;
  [[nodiscard]] bool IsButton() const;  ///< push, check, radio
  [[nodiscard]] bool IsPushButton() const;
  [[nodiscard]] bool IsMultiLine() const { return (style & kMultiLine) != 0; }
  [[nodiscard]] RECT ClientRect() const override;

  /// The visual lines of the control's text: for a multi-line edit, as it
  /// wraps at its client width in its font (WrapLines); otherwise one line.
  [[nodiscard]] std::vector<std::u16string> Lines() const;
  /// Replaces the selection with `typed` as a user types it: read-only edits
  /// refuse, the text limit cuts what does not fit, a lower-case edit
  /// (kLowerCase) lowers every upper-case Latin, Greek and Cyrillic letter of
  /// either width, the caret ends after the insertion. Returns true when the
  /// text changed.
  bool TypeText(std::u16string_view typed);
  /// The editing keys of an edit, as its window handles them: Left, Right,
  /// Home and End move the caret (with Shift they move the selection's
  /// active end, selEnd); Delete removes the selection or the character
  /// after the caret, Backspace the selection or the character before it (a
  /// surrogate pair counts as one character; a read-only edit removes
  /// nothing). Other keys do nothing. Returns true when the text changed.
  bool EditKey(unsigned vk, bool shift);
  /// Sets the selection (EM_SETSEL), both ends clamped to the text; the
  /// anchor is `start`, the active end `end`.
  virtual void SetSelection(std::size_t start, std::size_t end);
  /// Whether the control tells its dialog about a change of its text
  /// (EN_CHANGE): an edit always does, a rich edit only when asked.
  [[nodiscard]] virtual bool ReportsChange() const { return true; }

 protected:
  /// Called just before characters [pos, pos + removed) are replaced by
  /// `inserted` characters through TypeText or EditKey.
  virtual void OnReplace(std::size_t /*pos*/, std::size_t /*removed*/, std::size_t /*inserted*/) {}

 private:
  void Replace(std::size_t pos, std::size_t count, std::u16string_view text);
};

/// A tab control's display area (TCM_ADJUSTRECT without the larger flag):
/// `rect` less 2 pixels of border on the left, right and bottom and, on top,
/// the row of tabs (the control's font height + 8 pixels) and 2 pixels of
/// border. Any coordinates; the result is in the same ones.
[[nodiscard]] RECT TabDisplayArea(const Control& tab, const RECT& rect);

/// A caption without its access-key marker: "いいえ(&N)" -> "いいえ",
/// "&Help" -> "Help", "a&&b" -> "a&b".
[[nodiscard]] std::u16string StripAccessKey(std::u16string_view caption);

}  // namespace platform

using HWND = platform::Window*;

/// The first window in `parent`'s children after `childAfter` (from the first
/// when it is null) whose class is `className` and whose text is `windowName`;
/// a null name matches any. nullptr when there is none or `parent` is null.
HWND FindWindowExW(HWND parent, HWND childAfter, const char16_t* className,
                   const char16_t* windowName);

/// Hands the message to the window's OnMessage and returns its answer; 0 for
/// a null window.
std::intptr_t SendMessageW(HWND wnd, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam);
