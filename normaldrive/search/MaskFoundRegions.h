// normaldrive/search/MaskFoundRegions.h - blanking the guard matches of a text about to be searched.
#pragma once

#include <string>

#include "kernel/api/VarnokeInterfaces.h"

/// The filler of a blanked character (full-width vertical line).
inline constexpr char16_t kFoundRegionFiller = u'\uFF5C';

/// A copy of `text` in which every match of `pattern` (found left to right,
/// as CRegex finds all matches) is overwritten with one U+FF5C per code
/// unit, so every position of the copy is the position in `text`, however
/// long a match is. A pattern that matches nothing or does not compile gives
/// the text unchanged.
[[nodiscard]] std::u16string MaskPatternMatches(const std::u16string& pattern,
                                                const std::u16string& text);

/// MaskPatternMatches with the property GuardCommonRepGuardPluralDaiG, read
/// from the MPattern object at this call.
[[nodiscard]] std::u16string MaskFoundRegions(IMPattern& patterns, const std::u16string& text);
