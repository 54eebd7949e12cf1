// doctools/numerals/NumberString.cpp - checks, display and the search pattern of a number string.
#include "doctools/numerals/NumberString.h"

#include "foundation/strings/StringOps.h"

namespace {

constexpr std::u16string_view kCircle = u"○";
constexpr std::u16string_view kLiteralCircle = u"\\○";
// Stands for a literal circle while the number place is replaced: a
// noncharacter, which no document and no typed text holds.
constexpr std::u16string_view kMarker = u"\uFDD0";

// Characters that mean something in a regular expression are all ASCII
// punctuation; a backslash in front of one makes it literal, and in front
// of any other character could make it mean something.
bool IsRegexPunctuation(char16_t c) {
  return (c >= u'!' && c <= u'/') || (c >= u':' && c <= u'@') || (c >= u'[' && c <= u'`') ||
         (c >= u'{' && c <= u'~');
}

std::u16string Escaped(std::u16string_view text) {
  std::u16string out;
  out.reserve(text.size() * 2);
  for (char16_t c : text) {
    if (IsRegexPunctuation(c)) out += u'\\';
    out += c;
  }
  return out;
}

}  // namespace

std::u16string NumberStringProblem(std::u16string_view numberString, bool marking) {
  if (numberString.empty()) {
    std::u16string text = u"置換え文字列を指定して下さい。";
    if (marking) ReplaceAll(text, u"置換え文字列", u"マーク文字列");
    return text;
  }
  std::u16string rest(numberString);
  ReplaceAll(rest, kLiteralCircle, u"●");
  std::size_t circles = 0;
  std::u16string others;
  for (char16_t c : rest) {
    if (c == kCircle[0]) {
      ++circles;
    } else {
      others += c;
    }
  }
  std::u16string text;
  if (circles == 0) text = u"置換え文字列には、「○」が１文字含まれている必要があります。";
  if (circles >= 2) text = u"置換え文字列には、「○」を２文字以上含めることはできません。";
  if (others.empty()) text = u"置換え文字列には、「○」以外の文字列も少なくとも１文字含まれている必要があります。";
  if (marking) ReplaceAll(text, u"置換え文字列", u"マーク文字列");
  return text;
}

std::u16string NumberStringDisplay(std::u16string_view numberString) {
  std::u16string text(numberString);
  ReplaceAll(text, kLiteralCircle, kCircle);
  return text;
}

std::u16string NumberStringWith(std::u16string_view numberString, std::u16string_view number) {
  std::u16string text(numberString);
  ReplaceAll(text, kLiteralCircle, kMarker);
  ReplaceAll(text, kCircle, number);
  ReplaceAll(text, kMarker, kCircle);
  return text;
}

std::u16string BuildClaimRangePattern(std::u16string_view numberString, const std::u16string& numberGroup,
                                      const std::u16string& number) {
  std::u16string claim = numberGroup;
  ReplaceAll(claim, u"(?:まで)?", u"(?:まで)?(?:の(?:うち|内)?(?:(?:いず|何)れか)?(?:[一１][項つ]?)?)?");
  claim = u"請求項" + claim;

  // 第 before every number of the group, then required before the first.
  std::u16string ordinal = numberGroup;
  if (!number.empty()) ReplaceAll(ordinal, number, u"第?" + number);
  ordinal = u"第" + (ordinal.size() >= 2 ? ordinal.substr(2) : std::u16string());
  ordinal += u"(?:の(?:(?:うち|内)?(?:(?:いず|何|ど)れか(?:[１1一]つ?)?の))?)?";

  std::u16string pattern(numberString);
  ReplaceAll(pattern, kLiteralCircle, kMarker);
  // Only the user's characters are escaped; the circle, the marker and the
  // words replaced below are no punctuation and pass unchanged.
  pattern = Escaped(pattern);
  ReplaceAll(pattern, u"請求項○", claim);
  ReplaceAll(pattern, u"第○の", ordinal);
  ReplaceAll(pattern, u"第○", ordinal);
  ReplaceAll(pattern, kCircle, numberGroup);
  ReplaceAll(pattern, kMarker, kCircle);
  return pattern;
}

std::u16string ItemNumberPattern(const std::u16string& number) {
  return u"(?:うち|内)?(?:(?:いず|何|ど)れか)?" + number;
}
