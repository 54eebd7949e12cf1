// platform/ui/ShellFileOperation.h - the shell's file operation: moving and
// copying files, for real, over the translated paths.
//
// SHFileOperationW takes its source as a list of names, each ended by a NUL
// and the list by a second NUL, and one destination. What the destination
// means follows the shell:
//   - an existing folder: each file goes into it under its own name;
//   - anything else: the destination is the new path of the file (so a copy
//     takes the destination's file name, and a move to a folder that does not
//     exist renames the file to that path).
// A file already at the new path is replaced when FOF_NOCONFIRMATION is set;
// without it the shell would ask, and here the operation is then aborted for
// that file as if the user had said no. A copy is written to a temporary file
// beside its target and renamed over it, so a failed copy never leaves half a
// file; a move is a rename (a copy and a removal across file systems).
// Only files are moved or copied; a folder as a source fails.
//
// Nothing is shown: FOF_SILENT and the shell's own error dialogs have nothing
// to suppress here.
#pragma once

#include "platform/com/Variant.h"
#include "platform/ui/Window.h"

inline constexpr UINT FO_MOVE = 0x0001;
inline constexpr UINT FO_COPY = 0x0002;
inline constexpr WORD FOF_SILENT = 0x0004;
inline constexpr WORD FOF_NOCONFIRMATION = 0x0010;

struct SHFILEOPSTRUCTW {
  HWND hwnd = nullptr;
  UINT wFunc = 0;
  const char16_t* pFrom = nullptr;  ///< names, each NUL-ended, then a second NUL
  const char16_t* pTo = nullptr;    ///< one name, NUL-ended
  WORD fFlags = 0;
  BOOL fAnyOperationsAborted = FALSE;
  void* hNameMappings = nullptr;
  const char16_t* lpszProgressTitle = nullptr;
};

/// Runs the operation on every source name in order. 0 when every file was
/// moved or copied. Otherwise a non-zero code, the first that occurred: 2 a
/// source is missing or is a folder, 3 the destination's folder is missing,
/// 0x4C7 (cancelled) a file was left in place because replacing it was not
/// confirmed (fAnyOperationsAborted is then TRUE), 0x402 any other failure
/// (rights, a full disk); 0x7C for a null structure, an unknown operation or
/// an empty source list or destination. The names after a failed one are
/// still tried.
int SHFileOperationW(SHFILEOPSTRUCTW* operation);
