// claims/DependencyPhrase.cpp - building the phrase pattern and checking citations.
#include "claims/DependencyPhrase.h"

#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"
#include "services/ranges/NumberRanges.h"

namespace {

// Tail variants in frame order: every spelling stands before each shorter one
// that it begins with, so the engine takes the fullest spelling present.
constexpr const char16_t* kTailVariants[16] = {
    u"のうちのいずれか一項に記載の", u"のうちのいずれか一項の", u"のうちのいずれかに記載の",
    u"のうちのいずれかの",           u"のうちの一項に記載の",   u"のうちの一項の",
    u"のうちに記載の",               u"のうちの",               u"のいずれか一項に記載の",
    u"のいずれか一項の",             u"のいずれかに記載の",     u"のいずれかの",
    u"の一項に記載の",               u"の一項の",               u"に記載の",
    u"の",
};

// Loosenings, applied in order to the filled frame; each works on the result
// of the one before and never rescans what it has just inserted.
constexpr const char16_t* kLoosenings[6][2] = {
    {u"うち", u"(?:内|うち)"},
    {u"のいずれか", u"の?いずれか"},
    {u"いずれか", u"(?:いず|何|ど)れか"},
    {u"の一項", u"の?一項"},
    {u"一項", u"(?:[一１][項つ]?)"},
    {u"に記載の", u"に?記載の"},
};

// Claim-number reading pattern: group 1 a number, group 2 the end of a range.
constexpr const char16_t* kNumberReading =
    u"([１-９1-9][０-９0-9]*)(?:(?:ないし|乃至|から|〜)(?:請求項)?([１-９1-9][０-９0-9]*)(?:まで)?)?";

// A full-width one that belongs to the tail: right after "れか" or right
// before "項" or "つ".
constexpr const char16_t* kTailOne = u"(?<=れか)１|(?<![０-９0-9])１(?=[項つ])";

constexpr const char16_t* kHead = u"請求項@の従属表現「&」が、";
constexpr const char16_t* kSelfReference = u"自分自身（請求項@）に従属する表現となってしまっています。";
constexpr const char16_t* kLaterClaim =
    u"自分より大きい請求項（請求項*）に従属する表現となってしまっています。";
constexpr const char16_t* kFormat = u"請求項@の従属表現「&」が、書式に適合しません。";

}  // namespace

std::u16string DependencyTailAlternation() {
  std::u16string tail = u"(?:";
  for (int i = 0; i < 16; ++i) {
    if (i > 0) tail += u"|";
    tail += kTailVariants[i];
  }
  tail += u")?";
  for (const auto& step : kLoosenings) ReplaceAll(tail, step[0], step[1]);
  return tail;
}

std::u16string BuildDependencyPhrasePattern(const std::u16string& numberGroupPattern) {
  const std::u16string tail = DependencyTailAlternation();
  std::u16string r = numberGroupPattern;
  ReplaceAll(r, u"(?:まで)?", u"(?:まで)?" + tail);
  ReplaceAll(r, u"[１-９1-9]", u"(?:請求項)?[１-９1-9]");
  // The first number must follow "請求項" directly: drop its optional copy.
  r = DropLeft(r, 8);
  return u"請求項" + r + tail + u"(?:(?:いず|何|ど)れかの)?";
}

Int64List CheckClaimDependency(const std::u16string& phrase, int64_t claimNumber,
                               bool& error, std::u16string& message) {
  CRegex re;
  // The tail accepts "１" for "一" (のいずれか１項, １つ); that digit counts one
  // claim, it does not cite claim 1. Read it as the kanji it stands for.
  const std::u16string reading = re.Replace(kTailOne, phrase, u"一");
  const int64_t count = re.ExecuteGlobal(kNumberReading, reading);
  std::u16string listText;
  for (int64_t i = 0; i < count; ++i) {
    listText += ZenToHan(re.SubMatchValue(i, 0));
    const std::u16string rangeEnd = re.SubMatchValue(i, 1);
    if (!rangeEnd.empty()) listText += u"-" + ZenToHan(rangeEnd);
    listText += u",";
  }
  if (!listText.empty()) listText.pop_back();

  NumberRangeList cited;
  const bool parsed = ParseNumberRanges(cited, listText);
  std::u16string composed;
  if (!parsed) {
    composed = kFormat;
  } else if (cited.Max == claimNumber) {
    composed = std::u16string(kHead) + kSelfReference;
  } else if (cited.Max > claimNumber) {
    composed = std::u16string(kHead) + kLaterClaim;
  }
  error = !composed.empty();
  if (error) {
    ReplaceAll(composed, u"@", IntToZenStr(claimNumber));
    ReplaceAll(composed, u"*", IntToZenStr(cited.Max));
    ReplaceAll(composed, u"&", phrase);
    message = composed;
  }
  return cited.Numbers;
}
