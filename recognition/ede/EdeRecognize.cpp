#include "recognition/ede/EdeRecognize.h"

#include "foundation/regex/Regex.h"
#include "foundation/strings/StringOps.h"
#include "recognition/ede/EdeCutSearch.h"
#include "recognition/ede/EdeEnginePatterns.h"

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

// The text of the first match, or "".
std::u16string FirstMatchText(CRegex& re, const PreparedPattern& pattern, const std::u16string& text) {
  return re.ExecuteFirst(pattern, text) > 0 ? re.MatchValue(0) : std::u16string();
}

// A replace's answer that means it failed: the text stays as it is.
std::u16string UnlessFailed(std::u16string marked, const std::u16string& text) {
  if (marked == CRegex::kRegexpError && text != CRegex::kRegexpError) return text;
  return marked;
}

// Every match of `pattern` in `text` wrapped in the markers; a pattern that
// does not compile (or whose search the library stops) protects nothing.
std::u16string MarkProtected(CRegex& re, const std::u16string& pattern, const std::u16string& text) {
  return UnlessFailed(re.Replace(pattern, text, kMarkTemplate), text);
}

// The same with a pattern compiled once with MULTILINE: the matches a
// replace would replace, each written as the template writes it (group 1
// between the markers), without a replace's copies.
std::u16string MarkProtected(CRegex& re, FilteredPattern& multilinePattern, const std::u16string& text) {
  if (!multilinePattern.Pattern().Compiled()) return text;
  multilinePattern.ExecuteGlobal(re, text);
  if (re.SearchAborted()) return text;
  const std::u16string_view subject = CRegex::SearchedText(text);
  std::u16string out;
  std::size_t pos = 0;
  for (const MatchSet& m : re.Matches()) {
    const MatchRec& whole = m.Groups.ItemAt(0);
    const std::size_t begin = static_cast<std::size_t>(whole.Begin) / 2;
    out.append(subject.substr(pos, begin - pos));
    out.append(kEdeOpenMarker);
    if (m.Groups.Count() > 1) out.append(m.Groups.ItemAt(1).Text);
    out.append(kEdeCloseMarker);
    pos = static_cast<std::size_t>(whole.End) / 2;
  }
  out.append(subject.substr(pos));
  return UnlessFailed(std::move(out), text);
}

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
  EdeEnginePatterns& e = EdeEnginePatternsFor(patterns);
  std::u16string& numeral = result.Second;
  std::u16string& leading = result.Third;
  std::int64_t n = 0;
  const bool findNumeral = numeralLength < 0;

  // 1. The numeral.
  if (findNumeral) {
    if (e.numeralGroupAtEnd.ExecuteFirst(re, text) == 0) return result;
    numeral = re.MatchValue(0);
    n = re.MatchLength(0);
  } else {
    numeral = LastChars(text, numeralLength);
    n = numeralLength;
  }

  // 2. A numeral that begins with a dash is none.
  if (re.Test(e.dashAtStart, numeral)) {
    result.Clear();
    return result;
  }

  // 3. Units and counters after the numeral (１０メートル).
  if (!numeral.empty() && !following.empty()) {
    const std::int64_t k = e.quantity.Longest(text, n, following, re);
    if (k == n) {
      result.Clear();
      return result;
    }
    if (k > 0) {
      following = LastChars(text, k) + following;
      text = WithoutLast(text, k);
      numeral = WithoutLast(numeral, k);
      n -= k;
      while (!text.empty() && !e.numeralGroupAtEnd.Test(re, text)) {
        following.insert(following.begin(), text.back());
        text.pop_back();
        numeral = WithoutLast(numeral, 1);
        --n;
      }
    }
  }

  // 4. An abbreviation written inside the numeral (ＣＰＵ１０) belongs to the name.
  if (findNumeral && e.abbreviation.ExecuteFirst(re, numeral) > 0) {
    const std::int64_t cut = re.MatchLength(0);
    numeral = DropLeft(numeral, Clamp(cut));
    n -= cut;
    if (!re.Test(e.numeralGroupAtStart, numeral)) {
      result.Clear();
      return result;
    }
  }

  // 5. The leading group.
  leading = (n == 0) ? std::u16string() : FirstMatchText(re, e.numeralGroupAtStart, numeral);

  // 6. A leading group that begins with an abbreviation keeps only itself.
  if (!result.SameSecondAndThird() && e.abbreviationAtStart.Test(re, leading)) {
    const std::int64_t k = Length(numeral) - Length(leading);
    following = numeral.substr(leading.size()) + following;
    text = WithoutLast(text, k);
    numeral = leading;
    n -= k;
  }

  // 7. A numeral longer than its leading group that ends with a numeral character.
  if (!result.SameSecondAndThird() && re.Test(e.numeralCharAtEnd, numeral)) {
    // 7.1 No plural marker follows: the last single numeral leaves the group.
    if (!re.Test(e.pluralAfter, following)) {
      numeral = WithoutLast(numeral, e.singleNumeralAtEnd.ExecuteFirst(re, numeral) > 0 ? re.MatchLength(0) : 0);
      while (!numeral.empty() && !e.singleNumeralAtEnd.Test(re, numeral)) numeral.pop_back();
    }
    // 7.2 Abbreviations at the end of the numeral move to the following text.
    if (e.abbreviation.Test(re, numeral)) {
      while (!result.SameSecondAndThird()) {
        // The first match is all that is read: found as a global search finds it.
        if (e.abbreviationAtEnd.ExecuteFirst(re, numeral) == 0) break;
        const std::int64_t l = re.MatchLength(0);
        if (l <= 0) break;  // an empty alternative would never shorten the numeral
        following = LastChars(numeral, l) + following;
        numeral = WithoutLast(numeral, l);
        text = WithoutLast(text, l);
        n -= l;
        while (!numeral.empty() && !re.Test(e.numeralCharAtEnd, numeral)) {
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
    if (e.abbreviation.ExecuteFirst(re, joined) > 0) {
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
  std::u16string marked;
  if (guardWords.empty()) {
    marked = MarkProtected(re, result.SameSecondAndThird() ? e.guardSingle : e.guardPlural, front);
  } else {
    std::u16string guard = e.guardCommon;
    ReplaceAll(guard, e.guardCommonPlaceholder, guardWords);
    marked = MarkProtected(re, guard, front);
  }
  marked = MarkProtected(re, e.abbreviationMarked, marked);

  // 10. The cut.
  EdeCutSearch& cut = flag ? e.cutWithNumerals : e.cutPlain;
  std::u16string name = DropLeft(text, Clamp(cut.Find(marked, re)));

  // 11. The numeral leaves the name; so do characters a name cannot begin with.
  name = WithoutLast(name, n);
  if (re.ExecuteFirst(e.notNameStart, name) > 0) {
    name = DropLeft(name, Clamp(re.MatchLength(0)));
  }

  // 12. Final decision on name + numeral.
  const std::u16string whole = name + numeral;
  if (re.Test(e.ordinalAtEnd, whole)) {
    result.Set(whole, u"", u"");
    return result;
  }
  if (re.Test(e.noNumeralName, whole) || (!abbreviationSeen && re.Test(e.numeralGroupWhole, whole))) {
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
