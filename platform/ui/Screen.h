// platform/ui/Screen.h - the screen of the current backend: the desktop window and its device context.
#pragma once

#include "platform/ui/DeviceContext.h"
#include "platform/ui/Window.h"

/// The desktop window of the current backend (never null).
HWND GetDesktopWindow();

/// The device context of the screen, whatever window is named: its
/// resolutions are read from the current backend's screen at this call. It
/// belongs to the backend and stays valid while the backend lives; give it
/// back with ReleaseDC.
HDC GetDC(HWND window);

/// Gives a context of GetDC back; 1 (nothing to free here).
int ReleaseDC(HWND window, HDC hdc);
