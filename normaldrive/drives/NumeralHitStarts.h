// normaldrive/drives/NumeralHitStarts.h - where the hits of the numeral drive's search pattern can begin.
//
// The numeral drive searches its text for
//   (?:(NotElm2 + already-found pairs)|(?:(?:NotFugouButElm_mod|[^C])numeral(?![C])))
// (the first branch only once pairs were found). Both branches begin with a
// pattern, so the library has no literal to skip to and tries every
// position of the document, once per round of the drive. Yet every hit ends
// its leading part where a plain text begins: the numeral in either width,
// or an already-found pair. When the leading parts' texts bound their
// length (PatternShape's BoundedLengthShape), a hit can begin only that far
// in front of such a text, and matching the pattern there alone
// (CRegex::ExecuteGlobalAtStarts) gives the same hits.
//
//   NumeralHitStarts starts(notFugouButElm, notElm2, charClass, numeral, source);
//   if (starts.Usable())
//     re.ExecuteGlobalAtStarts(pattern, source, starts.Starts(foundPairs, source.size()));
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "normaldrive/drives/HitStarts.h"

class NumeralHitStarts {
 public:
  /// The parts the drive builds its pattern from (`charClass` without its
  /// brackets), and the text it searches (copied; the drive only ever cuts it
  /// to a prefix).
  NumeralHitStarts(std::u16string_view notFugouButElm, std::u16string_view notElm2,
                   std::u16string_view charClass, std::u16string_view numeral, std::u16string source);

  /// False when the parts' texts do not bound where a hit begins
  /// (an unbounded or unreadable NotFugouButElm_mod or NotElm2, NotElm2 with
  /// a top-level "|", a class text that does not make one class, an empty
  /// numeral): the drive then searches the whole text.
  [[nodiscard]] bool Usable() const { return usable_; }

  /// Ascending, without repeats: every position at which a hit can begin
  /// whose numeral or already-found pair (one of `found`, plain texts) ends
  /// at or before `limit`. Cost: the occurrences of the texts' first
  /// characters are found once per object; then linear in the hits' count.
  [[nodiscard]] std::vector<std::int64_t> Starts(const std::vector<std::u16string>& found,
                                                 std::size_t limit);

 private:
  std::vector<std::u16string> numerals_;  // the numeral in each width
  std::size_t beforeNumeral_ = 0;         // the most units in front of the numeral
  std::size_t beforeFound_ = 0;           // the most units in front of a found pair
  bool usable_ = false;
  HitStartFinder finder_;
};
