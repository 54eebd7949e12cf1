// services/ranges/NumberRanges.cpp - parsing and expansion of number-range texts.
#include "services/ranges/NumberRanges.h"

#include "foundation/regex/Regex.h"

namespace {

const std::u16string kNumber = u"[1-9][0-9]*";

// The value of a run of half-width digits, or -1 when it is longer than the
// bound (so it can never overflow).
int64_t DigitsValue(const std::u16string& digits) {
  if (digits.empty() || digits.size() > kMaxRangeDigits) return -1;
  int64_t value = 0;
  for (char16_t c : digits) value = value * 10 + (c - u'0');
  return value;
}

}  // namespace

NumberRangeList::NumberRangeList() { Clear(); }

void NumberRangeList::Clear() {
  Text.clear();
  Numbers.Clear();
  HasRange = false;
  Min = -1;
  Max = -1;
}

bool ParseNumberRanges(NumberRangeList& out, const std::u16string& text) {
  const std::u16string item = kNumber + u"(?:-" + kNumber + u")?";
  // \A and \z anchor the whole text; "^" and "$" would accept one line of a
  // text that holds a line break.
  const std::u16string whole = u"\\A" + item + u"(?:," + item + u")*\\z";
  CRegex re;
  if (!re.Test(whole, text)) return false;

  const int64_t count =
      re.ExecuteGlobal(u"(,)?(" + kNumber + u")(?:-(" + kNumber + u"))?", text);
  std::u16string normal;
  Int64List numbers;
  bool hasRange = false;
  int64_t named = 0;
  for (int64_t i = 0; i < count; ++i) {
    const std::u16string comma = re.SubMatchValue(i, 0);
    const std::u16string first = re.SubMatchValue(i, 1);
    const std::u16string second = re.SubMatchValue(i, 2);
    const int64_t n = DigitsValue(first);
    if (n < 0) return false;
    if (second.empty()) {
      if (++named > kMaxRangeNumbers) return false;
      normal += comma + first;
      numbers.Push(n);
      continue;
    }
    const int64_t m = DigitsValue(second);
    if (m < 0 || m <= n) return false;
    if (m - n + 1 > kMaxRangeNumbers - named) return false;
    named += m - n + 1;
    if (m == n + 1) {
      normal += comma + first + u"," + second;
    } else {
      normal += comma + first + u"-" + second;
      hasRange = true;
    }
    for (int64_t v = n; v <= m; ++v) numbers.Push(v);
  }

  out.Text = normal;
  out.Numbers = numbers;
  out.HasRange = hasRange;
  out.Min = numbers.Min();
  out.Max = numbers.Max();
  return true;
}
