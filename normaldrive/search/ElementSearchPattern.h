// normaldrive/search/ElementSearchPattern.h - the search patterns of the normal drive.
//
// Each is assembled from pattern properties read from the MPattern object at
// the call, by concatenation and by replacing placeholders (every
// occurrence, left to right). The drive hands in:
//   w  the word part: its leading-attachment pattern followed by
//      WidthVariantPattern of the search word (already a pattern);
//   q  the already-found part: a plain-form PreFoundPtn, or "".
//
//   std::u16string w = sentou + WidthVariantPattern(word);
//   std::u16string p = BuildElementSearchPtn(api, w, preFound);
#pragma once

#include <string>
#include <vector>

#include "kernel/api/KernelApi.h"

/// Normal mode. "" q gives w. Otherwise FugouGMatchPtn_atatat with every
/// "@@@" replaced by "(?:" + q + "(?![" + FugouCharMatchPtn + "]))", then "|"
/// and w: an already-found text not followed by a numeral character is taken
/// whole, as the first item of a numeral group with the rest of the group,
/// before the word alternative can match inside it.
[[nodiscard]] std::u16string BuildElementSearchPtn(IMPattern& patterns, const std::u16string& w,
                                                   const std::u16string& q);
[[nodiscard]] inline std::u16string BuildElementSearchPtn(KernelApi& api, const std::u16string& w,
                                                          const std::u16string& q) {
  return BuildElementSearchPtn(api.MPatternObject(), w, q);
}

/// Element-name-only mode. "" q gives w. Otherwise q + "(" + ElementTerminate
/// (every "@fg@" replaced by FugouMatchPtn) + ")|" + w. Capture group 1 is
/// the terminator after an already-found text; a hit of w leaves it empty
/// (q opens no capturing group: its entries are escaped).
[[nodiscard]] std::u16string ExpandFgPlaceholder(IMPattern& patterns, const std::u16string& w,
                                                 const std::u16string& q);
[[nodiscard]] inline std::u16string ExpandFgPlaceholder(KernelApi& api, const std::u16string& w,
                                                        const std::u16string& q) {
  return ExpandFgPlaceholder(api.MPatternObject(), w, q);
}

/// "[" + FugouCharMatchPtn + "]": one numeral character.
[[nodiscard]] std::u16string NumeralCharPtn(IMPattern& patterns);

/// Normal mode's numeral check: "[^第" + FugouCharMatchPtn + "]" +
/// FugouMatchPtn + "(?![【" + FugouCharMatchPtn + "])". A match begins one
/// character in front of a numeral that is followed by neither 【 nor a
/// numeral character; a numeral after 第 (an ordinal) never matches.
[[nodiscard]] std::u16string NumeralCheckPtn(IMPattern& patterns);

/// Element-name-only mode's terminator check: ElementTerminate with every
/// "@fg@" replaced by "(" + FugouMatchPtn + ")". Group 1 holds the numeral
/// when the first numeral terminator matched, and is empty otherwise.
[[nodiscard]] std::u16string TerminatorCheckPtn(IMPattern& patterns);

/// "(?:" + the words joined by "|" + ")": the tail words (words of
/// NotFugouButElm that the text before the caret ends with the beginning
/// of), in the order given. Each word is RegexEscape'd, so it matches only
/// itself.
[[nodiscard]] std::u16string TailWordPtn(const std::vector<std::u16string>& words);
