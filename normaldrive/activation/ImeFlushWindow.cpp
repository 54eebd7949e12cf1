// normaldrive/activation/ImeFlushWindow.cpp - end an open input-method composition before an activation.
#include "normaldrive/activation/ImeFlushWindow.h"

#include "normaldrive/activation/SplashDmyForIme.h"
#include "platform/ui/UiBackend.h"

int ImeOpenStatus() { return platform::CurrentUi().ime.open ? 1 : 0; }

void FlashImeDummyDialog(KernelApi& /*k*/) {
  if (ImeOpenStatus() != 1) return;
  CSplashDmyForIme dlg;
  dlg.displayTime = 5;
  dlg.DoModal();
}
