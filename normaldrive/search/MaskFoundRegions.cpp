// normaldrive/search/MaskFoundRegions.cpp - blanking the guard matches of a text about to be searched.
#include "normaldrive/search/MaskFoundRegions.h"

#include <cstdint>

#include "kernel/frame/MPatternText.h"
#include "foundation/regex/Regex.h"

std::u16string MaskPatternMatches(const std::u16string& pattern, const std::u16string& text) {
  CRegex re;
  const std::int64_t count = re.ExecuteGlobal(pattern, text);
  std::u16string result = text;
  for (std::int64_t i = 0; i < count; ++i) {
    // One filler per code unit, however long the match: a fixed-length filler
    // would shift every later position for a match longer than itself.
    const auto start = static_cast<std::size_t>(re.MatchFirstIndex(i));
    const auto length = static_cast<std::size_t>(re.MatchLength(i));
    result.replace(start, length, length, kFoundRegionFiller);
  }
  return result;
}

std::u16string MaskFoundRegions(IMPattern& patterns, const std::u16string& text) {
  return MaskPatternMatches(MPatternText(patterns, &IMPattern::get_GuardCommonRepGuardPluralDaiG),
                            text);
}
