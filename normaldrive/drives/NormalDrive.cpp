// normaldrive/drives/NormalDrive.cpp
#include "normaldrive/drives/NormalDrive.h"

#include <algorithm>
#include <optional>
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
constexpr std::size_t kLeadingBars = 21;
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

// Appends the `count` characters of `text` in front of `end`, blanks
// standing in for any that lie before its start.
void AppendCharsBefore(std::u16string& out, std::u16string_view text, std::int64_t end, std::size_t count) {
  const std::int64_t start = end - static_cast<std::int64_t>(count);
  if (start >= 0) {
    out.append(text.substr(static_cast<std::size_t>(start), count));
    return;
  }
  out.append(static_cast<std::size_t>(-start), u' ');
  out.append(text.substr(0, static_cast<std::size_t>(std::max<std::int64_t>(end, 0))));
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

// Where the engine's element name begins against the word part of the hit:
// 0 when it begins with the word part, -n when it begins n characters in
// front of it (the hit lies inside a longer name).
std::int64_t NameStartBehindWord(const EngineResult& r) {
  return (r.length - static_cast<std::int64_t>(r.pair.Third.size())) +
         (r.mIndex - static_cast<std::int64_t>(r.pair.First.size())) - kWordOffset;
}

// The texts either side of the caret; the excluded regions are blanked, in
// copies made only when some kind of region is switched on.
class CaretTexts {
 public:
  CaretTexts(KernelApi& k, const std::u16string& dotFolder)
      : left_(&k.GetSelEndLeft()), right_(&k.GetSelEndRight()) {
    const ExcludeRegionSettings regions = ReadExcludeRegionSettings(dotFolder);
    if (!AnyExcludeRegion(regions)) return;
    blankedLeft_ = *left_;
    blankedRight_ = *right_;
    (void)GetExcludeRegionAtCaret(regions, blankedLeft_, blankedRight_);
    left_ = &blankedLeft_;
    right_ = &blankedRight_;
  }
  CaretTexts(const CaretTexts&) = delete;
  CaretTexts& operator=(const CaretTexts&) = delete;

  [[nodiscard]] const std::u16string& Left() const { return *left_; }
  [[nodiscard]] const std::u16string& Right() const { return *right_; }

 private:
  std::u16string blankedLeft_, blankedRight_;
  const std::u16string* left_;
  const std::u16string* right_;
};

// The element name that ends the last line before the caret; "" when the
// line ends in none.
std::u16string ElementNameBeforeCaret(KernelApi& k, const std::u16string& left) {
  EdePatternSet engine;
  LoadPatternsFromMPattern(k, engine);
  BstrTriple detected;
  EdeDetect(engine, detected, LastLineBeforeCaret(left), 0, u"", true);
  return detected.First;
}

// The alternatives of `tailWords` as one pattern.
std::u16string TailWordsPattern(const BstrList& tailWords) {
  std::vector<std::u16string> words;
  for (std::int64_t i = 0; i < tailWords.Count(); ++i) words.push_back(tailWords.GetAt(i));
  return TailWordPtn(words);
}

// Where a hit stands: the text the checks search and the one the engine
// reads, both with the word part at kWordOffset.
struct HitWindow {
  std::int64_t hitAt = 0;  // index of the hit in the search source
  std::u16string checked;  // bars, "。", 25 characters before the hit, word part, right text, blanks
  std::u16string searched; // the same with the 26 characters in front of the word part filled
};

// One round of the search over the source as far as it is read now.
struct Round {
  std::u16string offeredBars;  // the already-found pattern with each entry between bars
  std::int64_t caretAt = -1;   // the caret marker in the source read; -1 when cut off
  bool alreadyFoundGrew = false;  // an entry was added to the already-found pattern
  bool again = false;          // search again over the source cut in front of a hit
};

// One run of the drive: the word it searches for, what it has learnt about
// the text around the hits so far, and the pairs it has offered.
class NormalDriveRun {
 public:
  NormalDriveRun(KernelApi& k, std::u16string word, bool elementOnly, std::u16string_view textBeforeWord,
                 std::u16string source, std::u16string hitMustBeginWith, CRegex& tester)
      : k_(k),
        patternObject_(k.MPatternObject()),
        word_(std::move(word)),
        wordLength_(static_cast<std::int64_t>(word_.size())),
        elementOnly_(elementOnly),
        hitMustBeginWith_(std::move(hitMustBeginWith)),
        tester_(tester),
        demonstrative_(GetShijigoAutoAdd(k, textBeforeWord)),
        wordInEveryWidth_(WidthVariantPattern(word_)),
        inExplanation_(IsCaretInFugouSetsumei(k)),
        twoTimeInput_(ReadTwoTimeInput(k)),
        engine_(LoadedEngine(k)),
        patterns_(patternObject_),
        wordFullWidth_(HanToZen(word_)),
        firstCheckAt_(elementOnly ? kWordOffset : kWordOffset - 1),
        checkPattern_(elementOnly ? patterns_.terminatorCheck : patterns_.numeralCheck),
        fillBeforeWord_(elementOnly ? u"｜" + std::u16string(kBeforeChars, u'|')
                                    : u"。" + std::u16string(kBeforeChars, u' ')),
        hitTexts_({word_, HanToZen(word_), ZenToHan(word_)}),
        hitMatches_(std::move(source)),
        limit_(hitMatches_.Text().size()),
        searchedEnd_(CRegex::SearchedText(hitMatches_.Text()).size()),
        firstMarker_(hitMatches_.Text().find(kCaretMarker)) {}

  // Searches round after round until a round ends without cutting the
  // source; returns the number of pairs offered.
  std::int64_t OfferPairs() {
    while (SearchRound()) {
    }
    return offered_;
  }

 private:
  static EdePatternSet LoadedEngine(KernelApi& k) {
    EdePatternSet engine;
    LoadPatternsFromMPattern(k, engine);
    return engine;
  }

  // The source as far as it is read now.
  [[nodiscard]] std::u16string_view Read() const { return std::u16string_view(hitMatches_.Text()).substr(0, limit_); }
  // At most `count` units of the source read, from `at`.
  [[nodiscard]] std::u16string ReadAt(std::size_t at, std::size_t count) const {
    return std::u16string(Read().substr(at, count));
  }

  // Learns `text` as an already-found entry (and as a text a hit can begin
  // with); true when the already-found pattern grew.
  bool AddAlreadyFound(const std::u16string& text) {
    hitTexts_.push_back(text);
    return PreFoundPtnAdd(alreadyFound_, text);
  }

  // One round: every hit from the last to the first. True when the source
  // was cut and the search starts again.
  bool SearchRound() {
    Round round;
    round.offeredBars = BarForm(alreadyFound_);
    const std::size_t markerEnd = firstMarker_ + std::u16string_view(kCaretMarker).size();
    round.caretAt = firstMarker_ != std::u16string::npos && markerEnd <= limit_ ? static_cast<std::int64_t>(firstMarker_) : -1;
    const std::u16string searchedWords = leadingParts_ + wordInEveryWidth_;
    const std::u16string pattern = elementOnly_ ? ExpandFgPlaceholder(patternObject_, searchedWords, alreadyFound_)
                                                : BuildElementSearchPtn(patternObject_, searchedWords, alreadyFound_);
    CRegex plainSearch;
    const std::vector<const MatchSet*> hits = FindHits(pattern, searchedWords, plainSearch);
    for (auto hit = hits.rbegin(); hit != hits.rend() && !round.again; ++hit) {
      if (const std::optional<HitWindow> window = WindowAt(**hit, round)) CheckWindow(*window, round);
    }
    return round.again;
  }

  // The hits of `pattern` in the source read, in source order: the search
  // that remembers where entries begin when the pattern allows it, else one
  // plain search (its matches kept in `plainSearch`).
  std::vector<const MatchSet*> FindHits(const std::u16string& pattern, const std::u16string& searchedWords,
                                        CRegex& plainSearch) {
    std::vector<const MatchSet*> hits;
    if (HitsBeginWithTexts(pattern, searchedWords, alreadyFound_, elementOnly_)) {
      bool aborted = false;
      hits = hitMatches_.Search(pattern, hitTexts_, leadingTexts_, limit_, std::min(limit_, searchedEnd_),
                                AnswersChangeOnlyWhereEntriesBegin(pattern, searchedWords, alreadyFound_, elementOnly_),
                                aborted);
    } else {
      hitMatches_.ForgetAll();
      plainSearch.ExecuteGlobal(pattern, ReadAt(0, limit_));
      for (const MatchSet& m : plainSearch.Matches()) hits.push_back(&m);
    }
    return hits;
  }

  // The window of a hit worth checking; none for a hit the tail words do not
  // follow, one found with a leading attached string, an occurrence of a pair
  // already offered, or one with no numeral (terminator) to its right.
  std::optional<HitWindow> WindowAt(const MatchSet& hit, const Round& round) {
    const std::int64_t hitAt = hit.CharIndex;
    const std::u16string& hitText = hit.Groups.ItemAt(0).Text;
    if (!hitMustBeginWith_.empty() &&
        !tester_.Test(hitMustBeginWith_, ReadAt(static_cast<std::size_t>(hitAt), kRightChars)))
      return std::nullopt;
    if (!HanToZen(hitText).starts_with(wordFullWidth_)) return std::nullopt;
    if (elementOnly_ ? !FirstGroup(hit).empty()
                     : round.offeredBars.find(u"|" + hitText + u"|") != std::u16string::npos)
      return std::nullopt;

    const std::size_t rightAt = static_cast<std::size_t>(hitAt + wordLength_);
    std::u16string rightText = rightAt < limit_ ? ReadAt(rightAt, kRightChars) : u"";
    if (!elementOnly_) rightText = RightPickWith(patterns_, rightText, hitText, wordLength_);
    if (!TestOnce(tester_, elementOnly_ ? patterns_.terminatorCheckOnce : patterns_.numeralCharOnce, rightText))
      return std::nullopt;

    // Each text built in one piece: a drive builds two for every hit it checks.
    const std::u16string_view wordPart =
        std::u16string_view(hitText).substr(0, static_cast<std::size_t>(wordLength_));
    const std::size_t behindFill = wordPart.size() + rightText.size() + kTrailingBlanks;
    HitWindow window;
    window.hitAt = hitAt;
    window.checked.reserve(kLeadingBars + 1 + kBeforeChars + behindFill);
    window.checked.append(kLeadingBars, u'|').append(u"。");
    AppendCharsBefore(window.checked, hitMatches_.Text(), hitAt, kBeforeChars);
    window.checked.append(wordPart).append(rightText).append(kTrailingBlanks, u' ');
    window.searched.reserve(kLeadingBars + fillBeforeWord_.size() + behindFill);
    window.searched.append(kLeadingBars, u'|').append(fillBeforeWord_).append(wordPart).append(rightText).append(
        kTrailingBlanks, u' ');
    if (elementOnly_) window.searched = MaskFoundRegions(patternObject_, window.searched);
    return window;
  }

  // Asks the engine at each match of the check pattern behind the word part.
  // After the first check that finds a pair, at most one more is asked (none
  // after an element-only name ended by a numeral).
  void CheckWindow(const HitWindow& window, Round& round) {
    CRegex checks;
    const std::int64_t checkCount = checks.ExecuteGlobal(checkPattern_, window.searched);
    std::optional<int> checksLeft;  // unset until a pair was found at this hit
    for (std::int64_t ci = 0; ci < checkCount && !round.again; ++ci) {
      const std::int64_t checkAt = checks.MatchFirstIndex(ci);
      if (checkAt < firstCheckAt_) continue;  // it begins in front of the word part
      if (checksLeft) {
        if (*checksLeft == 0) break;
        --*checksLeft;
      }
      bool numeralEndsName = false;
      std::vector<EngineResult> results = EngineResultsAt(checks, ci, window, numeralEndsName);
      bool anyOffered = false;
      for (EngineResult& result : results) {
        switch (Weigh(result, window, round)) {
          case Verdict::kPair:
            anyOffered |= result.accepted;
            if (!checksLeft) checksLeft = elementOnly_ && numeralEndsName ? 0 : 1;
            continue;
          case Verdict::kInsideLongerName:
            return;  // round.again is set
          case Verdict::kAttachment:
            if (!checksLeft) checksLeft = 1;
            continue;
          case Verdict::kNothing:
            continue;
        }
      }
      for (auto it = results.rbegin(); it != results.rend(); ++it)
        if (it->accepted && AddAlreadyFound(it->pair.First + it->pair.Second)) round.alreadyFoundGrew = true;
      if (anyOffered && round.alreadyFoundGrew) {
        // Search again in front of this hit with the pattern that now knows the pair.
        limit_ = static_cast<std::size_t>(window.hitAt);
        round.again = true;
      }
    }
  }

  // What the engine reads at the check match `ci`: in normal mode the two
  // pairs around the numeral; in element-only mode the name ended by the
  // numeral (`numeralEndsName` set) or by another terminator.
  std::vector<EngineResult> EngineResultsAt(const CRegex& checks, std::int64_t ci, const HitWindow& window,
                                            bool& numeralEndsName) {
    const std::int64_t checkAt = checks.MatchFirstIndex(ci);
    const std::u16string matched = checks.MatchValue(ci);
    const std::int64_t matchedLength = static_cast<std::int64_t>(matched.size());
    std::vector<EngineResult> results;
    if (!elementOnly_) {
      BstrTriplePair pair;
      EdeFindCandidates(engine_, pair, window.checked, matched, checkAt, matchedLength);
      results.push_back({pair.First, checkAt, matchedLength});
      results.push_back({pair.Second, checkAt, matchedLength});
    } else if (!Group(checks, ci, 0).empty()) {
      numeralEndsName = true;
      BstrTriplePair pair;
      const std::u16string numeral = window.checked.substr(static_cast<std::size_t>(checkAt - 1), 1) + matched;
      const std::int64_t numeralLength = static_cast<std::int64_t>(numeral.size());
      EdeFindCandidates(engine_, pair, window.checked, numeral, checkAt - 1, numeralLength);
      results.push_back({pair.First, checkAt - 1, numeralLength});
    } else {
      BstrTriple name;
      EdeDetect(engine_, name, window.checked.substr(0, static_cast<std::size_t>(checkAt)) + u"１", 1, u"", false);
      if (!name.Second.empty()) {
        name.Second = matched;
        name.Third = matched;
      }
      results.push_back({name, checkAt, matchedLength});
    }
    return results;
  }

  enum class Verdict {
    kPair,              // a pair beginning with the word part: offered now or before
    kInsideLongerName,  // the hit lies inside a longer name: its leading part learnt, search again
    kAttachment,        // a pair a few characters behind the word part: the text between learnt
    kNothing,
  };

  Verdict Weigh(EngineResult& result, const HitWindow& window, Round& round) {
    BstrTriple& pair = result.pair;
    const std::int64_t nameStart = NameStartBehindWord(result);
    if (!pair.Second.empty() && pair.First.starts_with(word_) && nameStart == 0) {
      Offer(result, window.hitAt, round.caretAt);
      return Verdict::kPair;
    }
    const std::size_t wordInside = pair.First.find(word_);
    if (!pair.Second.empty() && wordInside != std::u16string::npos && wordInside > 0 && nameStart < 0) {
      LearnLeadingPart(pair.First.substr(0, static_cast<std::size_t>(-nameStart)));
      limit_ = static_cast<std::size_t>(std::max<std::int64_t>(window.hitAt + nameStart, 0));
      round.again = true;
      return Verdict::kInsideLongerName;
    }
    const std::int64_t nameAt = result.mIndex - static_cast<std::int64_t>(pair.First.size());
    if (nameAt + 1 > kWordOffset && nameAt - (kWordOffset - 1) <= 5 && !pair.Second.empty()) {
      const std::int64_t attachedLength = nameAt - (kWordOffset - 1) - (elementOnly_ ? 1 : 0);
      if (attachedLength > 0 &&
          AddAlreadyFound(window.checked.substr(static_cast<std::size_t>(kWordOffset),
                                                static_cast<std::size_t>(attachedLength)) +
                          pair.First + pair.Second))
        round.alreadyFoundGrew = true;
      return Verdict::kAttachment;
    }
    return Verdict::kNothing;
  }

  // Offers the pair of `result` unless it was offered before; the
  // demonstrative goes in front of a pair found before the caret.
  void Offer(EngineResult& result, std::int64_t hitAt, std::int64_t caretAt) {
    BstrTriple& pair = result.pair;
    if (elementOnly_) {
      pair.Second.clear();
      pair.Third.clear();
    }
    const std::u16string key = pair.First + pair.Second;
    const bool offeredBefore = std::find(offeredKeys_.begin(), offeredKeys_.end(), key) != offeredKeys_.end();
    offeredKeys_.push_back(key);
    if (offeredBefore) return;
    ++offered_;
    const std::u16string_view demonstrative =
        !demonstrative_.empty() && caretAt != -1 && hitAt > caretAt ? std::u16string_view(demonstrative_)
                                                                    : std::u16string_view();
    const PairChoiceTexts texts =
        MakePairChoiceTexts(k_, pair.First, pair.Second, inExplanation_, demonstrative, twoTimeInput_);
    AddDriveChoice(k_, pair.First, pair.Second, texts.InputText1, texts.InputText2, texts.MenuCaption,
                   DriveChoiceTemplate(elementOnly_ ? kElementOnlySuccessMessage : kNormalSuccessMessage, word_,
                                       texts.Plain));
    result.accepted = true;
  }

  // A name that holds the word after `leading`: the search will now also
  // take `leading` in front of the word.
  void LearnLeadingPart(const std::u16string& leading) {
    hitTexts_.push_back(leading);
    leadingTexts_.push_back(leading);
    leadingParts_ = BuildPreFoundPtn(leadingParts_, leading);
  }

  KernelApi& k_;
  IMPattern& patternObject_;
  const std::u16string word_;
  const std::int64_t wordLength_;
  const bool elementOnly_;
  const std::u16string hitMustBeginWith_;  // "" or the tail words anchored at the hit
  CRegex& tester_;
  const std::u16string demonstrative_;     // the demonstrative put in front of pairs found before the caret
  const std::u16string wordInEveryWidth_;
  const bool inExplanation_;               // the caret stands in 【符号の説明】
  const bool twoTimeInput_;
  const EdePatternSet engine_;
  const RunPatterns patterns_;
  const std::u16string wordFullWidth_;
  const std::int64_t firstCheckAt_;        // check matches in front of this begin before the word part
  const std::u16string& checkPattern_;
  const std::u16string fillBeforeWord_;

  // What the rounds learn.
  std::u16string alreadyFound_;  // pairs found, with what was attached in front of them
  std::u16string leadingParts_;  // leading parts of longer names, searched in front of the word
  // Every text a hit can begin with: the word in its widths, and each text
  // handed to the already-found and leading-part patterns (also those they
  // already held, which does no harm).
  std::vector<std::u16string> hitTexts_;
  std::vector<std::u16string> leadingTexts_;  // the leading parts in the order learnt
  // The source is held once, by the hit search; a new round only cuts it to
  // a prefix, so the drive reads it up to `limit_`.
  HitStartMatches hitMatches_;
  std::size_t limit_;
  // Every search sees the source up to its first U+0000, and cutting keeps
  // the first caret marker where it was: both are found once.
  const std::size_t searchedEnd_;
  const std::size_t firstMarker_;
  std::vector<std::u16string> offeredKeys_;  // name + numeral of every pair found, offered or not
  std::int64_t offered_ = 0;
};

}  // namespace

std::u16string RightPick(IMPattern& patterns, const std::u16string& right, const std::u16string& hit,
                         std::int64_t n) {
  return RightPickWith(RunPatterns(patterns), right, hit, n);
}

std::int64_t NormalDrive(KernelApi& k, std::u16string& searchWord, const std::u16string& tail,
                         BstrList tailWords, bool elementOnly) {
  ResetDriveChoices(k);
  const std::u16string dotFolder = k.State().DotFolder;
  const CaretTexts caret(k, dotFolder);

  std::u16string word = tail.empty() ? ElementNameBeforeCaret(k, caret.Left()) : tail;
  if (word.empty()) {
    searchWord.clear();
    return -1;
  }
  searchWord = word;
  const std::u16string_view beforeWord =
      std::u16string_view(caret.Left()).substr(0, caret.Left().size() - std::min(caret.Left().size(), word.size()));
  std::u16string source = SplitSearchSource(dotFolder, beforeWord, caret.Right());

  CRegex tester;
  std::u16string hitMustBeginWith;
  if (!tail.empty()) {
    const std::u16string tailPattern = TailWordsPattern(tailWords);
    if (!tester.Test(tailPattern, source)) return 0;
    // Anchored at the hit itself, not at a later line inside the 30 characters.
    hitMustBeginWith = u"\\A" + tailPattern;
  }

  NormalDriveRun run(k, word, elementOnly, beforeWord, std::move(source), std::move(hitMustBeginWith), tester);
  const std::int64_t offered = run.OfferPairs();
  if (offered > 0) {
    k.Fire_SelectionExpand(static_cast<std::int32_t>(word.size()), 0);
    k.PutRecognizedStr(word);
    k.PutDriveType(1);
  }
  return offered;
}
