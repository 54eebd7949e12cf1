/*
 * Models windows and edit controls as fields that typing, editing keys and Win32-style calls
 * change, with nothing drawn. Typing and the deleting keys share one path: the selection is
 * ordered and clamped to the text, Replace announces the change through OnReplace and makes it,
 * and SetSelection then puts the caret into the new text. SetText bypasses that path and the text
 * limit and calls AfterSetText instead. The functions at the end search a parent's children and
 * dispatch messages to OnMessage.
 */
#include "platform/ui/Window.h"

#include <algorithm>

namespace platform {

namespace {

// The lower-case letter of an upper-case one: Latin (half-width, Latin-1
// and full-width), Greek and Cyrillic capitals; every other character stays.
char16_t LowerLetter(char16_t c) {
  // The two exceptions have no small letter 0x20 above them: U+00D7 is the multiplication sign and
  // U+03A2 is unassigned.
  if ((c >= u'A' && c <= u'Z') || (c >= u'\u00C0' && c <= u'\u00DE' && c != u'\u00D7') ||
      (c >= u'\u0391' && c <= u'\u03AB' && c != u'\u03A2') || (c >= u'\u0410' && c <= u'\u042F'))
    return static_cast<char16_t>(c + 0x20);
  // This Cyrillic block lies 0x50 below its small letters: U+0401 becomes U+0451.
  if (c >= u'\u0400' && c <= u'\u040F') return static_cast<char16_t>(c + 0x50);
  if (c >= u'\uFF21' && c <= u'\uFF3A') return static_cast<char16_t>(c + 0x20);
  return c;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

}  // namespace

std::u16string StripAccessKey(std::u16string_view caption) {
  std::u16string out;
  for (std::size_t i = 0; i < caption.size(); ++i) {
    const char16_t c = caption[i];
    // Drops a whole four-character "(&N)" group. In "いいえ(&N)" the group starts at i = 3; skipping
    // 3 here and 1 in the loop header ends the scan at 7.
    if (c == u'(' && i + 3 < caption.size() + 0 && caption[i + 1] == u'&' &&
        caption[i + 3] == u')') {
      i += 3;
      continue;
    }
    if (c == u'&') {
      if (i + 1 < caption.size() && caption[i + 1] == u'&') {
        out += u'&';
        ++i;
      }
      continue;
    }
    out += c;
  }
  return out;
}


// The base class leaves a control's selection alone, so it can point past a shorter text; TypeText
// and EditKey therefore clamp it before use.
void Window::SetText(std::u16string_view value) {
  text.assign(value);
  ++textSetCount;
  AfterSetText();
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

// A border takes one pixel from each side, so a width of 100 gives 98. A control narrower than its
// border gets 0, not a negative size.
RECT Control::ClientRect() const {
  const long b = (style & kBorder) ? 1 : 0;
  RECT r{0, 0, rect.Width() - 2 * b, rect.Height() - 2 * b};
  if (r.right < 0) r.right = 0;
  if (r.bottom < 0) r.bottom = 0;
  return r;
}

// The border narrows the wrapping width, because ClientRect is used. An empty single-line text
// gives one empty line, not an empty vector.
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
  // Room is counted as if the selection were already gone: 10 characters with 4 selected and a
  // limit of 8 keep 6 and leave room for 2. A text already over the limit gives 0 instead of
  // wrapping around.
  const std::size_t room = limit > keep ? limit - keep : 0;
  std::u16string ins(typed.substr(0, std::min(room, typed.size())));
  // With a selection, an insertion cut down to nothing still goes on and deletes the selected
  // text.
  if (ins.empty() && a == b) return false;
  if (style & kLowerCase)
    for (char16_t& c : ins) c = LowerLetter(c);
  Replace(a, b - a, ins);
  // Must follow Replace, since SetSelection clamps to the current text length.
  SetSelection(a + ins.size(), a + ins.size());
  return true;
}

RECT TabDisplayArea(const Control& tab, const RECT& rect) {
  // With a font height of 12, the rectangle {0, 0, 200, 100} becomes {2, 22, 198, 98}.
  return RECT{rect.left + 2, rect.top + tab.font.height + 8 + 2, rect.right - 2, rect.bottom - 2};
}

void Control::Replace(std::size_t pos, std::size_t count, std::u16string_view ins) {
  // Called before the text changes, so an override still sees the old characters at these
  // positions.
  OnReplace(pos, count, ins.size());
  text.replace(pos, count, ins);
  ++textSetCount;
}

void Control::SetSelection(std::size_t start, std::size_t end) {
  selStart = std::min(start, text.size());
  selEnd = std::min(end, text.size());
}

bool Control::EditKey(unsigned vk, bool shift) {
  if (!IsEdit()) return false;
  const std::size_t n = text.size();
  const std::size_t a = std::min({selStart, selEnd, n});
  const std::size_t b = std::min(std::max(selStart, selEnd), n);
  // One character left or right of `at`: a surrogate pair is one.
  auto before = [&](std::size_t at) {
    if (at == 0) return at;
    return (at >= 2 && IsLowSurrogate(text[at - 1]) && IsHighSurrogate(text[at - 2])) ? at - 2 : at - 1;
  };
  auto after = [&](std::size_t at) {
    if (at >= n) return n;
    return (at + 1 < n && IsHighSurrogate(text[at]) && IsLowSurrogate(text[at + 1])) ? at + 2 : at + 1;
  };
  auto moveTo = [&](std::size_t to) {
    // With Shift the anchor selStart stays and only the active end moves. Moving the caret returns
    // false because the text is unchanged.
    if (shift) SetSelection(selStart, to);
    else SetSelection(to, to);
    return false;
  };
  switch (vk) {
    // Without Shift, a selection collapses to its left end (VK_RIGHT: its right end) and the caret
    // goes no further.
    case VK_LEFT: return moveTo(shift || a == b ? before(std::min(selEnd, n)) : a);
    case VK_RIGHT: return moveTo(shift || a == b ? after(std::min(selEnd, n)) : b);
    case VK_HOME: return moveTo(0);
    case VK_END: return moveTo(n);
    case VK_DELETE:
    case VK_BACK: {
      if ((style & kReadOnly) || !enabled || !visible) return false;
      std::size_t from = a, to = b;
      if (a == b) {
        if (vk == VK_DELETE) to = after(a);
        else from = before(a);
      }
      // Nothing to remove: Backspace at the start or Delete at the end of the text.
      if (from == to) return false;
      Replace(from, to - from, u"");
      SetSelection(from, from);
      return true;
    }
    default:
      return false;
  }
}

}  // namespace platform

HWND FindWindowExW(HWND parent, HWND childAfter, const char16_t* className,
                   const char16_t* windowName) {
  if (!parent) return nullptr;
  auto it = parent->children.begin();
  if (childAfter) {
    it = std::find(parent->children.begin(), parent->children.end(), childAfter);
    // A childAfter that is not among the children ends the search; it does not restart at the
    // first child. Passing the previous result back in walks through several matches.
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
