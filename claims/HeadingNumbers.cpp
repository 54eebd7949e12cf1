// claims/HeadingNumbers.cpp - the largest heading number and the claim at the caret.
#include "claims/HeadingNumbers.h"

#include <algorithm>

#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/StringOps.h"
#include "foundation/strings/Width.h"

// Collects every heading of one word, strips the bracket and word from each match, and keeps the
// largest number after converting its digits to half-width. The caret lookup instead slices a
// single heading by position, without a regular expression.
std::int64_t MaxHeadingNumber(const std::u16string& wholeText, std::u16string_view word) {
  const std::u16string opening = u"【" + std::u16string(word);
  CRegex re;
  const std::int64_t count =
      re.ExecuteGlobal(opening + u"(?:[1-9][0-9]*|[１-９][０-９]*)】", wholeText);
  std::int64_t largest = -1;
  for (std::int64_t i = 0; i < count; ++i) {
    std::u16string number = re.MatchValue(i);
    ReplaceAll(number, opening, u"");
    ReplaceAll(number, u"】", u"");
    largest = std::max(largest, StrToInt(ZenToHan(number)));
  }
  return largest;
}

std::int64_t MaxClaimHeadingNumber(const std::u16string& wholeText) {
  return MaxHeadingNumber(wholeText, u"請求項");
}

std::int64_t MaxFigHeadingNumber(const std::u16string& wholeText) {
  return MaxHeadingNumber(wholeText, u"図");
}

std::int64_t GetClaimNumberAtCaret(std::u16string_view fieldHeading) {
  // Five characters are the brackets and 請求項 with no digit between them.
  if (fieldHeading.size() <= 5 || !fieldHeading.starts_with(u"【請求項")) return 0;
  // Skips the four opening characters and drops the last: 【請求項１２】 has 7, so 2 are taken from index
  // 4, giving １２.
  const std::u16string number(fieldHeading.substr(4, fieldHeading.size() - 5));
  return StrToInt(ZenToHan(number));
}
