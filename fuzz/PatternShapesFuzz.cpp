// fuzz/PatternShapesFuzz.cpp - the shapes read off a user's pattern, and the element-name engine's linear searches that trust them.
//
// Fields: 0 a pattern (a cut or quantity pattern as the EDE parameters of a
// settings file make it), 1 a text (the element side, markers and all),
// 2 a following text, 3 one byte: the numeral length (and, by its two
// lowest bits, MULTILINE and how a first search is filtered). The pattern's shapes are read;
// what the searches rely on must hold: a shape is the pattern's own text,
// and a pattern that compiles still compiles wrapped as the cut asks it
// ("(?:pattern)\z") or cut into class and rest. A length bound read off the
// pattern must hold for its matches on the text; every match must begin and
// end with a character the first and last pieces read off it take, and the
// searches filtered by them must find what the plain ones find. Then the cut
// and the quantity step run on a short text; their answers must lie inside
// it, and the cut must be the one the places asked literally give. A unit
// the pattern cannot step over must bound what its matches read.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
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

// A high surrogate that no low one follows (up to U+0000).
bool BrokenPair(std::u16string_view text) {
  text = text.substr(0, text.find(u'\0'));
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] >= 0xD800 && text[i] <= 0xDBFF && (i + 1 == text.size() || text[i + 1] < 0xDC00 || text[i + 1] > 0xDFFF))
      return true;
  }
  return false;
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
  // pattern take. The filters leave a text with a high surrogate that no low
  // one follows to the library, and ask it where a surrogate begins or ends
  // a match: neither is checked here.
  if (const auto ends = MatchEndsShape(pattern); ends && compiles) {
    std::u16string sample = in.Text(1);
    sample = sample.substr(0, std::min<std::size_t>(10, sample.find(u'\0')));  // the engine stops at U+0000
    if (BrokenPair(sample)) sample.clear();
    const PreparedPattern atEnd(u"(?:" + own + u")\\z"), first(ends->first), last(ends->last), any(ends->any);
    fuzzing::Check(atEnd.Compiled() && first.Compiled() && last.Compiled() && any.Compiled(), "the pieces compile");
    CRegex re;
    for (std::int64_t e = 0; e <= static_cast<std::int64_t>(sample.size()); ++e) {
      const std::u16string_view prefix = std::u16string_view(sample).substr(0, static_cast<std::size_t>(e));
      for (std::int64_t b = 0; b <= e; ++b) {
        if (re.AnchoredMatchAt(atEnd, prefix, b) < 0) continue;
        fuzzing::Check(b < e, "no match of a pattern with ends is empty");
        // The filters ask the library itself where a surrogate stands.
        const char16_t begin = sample[static_cast<std::size_t>(b)], end = sample[static_cast<std::size_t>(e - 1)];
        if (begin < 0xD800 || begin > 0xDFFF)
          fuzzing::Check(re.MatchLengthAt(first, sample, b) > 0, "a match begins with a first piece");
        if (end < 0xD800 || end > 0xDFFF)
          fuzzing::Check(re.MatchLengthAt(last, sample, e - 1) > 0, "a match ends with a last piece");
        for (std::int64_t k = b; k < e; ++k) {
          const char16_t c = sample[static_cast<std::size_t>(k)];
          if (c < 0xD800 || c > 0xDFFF)
            fuzzing::Check(re.MatchLengthAt(any, sample, k) > 0, "every character of a match is a piece's");
        }
      }
    }
  }

  // The searches filtered by those pieces find what the plain ones find.
  if (compiles) {
    std::u16string sample = in.Text(1);
    if (sample.size() > 24) sample.resize(24);
    FilteredPattern filtered(own, (in.Byte(3) & 1) != 0,
                             (in.Byte(3) & 2) != 0 ? FilteredPattern::First::kWhereAMatchCanBegin
                                                   : FilteredPattern::First::kWhereAMatchCanEnd);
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

  // A unit the pattern cannot step over (PatternMayConsume) bounds what an
  // anchored match in front of it reads: cutting the text behind it changes
  // no answer there.
  if (compiles) {
    std::u16string sample = in.Text(1);
    if (sample.size() > 16) sample.resize(16);
    CRegex re;
    for (std::size_t b = 0; b < sample.size(); ++b) {
      const bool highInFront = b > 0 && sample[b - 1] >= 0xD800 && sample[b - 1] <= 0xDBFF;
      if (highInFront || PatternMayConsume(pattern, sample[b])) continue;
      const std::u16string cut = sample.substr(0, b + 1);
      for (std::size_t at = 0; at <= b; ++at)
        fuzzing::Check(re.MatchLengthAt(own, cut, static_cast<std::int64_t>(at)) ==
                           re.MatchLengthAt(own, sample, static_cast<std::int64_t>(at)),
                       "text behind a unit no match steps over changes no answer in front of it");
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
  // Where a high surrogate that no low one follows stands, the library's
  // steps over the text differ between the two questions: not compared.
  bool stopped = BrokenPair(text);
  const std::int64_t literal = stopped ? cut : LiteralCut(text, pattern, stopped);
  fuzzing::Check(stopped || cut == literal, "the cut is the one the places asked literally give");
  const std::int64_t k = EdeLongestQuantityTail(text, n, following, pattern);
  fuzzing::Check(k >= 0 && k <= n, "the quantity tail is no longer than the numeral");
  return 0;
}
