// platform/ui/OpenFileName.h - what the caller of a common open or save dialog sets up (OPENFILENAMEW).
//
// The request as data; the dialogs that take it are in FileDialog.h.
#pragma once

#include <cstddef>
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
  /// The size of the caller's file-name buffer in characters (nMaxFile); 0
  /// for no limit.
  std::size_t maxFile = 0;
};
inline constexpr unsigned OFN_OVERWRITEPROMPT = 0x2;
inline constexpr unsigned OFN_HIDEREADONLY = 0x4;
inline constexpr unsigned OFN_FILEMUSTEXIST = 0x1000;
inline constexpr unsigned OFN_ENABLEHOOK = 0x20;
inline constexpr unsigned OFN_EXPLORER = 0x80000;

