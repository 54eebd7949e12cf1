// platform/ui/DialogTemplate.h - dialog resources as data.
//
// A DialogTemplate is what a resource script's DIALOGEX block says: the
// dialog's id, title, font, size and style, and its controls with ids, kinds,
// texts and rectangles in dialog units. Templates are immutable values; the
// resources/dialogs headers define one function per template, and a dialog
// class hands its template to CDialogImpl through `GetDialogTemplate()`.
//
// Dialog units become pixels through the font's base units under the fixed
// metric (UiFont.h): for a font of h pixels, one horizontal unit is
// (h / 2) / 4 pixels and one vertical unit h / 8 pixels, computed as
// x * (h / 2) / 4 and y * h / 8 with integer division.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/ui/WinUiTypes.h"

namespace platform {

enum class ControlKind {
  PushButton,
  DefPushButton,
  Edit,
  Static,
  Picture,  ///< a static placeholder for a drawn picture or icon
  CheckBox,
  AutoCheckBox,
  RadioButton,
  GroupBox,
  ComboBox,      ///< drop-down with an edit field
  ComboList,     ///< drop-down list without edit field
  ListBox,
  ProgressBar,
  UpDown,
  Tab,
  RichEdit,
  ListView,
};

/// Style bits of a control that change its behaviour in the model.
enum ControlStyle : std::uint32_t {
  kStyleNone = 0,
  kMultiLine = 1u << 0,
  kReadOnly = 1u << 1,
  kAutoVScroll = 1u << 2,
  kAutoHScroll = 1u << 3,
  kBorder = 1u << 4,      ///< 1-pixel border: the client area is 2 pixels smaller
  kTabStop = 1u << 5,
  kHidden = 1u << 6,      ///< not WS_VISIBLE at creation
  kDisabled = 1u << 7,
  kGroup = 1u << 8,
  kPassword = 1u << 9,
  kNumber = 1u << 10,
  kVScroll = 1u << 11,
  kSort = 1u << 12,
  kLowerCase = 1u << 13,  ///< an edit turns every letter typed into lower case
  /// SS_NOTIFY / BS_NOTIFY: a static reports clicks and double-clicks, a
  /// button its double-clicks.
  kNotify = 1u << 14,
  /// ES_WANTRETURN: Enter in a multi-line edit with the focus types a line
  /// break (CR LF) instead of pressing the default button.
  kWantReturn = 1u << 15,
};

struct ControlTemplate {
  int id = 0;
  ControlKind kind = ControlKind::Static;
  std::u16string text;
  int x = 0, y = 0, cx = 0, cy = 0;  ///< dialog units
  std::uint32_t style = kStyleNone;
};

/// Window style bits of the dialog itself.
enum DialogStyle : std::uint32_t {
  kDlgNone = 0,
  kDlgCaption = 1u << 0,     ///< title bar (and with it the window menu)
  kDlgSysMenu = 1u << 1,
  kDlgModalFrame = 1u << 2,
  kDlgCenter = 1u << 3,
  kDlgPopup = 1u << 4,
  kDlgChild = 1u << 5,       ///< a page inside another dialog
  kDlgBorder = 1u << 6,      ///< a thin border (1 pixel) around a window without caption or modal frame
};

struct DialogTemplate {
  int id = 0;
  std::u16string title;
  std::u16string fontFace = u"Yu Gothic UI";
  int fontPoints = 9;
  int cx = 0, cy = 0;  ///< client size in dialog units
  std::uint32_t style = kDlgCaption | kDlgSysMenu | kDlgModalFrame;
  std::vector<ControlTemplate> controls;

  /// The control with this id, or nullptr.
  [[nodiscard]] const ControlTemplate* Find(int controlId) const;
};

/// Dialog units to pixels for a dialog font of `fontHeight` pixels.
[[nodiscard]] RECT DialogUnitsToPixels(int x, int y, int cx, int cy, int fontHeight);

/// Frame thickness around a dialog's client area, in pixels, for its style:
/// 3 on the left, right and bottom; 3 + 23 on top with a caption, else 3;
/// 1 on every side for a thin border without caption or modal frame.
[[nodiscard]] RECT DialogFrame(std::uint32_t dialogStyle);

}  // namespace platform
