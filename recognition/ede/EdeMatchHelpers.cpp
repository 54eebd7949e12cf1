/*
 * Runs small pattern questions on a text, each with its own CRegex, so no match state passes
 * between calls; stripping an abbreviation hands its last step to the first-match helper.
 */
#include "recognition/ede/EdeMatchHelpers.h"

#include "foundation/regex/Regex.h"

std::u16string RegexFirstMatchText(const std::u16string& text, const std::u16string& pattern,
                                   bool global) {
  CRegex re;
  const int64_t count = global ? re.ExecuteGlobal(pattern, text) : re.ExecuteFirst(pattern, text);
  return count > 0 ? re.MatchValue(0) : std::u16string();
}

bool EdeStartsWithDash(const EdePatternSet& patterns, const std::u16string& text) {
  CRegex re;
  return re.TestRaw(u"^[" + patterns.GetDashPtn() + u"]", text);
}

std::u16string EdeStripNotFugouButElm(const EdePatternSet& patterns, const std::u16string& text) {
  CRegex re;
  // No match returns the text whole, while a match at index 0 leaves nothing in front and gives
  // "".
  if (re.ExecuteFirst(patterns.GetNotFugouButElm_mod(), text) == 0) return text;
  const std::u16string before = text.substr(0, static_cast<size_t>(re.MatchFirstIndex(0)));
  if (before.empty()) return std::u16string();
  return RegexFirstMatchText(before, patterns.GetFugouGMatchPtn(), false);
}
