// foundation/ui/FileDialogHook.h - centring the common file dialogs.
#pragma once

#include <cstdint>

#include "platform/ui/FileDialog.h"

/// The hook that open and save dialogs install (OPENFILENAMEW::hook). On
/// WM_NOTIFY with CDN_INITDONE it moves the dialog (the hook window's parent,
/// or the window itself without one), keeping its size, to
/// x = (desktop right - width) / 2, y = (desktop bottom - height) / 2, and
/// shows it. Returns 0 for every message, so the dialog's own processing
/// goes on.
std::uintptr_t CenterFileDialogHook(HWND dialog, unsigned msg, std::uintptr_t wParam,
                                    std::intptr_t lParam);
