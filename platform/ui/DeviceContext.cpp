#include "platform/ui/DeviceContext.h"

#include "platform/ui/UiBackend.h"

int GetDeviceCaps(HDC hdc, int index) {
  if (index == LOGPIXELSX) return hdc ? hdc->logPixelsX : 96;
  if (index == LOGPIXELSY) return hdc ? hdc->logPixelsY : 96;
  return 0;
}

HWND GetDesktopWindow() {
  platform::UiBackend& ui = platform::CurrentUi();
  ui.desktopWindow.rect = ui.screen.desktop;
  return &ui.desktopWindow;
}

HDC GetDC(HWND) {
  platform::UiBackend& ui = platform::CurrentUi();
  ui.screenContext.logPixelsX = ui.screen.logPixelsX;
  ui.screenContext.logPixelsY = ui.screen.logPixelsY;
  ui.screenContext.drawn.clear();
  return &ui.screenContext;
}

int ReleaseDC(HWND, HDC) { return 1; }
