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
#pragma once

#include <cstdint>
#include <string>

/// The first k from `n` down to 1 for which `unitPattern` matches (the last
/// k characters of `text`, all of it when k exceeds its length) +
/// `following`; 0 when there is none or n < 1. A pattern that does not
/// compile matches nothing.
[[nodiscard]] std::int64_t EdeLongestQuantityTail(const std::u16string& text, std::int64_t n,
                                                  const std::u16string& following,
                                                  const std::u16string& unitPattern);
