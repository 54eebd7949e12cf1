// normaldrive/drives/FugouDrive.cpp
#include "normaldrive/drives/FugouDrive.h"

#include <algorithm>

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
#include "normaldrive/drives/NumeralHitStarts.h"
#include "normaldrive/search/FugouSetsumei.h"
#include "normaldrive/search/LastLineBeforeCaret.h"
#include "normaldrive/search/PreFoundPattern.h"
#include "normaldrive/search/WidthVariantPattern.h"
#include "recognition/ede/EdeCandidates.h"
#include "recognition/ede/EdeCaretHelpers.h"
#include "recognition/ede/EdeRecognize.h"
#include "recognition/regions/SearchSource.h"

namespace {

constexpr std::int64_t kNumeralSuccessMessage = 128;
constexpr char16_t kFoundSeparator[] = u"\\^{@}";

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }
bool IsLowSurrogate(char16_t c) { return c >= 0xDC00 && c <= 0xDFFF; }

// One character as the pattern sees it, converted when asked.
std::u16string TestedCharacter(std::u16string_view ch, bool convert) {
  std::u16string c(ch);
  if (convert) {
    c = ZenToHan(c);
    MakeLower(c);
  }
  return c;
}

// Characters of `text` that match `whole` (an anchored one-character test),
// counted from its start (forward) or from its end.
std::int64_t CountRun(CRegex& re, const std::u16string& whole, const std::u16string& text,
                      bool forward, bool convert) {
  std::int64_t run = 0;
  std::size_t pos = forward ? 0 : text.size();
  while (forward ? pos < text.size() : pos > 0) {
    std::size_t len = 1;
    if (forward) {
      if (IsHighSurrogate(text[pos]) && pos + 1 < text.size() && IsLowSurrogate(text[pos + 1])) len = 2;
    } else if (IsLowSurrogate(text[pos - 1]) && pos >= 2 && IsHighSurrogate(text[pos - 2])) {
      len = 2;
    }
    const std::size_t start = forward ? pos : pos - len;
    if (!re.Test(whole, TestedCharacter(std::u16string_view(text).substr(start, len), convert))) break;
    run += static_cast<std::int64_t>(len);
    pos = forward ? pos + len : pos - len;
  }
  return run;
}

}  // namespace

void GetFugouAtCaret(KernelApi& k, const std::u16string& charPattern, bool convert,
                     std::int64_t& after, std::int64_t& total) {
  const std::u16string whole = u"\\A(?:" + charPattern + u")\\z";
  CRegex re;
  after = CountRun(re, whole, k.GetSelEndRight(), true, convert);
  total = after + CountRun(re, whole, k.GetSelEndLeft(), false, convert);
}

std::u16string BuildFugouSearchPtn(IMPattern& patterns, const std::u16string& core,
                                   const std::u16string& preFound) {
  if (preFound.empty()) return core;
  return u"(?:(" + MPatternText(patterns, &IMPattern::get_NotElm2) + preFound + u")|(?:" + core +
         u"))";
}

bool StartsWithDashChar(IMPattern& patterns, const std::u16string& text) {
  CRegex re;
  return re.Test(u"^[" + MPatternText(patterns, &IMPattern::get_DashPtn) + u"]", text);
}

std::int64_t FugouDrive(KernelApi& k, std::u16string& numeralText) {
  ResetDriveChoices(k);
  std::int64_t count = 0;
  IMPattern& mp = k.MPatternObject();
  const std::u16string charClass = MPatternText(mp, &IMPattern::get_FugouCharMatchPtn);

  std::int64_t after = 0, total = 0;
  GetFugouAtCaret(k, u"[" + charClass + u"]", false, after, total);
  // The texts around the caret are read in place; only a numeral that runs
  // on behind the caret makes a joined copy of the text in front of it.
  std::u16string joinedLeft;
  const std::u16string* leftText = &k.GetSelEndLeft();
  std::u16string_view right = k.GetSelEndRight();
  if (after >= 1) {
    const std::size_t taken = std::min(right.size(), static_cast<std::size_t>(after));
    joinedLeft = *leftText + std::u16string(right.substr(0, taken));
    right.remove_prefix(taken);
    leftText = &joinedLeft;
  }
  const std::u16string& left = *leftText;
  std::u16string numeral = Right(left, static_cast<std::uint64_t>(total));
  if (StartsWithDashChar(mp, numeral)) {
    numeralText.clear();
    return -1;
  }

  const std::u16string line = LastLineBeforeCaret(left);
  EdePatternSet set;
  LoadPatternsFromMPattern(k, set);
  BstrTriple lineResult;
  EdeDetect(set, lineResult, line, total, u"", true);
  if (!lineResult.First.empty() || !lineResult.Third.empty()) {
    numeral = lineResult.Third;
    total = static_cast<std::int64_t>(numeral.size());
    if (numeral.empty()) {
      numeralText.clear();
      return -1;
    }
  }
  // 図１, 請求項１, 【０００１】: a number that cites a figure, a claim or a
  // paragraph is no reference numeral; completing it would write an element
  // name between the citation word and its number.
  if (lineResult.First.empty() &&
      EdeEndsWithCitationWord(set, DropRight(line, static_cast<std::uint64_t>(total)))) {
    numeralText.clear();
    return -1;
  }
  // The name the user has already written in front of the numeral: a pair
  // with another name typed over the numeral would leave two names in a row.
  const std::u16string typedNameZen = HanToZen(lineResult.First);
  numeralText = numeral;

  const std::u16string_view front = std::u16string_view(left).substr(
      0, left.size() - std::min<std::uint64_t>(left.size(), static_cast<std::uint64_t>(total)));
  std::u16string source = SplitSearchSource(k.State().DotFolder, front, right);
  const std::u16string demonstrative = GetShijigoAutoAdd(k, front);
  const std::int64_t n = static_cast<std::int64_t>(numeral.size());
  const bool inExplanation = IsCaretInFugouSetsumei(k);

  const std::u16string core = u"(?:" + MPatternText(mp, &IMPattern::get_NotFugouButElm_mod) +
                              u"|[^" + charClass + u"])" + WidthVariantPattern(numeral) + u"(?![" +
                              charClass + u"])";
  std::u16string found = kFoundSeparator;
  std::u16string preFound;
  const bool twoTime = ReadTwoTimeInput(k);
  const std::size_t markerAt = source.find(kCaretMarker);
  const std::int64_t marker = markerAt == std::u16string::npos ? -1 : static_cast<std::int64_t>(markerAt);
  const std::u16string numeralZen = HanToZen(numeral);

  // Every hit begins a bounded distance in front of the numeral or of a pair
  // already found: matching only there finds the same hits without a scan of
  // the whole document per round.
  NumeralHitStarts hitStarts(MPatternText(mp, &IMPattern::get_NotFugouButElm_mod),
                             MPatternText(mp, &IMPattern::get_NotElm2), charClass, numeral, source);
  std::vector<std::u16string> foundPairs;
  CRegex re;
  // Every search sees the source up to its first U+0000; rounds only cut
  // the source, so that end is found once.
  const std::size_t searchedEnd = CRegex::SearchedText(source).size();
  auto search = [&] {
    const std::u16string pattern = BuildFugouSearchPtn(mp, core, preFound);
    return hitStarts.Usable()
               ? re.ExecuteGlobalAtStartsUncut(pattern, std::u16string_view(source).substr(0, searchedEnd),
                                               hitStarts.Starts(foundPairs, source.size()))
               : re.ExecuteGlobal(pattern, source);
  };
  std::int64_t matches = search();
  while (matches > 0) {
    bool added = false;
    std::int64_t cutAt = 0;
    for (std::int64_t i = matches - 1; i >= 0 && !added; --i) {
      std::u16string v = re.MatchValue(i);
      std::int64_t s = re.MatchFirstIndex(i);
      std::int64_t l = re.MatchLength(i);
      const std::int64_t s0 = s;
      bool consider = true;
      if (l > n + 1) {
        const std::int64_t groups = re.SubMatchCount(i);
        const std::u16string g = groups > 0 ? re.SubMatchValue(i, groups - 1) : std::u16string();
        if (!g.empty()) {
          // Keep the abbreviation's last character as the one in front of the numeral.
          const std::int64_t cut = static_cast<std::int64_t>(g.size()) - 1;
          v = static_cast<std::int64_t>(v.size()) >= cut ? v.substr(static_cast<std::size_t>(cut)) : u"";
          s += cut;
          l -= cut;
        } else if (groups == 2) {
          consider = re.SubMatchValue(i, 0).empty();
        }
      }
      if (!consider) continue;
      BstrTriplePair results;
      EdeFindCandidates(set, results, source, v, s, l);
      for (const BstrTriple* r : {&results.First, &results.Second}) {
        if (r->First.empty() || HanToZen(r->Third) != numeralZen) continue;
        if (!typedNameZen.empty() && HanToZen(r->First) != typedNameZen) continue;
        const std::u16string key = r->First + r->Second;
        if (found.find(kFoundSeparator + key + kFoundSeparator) != std::u16string::npos) continue;
        const std::u16string d = (!demonstrative.empty() && s0 > marker) ? demonstrative : u"";
        const PairChoiceTexts texts =
            MakePairChoiceTexts(k, r->First, r->Second, inExplanation, d, twoTime);
        AddDriveChoice(k, r->First, r->Second, texts.InputText1, texts.InputText2, texts.MenuCaption,
                       DriveChoiceTemplate(kNumeralSuccessMessage, numeral, texts.Plain));
        ++count;
        found += key + kFoundSeparator;
        if (PreFoundPtnAdd(preFound, key)) {
          added = true;
          foundPairs.push_back(key);
        }
      }
      if (added) cutAt = s;
    }
    if (!added) break;
    source.resize(static_cast<std::size_t>(std::max<std::int64_t>(cutAt, 0)));
    matches = search();
  }

  if (count > 0) {
    k.Fire_SelectionExpand(static_cast<std::int32_t>(total), static_cast<std::int32_t>(after));
    k.PutRecognizedStr(numeral);
    k.PutDriveType(2);
  }
  return count;
}
