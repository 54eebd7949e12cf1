// platform/ui/FileDialog.h - the common open and save dialogs.
//
// The caller fills OPENFILENAMEW as on Windows (texts as strings, the filter
// as pairs separated by U+0000) and calls GetOpenFileNameW or
// GetSaveFileNameW. The current backend answers with a path or Cancel; a
// path whose file name has no "." gets "." + defExt when defExt is set. Before
// answering it sends the hook (when set) WM_NOTIFY with CDN_INITDONE for a
// dialog window of 560 x 420 pixels, so a centring hook can move it; the
// transcript records "filedialog: open|save TITLE -> PATH (at X,Y)" or "-> cancel".
#pragma once

#include <cstdint>
#include <string>

#include "platform/ui/Window.h"

using LPOFNHOOKPROC = std::uintptr_t (*)(HWND, unsigned, std::uintptr_t, std::intptr_t);

struct OPENFILENAMEW {
  HWND owner = nullptr;
  std::u16string filter;       ///< "Label\0*.ext\0..." pairs
  std::u16string file;         ///< in: proposed name; out: the chosen path
  std::u16string initialDir;
  std::u16string title;
  std::u16string defExt;       ///< added to a file name typed without extension
  unsigned flags = 0;
  LPOFNHOOKPROC hook = nullptr;
};
inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x2;
inline constexpr unsigned OFN_FILEMUSTEXIST = 0x1000;
inline constexpr unsigned OFN_ENABLEHOOK = 0x20;
inline constexpr unsigned OFN_EXPLORER = 0x80000;

/// True when the user chose a file; `ofn.file` then holds its path.
bool GetOpenFileNameW(OPENFILENAMEW& ofn);
bool GetSaveFileNameW(OPENFILENAMEW& ofn);
/// The desktop window's rectangle (the backend's screen).
RECT GetDesktopRect();
