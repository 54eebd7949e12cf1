/*
 * Centres a common file dialog once its controls are ready, and ignores other notifications.
 */
#include "foundation/ui/FileDialogHook.h"

std::uintptr_t CenterFileDialogHook(HWND dialog, unsigned msg, std::uintptr_t,
                                    std::intptr_t lParam) {
  if (msg != WM_NOTIFY || !dialog || lParam == 0) return 0;
  const auto* hdr = reinterpret_cast<const NMHDR*>(lParam);
  if (hdr->code != CDN_INITDONE) return 0;
  HWND target = dialog->parent ? dialog->parent : dialog;
  const RECT desk = GetDesktopRect();
  const long w = target->rect.Width(), h = target->rect.Height();
  // On a 1920 by 1080 desktop, a 600 by 400 dialog lands at (660, 340).
  const long x = (desk.right - w) / 2, y = (desk.bottom - h) / 2;
  target->rect = RECT{x, y, x + w, y + h};
  target->visible = true;
  return 0;
}
