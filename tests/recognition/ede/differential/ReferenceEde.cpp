#include "tests/recognition/ede/differential/ReferenceEde.h"

#include <algorithm>
#include <optional>
#include <string_view>
#include <vector>

#include "foundation/regex/PatternShape.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "recognition/ede/EdeCandidates.h"
#include "recognition/ede/EdeCutSearch.h"

namespace reference_ede {
namespace {

constexpr std::u16string_view kEdeNoNumeralNames = u"図式約略";

size_t Clamp(std::int64_t n) { return n > 0 ? static_cast<size_t>(n) : 0; }

// The code units [from, to) of text, cut to the text.
std::u16string Slice(const std::u16string& text, std::int64_t from, std::int64_t to) {
  const std::int64_t size = static_cast<std::int64_t>(text.size());
  from = std::clamp<std::int64_t>(from, 0, size);
  to = std::clamp<std::int64_t>(to, from, size);
  return text.substr(static_cast<size_t>(from), static_cast<size_t>(to - from));
}

std::u16string RegexFirstMatchText(const std::u16string& text, const std::u16string& pattern, bool global) {
  CRegex re;
  const int64_t count = global ? re.ExecuteGlobal(pattern, text) : re.ExecuteFirst(pattern, text);
  return count > 0 ? re.MatchValue(0) : std::u16string();
}

bool EdeStartsWithDash(const EdePatternSet& patterns, const std::u16string& text) {
  CRegex re;
  return re.TestRaw(u"^[" + patterns.GetDashPtn() + u"]", text);
}

// ---- The cut, as EdeCutSearch.cpp had it. ----

constexpr std::int64_t kMarkerLength = 4;

std::int64_t Length(std::u16string_view s) { return static_cast<std::int64_t>(s.size()); }

// Length of `s` once every marker is taken out, as the engine has always
// counted it (openings first, then closings).
std::int64_t UnmarkedLength(std::u16string s) {
  ReplaceAll(s, kEdeOpenMarker, u"");
  ReplaceAll(s, kEdeCloseMarker, u"");
  return Length(s);
}

// Answers "does the cut pattern match the first l characters of the marked
// text, closing markers removed?" for l going down.
class PrefixTester {
 public:
  PrefixTester(const std::u16string& marked, const std::u16string& pattern)
      : marked_(marked), pattern_(pattern) {
    // The text with every closing marker removed, and where those markers
    // stood. The marker cannot overlap itself, so the markers removed from a
    // prefix are exactly those that lie wholly inside it.
    const std::u16string_view view(marked_);
    std::size_t from = 0;
    for (std::size_t at = view.find(kEdeCloseMarker); at != std::u16string_view::npos;
         at = view.find(kEdeCloseMarker, from)) {
      unmarked_.append(view.substr(from, at - from));
      closings_.push_back(static_cast<std::int64_t>(at));
      from = at + kEdeCloseMarker.size();
    }
    unmarked_.append(view.substr(from));
    nul_ = Length(std::u16string_view(unmarked_).substr(0, unmarked_.find(u'\0')));

    const std::optional<LineEndShape> shape = LineEndAnchoredShape(pattern_);
    const std::u16string_view searched = std::u16string_view(unmarked_).substr(0, static_cast<std::size_t>(nul_));
    const bool lineFeeds = searched.find(u'\n') != std::u16string_view::npos;
    fast_ = shape.has_value() && !(shape->looksAhead && lineFeeds);
    if (!fast_) return;
    atEnd_ = u"(?:" + pattern_ + u")\\z";
    // Wrapped, a pattern that compiles compiles still; should it not, the
    // places are asked literally.
    fast_ = CRegex::CheckRegexSyntax(atEnd_).empty() || !CRegex::CheckRegexSyntax(pattern_).empty();
    if (!fast_) return;
    atEndPattern_.emplace(atEnd_);
    // A match that ends before a line feed at q does not depend on what
    // follows the line feed, so it is found once, as a match ending at q.
    for (std::size_t q = searched.find(u'\n'); q != std::u16string_view::npos; q = searched.find(u'\n', q + 1)) {
      if (re_.TestPrefix(*atEndPattern_, unmarked_, static_cast<std::int64_t>(q))) {
        firstLineFeedMatch_ = static_cast<std::int64_t>(q);
        break;
      }
    }
  }

  // l goes down from call to call.
  bool Matches(std::int64_t l) {
    while (!closings_.empty() && closings_.back() >= l) closings_.pop_back();
    const bool cutsMarker = !closings_.empty() && closings_.back() + kMarkerLength > l;
    if (!fast_ || cutsMarker) {
      std::u16string candidate = marked_.substr(0, static_cast<std::size_t>(l));
      ReplaceAll(candidate, kEdeCloseMarker, u"");
      return re_.TestRaw(pattern_, candidate);
    }
    const std::int64_t m = std::min(l - kMarkerLength * static_cast<std::int64_t>(closings_.size()), nul_);
    return (firstLineFeedMatch_ >= 0 && firstLineFeedMatch_ < m) || re_.TestPrefix(*atEndPattern_, unmarked_, m);
  }

 private:
  const std::u16string& marked_;
  const std::u16string& pattern_;
  std::u16string unmarked_;              // closing markers removed
  std::vector<std::int64_t> closings_;   // where closing markers start in marked_, ascending
  std::int64_t nul_ = 0;                 // where the tested texts end at the latest
  bool fast_ = false;
  std::u16string atEnd_;                 // "(?:pattern)\z"
  std::optional<PreparedPattern> atEndPattern_;  // atEnd_ compiled, when fast_
  std::int64_t firstLineFeedMatch_ = -1;
  CRegex re_;
};

}  // namespace

std::int64_t EdeFindCut(const std::u16string& marked, const std::u16string& cutPattern) {
  PrefixTester tester(marked, cutPattern);
  const std::u16string_view view(marked);
  std::int64_t l = Length(marked);
  bool inside = false;
  while (l > 0) {
    const std::int64_t tailStart = std::max<std::int64_t>(0, l - kMarkerLength);
    const std::u16string_view tail4 = view.substr(static_cast<std::size_t>(tailStart),
                                                  static_cast<std::size_t>(l - tailStart));
    if (tail4 == kEdeCloseMarker) {
      inside = true;
      l -= kMarkerLength - 1;
    } else if (!inside && tester.Matches(l)) {
      return UnmarkedLength(marked.substr(0, static_cast<std::size_t>(l)));
    }
    if (tail4 == kEdeOpenMarker) {
      inside = false;
      l -= kMarkerLength - 1;
    }
    --l;
  }
  return 0;
}

// ---- The quantity tail, as EdeQuantityTail.cpp had it. ----

namespace {

std::int64_t Literally(const std::u16string& text, std::int64_t n, const std::u16string& following,
                       const std::u16string& unitPattern) {
  CRegex re;
  for (std::int64_t k = n; k >= 1; --k) {
    if (re.TestRaw(unitPattern, Right(text, static_cast<std::uint64_t>(k)) + following)) return k;
  }
  return 0;
}

}  // namespace

std::int64_t EdeLongestQuantityTail(const std::u16string& text, std::int64_t n,
                                    const std::u16string& following,
                                    const std::u16string& unitPattern) {
  if (n < 1) return 0;
  const std::int64_t size = static_cast<std::int64_t>(text.size());
  const std::int64_t first = std::max<std::int64_t>(0, size - n);  // where the longest tail begins
  const std::optional<LineStartClassRun> shape = LineStartClassRunShape(unitPattern);
  const std::u16string joined = text + following;
  if (!shape || joined.find(u'\0', static_cast<std::size_t>(first)) != std::u16string::npos ||
      !CRegex::CheckRegexSyntax(unitPattern).empty()) {
    return Literally(text, n, following, unitPattern);
  }
  // Both parts compiled once: the loop below asks them at every position.
  const PreparedPattern restPattern(shape->rest), classPattern(shape->charClass);
  if (!classPattern.Compiled() || !restPattern.Compiled()) return Literally(text, n, following, unitPattern);

  // Every text asked about is a suffix of `joined` that begins at some j in
  // [first, size). From a position p, "[class]+rest" matches when a chain of
  // class characters from p reaches a position where the rest matches:
  // runs[p] records that, filled from the end. Which positions the chain
  // visits (a surrogate pair is one character) is the library's answer.
  CRegex re;
  const std::int64_t end = static_cast<std::int64_t>(joined.size());
  const std::size_t count = static_cast<std::size_t>(end - first + 1);
  std::vector<signed char> restAt(count, -1);  // -1 not asked yet, 0 no, 1 yes
  auto restMatches = [&](std::int64_t q) {
    signed char& r = restAt[static_cast<std::size_t>(q - first)];
    if (r < 0) r = re.MatchLengthAt(restPattern, joined, q) >= 0 ? 1 : 0;
    return r == 1;
  };
  std::vector<bool> runs(count, false);
  for (std::int64_t p = end - 1; p >= first; --p) {
    const std::int64_t w = re.MatchLengthAt(classPattern, joined, p);
    if (w <= 0 || p + w > end) continue;
    runs[static_cast<std::size_t>(p - first)] =
        restMatches(p + w) || runs[static_cast<std::size_t>(p + w - first)];
  }
  // "^" also holds after every line feed: a match from the start of a later
  // line counts for every text that begins in front of it.
  std::int64_t lastLineMatch = -1;
  for (std::int64_t q = end; q > first; --q) {
    if (joined[static_cast<std::size_t>(q - 1)] == u'\n' && runs[static_cast<std::size_t>(q - first)]) {
      lastLineMatch = q;
      break;
    }
  }
  // The first text asked about begins at `first` even when `text` is empty.
  for (std::int64_t j = first; j < size || j == first; ++j) {
    if (runs[static_cast<std::size_t>(j - first)] || lastLineMatch > j) return j == first ? n : size - j;
  }
  return 0;
}

namespace {

// ---- The engine, as EdeRecognize.cpp had it. ----

// "$1" between the two markers of EdeCutSearch.h: only the group is
// expanded, the backslashes of the markers stay as they are.
constexpr char16_t kMarkTemplate[] = u"~\\^→$1←^\\~";


std::u16string LastChars(const std::u16string& s, std::int64_t n) { return Right(s, Clamp(n)); }
std::u16string WithoutLast(const std::u16string& s, std::int64_t n) {
  return DropRight(s, Clamp(n));
}

// Every match of `pattern` in `text` wrapped in the markers; a pattern that
// does not compile (or whose search the library stops) protects nothing.
std::u16string MarkProtected(CRegex& re, const std::u16string& pattern, const std::u16string& text) {
  std::u16string marked = re.Replace(pattern, text, kMarkTemplate);
  if (marked == CRegex::kRegexpError && text != CRegex::kRegexpError) return text;
  return marked;
}

// The derived patterns of one call, built once at its start.
struct Patterns {
  explicit Patterns(const EdePatternSet& p)
      : g(p.GetFugouGMatchPtn()),
        gAtStart(u"^" + g),
        gAtEnd(g + u"$"),
        gWhole(u"^" + g + u"$"),
        singleAtEnd(p.GetFugouMatchPtn() + u"$"),
        charAtEnd(u"[" + p.GetFugouCharMatchPtn() + u"]$"),
        ordinalAtEnd(p.GetDaiGMatchPtn() + u"$"),
        nfb(p.GetNotFugouButElm()) {
    const std::u16string nfb3 = nfb.size() < 4 ? std::u16string() : nfb.substr(3);
    nfb3AtStart = u"^" + nfb3;
    nfb3AtEnd = nfb3 + u"$";
  }
  std::u16string g, gAtStart, gAtEnd, gWhole, singleAtEnd, charAtEnd, ordinalAtEnd, nfb;
  std::u16string nfb3AtStart, nfb3AtEnd;
};


}  // namespace

BstrTriple EdeRecognize(const EdePatternSet& patterns, BstrTriple& result,
                        const std::u16string& textIn, std::int64_t numeralLength,
                        const std::u16string& followingIn, bool flag,
                        const std::u16string& guardWordsIn) {
  // Copies first: a caller may pass parts of `result` as inputs.
  std::u16string text = textIn;
  std::u16string following = followingIn;
  const std::u16string guardWords = guardWordsIn;
  result.Clear();
  CRegex re;
  const Patterns pt(patterns);
  std::u16string& numeral = result.Second;
  std::u16string& leading = result.Third;
  std::int64_t n = 0;
  const bool findNumeral = numeralLength < 0;

  // 1. The numeral.
  if (findNumeral) {
    if (re.ExecuteFirstRaw(pt.gAtEnd, text) == 0) return result;
    numeral = re.MatchValue(0);
    n = re.MatchLength(0);
  } else {
    numeral = LastChars(text, numeralLength);
    n = numeralLength;
  }

  // 2. A numeral that begins with a dash is none.
  if (EdeStartsWithDash(patterns, numeral)) {
    result.Clear();
    return result;
  }

  // 3. Units and counters after the numeral (１０メートル).
  if (!numeral.empty() && !following.empty()) {
    const std::int64_t k =
        EdeLongestQuantityTail(text, n, following, patterns.GetNotElmAfterRepFugouCharMatchPtn());
    if (k == n) {
      result.Clear();
      return result;
    }
    if (k > 0) {
      following = LastChars(text, k) + following;
      text = WithoutLast(text, k);
      numeral = WithoutLast(numeral, k);
      n -= k;
      while (!text.empty() && !re.TestRaw(pt.gAtEnd, text)) {
        following.insert(following.begin(), text.back());
        text.pop_back();
        numeral = WithoutLast(numeral, 1);
        --n;
      }
    }
  }

  // 4. An abbreviation written inside the numeral (ＣＰＵ１０) belongs to the name.
  if (findNumeral && re.ExecuteFirstRaw(pt.nfb, numeral) > 0) {
    const std::int64_t cut = re.MatchLength(0);
    numeral = DropLeft(numeral, Clamp(cut));
    n -= cut;
    if (!re.TestRaw(pt.gAtStart, numeral)) {
      result.Clear();
      return result;
    }
  }

  // 5. The leading group.
  leading = (n == 0) ? std::u16string() : RegexFirstMatchText(numeral, pt.gAtStart, false);

  // 6. A leading group that begins with an abbreviation keeps only itself.
  if (!result.SameSecondAndThird() && re.TestRaw(pt.nfb3AtStart, leading)) {
    const std::int64_t k = Length(numeral) - Length(leading);
    following = numeral.substr(leading.size()) + following;
    text = WithoutLast(text, k);
    numeral = leading;
    n -= k;
  }

  // 7. A numeral longer than its leading group that ends with a numeral character.
  if (!result.SameSecondAndThird() && re.TestRaw(pt.charAtEnd, numeral)) {
    // 7.1 No plural marker follows: the last single numeral leaves the group.
    if (!re.TestRaw(patterns.GetPluralFugouAfter(), following)) {
      numeral = WithoutLast(numeral, Length(RegexFirstMatchText(numeral, pt.singleAtEnd, false)));
      while (!numeral.empty() && !re.TestRaw(pt.singleAtEnd, numeral)) numeral.pop_back();
    }
    // 7.2 Abbreviations at the end of the numeral move to the following text.
    if (re.TestRaw(pt.nfb, numeral)) {
      while (!result.SameSecondAndThird()) {
        if (re.ExecuteGlobalRaw(pt.nfb3AtEnd, numeral) == 0) break;
        const std::int64_t l = re.MatchLength(0);
        if (l <= 0) break;  // an empty alternative would never shorten the numeral
        following = LastChars(numeral, l) + following;
        numeral = WithoutLast(numeral, l);
        text = WithoutLast(text, l);
        n -= l;
        while (!numeral.empty() && !re.TestRaw(pt.charAtEnd, numeral)) {
          following.insert(following.begin(), numeral.back());
          numeral.pop_back();
          text = WithoutLast(text, 1);
          --n;
        }
      }
    }
  }

  // 8. The element side, and an abbreviation that reaches into the numeral.
  std::u16string front = WithoutLast(text, n);
  bool abbreviationSeen = false;
  {
    const std::u16string joined = front + numeral;
    if (re.ExecuteFirstRaw(pt.nfb, joined) > 0) {
      abbreviationSeen = true;
      const std::int64_t end = re.MatchFirstIndex(0) + re.MatchLength(0);
      if (re.MatchLength(0) > Length(front)) {
        const std::u16string oldFrontAndLeading = front + leading;
        front = re.MatchValue(0);
        numeral = DropLeft(joined, Clamp(end));
        n = Length(numeral);
        leading = DropLeft(oldFrontAndLeading, Clamp(end));
      }
    }
  }

  // 9. Guard words and abbreviations are wrapped in markers so the cut
  // cannot fall inside them.
  std::u16string guard;
  if (guardWords.empty()) {
    guard = result.SameSecondAndThird() ? patterns.GetGuardCommonRepGuardSingle()
                                        : patterns.GetGuardCommonRepGuardPluralDaiG();
  } else {
    guard = patterns.GetGuardCommon();
    ReplaceAll(guard, patterns.GetGuardCommon_RepChar(), guardWords);
  }
  std::u16string marked = MarkProtected(re, guard, front);
  marked = MarkProtected(re, patterns.GetNotFugouButElm_mod(), marked);

  // 10. The cut.
  const std::u16string cutPattern =
      flag ? patterns.GetNotElmRepFugouCharMatchPtn() : patterns.GetNotElmRepNull();
  std::u16string name = DropLeft(text, Clamp(EdeFindCut(marked, cutPattern)));

  // 11. The numeral leaves the name; so do characters a name cannot begin with.
  name = WithoutLast(name, n);
  if (re.ExecuteFirstRaw(patterns.GetNotElmOneChar(), name) > 0) {
    name = DropLeft(name, Clamp(re.MatchLength(0)));
  }

  // 12. Final decision on name + numeral.
  const std::u16string whole = name + numeral;
  if (re.TestRaw(pt.ordinalAtEnd, whole)) {
    result.Set(whole, u"", u"");
    return result;
  }
  if (re.TestRaw(u"^[" + std::u16string(kEdeNoNumeralNames) + u"]" + pt.g + u"$", whole) ||
      (!abbreviationSeen && re.TestRaw(pt.gWhole, whole))) {
    result.Clear();
    return result;
  }
  result.First = name;
  return result;
}

BstrTriplePair EdeFindCandidates(const EdePatternSet& patterns, BstrTriplePair& result,
                                 const std::u16string& searchText,
                                 const std::u16string& occurrenceIn, std::int64_t position,
                                 std::int64_t length) {
  const std::u16string occurrence = occurrenceIn;
  BstrTriple& cand0 = result.First;
  BstrTriple& cand1 = result.Second;
  cand0.Clear();
  cand1.Clear();

  // Candidate 0: the numeral as found.
  const std::int64_t windowStart = position - kEdeWindowBefore;
  const std::u16string before0 = Slice(searchText, windowStart, position + length);
  const std::u16string following0 =
      Slice(searchText, position + length, position + length + kEdeWindowAfter);
  EdeRecognize(patterns, cand0, before0, -1, following0, false, u"");

  // Candidate 1: the whole numeral group that starts where the numeral starts.
  const std::u16string numeral = DropLeft(occurrence, 1);
  const std::u16string rest = DropLeft(occurrence + following0, 1);
  const std::u16string group = RegexFirstMatchText(rest, u"^" + patterns.GetFugouGMatchPtn(), false);
  if (!group.empty() && group != numeral) {
    const std::int64_t groupEnd = position + 1 + static_cast<std::int64_t>(group.size());
    const std::u16string before1 = Slice(searchText, windowStart, groupEnd);
    const std::u16string following1 = Slice(searchText, groupEnd, groupEnd + kEdeWindowAfter);
    EdeRecognize(patterns, cand1, before1, -1, following1, false, u"");
  }

  // An ordinal in front of the group's name is no part of the single numeral's name.
  if (cand1.First.starts_with(u"第") && !cand0.First.empty()) {
    CRegex re;
    if (re.ExecuteGlobal(u"^" + patterns.GetDaiGMatchPtn() + u"の?", cand1.First) == 1) {
      std::u16string name = cand1.First;
      name.erase(static_cast<size_t>(re.MatchFirstIndex(0)), static_cast<size_t>(re.MatchLength(0)));
      cand0.First = name;
    }
  }

  if (cand0.First == cand1.First && cand0.Second == cand1.Second) cand1.Clear();
  return result;
}

}  // namespace reference_ede
