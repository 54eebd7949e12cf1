// fuzz/NumberStringFuzz.cpp - the number string of a numbered-item slide as the user types it, and the items it finds.
//
// Fields: 0 the number string; 1 the document text.
//
// Checks the number string's refusal, and for an accepted one that its
// pattern (on the built-in number patterns) compiles, finds the string
// itself with a number in its place, and that every number taken from an
// item lies inside the item at its position in the text.
#include <cstddef>
#include <cstdint>
#include <string>

#include "doctools/numerals/NumberString.h"
#include "foundation/regex/Regex.h"
#include "fuzz/FuzzInput.h"
#include "recognition/patterns/MPattern.h"

namespace {

struct Patterns {
  std::u16string group;   // NumDigitMatchPtn
  std::u16string number;  // NumDigitPtn
};

const Patterns& Built() {
  static const Patterns p = [] {
    CMPattern pattern;
    pattern.PatternInit();
    return Patterns{pattern.get_NumDigitMatchPtn(), pattern.get_NumDigitPtn()};
  }();
  return p;
}

// Text the dialog's edit can hold: no U+0000 (the end of a text for the
// regular-expression engine) and no lone surrogate halves.
bool Typeable(const std::u16string& s) {
  for (std::size_t i = 0; i < s.size(); ++i) {
    const char16_t c = s[i];
    if (c == 0 || c == 0xFDD0) return false;
    if (c >= 0xD800 && c <= 0xDBFF) {
      if (i + 1 >= s.size() || s[i + 1] < 0xDC00 || s[i + 1] > 0xDFFF) return false;
      ++i;
    } else if (c >= 0xDC00 && c <= 0xDFFF) {
      return false;
    }
  }
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const fuzzing::FuzzInput in(data, size);
  const std::u16string numberString = in.Text(0).substr(0, kNumberStringLimit);
  const std::u16string text = in.Text(1);

  const std::u16string problem = NumberStringProblem(numberString, false);
  const std::u16string marking = NumberStringProblem(numberString, true);
  fuzzing::Check(problem.empty() == marking.empty(), "both modes refuse the same strings");
  (void)NumberStringDisplay(numberString);
  if (!problem.empty()) return 0;

  const Patterns& p = Built();
  const std::u16string pattern = BuildClaimRangePattern(numberString, p.group, p.number);
  if (Typeable(numberString)) {
    fuzzing::Check(CRegex::CheckRegexSyntax(pattern).empty(), "an accepted number string gives a pattern");
    CRegex self;
    fuzzing::Check(self.Test(pattern, NumberStringWith(numberString, u"１")),
                   "the pattern finds its own string with a number in place");
  }

  CRegex items;
  const std::int64_t count = items.ExecuteGlobal(pattern, text);
  const std::u16string numberPattern = ItemNumberPattern(p.number);
  CRegex numbers;
  for (std::int64_t i = 0; i < count; ++i) {
    const std::u16string item = items.MatchValue(i);
    const std::int64_t start = items.MatchFirstIndex(i);
    fuzzing::Check(text.compare(static_cast<std::size_t>(start), item.size(), item) == 0,
                   "an item is the text at its position");
    const std::int64_t n = numbers.ExecuteGlobal(numberPattern, item);
    for (std::int64_t j = 0; j < n; ++j) {
      fuzzing::Check(numbers.MatchFirstIndex(j) + numbers.MatchLength(j) <= static_cast<std::int64_t>(item.size()),
                     "a number lies inside its item");
    }
  }
  return 0;
}
