// normaldrive/activation/SplashDmyForIme.h - dialog 411: the tiny window that takes the focus for a moment.
//
// Shown while the input method has a composition open: while it is the active
// window, the typing window loses the focus and the input method commits what
// it was composing. The window has no caption and no controls and ends itself
// on its first timer message.
#pragma once

#include <cstdint>

#include "platform/ui/DialogWindow.h"

class CSplashDmyForIme : public CDialogImpl<CSplashDmyForIme> {
 public:
  enum { IDD = 411 };
  static constexpr unsigned kTimerId = 32761;

  static const platform::DialogTemplate& GetDialogTemplate();

  /// Milliseconds the window stays up; the caller sets 5.
  std::int32_t displayTime = 0;

  /// WM_TIMER: ends the dialog with 0, whatever the timer id.
  void OnTimer(unsigned timerId);

 protected:
  /// Topmost, centred over its owner, the focus taken from the typing window;
  /// then the display timer runs out.
  bool OnInitDialog() override;
};
