#include "platform/ui/Window.h"

#include <algorithm>

namespace platform {

namespace {

// The lower-case letter of an upper-case one: Latin (half-width, Latin-1
// and full-width), Greek and Cyrillic capitals; every other character stays.
char16_t LowerLetter(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7') ||
      (c >= u'\u0391' && c <= u'\u03AB' && c != u'\u03A2') || (c >= u'\u0410' && c <= u'\u042F'))
    return static_cast<char16_t>(c + 0x20);
  if (c >= u'\u0400' && c <= u'\u040F') return static_cast<char16_t>(c + 0x50);
  if (c >= u'\uFF21' && c <= u'\uFF3A') return static_cast<char16_t>(c + 0x20);
  return c;
}

}  // namespace

void Window::SetText(std::u16string_view value) {
  text.assign(value);
  ++textSetCount;
}

RECT Window::ClientRect() const { return RECT{0, 0, rect.Width(), rect.Height()}; }

std::intptr_t Window::OnMessage(unsigned, std::uintptr_t, std::intptr_t) { return 0; }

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
  std::u16string ins(typed.substr(0, std::min(room, typed.size())));
  if (ins.empty() && a == b) return false;
  if (style & kLowerCase)
    for (char16_t& c : ins) c = LowerLetter(c);
  text.replace(a, b - a, ins);
  selStart = selEnd = a + ins.size();
  ++textSetCount;
  return true;
}

RECT TabDisplayArea(const Control& tab, const RECT& rect) {
  return RECT{rect.left + 2, rect.top + tab.font.height + 8 + 2, rect.right - 2, rect.bottom - 2};
}

}  // namespace platform

HWND FindWindowExW(HWND parent, HWND childAfter, const char16_t* className,
                   const char16_t* windowName) {
  if (!parent) return nullptr;
  auto it = parent->children.begin();
  if (childAfter) {
    it = std::find(parent->children.begin(), parent->children.end(), childAfter);
    if (it == parent->children.end()) return nullptr;
    ++it;
  }
  for (; it != parent->children.end(); ++it) {
    HWND w = *it;
    if (className && w->className != className) continue;
    if (windowName && w->text != windowName) continue;
    return w;
  }
  return nullptr;
}

std::intptr_t SendMessageW(HWND wnd, unsigned msg, std::uintptr_t wParam, std::intptr_t lParam) {
  return wnd ? wnd->OnMessage(msg, wParam, lParam) : 0;
}
