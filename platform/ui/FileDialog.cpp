#include "platform/ui/FileDialog.h"

#include "platform/ui/UiBackend.h"

bool GetOpenFileNameW(OPENFILENAMEW& ofn) { return platform::CurrentUi().RunFileDialog(ofn, false); }

bool GetSaveFileNameW(OPENFILENAMEW& ofn) { return platform::CurrentUi().RunFileDialog(ofn, true); }

RECT GetDesktopRect() { return platform::CurrentUi().screen.desktop; }
