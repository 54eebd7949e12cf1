// fuzz/DefaultPatternsFuzz.cpp - the regular-expression wrapper on the built-in patterns.
//
// The input is a document text (field 0). Every pattern of a pattern set
// with its built-in texts, composed by PatternInit, searches it (plain and
// multiline) and replaces in it; the wrapped fragments of the element-name
// engine search it too. Every match must lie inside the text and read as the
// text there, however the search ends.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "foundation/regex/Regex.h"
#include "fuzz/FuzzInput.h"
#include "recognition/patterns/MPattern.h"

namespace {

std::vector<std::u16string> DefaultPatterns() {
  CMPattern p;
  p.PatternInit();
  std::vector<std::u16string> out;
#define VN_FUZZ_PATTERN(name, id) out.push_back(p.get_##name());
  VN_MPATTERN_PROPERTIES(VN_FUZZ_PATTERN)
#undef VN_FUZZ_PATTERN
  out.push_back(u"[" + p.get_FugouCharMatchPtn() + u"]");
  out.push_back(u"[" + p.get_DashPtn() + u"]");
  out.push_back(p.get_NotFugouButElm().substr(3));
  return out;
}

void CheckMatches(const CRegex& re, const std::u16string& text) {
  for (std::size_t i = 0; i < re.Matches().size(); ++i) {
    const auto n = static_cast<int64_t>(i);
    const int64_t at = re.MatchFirstIndex(n);
    const int64_t length = re.MatchLength(n);
    fuzzing::Check(at >= 0 && length >= 0 && at + length <= static_cast<int64_t>(text.size()),
                   "a match lies inside the searched text");
    fuzzing::Check(re.MatchValue(n) == text.substr(static_cast<std::size_t>(at), static_cast<std::size_t>(length)),
                   "a match's text is the text at its position");
    for (int64_t g = 0; g < re.SubMatchCount(n); ++g) (void)re.SubMatchValue(n, g);
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::u16string> patterns = DefaultPatterns();
  const fuzzing::FuzzInput in(data, size);
  const std::u16string text = in.Text(0);
  // The wrapper reads a text up to its first U+0000, as Word never sends one.
  const std::u16string searched = text.substr(0, text.find(u'\0'));

  for (const std::u16string& pattern : patterns) {
    CRegex re;
    re.ExecuteGlobal(pattern, text);
    CheckMatches(re, searched);
    re.ExecuteGlobalMultiline(pattern, text);
    CheckMatches(re, searched);
    bool replaced = false;
    (void)re.ReplaceCount(pattern, text, u"<$1|$2>", replaced);
    (void)re.GetSubMatch(pattern, text, -1, -1);
  }
  return 0;
}
