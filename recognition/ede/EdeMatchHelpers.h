// recognition/ede/EdeMatchHelpers.h - small pattern tests the element-name engine and its callers share.
//
// Each function runs its own CRegex; compiled patterns come from the
// wrapper's cache. A pattern that does not compile matches nothing.
// Positions are UTF-16 code units.
#pragma once

#include <string>

#include "recognition/patterns/EdePatternSet.h"

/// The text of the first match of `pattern` in `text`, or "" when there is
/// none. With `global` all matches are searched and the first returned,
/// without it only the first is searched; the result is the same.
std::u16string RegexFirstMatchText(const std::u16string& text, const std::u16string& pattern,
                                   bool global);

/// True when `text` begins with one of the dash marks of DashPtn
/// ("^[" + DashPtn + "]" matches). False for an empty text.
bool EdeStartsWithDash(const EdePatternSet& patterns, const std::u16string& text);

/// For numeral texts that may hold an abbreviation (the numeral table): when
/// NotFugouButElm_mod matches somewhere in `text`, the first match of
/// FugouGMatchPtn in the part of `text` before the first such match ("" when
/// that part is empty or holds no numeral group); otherwise `text` unchanged.
std::u16string EdeStripNotFugouButElm(const EdePatternSet& patterns, const std::u16string& text);
