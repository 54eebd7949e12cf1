// normaldrive/drives/NormalDrive.cpp
#include "normaldrive/drives/NormalDrive.h"

#include <algorithm>
#include <vector>

#include "kernel/api/KernelApi.h"
#include "kernel/frame/MPatternText.h"
#include "recognition/snapshot/PatternSnapshot.h"
#include "foundation/regex/Regex.h"
#include "foundation/strings/BstrTriple.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "normaldrive/choices/DriveChoices.h"
#include "normaldrive/choices/OutputForm.h"
#include "normaldrive/drives/DriveChoiceTexts.h"
#include "normaldrive/drives/HitStartMatches.h"
#include "normaldrive/drives/HitStarts.h"
#include "normaldrive/search/ElementSearchPattern.h"
#include "normaldrive/search/FugouSetsumei.h"
#include "normaldrive/search/LastLineBeforeCaret.h"
#include "normaldrive/search/MaskFoundRegions.h"
#include "normaldrive/search/PreFoundPattern.h"
#include "normaldrive/search/WidthVariantPattern.h"
#include "recognition/ede/EdeCandidates.h"
#include "recognition/ede/EdeRecognize.h"
#include "recognition/regions/ExcludeRegions.h"
#include "recognition/regions/SearchSource.h"

namespace {

constexpr std::int64_t kNormalSuccessMessage = 101;
constexpr std::int64_t kElementOnlySuccessMessage = 160;
// Where the word part of a hit begins in CheckStr: 21 bars, "。", 25 characters.
constexpr std::int64_t kWordOffset = 47;
constexpr std::size_t kBeforeChars = 25;
constexpr std::size_t kRightChars = 30;
constexpr std::size_t kTrailingBlanks = 37;

// Test of `pattern`, compiled once per run, on `text` (cut at its first
// U+0000, as every search cuts it): the answer of CRegex::Test without the
// pattern's lookup at every call.
bool TestOnce(CRegex& re, const PreparedPattern& pattern, const std::u16string& text) {
  const std::u16string_view searched = CRegex::SearchedText(text);
  return re.TestPrefix(pattern, searched, static_cast<std::int64_t>(searched.size()));
}

// The patterns one run builds from the MPattern object's properties; those
// asked of every hit also compiled once.
struct RunPatterns {
  std::u16string numeralChar;      // "[" + FugouCharMatchPtn + "]"
  std::u16string numeralCheck;     // normal mode's numeral check
  std::u16string terminatorCheck;  // element-only mode's terminator check
  std::u16string guard;            // GuardCommonRepGuardPluralDaiG
  std::u16string plural;           // PluralFugouAfter without its leading "^"
  std::u16string rightTerminate;   // RightTerminatePtn
  PreparedPattern numeralCharOnce, terminatorCheckOnce, guardOnce, pluralOnce;

  explicit RunPatterns(IMPattern& mp)
      : numeralChar(NumeralCharPtn(mp)),
        numeralCheck(NumeralCheckPtn(mp)),
        terminatorCheck(TerminatorCheckPtn(mp)),
        guard(MPatternText(mp, &IMPattern::get_GuardCommonRepGuardPluralDaiG)),
        plural(PluralOf(mp)),
        rightTerminate(MPatternText(mp, &IMPattern::get_RightTerminatePtn)),
        numeralCharOnce(numeralChar),
        terminatorCheckOnce(terminatorCheck),
        guardOnce(guard),
        pluralOnce(plural) {}

 private:
  static std::u16string PluralOf(IMPattern& mp) {
    const std::u16string p = MPatternText(mp, &IMPattern::get_PluralFugouAfter);
    return p.size() >= 2 ? p.substr(1) : std::u16string();
  }
};

std::u16string RightPickWith(const RunPatterns& p, const std::u16string& right,
                             const std::u16string& hit, std::int64_t n) {
  const std::uint64_t beyond = static_cast<std::uint64_t>(
      std::max<std::int64_t>(static_cast<std::int64_t>(hit.size()) - n, 0));
  const std::u16string rest = DropLeft(right, beyond);
  CRegex re;
  if (!TestOnce(re, p.numeralCharOnce, rest)) return Left(right, beyond);
  const std::u16string joined = hit + rest;
  // The plural marker first: it stands in nearly every stretch of text, and
  // the guard pattern, far longer, is then not asked at all.
  const bool sentenceEnd = TestOnce(re, p.pluralOnce, joined) || TestOnce(re, p.guardOnce, joined);
  const std::u16string terminator = sentenceEnd ? std::u16string(u"[。\r]") : p.rightTerminate;
  if (re.ExecuteGlobal(terminator, rest) != 1) return right;
  return DropLeft(hit, static_cast<std::uint64_t>(std::max<std::int64_t>(n, 0))) +
         rest.substr(0, static_cast<std::size_t>(re.MatchFirstIndex(0) + 1));
}

// `count` characters of `text` in front of `end`, blanks standing in for any
// that lie before its start.
std::u16string CharsBefore(const std::u16string& text, std::int64_t end, std::size_t count) {
  const std::int64_t start = end - static_cast<std::int64_t>(count);
  if (start >= 0) return text.substr(static_cast<std::size_t>(start), count);
  return std::u16string(static_cast<std::size_t>(-start), u' ') +
         text.substr(0, static_cast<std::size_t>(std::max<std::int64_t>(end, 0)));
}

// "|" for every ":", "(" and ")" of the already-found pattern, so that each
// entry stands between two bars.
std::u16string BarForm(std::u16string pattern) {
  for (char16_t& c : pattern)
    if (c == u':' || c == u'(' || c == u')') c = u'|';
  return pattern;
}

// One engine result with where its numeral stood in CheckStr.
struct EngineResult {
  BstrTriple pair;
  std::int64_t mIndex = 0;
  std::int64_t length = 0;
  bool accepted = false;  // handed to the choices as a new pair
};

// Capture group `g` + 1 of match `i`; "" when the pattern has no such group.
std::u16string Group(const CRegex& re, std::int64_t i, std::int64_t g) {
  return re.SubMatchCount(i) > g ? re.SubMatchValue(i, g) : std::u16string();
}

// Capture group 1 of a match; "" when the pattern has none.
const std::u16string& FirstGroup(const MatchSet& m) {
  static const std::u16string kNone;
  return m.Groups.Count() > 1 ? m.Groups.ItemAt(1).Text : kNone;
}

std::int64_t CheckX(const EngineResult& r) {
  return (r.length - static_cast<std::int64_t>(r.pair.Third.size())) +
         (r.mIndex - static_cast<std::int64_t>(r.pair.First.size())) - kWordOffset;
}

}  // namespace

std::u16string RightPick(IMPattern& patterns, const std::u16string& right, const std::u16string& hit,
                         std::int64_t n) {
  return RightPickWith(RunPatterns(patterns), right, hit, n);
}

std::int64_t NormalDrive(KernelApi& k, std::u16string& searchWord, const std::u16string& tail,
                         BstrList tailWords, bool elementOnly) {
  ResetDriveChoices(k);
  std::int64_t count = 0;
  IMPattern& mp = k.MPatternObject();
  const std::u16string dot = k.State().DotFolder;
  // The texts around the caret, blanked in copies only when a kind of
  // excluded region is switched on.
  std::u16string blankedLeft, blankedRight;
  const std::u16string* leftText = &k.GetSelEndLeft();
  const std::u16string* rightText = &k.GetSelEndRight();
  if (const ExcludeRegionSettings regions = ReadExcludeRegionSettings(dot); AnyExcludeRegion(regions)) {
    blankedLeft = *leftText;
    blankedRight = *rightText;
    (void)GetExcludeRegionAtCaret(regions, blankedLeft, blankedRight);
    leftText = &blankedLeft;
    rightText = &blankedRight;
  }
  const std::u16string& left = *leftText;
  const std::u16string& right = *rightText;

  std::u16string word = tail;
  if (word.empty()) {
    EdePatternSet set;
    LoadPatternsFromMPattern(k, set);
    BstrTriple r;
    EdeDetect(set, r, LastLineBeforeCaret(left), 0, u"", true);
    word = r.First;
    if (word.empty()) {
      searchWord.clear();
      return -1;
    }
  }
  searchWord = word;
  const std::int64_t n = static_cast<std::int64_t>(word.size());
  const std::u16string_view front =
      std::u16string_view(left).substr(0, left.size() - std::min(left.size(), static_cast<std::size_t>(n)));
  std::u16string source = SplitSearchSource(dot, front, right);

  CRegex re;
  std::u16string tailTest;
  if (!tail.empty()) {
    std::vector<std::u16string> words;
    for (std::int64_t i = 0; i < tailWords.Count(); ++i) words.push_back(tailWords.GetAt(i));
    const std::u16string tailPtn = TailWordPtn(words);
    if (!re.Test(tailPtn, source)) return 0;
    // Anchored at the hit itself, not at a later line inside the 30 characters.
    tailTest = u"\\A" + tailPtn;
  }

  const std::u16string demonstrative = GetShijigoAutoAdd(k, front);
  const std::u16string wordAlternative = WidthVariantPattern(word);
  const bool inExplanation = IsCaretInFugouSetsumei(k);
  const bool twoTime = ReadTwoTimeInput(k);
  EdePatternSet set;
  LoadPatternsFromMPattern(k, set);
  const RunPatterns p(mp);
  const std::u16string wordZen = HanToZen(word);
  const std::int64_t minMatch = elementOnly ? kWordOffset : kWordOffset - 1;
  const std::u16string& checkPattern = elementOnly ? p.terminatorCheck : p.numeralCheck;
  const std::u16string bars21(21, u'|');
  const std::u16string blanks37(kTrailingBlanks, u' ');
  const std::u16string searchFill =
      elementOnly ? u"｜" + std::u16string(kBeforeChars, u'|') : u"。" + std::u16string(kBeforeChars, u' ');

  std::u16string preFound;
  std::u16string sentou;
  // Every text a hit can begin with: the search word in its widths, and each
  // text handed to the already-found and leading-attachment patterns (also
  // those they already held, which does no harm).
  std::vector<std::u16string> hitTexts = {word, HanToZen(word), ZenToHan(word)};
  auto addToPreFound = [&](const std::u16string& text) {
    hitTexts.push_back(text);
    return PreFoundPtnAdd(preFound, text);
  };
  // The leading parts learnt, the entries of `sentou`, in the order added.
  std::vector<std::u16string> leadingTexts;
  // The source is held once, by the hit search; a restart only cuts it to a
  // prefix, so the drive reads it up to `limit`.
  HitStartMatches hitMatches(std::move(source));
  const std::u16string& whole = hitMatches.Text();
  std::size_t limit = whole.size();
  // Up to `limit` and at most `count` units of the cut source from `at`.
  auto cutSubstr = [&](std::size_t at, std::size_t count) {
    return std::u16string(std::u16string_view(whole).substr(0, limit).substr(at, count));
  };
  // Every search sees the source up to its first U+0000; restarts only cut
  // the source, so that end is found once.
  const std::size_t searchedEnd = CRegex::SearchedText(whole).size();
  // Restarts only cut the working source, so its first marker stays where it
  // was while the cut keeps it whole.
  const std::size_t firstMarker = whole.find(kCaretMarker);
  std::vector<std::u16string> foundList;
  auto inFoundList = [&](const std::u16string& key) {
    return std::find(foundList.begin(), foundList.end(), key) != foundList.end();
  };

  bool restart = true;
  while (restart) {
    restart = false;
    bool changed = false;
    const std::u16string bar = BarForm(preFound);
    const std::int64_t caret =
        firstMarker != std::u16string::npos && firstMarker + std::u16string_view(kCaretMarker).size() <= limit
            ? static_cast<std::int64_t>(firstMarker)
            : -1;
    const std::u16string w = sentou + wordAlternative;
    const std::u16string pattern =
        elementOnly ? ExpandFgPlaceholder(mp, w, preFound) : BuildElementSearchPtn(mp, w, preFound);
    CRegex hits;
    std::vector<const MatchSet*> hitList;
    if (HitsBeginWithTexts(pattern, w, preFound, elementOnly)) {
      bool aborted = false;
      hitList = hitMatches.Search(pattern, hitTexts, leadingTexts, limit, std::min(limit, searchedEnd),
                                  AnswersChangeOnlyWhereEntriesBegin(pattern, w, preFound, elementOnly), aborted);
    } else {
      hitMatches.ForgetAll();
      hits.ExecuteGlobal(pattern, cutSubstr(0, limit));
      for (const MatchSet& m : hits.Matches()) hitList.push_back(&m);
    }
    const std::int64_t hitCount = static_cast<std::int64_t>(hitList.size());

    for (std::int64_t hi = hitCount - 1; hi >= 0 && !restart; --hi) {
      const MatchSet& hit = *hitList[static_cast<std::size_t>(hi)];
      const std::int64_t s = hit.CharIndex;
      const std::u16string& h = hit.Groups.ItemAt(0).Text;
      if (!tailTest.empty() && !re.Test(tailTest, cutSubstr(static_cast<std::size_t>(s), kRightChars)))
        continue;
      if (!HanToZen(h).starts_with(wordZen)) continue;  // found with a leading attached string
      if (elementOnly ? !FirstGroup(hit).empty()
                      : bar.find(u"|" + h + u"|") != std::u16string::npos)
        continue;  // an occurrence of a pair already offered

      const std::u16string before = CharsBefore(whole, s, kBeforeChars);
      const std::u16string wordPart = h.substr(0, static_cast<std::size_t>(n));
      const std::size_t rightAt = static_cast<std::size_t>(s + n);
      std::u16string rightText = rightAt < limit ? cutSubstr(rightAt, kRightChars) : u"";
      if (!elementOnly) rightText = RightPickWith(p, rightText, h, n);
      if (!TestOnce(re, elementOnly ? p.terminatorCheckOnce : p.numeralCharOnce, rightText)) continue;

      const std::u16string checkStr = bars21 + u"。" + before + wordPart + rightText + blanks37;
      std::u16string forSearch = bars21 + searchFill + wordPart + rightText + blanks37;
      if (elementOnly) forSearch = MaskFoundRegions(mp, forSearch);

      CRegex checks;
      const std::int64_t checkCount = checks.ExecuteGlobal(checkPattern, forSearch);
      int stop = 0;
      for (std::int64_t ci = 0; ci < checkCount && !restart; ++ci) {
        const std::int64_t m = checks.MatchFirstIndex(ci);
        const std::u16string t = checks.MatchValue(ci);
        if (m < minMatch) continue;  // it begins in front of the word part
        if (stop > 0 && ++stop >= 3) break;

        std::vector<EngineResult> results;
        bool numeralTerminator = false;
        if (!elementOnly) {
          BstrTriplePair pair;
          EdeFindCandidates(set, pair, checkStr, t, m, static_cast<std::int64_t>(t.size()));
          const std::int64_t len = static_cast<std::int64_t>(t.size());
          results.push_back({pair.First, m, len});
          results.push_back({pair.Second, m, len});
        } else if (!Group(checks, ci, 0).empty()) {
          numeralTerminator = true;
          BstrTriplePair pair;
          const std::u16string numeral = checkStr.substr(static_cast<std::size_t>(m - 1), 1) + t;
          EdeFindCandidates(set, pair, checkStr, numeral, m - 1, static_cast<std::int64_t>(numeral.size()));
          results.push_back({pair.First, m - 1, static_cast<std::int64_t>(numeral.size())});
        } else {
          BstrTriple r;
          EdeDetect(set, r, checkStr.substr(0, static_cast<std::size_t>(m)) + u"１", 1, u"", false);
          if (!r.Second.empty()) {
            r.Second = t;
            r.Third = t;
          }
          results.push_back({r, m, static_cast<std::int64_t>(t.size())});
        }

        bool anyAccepted = false;
        for (EngineResult& res : results) {
          BstrTriple& r = res.pair;
          const std::int64_t x = CheckX(res);
          if (!r.Second.empty() && r.First.starts_with(word) && x == 0) {
            if (elementOnly) {
              r.Second.clear();
              r.Third.clear();
            }
            const std::u16string key = r.First + r.Second;
            if (inFoundList(key)) {
              foundList.push_back(key);
            } else {
              ++count;
              const std::u16string d =
                  (!demonstrative.empty() && caret != -1 && s > caret) ? demonstrative : u"";
              const PairChoiceTexts texts =
                  MakePairChoiceTexts(k, r.First, r.Second, inExplanation, d, twoTime);
              AddDriveChoice(k, r.First, r.Second, texts.InputText1, texts.InputText2,
                             texts.MenuCaption,
                             DriveChoiceTemplate(elementOnly ? kElementOnlySuccessMessage
                                                             : kNormalSuccessMessage,
                                                 word, texts.Plain));
              res.accepted = true;
              anyAccepted = true;
              foundList.push_back(key);
            }
            if (stop == 0) stop = (elementOnly && numeralTerminator) ? 2 : 1;
            continue;
          }
          const std::size_t inside = r.First.find(word);
          if (!r.Second.empty() && inside != std::u16string::npos && inside > 0 && x < 0) {
            // The hit lies inside a longer element name: learn its leading part
            // and search again in front of that name.
            const std::u16string leading = r.First.substr(0, static_cast<std::size_t>(-x));
            hitTexts.push_back(leading);
            leadingTexts.push_back(leading);
            sentou = BuildPreFoundPtn(sentou, leading);
            limit = static_cast<std::size_t>(std::max<std::int64_t>(s + x, 0));
            restart = true;
            break;
          }
          const std::int64_t nameStart = res.mIndex - static_cast<std::int64_t>(r.First.size());
          if (nameStart + 1 > kWordOffset) {
            const std::int64_t lead = nameStart - (kWordOffset - 1) - (elementOnly ? 1 : 0);
            if (nameStart - (kWordOffset - 1) <= 5 && !r.Second.empty()) {
              if (lead > 0 &&
                  addToPreFound(checkStr.substr(static_cast<std::size_t>(kWordOffset),
                                                           static_cast<std::size_t>(lead)) +
                                               r.First + r.Second))
                changed = true;
              if (stop == 0) stop = 1;
            }
          }
        }
        if (restart) break;
        for (auto it = results.rbegin(); it != results.rend(); ++it)
          if (it->accepted && addToPreFound(it->pair.First + it->pair.Second)) changed = true;
        if (anyAccepted && changed) {
          limit = static_cast<std::size_t>(s);
          restart = true;
        }
      }
    }
  }

  if (count > 0) {
    k.Fire_SelectionExpand(static_cast<std::int32_t>(n), 0);
    k.PutRecognizedStr(word);
    k.PutDriveType(1);
  }
  return count;
}
