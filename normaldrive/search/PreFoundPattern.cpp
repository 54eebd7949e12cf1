// normaldrive/search/PreFoundPattern.cpp - the already-found alternation of a drive.
#include "normaldrive/search/PreFoundPattern.h"

#include "foundation/strings/StringOps.h"

bool PreFoundPtnAdd(std::u16string& pattern, std::u16string_view text) {
  const std::u16string e = RegexEscape(text);
  if (pattern.empty()) {
    pattern = u"(?:" + e + u")";
    return true;
  }
  // In the probe every entry stands between two "|": the ":" of "(?:" and the
  // closing ")" have become bars too.
  std::u16string probe = pattern;
  ReplaceAll(probe, u":", u"|");
  ReplaceAll(probe, u")", u"|");
  if (probe.find(u"|" + e + u"|") != std::u16string::npos) return false;
  std::u16string grown = DropRight(pattern, 1) + u"|" + e + u")";
  pattern.swap(grown);
  return true;
}

std::u16string BuildPreFoundPtn(std::u16string_view pattern, std::u16string_view text) {
  const std::u16string e = RegexEscape(text);
  if (pattern.empty()) return u"(?:" + e + u")*";
  return DropRight(pattern, 2) + u"|" + e + u")*";
}
