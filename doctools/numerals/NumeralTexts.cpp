// doctools/numerals/NumeralTexts.cpp - leading digits, slide and split of reference numerals.
#include "doctools/numerals/NumeralTexts.h"

#include "foundation/regex/Regex.h"
#include "foundation/strings/Numbers.h"
#include "foundation/strings/Width.h"

// Reads the number at the head of a reference numeral, moves it by an increment, and splits a
// group into single hits. Value, range test and slide share one scan over half-width text, and the
// slide puts the unread tail back behind the new number.
std::u16string NumeralLeadingDigits(std::u16string_view text) {
  const std::u16string half = ZenToHan(text);
  std::size_t n = 0;
  while (n < half.size() && half[n] >= u'0' && half[n] <= u'9') ++n;
  return half.substr(0, n);
}

std::optional<std::int64_t> NumeralValue(std::u16string_view text) {
  const std::u16string digits = NumeralLeadingDigits(text);
  if (digits.empty() || digits.size() > kMaxNumeralDigits) return std::nullopt;
  return StrToInt(digits);
}

bool NumeralInRange(std::u16string_view text, bool allNumbers, std::int64_t from, std::int64_t to,
                    std::u16string& digits) {
  digits.clear();
  const std::optional<std::int64_t> value = NumeralValue(text);
  if (!value || (!allNumbers && (*value < from || *value > to))) return false;
  // ZenToHan maps one code unit to one, so the digit count holds in both widths.
  digits.assign(text.substr(0, NumeralLeadingDigits(text).size()));
  return true;
}

std::u16string SlideNumeralText(std::u16string_view text, bool allNumbers, std::int64_t from,
                                std::int64_t to, std::int64_t increment) {
  std::u16string digits;
  if (!NumeralInRange(text, allNumbers, from, to, digits)) return std::u16string(text);
  std::u16string number = IntToStrSigned(*NumeralValue(text) + increment);
  // The first character alone decides the width: "１０ａ" plus 5 gives "１５ａ", while "10a" gives
  // "15a".
  if (ZenToHan(text.substr(0, 1)) != text.substr(0, 1)) number = HanToZen(number);
  number.append(text.substr(digits.size()));
  return number;
}

MatchRecList SplitNumeralGroup(const MatchRec& hit, const std::u16string& fugouMatchPtn) {
  MatchRecList out;
  CRegex re;
  // The non-capturing group keeps every alternative of the pattern between both anchors; without
  // it, "a|b" would be anchored on one side each.
  if (re.Test(u"\\A(?:" + fugouMatchPtn + u")\\z", hit.Text)) {
    out.Push(hit);
    return out;
  }
  const std::int64_t count = re.ExecuteGlobal(fugouMatchPtn, hit.Text);
  for (std::int64_t i = 0; i < count; ++i) {
    MatchRec one;
    // Match indexes count from the group's start: with "１０ａ、１０ｂ" at 50, the second numeral lies at
    // index 4, so at 54.
    one.Set(hit.Begin + re.MatchFirstIndex(i), re.MatchLength(i), re.MatchValue(i));
    out.Push(one);
  }
  return out;
}
