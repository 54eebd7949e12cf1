// platform/ui/WinUiTypes.h - the Windows-shaped user-interface names the kernel uses.
//
// Geometry (RECT, POINT, SIZE), message-box style flags and result ids, the
// virtual-key codes a dialog handler tests, and the few command and
// notification codes of the stand-ins. The values are those of the Windows
// headers' public contract, so kernel code compares and stores them as it
// would there. Nothing here holds state.
#pragma once

#include <cstdint>

struct RECT {
  long left = 0;
  long top = 0;
  long right = 0;
  long bottom = 0;
  [[nodiscard]] long Width() const { return right - left; }
  [[nodiscard]] long Height() const { return bottom - top; }
  friend bool operator==(const RECT&, const RECT&) = default;
};

struct POINT {
  long x = 0;
  long y = 0;
  friend bool operator==(const POINT&, const POINT&) = default;
};

struct SIZE {
  long cx = 0;
  long cy = 0;
  friend bool operator==(const SIZE&, const SIZE&) = default;
};

// ---- Message-box style flags: buttons (bits 0-3), icon (4-7), default (8-11).
inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_OKCANCEL = 0x1;
inline constexpr unsigned MB_ABORTRETRYIGNORE = 0x2;
inline constexpr unsigned MB_YESNOCANCEL = 0x3;
inline constexpr unsigned MB_YESNO = 0x4;
inline constexpr unsigned MB_RETRYCANCEL = 0x5;
inline constexpr unsigned MB_TYPEMASK = 0xF;
inline constexpr unsigned MB_ICONHAND = 0x10;
inline constexpr unsigned MB_ICONSTOP = 0x10;
inline constexpr unsigned MB_ICONERROR = 0x10;
inline constexpr unsigned MB_ICONQUESTION = 0x20;
inline constexpr unsigned MB_ICONEXCLAMATION = 0x30;
inline constexpr unsigned MB_ICONWARNING = 0x30;
inline constexpr unsigned MB_ICONINFORMATION = 0x40;
inline constexpr unsigned MB_ICONASTERISK = 0x40;
inline constexpr unsigned MB_ICONMASK = 0xF0;
inline constexpr unsigned MB_DEFBUTTON1 = 0x000;
inline constexpr unsigned MB_DEFBUTTON2 = 0x100;
inline constexpr unsigned MB_DEFBUTTON3 = 0x200;
inline constexpr unsigned MB_DEFMASK = 0xF00;

// ---- Dialog result ids (also the ids of the standard buttons).
inline constexpr int IDOK = 1;
inline constexpr int IDCANCEL = 2;
inline constexpr int IDABORT = 3;
inline constexpr int IDRETRY = 4;
inline constexpr int IDIGNORE = 5;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;
inline constexpr int IDHELP = 9;

// ---- Virtual-key codes that handlers test.
inline constexpr unsigned VK_BACK = 0x08;
inline constexpr unsigned VK_TAB = 0x09;
inline constexpr unsigned VK_RETURN = 0x0D;
inline constexpr unsigned VK_ESCAPE = 0x1B;
inline constexpr unsigned VK_SPACE = 0x20;
inline constexpr unsigned VK_END = 0x23;
inline constexpr unsigned VK_HOME = 0x24;
inline constexpr unsigned VK_LEFT = 0x25;
inline constexpr unsigned VK_UP = 0x26;
inline constexpr unsigned VK_RIGHT = 0x27;
inline constexpr unsigned VK_DOWN = 0x28;
inline constexpr unsigned VK_DELETE = 0x2E;
inline constexpr unsigned VK_F1 = 0x70;
inline constexpr unsigned VK_OEM_PLUS = 0xBB;   ///< the "+" / ";" key beside the digits
inline constexpr unsigned VK_OEM_MINUS = 0xBD;  ///< the "-" key
/// The key code of a character that the input method or the keyboard
/// layout composes (no key of its own).
inline constexpr unsigned VK_PROCESSKEY = 0xE5;

// ---- Notification codes sent with a command.
inline constexpr int BN_CLICKED = 0;
inline constexpr int EN_CHANGE = 0x0300;
inline constexpr int EN_KILLFOCUS = 0x0200;
inline constexpr int CBN_SELCHANGE = 1;
inline constexpr int LBN_SELCHANGE = 1;
inline constexpr int LBN_DBLCLK = 2;
inline constexpr int CBN_EDITCHANGE = 5;
inline constexpr int BN_DOUBLECLICKED = 5;
inline constexpr int STN_CLICKED = 0;
inline constexpr int STN_DBLCLK = 1;
/// A tab control's selection changed (sent with OnNotify).
inline constexpr int TCN_SELCHANGE = -551;
/// A rich edit's selection changed (WM_NOTIFY, when its event mask asks).
inline constexpr int EN_SELCHANGE = 0x0702;

// ---- Check-box states.
inline constexpr int BST_UNCHECKED = 0;
inline constexpr int BST_CHECKED = 1;
inline constexpr int BST_INDETERMINATE = 2;

// ---- Messages that the common-file-dialog hook and HTML Help see.
inline constexpr unsigned WM_INITDIALOG = 0x0110;
inline constexpr unsigned WM_NOTIFY = 0x004E;
inline constexpr unsigned WM_COMMAND = 0x0111;
/// The first message number a program may give its own private messages.
inline constexpr unsigned WM_USER = 0x0400;
inline constexpr unsigned CDN_INITDONE = 0u - 601u;      // (CDN_FIRST - 0), as in the SDK
inline constexpr unsigned CDN_FOLDERCHANGE = 0u - 603u;  // (CDN_FIRST - 2)
inline constexpr unsigned HH_DISPLAY_TOPIC = 0x0000;
inline constexpr unsigned HH_HELP_CONTEXT = 0x000F;
inline constexpr int LOGPIXELSX = 88;
inline constexpr int LOGPIXELSY = 90;

/// Header of a notification (WM_NOTIFY's lParam points at one).
struct NMHDR {
  void* hwndFrom = nullptr;
  std::uintptr_t idFrom = 0;
  unsigned code = 0;
};
