// normaldrive/search/WidthVariantPattern.cpp - a pattern that finds a text in either character width.
#include "normaldrive/search/WidthVariantPattern.h"

#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"

std::vector<std::u16string> WidthVariants(std::u16string_view text) {
  std::vector<std::u16string> variants{std::u16string(text)};
  const std::u16string zen = HanToZen(text);
  const std::u16string han = ZenToHan(text);
  // When both conversions agree, as for "装置", the table changes nothing and there is no twin to
  // add.
  if (zen == han) return variants;
  if (text == han) {
    variants.push_back(zen);
  } else if (text == zen) {
    variants.push_back(han);
  }
  // Mixed text such as "1０" equals neither conversion, so the list holds it alone.
  return variants;
}

std::u16string WidthVariantPattern(std::u16string_view text) {
  const std::vector<std::u16string> variants = WidthVariants(text);
  // Without the group, the "|" would split any pattern this fragment is joined to; text with no
  // twin to alternate, such as "装置", goes without it.
  if (HanToZen(text) == ZenToHan(text)) return RegexEscape(text);
  std::u16string alternatives;
  for (const std::u16string& v : variants) alternatives += (alternatives.empty() ? u"" : u"|") + RegexEscape(v);
  return u"(?:" + alternatives + u")";
}
