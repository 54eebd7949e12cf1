// recognition/ede/EdeRecognize.h - the element-name engine: the element name in front of a reference numeral.
//
// Given a text that ends with a reference numeral (符号), EdeRecognize decides
// whether the numeral really is one and, if so, which element name (要素名)
// stands directly in front of it. It works only with the regular expressions
// of an EdePatternSet and the string layer: a fixed sequence of trimming steps
// on the numeral, a protection of guard words by markers, and a right-to-left
// cut that finds where the element name begins.
//
//   EdePatternSet p;  LoadPatternsFromMPattern(pattern, p);
//   BstrTriple r;
//   EdeDetect(p, r, u"ＣＰＵ１０", -1, u"", false);
//   // r.First == u"ＣＰＵ", r.Second == u"１０", r.Third == u"１０"
//
// Result (a BstrTriple):
//   First   the element name;
//   Second  the numeral as recognised (possibly shorter than the one given);
//   Third   the numeral's leading group (equal to Second for one group).
// All three empty: no element name with a numeral here. First filled with
// Second and Third empty: the numeral belongs to an ordinal (第１ …), and the
// caller treats the result as carrying no reference numeral.
//
// Positions and lengths are UTF-16 code units. No result is kept between
// calls; what the engine asks is compiled, and the patterns' shapes read,
// once per pattern record and kept with it (EdeEnginePatterns.h), with the
// per-character answers its filters keep.
// Cost: linear in the length of `text` (a whole paragraph is fine) for the
// shapes that the built-in patterns and the EDE parameters give the cut and
// quantity patterns (EdeCutSearch.h, EdeQuantityTail.h); a pattern of
// another shape is tried at every prefix, which is quadratic. About twenty
// library calls per numeral at most, most of them anchored matches that the
// patterns' first and last characters let through.
// A pattern of the set that does not compile matches nothing (a guard pattern
// that does not compile protects nothing); nothing is thrown except
// std::bad_alloc.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/strings/BstrTriple.h"
#include "recognition/patterns/EdePatternSet.h"

/// The single characters that take a number but are never an element name
/// with a reference numeral: 図１, 式２, 約３, 略４.
inline constexpr std::u16string_view kEdeNoNumeralNames = u"図式約略";

/// Recognises the element name in front of the numeral that ends `text`.
///  - numeralLength: -1 (or any negative value) lets the engine find the
///    numeral itself, as the numeral group at the end of `text`; 0 means the
///    text carries no numeral; n > 0 takes the last n code units of `text` as
///    the numeral (a caller's dummy "１" is passed with 1). A numeral given
///    this way must begin with a numeral group.
///  - following: the text right after the numeral as far as the caller knows
///    it (units such as メートル, plural markers such as 、 or を), or "".
///  - flag: chooses the cut pattern: true NotElmRepFugouCharMatchPtn (numeral
///    characters also end a non-element stretch), false NotElmRepNull.
///  - guardWords: "" or a "|"-separated alternation of extra words that must
///    not be cut; they take the place of GuardCommon_RepChar in GuardCommon.
/// Fills `result` (overwritten in every case) and returns a copy of it.
BstrTriple EdeRecognize(const EdePatternSet& patterns, BstrTriple& result,
                        const std::u16string& text, std::int64_t numeralLength,
                        const std::u16string& following, bool flag,
                        const std::u16string& guardWords);

/// EdeRecognize with no extra guard words; the form most callers use.
BstrTriple EdeDetect(const EdePatternSet& patterns, BstrTriple& result,
                     const std::u16string& text, std::int64_t numeralLength,
                     const std::u16string& following, bool flag);
