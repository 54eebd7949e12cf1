// foundation/regex/TextEndPattern.cpp - searching only the end of a long text for a pattern anchored at a line end.
#include "foundation/regex/TextEndPattern.h"

#include "foundation/regex/PatternShape.h"

bool LineEndOnlyAtTextEnd(std::u16string_view text) {
  // Blocks with a branch-free test: documents run to a million code units.
  constexpr std::size_t kBlock = 64;
  std::size_t i = 0;
  for (; i + kBlock <= text.size(); i += kBlock) {
    bool found = false;
    for (std::size_t j = 0; j < kBlock; ++j) found |= text[i + j] == u'\n' || text[i + j] == u'\0';
    if (found) return false;
  }
  for (; i < text.size(); ++i)
    if (text[i] == u'\n' || text[i] == u'\0') return false;
  return true;
}

std::u16string TextEndPattern(std::u16string_view pattern, std::u16string_view text) {
  const std::u16string_view p = pattern.substr(0, pattern.find(u'\0'));
  if (!LineEndAnchoredShape(p) || !LineEndOnlyAtTextEnd(text)) return std::u16string(pattern);
  // The shape's last top-level item is the "$": the pattern's last unit.
  return u"(?:" + std::u16string(p.substr(0, p.size() - 1)) + u")\\z";
}
