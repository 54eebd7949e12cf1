// recognition/ede/EdeCaretHelpers.h - what stands at the end of the text before the caret.
//
// The drives look at the end of the text before the caret for the beginning
// of an abbreviation (ＣＰ of ＣＰＵ), an ordinal (第２) or a demonstrative
// (前記, 当該). Each function reads its patterns from the set, runs its own
// CRegex, holds no state and gives "" when nothing is found. A pattern that
// does not compile finds nothing.
#pragma once

#include <string>

#include "foundation/strings/BstrList.h"
#include "recognition/patterns/EdePatternSet.h"

/// The longest tail of `text` (at most 10 code units) with which one or more
/// abbreviations of NotFugouButElm_mod begin; the abbreviations are that
/// pattern without its enclosing parentheses, split at "|". `words` is
/// emptied and receives every abbreviation that begins with the returned
/// tail, in pattern order. "" (and `words` empty) when no tail begins one.
/// An empty alternative ("||") begins with no tail and is never listed.
std::u16string EdeGetNotFugouButElmTail(const EdePatternSet& patterns, const std::u16string& text,
                                        BstrList& words);

/// The ordinal at the end of `text` (DaiPtn + "$"), or "". In a text without
/// line feed only the end is read: from the last unit that the pattern
/// cannot step over, a paragraph break or any character other than 第 and
/// numerals by default (TextEndFirstMatch).
std::u16string EdeGetDaiString(const EdePatternSet& patterns, const std::u16string& text);

/// The demonstrative at the end of `text`: the first match of ShijigoStrClose,
/// else that of ShijigoStrNotClose (both end with "$" by default), or "".
std::u16string EdeGetShijigoString(const EdePatternSet& patterns, const std::u16string& text);

/// The first match of ShijigoStrClose in `text` (a close demonstrative such
/// as この or 当該 at its end, with the default pattern), or "".
std::u16string EdeMatchShijigoClose(const EdePatternSet& patterns, const std::u16string& text);

/// True when a number written right after `text` cites something instead of
/// naming an element: `text` ends with 【 (a bracketed number such as the
/// paragraph number 【０００１】), with one of the single characters that the
/// engine never reads as an element name before a numeral (図, 式, 約, 略:
/// 図１ is a figure), or with a word that the cut pattern NotElmRepNull reads
/// as a non-element, of two or more characters (請求項, 特許文献, 段落番号,
/// 符号 …: the longest match of the pattern that ends there), unless that
/// word is a demonstrative (前記: 前記１０ names element 10). A caller that
/// has already read an element name in front of the number asks no more.
bool EdeEndsWithCitationWord(const EdePatternSet& patterns, const std::u16string& text);
