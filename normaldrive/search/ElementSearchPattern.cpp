// normaldrive/search/ElementSearchPattern.cpp - the search patterns of the normal drive.
#include "normaldrive/search/ElementSearchPattern.h"

#include "kernel/frame/MPatternText.h"
#include "foundation/strings/StringOps.h"

namespace {

// Assembles regular expressions as plain text from the fragments IMPattern supplies; nothing is
// compiled or searched here. The two builders taking q put its branch in front of w, so at any one
// position the q form is tried first, and they fall back to w alone when q is empty.
std::u16string Replaced(std::u16string text, std::u16string_view find, std::u16string_view by) {
  ReplaceAll(text, find, by);
  return text;
}

}  // namespace

// The lookahead keeps q from matching the front of a longer numeral: with digits in the class, 1
// is not found in 12.
std::u16string BuildElementSearchPtn(IMPattern& patterns, const std::u16string& w,
                                     const std::u16string& q) {
  if (q.empty()) return w;
  const std::u16string charClass = MPatternText(patterns, &IMPattern::get_FugouCharMatchPtn);
  const std::u16string first = u"(?:" + q + u"(?![" + charClass + u"]))";
  return Replaced(MPatternText(patterns, &IMPattern::get_FugouGMatchPtn_atatat), u"@@@", first) +
         u"|" + w;
}

// Here q counts only when a terminator follows, a numeral being one of them through @fg@.
std::u16string ExpandFgPlaceholder(IMPattern& patterns, const std::u16string& w,
                                   const std::u16string& q) {
  if (q.empty()) return w;
  const std::u16string terminate =
      Replaced(MPatternText(patterns, &IMPattern::get_ElementTerminate), u"@fg@",
               MPatternText(patterns, &IMPattern::get_FugouMatchPtn));
  return q + u"(" + terminate + u")|" + w;
}

std::u16string NumeralCharPtn(IMPattern& patterns) {
  return u"[" + MPatternText(patterns, &IMPattern::get_FugouCharMatchPtn) + u"]";
}

// The leading class consumes one character, so a hit starts one before the numeral and a numeral
// at the very start of the text is not found. 第 is excluded there, so 第1 gives no hit.
std::u16string NumeralCheckPtn(IMPattern& patterns) {
  const std::u16string charClass = MPatternText(patterns, &IMPattern::get_FugouCharMatchPtn);
  return u"[^第" + charClass + u"]" + MPatternText(patterns, &IMPattern::get_FugouMatchPtn) +
         u"(?![【" + charClass + u"])";
}

// The added parentheses keep alternatives inside the numeral pattern together and add a capture
// group, which shifts the numbers of later ones.
std::u16string TerminatorCheckPtn(IMPattern& patterns) {
  return Replaced(MPatternText(patterns, &IMPattern::get_ElementTerminate), u"@fg@",
                  u"(" + MPatternText(patterns, &IMPattern::get_FugouMatchPtn) + u")");
}

// Words are escaped and match literally: 前部 and 後部 give (?:前部|後部). An empty list gives (?:), which
// matches the empty text anywhere.
std::u16string TailWordPtn(const std::vector<std::u16string>& words) {
  std::u16string joined;
  for (std::size_t i = 0; i < words.size(); ++i) {
    if (i > 0) joined += u"|";
    joined += RegexEscape(words[i]);
  }
  return u"(?:" + joined + u")";
}
