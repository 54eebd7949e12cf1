// services/ranges/NumberRanges.h - the one grammar of number-range texts ("1-3,5,9").
//
// A range text names claim or figure numbers as an attorney writes them:
// items separated by ",", each a number or two numbers joined by "-".
// ParseNumberRanges checks a text against that grammar, expands it and
// normalises it; every caller that reads such a text goes through it.
#pragma once

#include <cstdint>
#include <string>

#include "foundation/strings/Int64List.h"

// A parsed range text. A value record: copying it copies its list.
struct NumberRangeList {
  // The empty state: Text "", Numbers empty, HasRange false, Min and Max -1.
  NumberRangeList();

  // Puts the record back into the empty state.
  void Clear();

  std::u16string Text;  // normalised text: "4-5" is written back as "4,5"
  Int64List Numbers;    // every number in text order, ranges expanded, duplicates kept
  bool HasRange;        // an item N-M with M > N + 1 stays a range in Text
  int64_t Min;          // smallest of Numbers; -1 when empty
  int64_t Max;          // largest of Numbers; -1 when empty
};

// Upper bounds that keep a typo ("1-999999999") from allocating or looping
// for it: a text that names more numbers, or holds a longer number, is
// invalid like any other malformed text.
inline constexpr int64_t kMaxRangeNumbers = 10000;
inline constexpr size_t kMaxRangeDigits = 18;

// Parses `text` into `out`.
//
// Returns true when the whole text is one or more items "[1-9][0-9]*"
// optionally followed by "-" and a second, greater number, joined by ","
// with nothing else anywhere (no blanks, no full-width characters, no line
// breaks, no empty item); then all five fields of `out` are replaced.
// Returns false for any other text, for a range whose second number is not
// greater than its first ("3-3", "5-2"), for a number of more than
// kMaxRangeDigits digits and for a text naming more than kMaxRangeNumbers
// numbers; `out` is then left exactly as it was. Shows no message: the
// caller words the complaint. Keeps no state; cost is linear in the text
// plus the numbers named.
bool ParseNumberRanges(NumberRangeList& out, const std::u16string& text);
