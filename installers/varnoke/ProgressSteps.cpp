/*
 * Forwards each call to the window only when shown_ is set, so callers need no test of their own.
 * Open creates the window that Step updates.
 */
#include "installers/varnoke/ProgressSteps.h"

#include "platform/os/TickCount.h"

void ProgressSteps::Open(int high) {
  if (!shown_) return;
  window_.Create();
  window_.ClearText();
  window_.SetRange(0, high);
}

void ProgressSteps::Step(std::u16string_view text, std::int64_t pos) {
  if (!shown_) return;
  window_.SetText(text);
  window_.SetPos(pos);
}

void ProgressSteps::Pause(std::uint32_t ms) {
  if (shown_) Sleep(ms);
}

void ProgressSteps::Close() {
  if (shown_) window_.DestroyWindow();
}
