// platform/ui/FileDialog.h - the common open and save dialogs.
//
// The caller fills OPENFILENAMEW as on Windows (texts as strings, the filter
// as pairs separated by U+0000) and calls GetOpenFileNameW or
// GetSaveFileNameW. The current backend answers with a path or Cancel; a
// path whose file name has no "." gets "." + defExt when defExt is set.
//
// The stand-in dialog is a window of 560 x 420 pixels (class "#32770") with
// two children: the hook's own window, whose parent is the dialog, and the
// folder view (class "SHELLDLL_DefView"). With a hook set, the hook gets
// WM_NOTIFY with CDN_INITDONE (so a centring hook can move the dialog), then
// CDN_FOLDERCHANGE for the folder it opens in, and CDN_FOLDERCHANGE again
// before the answer when the chosen file lies in another folder. The folder
// view records each WM_COMMAND it is sent as "filedialog: view command N"
// (28717, the thumbnail view, as "view command 28717 (thumbnails)"). What
// the dialog offered and its answer are recorded as
//   filedialog: open|save TITLE (folder "DIR", name "FILE", filter "Label|*.ext") -> PATH (at X,Y)
// (the proposed folder and file name, the filter's U+0000 shown as "|"), or
// "-> cancel"; with the backend's fileDialogRules a name Windows' dialog
// refuses (FileNameRules.h) is recorded as "-> PATH (refused: WHY)" and the
// next answer taken; a path that does not fit a buffer of `maxFile` characters
// (its terminating U+0000 included) fails the dialog as Windows does, and is
// recorded as "-> PATH (too long for the buffer)".
#pragma once

#include "platform/ui/OpenFileName.h"
#include "platform/ui/WinUiTypes.h"

/// True when the user chose a file; `ofn.file` then holds its path.
bool GetOpenFileNameW(OPENFILENAMEW& ofn);
bool GetSaveFileNameW(OPENFILENAMEW& ofn);
/// The desktop window's rectangle (the backend's screen).
RECT GetDesktopRect();
