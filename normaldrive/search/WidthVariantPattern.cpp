// normaldrive/search/WidthVariantPattern.cpp - a pattern that finds a text in either character width.
#include "normaldrive/search/WidthVariantPattern.h"

#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"

std::u16string WidthVariantPattern(std::u16string_view text) {
  const std::u16string zen = HanToZen(text);
  const std::u16string han = ZenToHan(text);
  if (zen == han) return RegexEscape(text);
  std::u16string tail;
  if (text == han) {
    tail = u"|" + RegexEscape(zen);
  } else if (text == zen) {
    tail = u"|" + RegexEscape(han);
  }
  return u"(?:" + RegexEscape(text) + tail + u")";
}
