// recognition/ede/EdeQuantityTail.h - the longest ending of a numeral that reads as a quantity with the text after it.
//
// The element-name engine asks, for k = n, n − 1, …, 1, whether the last k
// characters of the numeral followed by the following text read as a
// quantity (NotElmAfterRepFugouCharMatchPtn: numeral characters, then a
// counter or unit such as 個 or メートル): １０メートル is no reference numeral.
//
//   const std::int64_t k = EdeLongestQuantityTail(text, n, following, unitPattern);
//
// Asked literally, each k is a search of k + length(following) characters,
// and a long numeral (a run of digits or Latin letters) costs time quadratic
// in its length, or worse where the pattern backtracks. The answers are the
// same, in work linear in the text, when the pattern has the shape
// "^[class]+rest" (PatternShape.h), as the quantity patterns made from
// NotElmAfter have: each position is asked once whether a character of the
// class stands there and once whether the rest matches there. A pattern of
// another shape, or a text holding U+0000 in the part asked about, is asked
// literally.
//
// A quantity search asks the rest only where a chain of class characters
// from the numeral's tails reaches and a character the rest can begin with
// stands (MatchEndsShape), and the class and that first character once per
// character (CharacterMemo): a numeral and the few characters after it cost
// a question or two, not two per position of the following text. An
// EdeQuantityTail reads the shape and compiles the patterns once, for every
// search with one quantity pattern.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "foundation/regex/CharacterMemo.h"
#include "foundation/regex/Regex.h"

/// The first k from `n` down to 1 for which `unitPattern` matches (the last
/// k characters of `text`, all of it when k exceeds its length) +
/// `following`; 0 when there is none or n < 1. A pattern that does not
/// compile matches nothing.
[[nodiscard]] std::int64_t EdeLongestQuantityTail(const std::u16string& text, std::int64_t n,
                                                  const std::u16string& following,
                                                  const std::u16string& unitPattern);

/// EdeLongestQuantityTail for one quantity pattern, prepared once: its shape
/// read, its parts compiled, the class's answers kept across searches. Not
/// for two threads at once.
class EdeQuantityTail {
 public:
  explicit EdeQuantityTail(const std::u16string& unitPattern);
  /// As EdeLongestQuantityTail(text, n, following, unitPattern); `re` runs
  /// the searches.
  [[nodiscard]] std::int64_t Longest(const std::u16string& text, std::int64_t n, const std::u16string& following,
                                     CRegex& re);

 private:
  std::int64_t Literally(const std::u16string& text, std::int64_t n, const std::u16string& following, CRegex& re);
  // False when the rest cannot begin at q: no character it begins with stands there.
  bool RestMayBeginAt(CRegex& re, std::u16string_view text, std::int64_t q);

  PreparedPattern literal_;                // the pattern as it is
  std::optional<PreparedPattern> rest_;    // set when the shape holds and every part compiles
  std::optional<CharacterMemo> charClass_;
  std::optional<CharacterMemo> restFirst_;  // what the rest can begin with, when its shape tells
};
