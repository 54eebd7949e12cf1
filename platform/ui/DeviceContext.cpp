#include "platform/ui/DeviceContext.h"

int GetDeviceCaps(HDC hdc, int index) {
  if (index != LOGPIXELSY) return 0;
  return hdc ? hdc->logPixelsY : 96;
}
