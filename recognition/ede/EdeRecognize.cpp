#include "recognition/ede/EdeRecognize.h"

#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "recognition/ede/EdeCutSearch.h"
#include "recognition/ede/EdeMatchHelpers.h"
#include "recognition/ede/EdeQuantityTail.h"

namespace {

// "$1" between the two markers of EdeCutSearch.h: only the group is
// expanded, the backslashes of the markers stay as they are.
constexpr char16_t kMarkTemplate[] = u"~\\^→$1←^\\~";

size_t Clamp(std::int64_t n) { return n > 0 ? static_cast<size_t>(n) : 0; }

std::u16string LastChars(const std::u16string& s, std::int64_t n) { return Right(s, Clamp(n)); }
std::u16string WithoutLast(const std::u16string& s, std::int64_t n) {
  return DropRight(s, Clamp(n));
}
std::int64_t Length(const std::u16string& s) { return static_cast<std::int64_t>(s.size()); }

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

BstrTriple EdeDetect(const EdePatternSet& patterns, BstrTriple& result,
                     const std::u16string& text, std::int64_t numeralLength,
                     const std::u16string& following, bool flag) {
  return EdeRecognize(patterns, result, text, numeralLength, following, flag, u"");
}
