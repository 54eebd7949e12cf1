// normaldrive/activation/ImeFlushWindow.h - end an open input-method composition before an activation.
//
//   FlashImeDummyDialog(k);   // first thing after the deleted-revision guard
#pragma once

class KernelApi;

/// The open status of the input method of the window that has the focus, as
/// the open-status query answers it: 1 when it is open, 0 when it is closed.
[[nodiscard]] int ImeOpenStatus();

/// When ImeOpenStatus() is exactly 1, shows dialog 411 for 5 ms over the
/// active window, so that the focus change commits the composition. Shows
/// nothing otherwise; never reports anything.
void FlashImeDummyDialog(KernelApi& k);
