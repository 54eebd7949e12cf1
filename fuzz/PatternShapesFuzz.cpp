// fuzz/PatternShapesFuzz.cpp - the shapes read off a user's pattern, and the element-name engine's linear searches that trust them.
//
// Fields: 0 a pattern (a cut or quantity pattern as the EDE parameters of a
// settings file make it), 1 a text (the element side, markers and all),
// 2 a following text, 3 one byte: the numeral length. The pattern's shapes
// are read; what the searches rely on must hold: a shape is the pattern's
// own text, and a pattern that compiles still compiles wrapped as the cut
// asks it ("(?:pattern)\z") or cut into class and rest. Then the cut and the
// quantity step run on a short text; their answers must lie inside it. A
// length bound read off the pattern must hold for its matches on the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "foundation/regex/PatternShape.h"
#include "foundation/regex/Regex.h"
#include "fuzz/FuzzInput.h"
#include "recognition/ede/EdeCutSearch.h"
#include "recognition/ede/EdeQuantityTail.h"

namespace {

bool Compiles(const std::u16string& pattern) { return CRegex::CheckRegexSyntax(pattern).empty(); }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string pattern = in.Text(0);
  const std::u16string own = pattern.substr(0, pattern.find(u'\0'));
  const bool compiles = Compiles(own);

  if (LineEndAnchoredShape(pattern) && compiles) {
    fuzzing::Check(Compiles(u"(?:" + own + u")\\z"), "a line-end pattern compiles wrapped");
  }
  if (const auto run = LineStartClassRunShape(pattern)) {
    fuzzing::Check(own.starts_with(u"^" + run->charClass + u"+") && own.ends_with(run->rest),
                   "a class run is the pattern's own text");
    fuzzing::Check(run->charClass.size() >= 3 && run->charClass.front() == u'[' && run->charClass.back() == u']',
                   "a class run's class is one bracket expression");
    if (compiles) {
      fuzzing::Check(Compiles(run->charClass) && Compiles(run->rest), "class and rest compile apart");
    }
  }

  // A bound read off the pattern holds for every match the library finds.
  if (const auto bounded = BoundedLengthShape(pattern); bounded && compiles) {
    std::u16string sample = in.Text(1);
    if (sample.size() > 64) sample.resize(64);
    CRegex re;
    const std::int64_t found = re.ExecuteGlobal(own, sample);
    for (std::int64_t i = 0; i < found; ++i)
      fuzzing::Check(static_cast<std::size_t>(re.MatchLength(i)) <= bounded->maxUnits,
                     "no match is longer than the bound");
  }

  // Patterns of other shapes are asked literally at every place, and a
  // fuzzed pattern may backtrack to the library's limit on each: short texts.
  std::u16string text = in.Text(1);
  std::u16string following = in.Text(2);
  if (text.size() > 12) text.resize(12);
  if (following.size() > 6) following.resize(6);
  const std::int64_t n = in.Byte(3) % 13;
  const std::int64_t cut = EdeFindCut(text, pattern);
  fuzzing::Check(cut >= 0 && cut <= static_cast<std::int64_t>(text.size()), "the cut lies inside the text");
  const std::int64_t k = EdeLongestQuantityTail(text, n, following, pattern);
  fuzzing::Check(k >= 0 && k <= n, "the quantity tail is no longer than the numeral");
  return 0;
}
