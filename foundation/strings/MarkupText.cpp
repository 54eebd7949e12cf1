// foundation/strings/MarkupText.cpp - the three entity references of element content.
#include "foundation/strings/MarkupText.h"

std::u16string MarkupText(std::u16string_view value) {
  std::u16string out;
  out.reserve(value.size());
  for (const char16_t c : value) {
    switch (c) {
      // Input is read once and output is not rescanned, so the "&" of an entity just written is
      // not escaped again.
      case u'&': out += u"&amp;"; break;
      case u'<': out += u"&lt;"; break;
      case u'>': out += u"&gt;"; break;
      default: out += c;
    }
  }
  return out;
}
