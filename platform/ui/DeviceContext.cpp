/*
 * Reads resolutions from the context; without one, both are 96.
 */
#include "platform/ui/DeviceContext.h"

int GetDeviceCaps(HDC hdc, int index) {
  if (index == LOGPIXELSX) return hdc ? hdc->logPixelsX : 96;
  if (index == LOGPIXELSY) return hdc ? hdc->logPixelsY : 96;
  return 0;
}
