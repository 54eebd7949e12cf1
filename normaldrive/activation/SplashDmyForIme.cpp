// normaldrive/activation/SplashDmyForIme.cpp - dialog 411: the tiny window that takes the focus for a moment.
#include "normaldrive/activation/SplashDmyForIme.h"

#include "foundation/ui/DialogControls.h"
#include "platform/ui/ShellServices.h"
#include "resources/dialogs/Dialog411.h"

const platform::DialogTemplate& CSplashDmyForIme::GetDialogTemplate() { return DialogTemplate411(); }

bool CSplashDmyForIme::OnInitDialog() {
  // Above every other window, so that it surely becomes the active one.
  SetTopmost(*this);
  CenterWindow();
  // Becoming the active window takes the focus from the typing window; the
  // input method commits its composition on that change.
  ImmFlushComposition();
  // The window system has no message loop here that could wait displayTime
  // milliseconds: the timer's first message arrives at once.
  OnTimer(kTimerId);
  return true;
}

void CSplashDmyForIme::OnTimer(unsigned /*timerId*/) { EndDialog(0); }
