// foundation/regex/TextEndPattern.cpp - searching only the end of a long text for a pattern anchored at a line end.
#include "foundation/regex/TextEndPattern.h"

#include "foundation/regex/PatternShape.h"
#include "foundation/regex/UnitScan.h"

bool LineEndOnlyAtTextEnd(std::u16string_view text) {
  return unit_scan::FindEither(text, u'\n', u'\0') == text.size();
}

std::u16string TextEndPattern(std::u16string_view pattern, std::u16string_view text) {
  const std::u16string_view p = pattern.substr(0, pattern.find(u'\0'));
  if (!LineEndAnchoredShape(p) || !LineEndOnlyAtTextEnd(text)) return std::u16string(pattern);
  // The shape's last top-level item is the "$": the pattern's last unit.
  return u"(?:" + std::u16string(p.substr(0, p.size() - 1)) + u")\\z";
}
