// platform/ui/DeviceContext.h - a device context that records what is drawn.
//
// Painting code receives an HDC. Here it carries the screen's LOGPIXELSY (and
// LOGPIXELSX) and the list of pictures drawn into it, in order, so that tests
// can assert on the icon a box shows and where. GetDC (Screen.h) gives the
// screen's context, whose resolutions are those of the current backend's
// screen.
#pragma once

#include <vector>

#include "platform/ui/WinUiTypes.h"

namespace platform {

struct DrawnPicture {
  int resourceId = 0;
  RECT rect;
};

struct DeviceContext {
  int logPixelsY = 96;
  std::vector<DrawnPicture> drawn;
  int logPixelsX = 96;
};

}  // namespace platform

using HDC = platform::DeviceContext*;

/// LOGPIXELSX or LOGPIXELSY of the context (96 when hdc is null); other
/// indexes give 0.
int GetDeviceCaps(HDC hdc, int index);
