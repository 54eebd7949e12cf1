#include "platform/ui/Window.h"

#include <algorithm>

namespace platform {

void Window::SetText(std::u16string_view value) {
  text.assign(value);
  ++textSetCount;
}

RECT Window::ClientRect() const { return RECT{0, 0, rect.Width(), rect.Height()}; }

bool Control::IsEdit() const {
  return kind == ControlKind::Edit || kind == ControlKind::RichEdit ||
         kind == ControlKind::ComboBox;
}

bool Control::IsPushButton() const {
  return kind == ControlKind::PushButton || kind == ControlKind::DefPushButton;
}

bool Control::IsButton() const {
  return IsPushButton() || kind == ControlKind::CheckBox || kind == ControlKind::AutoCheckBox ||
         kind == ControlKind::RadioButton;
}

RECT Control::ClientRect() const {
  const long b = (style & kBorder) ? 1 : 0;
  RECT r{0, 0, rect.Width() - 2 * b, rect.Height() - 2 * b};
  if (r.right < 0) r.right = 0;
  if (r.bottom < 0) r.bottom = 0;
  return r;
}

std::vector<std::u16string> Control::Lines() const {
  if (IsMultiLine()) return WrapLines(text, ClientRect().Width(), font.height);
  return {text};
}

bool Control::TypeText(std::u16string_view typed) {
  if (!IsEdit() || (style & kReadOnly) || !enabled || !visible) return false;
  std::size_t a = std::min(selStart, selEnd), b = std::max(selStart, selEnd);
  a = std::min(a, text.size());
  b = std::min(b, text.size());
  const std::size_t keep = text.size() - (b - a);
  const std::size_t room = limit > keep ? limit - keep : 0;
  std::u16string_view ins = typed.substr(0, std::min(room, typed.size()));
  if (ins.empty() && a == b) return false;
  text.replace(a, b - a, ins);
  selStart = selEnd = a + ins.size();
  ++textSetCount;
  return true;
}

}  // namespace platform
