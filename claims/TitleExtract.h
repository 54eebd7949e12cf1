// claims/TitleExtract.h - the invention title (発明の名称) taken from a claim's text.
//
// A Japanese claim ends in the name of what it claims (…を備える装置。), so
// the last noun phrase before the first "。" is the title. Two methods:
//   "RUTA"  cut everything up to the last る, た or 、 (における and に於ける
//           do not cut);
//   "EDE"   let the element-name engine find the name in front of a dummy
//           numeral put behind the phrase.
// Both first drop blanks, CRs, line-break markers, bracketed parts and the
// dependency phrase. A title that cannot be found is kTitleNotFound.
//
//   TitleExtractSettings s;                       // "RUTA", empty patterns
//   s.SetEde(patterns);                           // NumDigitMatchPtn needed
//   ExtractInventionTitle(s, u"ＡとＢとを備える装置。") == u"装置"
#pragma once

#include <string>

#include "recognition/patterns/EdePatternSet.h"

// What every failed extraction gives, never an empty title.
inline constexpr char16_t kTitleNotFound[] = u"《◆発明の名称を検出できませんでした。》";

// The title method and the patterns it uses. Plain value type.
struct TitleExtractSettings {
  // Method "RUTA", all 22 patterns empty.
  TitleExtractSettings() { Reset(); }
  void Reset() {
    Method = u"RUTA";
    Ede.Init();
  }
  // Ede becomes a copy of `patterns`.
  void SetEde(const EdePatternSet& patterns) { Ede = patterns; }

  // "RUTA" or "EDE", compared case-sensitively; any other text makes every
  // extraction give kTitleNotFound.
  std::u16string Method;
  // "RUTA" reads only NumDigitMatchPtn; "EDE" the whole set.
  EdePatternSet Ede;
};

// The title of `claimText` by the method of `settings`, or kTitleNotFound.
// Removes "<~_r~r_~>", CRs, U+3000 and spaces, then the bracketed parts, then
// runs the method. A dependency-phrase pattern that does not compile (a broken
// user NumDigitMatchPtn) removes nothing; the method still runs. Pure.
[[nodiscard]] std::u16string ExtractInventionTitle(const TitleExtractSettings& settings,
                                                   const std::u16string& claimText);

// The text without every part in full-width parentheses (nested pairs too),
// after each character has been made full-width, so "(" and ")" count as
// well; when the parentheses do not balance (also when a ")" comes before
// its "("), the text exactly as given.
[[nodiscard]] std::u16string StripBracketedParts(const std::u16string& text);

// The "RUTA" method on a prepared text: the dependency phrase and the part up
// to the first "】" removed, then the text in front of the first "。" cut after
// its last る, た or 、. kTitleNotFound when there is no "。", it comes first,
// or the title would be empty.
[[nodiscard]] std::u16string CutOffTitle(const TitleExtractSettings& settings,
                                         const std::u16string& text);

// The "EDE" method on a prepared text: the dependency phrase removed, "１"
// appended to the part in front of the first "。", and the element name that
// the engine recognises in front of it. kTitleNotFound when there is no "。",
// it comes first, or no name is recognised.
[[nodiscard]] std::u16string EdeTitle(const TitleExtractSettings& settings,
                                      const std::u16string& text);
