// fuzz/PatternShapesFuzz.cpp - the shapes read off a user's pattern, and the element-name engine's linear searches that trust them.
//
// Fields: 0 a pattern (a cut or quantity pattern as the EDE parameters of a
// settings file make it), 1 a text (the element side, markers and all),
// 2 a following text, 3 one byte: the numeral length (and, by its lowest
// bit, MULTILINE for the filtered searches). The pattern's shapes are read;
// what the searches rely on must hold: a shape is the pattern's own text,
// and a pattern that compiles still compiles wrapped as the cut asks it
// ("(?:pattern)\z") or cut into class and rest. A length bound read off the
// pattern must hold for its matches on the text; every match must begin and
// end with a character the first and last pieces read off it take, and the
// searches filtered by them must find what the plain ones find. Then the cut
// and the quantity step run on a short text; their answers must lie inside
// it, and the cut must be the one the places asked literally give.
#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "foundation/regex/FilteredPattern.h"
#include "foundation/regex/PatternShape.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "fuzz/FuzzInput.h"
#include "recognition/ede/EdeCutSearch.h"
#include "recognition/ede/EdeQuantityTail.h"

namespace {

bool Compiles(const std::u16string& pattern) { return CRegex::CheckRegexSyntax(pattern).empty(); }

// The cut as the engine once asked it: every place outside a protected word,
// the prefix's closing markers removed, searched whole.
std::int64_t LiteralCut(const std::u16string& marked, const std::u16string& cutPattern, bool& stopped) {
  CRegex re;
  const std::int64_t m = static_cast<std::int64_t>(kEdeCloseMarker.size());
  std::int64_t l = static_cast<std::int64_t>(marked.size());
  bool inside = false;
  while (l > 0) {
    const std::u16string prefix = marked.substr(0, static_cast<std::size_t>(l));
    const std::u16string tail = Right(prefix, static_cast<std::uint64_t>(m));
    if (tail == kEdeCloseMarker) {
      inside = true;
      l -= m - 1;
    } else if (!inside) {
      std::u16string candidate = prefix;
      ReplaceAll(candidate, kEdeCloseMarker, u"");
      re.ExecuteFirst(cutPattern, candidate);
      stopped = stopped || re.SearchAborted();
      if (!re.Matches().empty()) {
        ReplaceAll(candidate, kEdeOpenMarker, u"");
        return static_cast<std::int64_t>(candidate.size());
      }
    }
    if (tail == kEdeOpenMarker) {
      inside = false;
      l -= m - 1;
    }
    --l;
  }
  return 0;
}

std::vector<std::pair<std::int64_t, std::int64_t>> Spans(const CRegex& re) {
  std::vector<std::pair<std::int64_t, std::int64_t>> out;
  for (const MatchSet& m : re.Matches()) out.emplace_back(m.Groups.ItemAt(0).Begin, m.Groups.ItemAt(0).End);
  return out;
}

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

  // Every match begins and ends with a character the pieces read off the
  // pattern take (a pair is asked where it begins). The filters leave a text
  // with a high surrogate that no low one follows to the library, and a
  // prefix that ends inside a pair is not filtered at its end: not asked.
  if (const auto ends = MatchEndsShape(pattern); ends && compiles) {
    std::u16string sample = in.Text(1);
    if (sample.size() > 10) sample.resize(10);
    bool brokenPair = false;
    for (std::size_t i = 0; i < sample.size(); ++i) {
      if (sample[i] >= 0xD800 && sample[i] <= 0xDBFF &&
          (i + 1 == sample.size() || sample[i + 1] < 0xDC00 || sample[i + 1] > 0xDFFF))
        brokenPair = true;
    }
    if (brokenPair) sample.clear();
    const PreparedPattern atEnd(u"(?:" + own + u")\\z"), first(ends->first), last(ends->last);
    fuzzing::Check(atEnd.Compiled() && first.Compiled() && last.Compiled(), "the pieces compile");
    CRegex re;
    for (std::int64_t e = 0; e <= static_cast<std::int64_t>(sample.size()); ++e) {
      const std::u16string_view prefix = std::u16string_view(sample).substr(0, static_cast<std::size_t>(e));
      for (std::int64_t b = 0; b <= e; ++b) {
        if (re.AnchoredMatchAt(atEnd, prefix, b) < 0) continue;
        fuzzing::Check(b < e, "no match of a pattern with ends is empty");
        fuzzing::Check(re.MatchLengthAt(first, sample, b) > 0, "a match begins with a first piece");
        const char16_t end = sample[static_cast<std::size_t>(e - 1)];
        if (end >= 0xD800 && end <= 0xDBFF) continue;
        const bool pair = end >= 0xDC00 && end <= 0xDFFF;
        fuzzing::Check(re.MatchLengthAt(last, sample, e - (pair ? 2 : 1)) > 0, "a match ends with a last piece");
      }
    }
  }

  // The searches filtered by those pieces find what the plain ones find.
  if (compiles) {
    std::u16string sample = in.Text(1);
    if (sample.size() > 24) sample.resize(24);
    FilteredPattern filtered(own, (in.Byte(3) & 1) != 0);
    CRegex plain, kept;
    plain.ExecuteGlobal(filtered.Pattern(), sample);
    if (!plain.SearchAborted()) {
      fuzzing::Check(filtered.ExecuteGlobal(kept, sample) == static_cast<std::int64_t>(plain.Matches().size()) &&
                         Spans(kept) == Spans(plain),
                     "a filtered global search finds the plain one's matches");
      plain.ExecuteFirst(filtered.Pattern(), sample);
      fuzzing::Check(filtered.ExecuteFirst(kept, sample) == static_cast<std::int64_t>(plain.Matches().size()) &&
                         Spans(kept) == Spans(plain),
                     "a filtered first search finds the plain one's match");
      fuzzing::Check(filtered.Test(kept, sample) == !plain.Matches().empty(), "a filtered test answers as the plain one");
    }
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
  bool stopped = false;
  const std::int64_t literal = LiteralCut(text, pattern, stopped);
  fuzzing::Check(stopped || cut == literal, "the cut is the one the places asked literally give");
  const std::int64_t k = EdeLongestQuantityTail(text, n, following, pattern);
  fuzzing::Check(k >= 0 && k <= n, "the quantity tail is no longer than the numeral");
  return 0;
}
