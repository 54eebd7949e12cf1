/*
 * Answers what a text ends with, on the basis of the pattern set. Abbreviations are compared as
 * plain strings, while ordinals, demonstratives and citation words are matched by regular
 * expressions. The citation test builds on the demonstrative lookup, which tries the close pattern
 * before the other.
 */
#include "recognition/ede/EdeCaretHelpers.h"

#include <algorithm>

#include "foundation/regex/Regex.h"
#include "foundation/regex/TextEndPattern.h"
#include "foundation/strings/StringOps.h"
#include "recognition/ede/EdeMatchHelpers.h"
#include "recognition/ede/EdeRecognize.h"

namespace {
constexpr size_t kLongestTail = 10;
}  // namespace

std::u16string EdeGetNotFugouButElmTail(const EdePatternSet& patterns, const std::u16string& text,
                                        BstrList& words) {
  words.Clear();
  const std::u16string mod = patterns.GetNotFugouButElm_mod();
  // Below two units there are no parentheses to strip, and size() - 2 would wrap around.
  const BstrList abbreviations(mod.size() < 2 ? std::u16string() : mod.substr(1, mod.size() - 2),
                               u"|");
  // Longest tail first: for ＸＣＰ with the abbreviation ＣＰＵ, ＸＣＰ fails, ＣＰ is returned and Ｐ is
  // never tried. An empty text skips the loop.
  for (size_t l = std::min(kLongestTail, text.size()); l >= 1; --l) {
    const std::u16string tail = Right(text, l);
    for (int64_t i = 0; i < abbreviations.Count(); ++i) {
      const std::u16string& word = abbreviations.ItemAt(i);
      // A complete abbreviation counts as well, since a word starts with itself.
      if (word.starts_with(tail)) words.Add(word);
    }
    if (words.Count() > 0) return tail;
  }
  return std::u16string();
}

std::u16string EdeGetDaiString(const EdePatternSet& patterns, const std::u16string& text) {
  return TextEndFirstMatch(patterns.GetDaiPtn() + u"$", text);
}

std::u16string EdeGetShijigoString(const EdePatternSet& patterns, const std::u16string& text) {
  std::u16string close = EdeMatchShijigoClose(patterns, text);
  if (!close.empty()) return close;
  return RegexFirstMatchText(text, TextEndPattern(patterns.GetShijigoStrNotClose(), text), false);
}

std::u16string EdeMatchShijigoClose(const EdePatternSet& patterns, const std::u16string& text) {
  return RegexFirstMatchText(text, TextEndPattern(patterns.GetShijigoStrClose(), text), false);
}

bool EdeEndsWithCitationWord(const EdePatternSet& patterns, const std::u16string& text) {
  // back() below needs at least one character.
  if (text.empty()) return false;
  const char16_t last = text.back();
  if (last == u'【' || kEdeNoNumeralNames.find(last) != std::u16string_view::npos) return true;
  // The leftmost match that ends at the end of the text is the longest one.
  CRegex re;
  // The group makes \z apply to every alternative of the pattern, not just to the last.
  if (re.ExecuteFirstRaw(u"(?:" + patterns.GetNotElmRepNull() + u")\\z", text) == 0) return false;
  if (re.MatchLength(0) < 2) return false;
  return EdeGetShijigoString(patterns, text).empty();
}
