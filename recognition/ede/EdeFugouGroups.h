// recognition/ede/EdeFugouGroups.h - every numeral group of a text, with position and length.
//
// The numeral tools (bracketing, replacement, the numeral table) list the
// numeral groups of a text, optionally framed by a prefix and a suffix such
// as "（" and "）", and split a group where an abbreviation of
// NotFugouButElm_mod (ＣＰＵ …) stands inside it.
#pragma once

#include <string>

#include "foundation/strings/MatchRecList.h"
#include "recognition/patterns/EdePatternSet.h"

/// The matches of prefix + FugouGMatchPtn + suffix in `text`, left to right.
/// Each record holds Begin = the 0-based code-unit index of the match (the
/// prefix included), End = its length in code units, Text = its text.
/// Without prefix and suffix, a group that holds an abbreviation is split
/// there: the part in front of it (trimmed back to end with a numeral group)
/// and the numeral group behind it become records of their own, left to
/// right; with a prefix or a suffix such a group is not listed at all.
/// Empty matches of NotFugouButElm_mod count as no abbreviation. Patterns
/// that do not compile find nothing. Returns a new list (empty when nothing
/// matched).
MatchRecList EdeFindFugouGroups(const EdePatternSet& patterns, const std::u16string& text,
                                const std::u16string& prefix, const std::u16string& suffix);

/// EdeFindFugouGroups with empty prefix and suffix.
MatchRecList EdeFindFugouGroupsForward(const EdePatternSet& patterns, const std::u16string& text);
