/*
 * Answers the desktop and screen-context calls with objects the current backend holds, refreshed
 * from its `screen` at each call.
 */
#include "platform/ui/Screen.h"

#include "platform/ui/UiBackend.h"

HWND GetDesktopWindow() {
  platform::UiBackend& ui = platform::CurrentUi();
  ui.desktopWindow.rect = ui.screen.desktop;
  return &ui.desktopWindow;
}

HDC GetDC(HWND) {
  platform::UiBackend& ui = platform::CurrentUi();
  ui.screenContext.logPixelsX = ui.screen.logPixelsX;
  ui.screenContext.logPixelsY = ui.screen.logPixelsY;
  // Callers share one context, so a new GetDC empties `drawn` for earlier holders too.
  ui.screenContext.drawn.clear();
  return &ui.screenContext;
}

int ReleaseDC(HWND, HDC) { return 1; }
