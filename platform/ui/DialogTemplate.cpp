/*
 * Finds a template's controls by id and does the integer arithmetic that turns dialog units and
 * style bits into pixel rectangles.
 */
#include "platform/ui/DialogTemplate.h"

namespace platform {

const ControlTemplate* DialogTemplate::Find(int controlId) const {
  for (const auto& c : controls)
    if (c.id == controlId) return &c;
  return nullptr;
}

RECT DialogUnitsToPixels(int x, int y, int cx, int cy, int fontHeight) {
  const long bx = fontHeight / 2;  // average character width of the fixed metric
  const long by = fontHeight;
  RECT r;
  r.left = x * bx / 4;
  r.top = y * by / 8;
  // Width is scaled apart from the left edge: with a 12-pixel font, x 3 and cx 3 give 4 + 4 = 8.
  r.right = r.left + cx * bx / 4;
  r.bottom = r.top + cy * by / 8;
  return r;
}

RECT DialogFrame(std::uint32_t dialogStyle) {
  if ((dialogStyle & kDlgBorder) && !(dialogStyle & (kDlgCaption | kDlgModalFrame)))
    return RECT{1, 1, 1, 1};
  RECT f{3, 3, 3, 3};
  if (dialogStyle & kDlgCaption) f.top += 23;
  return f;
}

}  // namespace platform
